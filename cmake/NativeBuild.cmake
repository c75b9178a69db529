# Native build: the plug-in's logic against substitutes of the host and of
# Windows, for the tests, the preview and the benchmark.

option(TALLOWMARK_FUZZ "Build only the fuzz targets (needs clang)" OFF)
if(TALLOWMARK_FUZZ)
    include(cmake/Tinyxml2Source.cmake)
    add_subdirectory(tests/fuzz)
    return()
endif()

find_package(tinyxml2 REQUIRED)

add_library(tallowmark_plugin OBJECT ${TALLOWMARK_PLUGIN_SOURCES})
target_include_directories(tallowmark_plugin PUBLIC
    ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/host/native)
target_link_libraries(tallowmark_plugin PUBLIC tinyxml2::tinyxml2)
target_compile_options(tallowmark_plugin PRIVATE ${TALLOWMARK_STRICT_WARNINGS})

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()
add_subdirectory(tools)
