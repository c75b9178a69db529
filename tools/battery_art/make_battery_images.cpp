// Draws the eleven battery images ("battery-05.png" ... "battery-100.png"):
// upright batteries in a 200x360 frame, transparent around them, with a dark
// outline and a light inner ring so they read over snow and at night, and a
// fill whose height is the image's percentage, red, amber or green.
//
//   make_battery_images OUTPUT_FOLDER
//
// Deterministic: the same program always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "indicator/battery_textures.h"
#include "tools/png/png_image.h"

namespace {

constexpr int width = 200;
constexpr int height = 360;
constexpr int samplesPerAxis = 4;  // 16 samples a pixel for smooth edges

struct Colour {
    float r, g, b, a;
};

// Signed distance to a rounded rectangle: negative inside.
float roundedBox(float x, float y, float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Body and cap, outer edges.
constexpr float bodyLeft = 14, bodyTop = 40, bodyRight = 186, bodyBottom = 352, bodyRadius = 24;
constexpr float capLeft = 62, capTop = 10, capRight = 138, capBottom = 52, capRadius = 9;
constexpr float outline = 8;     // dark outer stroke
constexpr float ring = 4;        // light stroke inside it
constexpr float fillInset = 18;  // from the body's outer edge to the fill

Colour levelColour(int percent) {
    if (percent <= 10) return {0.90f, 0.16f, 0.13f, 1};  // red
    if (percent <= 50) return {1.00f, 0.70f, 0.05f, 1};  // amber
    return {0.22f, 0.78f, 0.30f, 1};                     // green
}

Colour sample(float x, float y, int percent) {
    const Colour dark{0.06f, 0.06f, 0.07f, 1};
    const Colour light{0.90f, 0.91f, 0.92f, 1};
    const Colour glass{0.10f, 0.11f, 0.13f, 0.55f};

    const float body = roundedBox(x, y, bodyLeft, bodyTop, bodyRight, bodyBottom, bodyRadius);
    if (body <= 0) {
        if (body > -outline) return dark;
        if (body > -outline - ring) return light;
        const float innerTop = bodyTop + fillInset, innerBottom = bodyBottom - fillInset;
        const float fillTop = innerBottom - (innerBottom - innerTop) * static_cast<float>(percent) / 100.0f;
        const float fill = std::max(roundedBox(x, y, bodyLeft + fillInset, innerTop, bodyRight - fillInset,
                                               innerBottom, bodyRadius - fillInset + 4),
                                    fillTop - y);
        if (fill <= 0) {
            // A soft highlight towards the left makes the fill read as a rounded cell.
            Colour c = levelColour(percent);
            const float t = (x - (bodyLeft + fillInset)) / (bodyRight - bodyLeft - 2 * fillInset);
            const float shade = 1.18f - 0.3f * t;
            c.r = std::min(1.0f, c.r * shade);
            c.g = std::min(1.0f, c.g * shade);
            c.b = std::min(1.0f, c.b * shade);
            return c;
        }
        return glass;
    }
    const float cap = roundedBox(x, y, capLeft, capTop, capRight, capBottom, capRadius);
    if (cap <= 0) return cap > -outline ? dark : light;
    return {0, 0, 0, 0};
}

RgbaImage drawBattery(int percent) {
    RgbaImage image = makeImage(width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // Average premultiplied samples, then return to straight alpha.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    const Colour c = sample(static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / samplesPerAxis,
                                            static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / samplesPerAxis,
                                            percent);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            constexpr float n = samplesPerAxis * samplesPerAxis;
            std::uint8_t* out = image.at(px, py);
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            out[3] = byte(a / n);
            if (a > 0) {
                out[0] = byte(r / a);
                out[1] = byte(g / a);
                out[2] = byte(b / a);
            }
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_battery_images OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const BatteryImage& image : batteryImages) {
        // The plug-in's path names the file inside battery_textures/.
        const std::string_view path = image.path;
        const std::string file = folder + "/" + std::string(path.substr(path.rfind('/') + 1));
        if (!writePng(file, drawBattery(image.percent))) {
            std::fprintf(stderr, "make_battery_images: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
