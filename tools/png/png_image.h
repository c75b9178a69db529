// RGBA images in memory and their PNG files (8 bits per channel, straight alpha).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

RgbaImage makeImage(int width, int height);

// Reads any PNG as 8-bit RGBA; false (and an empty image) when it cannot.
bool readPng(const std::string& path, RgbaImage& image);

// Writes `image` as an 8-bit RGBA PNG with fixed settings, so the same pixels
// always give the same bytes. Returns false on failure.
bool writePng(const std::string& path, const RgbaImage& image);
