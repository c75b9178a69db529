#include "setup_page/engine/pe_version.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// Positions and lengths are 64-bit, so that no sum of two 32-bit fields of
// the file can wrap around, in the 32-bit WebAssembly build either.
using Position = std::uint64_t;

constexpr Position addressSpace = Position{1} << 32;

// Bytes of the file with little-endian reads that check their bounds: a read
// past the end gives 0, though every caller rules that out with fits first.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    Position size() const { return bytes_.size(); }
    bool fits(Position at, Position length) const { return at <= size() && length <= size() - at; }

    std::uint16_t u16(Position at) const {
        if (!fits(at, 2)) return 0;
        const auto i = static_cast<std::size_t>(at);
        return static_cast<std::uint16_t>(bytes_[i] | bytes_[i + 1] << 8);
    }
    std::uint32_t u32(Position at) const {
        if (!fits(at, 4)) return 0;
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

constexpr std::uint16_t dosSignature = 0x5A4D;       // "MZ"
constexpr std::uint32_t peSignature = 0x00004550;    // "PE\0\0"
constexpr std::uint16_t pe32Magic = 0x10B;
constexpr std::uint16_t pe32PlusMagic = 0x20B;
constexpr Position coffHeaderSize = 20;
constexpr Position sectionHeaderSize = 40;
constexpr Position resourceDirectoryIndex = 2;

}  // namespace

PeResourceRange peResourceRange(std::span<const std::uint8_t> head) {
    const Bytes h(head);
    if (!h.fits(0, 64) || h.u16(0) != dosSignature) return {};
    const Position pe = h.u32(0x3C);  // e_lfanew
    if (!h.fits(pe, 4 + coffHeaderSize) || h.u32(pe) != peSignature) return {};
    const Position sectionCount = h.u16(pe + 6);
    const Position optionalSize = h.u16(pe + 20);
    const Position optional = pe + 4 + coffHeaderSize;
    if (!h.fits(optional, optionalSize) || optionalSize < 2) return {};

    // NumberOfRvaAndSizes and the data directories follow the fields whose
    // widths differ between PE32 and PE32+.
    Position countAt = 0;
    Position directories = 0;
    switch (h.u16(optional)) {
        case pe32Magic:
            countAt = 92;
            directories = 96;
            break;
        case pe32PlusMagic:
            countAt = 108;
            directories = 112;
            break;
        default:
            return {};
    }
    const Position resourceEntry = directories + 8 * resourceDirectoryIndex;
    if (optionalSize < resourceEntry + 8 || h.u32(optional + countAt) <= resourceDirectoryIndex) return {};
    const Position rva = h.u32(optional + resourceEntry);
    const Position size = h.u32(optional + resourceEntry + 4);
    if (rva == 0 || size == 0) return {};

    const Position sections = optional + optionalSize;
    if (sectionCount == 0 || !h.fits(sections, sectionCount * sectionHeaderSize)) return {};
    for (Position i = 0; i < sectionCount; ++i) {
        const Position section = sections + i * sectionHeaderSize;
        const Position virtualSize = h.u32(section + 8);
        const Position address = h.u32(section + 12);
        const Position rawSize = h.u32(section + 16);
        const Position rawOffset = h.u32(section + 20);
        // The loader takes the raw size when the virtual size is missing.
        const Position extent = virtualSize != 0 ? virtualSize : rawSize;
        if (rva < address || rva - address >= extent) continue;

        // A section past the end of any address space or file, or a directory
        // that runs out of its section, is no real file's.
        if (address + extent > addressSpace || rawOffset + rawSize > addressSpace || rva + size > address + extent) {
            return {};
        }
        // What lies past the raw data is zeros in memory and in no file.
        const Position into = rva - address;
        if (into >= rawSize) return {};
        const Position length = std::min({size, rawSize - into, Position{peResourceLimit}});
        return {true, static_cast<std::uint32_t>(rawOffset + into), static_cast<std::uint32_t>(length),
                static_cast<std::uint32_t>(rva)};
    }
    return {};
}

namespace {

// The resource directory: three levels of tables (type, name, language),
// each table 16 bytes and then its entries, 8 bytes each, named ones first.
// An entry's second field is the offset, from the directory's start, of a
// table (its top bit set) or of a data entry (RVA, size, code page, reserved).
constexpr std::uint32_t versionType = 16;  // RT_VERSION
constexpr std::uint32_t tableBit = 0x80000000;

struct Table {
    Position entries;  // where the first entry lies
    Position count;    // named and numbered entries together
};

// The table at `at`, when all of its entries lie within the bytes.
std::optional<Table> tableAt(const Bytes& r, Position at) {
    if (!r.fits(at, 16)) return std::nullopt;
    const Table table{at + 16, Position{r.u16(at + 12)} + r.u16(at + 14)};
    if (!r.fits(table.entries, table.count * 8)) return std::nullopt;
    return table;
}

// The second field of the first entry of the table at `at`, when the table
// has one and it points at a table (`toTable`) or at a data entry.
std::optional<Position> firstEntryOf(const Bytes& r, Position at, bool toTable) {
    const std::optional<Table> table = tableAt(r, at);
    if (!table || table->count == 0) return std::nullopt;
    const std::uint32_t target = r.u32(table->entries + 4);
    if (((target & tableBit) != 0) != toTable) return std::nullopt;
    return target & ~tableBit;
}

// The version resource, VS_VERSIONINFO, is a tree of blocks, each: its length
// (wLength, in bytes), its value's length, its type, its key (UTF-16LE, NUL
// ended), padding to 4 bytes, its value, padding, and its children. Offsets
// align to 4 bytes from the start of the resource.
constexpr Position blockHeaderSize = 6;
constexpr Position fixedFileInfoSize = 52;
constexpr std::uint32_t fixedFileInfoSignature = 0xFEEF04BD;

constexpr Position aligned(Position at) {
    return (at + 3) & ~Position{3};
}

struct Block {
    Position end;          // one past its last byte
    Position valueLength;  // wValueLength: bytes for binary values, UTF-16 units for text
    Position key;          // its key's first unit
    Position keyEnd;       // its key's NUL
    Position value;        // its value's first byte, or `end` when the block holds none
};

// The block at `at`, when it lies within [at, end) and its key ends in it.
std::optional<Block> blockAt(const Bytes& v, Position at, Position end) {
    if (at > end || end - at < blockHeaderSize) return std::nullopt;
    const Position length = v.u16(at);
    if (length < blockHeaderSize || length > end - at) return std::nullopt;
    Block block{at + length, v.u16(at + 2), at + blockHeaderSize, at + blockHeaderSize, 0};
    while (block.keyEnd + 2 <= block.end && v.u16(block.keyEnd) != 0) block.keyEnd += 2;
    if (block.keyEnd + 2 > block.end) return std::nullopt;
    block.value = std::min(aligned(block.keyEnd + 2), block.end);
    return block;
}

constexpr std::uint16_t asciiLower(std::uint16_t unit) {
    return unit >= 'A' && unit <= 'Z' ? static_cast<std::uint16_t>(unit + ('a' - 'A')) : unit;
}

// Whether the UTF-16 units in [from, to) spell `text` (ASCII), letter case
// ignored when `anyCase` (Windows looks keys up so).
bool spells(const Bytes& v, Position from, Position to, const char* text, bool anyCase) {
    Position at = from;
    for (; *text != '\0'; ++text, at += 2) {
        if (at + 2 > to) return false;
        const auto expected = static_cast<std::uint16_t>(static_cast<unsigned char>(*text));
        const std::uint16_t unit = v.u16(at);
        if (anyCase ? asciiLower(unit) != asciiLower(expected) : unit != expected) return false;
    }
    return at == to;
}

bool keyIs(const Bytes& v, const Block& block, const char* key) {
    return spells(v, block.key, block.keyEnd, key, true);
}

// A text value: its UTF-16 units up to its NUL, within wValueLength units
// and within the block.
bool textIs(const Bytes& v, const Block& block, const char* text) {
    const Position limit = std::min(block.end, block.value + 2 * block.valueLength);
    Position end = block.value;
    while (end + 2 <= limit && v.u16(end) != 0) end += 2;
    return spells(v, block.value, end, text, false);
}

// Calls `each` on every child block in [from, end), each at the next 4-byte
// boundary; a zero length ends the list, as padding does. False when a child
// does not fit or `each` says so. Every step moves on by at least 8 bytes.
template <typename Each>
bool eachChild(const Bytes& v, Position from, Position end, Each each) {
    for (Position at = aligned(from); at < end && end - at >= blockHeaderSize; at = aligned(at)) {
        if (v.u16(at) == 0) break;
        const std::optional<Block> child = blockAt(v, at, end);
        if (!child || !each(*child)) return false;
        at = child->end;
    }
    return true;
}

}  // namespace

PeVersion peVersion(std::span<const std::uint8_t> resources, std::uint32_t baseRva) {
    const Bytes r(resources);
    const std::optional<Table> types = tableAt(r, 0);
    if (!types) return {};
    std::optional<Position> names;
    for (Position i = 0; i < types->count && !names; ++i) {
        const Position entry = types->entries + 8 * i;
        const std::uint32_t target = r.u32(entry + 4);
        if (r.u32(entry) == versionType && (target & tableBit) != 0) names = target & ~tableBit;
    }
    if (!names) return {};
    const std::optional<Position> languages = firstEntryOf(r, *names, true);
    if (!languages) return {};
    const std::optional<Position> dataEntry = firstEntryOf(r, *languages, false);
    if (!dataEntry || !r.fits(*dataEntry, 16)) return {};
    const Position dataRva = r.u32(*dataEntry);
    const Position dataSize = r.u32(*dataEntry + 4);
    if (dataRva < baseRva || !r.fits(dataRva - baseRva, dataSize)) return {};

    const Bytes v(resources.subspan(static_cast<std::size_t>(dataRva - baseRva), static_cast<std::size_t>(dataSize)));
    const std::optional<Block> root = blockAt(v, 0, v.size());
    if (!root || !keyIs(v, *root, "VS_VERSION_INFO") || root->valueLength < fixedFileInfoSize ||
        root->valueLength > root->end - root->value || v.u32(root->value) != fixedFileInfoSignature) {
        return {};
    }

    PeVersion version{true, v.u32(root->value + 8), v.u32(root->value + 12), false};
    // StringFileInfo, its string tables (one per language and code page),
    // their strings.
    const bool whole = eachChild(v, root->value + root->valueLength, root->end, [&](const Block& info) {
        if (!keyIs(v, info, "StringFileInfo")) return true;
        return eachChild(v, info.value, info.end, [&](const Block& table) {
            return eachChild(v, table.value, table.end, [&](const Block& string) {
                if (keyIs(v, string, "ProductName") && textIs(v, string, "Tallowmark")) {
                    version.productIsTallowmark = true;
                }
                return true;
            });
        });
    });
    if (!whole) return {};
    return version;
}
