// The engine's boundary, as the page's JavaScript sees it: what the module
// exports (exports.cpp, host/browser/browser_host.cpp, the plug-in's DllMain,
// and what WASI and Asyncify add) and what it imports from the page
// (host/browser/imports.txt, and WASI's calls). Addresses are byte offsets
// into `memory`; texts are zero-terminated UTF-8 there. A test holds these
// declarations to the built module's own lists. At the end, the page's side
// of it (EngineQueries, EngineLoad): the whole values the page's modules get
// from web/engine_host.js, which alone, with web/engine/, reads the memory.

/** The module's exports. */
export interface EngineExports {
    memory: WebAssembly.Memory;
    __indirect_function_table: WebAssembly.Table;
    _initialize(): void;
    DllMain(module: number, reason: number, reserved: number): number;
    asyncify_start_unwind(data: number): void;
    asyncify_stop_unwind(): void;
    asyncify_start_rewind(data: number): void;
    asyncify_stop_rewind(): void;
    asyncify_get_state(): number;
    asyncifyBuffer(): number;
    pageTables(): number;
    settingsReport(): number;
    settingsAddress(): number;
    readSettingsAndReport(): number;
    probeDraw(): void;
    keyName(code: number): number;
    keyCodeText(code: number): number;
    settingsFileText(showIndicatorKey: number, sizeX: number, sizeY: number, posX: number, posY: number): number;
    typedSettingsFileText(showIndicatorKey: number, sizeX: number, sizeY: number, posX: number, posY: number,
                          name: number, nameLength: number, typed: number, typedLength: number): number;
    textBuffer(size: number): number;
    commaAsPoint(typed: number, length: number): number;
    floatText(value: number): number;
    screenBox(sizeX: number, sizeY: number, centreX: number, centreY: number, posX: number, posY: number,
              aspectRatio: number, width: number, height: number): number;
    requestShows(drawnAt: number, now: number, timeMs: number): number;
    takesThePlaceOf(newId: number, newInstance: number, oldId: number, oldInstance: number): number;
    drawnBefore(levelA: number, orderA: number, levelB: number, orderB: number): number;
    shownOpacity(alpha: number): number;
    peHeadSize(): number;
    inputBuffer(size: number): number;
    peResourceRange(size: number): number;
    peVersion(size: number, baseRva: number): number;
    imageBuffer(): number;
    imageLoadable(fileSize: number, head: number, tail: number): number;
}

/** The module's imports from the page's host ("env"). */
export interface EngineImports {
    GetTickCount(): number;
    GetAsyncKeyState(key: number): number;
    GetSystemPowerStatus(address: number): number;
    GetModuleFileNameA(module: number, buffer: number, size: number): number;
    scriptRegister(module: number, script: number): void;
    scriptUnregister(script: number): void;
    scriptWait(ms: number): void;
    createTexture(path: number): number;
    drawTexture(id: number, instance: number, level: number, timeMs: number, sizeX: number, sizeY: number,
                centreX: number, centreY: number, posX: number, posY: number, rotation: number,
                aspectRatio: number, red: number, green: number, blue: number, alpha: number): void;
    pageAspectRatio(): number;
}

/** What pageTables() answers, once per page. */
export interface PageTables {
    settings: { element: string; member: SettingMember; form: "integer" | "decimal"; role: "key" | "size" | "position";
                offset: number }[];
    settingsFileName: string;
    pluginFileName: string;
    images: { path: string; percent: number }[];
    imageCheck: { headSize: number; tailSize: number };
    /** how often the plug-in's loop samples the battery, in milliseconds */
    powerSampleMs: number;
    keys: { code: number; name: string; browserCodes: string[]; use: string }[];
}

/** The five values the plug-in stores. */
export interface Settings {
    showIndicatorKey: number;
    sizeX: number;
    sizeY: number;
    posX: number;
    posY: number;
}
export type SettingMember = keyof Settings;

/** A message by the id of its words in the page's catalogs, and its named values. */
export interface Message {
    words: string;
    params: Record<string, string>;
}

/** The engine's report on a settings file (settingsReport()). */
export interface EngineSettingsReport {
    file: { status: "ok" | "missing" | "damaged"; code: string } & Message;
    settings: { name: string; found: boolean; text: string; reasons: ({ code: string } & Message)[] }[];
}

/** The report as the page keeps it: each message also in the page's words. */
export interface SettingsReport {
    file: { status: "ok" | "missing" | "damaged"; code: string; message: string } & Message;
    settings: { name: string; found: boolean; text: string; reasons: ({ code: string; message: string } & Message)[] }[];
}

/** One drawTexture call, as the page keeps it. */
export interface DrawRequest {
    id: number;
    path: string;
    instance: number;
    level: number;
    timeMs: number;
    sizeX: number;
    sizeY: number;
    centreX: number;
    centreY: number;
    posX: number;
    posY: number;
    rotation: number;
    aspectRatio: number;
    red: number;
    green: number;
    blue: number;
    alpha: number;
    tick: number;
    order?: number;
}

/** Where a draw request's image lies on a screen, in pixels. */
export interface Box {
    left: number;
    top: number;
    width: number;
    height: number;
}

/** The byte range of a Windows program's resources, from its first bytes. */
export interface PeResourceRange {
    found: boolean;
    offset: number;
    length: number;
    baseRva: number;
}

/** A Windows program's file version, and whether its product is the plug-in. */
export interface PeVersion {
    found: boolean;
    ms: number;
    ls: number;
    ours: boolean;
}

/** One setting's text as the player typed it: its element's name and the text. */
export interface TypedText {
    name: string;
    text: string;
}

/** The pure queries, answered on an instance of their own (web/engine/queries.js). */
export interface EngineQueries {
    keyName(code: number): string;
    /** A key code as the file writes it ("0x72", "-0x5"). */
    keyCodeText(code: number): string;
    /**
     * The file Save writes for `values`; with `typed`, the element `typed.name`
     * holds `typed.text` as the player typed it. Throws for a name that is
     * none of the settings' elements.
     */
    fileText(values: Settings, typed?: TypedText): string;
    /**
     * The text a number field puts in the file for `text` where it is a
     * number written with a decimal comma ("0,05" gives "0.05"); null where
     * it goes into the file as typed.
     */
    commaAsPoint(text: string): string | null;
    floatText(value: number): string;
    screenBox(request: DrawRequest, width: number, height: number, aspectRatio?: number): Box;
    requestShows(request: DrawRequest, now: number): boolean;
    takesThePlaceOf(next: DrawRequest, old: DrawRequest): boolean;
    drawnBefore(a: DrawRequest, b: DrawRequest): boolean;
    shownOpacity(alpha: number): number;
    imageLoadable(size: number, head: Uint8Array, tail: Uint8Array): boolean;
    peHeadSize(): number;
    peResourceRange(head: Uint8Array): PeResourceRange;
    peVersion(resources: Uint8Array, baseRva: number): PeVersion;
}

/** One load of the plug-in (web/engine/driver.js), which also answers the pure queries. */
export interface EngineLoad extends EngineQueries {
    runFrame(): boolean;
    stopped(): unknown;
    settings(): Settings;
    readAgain(): void;
    report(): EngineSettingsReport;
    probe(): DrawRequest | null;
    unload(): void;
}

/** The reader's values and report on a file other than the one in use. */
export interface FileAnswers {
    settings(): Settings;
    report(): EngineSettingsReport;
}
