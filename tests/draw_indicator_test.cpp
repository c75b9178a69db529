// Choosing the image by battery band and the draw request it becomes.
#include <gmock/gmock.h>

#include <string>

#include "indicator/draw_indicator.h"
#include "indicator/battery_textures.h"
#include "settings/settings.h"
#include "tests/plugin_fixture.h"

using ::testing::ElementsAre;

namespace {

class DrawIndicatorTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        // Each image's id is its percentage, so a drawn id names its image.
        for (const BatteryImage& image : batteryImages) batteryTextureSet.*image.texture = {image.percent, true};
        batteryTextureSet.currentTexture = batteryTextureSet.texture100;
    }

    // The image of `percent` as if its file had been refused at start-up.
    static void withoutImage(std::uint8_t percent) {
        for (const BatteryImage& image : batteryImages) {
            if (image.percent == percent) (batteryTextureSet.*image.texture).created = false;
        }
        if (percent == 100) batteryTextureSet.currentTexture.created = false;
    }

    // The id drawn for `percent`, or -1 when the pass asked the host nothing.
    int drawnOrNothing(std::uint8_t percent) {
        batteryPercent = percent;
        const std::size_t callsBefore = substitute::record.calls.size();
        drawIndicator(1.0f);
        if (substitute::record.calls.size() == callsBefore) return -1;
        return substitute::record.draws.back().id;
    }

    int drawnIdFor(std::uint8_t percent) {
        batteryPercent = percent;
        drawIndicator(1.0f);
        return substitute::record.draws.back().id;
    }
};

TEST_F(DrawIndicatorTest, EachBandShowsTheImageNamedAfterItsUpperBound) {
    struct Case {
        int percent, image;
    };
    const Case cases[] = {{255, 100}, {254, 100}, {101, 100}, {100, 100}, {91, 100}, {90, 90}, {81, 90},
                          {80, 80},   {71, 80},   {70, 70},   {61, 70},   {60, 60},  {51, 60}, {50, 50},
                          {41, 50},   {40, 40},   {31, 40},   {30, 30},   {21, 30},  {20, 20}, {11, 20},
                          {10, 10},   {6, 10},    {5, 5},     {1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(drawnIdFor(static_cast<std::uint8_t>(c.percent)), c.image);
        EXPECT_EQ(batteryTextureSet.lastDrawnPercent, c.percent);
        EXPECT_EQ(batteryTextureSet.currentTexture.id, c.image);
    }
}

TEST_F(DrawIndicatorTest, ChargesAboveOneHundredShowTheHundredImageAfterALowerBand) {
    // Each reached from a band with another image, so that the 100 image is
    // chosen, not kept from before.
    for (const int above : {101, 254, 255}) {
        for (const int lower : {1, 47, 90}) {
            SCOPED_TRACE(std::to_string(lower) + " then " + std::to_string(above));
            ASSERT_NE(drawnIdFor(static_cast<std::uint8_t>(lower)), 100);
            EXPECT_EQ(drawnIdFor(static_cast<std::uint8_t>(above)), 100);
            EXPECT_EQ(batteryTextureSet.currentTexture.id, 100);
        }
    }
}

TEST_F(DrawIndicatorTest, ZeroKeepsThePresentImage) {
    EXPECT_EQ(drawnIdFor(47), 50);
    EXPECT_EQ(drawnIdFor(0), 50);
    EXPECT_EQ(batteryTextureSet.lastDrawnPercent, 0);
    EXPECT_EQ(drawnIdFor(3), 5);

    // As the first reading after start-up, 0 keeps the 100 image.
    SetUp();
    EXPECT_EQ(drawnIdFor(0), 100);
}

TEST_F(DrawIndicatorTest, UnchangedPercentageKeepsTheCurrentIdWithoutANewChoice) {
    // A current id that no band would give shows that no choice was made.
    batteryTextureSet.currentTexture.id = 777;
    EXPECT_EQ(drawnIdFor(100), 777);
    EXPECT_EQ(drawnIdFor(99), 100);
    batteryTextureSet.currentTexture.id = 778;
    EXPECT_EQ(drawnIdFor(99), 778);
}

TEST_F(DrawIndicatorTest, ABandWithoutItsImageAsksTheHostNothingAndNeverShowsAnotherBand) {
    withoutImage(50);
    // The sequence walks into the empty band, out of it, and through 0, which
    // keeps the band before it, with or without its image.
    struct Step {
        int percent, drawn;  // -1: no host call at all
    };
    const Step steps[] = {{100, 100}, {47, -1}, {47, -1}, {0, -1}, {41, -1}, {51, 60},
                          {0, 60},    {50, -1}, {40, 40}, {0, 40}, {255, 100}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.percent);
        EXPECT_EQ(drawnOrNothing(static_cast<std::uint8_t>(step.percent)), step.drawn);
        EXPECT_EQ(batteryTextureSet.lastDrawnPercent, step.percent);
    }
}

TEST_F(DrawIndicatorTest, WithoutTheHundredImageNoReadingAndTheFirstZeroShowNothing) {
    withoutImage(100);
    for (const int percent : {100, 0, 255, 95}) {
        SCOPED_TRACE(percent);
        EXPECT_EQ(drawnOrNothing(static_cast<std::uint8_t>(percent)), -1);
    }
    EXPECT_EQ(drawnOrNothing(90), 90);
    EXPECT_EQ(drawnOrNothing(0), 90);
    EXPECT_EQ(drawnOrNothing(255), -1);
}

TEST_F(DrawIndicatorTest, EveryCallQueriesTheAspectRatioThenDrawsWithTheFullArgumentList) {
    indicatorSettings = {0x72, 0.05f, 0.09f, 0.95f, 0.08f};
    substitute::setAspectRatio(2.3888888f);
    drawIndicator(0.75f);
    drawIndicator(0.75f);

    EXPECT_THAT(substitute::record.calls, ElementsAre("nativeInit", "nativePush64", "nativeCall", "drawTexture",
                                              "nativeInit", "nativePush64", "nativeCall", "drawTexture"));
    EXPECT_THAT(substitute::record.nativeInits, ElementsAre(0xF1307EF624A80D87ull, 0xF1307EF624A80D87ull));
    EXPECT_THAT(substitute::record.nativePushes, ElementsAre(0u, 0u));

    const substitute::DrawCall& d = substitute::record.draws.back();
    EXPECT_EQ(d.id, 100);
    EXPECT_EQ(d.instance, 0);
    EXPECT_EQ(d.level, -9999);
    EXPECT_EQ(d.timeMs, 75);
    EXPECT_EQ(d.sizeX, 0.05f);
    EXPECT_EQ(d.sizeY, 0.09f);
    EXPECT_EQ(d.centreX, 0.5f);
    EXPECT_EQ(d.centreY, 0.5f);
    EXPECT_EQ(d.posX, 0.95f);
    EXPECT_EQ(d.posY, 0.08f);
    EXPECT_EQ(d.rotation, 0.0f);
    // Only the low four bytes of the slot: the high four carry other bits.
    EXPECT_EQ(d.aspectRatio, 2.3888888f);
    EXPECT_EQ(d.red, 1.0f);
    EXPECT_EQ(d.green, 1.0f);
    EXPECT_EQ(d.blue, 1.0f);
    EXPECT_EQ(d.alpha, 0.75f);
}

TEST_F(DrawIndicatorTest, EachCallUsesTheAspectRatioOfItsOwnQuery) {
    substitute::setAspectRatio(1.25f);
    drawIndicator(1.0f);
    substitute::setAspectRatio(1.7777778f);
    drawIndicator(1.0f);
    EXPECT_EQ(substitute::record.draws[0].aspectRatio, 1.25f);
    EXPECT_EQ(substitute::record.draws[1].aspectRatio, 1.7777778f);
}

TEST_F(DrawIndicatorTest, OpacityAndSettingsReachTheHostUnchangedAndUnclamped) {
    indicatorSettings = {0, -0.1f, 3.5f, 1.5f, -2.0f};
    for (float opacity : {2.0f, 1.5f, 0.002f, 0.0f, -1.0f}) {
        SCOPED_TRACE(opacity);
        drawIndicator(opacity);
        const substitute::DrawCall& d = substitute::record.draws.back();
        EXPECT_EQ(d.alpha, opacity);
        EXPECT_EQ(d.sizeX, -0.1f);
        EXPECT_EQ(d.sizeY, 3.5f);
        EXPECT_EQ(d.posX, 1.5f);
        EXPECT_EQ(d.posY, -2.0f);
    }
}

}  // namespace
