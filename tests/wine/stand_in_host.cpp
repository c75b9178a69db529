// A stand-in for ScriptHookV.dll: exports the host's eight functions under
// their MSVC names (stand_in_host.def), records every call with its arguments,
// and runs the registered script on a fiber, as the real host does. Like the
// real host it ends the game when asked for a texture of a file that is no
// image it can load. Its control functions carry the names of the native
// substitute's.
//
// The signatures are written here from the host's interface, not taken from
// the plug-in's headers, so that a mismatch on either side shows in the test.
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string record;
void (*registeredScript)() = nullptr;
LPVOID hostFiber = nullptr;
LPVOID scriptFiber = nullptr;
int nextTextureId = 1;
constexpr UINT gameEndedExitCode = 3;
std::uint64_t resultSlots[4] = {};

void vline(const char* format, va_list args) {
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    record += buffer;
    record += '\n';
}

void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vline(format, args);
    va_end(args);
}

std::uint32_t bits(float value) {
    std::uint32_t b;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

// Whether Direct3D could make a texture of the file: a PNG whose chunks,
// walked from the signature by their lengths, start with an IHDR of 1 to
// 8,192 pixels a side (Direct3D 10's largest texture) and end with IEND
// exactly at the end of the file. Written apart from the plug-in's own check,
// by another route (every chunk walked, not the two ends read), so that a
// fault in either shows.
bool textureCanBeCreated(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);

    static const char signature[] = "\x89PNG\r\n\x1A\n";
    if (bytes.size() < 8 || bytes.compare(0, 8, signature, 8) != 0) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 8;
    bool first = true;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(data + at);
        const std::string type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return false;
        if (first) {
            if (type != "IHDR" || length != 13) return false;
            const std::uint32_t width = bigEndian32(data + at + 8), height = bigEndian32(data + at + 12);
            if (width < 1 || width > 8192 || height < 1 || height > 8192) return false;
            first = false;
        }
        at += 12 + length;
        if (type == "IEND") return at == bytes.size();
    }
    return false;
}

void WINAPI runScript(LPVOID) {
    registeredScript();
    // A script that returns is over; the host never resumes it.
    line("scriptReturned");
    for (;;) SwitchToFiber(hostFiber);
}

}  // namespace

extern "C" {

void hostScriptRegister(HMODULE module, void (*script)()) {
    line("scriptRegister module=%p script=%p", static_cast<void*>(module), reinterpret_cast<void*>(script));
    registeredScript = script;
}

void hostScriptUnregister(void (*script)()) {
    line("scriptUnregister script=%p", reinterpret_cast<void*>(script));
    // The host stops running the script and drops its fiber, whose stack
    // belongs to a library that is about to go away.
    if (script == registeredScript) {
        registeredScript = nullptr;
        if (scriptFiber != nullptr) DeleteFiber(scriptFiber);
        scriptFiber = nullptr;
    }
}

void hostScriptWait(DWORD ms) {
    line("scriptWait ms=%lu", static_cast<unsigned long>(ms));
    SwitchToFiber(hostFiber);
}

int hostCreateTexture(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!textureCanBeCreated(path)) {
        // The real host's message, then the end of the game. No message box:
        // the tests run headless.
        std::fprintf(stderr, "fatal error: directx texture creation failed %s\n", path);
        std::fflush(stderr);
        ExitProcess(gameEndedExitCode);
    }
    const int id = nextTextureId++;
    line("createTexture id=%d exists=%d path=%s", id, exists ? 1 : 0, path);
    return id;
}

void hostDrawTexture(int id, int index, int level, int time, float sizeX, float sizeY, float centerX,
                     float centerY, float posX, float posY, float rotation, float screenHeightScaleFactor,
                     float r, float g, float b, float a) {
    line("drawTexture id=%d index=%d level=%d time=%d"
         " floats=%08x,%08x,%08x,%08x,%08x,%08x,%08x,%08x,%08x,%08x,%08x,%08x",
         id, index, level, time, bits(sizeX), bits(sizeY), bits(centerX), bits(centerY), bits(posX),
         bits(posY), bits(rotation), bits(screenHeightScaleFactor), bits(r), bits(g), bits(b), bits(a));
}

void hostNativeInit(std::uint64_t hash) {
    line("nativeInit hash=%016llx", static_cast<unsigned long long>(hash));
}

void hostNativePush64(std::uint64_t value) {
    line("nativePush64 value=%016llx", static_cast<unsigned long long>(value));
}

std::uint64_t* hostNativeCall() {
    line("nativeCall");
    return resultSlots;
}

void recordLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vline(format, args);
    va_end(args);
}

void setAspectRatio(float ratio) {
    // Unrelated bits in the high half: only the low four bytes are the result.
    resultSlots[0] = 0xDEADBEEF00000000ull | bits(ratio);
}

bool runFrame() {
    if (registeredScript == nullptr) return false;
    if (hostFiber == nullptr) hostFiber = ConvertThreadToFiber(nullptr);
    if (scriptFiber == nullptr) scriptFiber = CreateFiber(0, runScript, nullptr);
    SwitchToFiber(scriptFiber);
    return true;
}

const char* recordText() {
    return record.c_str();
}

void loadHostAgain() {
    record.clear();
    registeredScript = nullptr;
    if (scriptFiber != nullptr) DeleteFiber(scriptFiber);
    scriptFiber = nullptr;
    nextTextureId = 1;
    resultSlots[0] = 0;
}

}  // extern "C"
