// The native substitute's own logic that the other tests lean on: the module
// name as Windows truncates it, the frame limit, and the image table with the
// host's end of the game.
#include <gmock/gmock.h>

#include <cstring>

#include "host/image_check.h"
#include "tests/plugin_fixture.h"

using ::testing::ElementsAre;

namespace {

using SubstituteHostTest = PluginTest;

TEST_F(SubstituteHostTest, ModuleNameIsTruncatedAsWindowsTruncatesIt) {
    // Windows copies a name that fits and returns its length; one that does
    // not fit is cut to size - 1 characters and a zero, and the call returns size.
    struct Case {
        std::size_t nameLength;
        DWORD size;
        DWORD result;
        std::size_t written;  // characters before the zero
    };
    const Case cases[] = {{5, 260, 5, 5},   {258, 260, 258, 258}, {259, 260, 259, 259}, {260, 260, 260, 259},
                          {300, 260, 260, 259}, {5, 6, 5, 5},       {5, 5, 5, 4},         {5, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nameLength << " into " << c.size);
        std::string name(c.nameLength, 'n');
        substitute::setModuleFileName(name);
        char buffer[400];
        std::memset(buffer, 'X', sizeof buffer);
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, c.size), c.result);
        EXPECT_EQ(std::string(buffer, c.written), name.substr(0, c.written));
        EXPECT_EQ(buffer[c.written], '\0');
        EXPECT_EQ(buffer[c.written + 1], 'X') << "wrote past the zero";
    }
}

TEST_F(SubstituteHostTest, FailingOrEmptyBufferQueryWritesNothing) {
    char buffer[8];
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
    substitute::setModuleFileNameFails();
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof buffer), 0u);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(8, 'X'));
}

void waitForever() {
    for (;;) scriptWait(0);
}

TEST_F(SubstituteHostTest, FrameLimitEndsTheScriptAfterTheFrameCallback) {
    std::vector<int> seen;
    substitute::onFrame([&seen](int frame) { seen.push_back(frame); });
    substitute::runFrames(3, waitForever);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_EQ(substitute::record.frames, 3);

    // Recording off keeps the count of frames and nothing else.
    loadLibraryAgain();
    substitute::setRecording(false);
    substitute::runFrames(4, waitForever);
    EXPECT_EQ(substitute::record.frames, 4);
    EXPECT_TRUE(substitute::record.calls.empty());
}

TEST_F(SubstituteHostTest, ImagesAreSoundUnlessSetAndARefusedOneEndsTheGameInCreateTexture) {
    const char* refused = "C:\\Games\\GTAV\\battery_textures/battery-50.png";
    EXPECT_TRUE(imageFileLoadable(refused));
    substitute::setImageFileLoadable(refused, false);
    EXPECT_FALSE(imageFileLoadable(refused));
    EXPECT_TRUE(imageFileLoadable("C:\\Games\\GTAV\\battery_textures/battery-60.png"));
    EXPECT_EXIT(createTexture(refused), testing::ExitedWithCode(substitute::gameEndedExitCode),
                "fatal error: directx texture creation failed C:\\\\Games\\\\GTAV\\\\battery_textures/battery-50\\.png");

    substitute::setImageFileLoadable(refused, true);
    EXPECT_TRUE(imageFileLoadable(refused));
    EXPECT_EQ(createTexture(refused), 1000);
    // A fresh load forgets the table.
    substitute::setImageFileLoadable(refused, false);
    loadLibraryAgain();
    EXPECT_TRUE(imageFileLoadable(refused));
}

}  // namespace
