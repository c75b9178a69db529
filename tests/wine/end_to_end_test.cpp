// The real Tallowmark.asi under Wine: loaded into this process beside the
// stand-in ScriptHookV.dll, driven frame by frame, with every call recorded.
// The build runs this program through Wine (its cross-compiling emulator).
#include <gmock/gmock.h>

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "call_record.h"
#include "plugin_harness.h"
#include "stand_in_host.h"

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

const char* const imageNames[] = {"05", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

std::string hexBits(float value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", std::bit_cast<std::uint32_t>(value));
    return buffer;
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A game folder (the current directory, holding the settings) and a plug-in
// folder whose name has a space, with a copy of the built .asi in it.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const char* asi = std::getenv("TALLOWMARK_ASI");
        ASSERT_NE(asi, nullptr) << "TALLOWMARK_ASI is not set";
        previous_ = fs::current_path();
        root_ = fs::temp_directory_path() /
                ("tallowmark-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        game_ = root_ / "game";
        mods_ = root_ / "mods folder";
        fs::create_directories(game_);
        fs::create_directories(mods_);
        fs::copy_file(asi, mods_ / "Tallowmark.asi");
        fs::current_path(game_);
        loadHostAgain();
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The release's own eleven images, beside the plug-in.
    void installImages() {
        fs::create_directories(textures());
        for (const char* name : imageNames) {
            fs::copy_file(fs::path(TALLOWMARK_IMAGES) / imageFile(name), textures() / imageFile(name));
        }
    }

    static std::string imageFile(const std::string& name) { return "battery-" + name + ".png"; }
    fs::path textures() const { return mods_ / "battery_textures"; }

    std::string asiPath() const { return (mods_ / "Tallowmark.asi").string(); }
    // An image's path as the plug-in joins it: its folder, then the relative path.
    std::string joinedImagePath(const std::string& name) const {
        return mods_.string() + "\\battery_textures/" + imageFile(name);
    }

    // Loads the plug-in with the show key held from tick 5,000,000, runs
    // `frames` frames 16 ms apart and unloads it; the record of it all.
    Record heldFor(unsigned frames) const {
        harness::setTick(5000000);
        harness::setKeyState(static_cast<SHORT>(0x8000));
        EXPECT_NE(harness::loadPlugin(asiPath(), true), nullptr);
        harness::runFrames(frames, 16);
        harness::unloadPlugin();
        return takeRecord();
    }

    fs::path previous_, root_, game_, mods_;
};

const std::string settingsInGame =
    "<?xml version=\"1.0\"?>\n<SETTINGS>\n  <SHOW_INDICATOR_KEY>0x75</SHOW_INDICATOR_KEY>\n"
    "  <SIZE_X>0.1</SIZE_X>\n  <SIZE_Y>0.2</SIZE_Y>\n  <POS_X>0.3</POS_X>\n  <POS_Y>0.4</POS_Y>\n</SETTINGS>\n";
const std::string decoySettings =
    "<SETTINGS><SHOW_INDICATOR_KEY>0x41</SHOW_INDICATOR_KEY><SIZE_X>0.7</SIZE_X><SIZE_Y>0.7</SIZE_Y>"
    "<POS_X>0.7</POS_X><POS_Y>0.7</POS_Y></SETTINGS>";

TEST_F(EndToEnd, KeyPressFadeAndBatteryChangeThroughTheRealBinary) {
    installImages();
    writeFile(game_ / "Tallowmark.xml", settingsInGame);
    writeFile(mods_ / "Tallowmark.xml", decoySettings);

    // Ticks relative to the press at 1000016; each frame is one loop pass.
    setAspectRatio(1.7777778f);
    harness::setTick(1000000);
    harness::setPowerStatus(1, 100);
    harness::setKeyState(0);
    ASSERT_NE(harness::loadPlugin(asiPath(), true), nullptr);
    harness::runFrames(1, 0);  // 0: start-up, hidden
    harness::setKeyState(static_cast<SHORT>(0x8000));
    harness::setTick(1000016);
    harness::runFrames(1, 0);  // 1: key seen down
    harness::setKeyState(0);
    // 2-8: 1999, 2000, 2250, 2500, 2750, 2999 and 3000 ms after the press.
    for (const DWORD after : {1999u, 2000u, 2250u, 2500u, 2750u, 2999u, 3000u}) {
        harness::setTick(1000016 + after);
        harness::runFrames(1, 0);
    }
    harness::setTick(1005000);
    harness::runFrames(3, 16);  // 9-11: hidden
    harness::setPowerStatus(1, 47);
    harness::setKeyState(static_cast<SHORT>(0x8000));
    harness::setTick(1010016);
    harness::runFrames(2, 16);  // 12-13: sampled, shown
    harness::unloadPlugin();

    const Record record = takeRecord();
    ASSERT_EQ(record.frames.size(), 14u);

    // Registered with its own module handle; the very function unregistered at unload.
    const auto loaded = record.starting("loaded ");
    const auto registered = record.starting("scriptRegister ");
    const auto unregistered = record.starting("scriptUnregister ");
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(registered.size(), 1u);
    ASSERT_EQ(unregistered.size(), 1u);
    EXPECT_NE(field(loaded[0], "module"), "0000000000000000");
    EXPECT_EQ(field(registered[0], "module"), field(loaded[0], "module"));
    EXPECT_EQ(field(unregistered[0], "script"), field(registered[0], "script"));
    for (const auto& line : record.starting("redirected ")) EXPECT_THAT(line, HasSubstr("=1"));

    // The folder comes from the plug-in's own module name; the eleven paths follow in order.
    const auto nameQueries = record.starting("GetModuleFileNameA ");
    ASSERT_EQ(nameQueries.size(), 1u);
    EXPECT_EQ(field(nameQueries[0], "module"), field(loaded[0], "module"));
    EXPECT_EQ(field(nameQueries[0], "size"), "260");
    std::vector<std::string> expectedPaths, paths;
    for (const char* name : imageNames) {
        expectedPaths.push_back(joinedImagePath(name));
    }
    std::map<std::string, std::string> idOfImage;
    for (const auto& line : record.starting("createTexture ")) {
        paths.push_back(line.substr(line.find("path=") + 5));
        EXPECT_EQ(field(line, "exists"), "1") << line;
        idOfImage[paths.back().substr(paths.back().rfind('-') + 1)] = field(line, "id");
    }
    EXPECT_THAT(paths, ElementsAreArray(expectedPaths));

    // The settings of the game folder reach the key poll; the plug-in folder's copy is ignored.
    for (const auto& line : record.starting("GetAsyncKeyState ")) EXPECT_EQ(field(line, "key"), "117");

    // Drawing: full opacity, the exact fade, then nothing.
    const float alphas[] = {1.0f, 1.0f, 2.0f, std::nextafter(1.5f, 2.0f), 1.0f, 0.5f, 0.002f};
    EXPECT_TRUE(draws(record.frames[0]).empty());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const auto frameDraws = draws(record.frames[static_cast<std::size_t>(i + 1)]);
        ASSERT_EQ(frameDraws.size(), 1u);
        const std::vector<std::string> expected = {
            idOfImage["100.png"], "0", "-9999", "75", hexBits(0.1f), hexBits(0.2f), hexBits(0.5f), hexBits(0.5f),
            hexBits(0.3f), hexBits(0.4f), hexBits(0.0f),
            // The aspect ratio: the low four bytes of the slot, whose high four are 0xDEADBEEF.
            hexBits(1.7777778f), hexBits(1.0f), hexBits(1.0f), hexBits(1.0f), hexBits(alphas[i])};
        EXPECT_THAT(drawArguments(frameDraws[0]), ElementsAreArray(expected));
    }
    for (std::size_t i = 8; i <= 11; ++i) EXPECT_TRUE(draws(record.frames[i]).empty()) << "frame " << i;

    // The native call precedes each draw: hash, one slot of 0, call.
    const Frame& shown = record.frames[1];
    const auto init = std::find_if(shown.begin(), shown.end(), [](auto& l) { return l.rfind("nativeInit", 0) == 0; });
    ASSERT_NE(init, shown.end());
    EXPECT_EQ(*init, "nativeInit hash=f1307ef624a80d87");
    EXPECT_EQ(*(init + 1), "nativePush64 value=0000000000000000");
    EXPECT_EQ(*(init + 2), "nativeCall");
    EXPECT_THAT(*(init + 3), HasSubstr("drawTexture"));

    // 47 per cent, sampled 10016 ms after the first sample, moves to the 50 image.
    const auto changed = draws(record.frames[12]);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(field(changed[0], "id"), idOfImage["50.png"]);
    EXPECT_EQ(record.starting("GetSystemPowerStatus ").size(), 2u);

    // Every pass ends with one wait for the next frame.
    for (const Frame& frame : record.frames) {
        EXPECT_EQ(std::count(frame.begin(), frame.end(), "scriptWait ms=0"), 1);
    }
    EXPECT_TRUE(record.starting("scriptReturned").empty());
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One image spoilt as players' folders spoil them; the game must go on and
// only that image's band stay empty. The stand-in host, like the real one,
// ends this very process if the plug-in asks it for a spoilt image.
TEST_F(EndToEnd, ASpoiltImageIsNeverHandedToTheHostAndOnlyItsBandStaysEmpty) {
    struct Case {
        const char* what;
        const char* image;                          // the spoilt one, or null for no folder at all
        std::string (*spoil)(const std::string&);   // the image's new content from its sound one
        BYTE charge;
        const char* drawn;                          // the image drawn, or null for nothing
    };
    const Case cases[] = {
        {"no battery_textures folder", nullptr, nullptr, 42, nullptr},
        {"battery-50.png empty", "50", [](const std::string&) { return std::string(); }, 42, nullptr},
        {"battery-80.png a JPEG", "80",
         [](const std::string&) { return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + std::string(200, 'j') + "\xFF\xD9"; },
         42, "50"},
        {"battery-30.png claiming 20,000 x 20,000", "30",
         [](const std::string& sound) {
             std::string claimed = sound;
             // IHDR's width and height, big-endian, right after its type.
             for (std::size_t at : {16u, 20u}) claimed.replace(at, 4, std::string("\x00\x00\x4E\x20", 4));
             return claimed;
         },
         25, nullptr},
        {"battery-70.png cut short after its header", "70",
         [](const std::string& sound) { return sound.substr(0, 33); }, 65, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeFile(game_ / "Tallowmark.xml", settingsInGame);
        if (c.image != nullptr) {
            installImages();
            const fs::path spoilt = textures() / imageFile(c.image);
            const std::string sound = readFile(spoilt);
            std::ofstream(spoilt, std::ios::binary | std::ios::trunc) << c.spoil(sound);
        }
        harness::setPowerStatus(1, c.charge);
        const Record record = heldFor(5);
        ASSERT_EQ(record.frames.size(), 5u);
        EXPECT_EQ(record.lines.back(), "unload result=1");

        std::vector<std::string> expectedPaths, paths;
        if (c.image != nullptr) {
            for (const char* name : imageNames) {
                if (std::string(name) != c.image) expectedPaths.push_back(joinedImagePath(name));
            }
        }
        std::map<std::string, std::string> idOfImage;
        for (const auto& line : record.starting("createTexture ")) {
            paths.push_back(line.substr(line.find("path=") + 5));
            EXPECT_EQ(field(line, "exists"), "1") << line;
            idOfImage[paths.back().substr(paths.back().rfind('-') + 1)] = field(line, "id");
        }
        EXPECT_THAT(paths, ElementsAreArray(expectedPaths));

        // The key is held in every frame; the charge is sampled in the first.
        for (const Frame& frame : record.frames) {
            const auto frameDraws = draws(frame);
            if (c.drawn == nullptr) {
                EXPECT_TRUE(frameDraws.empty()) << frame.marker;
                // Nothing to draw: not even the aspect ratio is asked for.
                EXPECT_EQ(std::count_if(frame.begin(), frame.end(),
                                        [](const std::string& l) { return l.rfind("native", 0) == 0; }),
                          0)
                    << frame.marker;
            } else {
                ASSERT_EQ(frameDraws.size(), 1u) << frame.marker;
                EXPECT_EQ(field(frameDraws[0], "id"), idOfImage[std::string(c.drawn) + ".png"]) << frame.marker;
            }
        }
    }
}

// The stand-in ends the game as the real host does, so that the cases above
// would fail by ending this program.
TEST(StandInHost, ATextureOfAFileThatIsNoImageEndsTheGame) {
    const auto createTexture = reinterpret_cast<int (*)(const char*)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ScriptHookV.dll"), TALLOWMARK_CREATE_TEXTURE_EXPORT)));
    ASSERT_NE(createTexture, nullptr);
    const fs::path notAnImage = fs::temp_directory_path() / "tallowmark-not-an-image.png";
    writeFile(notAnImage, "png");
    EXPECT_EXIT(createTexture(notAnImage.string().c_str()), testing::ExitedWithCode(3),
                "fatal error: directx texture creation failed .*tallowmark-not-an-image");
    EXPECT_EXIT(createTexture((notAnImage.string() + ".missing").c_str()), testing::ExitedWithCode(3),
                "fatal error: directx texture creation failed");
    EXPECT_GT(createTexture((fs::path(TALLOWMARK_IMAGES) / "battery-05.png").string().c_str()), 0);
    fs::remove(notAnImage);
}

TEST_F(EndToEnd, MissingSettingsLeaveTheGameRunning) {
    installImages();
    const Record record = heldFor(30);
    ASSERT_EQ(record.frames.size(), 30u);
    EXPECT_EQ(record.lines.back(), "unload result=1");

    const auto textures = record.starting("createTexture ");
    ASSERT_EQ(textures.size(), 11u);
    for (const auto& line : textures) EXPECT_EQ(field(line, "exists"), "1") << line;

    // No settings: key code 0 and zero sizes, passed on as they are.
    const auto polls = record.starting("GetAsyncKeyState ");
    ASSERT_FALSE(polls.empty());
    for (const auto& line : polls) EXPECT_EQ(field(line, "key"), "0");
    const auto shown = draws(record.frames.back());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(drawArguments(shown[0])[4], hexBits(0.0f));
    for (const Frame& frame : record.frames) {
        EXPECT_EQ(std::count(frame.begin(), frame.end(), "scriptWait ms=0"), 1);
    }
    EXPECT_EQ(record.starting("scriptUnregister ").size(), 1u);
}

}  // namespace
