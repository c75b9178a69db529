// How the game shows draw requests, as the simulated game and the setup page
// render them: how long a request lasts, which request replaces which, the
// stacking and the opacity drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "setup_page/engine/game_screen.h"

namespace {

TEST(GameScreen, ARequestShowsForExactlyItsTimeAcrossTheTicksWrap) {
    struct Case {
        std::uint32_t drawnAt, now;
        int timeMs;
        bool shows;
    };
    const Case cases[] = {
        {600000, 600000, 75, true},
        {600000, 600074, 75, true},   // its last millisecond
        {600000, 600075, 75, false},  // its time is up
        {600000, 600000, 1, true},
        {600000, 600001, 1, false},
        {600000, 599999, 75, false},  // a tick before the request
        // The 32-bit tick wraps after 49.7 days; the time runs on across it.
        {0xFFFFFFF0u, 0xFFFFFFFFu, 75, true},
        {0xFFFFFFF0u, 0x3Au, 75, true},
        {0xFFFFFFF0u, 0x3Bu, 75, false},
        // No time, or a negative one, never shows.
        {600000, 600000, 0, false},
        {600000, 600000, -1, false},
        {600000, 600001, -75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawnAt) + " " + std::to_string(c.now) + " " + std::to_string(c.timeMs));
        EXPECT_EQ(requestShows(c.drawnAt, c.now, c.timeMs), c.shows);
    }
}

TEST(GameScreen, ARequestReplacesOnlyTheSameInstanceOfTheSameTexture) {
    struct Case {
        int newId, newInstance, oldId, oldInstance;
        bool replaces;
    };
    const Case cases[] = {
        {3, 0, 3, 0, true},
        {3, 7, 3, 7, true},
        {3, 1, 3, 0, false},  // another instance of the same texture: both show
        {3, 0, 3, 1, false},
        {4, 0, 3, 0, false},  // another texture, the same instance
        {4, 1, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newId) + "/" + std::to_string(c.newInstance) + " over " +
                     std::to_string(c.oldId) + "/" + std::to_string(c.oldInstance));
        EXPECT_EQ(takesThePlaceOf(c.newId, c.newInstance, c.oldId, c.oldInstance), c.replaces);
    }
}

TEST(GameScreen, LowerLevelsLieUnderHigherOnesWhateverTheOrderAndWithinALevelTheOrderDecides) {
    struct Case {
        int levelA, orderA, levelB, orderB;
        bool aFirst;
    };
    const Case cases[] = {
        {-9999, 1, 0, 2, true},  // lower and earlier
        {-9999, 2, 0, 1, true},  // lower but later: still under
        {0, 1, -9999, 2, false},
        {0, 2, -9999, 1, false},
        {-2, 5, -1, 4, true},
        {5, 1, 5, 2, true},      // the same level: the earlier first
        {5, 2, 5, 1, false},
        {5, 1, 5, 1, false},     // not before itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelA) + "#" + std::to_string(c.orderA) + " and " +
                     std::to_string(c.levelB) + "#" + std::to_string(c.orderB));
        EXPECT_EQ(drawnBefore(c.levelA, c.orderA, c.levelB, c.orderB), c.aFirst);
    }
}

TEST(GameScreen, TheOpacityDrawnIsTheAlphaHeldToZeroToOne) {
    struct Case {
        float alpha, shown;
    };
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.03f, 0.03f}, Case{0.5f, 0.5f},
                         Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{2.0f, 1.0f}, Case{5.0f, 1.0f}}) {
        SCOPED_TRACE(c.alpha);
        EXPECT_EQ(shownOpacity(c.alpha), c.shown);
    }
}

}  // namespace
