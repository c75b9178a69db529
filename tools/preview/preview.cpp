// Shows what a player would see, without the game: runs the plug-in's own code
// in the simulated game and writes a contact sheet of the screen at moments
// after the show key is released, plus a timeline of what was drawn.
//
//   tallowmark_preview [--settings FILE] [--charge PERCENT] [--resolution WxH]
//                      [--hold SECONDS] [--moments S,S,...] [--background PNG]
//                      [--textures FOLDER] [--output FILE]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/preview/contact_sheet.h"
#include "tools/simulated_game/simulated_game.h"

namespace fs = std::filesystem;

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: tallowmark_preview [options]\n"
                 "  --settings FILE     settings file to read (default: the sample Tallowmark.xml)\n"
                 "  --charge PERCENT    battery charge, 0-100, or 255 for no reading (default 47)\n"
                 "  --resolution WxH    screen size in pixels (default 1920x1080)\n"
                 "  --hold SECONDS      how long the show key is held (default 1)\n"
                 "  --moments LIST      seconds after release to show (default 0,1,2.25,2.75,3)\n"
                 "  --background PNG    a screenshot to draw over (default: a neutral scene)\n"
                 "  --textures FOLDER   folder holding battery_textures/ (default: the release images)\n"
                 "  --output FILE       contact sheet to write (default tallowmark-preview.png)\n");
}

template <typename T>
bool parseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseMoments(std::string_view text, std::vector<double>& moments) {
    moments.clear();
    while (!text.empty()) {
        const auto comma = text.find(',');
        double value = 0;
        if (!parseNumber(text.substr(0, comma), value) || value < 0) return false;
        moments.push_back(value);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !moments.empty() && std::is_sorted(moments.begin(), moments.end());
}

}  // namespace

int main(int argc, char** argv) {
    SimulatedGame game;
    game.settingsFile = TALLOWMARK_RELEASE_DIR "/Tallowmark.xml";
    game.pluginFolder = TALLOWMARK_RELEASE_DIR;
    std::string output = "tallowmark-preview.png";

    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            usage();
            return 0;
        }
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (option == "--settings") {
            game.settingsFile = value;
        } else if (option == "--charge") {
            unsigned charge = 0;
            ok = parseNumber(value, charge) && charge <= 255;
            game.chargePercent = static_cast<std::uint8_t>(charge);
        } else if (option == "--resolution") {
            const auto x = value.find('x');
            ok = x != std::string_view::npos && parseNumber(value.substr(0, x), game.screenWidth) &&
                 parseNumber(value.substr(x + 1), game.screenHeight) && game.screenWidth > 0 &&
                 game.screenHeight > 0 && game.screenWidth <= 16384 && game.screenHeight <= 16384;
        } else if (option == "--hold") {
            ok = parseNumber(value, game.keyHeldSeconds) && game.keyHeldSeconds >= 0.02 &&
                 game.keyHeldSeconds <= 600;
        } else if (option == "--moments") {
            ok = parseMoments(value, game.moments) && game.moments.back() <= 600;
        } else if (option == "--background") {
            ok = readPng(std::string(value), game.background);
            if (!ok) std::fprintf(stderr, "tallowmark_preview: cannot read %s as PNG\n", argv[i]);
        } else if (option == "--textures") {
            game.pluginFolder = value;
        } else if (option == "--output") {
            output = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "tallowmark_preview: bad option %s %s\n", argv[i - 1], argv[i]);
            usage();
            return 2;
        }
    }
    if (!fs::is_regular_file(game.settingsFile)) {
        std::fprintf(stderr, "tallowmark_preview: no settings file %s\n", game.settingsFile.c_str());
        return 2;
    }

    const SimulatedGameResult result = playSimulatedGame(game);
    printTimeline(stdout, game, result);
    if (!writePng(output, contactSheet(result))) {
        std::fprintf(stderr, "tallowmark_preview: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("preview: %s\n", fs::absolute(output).lexically_normal().c_str());
    return 0;
}
