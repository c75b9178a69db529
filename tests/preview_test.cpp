// The preview: the plug-in's own code in the simulated game, as a player sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tools/simulated_game/simulated_game.h"

namespace {

RgbaImage solid(int width, int height, std::uint8_t value) {
    RgbaImage image = makeImage(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = (i % 4 == 3) ? 255 : value;
    return image;
}

SimulatedGame sampleGame(int width, int height, std::uint8_t background) {
    SimulatedGame s;
    s.screenWidth = width;
    s.screenHeight = height;
    s.pluginFolder = TALLOWMARK_SOURCE_DIR "/release";
    s.settingsFile = TALLOWMARK_SOURCE_DIR "/release/Tallowmark.xml";
    s.moments = {-0.5, 0.0, 2.25, 2.75, 3.0};  // the first while the key is still held
    s.background = solid(width, height, background);
    return s;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The pixels that differ from a uniform background.
Box changedArea(const RgbaImage& screen, std::uint8_t background) {
    Box box;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const std::uint8_t* p = screen.at(x, y);
            if (p[0] != background || p[1] != background || p[2] != background) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

TEST(Preview, ImageLandsWhereTheGeometrySaysAtEachAspectRatio) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1920, 1080}, Case{1280, 1024}, Case{3440, 1440}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const SimulatedGameResult result = playSimulatedGame(sampleGame(c.width, c.height, 0));
        ASSERT_EQ(result.captures.size(), 5u);
        EXPECT_EQ(std::count(result.textureLoaded.begin(), result.textureLoaded.end(), true), 11);

        // Width 0.05 of the screen width, height 0.09 * aspect of its height,
        // centred on (0.95, 0.16); the battery fills most of its frame.
        const double aspect = static_cast<double>(c.width) / c.height;
        const double boxWidth = 0.05 * c.width, boxHeight = 0.09 * aspect * c.height;
        const double left = 0.95 * c.width - boxWidth / 2, top = 0.16 * c.height - boxHeight / 2;
        const Box box = changedArea(result.captures[0].screen, 0);
        ASSERT_GE(box.right, 0) << "nothing drawn";
        EXPECT_GE(box.left, std::floor(left));
        EXPECT_LE(box.right, std::ceil(left + boxWidth));
        EXPECT_GE(box.top, std::max(0.0, std::floor(top)));
        EXPECT_LE(box.bottom, std::ceil(top + boxHeight));
        EXPECT_GE(box.right - box.left + 1, 0.8 * boxWidth);
        EXPECT_GE(box.bottom - box.top + 1, 0.9 * std::min(boxHeight, top + boxHeight));
    }
}

TEST(Preview, OpaqueWhileHeldHalfTransparentLateInTheFadeAndGoneAtThreeSeconds) {
    // The same run over black and over white: where the image is opaque the
    // two agree; the difference grows with the transparency.
    const SimulatedGameResult black = playSimulatedGame(sampleGame(1920, 1080, 0));
    const SimulatedGameResult white = playSimulatedGame(sampleGame(1920, 1080, 255));
    // Down the image's middle, 85 % of its height from its top: inside the
    // fill at 47 per cent.
    const double height = 0.09 * 1920, top = 0.16 * 1080 - height / 2;
    const int x = static_cast<int>(0.95 * 1920), y = static_cast<int>(top + 0.85 * height);
    const auto difference = [&](std::size_t capture) {
        return static_cast<int>(white.captures[capture].screen.at(x, y)[0]) -
               static_cast<int>(black.captures[capture].screen.at(x, y)[0]);
    };
    EXPECT_LE(difference(0), 1) << "held: fully opaque";
    EXPECT_LE(difference(1), 1) << "just released: fully opaque";
    EXPECT_LE(difference(2), 1) << "2.25 s: opacity above 1 is clamped";
    EXPECT_NEAR(difference(3), 0.53 * 255, 12) << "2.75 s: about half transparent";
    // Only the last request's 75 ms remain, at about 3 % opacity.
    EXPECT_GE(difference(4), 240) << "3.0 s: drawing has stopped";

    EXPECT_TRUE(black.captures[3].frame.drawn);
    EXPECT_FALSE(black.captures[4].frame.drawn);
}

TEST(Preview, AnAlphaAboveOneDrawsExactlyAsSolidAsOne) {
    // At 1 s after the release the plug-in passes alpha 1, at 2.25 s about
    // 1.5; the game draws both solid, so the two screens are the same, over
    // a mid grey where too much opacity and too little would both show.
    SimulatedGame s = sampleGame(1920, 1080, 128);
    s.moments = {1.0, 2.25};
    const SimulatedGameResult result = playSimulatedGame(s);
    ASSERT_EQ(result.captures.size(), 2u);
    const Capture& solid = result.captures[0];
    const Capture& late = result.captures[1];
    ASSERT_TRUE(solid.frame.drawn && late.frame.drawn);
    EXPECT_EQ(solid.frame.alpha, 1.0f);
    EXPECT_GT(late.frame.alpha, 1.4f);
    ASSERT_GE(changedArea(solid.screen, 128).right, 0) << "nothing drawn";
    EXPECT_TRUE(late.screen.pixels == solid.screen.pixels);
}

TEST(Preview, ChargeChoosesTheImageAndTheTexturesComeFromThePluginFolder) {
    SimulatedGame s = sampleGame(1280, 720, 0);
    s.chargePercent = 8;
    const SimulatedGameResult result = playSimulatedGame(s);
    ASSERT_EQ(result.texturePaths.size(), 11u);
    // The plug-in asked with its Windows-style folder and the relative path.
    EXPECT_EQ(result.texturePaths[1].substr(result.texturePaths[1].size() - 32), "\\battery_textures/battery-10.png");
    // Backslashes up to the folder, the relative path's one forward slash after it.
    EXPECT_EQ(result.texturePaths[1].find('/'), result.texturePaths[1].size() - 15);
    EXPECT_EQ(result.captures[0].frame.textureId, 2);  // 6 to 10 per cent: the 10 image
}

TEST(Preview, AnImageTheGameCannotLoadLeavesOnlyItsBandEmpty) {
    // A copy of the release's images with battery-50.png emptied.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tallowmark-preview-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(TALLOWMARK_SOURCE_DIR "/release/battery_textures", folder / "battery_textures");
    std::ofstream(folder / "battery_textures" / "battery-50.png", std::ios::trunc).close();

    SimulatedGame s = sampleGame(1280, 720, 128);
    s.pluginFolder = folder.string();
    for (const auto& [charge, drawn] : {std::pair{42, false}, std::pair{65, true}}) {
        SCOPED_TRACE(charge);
        s.chargePercent = static_cast<std::uint8_t>(charge);
        // The game ends the process if it is asked for the empty file.
        const SimulatedGameResult result = playSimulatedGame(s);
        EXPECT_EQ(result.texturePaths.size(), 10u);
        ASSERT_FALSE(result.captures.empty());
        EXPECT_EQ(result.captures[0].frame.drawn, drawn);
        EXPECT_EQ(changedArea(result.captures[0].screen, 128).right >= 0, drawn);
    }
    fs::remove_all(folder);
}

}  // namespace
