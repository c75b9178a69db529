# The setup page, Tallowmark-setup.html, made by a browser build of this same
# project (WebAssembly needs a toolchain of its own, so it is a build inside
# this one, in browser/). TALLOWMARK_SETUP_PAGE names the file it makes.
include(ExternalProject)
set(TALLOWMARK_SETUP_PAGE "${CMAKE_BINARY_DIR}/browser/Tallowmark-setup.html")
ExternalProject_Add(setup_page_build
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${CMAKE_BINARY_DIR}/browser"
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake"
        -DCMAKE_BUILD_TYPE=MinSizeRel
        "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}"
        "-DTALLOWMARK_TINYXML2_SOURCE_DIR=${TALLOWMARK_TINYXML2_SOURCE_DIR}"
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${TALLOWMARK_SETUP_PAGE}"
    USES_TERMINAL_BUILD ON)
