// The image check on real files, as the Windows build and the page run it:
// which files the plug-in hands to the host and which it keeps from it.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "host/image_check.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

Bytes bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

Bytes chunk(const std::string& type, const Bytes& data) {
    const Bytes typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc);
}

const Bytes signature("\x89PNG\r\n\x1A\n", 8);

Bytes header(std::uint32_t width, std::uint32_t height) {
    // 8-bit RGBA, no interlace.
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + Bytes("\x08\x06\x00\x00\x00", 5));
}

// A PNG as the art program writes one: header, some image data, the end.
Bytes png(std::uint32_t width, std::uint32_t height) {
    return signature + header(width, height) + chunk("IDAT", Bytes(40, 'x')) + chunk("IEND", "");
}

class ImageFileTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("tallowmark-images-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const Bytes& content) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

TEST_F(ImageFileTest, OnlyAWholePngOfATextureSizeTheGameCanCreatePasses) {
    const Bytes whole = png(96, 172);
    struct Case {
        const char* what;
        Bytes content;
        bool loadable;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"7 bytes", signature.substr(0, 7), false},
        {"the signature, then a cut IHDR", signature + header(96, 172).substr(0, 9), false},
        {"cut right after IHDR", signature + header(96, 172), false},
        {"cut inside its image data", whole.substr(0, whole.size() - 20), false},
        {"missing only the IEND chunk's last byte", whole.substr(0, whole.size() - 1), false},
        {"a JPEG", Bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + Bytes(64, '\0') + "\xFF\xD9", false},
        {"a GIF", "GIF89a" + Bytes(64, '\0') + ";", false},
        {"a web page saved under the name", "<!DOCTYPE html><html><body>" + Bytes(64, ' ') + "</body></html>",
         false},
        {"width 0", png(0, 172), false},
        {"height 0", png(96, 0), false},
        {"width 0xFFFFFFFF", png(0xFFFFFFFF, 172), false},
        {"height 8,193", png(96, 8193), false},
        {"20,000 x 20,000", png(20000, 20000), false},
        {"8,192 x 8,192", png(8192, 8192), true},
        {"1 x 1", png(1, 1), true},
        {"96 x 172", whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(imageFileLoadable(write("battery-50.png", c.content).c_str()), c.loadable);
    }
}

TEST_F(ImageFileTest, AMissingFileOrAFolderOfThatNameIsRefused) {
    EXPECT_FALSE(imageFileLoadable((folder / "battery-50.png").string().c_str()));
    fs::create_directories(folder / "battery-60.png");
    EXPECT_FALSE(imageFileLoadable((folder / "battery-60.png").string().c_str()));
}

TEST(ReleaseImages, EveryImageInTheReleasePasses) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TALLOWMARK_SOURCE_DIR) / "release/battery_textures")) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_TRUE(imageFileLoadable(entry.path().string().c_str()));
        ++seen;
    }
    EXPECT_EQ(seen, 11);
}

TEST(ImageRule, AFileTooShortToHoldHeadAndTailApartIsRefusedUnread) {
    const Bytes whole = png(1, 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(whole.data());
    const unsigned char* tail = bytes + whole.size() - imageTailSize;
    EXPECT_TRUE(loadableImage(whole.size(), bytes, tail));
    EXPECT_TRUE(loadableImage(imageHeadSize + imageTailSize, bytes, tail));
    // Head and tail that would overlap: no PNG is that short, whatever the bytes say.
    EXPECT_FALSE(loadableImage(imageHeadSize + imageTailSize - 1, nullptr, nullptr));
}

}  // namespace
