// What Windows Explorer's Details tab shows for the built Tallowmark.asi,
// read back through Windows' own version API.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string versionString(const std::vector<char>& info, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || length == 0) {
        return "(missing)";
    }
    return std::string(value, length - 1);
}

TEST(VersionResource, NamesTheProductItsVersionAndTheOriginalFile) {
    const char* asi = std::getenv("TALLOWMARK_ASI");
    ASSERT_NE(asi, nullptr) << "TALLOWMARK_ASI is not set";
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(asi, &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(asi, 0, size, info.data()));

    EXPECT_EQ(versionString(info, "ProductName"), "Tallowmark");
    EXPECT_EQ(versionString(info, "OriginalFilename"), "Tallowmark.asi");
    EXPECT_EQ(versionString(info, "ProductVersion"), TALLOWMARK_VERSION);
    EXPECT_EQ(versionString(info, "FileVersion"), TALLOWMARK_VERSION);
    EXPECT_NE(versionString(info, "FileDescription").find("Battery indicator"), std::string::npos);

    // The numeric version, which Explorer shows as "File version".
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    const std::string numeric = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(numeric, TALLOWMARK_VERSION);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

}  // namespace
