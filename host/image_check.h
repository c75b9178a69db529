// Which files the host can make a texture of. Script Hook V does not return an
// error for an image it cannot load: it ends the game. So the plug-in asks it
// only for files that pass this check, and the setup page judges a player's
// images by the same rule.
#pragma once

#include <cstddef>
#include <cstdint>

// How much of a file the check reads: the PNG signature with the IHDR chunk's
// length, type, width and height, and the IEND chunk that closes the file.
inline constexpr std::size_t imageHeadSize = 33;
inline constexpr std::size_t imageTailSize = 12;

// The largest texture side at Direct3D 10's feature level, the lowest the
// game runs on.
inline constexpr std::uint32_t largestTextureSide = 8192;

// Whether a file of `fileSize` bytes whose first imageHeadSize bytes are
// `head` and whose last imageTailSize bytes are `tail` is a PNG the host can
// load: the signature, an IHDR of length 13 whose width and height are each
// 1 to largestTextureSide, and an IEND at the very end (a file cut short has
// none). A file too short to hold both apart is refused, and then `head` and
// `tail` are not read.
bool loadableImage(std::uint64_t fileSize, const unsigned char* head, const unsigned char* tail);

// The host operation: whether the file at `path` (zero-terminated, ANSI) opens
// and passes loadableImage. Reads about 45 bytes; runs at start-up only.
bool imageFileLoadable(const char* path);
