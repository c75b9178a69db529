// The shipped Tallowmark.asi with nothing redirected: Wine's own kernel32 and
// user32 answer the clock, the keyboard and the battery. The plug-in lies in
// a game folder unpacked from the release zip, beside the stand-in host; keys
// are pressed on a real X server into a window of this program, and the
// battery is a folder bind-mounted over /sys/class/power_supply.
// scripts/build/wine-real.sh sets all of that up and runs one case at a time.
// Time is real here: every window below leaves a wide margin.
#include <gmock/gmock.h>

#include <windows.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "call_record.h"
#include "plugin_harness.h"
#include "stand_in_host.h"

namespace fs = std::filesystem;

namespace {

// One word: the command line reaches xdotool split at every space.
const char* const windowTitle = "Tallowmark_wine_real";

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Runs a shell command of the machine and returns its exit status. Wine
// starts Unix programs, but cannot wait for them: the command writes its
// status to a file of the driver's folder, which this polls for.
int runUnix(const std::string& command) {
    static int count = 0;
    const std::string unixDone = env("TALLOWMARK_WORK") + "/done-" + std::to_string(++count);
    std::string windowsDone = "Z:" + unixDone;
    for (char& c : windowsDone) {
        if (c == '/') c = '\\';
    }
    std::string line = "/bin/sh -c \"" + command + "; echo $? > '" + unixDone + "'\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return -1;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    for (int waited = 0; waited < 20000; waited += 5) {
        std::ifstream done(windowsDone);
        int status = -1;
        if (done >> status) return status;
        Sleep(5);
    }
    return -2;
}

// xdotool on the test's X server. Wine keeps DISPLAY out of the environment
// it gives the programs it starts, so the display comes by a name of its own.
int xdotool(const std::string& arguments) {
    return runUnix("DISPLAY=" + env("TALLOWMARK_X_DISPLAY") + " xdotool " + arguments);
}

float alphaOf(const std::string& drawLine) {
    const std::string bits = drawArguments(drawLine).back();
    return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(bits, nullptr, 16)));
}

// One frame as the player would see it: when, and what was drawn.
struct Seen {
    DWORD tick;
    bool drawn;
    std::string textureId;
    float alpha;
    std::string sizeX;
};

std::vector<Seen> seenFrames(const Record& record) {
    std::vector<Seen> seen;
    for (const Frame& frame : record.frames) {
        const auto frameDraws = draws(frame);
        Seen s{static_cast<DWORD>(std::stoul(field(frame.marker, "tick"))), !frameDraws.empty(), "", 0, ""};
        if (s.drawn) {
            s.textureId = field(frameDraws.back(), "id");
            s.alpha = alphaOf(frameDraws.back());
            s.sizeX = drawArguments(frameDraws.back())[4];
        }
        seen.push_back(s);
    }
    return seen;
}

// The id of each image ("50" for battery-50.png), from the record's createTexture lines.
std::map<std::string, std::string> imageIds(const Record& record, std::size_t firstLoad = 0) {
    std::map<std::string, std::string> ids;
    const auto lines = record.starting("createTexture ");
    for (std::size_t i = firstLoad; i < lines.size() && i < firstLoad + 11; ++i) {
        const std::string path = lines[i].substr(lines[i].find("path=") + 5);
        ids[path.substr(path.rfind('-') + 1, path.rfind('.') - path.rfind('-') - 1)] = field(lines[i], "id");
    }
    return ids;
}

class RealWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The game's window: focused, so that the keys pressed reach this process.
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "TallowmarkRealGame";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, windowClass.lpszClassName, windowTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  640, 360, nullptr, nullptr, windowClass.hInstance, nullptr);
        harness::runFramesFor(200);
    }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        game_ = env("TALLOWMARK_GAME_DIR");
        ASSERT_FALSE(game_.empty()) << "run through scripts/build/wine-real.sh";
        ASSERT_TRUE(SetCurrentDirectoryA(game_.c_str()));
        ASSERT_EQ(xdotool(std::string("search --sync --name ") + windowTitle + " windowfocus --sync"), 0)
            << "could not focus the window";
        loadHostAgain();
    }

    void TearDown() override {
        xdotool("keyup F3 k");
    }

    std::string asiPath() const { return game_ + "\\Tallowmark.asi"; }

    void writeSettings(const std::string& key, const std::string& sizeX) const {
        std::ofstream(game_ + "\\Tallowmark.xml", std::ios::binary)
            << "<SETTINGS><SHOW_INDICATOR_KEY>" << key << "</SHOW_INDICATOR_KEY><SIZE_X>" << sizeX
            << "</SIZE_X><SIZE_Y>0.09</SIZE_Y><POS_X>0.95</POS_X><POS_Y>0.08</POS_Y></SETTINGS>";
    }

    // The ticks around one press of `key`: after it went down, after it came up.
    struct Press {
        DWORD down, up;
    };
    static Press pressFor(const std::string& key, DWORD heldMs) {
        const DWORD down = GetTickCount();
        EXPECT_EQ(xdotool("keydown " + key), 0);
        harness::runFramesFor(heldMs);
        EXPECT_EQ(xdotool("keyup " + key), 0);
        return {down, GetTickCount()};
    }

    // Nothing before the key; full while held and for 2 s after; fading to
    // 3 s; nothing after, and the states never go back.
    static void expectShownThenFaded(const std::vector<Seen>& seen, const Press& press) {
        enum State { hidden, full, fading };
        int order = 0;  // 0 before, 1 shown, 2 fading, 3 hidden after
        float lastFade = 3.0f;
        bool fadeStarted = false, fadedAboveOne = false, fadedBelowOne = false;
        for (const Seen& s : seen) {
            SCOPED_TRACE(testing::Message() << "tick " << s.tick << " (" << static_cast<int>(s.tick - press.up)
                                            << " ms after release)");
            // The fade starts at 2.0 and passes 1.0 half-way: a 1.0 after the
            // fade has begun belongs to it.
            const State state = !s.drawn ? hidden : (s.alpha == 1.0f && !fadeStarted ? full : fading);
            fadeStarted = fadeStarted || state == fading;
            if (static_cast<int>(s.tick - press.down) < 0) {
                EXPECT_EQ(state, hidden) << "drawn before the key was pressed";
                continue;
            }
            const int afterRelease = static_cast<int>(s.tick - press.up);
            if (afterRelease < 0 && static_cast<int>(s.tick - press.down) > 300) {
                EXPECT_EQ(state, full);
            }
            if (afterRelease >= 0 && afterRelease <= 1750) {
                EXPECT_EQ(state, full);
            }
            if (afterRelease >= 2100 && afterRelease <= 2750) {
                EXPECT_EQ(state, fading);
            }
            if (afterRelease >= 3150) {
                EXPECT_EQ(state, hidden);
            }
            const int now = state == full ? 1 : state == fading ? 2 : (order > 0 ? 3 : 0);
            EXPECT_GE(now, order) << "the indicator went back to an earlier state";
            order = std::max(order, now);
            if (state == fading) {
                EXPECT_GT(s.alpha, 0.0f);
                EXPECT_LE(s.alpha, 2.0f);
                EXPECT_LE(s.alpha, lastFade) << "the fade rose again";
                lastFade = s.alpha;
                fadedAboveOne = fadedAboveOne || s.alpha > 1.0f;
                fadedBelowOne = fadedBelowOne || s.alpha < 1.0f;
            }
        }
        EXPECT_TRUE(fadedAboveOne && fadedBelowOne) << "the fade did not run from 2 towards 0";
        EXPECT_EQ(order, 3) << "never hidden again";
    }

    static HWND window_;
    std::string game_;
};

HWND RealWindows::window_ = nullptr;

using RealKeys = RealWindows;

TEST_F(RealKeys, TheSampleKeyF3ShowsTheBatteryThenItFades) {
    ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
    harness::runFramesFor(400);
    const Press press = pressFor("F3", 600);
    harness::runFramesFor(3600);
    harness::unloadPlugin();

    const Record record = takeRecord();
    EXPECT_THAT(record.starting("createTexture "), testing::Each(testing::HasSubstr("exists=1")));
    expectShownThenFaded(seenFrames(record), press);
}

TEST_F(RealKeys, ALetterKeySetInTheFileShowsItAndF3NoLonger) {
    writeSettings("0x4B", "0.05");  // K
    ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
    harness::runFramesFor(300);
    pressFor("F3", 400);
    harness::runFramesFor(300);
    const std::size_t beforeK = takeRecord().frames.size();
    const Press press = pressFor("k", 600);
    harness::runFramesFor(3600);
    harness::unloadPlugin();

    const std::vector<Seen> seen = seenFrames(takeRecord());
    for (std::size_t i = 0; i < beforeK; ++i) EXPECT_FALSE(seen[i].drawn) << "F3 showed it, frame " << i;
    expectShownThenFaded({seen.begin() + static_cast<std::ptrdiff_t>(beforeK), seen.end()}, press);
}

class RealBattery : public RealWindows {
protected:
    void SetUp() override {
        RealWindows::SetUp();
        const std::string power = env("TALLOWMARK_POWER_DIR");
        if (power.empty()) GTEST_SKIP() << "no mount namespace for a chosen battery (needs root)";
        battery_ = fs::path(power) / "BAT0";
    }

    // A battery at `percent`, as the kernel's power-supply class describes it.
    void setBattery(int percent) const {
        fs::create_directories(battery_);
        const auto put = [this](const char* name, const std::string& value) {
            std::ofstream(battery_ / name, std::ios::binary) << value << "\n";
        };
        put("type", "Battery");
        put("present", "1");
        put("status", "Discharging");
        put("capacity", std::to_string(percent));
        put("charge_full", "5000000");
        put("charge_now", std::to_string(percent * 50000));
        put("voltage_now", "12000000");
        put("current_now", "1000000");
    }
    void removeBattery() const { fs::remove_all(battery_); }

    fs::path battery_;
};

TEST_F(RealBattery, TheChargeWindowsReportsChoosesTheImage) {
    struct Case {
        int percent;  // -1: no battery at all
        const char* image;
    };
    for (const Case c : {Case{42, "50"}, Case{-1, "100"}}) {
        SCOPED_TRACE(c.percent);
        loadHostAgain();
        if (c.percent < 0) {
            removeBattery();
        } else {
            setBattery(c.percent);
        }
        ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
        ASSERT_EQ(xdotool("keydown F3"), 0);
        harness::runFramesFor(500);
        xdotool("keyup F3");
        harness::unloadPlugin();

        const Record record = takeRecord();
        const std::string expected = imageIds(record)[c.image];
        int drawn = 0;
        for (const Seen& s : seenFrames(record)) {
            if (!s.drawn) continue;
            ++drawn;
            EXPECT_EQ(s.textureId, expected) << "tick " << s.tick;
        }
        EXPECT_GT(drawn, 5);
    }
}

TEST_F(RealBattery, AChangedChargeShowsAfterTheNextTenSecondSampleAndNotBefore) {
    setBattery(42);
    ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
    ASSERT_EQ(xdotool("keydown F3"), 0);
    harness::runFramesFor(1000);
    setBattery(7);
    harness::runFramesFor(10000);
    xdotool("keyup F3");
    harness::unloadPlugin();

    const Record record = takeRecord();
    const std::vector<Seen> seen = seenFrames(record);
    ASSERT_FALSE(seen.empty());
    std::map<std::string, std::string> ids = imageIds(record);
    // The first sample came in the first frame; the next one is due 10 s later.
    const DWORD firstSample = seen.front().tick;
    int before = 0, after = 0;
    for (const Seen& s : seen) {
        if (!s.drawn) continue;
        const DWORD since = s.tick - firstSample;
        if (since <= 9900) {
            EXPECT_EQ(s.textureId, ids["50"]) << since << " ms after the first sample";
            ++before;
        } else if (since >= 10150) {
            EXPECT_EQ(s.textureId, ids["10"]) << since << " ms after the first sample";
            ++after;
        }
    }
    EXPECT_GT(before, 100);
    EXPECT_GT(after, 3);
}

using RealReload = RealWindows;

TEST_F(RealReload, FreeLibraryThenLoadLibraryStartsAFreshScript) {
    ASSERT_EQ(xdotool("keydown F3"), 0);
    ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
    harness::runFramesFor(500);
    harness::unloadPlugin();
    harness::runFramesFor(200);
    const std::size_t framesBeforeReload = takeRecord().frames.size();
    // The player edits the file before scripts are reloaded: the new script reads it.
    writeSettings("0x72", "0.2");
    ASSERT_NE(harness::loadPlugin(asiPath(), false), nullptr);
    harness::runFramesFor(500);
    xdotool("keyup F3");
    harness::unloadPlugin();

    const Record record = takeRecord();
    const auto registered = record.starting("scriptRegister ");
    const auto unregistered = record.starting("scriptUnregister ");
    ASSERT_EQ(registered.size(), 2u);
    ASSERT_EQ(unregistered.size(), 2u);
    EXPECT_EQ(field(unregistered[0], "script"), field(registered[0], "script"));
    EXPECT_EQ(field(unregistered[1], "script"), field(registered[1], "script"));
    EXPECT_TRUE(record.starting("scriptReturned").empty());

    // Textures created again: eleven more, with ids of their own.
    const auto textures = record.starting("createTexture ");
    ASSERT_EQ(textures.size(), 22u);
    const std::map<std::string, std::string> firstIds = imageIds(record, 0), secondIds = imageIds(record, 11);
    EXPECT_NE(firstIds.at("100"), secondIds.at("100"));

    std::vector<std::string> firstRunIds, secondRunIds;
    for (const auto& [image, id] : firstIds) firstRunIds.push_back(id);
    for (const auto& [image, id] : secondIds) secondRunIds.push_back(id);
    const std::vector<Seen> seen = seenFrames(record);
    int firstRun = 0, between = 0, secondRun = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const bool noScript = std::find(record.frames[i].begin(), record.frames[i].end(), "no script registered") !=
                              record.frames[i].end();
        if (i < framesBeforeReload && noScript) {
            ++between;
            EXPECT_FALSE(seen[i].drawn) << "the unloaded script drew";
        } else if (i < framesBeforeReload && seen[i].drawn) {
            ++firstRun;
            EXPECT_EQ(seen[i].sizeX, "3d4ccccd");  // 0.05
            EXPECT_THAT(firstRunIds, testing::Contains(seen[i].textureId));
        } else if (i >= framesBeforeReload && seen[i].drawn) {
            ++secondRun;
            EXPECT_EQ(seen[i].sizeX, "3e4ccccd");  // 0.2, read again
            EXPECT_THAT(secondRunIds, testing::Contains(seen[i].textureId));
        }
    }
    EXPECT_GT(firstRun, 5);
    EXPECT_GT(between, 3);
    EXPECT_GT(secondRun, 5);
}

}  // namespace
