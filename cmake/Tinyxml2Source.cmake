# tinyxml2 compiled from the source of Debian's own package, unpacked by
# scripts/fetch-tinyxml2-source.sh: for the Windows build, and for the fuzz
# build, where the parser must carry the fuzzer's instrumentation too.
if(NOT EXISTS "${TALLOWMARK_TINYXML2_SOURCE_DIR}/tinyxml2.cpp")
    message(FATAL_ERROR "tinyxml2 source not found; run scripts/fetch-tinyxml2-source.sh")
endif()
add_library(tinyxml2 STATIC "${TALLOWMARK_TINYXML2_SOURCE_DIR}/tinyxml2.cpp")
target_include_directories(tinyxml2 SYSTEM PUBLIC "${TALLOWMARK_TINYXML2_SOURCE_DIR}")
