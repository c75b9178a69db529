# Windows build: Tallowmark.asi against the real host's exports, plus the
# stand-in host and runner that prove the binary under Wine.

include(cmake/Tinyxml2Source.cmake)

# The import library that binds our calls to the host's decorated exports.
set(TALLOWMARK_HOST_IMPORT_LIB "${CMAKE_CURRENT_BINARY_DIR}/libScriptHookV.a")
add_custom_command(
    OUTPUT "${TALLOWMARK_HOST_IMPORT_LIB}"
    COMMAND "${CMAKE_DLLTOOL}" --input-def "${PROJECT_SOURCE_DIR}/host/ScriptHookV.def"
            --output-lib "${TALLOWMARK_HOST_IMPORT_LIB}" --dllname ScriptHookV.dll
    DEPENDS "${PROJECT_SOURCE_DIR}/host/ScriptHookV.def"
    COMMENT "Making the ScriptHookV.dll import library")
add_custom_target(script_hook_import_lib DEPENDS "${TALLOWMARK_HOST_IMPORT_LIB}")
add_library(ScriptHookV STATIC IMPORTED)
set_target_properties(ScriptHookV PROPERTIES IMPORTED_LOCATION "${TALLOWMARK_HOST_IMPORT_LIB}")
add_dependencies(ScriptHookV script_hook_import_lib)

# The plug-in: a DLL with the .asi suffix and no exports of its own.
add_library(Tallowmark MODULE ${TALLOWMARK_PLUGIN_SOURCES} host/windows/plugin_module.cpp)
set_target_properties(Tallowmark PROPERTIES PREFIX "" SUFFIX ".asi")
target_include_directories(Tallowmark PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/host/windows)
target_compile_options(Tallowmark PRIVATE ${TALLOWMARK_STRICT_WARNINGS})
target_link_libraries(Tallowmark PRIVATE tinyxml2 ScriptHookV)
# No exports: mingw would otherwise export every symbol of a DLL that marks none.
# Unused sections are dropped, and release builds are stripped.
target_compile_options(Tallowmark PRIVATE -ffunction-sections -fdata-sections)
target_link_options(Tallowmark PRIVATE -Wl,--exclude-all-symbols -Wl,--gc-sections
                    $<$<CONFIG:Release,MinSizeRel>:-s>)

# The release version, for the packaging script.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/VERSION" "${PROJECT_VERSION}\n")

add_subdirectory(tests/wine)
