// What a player unpacks: the eleven images and the sample settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings.h"
#include "host/substitute/substitute_host.h"
#include "plugin/library_reload.h"
#include "tools/png/png_image.h"

namespace fs = std::filesystem;

namespace {

const fs::path releaseDir = TALLOWMARK_SOURCE_DIR "/release";

TEST(ReleaseFiles, ElevenImagesDecodeAsRgbaAtFiveByNineWithTransparentCorners) {
    for (const char* percent : {"05", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}) {
        SCOPED_TRACE(percent);
        const fs::path path = releaseDir / "battery_textures" / (std::string("battery-") + percent + ".png");
        RgbaImage image;
        ASSERT_TRUE(readPng(path.string(), image));
        EXPECT_EQ(image.width, 200);
        EXPECT_EQ(image.height, 360);
        // Stored with an alpha channel (colour type 6), transparent outside the battery.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        unsigned char header[26];
        ASSERT_EQ(std::fread(header, 1, sizeof header, file), sizeof header);
        std::fclose(file);
        EXPECT_EQ(header[24], 8);  // bit depth
        EXPECT_EQ(header[25], 6);  // RGBA
        EXPECT_EQ(image.at(0, 0)[3], 0);
        EXPECT_EQ(image.at(199, 359)[3], 0);
        EXPECT_EQ(image.at(100, 348)[3], 255);  // the outline
    }
}

TEST(ReleaseFiles, FillHeightAndColourFollowThePercentage) {
    // Count opaque fill rows down the middle column: more charge, more fill.
    int previousRows = -1;
    for (int percent : {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}) {
        SCOPED_TRACE(percent);
        char name[32];
        std::snprintf(name, sizeof name, "battery-%02d.png", percent);
        RgbaImage image;
        ASSERT_TRUE(readPng((releaseDir / "battery_textures" / name).string(), image));
        int rows = 0;
        int red = 0, green = 0;
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* p = image.at(100, y);
            if (p[3] == 255 && std::max({p[0], p[1], p[2]}) > 150 && !(p[0] > 200 && p[1] > 200 && p[2] > 200)) {
                ++rows;
                red = p[0];
                green = p[1];
            }
        }
        EXPECT_GT(rows, previousRows);
        previousRows = rows;
        if (percent <= 10) {
            EXPECT_GT(red, 2 * green) << "red";
        } else if (percent <= 50) {
            EXPECT_TRUE(red > 200 && green > 120 && red > green) << "amber";
        } else {
            EXPECT_GT(green, red) << "green";
        }
    }
}

TEST(ReleaseFiles, SampleSettingsGiveF3AndTheTopRightCorner) {
    loadLibraryAgain();
    const fs::path previous = fs::current_path();
    fs::current_path(releaseDir);
    loadSettings();
    fs::current_path(previous);
    EXPECT_EQ(indicatorSettings.showIndicatorKey, 0x72);
    EXPECT_EQ(indicatorSettings.sizeX, 0.05f);
    EXPECT_EQ(indicatorSettings.sizeY, 0.09f);
    EXPECT_EQ(indicatorSettings.posX, 0.95f);
    EXPECT_EQ(indicatorSettings.posY, 0.16f);
}

}  // namespace
