// The indicator loop: rate limits, the tick each decision uses, the fade, and
// the battery sample, driven pass by pass through scripted ticks.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "indicator/battery_textures.h"
#include "indicator/draw_indicator.h"
#include "plugin/indicator_loop.h"
#include "settings/settings.h"
#include "tests/plugin_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int showKey = 0x72;
constexpr SHORT keyDown = static_cast<SHORT>(0x8000);

struct Pass {
    DWORD keyTick, powerTick, drawTick;
    SHORT keyState = 0;
};

class IndicatorLoopTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        indicatorSettings.showIndicatorKey = showKey;
        // As scriptMain does before the loop; the record then starts with the loop.
        loadBatteryTextures();
        substitute::record = substitute::Record{};
    }

    // Runs one loop pass per entry, each reading its three ticks in turn.
    void run(const std::vector<Pass>& passes) {
        for (const Pass& p : passes) substitute::queueTicks({p.keyTick, p.powerTick, p.drawTick});
        substitute::setKeyState(passes.front().keyState);
        substitute::onFrame([passes](int done) {
            if (done < static_cast<int>(passes.size())) substitute::setKeyState(passes[done].keyState);
        });
        substitute::runFrames(static_cast<int>(passes.size()), runIndicatorLoop);
    }

    // Passes at one tick each: all three reads give the same value.
    static Pass at(DWORD tick, SHORT keyState = 0) { return {tick, tick, tick, keyState}; }

    std::vector<float> alphas() const {
        std::vector<float> result;
        for (const auto& d : substitute::record.draws) result.push_back(d.alpha);
        return result;
    }

    int count(const std::string& call) const {
        return static_cast<int>(std::count(substitute::record.calls.begin(), substitute::record.calls.end(), call));
    }
};

TEST_F(IndicatorLoopTest, EveryPassReadsThreeTicksAndEndsInOneWaitForTheNextFrame) {
    run({at(100000, keyDown)});
    EXPECT_THAT(substitute::record.calls,
                ElementsAre("GetTickCount", "GetAsyncKeyState", "GetTickCount", "GetSystemPowerStatus",
                            "GetTickCount", "nativeInit", "nativePush64", "nativeCall", "drawTexture",
                            "scriptWait(0)"));
    EXPECT_THAT(substitute::record.polledKeys, ElementsAre(showKey));
}

TEST_F(IndicatorLoopTest, OpacityFollowsTheTimeSinceTheLastPollThatSawTheKeyDown) {
    struct Case {
        DWORD elapsed;
        bool drawn;
        float alpha;
    };
    // The fade factor is 0.002, so the fade starts at 2.0 and passes 1.0 half-way.
    // In single precision 750 * 0.002f rounds one step above 1.5 (in double it would not).
    const float singlePrecision1_5 = std::nextafter(1.5f, 2.0f);
    const Case cases[] = {{0, true, 1.0f},    {1999, true, 1.0f}, {2000, true, 2.0f},
                          {2250, true, singlePrecision1_5}, {2500, true, 1.0f}, {2750, true, 0.5f},
                          {2999, true, 0.002f}, {3000, false, 0}, {100000, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        SetUp();
        const DWORD pressed = 500000;
        run({at(pressed, keyDown), at(pressed + c.elapsed)});
        ASSERT_EQ(substitute::record.draws.size(), c.drawn ? 2u : 1u);
        if (c.drawn) {
            EXPECT_EQ(substitute::record.draws[1].alpha, c.alpha);
        }
    }
}

TEST_F(IndicatorLoopTest, EachDecisionUsesTheTickReadAtItsOwnStep) {
    // Key seen at A = 50000; the draw's tick C lies 2500 or 2750 later: 1.0
    // and 0.5 only if shownAtTick took A and the elapsed time came from C.
    run({{50000, 50000 + 9999, 50000 + 2500, keyDown}});
    EXPECT_THAT(alphas(), ElementsAre(1.0f));
    SetUp();
    run({{50000, 50000 + 9999, 50000 + 2750, keyDown}});
    EXPECT_THAT(alphas(), ElementsAre(0.5f));

    // The battery sample goes by B alone, and the next one counts from that B:
    // a first sample at B = 10000 (whatever A and C say) makes 19999 too early
    // and 20000 due.
    struct Case {
        DWORD keyTick, powerTick, nextTick;
        int samples;
    };
    for (const Case c : {Case{20000, 9999, 9999, 0}, Case{20000, 10000, 10000, 1}, Case{3, 10000, 10000, 1},
                         Case{5000, 10000, 19999, 1}, Case{5000, 10000, 20000, 2}, Case{15000, 10000, 20000, 2}}) {
        SCOPED_TRACE(testing::Message() << c.keyTick << " " << c.powerTick << " " << c.nextTick);
        SetUp();
        run({{c.keyTick, c.powerTick, 20000}, at(c.nextTick)});
        EXPECT_EQ(count("GetSystemPowerStatus"), c.samples);
    }
}

TEST_F(IndicatorLoopTest, KeyIsPolledAtMostEveryFiveMilliseconds) {
    // The held key at 1004 is not seen: no poll, so shownAtTick stays at 1000.
    run({at(100000, keyDown), at(100004, keyDown), at(100005), at(100009), at(100010),
         at(100000 + 2000)});
    EXPECT_EQ(substitute::record.polledKeys.size(), 4u);  // 100000, 100005, 100010, 102000
    EXPECT_EQ(alphas().back(), 2.0f);
}

TEST_F(IndicatorLoopTest, OnlyBitFifteenOfTheKeyStateCounts) {
    struct Case {
        std::uint16_t state;
        bool shown;
    };
    for (const Case c : {Case{0x8000, true}, Case{0xFFFF, true}, Case{0x8001, true}, Case{0x0001, false},
                         Case{0x7FFF, false}, Case{0x0000, false}}) {
        SCOPED_TRACE(c.state);
        SetUp();
        run({at(100000, static_cast<SHORT>(c.state))});
        EXPECT_EQ(substitute::record.draws.size(), c.shown ? 1u : 0u);
    }
}

TEST_F(IndicatorLoopTest, HeldKeyKeepsFullOpacityAndTheFadeCountsFromTheLastPollThatSawIt) {
    std::vector<Pass> passes;
    DWORD tick = 200000;
    for (int frame = 0; frame < 300; ++frame, tick += 16) passes.push_back(at(tick, keyDown));
    const DWORD lastHeld = tick - 16;
    passes.push_back(at(lastHeld + 1999));
    passes.push_back(at(lastHeld + 2000));
    passes.push_back(at(lastHeld + 2999));
    passes.push_back(at(lastHeld + 3000));
    run(passes);

    const std::vector<float> seen = alphas();
    ASSERT_EQ(seen.size(), 303u);
    for (int frame = 0; frame < 300; ++frame) ASSERT_EQ(seen[frame], 1.0f) << frame;
    EXPECT_EQ(seen[300], 1.0f);
    EXPECT_EQ(seen[301], 2.0f);
    EXPECT_EQ(seen[302], 0.002f);
}

TEST_F(IndicatorLoopTest, PressThatBeginsAndEndsBetweenTwoPollsIsNotSeen) {
    run({at(100000), at(100003, keyDown), at(100005)});
    EXPECT_EQ(substitute::record.polledKeys.size(), 2u);
    EXPECT_THAT(substitute::record.draws, IsEmpty());
}

TEST_F(IndicatorLoopTest, FirstPassMeasuresFromTickZero) {
    // shownAtTick starts at 0: hidden unless the system started under 3 s ago
    // or the key is down at the first poll.
    struct Case {
        DWORD tick;
        SHORT key;
        bool drawn;
        float alpha;
    };
    for (const Case c : {Case{1500, 0, true, 1.0f}, Case{2999, 0, true, 0.002f}, Case{3000, 0, false, 0},
                         Case{4000000, 0, false, 0}, Case{4000000, keyDown, true, 1.0f}}) {
        SCOPED_TRACE(c.tick);
        SetUp();
        run({at(c.tick, c.key)});
        ASSERT_EQ(substitute::record.draws.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(substitute::record.draws[0].alpha, c.alpha);
        }
    }
}

TEST_F(IndicatorLoopTest, TimersRunOnAcrossTheTickWrap) {
    constexpr DWORD top = std::numeric_limits<DWORD>::max();

    // Key poll: 4 ms after a poll at 2^32 - 3 is too early, 5 ms is due.
    run({at(top - 2), at(1), at(2)});
    EXPECT_EQ(substitute::record.polledKeys.size(), 2u);

    // Battery: due again exactly 10000 ms after a sample just below the wrap.
    SetUp();
    run({at(top - 99), at(9899), at(9900)});
    EXPECT_EQ(count("GetSystemPowerStatus"), 2);

    // Fade: a key seen 256 ms before the wrap fades on the other side of it.
    SetUp();
    run({at(top - 255, keyDown), at(1743), at(1744), at(2244)});
    EXPECT_THAT(alphas(), ElementsAre(1.0f, 1.0f, 2.0f, 1.0f));
}

TEST_F(IndicatorLoopTest, BatteryChargeIsStoredByteForByteOnlyAfterASuccessfulSample) {
    for (BYTE percent : {BYTE{0}, BYTE{47}, BYTE{100}, BYTE{150}, BYTE{255}}) {
        SCOPED_TRACE(int{percent});
        SetUp();
        substitute::setPowerStatus(1, percent);
        run({at(10000)});
        EXPECT_EQ(batteryPercent, percent);
    }

    // A failing sample keeps the last good value.
    SetUp();
    substitute::setPowerStatus(1, 42);
    substitute::onFrame([](int) { substitute::setPowerStatus(0, 99); });
    substitute::queueTicks({10000, 10000, 10000, 20000, 20000, 20000});
    substitute::runFrames(2, runIndicatorLoop);
    EXPECT_EQ(count("GetSystemPowerStatus"), 2);
    EXPECT_EQ(batteryPercent, 42);
}

TEST_F(IndicatorLoopTest, NoSampleBeforeTenSecondsOfUptimeAndAFailingSampleIsRetriedAfterAFullInterval) {
    substitute::setPowerStatus(0, 42);
    std::vector<Pass> passes;
    for (DWORD tick = 0; tick <= 45000; tick += 500) passes.push_back(at(tick));
    run(passes);
    // Attempts at 10000, 20000, 30000, 40000; the value stays as the library
    // loaded it.
    EXPECT_EQ(count("GetSystemPowerStatus"), 4);
    EXPECT_EQ(batteryPercent, 100);
}

TEST_F(IndicatorLoopTest, KeyCodeGoesToTheKeyStateQueryUnchanged) {
    for (int key : {0, 0x72, -5, 100000}) {
        SCOPED_TRACE(key);
        SetUp();
        indicatorSettings.showIndicatorKey = key;
        run({at(100000)});
        EXPECT_THAT(substitute::record.polledKeys, ElementsAre(key));
    }
}

}  // namespace
