# Native build: the plug-in's logic against the native substitute of the host
# and of Windows, for the tests, the simulated game, the preview and the benchmark.

add_library(substitute_host STATIC
    host/substitute/substitute_host.cpp
    host/substitute/working_folder.cpp)
target_link_libraries(substitute_host PUBLIC tallowmark_core)

# What the setup page explains about a settings file; the plug-in does not carry it.
add_library(settings_report STATIC settings/settings_report.cpp)
target_link_libraries(settings_report PUBLIC tallowmark_core)
target_compile_options(settings_report PRIVATE ${TALLOWMARK_STRICT_WARNINGS})

# The setup page, for its tests in a real browser.
set(TALLOWMARK_TINYXML2_SOURCE_DIR "${PROJECT_SOURCE_DIR}/build/third_party/tinyxml2" CACHE PATH
    "Folder holding tinyxml2.cpp and tinyxml2.h, for the setup page")
include(cmake/SetupPage.cmake)

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()
add_subdirectory(tools)
