// The engine's boundary, as the page's JavaScript sees it: what the module
// exports (exports.cpp, host/browser/browser_host.cpp, the plug-in's DllMain,
// and what WASI and Asyncify add) and what it imports from the page
// (host/browser/imports.txt, and WASI's calls). Addresses are byte offsets
// into `memory`; texts are zero-terminated UTF-8 there. A test holds these
// declarations to the built module's own lists.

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
    writtenSettings(): number;
    readSettingsAgain(): void;
    probeDraw(): void;
    keyName(code: number): number;
    keyCodeText(code: number): number;
    settingsFileText(): number;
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
