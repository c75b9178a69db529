// The setup page's version reader (setup_page/engine/pe_version.*) against
// Windows' own version API: on the built Tallowmark.asi, on altered copies of
// it, and on Windows' own programs and DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "setup_page/engine/pe_version.h"

namespace {

// What the page learns of a file: its first peHeadSize bytes, then the range
// they name, each read on its own as File.slice reads them.
struct PageReading {
    PeResourceRange range;
    PeVersion version;
};

PageReading readAsThePageDoes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(peHeadSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    PageReading reading;
    reading.range = peResourceRange(bytes);
    if (!reading.range.found) return reading;
    in.clear();
    in.seekg(reading.range.offset);
    bytes.assign(reading.range.length, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    reading.version = peVersion(bytes, reading.range.baseRva);
    return reading;
}

// The same things as Windows reports them: the fixed file version, and
// whether the ProductName of any language and code page the file lists in
// its Translation value is "Tallowmark".
PeVersion windowsVersionOf(const std::string& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<char> info(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, info.data())) return {};
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed) {
        return {};
    }
    PeVersion version{true, fixed->dwFileVersionMS, fixed->dwFileVersionLS, false};
    WORD* translations = nullptr;
    if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length)) {
        return version;
    }
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) {
        char key[64];
        std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\ProductName", translations[i], translations[i + 1]);
        char* value = nullptr;
        UINT valueLength = 0;
        if (VerQueryValueA(info.data(), key, reinterpret_cast<void**>(&value), &valueLength) &&
            valueLength > 0 && std::strcmp(value, "Tallowmark") == 0) {
            version.productIsTallowmark = true;
        }
    }
    return version;
}

void expectSame(const PeVersion& ours, const PeVersion& windows) {
    EXPECT_EQ(ours.found, windows.found);
    EXPECT_EQ(ours.fileVersionMS, windows.fileVersionMS);
    EXPECT_EQ(ours.fileVersionLS, windows.fileVersionLS);
    EXPECT_EQ(ours.productIsTallowmark, windows.productIsTallowmark);
}

std::string pluginPath() {
    const char* asi = std::getenv("TALLOWMARK_ASI");
    return asi != nullptr ? asi : "";
}

TEST(PeVersionAsWindows, ReadsTheBuiltPluginAsWindowsDoes) {
    const std::string asi = pluginPath();
    ASSERT_FALSE(asi.empty()) << "TALLOWMARK_ASI is not set";
    const PageReading ours = readAsThePageDoes(asi);
    ASSERT_TRUE(ours.range.found);
    const PeVersion windows = windowsVersionOf(asi);
    ASSERT_TRUE(windows.found) << "Windows finds no version resource";
    EXPECT_TRUE(windows.productIsTallowmark);
    expectSame(ours.version, windows);
}

// Copies of the plug-in with one thing changed, each read both ways.
TEST(PeVersionAsWindows, AgreesWithWindowsOnAlteredCopiesOfThePlugin) {
    std::ifstream in(pluginPath(), std::ios::binary);
    const std::vector<char> plugin{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(plugin.size(), peHeadSize);
    // Where a UTF-16LE text first lies in the plug-in, from `from` on.
    const std::string bytes(plugin.begin(), plugin.end());
    const auto find = [&](const char* text, std::size_t from) {
        std::string units;
        for (const char* c = text; *c != '\0'; ++c) units += std::string{*c, '\0'};
        const std::size_t at = bytes.find(units, from);
        EXPECT_NE(at, std::string::npos) << text;
        return at;
    };
    const std::size_t fixed = find("VS_VERSION_INFO", 0) + 2 * 16 + 2;  // after the key, its NUL and padding
    ASSERT_EQ(static_cast<unsigned char>(plugin.at(fixed + 3)), 0xFEu) << "no VS_FIXEDFILEINFO signature there";
    const std::size_t key = find("ProductName", fixed);
    const std::size_t value = find("Tallowmark", key);
    ASSERT_LT(value - key, 32u) << "ProductName is not Tallowmark";

    struct Case {
        const char* what;
        std::size_t at;
        char byte;
    };
    const Case cases[] = {
        {"as built", 0, 'M'},  // 'M' over the M of MZ
        {"another build number", fixed + 12 + 2, '\x07'},  // dwFileVersionLS's high word
        {"another minor version", fixed + 8, '\x05'},      // dwFileVersionMS's low word
        {"the key in capitals", key + 2, 'R'},
        {"another key", key + 20, 'f'},
        {"another value", value + 18, 'c'},
        {"a shorter value", value + 12, '\0'},
    };
    // (Windows hands out VS_FIXEDFILEINFO without looking at its signature;
    // the reader checks it, in pe_version_test.cpp.)
    char folder[MAX_PATH];
    ASSERT_GT(GetTempPathA(sizeof folder, folder), 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> copy = plugin;
        copy.at(c.at) = c.byte;
        char path[MAX_PATH];
        ASSERT_NE(GetTempFileNameA(folder, "pev", 0, path), 0u);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(copy.data(), static_cast<std::streamsize>(copy.size()));
        }
        const PeVersion windows = windowsVersionOf(path);
        const PageReading ours = readAsThePageDoes(path);
        DeleteFileA(path);
        expectSame(ours.version, windows);
    }
}

// Windows' own files, and this test program, which has no version resource.
// A range that holds the whole resource directory gives Windows' answer;
// one cut at 1 MiB gives that or "cannot tell", never another version.
TEST(PeVersionAsWindows, AgreesWithWindowsOnItsOwnFiles) {
    char system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryA(system, sizeof system), 0u);
    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
    std::vector<std::string> paths{self};
    for (const char* name :
         {"kernel32.dll", "user32.dll", "comctl32.dll", "msvcrt.dll", "notepad.exe", "cmd.exe", "shell32.dll"}) {
        paths.push_back(std::string(system) + "\\" + name);
    }
    int compared = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        const PageReading ours = readAsThePageDoes(path);
        const PeVersion windows = windowsVersionOf(path);
        ++compared;
        const bool whole = !ours.range.found || ours.range.length < peResourceLimit;
        if (whole || ours.version.found) {
            expectSame(ours.version, windows);
        }
    }
    EXPECT_GT(compared, 1) << "no file of Windows' own was found";
}

}  // namespace
