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
        substitute::setModuleFileName(c.moduleName);
        loadBatteryTextures();
        EXPECT_THAT(substitute::record.texturePaths, ElementsAreArray(joined(c.folder)));
        // Queried once, for the plug-in's own module (not the game's, null),
        // with a buffer of MAX_PATH bytes.
        ASSERT_EQ(substitute::record.moduleQueries.size(), 1u);
        EXPECT_EQ(substitute::record.moduleQueries[0].module, substitute::pluginModuleHandle());
        EXPECT_EQ(substitute::record.moduleQueries[0].size, 260u);
        EXPECT_EQ(cachedPluginDirectory, c.folder);
    }
}

// Leaves non-zero bytes on the stack where the next call's locals will lie, so
// that a buffer read without being filled first shows garbage.
[[gnu::noinline]] void dirtyTheStack() {
    volatile char junk[8192];
    for (std::size_t i = 0; i < sizeof junk; ++i) junk[i] = 'X';
}

TEST_F(BatteryTexturesTest, FailedNameQueryIsRepeatedForEachTextureAndGivesBarePaths) {
    // Windows writes nothing when the call fails; the buffer must already be empty.
    substitute::setModuleFileNameFails();
    dirtyTheStack();
    loadBatteryTextures();
    EXPECT_THAT(substitute::record.texturePaths, ElementsAreArray(relativePaths));
    EXPECT_EQ(substitute::record.moduleQueries.size(), 11u);
    EXPECT_TRUE(cachedPluginDirectory.empty());
}

TEST_F(BatteryTexturesTest, TruncatedModuleNameIsCutAtItsLastBackslashWithinTheBuffer) {
    // Windows keeps the first 259 characters of a longer name and a zero, so
    // a backslash at index 258 still separates and one at index 259 is lost.
    const auto nameWithBackslashAt = [](std::size_t index) {
        std::string name = "C:\\" + std::string(index - 3, 'a') + "\\" + std::string(300, 'b');
        name[100] = '\\';
        return name;
    };
    struct Case {
        std::size_t backslash;
        std::size_t folderLength;
    };
    for (const Case c : {Case{240, 241}, Case{258, 259}, Case{259, 101}, Case{260, 101}}) {
        SCOPED_TRACE(c.backslash);
        SetUp();
        const std::string name = nameWithBackslashAt(c.backslash);
        substitute::setModuleFileName(name);
        dirtyTheStack();
        loadBatteryTextures();
        EXPECT_EQ(cachedPluginDirectory, name.substr(0, c.folderLength));
        EXPECT_EQ(substitute::record.texturePaths.front(), name.substr(0, c.folderLength) + relativePaths.front());
    }
}

std::vector<int> storedIds() {
    const BatteryTextureSet& s = batteryTextureSet;
    std::vector<int> ids;
    for (const BatteryImage& image : batteryImages) ids.push_back((s.*image.texture).id);
    return ids;
}

std::vector<bool> storedCreated() {
    std::vector<bool> created;
    for (const BatteryImage& image : batteryImages) created.push_back((batteryTextureSet.*image.texture).created);
    return created;
}

TEST_F(BatteryTexturesTest, EachIdIsStoredInItsOwnFieldAndTheHundredImageBecomesCurrent) {
    substitute::setTextureIds([](const std::string& path) {
        const auto dash = path.rfind('-');
        return std::stoi(path.substr(dash + 1)) * 7;
    });
    loadBatteryTextures();
    EXPECT_THAT(storedIds(), ElementsAreArray({35, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700}));
    EXPECT_THAT(storedCreated(), Each(true));
    EXPECT_EQ(batteryTextureSet.currentTexture.id, 700);
    EXPECT_TRUE(batteryTextureSet.currentTexture.created);
    EXPECT_EQ(batteryTextureSet.lastDrawnPercent, 100);
}

TEST_F(BatteryTexturesTest, AnyIdIsAnImageEvenWhenAllAreTheSameZeroOrNegative) {
    for (int id : {0, -1, 42}) {
        SCOPED_TRACE(id);
        SetUp();
        substitute::setTextureIds([id](const std::string&) { return id; });
        loadBatteryTextures();
        EXPECT_EQ(batteryTextureSet.currentTexture.id, id);
        EXPECT_TRUE(batteryTextureSet.currentTexture.created);
        EXPECT_THAT(storedIds(), Each(id));
        EXPECT_THAT(storedCreated(), Each(true));
        EXPECT_EQ(substitute::record.texturePaths.size(), 11u);
    }
}

TEST_F(BatteryTexturesTest, WithEveryImageSoundEachIsCheckedThenCreatedOnItsOwnJoinedPath) {
    substitute::setModuleFileName("D:\\Grand Theft Auto V\\Tallowmark.asi");
    loadBatteryTextures();
    const std::vector<std::string> paths = joined("D:\\Grand Theft Auto V\\");
    EXPECT_THAT(substitute::record.imageChecks, ElementsAreArray(paths));
    EXPECT_THAT(substitute::record.texturePaths, ElementsAreArray(paths));
    // The folder is asked for once; each image is checked right before the
    // host is asked for it, so the host's calls are the eleven creations.
    std::vector<std::string> expectedCalls = {"GetModuleFileNameA"};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        expectedCalls.insert(expectedCalls.end(), {"imageFileLoadable", "createTexture"});
    }
    EXPECT_THAT(substitute::record.calls, ElementsAreArray(expectedCalls));
}

TEST_F(BatteryTexturesTest, AnImageTheHostCannotLoadIsNeverHandedToItAndStaysUncreated) {
    struct Case {
        std::vector<std::size_t> unloadable;  // indexes into batteryImages
    };
    const Case cases[] = {{{5}}, {{0, 10}}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.unloadable));
        SetUp();
        const std::vector<std::string> paths = joined("C:\\Games\\GTAV\\");
        std::vector<std::string> created;
        std::vector<bool> expectedCreated(paths.size(), true);
        for (std::size_t i : c.unloadable) {
            substitute::setImageFileLoadable(paths[i], false);
            expectedCreated[i] = false;
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (expectedCreated[i]) created.push_back(paths[i]);
        }
        // The substitute, like the real host, would end the process on a
        // refused path: reaching the checks below shows none was asked for.
        loadBatteryTextures();
        EXPECT_THAT(substitute::record.imageChecks, ElementsAreArray(paths));
        EXPECT_THAT(substitute::record.texturePaths, ElementsAreArray(created));
        EXPECT_THAT(storedCreated(), ElementsAreArray(expectedCreated));
        EXPECT_EQ(batteryTextureSet.currentTexture.created, expectedCreated.back());
        EXPECT_EQ(substitute::record.moduleQueries.size(), 1u);
    }
}

TEST_F(BatteryTexturesTest, CachedFolderIsReusedWithoutAskingWindowsAgain) {
    cachedPluginDirectory = "E:\\cached\\";
    const BatteryTexture texture = createTextureFromPluginFolder("x/y.png");
    EXPECT_EQ(texture.id, 1000);
    EXPECT_TRUE(texture.created);
    EXPECT_THAT(substitute::record.texturePaths, ElementsAreArray({"E:\\cached\\x/y.png"}));
    EXPECT_TRUE(substitute::record.moduleQueries.empty());
}

}  // namespace
