# GoogleTest and GoogleMock for the Windows build, compiled from the sources
# that Debian's googletest package installs, so that the tests of the real
# binary run as Windows programs under Wine.
set(TALLOWMARK_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source (Debian's googletest)")
set(gtest_dir ${TALLOWMARK_GOOGLETEST_SOURCE_DIR}/googletest)
set(gmock_dir ${TALLOWMARK_GOOGLETEST_SOURCE_DIR}/googlemock)
if(NOT EXISTS ${gtest_dir}/src/gtest-all.cc)
    message(FATAL_ERROR "GoogleTest source not found in ${TALLOWMARK_GOOGLETEST_SOURCE_DIR}; install googletest")
endif()

add_library(googletest_windows STATIC
    ${gtest_dir}/src/gtest-all.cc
    ${gmock_dir}/src/gmock-all.cc
    ${gtest_dir}/src/gtest_main.cc)
target_include_directories(googletest_windows SYSTEM PUBLIC ${gtest_dir}/include ${gmock_dir}/include)
target_include_directories(googletest_windows PRIVATE ${gtest_dir} ${gmock_dir})
target_compile_options(googletest_windows PUBLIC
    "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/wine/gtest_notification.h")
