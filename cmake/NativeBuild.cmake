# Native build: the plug-in's logic against the native substitute of the host
# and of Windows, for the tests, the simulated game, the preview and the benchmark.

add_library(substitute_host STATIC
    host/substitute/substitute_host.cpp
    plugin/library_reload.cpp
    host/substitute/working_folder.cpp)
target_link_libraries(substitute_host PUBLIC tallowmark_core)

# The setup page's own C++, for its tests, and the page itself, for its tests
# in a real browser.
add_subdirectory(setup_page)
include(setup_page/page_build.cmake)

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()
add_subdirectory(tools)
