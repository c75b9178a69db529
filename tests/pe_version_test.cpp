// The setup page's version reader in its two steps, on Windows files that the
// build links with mingw-w64 (fixtures/pe/) and on damaged copies of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "setup_page/engine/pe_version.h"

namespace {

using File = std::vector<std::uint8_t>;

File readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return File(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

File fixture(const char* name) {
    return readFile(std::string(TALLOWMARK_PE_FIXTURES) + "/" + name);
}

// The page's two steps on a whole file: the range from the file's head, then
// the version from as much of that range as the file holds (File.slice gives
// no more than the file has).
PeVersion versionOf(const File& file) {
    const std::span<const std::uint8_t> bytes(file);
    const PeResourceRange range = peResourceRange(bytes.first(std::min<std::size_t>(bytes.size(), peHeadSize)));
    if (!range.found) return {};
    const std::size_t start = std::min<std::size_t>(range.offset, bytes.size());
    const std::size_t length = std::min<std::size_t>(range.length, bytes.size() - start);
    return peVersion(bytes.subspan(start, length), range.baseRva);
}

std::uint16_t get16(const File& file, std::size_t at) {
    return static_cast<std::uint16_t>(file.at(at) | file.at(at + 1) << 8);
}
std::uint32_t get32(const File& file, std::size_t at) {
    return get16(file, at) | static_cast<std::uint32_t>(get16(file, at + 2)) << 16;
}
void put16(File& file, std::size_t at, std::uint16_t value) {
    file.at(at) = static_cast<std::uint8_t>(value);
    file.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}
void put32(File& file, std::size_t at, std::uint32_t value) {
    put16(file, at, static_cast<std::uint16_t>(value));
    put16(file, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Where the first UTF-16LE spelling of `text` starts in `file`, from `from` on.
std::size_t findText(const File& file, const std::string& text, std::size_t from = 0) {
    File units;
    for (const char c : text) units.insert(units.end(), {static_cast<std::uint8_t>(c), 0});
    const auto found = std::search(file.begin() + static_cast<std::ptrdiff_t>(from), file.end(), units.begin(),
                                   units.end());
    if (found == file.end()) ADD_FAILURE() << "no \"" << text << "\" in the file";
    return static_cast<std::size_t>(found - file.begin());
}

// Where the parts of a well-formed fixture lie in it (file offsets), found
// by walking it as the PE and resource formats lay it out.
struct Layout {
    std::size_t pe = 0;             // the PE signature
    std::size_t optional = 0;       // the optional header
    std::size_t resourceEntry = 0;  // the resource data directory: RVA, size
    std::size_t section = 0;        // the header of the section that holds the resources
    std::size_t directory = 0;      // the resource directory's root table
    std::uint32_t directoryRva = 0;
    std::uint32_t directorySize = 0;
    std::size_t typeEntry = 0;      // the root's RT_VERSION entry
    std::size_t names = 0;          // the name and language tables below it
    std::size_t languages = 0;
    std::size_t dataEntry = 0;      // RVA, size, code page, reserved
    std::size_t version = 0;        // the version resource: VS_VERSIONINFO
    std::size_t versionEnd = 0;
};

Layout layoutOf(const File& file) {
    Layout l;
    l.pe = get32(file, 0x3C);
    l.optional = l.pe + 24;
    const bool plus = get16(file, l.optional) == 0x20B;
    l.resourceEntry = l.optional + (plus ? 112 : 96) + 16;
    l.directoryRva = get32(file, l.resourceEntry);
    l.directorySize = get32(file, l.resourceEntry + 4);
    const std::size_t sections = l.optional + get16(file, l.pe + 20);
    std::uint32_t sectionRva = 0;
    for (std::size_t i = 0; i < get16(file, l.pe + 6); ++i) {
        const std::size_t header = sections + 40 * i;
        sectionRva = get32(file, header + 12);
        if (l.directoryRva >= sectionRva && l.directoryRva < sectionRva + get32(file, header + 8)) {
            l.section = header;
            break;
        }
    }
    EXPECT_NE(l.section, 0u) << "no section holds the resources";
    l.directory = get32(file, l.section + 20) + (l.directoryRva - sectionRva);
    const auto tableTarget = [&](std::size_t entry) { return l.directory + (get32(file, entry + 4) & 0x7FFFFFFF); };
    const std::size_t rootEntries = get16(file, l.directory + 12) + get16(file, l.directory + 14);
    for (std::size_t i = 0; i < rootEntries; ++i) {
        if (get32(file, l.directory + 16 + 8 * i) == 16) l.typeEntry = l.directory + 16 + 8 * i;
    }
    EXPECT_NE(l.typeEntry, 0u) << "no RT_VERSION";
    l.names = tableTarget(l.typeEntry);
    l.languages = tableTarget(l.names + 16);
    l.dataEntry = tableTarget(l.languages + 16);
    l.version = l.directory + (get32(file, l.dataEntry) - l.directoryRva);
    l.versionEnd = l.version + get32(file, l.dataEntry + 4);
    return l;
}

constexpr std::uint32_t version(std::uint32_t high, std::uint32_t low) {
    return high << 16 | low;
}

struct Expected {
    bool found;
    std::uint32_t ms;
    std::uint32_t ls;
    bool product;
};

void expectVersion(const PeVersion& got, const Expected& expected) {
    EXPECT_EQ(got.found, expected.found);
    EXPECT_EQ(got.fileVersionMS, expected.found ? expected.ms : 0u);
    EXPECT_EQ(got.fileVersionLS, expected.found ? expected.ls : 0u);
    EXPECT_EQ(got.productIsTallowmark, expected.found && expected.product);
}

constexpr Expected gameVersion{true, version(1, 0), version(3258, 0), false};
constexpr Expected pluginVersion{true, version(1, 0), version(0, 0), true};
constexpr Expected resourcesOnlyVersion{true, version(1, 2), version(3, 4), true};
constexpr Expected cannotTell{false, 0, 0, false};

struct Fixture {
    const char* name;
    Expected expected;
};
constexpr Fixture versioned[] = {
    {"stand_in_game.exe", gameVersion},
    {"plugin_like.dll", pluginVersion},
    {"resources_only.dll", resourcesOnlyVersion},
};

TEST(PeVersion, ReadsTheVersionOfEachFile) {
    for (const Fixture& f : versioned) {
        SCOPED_TRACE(f.name);
        const File file = fixture(f.name);
        ASSERT_GT(file.size(), peHeadSize / 2);
        // The range is the resource section's directory, as the headers give it.
        const Layout layout = layoutOf(file);
        const PeResourceRange range =
            peResourceRange(std::span(file).first(std::min<std::size_t>(file.size(), peHeadSize)));
        ASSERT_TRUE(range.found);
        EXPECT_EQ(range.offset, layout.directory);
        EXPECT_EQ(range.length, layout.directorySize);
        EXPECT_EQ(range.baseRva, layout.directoryRva);
        expectVersion(versionOf(file), f.expected);
    }
}

TEST(PeVersion, AProgramWithoutAVersionResourceCannotBeTold) {
    const File file = fixture("stand_in_game_without_version.exe");
    ASSERT_GT(file.size(), peHeadSize / 2);
    expectVersion(versionOf(file), cannotTell);
}

TEST(PeVersion, ReadsA32BitFile) {
    const std::string path = TALLOWMARK_PE32_FIXTURE;
    if (path.empty()) GTEST_SKIP() << "the build found no 32-bit linker (i686-w64-mingw32-gcc or lld-link)";
    const File file = readFile(path);
    ASSERT_GT(file.size(), 512u);
    ASSERT_EQ(get16(file, layoutOf(file).optional), 0x10B) << "not a PE32 file";
    expectVersion(versionOf(file), resourcesOnlyVersion);
}

// A file cut short, as a download or a copy that stopped: the version once
// the cut lies past the whole version block, "cannot tell" before.
TEST(PeVersion, ACutFileGivesTheVersionOnlyOnceItHoldsTheWholeBlock) {
    for (const Fixture& f : versioned) {
        const File file = fixture(f.name);
        ASSERT_GT(file.size(), peHeadSize / 2) << f.name;
        const Layout layout = layoutOf(file);
        ASSERT_LT(layout.versionEnd, file.size());
        std::vector<std::size_t> cuts;
        for (std::size_t cut = 0; cut < file.size(); cut += 64) cuts.push_back(cut);
        for (std::size_t cut = layout.versionEnd - 8; cut <= layout.versionEnd + 8; ++cut) cuts.push_back(cut);
        cuts.push_back(file.size());
        for (const std::size_t cut : cuts) {
            SCOPED_TRACE(std::string(f.name) + " cut at " + std::to_string(cut));
            expectVersion(versionOf(File(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut))),
                          cut >= layout.versionEnd ? f.expected : cannotTell);
        }
    }
}

struct Damage {
    const char* what;
    void (*damage)(File& file, const Layout& layout);
};

// Headers, directory entries and version blocks that make no sense: each
// gives "cannot tell", and none reads out of bounds or loops (the sanitize
// build runs these under AddressSanitizer and UndefinedBehaviorSanitizer).
TEST(PeVersion, DamagedFilesCannotBeTold) {
    using L = const Layout&;
    const Damage cases[] = {
        {"no MZ", [](File& f, L) { f[1] = 'X'; }},
        {"no PE signature", [](File& f, L l) { f[l.pe + 1] = 'F'; }},
        {"e_lfanew past the head", [](File& f, L) { put32(f, 0x3C, peHeadSize); }},
        {"e_lfanew at the head's end", [](File& f, L) { put32(f, 0x3C, peHeadSize - 4); }},
        {"e_lfanew at the file's end", [](File& f, L) { put32(f, 0x3C, static_cast<std::uint32_t>(f.size())); }},
        {"e_lfanew 0xFFFFFFFF", [](File& f, L) { put32(f, 0x3C, 0xFFFFFFFF); }},
        {"optional header of no known kind", [](File& f, L l) { put16(f, l.optional, 0x30B); }},
        {"optional header too short for the resource entry",
         [](File& f, L l) { put16(f, l.pe + 20, static_cast<std::uint16_t>(l.resourceEntry - l.optional + 4)); }},
        {"optional header past the head", [](File& f, L l) { put16(f, l.pe + 20, 0xFFFF); }},
        // NumberOfRvaAndSizes lies just before the data directories.
        {"two data directories only", [](File& f, L l) { put32(f, l.resourceEntry - 16 - 4, 2); }},
        {"no resource RVA", [](File& f, L l) { put32(f, l.resourceEntry, 0); }},
        {"resource size 0", [](File& f, L l) { put32(f, l.resourceEntry + 4, 0); }},
        {"resource size 0xFFFFFFFF", [](File& f, L l) { put32(f, l.resourceEntry + 4, 0xFFFFFFFF); }},
        {"resource RVA in no section", [](File& f, L l) { put32(f, l.resourceEntry, 0x7FFF0000); }},
        {"resource section virtual size 0xFFFFFFFF", [](File& f, L l) { put32(f, l.section + 8, 0xFFFFFFFF); }},
        {"resource section raw size 0xFFFFFFFF", [](File& f, L l) { put32(f, l.section + 16, 0xFFFFFFFF); }},
        {"resource section raw data past 4 GB", [](File& f, L l) { put32(f, l.section + 20, 0xFFFFFF00); }},
        {"resource section without raw data", [](File& f, L l) { put32(f, l.section + 16, 0); }},
        {"no sections", [](File& f, L l) { put16(f, l.pe + 6, 0); }},
        {"section table past the head", [](File& f, L l) { put16(f, l.pe + 6, 0xFFFF); }},
        {"root with 0xFFFF numbered entries", [](File& f, L l) { put16(f, l.directory + 14, 0xFFFF); }},
        {"root with 0xFFFF named entries", [](File& f, L l) { put16(f, l.directory + 12, 0xFFFF); }},
        {"root without entries", [](File& f, L l) { put16(f, l.directory + 14, 0); }},
        {"no RT_VERSION", [](File& f, L l) { put32(f, l.typeEntry, 17); }},
        {"RT_VERSION entry points at data",
         [](File& f, L l) { put32(f, l.typeEntry + 4, get32(f, l.typeEntry + 4) & 0x7FFFFFFF); }},
        {"RT_VERSION table past the range", [](File& f, L l) { put32(f, l.typeEntry + 4, 0xFFFFFFF0); }},
        {"name table with 0xFFFF entries", [](File& f, L l) { put16(f, l.names + 14, 0xFFFF); }},
        {"name table without entries", [](File& f, L l) { put16(f, l.names + 14, 0); }},
        {"name entry points at data",
         [](File& f, L l) { put32(f, l.names + 20, get32(f, l.names + 20) & 0x7FFFFFFF); }},
        {"language entry points at the root table", [](File& f, L l) { put32(f, l.languages + 20, 0x80000000); }},
        {"language entry marks its data entry a table",
         [](File& f, L l) { put32(f, l.languages + 20, get32(f, l.languages + 20) | 0x80000000); }},
        {"language entry points past the range", [](File& f, L l) { put32(f, l.languages + 20, 0x7FFFFFF8); }},
        {"data entry RVA below the range", [](File& f, L l) { put32(f, l.dataEntry, l.directoryRva - 4); }},
        {"data entry RVA past the range",
         [](File& f, L l) { put32(f, l.dataEntry, l.directoryRva + l.directorySize); }},
        {"data entry RVA 0xFFFFFFFF", [](File& f, L l) { put32(f, l.dataEntry, 0xFFFFFFFF); }},
        {"data entry size 0xFFFFFFFF", [](File& f, L l) { put32(f, l.dataEntry + 4, 0xFFFFFFFF); }},
        {"data entry size too small for the block", [](File& f, L l) { put32(f, l.dataEntry + 4, 40); }},
        {"version block longer than its data", [](File& f, L l) { put16(f, l.version, 0xFFFF); }},
        {"version block shorter than its header", [](File& f, L l) { put16(f, l.version, 4); }},
        {"version block without its key", [](File& f, L l) { f[l.version + 6 + 2 * 10] = 'X'; }},
        {"version block key without its end", [](File& f, L l) { put16(f, l.version, 6 + 2 * 15); }},
        {"version block ending with its key", [](File& f, L l) { put16(f, l.version, 6 + 2 * 16); }},
        {"no VS_FIXEDFILEINFO", [](File& f, L l) { put16(f, l.version + 2, 0); }},
        {"VS_FIXEDFILEINFO too long", [](File& f, L l) { put16(f, l.version + 2, 0xFFF0); }},
        {"VS_FIXEDFILEINFO signature changed", [](File& f, L l) { f[l.version + 40] ^= 1; }},
        {"StringFileInfo longer than its parent",
         [](File& f, L l) { put16(f, findText(f, "StringFileInfo", l.version) - 6, 0xFFFF); }},
        {"string table shorter than its header",
         [](File& f, L l) { put16(f, findText(f, "040904B0", l.version) - 6, 5); }},
        {"string longer than its table",
         [](File& f, L l) { put16(f, findText(f, "ProductName", l.version) - 6, 0x1000); }},
    };
    const File good = fixture("plugin_like.dll");
    ASSERT_GT(good.size(), peHeadSize);
    const Layout layout = layoutOf(good);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        File file = good;
        c.damage(file, layout);
        ASSERT_NE(file, good);
        expectVersion(versionOf(file), cannotTell);
    }
}

// Changed strings of a well-formed file: the version stands, the product is
// Tallowmark only for the key ProductName (in any case, as Windows looks it
// up) with the value "Tallowmark" exactly.
TEST(PeVersion, OnlyAProductNameOfTallowmarkNamesThePlugin) {
    struct Case {
        const char* what;
        void (*change)(File& file, std::size_t key, std::size_t value);  // where ProductName and its value start
        bool product;
    };
    const Case cases[] = {
        {"as built", [](File&, std::size_t, std::size_t) {}, true},
        {"key in capitals", [](File& f, std::size_t key, std::size_t) { f[key + 2] = 'R', f[key + 16] = 'A'; }, true},
        {"another key", [](File& f, std::size_t key, std::size_t) { f[key + 20] = 'f'; }, false},
        {"value in another case", [](File& f, std::size_t, std::size_t value) { f[value] = 't'; }, false},
        {"another value", [](File& f, std::size_t, std::size_t value) { f[value + 18] = 'c'; }, false},
        // "Tallowmarks": the name with a letter more, in place of its NUL.
        {"value that only starts with it", [](File& f, std::size_t, std::size_t value) { f[value + 20] = 's'; },
         false},
        {"value cut short by a NUL", [](File& f, std::size_t, std::size_t value) { f[value + 12] = 0; }, false},
        {"value cut short by its length",
         [](File& f, std::size_t key, std::size_t) { put16(f, key - 4, 5); }, false},
        {"value length in bytes", [](File& f, std::size_t key, std::size_t) { put16(f, key - 4, 22); }, true},
        {"value length without its NUL", [](File& f, std::size_t key, std::size_t) { put16(f, key - 4, 10); }, true},
        {"value length 0", [](File& f, std::size_t key, std::size_t) { put16(f, key - 4, 0); }, false},
        // A zero length ends a list of blocks, as padding would.
        {"strings after a zero length",
         [](File& f, std::size_t, std::size_t) { put16(f, findText(f, "040904B0") + 18, 0); }, false},
        {"VarFileInfo zeroed",
         [](File& f, std::size_t, std::size_t) { put16(f, findText(f, "VarFileInfo") - 6, 0); }, true},
    };
    const File good = fixture("plugin_like.dll");
    ASSERT_GT(good.size(), peHeadSize);
    const std::size_t key = findText(good, "ProductName");
    const std::size_t value = findText(good, "Tallowmark", key);
    ASSERT_EQ(get16(good, key - 4), 11) << "wValueLength counts the value's units and its NUL";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        File file = good;
        c.change(file, key, value);
        expectVersion(versionOf(file), {true, pluginVersion.ms, pluginVersion.ls, c.product});
    }
}

// The range is what the file holds of the resource directory, at most 1 MiB,
// from the directory's RVA on; none when the file holds none of it.
TEST(PeResourceRange, TakesTheFileBackedPartOfTheDirectoryUpTo1MiB) {
    struct Case {
        const char* what;
        std::uint32_t into;  // where the directory lies in its section
        std::uint32_t directorySize, virtualSize, rawSize;
        bool found;
        std::uint32_t length;
        bool versionFound;
    };
    const File good = fixture("stand_in_game.exe");
    ASSERT_GT(good.size(), peHeadSize);
    const Layout layout = layoutOf(good);
    const std::uint32_t size = layout.directorySize;
    const std::uint32_t rawSize = get32(good, layout.section + 16);
    ASSERT_GT(rawSize, size);
    const Case cases[] = {
        {"as built", 0, size, size, rawSize, true, size, true},
        {"a directory of 2 MiB", 0, 0x200000, 0x200000, 0x200000, true, peResourceLimit, true},
        {"a directory of 1 MiB and one byte", 0, peResourceLimit + 1, 0x200000, 0x200000, true, peResourceLimit, true},
        {"no virtual size: the raw size counts", 0, size, 0, rawSize, true, size, true},
        {"raw data shorter than the directory", 0, size, size, 0x100, true, 0x100, false},
        {"no raw data", 0, size, size, 0, false, 0, false},
        // Only the RVA moves, so the bytes there hold no directory.
        {"a directory 64 bytes into its section", 0x40, size, 0x1000, rawSize, true, std::min(size, rawSize - 0x40),
         false},
        {"a directory past its section's raw data", 0x400, size, 0x1000, rawSize, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        File file = good;
        put32(file, layout.resourceEntry, layout.directoryRva + c.into);
        put32(file, layout.resourceEntry + 4, c.directorySize);
        put32(file, layout.section + 8, c.virtualSize);
        put32(file, layout.section + 16, c.rawSize);
        file.resize(std::max<std::size_t>(file.size(), layout.directory + c.rawSize));
        const PeResourceRange range = peResourceRange(std::span(file).first(peHeadSize));
        EXPECT_EQ(range.found, c.found);
        EXPECT_EQ(range.offset, c.found ? layout.directory + c.into : 0u);
        EXPECT_EQ(range.length, c.length);
        EXPECT_EQ(range.baseRva, c.found ? layout.directoryRva + c.into : 0u);
        expectVersion(versionOf(file), c.versionFound ? gameVersion : cannotTell);
    }
}

}  // namespace
