#include "tools/preview/contact_sheet.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "indicator/battery_textures.h"

namespace {

constexpr int thumbWidth = 640;
constexpr int margin = 16;
constexpr int labelHeight = 44;
constexpr int glyphScale = 4;

// 5x7 glyphs, one byte a row, the top five bits of each used.
struct Glyph {
    char c;
    std::uint8_t rows[7];
};
constexpr Glyph glyphs[] = {
    {'0', {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70}}, {'1', {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'2', {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8}}, {'3', {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70}},
    {'4', {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10}}, {'5', {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70}},
    {'6', {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70}}, {'7', {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40}},
    {'8', {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}}, {'9', {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x60}}, {'+', {0x00, 0x20, 0x20, 0xF8, 0x20, 0x20, 0x00}},
    {'s', {0x00, 0x00, 0x70, 0x80, 0x70, 0x08, 0xF0}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};

void drawText(RgbaImage& image, int x, int y, const std::string& text) {
    for (char c : text) {
        const Glyph* glyph = std::find_if(std::begin(glyphs), std::end(glyphs), [c](const Glyph& g) { return g.c == c; });
        if (glyph != std::end(glyphs)) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (!(glyph->rows[row] & (0x80 >> col))) continue;
                    for (int dy = 0; dy < glyphScale; ++dy) {
                        for (int dx = 0; dx < glyphScale; ++dx) {
                            const int px = x + col * glyphScale + dx, py = y + row * glyphScale + dy;
                            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                            std::uint8_t* p = image.at(px, py);
                            p[0] = p[1] = p[2] = 235;
                        }
                    }
                }
            }
        }
        x += 6 * glyphScale;
    }
}

std::string seconds(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "+%.2f s", value);
    return buffer;
}

// Full until the first opacity other than 1.0, fading from then on (the fade
// passes 1.0 again on its way down), hidden while nothing is drawn.
const char* state(const FrameRecord& frame, const char* previous) {
    if (!frame.drawn) return "hidden";
    if (frame.alpha != 1.0f || std::strcmp(previous, "fading") == 0) return "fading";
    return "full";
}

// A three-times close-up of the indicator's surroundings at the screen's own
// resolution, framed, in the thumbnail's lower-left corner (`bottom` is its lower edge).
void drawCloseUp(RgbaImage& sheet, int left, int bottom, const RgbaImage& screen, const SimulatedGameResult& result) {
    const float side = 1.6f * std::max(result.boxWidth, result.boxHeight);
    const int size = std::max(8, static_cast<int>(side));
    const int cropLeft = std::clamp(static_cast<int>(result.boxLeft + result.boxWidth / 2 - side / 2), 0,
                                    std::max(0, screen.width - size));
    const int cropTop = std::clamp(static_cast<int>(result.boxTop + result.boxHeight / 2 - side / 2), 0,
                                   std::max(0, screen.height - size));
    const int shown = std::min(3 * size, 220);
    const int frame = 3;
    const int x0 = left + 8, y0 = bottom - 8 - shown - 2 * frame;
    for (int y = 0; y < shown + 2 * frame; ++y) {
        for (int x = 0; x < shown + 2 * frame; ++x) {
            const int sx = x - frame, sy = y - frame;
            std::uint8_t* p = sheet.at(x0 + x, y0 + y);
            if (sx < 0 || sy < 0 || sx >= shown || sy >= shown) {
                p[0] = p[1] = p[2] = 230;
                continue;
            }
            const int px = std::min(screen.width - 1, cropLeft + sx * size / shown);
            const int py = std::min(screen.height - 1, cropTop + sy * size / shown);
            std::memcpy(p, screen.at(px, py), 3);
        }
    }
}

}  // namespace

RgbaImage contactSheet(const SimulatedGameResult& result) {
    const int count = static_cast<int>(result.captures.size());
    const int columns = std::max(1, std::min(count, 3));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int screenWidth = count > 0 ? result.captures[0].screen.width : thumbWidth;
    const int screenHeight = count > 0 ? result.captures[0].screen.height : thumbWidth * 9 / 16;
    const int thumbHeight = std::max(1, screenHeight * thumbWidth / screenWidth);

    RgbaImage sheet = makeImage(margin + columns * (thumbWidth + margin),
                                margin + rows * (thumbHeight + labelHeight + margin));
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
        sheet.pixels[i] = 24, sheet.pixels[i + 1] = 26, sheet.pixels[i + 2] = 30, sheet.pixels[i + 3] = 255;
    }
    for (int i = 0; i < count; ++i) {
        const Capture& capture = result.captures[static_cast<std::size_t>(i)];
        const int left = margin + (i % columns) * (thumbWidth + margin);
        const int top = margin + (i / columns) * (thumbHeight + labelHeight + margin);
        const RgbaImage thumb = scaled(capture.screen, thumbWidth, thumbHeight);
        for (int y = 0; y < thumbHeight; ++y) {
            std::memcpy(sheet.at(left, top + y), thumb.at(0, y), static_cast<std::size_t>(thumbWidth) * 4);
        }
        if (result.boxWidth > 0) drawCloseUp(sheet, left, top + thumbHeight, capture.screen, result);
        drawText(sheet, left, top + thumbHeight + 10, seconds(capture.moment));
    }
    return sheet;
}

void printTimeline(std::FILE* out, const SimulatedGame& game, const SimulatedGameResult& result) {
    std::fprintf(out, "Tallowmark preview: %dx%d (aspect %.4f), charge %u %%, key held %.2f s\n",
                 game.screenWidth, game.screenHeight, static_cast<double>(result.aspectRatio),
                 static_cast<unsigned>(game.chargePercent), game.keyHeldSeconds);
    int loaded = 0;
    for (bool ok : result.textureLoaded) loaded += ok ? 1 : 0;
    // Of all eleven: an image the game could not load is never asked for.
    std::fprintf(out, "textures: %d of %zu loaded from %s\n", loaded, std::size(batteryImages),
                 result.texturePaths.empty() ? "(none)" : result.texturePaths.front().c_str());
    if (result.boxWidth > 0) {
        std::fprintf(out, "image box: left %.3f top %.3f width %.3f height %.3f (pixels)\n",
                     static_cast<double>(result.boxLeft), static_cast<double>(result.boxTop),
                     static_cast<double>(result.boxWidth), static_cast<double>(result.boxHeight));
    }
    std::fprintf(out, "timeline (seconds after the key's release):\n");
    const char* last = "";
    std::vector<const char*> states;
    for (const FrameRecord& frame : result.frames) {
        const char* now = state(frame, last);
        states.push_back(now);
        if (std::strcmp(now, last) != 0) {
            if (frame.drawn) {
                std::fprintf(out, "  %+8.3f  %-6s  key %s  texture %d  opacity passed %.3f\n",
                             frame.secondsAfterRelease, now, frame.keyDown ? "down" : "up  ", frame.textureId,
                             static_cast<double>(frame.alpha));
            } else {
                std::fprintf(out, "  %+8.3f  %-6s  key %s  nothing drawn\n", frame.secondsAfterRelease, now,
                             frame.keyDown ? "down" : "up  ");
            }
            last = now;
        }
    }
    std::fprintf(out, "captures:\n");
    for (const Capture& capture : result.captures) {
        const char* s = states[capture.frameIndex];
        if (capture.frame.drawn) {
            std::fprintf(out, "  %s  %s, opacity passed %.3f\n", seconds(capture.moment).c_str(), s,
                         static_cast<double>(capture.frame.alpha));
        } else {
            std::fprintf(out, "  %s  %s\n", seconds(capture.moment).c_str(), s);
        }
    }
}
