// The whole start-up, from the settings file to the first key poll and draw.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "plugin/script_main.h"
#include "tests/plugin_fixture.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

using StartupTest = PluginTest;

TEST_F(StartupTest, SettingsThenTexturesThenTheLoopCarryingTheFileValues) {
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / "tallowmark-startup-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    std::ofstream("Tallowmark.xml") << "<SETTINGS><SHOW_INDICATOR_KEY>0x75</SHOW_INDICATOR_KEY>"
                                       "<SIZE_X>0.1</SIZE_X><SIZE_Y>0.2</SIZE_Y><POS_X>0.3</POS_X>"
                                       "<POS_Y>0.4</POS_Y></SETTINGS>";

    fake::host.tick = 600000;
    fake::host.keyState = static_cast<SHORT>(0x8000);
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    fake::runPasses(1, fake::host.registrations.at(0).second);
    fs::current_path(previous);
    fs::remove_all(folder);

    // No key poll and no draw before the eleventh texture exists.
    const auto& calls = fake::host.calls;
    const auto lastTexture = std::find(calls.rbegin(), calls.rend(), "createTexture");
    const auto firstPoll = std::find(calls.begin(), calls.end(), "GetAsyncKeyState");
    ASSERT_NE(firstPoll, calls.end());
    EXPECT_LT(calls.rend() - lastTexture, firstPoll - calls.begin() + 1);
    EXPECT_EQ(fake::host.texturePaths.size(), 11u);

    EXPECT_THAT(fake::host.polledKeys, ElementsAre(0x75));
    ASSERT_EQ(fake::host.draws.size(), 1u);
    const fake::DrawCall& d = fake::host.draws[0];
    EXPECT_EQ(d.id, batteryTextureSet.textureId100);
    EXPECT_EQ(d.sizeX, 0.1f);
    EXPECT_EQ(d.sizeY, 0.2f);
    EXPECT_EQ(d.posX, 0.3f);
    EXPECT_EQ(d.posY, 0.4f);
    EXPECT_EQ(d.alpha, 1.0f);
}

}  // namespace
