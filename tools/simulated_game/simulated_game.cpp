#include "tools/simulated_game/simulated_game.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/substitute/substitute_host.h"
#include "host/substitute/working_folder.h"
#include "indicator/battery_textures.h"
#include "plugin/library_entry.h"
#include "plugin/library_reload.h"
#include "setup_page/engine/game_screen.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD startTick = 600000;  // ten minutes of uptime: hidden at start
constexpr int framesPerSecond = 60;
constexpr int frameLimit = framesPerSecond * 3600;

struct DrawRequest {
    substitute::DrawCall call;
    DWORD drawnAt;
    int order;
};

// The game while it runs: its clock, its textures and the draw requests alive.
struct RunningGame {
    const SimulatedGame* setup = nullptr;
    SimulatedGameResult* result = nullptr;
    int frame = 0;
    DWORD tick = startTick;
    std::vector<RgbaImage> textures;
    std::vector<DrawRequest> requests;
    std::size_t drawsSeen = 0;
    int drawOrder = 0;
    std::size_t nextMoment = 0;
    RgbaImage background;
};

RunningGame game;

DWORD releaseTick() {
    return startTick + static_cast<DWORD>(std::lround(game.setup->keyHeldSeconds * 1000));
}

double secondsAfterRelease() {
    return (static_cast<double>(game.tick) - static_cast<double>(releaseTick())) / 1000.0;
}

// Premultiplied bilinear sample of `image` at texture coordinates u, v in 0..1.
void sampleTexture(const RgbaImage& image, float u, float v, float out[4]) {
    const float x = std::clamp(u * static_cast<float>(image.width) - 0.5f, 0.0f, static_cast<float>(image.width - 1));
    const float y = std::clamp(v * static_cast<float>(image.height) - 0.5f, 0.0f, static_cast<float>(image.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    out[0] = out[1] = out[2] = out[3] = 0;
    const auto add = [&](int px, int py, float weight) {
        const std::uint8_t* p = image.at(px, py);
        const float a = static_cast<float>(p[3]) / 255.0f;
        out[0] += weight * a * static_cast<float>(p[0]) / 255.0f;
        out[1] += weight * a * static_cast<float>(p[1]) / 255.0f;
        out[2] += weight * a * static_cast<float>(p[2]) / 255.0f;
        out[3] += weight * a;
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x1, y0, fx * (1 - fy));
    add(x0, y1, (1 - fx) * fy);
    add(x1, y1, fx * fy);
}

// Draws one request as the game would (setup_page/engine/game_screen.h), the texture
// sampled bilinearly and tinted. Rotation is always 0 here and not simulated.
void composite(RgbaImage& screen, const DrawRequest& request) {
    const substitute::DrawCall& r = request.call;
    if (r.id < 1 || static_cast<std::size_t>(r.id) > game.textures.size()) return;
    const RgbaImage& texture = game.textures[static_cast<std::size_t>(r.id - 1)];
    if (texture.width == 0) return;
    const ScreenBox box = screenBoxOf({r.sizeX, r.sizeY, r.centreX, r.centreY, r.posX, r.posY, r.aspectRatio},
                                      screen.width, screen.height);
    const float left = box.left, top = box.top, boxWidth = box.width, boxHeight = box.height;
    if (!(boxWidth > 0) || !(boxHeight > 0)) return;
    SimulatedGameResult& result = *game.result;
    result.boxLeft = left, result.boxTop = top, result.boxWidth = boxWidth, result.boxHeight = boxHeight;
    const float alpha = shownOpacity(r.alpha);
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(screen.width, static_cast<int>(std::ceil(left + boxWidth)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(screen.height, static_cast<int>(std::ceil(top + boxHeight)));
    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - top) / boxHeight;
        if (v < 0 || v > 1) continue;
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - left) / boxWidth;
            if (u < 0 || u > 1) continue;
            float s[4];
            sampleTexture(texture, u, v, s);
            const float a = s[3] * alpha;
            std::uint8_t* p = screen.at(x, y);
            const float tint[3] = {r.red, r.green, r.blue};
            for (int c = 0; c < 3; ++c) {
                const float over = s[c] * alpha * std::clamp(tint[c], 0.0f, 1.0f);
                p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(over * 255 + static_cast<float>(p[c]) * (1 - a), 0.0f, 255.0f)));
            }
        }
    }
}

RgbaImage renderScreen() {
    RgbaImage screen = game.background;
    std::vector<const DrawRequest*> alive;
    for (const DrawRequest& r : game.requests) {
        if (requestShows(r.drawnAt, game.tick, r.call.timeMs)) alive.push_back(&r);
    }
    std::stable_sort(alive.begin(), alive.end(), [](auto* a, auto* b) {
        return drawnBefore(a->call.level, a->order, b->call.level, b->order);
    });
    for (const DrawRequest* r : alive) composite(screen, *r);
    return screen;
}

}  // namespace

RgbaImage scaled(const RgbaImage& image, int width, int height) {
    RgbaImage out = makeImage(width, height);
    const double sx = static_cast<double>(image.width) / width, sy = static_cast<double>(image.height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Average the source pixels under this one (at least the nearest).
            const int ax = static_cast<int>(x * sx), bx = std::max(ax + 1, static_cast<int>((x + 1) * sx));
            const int ay = static_cast<int>(y * sy), by = std::max(ay + 1, static_cast<int>((y + 1) * sy));
            double sum[4] = {};
            int n = 0;
            for (int py = ay; py < std::min(by, image.height); ++py) {
                for (int px = ax; px < std::min(bx, image.width); ++px, ++n) {
                    for (int c = 0; c < 4; ++c) sum[c] += image.at(px, py)[c];
                }
            }
            for (int c = 0; c < 4; ++c) out.at(x, y)[c] = static_cast<std::uint8_t>(std::lround(sum[c] / std::max(n, 1)));
        }
    }
    return out;
}

RgbaImage builtInBackground(int width, int height) {
    RgbaImage image = makeImage(width, height);
    const int horizon = height * 2 / 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            const double t = static_cast<double>(y) / height;
            // Sky fading to haze, then a darker street.
            double r = 96 + 90 * t, g = 126 + 80 * t, b = 168 + 50 * t;
            if (y >= horizon) r = 58, g = 60, b = 62;
            // A skyline of blocks of varying width and height.
            const int unit = std::max(1, width / 64);
            int block = x / unit;
            block = static_cast<int>(static_cast<unsigned>(block - block % (2 + (block / 7) % 3)) * 2654435761u % 9973u);
            const int top = horizon - (height / 12) - (block % 7) * (height / 28);
            if (y >= top && y < horizon) r = 44 + (block % 3) * 6, g = 48 + (block % 3) * 6, b = 58 + (block % 3) * 6;
            p[0] = static_cast<std::uint8_t>(r);
            p[1] = static_cast<std::uint8_t>(g);
            p[2] = static_cast<std::uint8_t>(b);
            p[3] = 255;
        }
    }
    return image;
}

namespace {

// Takes this frame's draw requests: a new one for the same texture instance
// replaces the old one, as in the game.
FrameRecord takeDrawRequests() {
    const std::vector<substitute::DrawCall>& draws = substitute::record.draws;
    FrameRecord frame{secondsAfterRelease(), game.tick < releaseTick(), false, 0, 0};
    for (; game.drawsSeen < draws.size(); ++game.drawsSeen) {
        const DrawRequest request{draws[game.drawsSeen], game.tick, game.drawOrder++};
        auto same = std::find_if(game.requests.begin(), game.requests.end(), [&](const DrawRequest& r) {
            return takesThePlaceOf(request.call.id, request.call.instance, r.call.id, r.call.instance);
        });
        if (same != game.requests.end()) {
            *same = request;
        } else {
            game.requests.push_back(request);
        }
        frame.drawn = true;
        frame.textureId = request.call.id;
        frame.alpha = request.call.alpha;
    }
    return frame;
}

// The end of a frame (the plug-in's scriptWait): record it, capture the
// screen at each moment reached, then move the clock and the key to the next.
void endFrame(int frames) {
    SimulatedGameResult& result = *game.result;
    const FrameRecord frame = takeDrawRequests();
    result.frames.push_back(frame);
    const auto& moments = game.setup->moments;
    while (game.nextMoment < moments.size() && secondsAfterRelease() + 1e-9 >= moments[game.nextMoment]) {
        result.captures.push_back({moments[game.nextMoment], result.frames.size() - 1, frame, renderScreen()});
        ++game.nextMoment;
    }
    if (game.nextMoment >= moments.size() || game.frame >= frameLimit) {
        substitute::stopAfterFrames(frames);
        return;
    }
    ++game.frame;
    game.tick = startTick + static_cast<DWORD>((game.frame * 1000 + framesPerSecond / 2) / framesPerSecond);
    substitute::setTick(game.tick);
    // The player holds the configured key, whichever code it is.
    substitute::setKeyState(game.tick < releaseTick() ? static_cast<SHORT>(0x8000) : SHORT{0});
}

// The plug-in joins a Windows folder and a relative path; maps the
// backslashes back to open the file here.
std::string fileHere(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// As the game's Direct3D does: a PNG that decodes, at most 8,192 pixels a side.
bool gameCanLoad(const std::string& path) {
    RgbaImage image;
    return readPng(fileHere(path), image) && image.width <= 8192 && image.height <= 8192;
}

// Loads the image the plug-in asks for; ids count from 1 in order of creation.
int loadTexture(const std::string& path) {
    RgbaImage image;
    const bool loaded = readPng(fileHere(path), image);
    game.result->texturePaths.push_back(path);
    game.result->textureLoaded.push_back(loaded);
    game.textures.push_back(std::move(image));
    return static_cast<int>(game.textures.size());
}

}  // namespace

SimulatedGameResult playSimulatedGame(const SimulatedGame& setup) {
    SimulatedGameResult result;
    game = RunningGame{};
    game.setup = &setup;
    game.result = &result;
    game.background = setup.background.width > 0 ? scaled(setup.background, setup.screenWidth, setup.screenHeight)
                                                 : builtInBackground(setup.screenWidth, setup.screenHeight);
    for (std::size_t i = 3; i < game.background.pixels.size(); i += 4) game.background.pixels[i] = 255;
    result.aspectRatio = static_cast<float>(setup.screenWidth) / static_cast<float>(setup.screenHeight);

    loadLibraryAgain();
    substitute::setAspectRatio(result.aspectRatio);
    substitute::setPowerStatus(1, setup.chargePercent);
    substitute::setTick(game.tick);
    substitute::setKeyState(game.tick < releaseTick() ? static_cast<SHORT>(0x8000) : SHORT{0});
    substitute::setTextureIds(loadTexture);
    substitute::onFrame(endFrame);

    // The plug-in sees its folder as Windows would name it.
    std::string moduleName = fs::absolute(setup.pluginFolder).lexically_normal().string();
    if (!moduleName.empty() && moduleName.back() == '/') moduleName.pop_back();
    moduleName += "/Tallowmark.asi";
    std::replace(moduleName.begin(), moduleName.end(), '/', '\\');
    substitute::setModuleFileName(moduleName);
    // The substitute then ends the process, as the game does, if the plug-in
    // asks for an image the game cannot load.
    const std::string pluginFolder = moduleName.substr(0, moduleName.rfind('\\') + 1);
    for (const BatteryImage& image : batteryImages) {
        if (!gameCanLoad(pluginFolder + image.path)) substitute::setImageFileLoadable(pluginFolder + image.path, false);
    }

    // Settings are read from the current directory, as in the game folder.
    std::string settings;
    if (!setup.settingsFile.empty()) {
        std::ifstream in(setup.settingsFile, std::ios::binary);
        settings.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const substitute::WorkingFolder folder("simulated-game");
    if (!setup.settingsFile.empty()) folder.write(settings);

    const HINSTANCE module = substitute::pluginModuleHandle();
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    if (substitute::registeredScript() != nullptr) substitute::runScript(substitute::registeredScript());
    DllMain(module, DLL_PROCESS_DETACH, nullptr);
    return result;
}
