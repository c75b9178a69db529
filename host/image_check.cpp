#include "host/image_check.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr std::array<unsigned char, 16> signatureAndHeaderStart = {
    0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  // the PNG signature
    0, 0, 0, 13, 'I', 'H', 'D', 'R',             // IHDR, always 13 bytes long and first
};
// IEND has no data, so its length, type and CRC are the same in every file.
constexpr std::array<unsigned char, imageTailSize> endChunk = {
    0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82,
};
static_assert(std::size(signatureAndHeaderStart) + 8 <= imageHeadSize, "the head holds width and height");

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

bool sideFits(std::uint32_t side) {
    return side >= 1 && side <= largestTextureSide;
}

}  // namespace

bool loadableImage(std::uint64_t fileSize, const unsigned char* head, const unsigned char* tail) {
    if (fileSize < imageHeadSize + imageTailSize) return false;
    const unsigned char* dimensions = head + std::size(signatureAndHeaderStart);
    return std::equal(signatureAndHeaderStart.begin(), signatureAndHeaderStart.end(), head) &&
           sideFits(bigEndian32(dimensions)) && sideFits(bigEndian32(dimensions + 4)) &&
           std::equal(endChunk.begin(), endChunk.end(), tail);
}
