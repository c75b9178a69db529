// The file version of a Windows PE file (GTA5.exe, Tallowmark.asi), read in
// the two steps a page can take through File.slice: the file's first bytes
// say where its resources lie; those bytes give the version resource. Every
// read is checked against the bytes given, so a damaged or hostile file gives
// found = false and nothing worse. No allocation, no exceptions.
#pragma once

#include <cstdint>
#include <span>

// How much of the file's start peResourceRange reads: the headers and the
// section table of an ordinary PE file lie in its first 4 KB.
inline constexpr std::uint32_t peHeadSize = 4096;
// The most of the resources that peResourceRange asks for: 1 MiB.
inline constexpr std::uint32_t peResourceLimit = 1048576;

struct PeResourceRange {
    bool found = false;
    std::uint32_t offset = 0;   // file offset of the range's first byte: the resource directory
    std::uint32_t length = 0;   // bytes from there, 1 to peResourceLimit
    std::uint32_t baseRva = 0;  // the RVA that the range's first byte has
};

// Where the resources lie in the file that starts with `head` (its first
// peHeadSize bytes, or the whole file when smaller), from the DOS, PE, COFF
// and optional headers (PE32 or PE32+) and the section table, which must all
// lie within `head`. found = false when the file has no resources or the
// headers make no sense.
PeResourceRange peResourceRange(std::span<const std::uint8_t> head);

struct PeVersion {
    bool found = false;
    std::uint32_t fileVersionMS = 0;    // VS_FIXEDFILEINFO's dwFileVersionMS: major << 16 | minor
    std::uint32_t fileVersionLS = 0;    // dwFileVersionLS: build << 16 | revision
    bool productIsTallowmark = false;  // a string table holds ProductName "Tallowmark"
};

// The version resource (type RT_VERSION, its first name, its first language)
// of the resources in `resources`, the bytes of a peResourceRange range (or
// fewer, when the file ends sooner) whose first byte has RVA `baseRva`.
// found = false unless the whole version block lies within them, well formed.
PeVersion peVersion(std::span<const std::uint8_t> resources, std::uint32_t baseRva);
