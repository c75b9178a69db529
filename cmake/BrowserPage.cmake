# Browser build: the plug-in's reader, drawing and loop as one WebAssembly
# module (a WASI reactor), embedded with the page's own files and the battery
# images in Tallowmark-setup.html.

# The engine: the plug-in's code, the report on settings files, and the two
# host parts that must live in the module. Everything else the page imports.
add_executable(tallowmark_engine host/browser/browser_host.cpp settings/settings_report.cpp)
target_link_libraries(tallowmark_engine PRIVATE tallowmark_core)
target_compile_options(tallowmark_engine PRIVATE ${TALLOWMARK_STRICT_WARNINGS})
set(engine_exports DllMain settingsReport keyName settingsFileText indicatorSettings asyncifyData)
list(TRANSFORM engine_exports PREPEND "-Wl,--export=")
target_link_options(tallowmark_engine PRIVATE
    ${engine_exports}
    -mexec-model=reactor
    # -Xlinker, not -Wl: a comma in the path would split the option.
    "SHELL:-Xlinker \"--allow-undefined-file=${PROJECT_SOURCE_DIR}/host/browser/imports.txt\""
    -Wl,--export-table -Wl,--gc-sections -Wl,--strip-all)

# The loop never returns and waits in scriptWait: Asyncify lets that call
# unwind to the page, which resumes the loop on its next animation frame.
find_program(TALLOWMARK_WASM_OPT wasm-opt REQUIRED)
set(engine "${CMAKE_CURRENT_BINARY_DIR}/tallowmark-engine.wasm")
add_custom_command(OUTPUT "${engine}"
    COMMAND "${TALLOWMARK_WASM_OPT}" $<TARGET_FILE:tallowmark_engine> -Oz --asyncify
            --pass-arg=asyncify-imports@env.scriptWait --strip-debug --strip-producers -o "${engine}"
    DEPENDS tallowmark_engine
    COMMENT "Letting the loop yield to the page (Asyncify)")

set(page_sources
    ${PROJECT_SOURCE_DIR}/tools/setup_page/page.html
    ${PROJECT_SOURCE_DIR}/tools/setup_page/page.css
    ${PROJECT_SOURCE_DIR}/tools/setup_page/host.js
    ${PROJECT_SOURCE_DIR}/tools/setup_page/page.js)
set(page "${CMAKE_CURRENT_BINARY_DIR}/Tallowmark-setup.html")
add_custom_command(OUTPUT "${page}"
    COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/make-setup-page.sh" "${page}" "${engine}"
            "${PROJECT_SOURCE_DIR}/tools/setup_page" "${PROJECT_SOURCE_DIR}/release/battery_textures"
            "${PROJECT_SOURCE_DIR}/release/Tallowmark.xml" "${PROJECT_VERSION}"
    DEPENDS "${engine}" ${page_sources} ${TALLOWMARK_IMAGES} "${PROJECT_SOURCE_DIR}/release/Tallowmark.xml"
            "${PROJECT_SOURCE_DIR}/scripts/make-setup-page.sh"
    COMMENT "Making Tallowmark-setup.html")
add_custom_target(setup_page ALL DEPENDS "${page}")
