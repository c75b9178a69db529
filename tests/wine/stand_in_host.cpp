// A stand-in for ScriptHookV.dll: exports the host's eight functions under
// their MSVC names (stand_in_host.def), records every call with its arguments,
// and runs the registered script on a fiber, as the real host does. Its
// control functions carry the names of the native substitute's.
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
