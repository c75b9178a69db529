# The setup page for the native and Windows builds, which test it and ship
# it. WebAssembly needs a toolchain of its own, so the page is a build of
# this same project in a tree of its own, build/page/ by default (the `page`
# preset's): both builds share that one tree, so one run of the tests and the
# release builds the page once. TALLOWMARK_SETUP_PAGE names the file it makes.
include(ExternalProject)
set(TALLOWMARK_PAGE_BUILD_DIR "${PROJECT_SOURCE_DIR}/build/page" CACHE PATH
    "The build tree of the setup page, shared by the native and Windows builds")
set(TALLOWMARK_SETUP_PAGE "${TALLOWMARK_PAGE_BUILD_DIR}/Tallowmark-setup.html")
ExternalProject_Add(setup_page_build
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${TALLOWMARK_PAGE_BUILD_DIR}"
    CMAKE_GENERATOR Ninja
    # The same cache as the `page` preset, so that either can build the tree.
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake"
        -DCMAKE_BUILD_TYPE=MinSizeRel
        "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}"
        "-DTALLOWMARK_TINYXML2_SOURCE_DIR=${TALLOWMARK_TINYXML2_SOURCE_DIR}"
        "-DTALLOWMARK_HELP_PAGE=${TALLOWMARK_HELP_PAGE}"
    INSTALL_COMMAND ""
    # Only the page tree's own Ninja can tell whether a source changed: its
    # step always runs, and does nothing when nothing did.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${TALLOWMARK_SETUP_PAGE}"
    USES_TERMINAL_BUILD ON)
