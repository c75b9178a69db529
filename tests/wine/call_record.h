// Reading the stand-in host's call record: one call a line, frames between
// "frame N" markers, arguments as name=value.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "stand_in_host.h"

// One frame of the record: the lines after its "frame N" marker.
struct Frame {
    std::string marker;
    std::vector<std::string> lines;

    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }
};

struct Record {
    std::vector<std::string> lines;
    std::vector<Frame> frames;

    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

// The stand-in host's record so far, split into lines and frames.
inline Record takeRecord() {
    Record record;
    std::istringstream in(recordText());
    for (std::string line; std::getline(in, line);) {
        record.lines.push_back(line);
        if (line.rfind("frame ", 0) == 0) {
            record.frames.push_back({line, {}});
        } else if (!record.frames.empty()) {
            record.frames.back().lines.push_back(line);
        }
    }
    return record;
}

// The value after "name=" in `line`, up to the next space.
inline std::string field(const std::string& line, const std::string& name) {
    const auto at = line.find(name + "=");
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 1;
    return line.substr(start, line.find(' ', start) - start);
}

inline std::vector<std::string> draws(const Frame& frame) {
    std::vector<std::string> found;
    for (const auto& line : frame.lines) {
        if (line.rfind("drawTexture", 0) == 0) found.push_back(line);
    }
    return found;
}

// The sixteen draw arguments as text: four integers, then twelve float bit patterns.
inline std::vector<std::string> drawArguments(const std::string& line) {
    std::vector<std::string> args = {field(line, "id"), field(line, "index"), field(line, "level"),
                                     field(line, "time")};
    std::stringstream floats(field(line, "floats"));
    for (std::string item; std::getline(floats, item, ',');) args.push_back(item);
    return args;
}
