// The real Tallowmark.asi under Wine: loaded by the runner beside the stand-in
// ScriptHookV.dll, driven frame by frame, with every call recorded.
// Runs inside scripts/with-wine.sh, which provides the prefix and the loader.
#include <gmock/gmock.h>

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

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

const char* const imageNames[] = {"05", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Z: is the root of the Unix file system in every Wine prefix.
std::string windowsPath(const fs::path& path) {
    std::string text = "Z:" + fs::absolute(path).string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return text;
}

std::string hexBits(float value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", std::bit_cast<std::uint32_t>(value));
    return buffer;
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// One frame of the record: the lines between two "frame N" markers.
using Frame = std::vector<std::string>;

struct Record {
    std::vector<std::string> lines;
    std::vector<Frame> frames;
    int exitCode = -1;

    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

std::string field(const std::string& line, const std::string& name) {
    const auto at = line.find(name + "=");
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 1;
    return line.substr(start, line.find(' ', start) - start);
}

std::vector<std::string> draws(const Frame& frame) {
    std::vector<std::string> found;
    for (const auto& line : frame) {
        if (line.rfind("drawTexture", 0) == 0) found.push_back(line);
    }
    return found;
}

// The sixteen draw arguments as text: four integers, then twelve float bit patterns.
std::vector<std::string> drawArguments(const std::string& line) {
    std::vector<std::string> args = {field(line, "id"), field(line, "index"), field(line, "level"),
                                     field(line, "time")};
    std::stringstream floats(field(line, "floats"));
    for (std::string item; std::getline(floats, item, ',');) args.push_back(item);
    return args;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        windowsBuild_ = env("TALLOWMARK_WINDOWS_BUILD_DIR");
        wine_ = env("TALLOWMARK_WINE");
        ASSERT_FALSE(windowsBuild_.empty()) << "TALLOWMARK_WINDOWS_BUILD_DIR is not set";
        ASSERT_FALSE(wine_.empty()) << "run under scripts/with-wine.sh";
        root_ = fs::temp_directory_path() /
                ("tallowmark-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        game_ = root_ / "game";
        mods_ = root_ / "mods folder";
        fs::create_directories(game_);
        fs::create_directories(mods_);
        fs::copy_file(windowsBuild_ / "tests/wine/runner.exe", game_ / "runner.exe");
        fs::copy_file(windowsBuild_ / "tests/wine/ScriptHookV.dll", game_ / "ScriptHookV.dll");
        fs::copy_file(windowsBuild_ / "Tallowmark.asi", mods_ / "Tallowmark.asi");
    }
    void TearDown() override { fs::remove_all(root_); }

    void installImages() {
        for (const char* name : imageNames) {
            writeFile(mods_ / "battery_textures" / ("battery-" + std::string(name) + ".png"), "png");
        }
    }

    std::string asiPath() const { return windowsPath(mods_ / "Tallowmark.asi"); }

    // Runs the scenario with the game folder as the current directory.
    Record run(const std::string& scenario) {
        writeFile(root_ / "scenario.txt", scenario);
        const fs::path log = root_ / "calls.log";
        const std::string command = "cd '" + game_.string() + "' && '" + wine_ + "' runner.exe '" +
                                    windowsPath(root_ / "scenario.txt") + "' '" + windowsPath(log) +
                                    "' > '" + (root_ / "runner.out").string() + "' 2>&1";
        Record record;
        record.exitCode = std::system(command.c_str());
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            record.lines.push_back(line);
            if (line.rfind("frame ", 0) == 0) {
                record.frames.emplace_back();
            } else if (!record.frames.empty()) {
                record.frames.back().push_back(line);
            }
        }
        return record;
    }

    fs::path windowsBuild_, root_, game_, mods_;
    std::string wine_;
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

    // Ticks relative to the press at 1000016; each "frames 1 0" is one loop pass.
    const Record record = run(
        "aspect 1.7777778\n"
        "tick 1000000\npower 1 100\nkey 0\n"
        "load " + asiPath() + "\n"
        "frames 1 0\n"                                   // 0: start-up, hidden
        "key 0x8000\ntick 1000016\nframes 1 0\n"         // 1: key seen down
        "key 0\n"
        "tick 1002015\nframes 1 0\n"                     // 2: 1999 ms
        "tick 1002016\nframes 1 0\n"                     // 3: 2000 ms
        "tick 1002266\nframes 1 0\n"                     // 4: 2250 ms
        "tick 1002516\nframes 1 0\n"                     // 5: 2500 ms
        "tick 1002766\nframes 1 0\n"                     // 6: 2750 ms
        "tick 1003015\nframes 1 0\n"                     // 7: 2999 ms
        "tick 1003016\nframes 1 0\n"                     // 8: 3000 ms
        "tick 1005000\nframes 3 16\n"                    // 9-11: hidden
        "power 1 47\nkey 0x8000\ntick 1010016\nframes 2 16\n"  // 12-13: sampled, shown
        "unload\n");
    ASSERT_EQ(record.exitCode, 0) << "runner failed";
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
        expectedPaths.push_back(windowsPath(mods_) + "\\battery_textures/battery-" + name + ".png");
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

TEST_F(EndToEnd, MissingSettingsAndImagesLeaveTheGameRunning) {
    const Record record = run(
        "tick 5000000\nkey 0x8000\n"
        "load " + asiPath() + "\n"
        "frames 30 16\n"
        "unload\n");
    ASSERT_EQ(record.exitCode, 0) << "runner failed";
    ASSERT_EQ(record.frames.size(), 30u);
    EXPECT_EQ(record.lines.back(), "runner done");

    const auto textures = record.starting("createTexture ");
    ASSERT_EQ(textures.size(), 11u);
    for (const auto& line : textures) EXPECT_EQ(field(line, "exists"), "0") << line;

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
