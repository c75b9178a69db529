// The library entry (what each loader reason does) and the script it
// registers: settings, then textures, then the loop, from the file to the
// first key poll and draw.
#include <gmock/gmock.h>

#include <algorithm>

#include "host/substitute/working_folder.h"
#include "indicator/battery_textures.h"
#include "indicator/draw_indicator.h"
#include "plugin/library_entry.h"
#include "settings/settings.h"
#include "tests/plugin_fixture.h"

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using EntryTest = PluginTest;

const std::string settingsF6 =
    "<SETTINGS><SHOW_INDICATOR_KEY>0x75</SHOW_INDICATOR_KEY><SIZE_X>0.1</SIZE_X><SIZE_Y>0.2</SIZE_Y>"
    "<POS_X>0.3</POS_X><POS_Y>0.4</POS_Y></SETTINGS>";

HINSTANCE loaderHandle() {
    return reinterpret_cast<HINSTANCE>(std::uintptr_t{0x180000000});
}

TEST_F(EntryTest, ProcessAttachRegistersScriptMainWithTheModuleItWasGiven) {
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr), 1);
    ASSERT_EQ(substitute::record.registrations.size(), 1u);
    EXPECT_EQ(substitute::record.registrations[0].first, loaderHandle());
    EXPECT_EQ(substitute::record.registrations[0].second, &scriptMain);
    EXPECT_THAT(substitute::record.calls, ElementsAre("scriptRegister"));
}

TEST_F(EntryTest, ProcessDetachUnregistersTheVeryFunctionThatWasRegistered) {
    DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_DETACH, reinterpret_cast<LPVOID>(1)), 1);
    ASSERT_EQ(substitute::record.unregistrations.size(), 1u);
    EXPECT_EQ(substitute::record.unregistrations[0], substitute::record.registrations[0].second);
    EXPECT_THAT(substitute::record.calls, ElementsAre("scriptRegister", "scriptUnregister"));
}

TEST_F(EntryTest, DetachWithoutEarlierAttachStillUnregisters) {
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_DETACH, nullptr), 1);
    EXPECT_THAT(substitute::record.unregistrations, ElementsAre(&scriptMain));
}

TEST_F(EntryTest, OtherReasonsDoNothingAndSucceed) {
    for (DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DWORD{4}, DWORD{0xFFFFFFFF}}) {
        SCOPED_TRACE(reason);
        EXPECT_EQ(DllMain(loaderHandle(), reason, nullptr), 1);
    }
    EXPECT_THAT(substitute::record.calls, IsEmpty());
}

TEST_F(EntryTest, AttachStartsNothingBeforeTheHostRunsTheScript) {
    const substitute::WorkingFolder folder("entry-attach");
    folder.write(settingsF6);
    DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr);
    // Only the registration: no settings read, no texture, no tick, no frame.
    EXPECT_THAT(substitute::record.calls, ElementsAre("scriptRegister"));
    EXPECT_EQ(indicatorSettings.showIndicatorKey, 0);
    EXPECT_FALSE(batteryTextureSet.currentTexture.created);
}

using StartupTest = PluginTest;

TEST_F(StartupTest, SettingsThenTexturesThenTheLoopCarryingTheFileValues) {
    const substitute::WorkingFolder folder("startup");
    folder.write(settingsF6);
    // The key each texture was created under shows whether the settings came first.
    std::vector<int> keyAtTexture;
    substitute::setTextureIds([&keyAtTexture](const std::string&) {
        keyAtTexture.push_back(indicatorSettings.showIndicatorKey);
        return 500 + static_cast<int>(keyAtTexture.size());
    });
    substitute::setTick(600000);
    substitute::setKeyState(static_cast<SHORT>(0x8000));
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    substitute::runFrames(1, substitute::registeredScript());

    EXPECT_EQ(keyAtTexture.size(), 11u);
    EXPECT_THAT(keyAtTexture, Each(0x75));
    // No key poll and no draw before the eleventh texture exists.
    const auto& calls = substitute::record.calls;
    const auto lastTexture = std::find(calls.rbegin(), calls.rend(), "createTexture");
    const auto firstPoll = std::find(calls.begin(), calls.end(), "GetAsyncKeyState");
    ASSERT_NE(firstPoll, calls.end());
    EXPECT_LT(calls.rend() - lastTexture, firstPoll - calls.begin() + 1);

    EXPECT_THAT(substitute::record.polledKeys, ElementsAre(0x75));
    ASSERT_EQ(substitute::record.draws.size(), 1u);
    const substitute::DrawCall& d = substitute::record.draws[0];
    EXPECT_EQ(d.id, batteryTextureSet.texture100.id);
    EXPECT_EQ(d.sizeX, 0.1f);
    EXPECT_EQ(d.sizeY, 0.2f);
    EXPECT_EQ(d.posX, 0.3f);
    EXPECT_EQ(d.posY, 0.4f);
    EXPECT_EQ(d.alpha, 1.0f);
}

TEST_F(StartupTest, SettingsAreReadOnceAndLaterEditsChangeNothing) {
    const substitute::WorkingFolder folder("startup-edit");
    folder.write(settingsF6);
    substitute::setTick(600000);
    substitute::setKeyState(static_cast<SHORT>(0x8000));
    // After the first frame the player edits the file; the script goes on.
    substitute::onFrame([&folder](int frame) {
        if (frame == 1) {
            folder.write("<SETTINGS><SHOW_INDICATOR_KEY>0x41</SHOW_INDICATOR_KEY><SIZE_X>0.7</SIZE_X>"
                         "<SIZE_Y>0.7</SIZE_Y><POS_X>0.7</POS_X><POS_Y>0.7</POS_Y></SETTINGS>");
        }
        substitute::setTick(600000 + 16 * static_cast<DWORD>(frame));
    });
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    substitute::runFrames(20, substitute::registeredScript());

    ASSERT_EQ(substitute::record.draws.size(), 20u);
    EXPECT_THAT(substitute::record.polledKeys, Each(0x75));
    for (const substitute::DrawCall& d : substitute::record.draws) {
        EXPECT_EQ(d.sizeX, 0.1f);
        EXPECT_EQ(d.posY, 0.4f);
    }
    EXPECT_EQ(std::count(substitute::record.calls.begin(), substitute::record.calls.end(), "createTexture"), 11);
}

}  // namespace
