// What the page's JavaScript calls in the engine, besides the plug-in's own
// entry (DllMain): its tables, the report, the settings file writer, the
// number fields' decimal-comma rule, the reader run again on a changed file
// with the report on it, a probe of the draw request, the game's screen
// rules, the reader of a file's version and the plug-in's image check.
// Texts stay valid until the next call that returns one; texts from the page
// come in the text buffer, each as its address and its length in bytes. setup_page/engine/engine.d.ts declares them for
// the page, and a test holds the two to the built module.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/image_check.h"
#include "indicator/battery_textures.h"
#include "indicator/draw_indicator.h"
#include "plugin/indicator_loop.h"
#include "settings/settings.h"
#include "setup_page/engine/decimal_comma.h"
#include "setup_page/engine/game_screen.h"
#include "setup_page/engine/keys.h"
#include "setup_page/engine/pe_version.h"
#include "setup_page/engine/report_json.h"
#include "setup_page/engine/settings_file.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::string text;
std::string textInput;

const char* returned(std::string value) {
    text = std::move(value);
    return text.c_str();
}

// A text the page passed: `length` bytes at `address`.
std::string_view pageText(const char* address, int length) {
    return address != nullptr && length > 0 ? std::string_view(address, static_cast<std::size_t>(length))
                                            : std::string_view{};
}

float box[4];

}  // namespace

// Everything the page needs to know once, in one answer: the settings (their
// elements, the page's names, forms and places in the settings record), the
// file names, the images as the plug-in asks for them with their charges,
// how much of a file the image check reads, and the key table.
PAGE_EXPORT(pageTables) const char* pageTables() {
    return returned(pageTablesJson(
        {settingFields, settingsFileName, TALLOWMARK_PLUGIN_FILE_NAME, batteryImages, keys, powerPollIntervalMs}));
}

PAGE_EXPORT(settingsReport) const char* settingsReport() {
    return returned(reportJson(reportOnSettingsFile()));
}

// The record the plug-in stores its values in, laid out as pageTables says.
PAGE_EXPORT(settingsAddress) const IndicatorSettings* settingsAddress() {
    return &indicatorSettings;
}

// The reader once more, on whatever the page's file system now holds, as a
// fresh load reads the file, and the report on what it read: one opening
// and one parse of the file for both, the report's JSON the answer.
PAGE_EXPORT(readSettingsAndReport) const char* readSettingsAndReport() {
    return returned(reportJson(readAndReportOnSettingsFile()));
}

// One draw request for the present settings and charge, as the loop makes it
// while the key is held; the page takes it aside instead of drawing it.
PAGE_EXPORT(probeDraw) void probeDraw() {
    drawIndicator(1.0f);
}

PAGE_EXPORT(keyName) const char* exportedKeyName(std::int32_t code) {
    return keyName(code);
}

// A key code as the file writes it ("0x72", "-0x5"): the page shows a code
// in the same text Save writes.
PAGE_EXPORT(keyCodeText) const char* exportedKeyCodeText(std::int32_t code) {
    return returned(keyCodeText(code));
}

// The file Save writes for these values.
PAGE_EXPORT(settingsFileText)
const char* exportedSettingsFileText(std::int32_t showIndicatorKey, float sizeX, float sizeY, float posX, float posY) {
    return returned(settingsFileText({showIndicatorKey, sizeX, sizeY, posX, posY}));
}

// The same file with one element holding the text the player typed (the
// element's name and the text in the text buffer); null where the name is
// none of the settings' elements.
PAGE_EXPORT(typedSettingsFileText)
const char* typedSettingsFileText(std::int32_t showIndicatorKey, float sizeX, float sizeY, float posX, float posY,
                                  const char* name, int nameLength, const char* typed, int typedLength) {
    const std::optional<std::string> file = settingsFileText(
        {showIndicatorKey, sizeX, sizeY, posX, posY}, {pageText(name, nameLength), pageText(typed, typedLength)});
    return file ? returned(*file) : nullptr;
}
// Room for `size` bytes of the page's texts (UTF-8, no terminator needed),
// valid until the next call; null for a negative size.
PAGE_EXPORT(textBuffer) char* textBuffer(int size) {
    if (size < 0) return nullptr;
    textInput.assign(static_cast<std::size_t>(size), '\0');
    return textInput.data();
}

// The text a number field puts in the file for `length` bytes typed at
// `typed`, where it is a number written with a decimal comma; null where
// the field's text goes into the file as typed.
PAGE_EXPORT(commaAsPoint) const char* exportedCommaAsPoint(const char* typed, int length) {
    const std::optional<std::string> pointed = commaAsPoint(pageText(typed, length));
    return pointed ? returned(*pointed) : nullptr;
}

PAGE_EXPORT(floatText) const char* floatText(float value) {
    return returned(shortestFloatText(value));
}

PAGE_EXPORT(screenBox)
const float* screenBox(float sizeX, float sizeY, float centreX, float centreY, float posX, float posY,
                       float aspectRatio, int width, int height) {
    const ScreenBox b = screenBoxOf({sizeX, sizeY, centreX, centreY, posX, posY, aspectRatio}, width, height);
    box[0] = b.left, box[1] = b.top, box[2] = b.width, box[3] = b.height;
    return box;
}
PAGE_EXPORT(requestShows) int exportedRequestShows(std::uint32_t drawnAt, std::uint32_t now, int timeMs) {
    return requestShows(drawnAt, now, timeMs) ? 1 : 0;
}
PAGE_EXPORT(takesThePlaceOf) int exportedTakesThePlaceOf(int newId, int newInstance, int oldId, int oldInstance) {
    return takesThePlaceOf(newId, newInstance, oldId, oldInstance) ? 1 : 0;
}
PAGE_EXPORT(drawnBefore) int exportedDrawnBefore(int levelA, int orderA, int levelB, int orderB) {
    return drawnBefore(levelA, orderA, levelB, orderB) ? 1 : 0;
}
PAGE_EXPORT(shownOpacity) float exportedShownOpacity(float alpha) {
    return shownOpacity(alpha);
}

// The file version of GTA5.exe and of Tallowmark.asi, in two steps, since the
// page reads a file only in slices: it writes the file's first peHeadSize
// bytes into the input buffer and asks where the resources lie, then writes
// that range and asks for the version. Each answer stays valid until the
// same export is called again.
namespace {

std::vector<std::uint8_t> input;
std::uint32_t rangeAnswer[4];
std::uint32_t versionAnswer[4];

// The first `size` bytes of the input, or all of it when it holds fewer.
std::span<const std::uint8_t> inputBytes(int size) {
    const auto wanted = static_cast<std::size_t>(std::max(size, 0));
    return std::span<const std::uint8_t>(input).first(std::min(input.size(), wanted));
}

}  // namespace

PAGE_EXPORT(peHeadSize) std::uint32_t exportedPeHeadSize() {
    return peHeadSize;
}

// Room for `size` bytes of a file (at most a resource range and a head),
// valid until the next call; null for any other size.
PAGE_EXPORT(inputBuffer) std::uint8_t* inputBuffer(int size) {
    if (size < 0 || static_cast<std::uint32_t>(size) > peResourceLimit + peHeadSize) return nullptr;
    input.resize(static_cast<std::size_t>(size));
    return input.data();
}

// {found, file offset, length, the RVA of its first byte} of the resources,
// from the first `size` bytes of the input (the first peHeadSize are read).
PAGE_EXPORT(peResourceRange) const std::uint32_t* exportedPeResourceRange(int size) {
    const PeResourceRange range = peResourceRange(inputBytes(std::min(size, static_cast<int>(peHeadSize))));
    rangeAnswer[0] = range.found ? 1 : 0, rangeAnswer[1] = range.offset, rangeAnswer[2] = range.length,
    rangeAnswer[3] = range.baseRva;
    return rangeAnswer;
}

// {found, dwFileVersionMS, dwFileVersionLS, ProductName is "Tallowmark"} of
// the resource range in the first `size` bytes of the input.
PAGE_EXPORT(peVersion) const std::uint32_t* exportedPeVersion(int size, std::uint32_t baseRva) {
    const PeVersion version = peVersion(inputBytes(size), baseRva);
    versionAnswer[0] = version.found ? 1 : 0, versionAnswer[1] = version.fileVersionMS,
    versionAnswer[2] = version.fileVersionLS, versionAnswer[3] = version.productIsTallowmark ? 1 : 0;
    return versionAnswer;
}

// The plug-in's own image check (host/image_check.h), for the images of a
// player's folder and for the page's host, which ends the engine as the real
// host ends the game when asked for a texture it cannot load. The page writes
// a file's first imageHeadSize bytes at imageBuffer() and its last
// imageTailSize bytes right after them, and passes the two addresses with the
// file's size (a double: a JavaScript number holds any size a file has).
namespace {

unsigned char imageEnds[imageHeadSize + imageTailSize];

}  // namespace

PAGE_EXPORT(imageBuffer) unsigned char* imageBuffer() {
    return imageEnds;
}

PAGE_EXPORT(imageLoadable)
int exportedImageLoadable(double fileSize, const unsigned char* head, const unsigned char* tail) {
    // Sizes the page cannot have (negative, not a number) are an empty file.
    const std::uint64_t size =
        fileSize >= 1 && fileSize < 18446744073709551616.0 ? static_cast<std::uint64_t>(fileSize) : 0;
    return loadableImage(size, head, tail) ? 1 : 0;
}
