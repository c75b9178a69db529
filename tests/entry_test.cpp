// The library entry: what each loader reason does.
#include <gmock/gmock.h>

#include "plugin/script_main.h"
#include "tests/plugin_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using EntryTest = PluginTest;

HINSTANCE loaderHandle() {
    return reinterpret_cast<HINSTANCE>(std::uintptr_t{0x180000000});
}

TEST_F(EntryTest, ProcessAttachRegistersScriptMainWithTheModuleItWasGiven) {
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr), 1);
    ASSERT_EQ(fake::host.registrations.size(), 1u);
    EXPECT_EQ(fake::host.registrations[0].first, loaderHandle());
    EXPECT_EQ(fake::host.registrations[0].second, &scriptMain);
    EXPECT_THAT(fake::host.calls, ElementsAre("scriptRegister"));
}

TEST_F(EntryTest, ProcessDetachUnregistersTheVeryFunctionThatWasRegistered) {
    DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_DETACH, reinterpret_cast<LPVOID>(1)), 1);
    ASSERT_EQ(fake::host.unregistrations.size(), 1u);
    EXPECT_EQ(fake::host.unregistrations[0], fake::host.registrations[0].second);
    EXPECT_THAT(fake::host.calls, ElementsAre("scriptRegister", "scriptUnregister"));
}

TEST_F(EntryTest, DetachWithoutEarlierAttachStillUnregisters) {
    EXPECT_EQ(DllMain(loaderHandle(), DLL_PROCESS_DETACH, nullptr), 1);
    EXPECT_THAT(fake::host.unregistrations, ElementsAre(&scriptMain));
}

TEST_F(EntryTest, OtherReasonsDoNothingAndSucceed) {
    for (DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DWORD{4}, DWORD{0xFFFFFFFF}}) {
        SCOPED_TRACE(reason);
        EXPECT_EQ(DllMain(loaderHandle(), reason, nullptr), 1);
    }
    EXPECT_THAT(fake::host.calls, IsEmpty());
}

TEST_F(EntryTest, AttachStartsNothingBeforeTheHostRunsTheScript) {
    DllMain(loaderHandle(), DLL_PROCESS_ATTACH, nullptr);
    EXPECT_THAT(fake::host.texturePaths, IsEmpty());
    EXPECT_EQ(batteryTextureSet.currentTextureId, 0);
    EXPECT_EQ(batteryPercent, 100);
}

}  // namespace
