# Registers the browser tests of one Python test file, found in the file
# itself: at configure time it reads each `class Name(...)` and each
# `    def test_name(` under it, and CMake configures again whenever the file
# changes, so that a new test runs without being listed anywhere.
#
#   tallowmark_add_browser_tests(FILE <test file> PREFIX <name prefix> [PER_CLASS]
#                                TIMEOUT <seconds> ENVIRONMENT <NAME=value>...)
#
# One ctest per test method, named PREFIX and the method's name without
# test_ (run as `file Class.test_name`); with PER_CLASS one per class that
# holds tests, named PREFIX and the class's name (run as `file Class`), which
# shares one browser among that class's tests.
find_program(TALLOWMARK_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(tallowmark_add_browser_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "PER_CLASS" "FILE;PREFIX;TIMEOUT" "ENVIRONMENT")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${arg_FILE}")
    file(STRINGS "${arg_FILE}" lines REGEX "^(class [A-Za-z_][A-Za-z0-9_]*[(:]|    def test_[A-Za-z0-9_]+\\()")
    set(class "")
    set(names "")
    set(cases "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^class ([A-Za-z0-9_]+)")
            set(class "${CMAKE_MATCH_1}")
            continue()
        endif()
        string(REGEX MATCH "test_([A-Za-z0-9_]+)" method "${line}")
        if(class STREQUAL "")
            message(FATAL_ERROR "${arg_FILE}: test_${CMAKE_MATCH_1} lies in no class")
        endif()
        if(arg_PER_CLASS)
            set(name "${arg_PREFIX}${class}")
            set(case "${class}")
        else()
            set(name "${arg_PREFIX}${CMAKE_MATCH_1}")
            set(case "${class}.${method}")
        endif()
        if(NOT name IN_LIST names)
            list(APPEND names "${name}")
            list(APPEND cases "${case}")
        endif()
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "${arg_FILE}: no test_ method found in any class")
    endif()
    foreach(name case IN ZIP_LISTS names cases)
        add_test(NAME ${name} COMMAND ${TALLOWMARK_DEBIAN_PYTHON} "${arg_FILE}" ${case})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
    endforeach()
endfunction()
