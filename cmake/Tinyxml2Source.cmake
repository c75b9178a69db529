# tinyxml2 compiled from the source of Debian's own package, unpacked by
# scripts/fetch-tinyxml2-source.sh: for the Windows build, and for the fuzz
# build, where the parser must carry the fuzzer's instrumentation too.
file(GLOB TALLOWMARK_TINYXML2_CANDIDATES LIST_DIRECTORIES true
     "${PROJECT_SOURCE_DIR}/build/third_party/tinyxml2-*")
list(SORT TALLOWMARK_TINYXML2_CANDIDATES)
if(TALLOWMARK_TINYXML2_CANDIDATES)
    list(GET TALLOWMARK_TINYXML2_CANDIDATES -1 TALLOWMARK_TINYXML2_DEFAULT)
endif()
set(TALLOWMARK_TINYXML2_SOURCE_DIR "${TALLOWMARK_TINYXML2_DEFAULT}" CACHE PATH
    "Folder holding tinyxml2.cpp and tinyxml2.h")
if(NOT EXISTS "${TALLOWMARK_TINYXML2_SOURCE_DIR}/tinyxml2.cpp")
    message(FATAL_ERROR "tinyxml2 source not found; run scripts/fetch-tinyxml2-source.sh")
endif()
add_library(tinyxml2 STATIC "${TALLOWMARK_TINYXML2_SOURCE_DIR}/tinyxml2.cpp")
target_include_directories(tinyxml2 SYSTEM PUBLIC "${TALLOWMARK_TINYXML2_SOURCE_DIR}")
