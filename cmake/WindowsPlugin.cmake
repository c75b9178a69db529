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

# The moment every build of this commit records as its time: SOURCE_DATE_EPOCH
# when set, else the last commit's time, so that two builds of one commit give
# the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TALLOWMARK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE TALLOWMARK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_result ERROR_QUIET)
    if(NOT git_result EQUAL 0 OR TALLOWMARK_SOURCE_DATE_EPOCH STREQUAL "")
        message(FATAL_ERROR "No SOURCE_DATE_EPOCH and no git history to take the release time from")
    endif()
endif()

# The plug-in: a DLL with the .asi suffix and no exports of its own. DllMain
# comes from the core library: the C runtime's DLL entry asks for it.
enable_language(RC)
configure_file(host/windows/version.rc.in "${CMAKE_CURRENT_BINARY_DIR}/version.rc" @ONLY)
add_library(Tallowmark MODULE
    host/windows/plugin_module.cpp
    host/windows/quiet_terminate.cpp
    host/c_runtime/image_file.cpp
    "${CMAKE_CURRENT_BINARY_DIR}/version.rc")
# Named as the top CMakeLists.txt names the plug-in's file, which the setup
# page looks for too.
get_filename_component(plugin_stem "${TALLOWMARK_PLUGIN_FILE_NAME}" NAME_WLE)
get_filename_component(plugin_suffix "${TALLOWMARK_PLUGIN_FILE_NAME}" LAST_EXT)
set_target_properties(Tallowmark PROPERTIES PREFIX "" OUTPUT_NAME "${plugin_stem}" SUFFIX "${plugin_suffix}")
target_include_directories(Tallowmark PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/host/windows)
target_compile_options(Tallowmark PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${TALLOWMARK_STRICT_WARNINGS}>)
target_link_libraries(Tallowmark PRIVATE tallowmark_core ScriptHookV)

# Size. What players download is mostly libraries: the plug-in's own code is
# about 6 KB. The choices below keep every behaviour and every number
# conversion (fast_float, the same in every build) as they are:
# - tinyxml2 and the settings reader at -Os: they run once at start-up, so
#   their speed does not matter. (tinyxml2 in sections of its own grows: its
#   virtual functions keep the rest alive, and each section adds unwind data.)
# - tinyxml2's printf and scanf calls go to the C runtime Windows ships
#   (msvcrt.dll, imported already) instead of mingw's own stdio, about 59 KB
#   (its formatter, its scanner and gdtoa) that only tinyxml2's printer and
#   its To*/Query* conversions ask for: functions the plug-in never calls but
#   that stay linked, being virtual or beside ones that are. libstdc++'s
#   os_defines.h forces __USE_MINGW_ANSI_STDIO in C++, so stdio.h's inline
#   snprintf, vsnprintf, sscanf and fprintf call mingw's __mingw_v* entry
#   points; in tinyxml2 alone those three names become mingw's thin wrappers
#   over msvcrt (its vsnprintf, vsscanf, vfprintf). __ms_vsnprintf
#   terminates a truncated result and returns the full length as C99 says,
#   which TIXML_SNPRINTF and TIXML_VSCPRINTF rely on (msvcrt's own _snprintf
#   would do neither).
# - the quiet terminate handler (host/windows/quiet_terminate.cpp).
# - lld instead of GNU ld, for every program of this build: the toolchain
#   file (cmake/mingw-w64-x86_64.cmake) chooses it and says why.
# - No LTO: GCC's LTO needs GNU ld's plugin, which lld cannot load.
# - No exports: mingw would otherwise export every symbol of a DLL that marks
#   none; unused sections are dropped and release builds are stripped.
target_compile_options(tinyxml2 PRIVATE -Os)
target_compile_definitions(tinyxml2 PRIVATE
    __mingw_vsnprintf=__ms_vsnprintf __mingw_vsscanf=__ms_vsscanf __mingw_vfprintf=__ms_vfprintf)
set_source_files_properties(settings/settings.cpp settings/number_forms.cpp TARGET_DIRECTORY tallowmark_core
                            PROPERTIES COMPILE_OPTIONS -Os)
target_compile_options(tallowmark_core PRIVATE -ffunction-sections -fdata-sections)
target_compile_options(Tallowmark PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-ffunction-sections -fdata-sections>)
target_link_options(Tallowmark PRIVATE
    -Wl,--exclude-all-symbols -Wl,--gc-sections
    # The PE header's time stamp is the commit's, not the link's.
    "-Wl,--Xlink=/timestamp:${TALLOWMARK_SOURCE_DATE_EPOCH}"
    $<$<CONFIG:Release,MinSizeRel>:-s>)

# The release package: exactly what a player copies into the game folder,
# staged by the install rules and zipped flat with Info-ZIP: a fixed file
# order, the commit's time on every file (in UTC), the modes the install rules
# give, and no other file attributes (-X). CPack's ZIP generator would take
# the order in which the file system lists the staged files, and record their
# access and change times, both of which differ from build to build.
install(TARGETS Tallowmark LIBRARY DESTINATION .)
set(release_texts INSTALL.txt THIRD-PARTY-NOTICES.txt Tallowmark.xml)
# The zip lists the top folder by name, then the images in the plug-in's order.
set(TALLOWMARK_RELEASE_FILES ${release_texts} Tallowmark-setup.html ${TALLOWMARK_PLUGIN_FILE_NAME})
list(SORT TALLOWMARK_RELEASE_FILES)
list(APPEND TALLOWMARK_RELEASE_FILES ${TALLOWMARK_IMAGE_PATHS})
install(FILES ${TALLOWMARK_IMAGES} DESTINATION battery_textures)
list(TRANSFORM release_texts PREPEND "${PROJECT_SOURCE_DIR}/release/" OUTPUT_VARIABLE release_text_files)
# INSTALL.txt as it is, unless the build names the project's page for
# questions: then a copy with that page after "where you downloaded
# Tallowmark", made the same, byte for byte, by every build of that cache.
if(TALLOWMARK_HELP_PAGE)
    set(install_text "${PROJECT_SOURCE_DIR}/release/INSTALL.txt")
    file(READ "${install_text}" install_words)
    set(ask_there "the page you got it from has its comments or questions.\n")
    string(FIND "${install_words}" "${ask_there}" at)
    if(at LESS 0)
        message(FATAL_ERROR "release/INSTALL.txt no longer says where to ask: \"${ask_there}\"")
    endif()
    string(REPLACE "${ask_there}" "${ask_there}Questions are also answered on Tallowmark's own page:\n\n    ${TALLOWMARK_HELP_PAGE}\n"
           install_words "${install_words}")
    set(configured_install_text "${CMAKE_CURRENT_BINARY_DIR}/release-texts/INSTALL.txt")
    file(CONFIGURE OUTPUT "${configured_install_text}" CONTENT "${install_words}" @ONLY)
    list(FIND release_text_files "${install_text}" install_at)
    list(REMOVE_AT release_text_files ${install_at})
    list(INSERT release_text_files ${install_at} "${configured_install_text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${install_text}")
endif()
install(FILES ${release_text_files} DESTINATION .)
include(${PROJECT_SOURCE_DIR}/setup_page/page_build.cmake)
install(FILES "${TALLOWMARK_SETUP_PAGE}" DESTINATION .)

find_program(TALLOWMARK_ZIP zip REQUIRED)
set(TALLOWMARK_ZIP_NAME Tallowmark-${PROJECT_VERSION}.zip)
set(release_dir "${CMAKE_CURRENT_BINARY_DIR}/release")
# The one list of what the zip holds, in its order: the zip is made from it and
# the package check (tests/wine) reads it.
set(TALLOWMARK_RELEASE_FILE_LIST "${CMAKE_CURRENT_BINARY_DIR}/release-files.txt")
string(REPLACE ";" "\n" release_list "${TALLOWMARK_RELEASE_FILES}")
file(WRITE "${TALLOWMARK_RELEASE_FILE_LIST}" "${release_list}\n")
add_custom_target(release_zip ALL
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${release_dir}"
    COMMAND "${CMAKE_COMMAND}" --install "${CMAKE_CURRENT_BINARY_DIR}" --prefix "${release_dir}/Tallowmark"
    COMMAND find "${release_dir}/Tallowmark" -exec touch -h -d "@${TALLOWMARK_SOURCE_DATE_EPOCH}" {} +
    COMMAND "${CMAKE_COMMAND}" -E chdir "${release_dir}/Tallowmark" "${CMAKE_COMMAND}" -E env TZ=UTC
            "${TALLOWMARK_ZIP}" -X -q -D "../${TALLOWMARK_ZIP_NAME}" "-@" < "${TALLOWMARK_RELEASE_FILE_LIST}"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${release_dir}" sh -c
            "'${CMAKE_COMMAND}' -E sha256sum '${TALLOWMARK_ZIP_NAME}' > SHA256SUMS"
    DEPENDS Tallowmark setup_page_build
    COMMENT "Making release/${TALLOWMARK_ZIP_NAME} and its SHA256SUMS"
    VERBATIM)

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests/wine)
endif()
