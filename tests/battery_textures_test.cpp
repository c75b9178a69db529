// Creating the eleven textures from the plug-in's own folder.
#include <gmock/gmock.h>

#include "indicator/battery_textures.h"
#include "tests/plugin_fixture.h"

using ::testing::Each;
using ::testing::ElementsAreArray;

namespace {

using BatteryTexturesTest = PluginTest;

const std::vector<std::string> relativePaths = {
    "battery_textures/battery-05.png", "battery_textures/battery-10.png",
    "battery_textures/battery-20.png", "battery_textures/battery-30.png",
    "battery_textures/battery-40.png", "battery_textures/battery-50.png",
    "battery_textures/battery-60.png", "battery_textures/battery-70.png",
    "battery_textures/battery-80.png", "battery_textures/battery-90.png",
    "battery_textures/battery-100.png"};

std::vector<std::string> joined(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& relative : relativePaths) paths.push_back(folder + relative);
    return paths;
}

TEST_F(BatteryTexturesTest, ElevenTexturesInOrderFromTheFolderOfThePluginModule) {
    struct Case {
        std::string moduleName, folder;
    };
    const Case cases[] = {
        {"C:\\Games\\GTAV\\Tallowmark.asi", "C:\\Games\\GTAV\\"},
        {"D:\\Grand Theft Auto V\\scripts\\Tallowmark.asi", "D:\\Grand Theft Auto V\\scripts\\"},
        // No backslash: the whole name is taken as the folder.
        {"Tallowmark.asi", "Tallowmark.asi"},
        // A forward slash separates nothing.
        {"C:/Games/GTAV/Tallowmark.asi", "C:/Games/GTAV/Tallowmark.asi"},
        {"C:\\Games/GTAV\\mods/Tallowmark.asi", "C:\\Games/GTAV\\"},
        {"\\Tallowmark.asi", "\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moduleName);
        SetUp();
        fake::host.moduleFileName = c.moduleName;
        loadBatteryTextures();
        EXPECT_THAT(fake::host.texturePaths, ElementsAreArray(joined(c.folder)));
        // Queried once, for the plug-in's own module (not the game's, null).
        EXPECT_THAT(fake::host.moduleQueries, ElementsAreArray({fake::pluginModuleHandle()}));
        EXPECT_EQ(cachedPluginDirectory, c.folder);
    }
}

TEST_F(BatteryTexturesTest, FailedNameQueryIsRepeatedForEachTextureAndGivesBarePaths) {
    fake::host.moduleFileName.clear();
    loadBatteryTextures();
    EXPECT_THAT(fake::host.texturePaths, ElementsAreArray(relativePaths));
    EXPECT_EQ(fake::host.moduleQueries.size(), 11u);
    EXPECT_TRUE(cachedPluginDirectory.empty());
}

TEST_F(BatteryTexturesTest, TruncatedModuleNameIsCutAtItsLastBackslashWithinTheBuffer) {
    // 300 characters; Windows keeps the first 259 and a terminating zero.
    const std::string longFolder = "C:\\" + std::string(240, 'a') + "\\" + std::string(10, 'b') + "\\";
    fake::host.moduleFileName = longFolder + std::string(300 - longFolder.size(), 'c');
    ASSERT_EQ(longFolder.size(), 255u);
    loadBatteryTextures();
    EXPECT_EQ(cachedPluginDirectory, longFolder);

    // A backslash beyond character 259 was cut off with the rest.
    SetUp();
    const std::string folder = "C:\\" + std::string(250, 'a') + "\\";
    fake::host.moduleFileName = folder + std::string(10, 'b') + "\\Tallowmark.asi";
    loadBatteryTextures();
    EXPECT_EQ(cachedPluginDirectory, folder);
    EXPECT_EQ(fake::host.texturePaths.front(), folder + relativePaths.front());
}

TEST_F(BatteryTexturesTest, EachIdIsStoredInItsOwnFieldAndTheHundredImageBecomesCurrent) {
    fake::host.textureIdFor = [](const std::string& path) {
        const auto dash = path.rfind('-');
        return std::stoi(path.substr(dash + 1)) * 7;
    };
    loadBatteryTextures();
    const BatteryTextureSet& s = batteryTextureSet;
    EXPECT_THAT((std::vector<int>{s.textureId05, s.textureId10, s.textureId20, s.textureId30,
                                  s.textureId40, s.textureId50, s.textureId60, s.textureId70,
                                  s.textureId80, s.textureId90, s.textureId100}),
                ElementsAreArray({35, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700}));
    EXPECT_EQ(s.currentTextureId, 700);
    EXPECT_EQ(s.lastDrawnPercent, 100);
}

TEST_F(BatteryTexturesTest, IdsAreStoredUnexaminedEvenWhenAllAreTheSameOrNegative) {
    for (int id : {0, -1, 42}) {
        SCOPED_TRACE(id);
        SetUp();
        fake::host.textureIdFor = [id](const std::string&) { return id; };
        loadBatteryTextures();
        EXPECT_EQ(batteryTextureSet.currentTextureId, id);
        EXPECT_EQ(batteryTextureSet.textureId05, id);
        EXPECT_EQ(fake::host.texturePaths.size(), 11u);
    }
}

TEST_F(BatteryTexturesTest, CachedFolderIsReusedWithoutAskingWindowsAgain) {
    cachedPluginDirectory = "E:\\cached\\";
    EXPECT_EQ(createTextureFromPluginFolder("x/y.png"), 1000);
    EXPECT_THAT(fake::host.texturePaths, ElementsAreArray({"E:\\cached\\x/y.png"}));
    EXPECT_TRUE(fake::host.moduleQueries.empty());
    EXPECT_THAT(fake::host.texturePaths, Each(testing::StartsWith("E:\\cached\\")));
}

}  // namespace
