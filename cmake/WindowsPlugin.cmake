# Windows build: Tallowmark.asi against the real host's exports, its release
# package, and the tests of the binary itself (imports, package, and the
# plug-in running under Wine beside a stand-in host).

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

# The plug-in: a DLL with the .asi suffix and no exports of its own. DllMain
# comes from the core library: the C runtime's DLL entry asks for it.
add_library(Tallowmark MODULE host/windows/plugin_module.cpp)
set_target_properties(Tallowmark PROPERTIES PREFIX "" SUFFIX ".asi")
target_compile_options(Tallowmark PRIVATE ${TALLOWMARK_STRICT_WARNINGS})
target_link_libraries(Tallowmark PRIVATE tallowmark_core ScriptHookV)
# No exports: mingw would otherwise export every symbol of a DLL that marks none.
# Unused sections are dropped, and release builds are stripped.
target_compile_options(tallowmark_core PRIVATE -ffunction-sections -fdata-sections)
target_link_options(Tallowmark PRIVATE -Wl,--exclude-all-symbols -Wl,--gc-sections
                    $<$<CONFIG:Release,MinSizeRel>:-s>)

# The release package: exactly what a player copies into the game folder, flat.
install(TARGETS Tallowmark LIBRARY DESTINATION .)
set(TALLOWMARK_IMAGES)
foreach(percent 05 10 20 30 40 50 60 70 80 90 100)
    list(APPEND TALLOWMARK_IMAGES ${PROJECT_SOURCE_DIR}/release/battery_textures/battery-${percent}.png)
endforeach()
install(FILES ${TALLOWMARK_IMAGES} DESTINATION battery_textures)
install(FILES release/Tallowmark.xml release/INSTALL.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tallowmark)
set(CPACK_PACKAGE_FILE_NAME Tallowmark-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

include(CTest)
if(BUILD_TESTING)
    include(cmake/GoogleTestForWindows.cmake)
    add_subdirectory(tests/wine)
endif()
