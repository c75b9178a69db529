// What the setup page says about a settings file: a reason for each way a
// value reads as 0 or as something surprising, and a written file that the
// reader reads back exactly.
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "host/substitute/working_folder.h"
#include "settings/number_forms.h"
#include "settings/settings.h"
#include "setup_page/engine/decimal_comma.h"
#include "setup_page/engine/keys.h"
#include "setup_page/engine/report_json.h"
#include "setup_page/engine/settings_file.h"
#include "setup_page/engine/settings_report.h"
#include "tests/plugin_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A setting's text in a file of its own, and the words the report says of it.
struct TextCase {
    const char* element;
    const char* text;
    const char* words;
};

class SettingsReportTest : public PluginTest {
protected:
    static SettingsReport reportFor(const std::string& content) {
        const substitute::WorkingFolder folder("report");
        folder.write(content);
        return reportOnSettingsFile();
    }
    // Expects the report on a file holding only `c`'s setting to say `c.words` of it.
    static void expectReasonWords(const TextCase& c);
};

std::string settingsWith(const std::string& children) {
    return "<SETTINGS>" + children + "</SETTINGS>";
}

// A message as "words name=value ...".
std::string wordsOf(const Message& message) {
    std::string text = message.words;
    for (const auto& [name, value] : message.params) text += " " + std::string(name) + "=" + value;
    return text;
}

// The reason codes that the report gives `name`, in order, joined by spaces.
std::string codesOf(const SettingsReport& report, const std::string& name) {
    for (const SettingReport& setting : report.settings) {
        if (setting.name != name) continue;
        std::string codes;
        for (const Reason& reason : setting.reasons) codes += (codes.empty() ? "" : " ") + std::string(reason.code);
        return codes;
    }
    return "(no field)";
}

TEST_F(SettingsReportTest, EachWayAValueFailsGetsItsReason) {
    struct Case {
        const char* name;
        std::string content;
        const char* field;
        const char* codes;
    };
    const Case cases[] = {
        {"fine", settingsWith("<SIZE_X>0.05</SIZE_X>"), "SIZE_X", ""},
        {"no element", settingsWith("<SIZE_X>0.05</SIZE_X>"), "POS_X", "no-element"},
        {"wrong case", settingsWith("<Size_X>0.05</Size_X>"), "SIZE_X", "no-element"},
        {"no SETTINGS", "<CONFIG><SIZE_X>0.05</SIZE_X></CONFIG>", "SIZE_X", "no-settings"},
        {"comment first", settingsWith("<POS_X><!-- right -->0.95</POS_X>"), "POS_X", "comment-first"},
        {"element first", settingsWith("<POS_X><B/>0.95</POS_X>"), "POS_X", "element-first"},
        {"empty", settingsWith("<POS_X></POS_X>"), "POS_X", "empty"},
        // White space alone is no text node at all for the parser.
        {"blank", settingsWith("<POS_X>  </POS_X>"), "POS_X", "empty"},
        {"text without digits after space", settingsWith("<POS_X> .</POS_X>"), "POS_X", "no-digits"},
        {"no digits", settingsWith("<POS_X>right</POS_X>"), "POS_X", "no-digits"},
        {"decimal comma", settingsWith("<SIZE_X>0,05</SIZE_X>"), "SIZE_X", "decimal-comma no-size"},
        // A comma with more after it than digits is text left out like any other.
        {"comma, then an exponent", settingsWith("<SIZE_X>1,5e3</SIZE_X>"), "SIZE_X", "ignored-text"},
        {"comma, then pixels", settingsWith("<SIZE_X>1,5px</SIZE_X>"), "SIZE_X", "ignored-text"},
        {"comma, then a per cent sign", settingsWith("<POS_X>1,5 %</POS_X>"), "POS_X", "ignored-text"},
        {"comma after a full stop", settingsWith("<POS_X>0.5,3</POS_X>"), "POS_X", "ignored-text"},
        {"comma with no digit before it", settingsWith("<SIZE_X>,5</SIZE_X>"), "SIZE_X", "no-digits"},
        {"text after", settingsWith("<POS_X>0.5 right</POS_X>"), "POS_X", "ignored-text"},
        // A size above 1 is wider than the screen: a percentage or pixels written as they are.
        {"size 5: five screen widths", settingsWith("<SIZE_X>5</SIZE_X>"), "SIZE_X", "screen-widths"},
        {"size 1: the whole width", settingsWith("<SIZE_X>1</SIZE_X>"), "SIZE_X", ""},
        {"size 5%", settingsWith("<SIZE_X>5%</SIZE_X>"), "SIZE_X", "ignored-text"},
        {"size 96px", settingsWith("<SIZE_Y>96px</SIZE_Y>"), "SIZE_Y", "ignored-text"},
        {"position 95%", settingsWith("<POS_X>95%</POS_X>"), "POS_X", "ignored-text off-screen"},
        {"too large", settingsWith("<SIZE_Y>1e999</SIZE_Y>"), "SIZE_Y", "out-of-range"},
        {"too small", settingsWith("<SIZE_Y>1e-999</SIZE_Y>"), "SIZE_Y", "out-of-range"},
        // The only nonzero mantissa digit is the last one a digit scan could miss.
        {"too small, digit 9", settingsWith("<SIZE_Y>9e-999</SIZE_Y>"), "SIZE_Y", "out-of-range"},
        {"zero size", settingsWith("<SIZE_Y>0</SIZE_Y>"), "SIZE_Y", "no-size"},
        {"off screen", settingsWith("<POS_Y>1.5</POS_Y>"), "POS_Y", "off-screen"},
        {"key fine", settingsWith("<SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", ""},
        {"key octal", settingsWith("<SHOW_INDICATOR_KEY>0162</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "octal"},
        {"key 010", settingsWith("<SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "octal"},  // 8, Backspace: a key, but not ten
        {"key 07", settingsWith("<SHOW_INDICATOR_KEY>07</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "octal no-such-key"},  // the shortest octal with a leading 0
        {"key 0", settingsWith("<SHOW_INDICATOR_KEY>0</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "no-such-key"},
        {"key 0x with no digit", settingsWith("<SHOW_INDICATOR_KEY>0x</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "ignored-text no-such-key"},
        {"key 08", settingsWith("<SHOW_INDICATOR_KEY>08</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "octal no-such-key"},
        {"key no digits", settingsWith("<SHOW_INDICATOR_KEY>F3</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "no-digits"},
        {"key 72: hexadecimal meant", settingsWith("<SHOW_INDICATOR_KEY>72</SHOW_INDICATOR_KEY>"),
         "SHOW_INDICATOR_KEY", "hex-meant"},  // 72 is H; 0x72 is F3
        {"key 114: no other reading", settingsWith("<SHOW_INDICATOR_KEY>114</SHOW_INDICATOR_KEY>"),
         "SHOW_INDICATOR_KEY", ""},  // 0x114 names no key
        {"key out of range", settingsWith("<SHOW_INDICATOR_KEY>4294967296</SHOW_INDICATOR_KEY>"),
         "SHOW_INDICATOR_KEY", "out-of-range"},
        {"key names no key", settingsWith("<SHOW_INDICATOR_KEY>0xFF</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY",
         "no-such-key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesOf(reportFor(c.content), c.field), c.codes);
    }
}

TEST_F(SettingsReportTest, TheFileAsAWholeInPlainWords) {
    {
        const substitute::WorkingFolder folder("report-none");
        EXPECT_STREQ(reportOnSettingsFile().status, "missing");
        EXPECT_STREQ(reportOnSettingsFile().code, "missing");
    }
    const std::string sample = settingsWith("<SIZE_X>0.05</SIZE_X>");
    std::string utf16 = "\xFF\xFE";
    for (const char c : sample) utf16 += std::string{c, '\0'};
    struct Case {
        const char* name;
        std::string content;
        const char* status;
        const char* code;
        const char* words;      // the file's message
        const char* rowCodes;   // SIZE_X's reasons
    };
    const Case cases[] = {
        {"fine", sample, "ok", "ok", "", ""},
        {"broken after the block", sample + "<broken", "damaged", "damaged", "file-broken-after line=1", ""},
        {"broken inside the block", "<SETTINGS>\n<SIZE_X>0.05</SIZE_X>\n<POS_Y>0.08</POS_X>\n</SETTINGS>", "damaged",
         "damaged", "file-broken-before line=3", "file-unreadable"},
        {"UTF-16 with its mark", utf16, "damaged", "utf-16", "file-utf-16", "file-unreadable"},
        {"UTF-16 without a mark", utf16.substr(2), "damaged", "utf-16", "file-utf-16", "file-unreadable"},
        {"empty", "", "damaged", "empty", "file-empty", "file-unreadable"},
        {"blank", " \n ", "damaged", "empty", "file-empty", "file-unreadable"},
        {"an image", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "damaged", "not-settings",
         "file-not-settings file=Tallowmark.xml", "file-unreadable"},
        {"plain text", "SIZE_X = 0.05", "damaged", "not-settings", "file-not-settings file=Tallowmark.xml",
         "file-unreadable"},
        // A page saved as Tallowmark.xml, well-formed or not.
        {"a web page", "<!DOCTYPE html>\n<html><head><title>GTA5 mods</title></head><body><p>hi</body></html>",
         "damaged", "not-settings", "file-web-page file=Tallowmark.xml", "file-unreadable"},
        {"an XHTML page", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>", "damaged", "not-settings",
         "file-web-page file=Tallowmark.xml", "file-unreadable"},
        {"two blocks", sample + "\n" + settingsWith("<SIZE_X>0.5</SIZE_X>"), "ok", "second-settings",
         "second-on-line first=1 next=2", "second-settings"},
        {"two blocks on one line", sample + settingsWith(""), "ok", "second-settings", "second-same-line", ""},
        {"no block at all", "<CONFIG/>", "ok", "ok", "", "no-settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsReport report = reportFor(c.content);
        EXPECT_STREQ(report.status, c.status);
        EXPECT_STREQ(report.code, c.code);
        EXPECT_EQ(wordsOf(report.message), c.words);
        EXPECT_EQ(codesOf(report, "SIZE_X"), c.rowCodes);
    }
}

// What a reason says beyond its code: the words and values the page shows.
std::string reasonWordsOf(const SettingsReport& report, const std::string& name) {
    std::string all;
    for (const SettingReport& setting : report.settings) {
        if (setting.name != name) continue;
        for (const Reason& reason : setting.reasons) all += (all.empty() ? "" : "; ") + wordsOf(reason.message);
    }
    return all;
}

void SettingsReportTest::expectReasonWords(const TextCase& c) {
    SCOPED_TRACE(std::string(c.element) + " " + c.text);
    const std::string element = c.element;
    EXPECT_EQ(reasonWordsOf(reportFor(settingsWith("<" + element + ">" + c.text + "</" + element + ">")), element),
              c.words);
}

TEST_F(SettingsReportTest, APercentageOrPixelsWrittenAsTheyAreGetTheFractionMeant) {
    const TextCase cases[] = {
        {"SIZE_X", "5", "size-screen-widths number=5 fraction=0.05"},
        {"SIZE_Y", "9", "size-screen-widths number=9 fraction=0.09"},
        {"SIZE_X", "5%", "percent-written number=5 fraction=0.05"},
        {"SIZE_X", "96px", "pixels-written number=96 fraction=0.05"},
        // SIZE_Y is a part of the screen's width too; POS_Y of its height.
        {"SIZE_Y", "173PX", "pixels-written number=173 fraction=0.0901"},
        {"POS_Y", "540px", "pixels-written number=540 fraction=0.5; off-screen"},
        {"POS_X", "95 %", "percent-written number=95 fraction=0.95; off-screen"},
    };
    for (const TextCase& c : cases) expectReasonWords(c);
}

// The page's number fields and the report go by one rule: where a file
// holds what a field would take as a number with a decimal comma, the report
// says where the reading stops and offers the text the field would write.
TEST_F(SettingsReportTest, ADecimalCommaIsNamedWhereTheFieldsWouldTakeIt) {
    const TextCase cases[] = {
        {"SIZE_X", "0,05", "decimal-comma number=0 fixed=0.05; no-size"},
        {"SIZE_X", " 0,05 ", "decimal-comma number=0 fixed=0.05; no-size"},
        {"POS_X", "-0,5", "decimal-comma number=-0 fixed=-0.5"},
        {"POS_X", "+0,5", "decimal-comma number=+0 fixed=+0.5"},
        {"SIZE_X", "12,345", "decimal-comma number=12 fixed=12.345"},
        {"POS_Y", "00,5", "decimal-comma number=00 fixed=00.5"},
        // What the fields take as no such number, the report offers no fix for.
        {"SIZE_X", "1,5e3", "ignored-text number=1 rest=,5e3"},
        {"SIZE_X", "1,5px", "ignored-text number=1 rest=,5px"},
        {"POS_X", "1,5 %", "ignored-text number=1 rest=,5 %"},
        {"POS_X", "0.5,3", "ignored-text number=0.5 rest=,3"},
        {"POS_X", "0,5,3", "ignored-text number=0 rest=,5,3"},
        {"POS_X", "0,", "ignored-text number=0 rest=,"},
        // No number is read at all: there is no number to say the reading stops after.
        {"SIZE_X", ",5", "number-no-digits"},
        {"POS_X", "-,5", "number-no-digits"},
    };
    for (const TextCase& c : cases) expectReasonWords(c);
}

TEST(DecimalComma, AWholeNumberWithOneCommaGetsAFullStop) {
    struct Case {
        const char* typed;
        const char* text;
    };
    for (const Case c : {Case{"0,05", "0.05"}, Case{" 0,05 ", "0.05"}, Case{"\t0,05\n", "0.05"},
                         Case{"-0,5", "-0.5"}, Case{"+0,5", "+0.5"}, Case{"12,345", "12.345"}, Case{"00,5", "00.5"},
                         Case{"0,0", "0.0"}, Case{",5", "0.5"}, Case{"-,5", "-0.5"}, Case{"+,5", "+0.5"}}) {
        EXPECT_EQ(commaAsPoint(c.typed), std::optional<std::string>(c.text)) << c.typed;
        // The plug-in reads the text given all the way to its end.
        EXPECT_EQ(scanFloat(c.text).end, std::string_view(c.text).size()) << c.text;
    }
    for (const char* typed : {"0.05", "5", "", " ", "1,", ",", "-,", "1,5e3", "1,5px", "1,5 %", "1.5,3", "0,05,1",
                              "0x1,5", "a,5", "1 ,5", "1, 5", "--0,5", "+-0,5", "0,5-",
                              // A no-break space is none of the white space the reader skips.
                              "\xC2\xA0" "0,5"}) {
        EXPECT_EQ(commaAsPoint(typed), std::nullopt) << typed;
    }
}

TEST_F(SettingsReportTest, AUtf16FileShowsWhatItHoldsAndASecondBlockWhatItLeavesOut) {
    const std::string sample = settingsWith("<SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY><SIZE_X>0.05</SIZE_X>");
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const char c : sample) little += std::string{c, '\0'}, big += std::string{'\0', c};
    for (const std::string& utf16 : {little, big, little.substr(2), big.substr(2)}) {
        const SettingsReport report = reportFor(utf16);
        EXPECT_STREQ(report.code, "utf-16");
        EXPECT_TRUE(report.settings[1].found);
        EXPECT_EQ(report.settings[1].text, "0.05");
        EXPECT_EQ(reasonWordsOf(report, "SHOW_INDICATOR_KEY"), "unreadable-utf-16 text=0x72");
        EXPECT_EQ(reasonWordsOf(report, "SIZE_X"), "unreadable-utf-16 text=0.05");
        // What it does not hold is said as before.
        EXPECT_FALSE(report.settings[2].found);
        EXPECT_EQ(reasonWordsOf(report, "SIZE_Y"), "unreadable-as-saved");
    }
    const SettingsReport two = reportFor(sample + "\n\n" + settingsWith("<SIZE_X>0.5</SIZE_X><POS_X></POS_X>"));
    EXPECT_EQ(reasonWordsOf(two, "SIZE_X"), "second-holds text=0.5 line=3");
    EXPECT_EQ(reasonWordsOf(two, "POS_X"), "no-element name=POS_X");
}

TEST_F(SettingsReportTest, JsonEscapesWhatTheFileHolds) {
    const std::string json = reportJson(reportFor(settingsWith("<POS_X>\"a\\b\n\x01</POS_X>")));
    EXPECT_THAT(json, HasSubstr(R"({"name":"POS_X","found":true,"text":"\"a\\b\n\u0001","reasons":[)"));
    EXPECT_THAT(json, HasSubstr(R"({"file":{"status":"ok","code":"ok","words":"","params":{}},"settings":[{"name":"SHOW_INDICATOR_KEY",)"));
    EXPECT_THAT(json, HasSubstr(R"("found":false,"text":"","reasons":[{"code":"no-element","words":"no-element","params":{"name":"SHOW_INDICATOR_KEY"}}])"));
}

TEST_F(SettingsReportTest, KeyNames) {
    struct Case {
        int key;
        const char* name;
    };
    for (const Case c : {Case{0x72, "F3"}, Case{0x70, "F1"}, Case{0x87, "F24"}, Case{0x4B, "K"}, Case{0x30, "0"},
                         Case{0x60, "Numpad 0"}, Case{0x6E, "Numpad ."}, Case{0x09, "Tab"}, Case{0, ""},
                         Case{0xFF, ""}, Case{-1, ""}, Case{0x88, ""},
                         Case{0xE2, "< > (beside left Shift)"}, Case{0xB3, "Play/Pause media"}}) {
        EXPECT_STREQ(keyName(c.key), c.name) << c.key;
    }
}

TEST(KeyTable, EachBrowserKeyStandsForOneCodeAndEachCodeHasOneName) {
    std::set<std::string> browserCodes;
    std::set<std::string> names;
    for (const Key& key : keys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        std::istringstream words(key.browserCodes);
        for (std::string word; words >> word;) EXPECT_TRUE(browserCodes.insert(word).second) << word;
    }
    EXPECT_TRUE(browserCodes.contains("F24") && browserCodes.contains("KeyZ") && browserCodes.contains("Numpad9"));
}

// Where a browser gives no key code of its own, key capture takes the code
// of the key whose browser codes hold the pressed key's position
// (KeyboardEvent.code). Each side of Shift, Ctrl and Alt is then its own
// Windows code, as the plug-in tells them apart: left Shift sprints in the
// game, right Shift does not; the code of either side stands for no position.
TEST(KeyTable, EachKeyPositionGivesItsWindowsCode) {
    const auto codeOf = [](const std::string& browserCode) {
        for (const Key& key : keys) {
            std::istringstream words(key.browserCodes);
            for (std::string word; words >> word;) {
                if (word == browserCode) return key.code;
            }
        }
        return -1;
    };
    struct Case {
        const char* browserCode;
        std::int32_t code;
    };
    for (const Case c : {Case{"ShiftLeft", 0xA0}, Case{"ShiftRight", 0xA1}, Case{"ControlLeft", 0xA2},
                         Case{"ControlRight", 0xA3}, Case{"AltLeft", 0xA4}, Case{"AltRight", 0xA5},
                         Case{"F3", 0x72}, Case{"KeyK", 0x4B}, Case{"Numpad0", 0x60}, Case{"Minus", 0xBD},
                         Case{"Semicolon", 0xBA}, Case{"Backquote", 0xC0}}) {
        EXPECT_EQ(codeOf(c.browserCode), c.code) << c.browserCode;
    }
    for (const std::int32_t either : {0x10, 0x11, 0x12}) {
        const auto key = std::ranges::find(keys, either, &Key::code);
        ASSERT_NE(key, keys.end());
        EXPECT_STREQ(key->browserCodes, "") << key->name;
    }
}

// What a key does in the game on foot (GTA V's default controls) or in
// Windows before the game sees it, for the page's note on that key.
TEST(KeyTable, EachKeyTheGameOrWindowsTakesSaysWhatItDoes) {
    const auto useOf = [](std::int32_t code) {
        const auto key = std::ranges::find(keys, code, &Key::code);
        return key == keys.end() ? std::string("(no such key)") : std::string(key->use);
    };
    struct Case {
        std::int32_t code;
        const char* use;
    };
    for (const Case c : {Case{'W', "move"}, Case{'A', "move"}, Case{'S', "move"}, Case{'D', "move"},
                         Case{0x20, "jump"}, Case{0xA0, "sprint"}, Case{0x10, "sprintEither"}, Case{0xA1, ""},
                         Case{0xA2, "stealth"}, Case{0x11, "stealthEither"}, Case{0xA3, ""},
                         Case{0xA4, "characterWheel"}, Case{0x12, "characterWheelEither"}, Case{0xA5, ""},
                         Case{'E', "context"}, Case{'F', "vehicle"}, Case{'Q', "cover"}, Case{'R', "reload"},
                         Case{0x09, "weaponWheel"}, Case{0x01, "attack"}, Case{0x02, "aim"}, Case{0x04, "phone"},
                         Case{0x05, ""}, Case{0x06, ""}, Case{0x1B, "pause"}, Case{'P', "pause"},
                         Case{0x5B, "startMenu"}, Case{0x5C, "startMenu"}, Case{0x2C, "screenshot"},
                         Case{0x72, ""}, Case{0x77, ""}}) {
        EXPECT_EQ(useOf(c.code), c.use) << keyName(c.code);
    }
}

TEST_F(SettingsReportTest, ShortestTextReadsBackAsTheSameFloat) {
    for (const float value : {0.05f, 0.09f, 0.95f, 0.1f, 1.0f / 3.0f, 0.0f, -0.0f, 1e-7f, 123456.79f,
                              std::nextafter(0.5f, 1.0f), std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(value);
        const std::string text = shortestFloatText(value);
        const auto back = parseFloatForm(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
    EXPECT_EQ(shortestFloatText(0.05f), "0.05");
    EXPECT_EQ(shortestFloatText(0.95f), "0.95");
}

TEST_F(SettingsReportTest, AWrittenFileReadsBackToTheSameFiveValues) {
    struct Case {
        int key;
        float sizeX, sizeY, posX, posY;
    };
    for (const Case c : {Case{0x72, 0.05f, 0.09f, 0.95f, 0.08f}, Case{0x4B, 0.1234567f, 1.0f / 3.0f, 0.5f, 1e-3f},
                         Case{-5, -0.25f, 2.5f, -1.0f, 7.0f}}) {
        SCOPED_TRACE(c.key);
        const substitute::WorkingFolder folder("report-write");
        folder.write(settingsFileText({c.key, c.sizeX, c.sizeY, c.posX, c.posY}));
        indicatorSettings = IndicatorSettings{};
        loadSettings();
        EXPECT_EQ(indicatorSettings.showIndicatorKey, c.key);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(indicatorSettings.sizeX), std::bit_cast<std::uint32_t>(c.sizeX));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(indicatorSettings.sizeY), std::bit_cast<std::uint32_t>(c.sizeY));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(indicatorSettings.posX), std::bit_cast<std::uint32_t>(c.posX));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(indicatorSettings.posY), std::bit_cast<std::uint32_t>(c.posY));
    }
    EXPECT_THAT(settingsFileText({0x72, 0.05f, 0.09f, 0.95f, 0.08f}),
                HasSubstr("<SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY>  <!-- F3 -->"));
}

TEST_F(SettingsReportTest, AWrittenCodeThatNamesNoKeyKeepsANoteSayingSo) {
    struct Case {
        std::int32_t key;
        const char* text;
    };
    for (const Case c : {Case{0x88, "0x88"}, Case{0, "0x0"}, Case{0xFF, "0xFF"}, Case{-5, "-0x5"}}) {
        SCOPED_TRACE(c.text);
        ASSERT_STREQ(keyName(c.key), "");
        // The element, then a comment with words in it, not an empty one.
        EXPECT_THAT(settingsFileText({c.key, 0.05f, 0.09f, 0.95f, 0.08f}),
                    ::testing::ContainsRegex(std::string("<SHOW_INDICATOR_KEY>") + c.text +
                                             "</SHOW_INDICATOR_KEY> *<!-- *[A-Za-z][^\n]*-->\n"));
    }
}

// A number field's text as the player typed it reaches the file as it is:
// the reader finds that text in the element, and every other byte is the
// file written for the values alone.
TEST_F(SettingsReportTest, ATypedNumberReachesTheFileAsTyped) {
    const IndicatorSettings values{0x72, 0.05f, 0.09f, 0.95f, 0.08f};
    const std::string plain = settingsFileText(values);
    struct Case {
        const char* element;
        const char* typed;
        const char* written;  // between the element's tags
    };
    for (const Case c : {Case{"SIZE_X", "0.05", "0.05"}, Case{"SIZE_Y", "0.1", "0.1"},
                         Case{"POS_X", "5 px", "5 px"}, Case{"POS_Y", " 0.5 ", " 0.5 "},
                         Case{"SIZE_X", "0,05", "0,05"}, Case{"SIZE_X", "", ""},
                         Case{"POS_X", "1<2 & 3>0", "1&lt;2 &amp; 3&gt;0"},
                         Case{"SIZE_Y", "</SIZE_Y><SIZE_Y>7", "&lt;/SIZE_Y&gt;&lt;SIZE_Y&gt;7"},
                         Case{"POS_Y", "&amp; <!-- -->", "&amp;amp; &lt;!-- --&gt;"}}) {
        SCOPED_TRACE(std::string(c.element) + " " + c.typed);
        const std::optional<std::string> file = settingsFileText(values, {c.element, c.typed});
        ASSERT_TRUE(file.has_value());
        const std::string element = c.element;
        std::string expected = plain;
        const std::size_t start = expected.find("<" + element + ">") + element.size() + 2;
        expected.replace(start, expected.find("</" + element + ">") - start, c.written);
        EXPECT_EQ(*file, expected);
        const substitute::WorkingFolder folder("report-typed");
        folder.write(*file);
        const SettingsReport report = reportOnSettingsFile();
        EXPECT_STREQ(report.code, "ok");
        const auto setting = std::ranges::find(report.settings, element, [](const SettingReport& r) {
            return std::string(r.name);
        });
        ASSERT_NE(setting, report.settings.end());
        EXPECT_TRUE(setting->found);
        EXPECT_EQ(setting->text, c.typed);
        indicatorSettings = IndicatorSettings{};
        loadSettings();
        const auto field = std::ranges::find(settingFields, element, [](const SettingField& f) {
            return std::string(f.element);
        });
        ASSERT_NE(field, std::end(settingFields));
        EXPECT_EQ(indicatorSettings.*field->decimal, parseFloatForm(c.typed).value_or(0.0f));
        EXPECT_EQ(indicatorSettings.showIndicatorKey, 0x72);
    }
}

// A typed key's comment names the key the plug-in reads from the text, not
// the one the values held.
TEST_F(SettingsReportTest, ATypedKeyIsNamedAsThePluginReadsIt) {
    const IndicatorSettings values{0x72, 0.05f, 0.09f, 0.95f, 0.08f};
    struct Case {
        const char* typed;
        const char* line;
        std::int32_t read;
    };
    const std::string none = "  <!-- not a key: holding it shows nothing -->\n";
    for (const Case c : {Case{"0x4B", "  <SHOW_INDICATOR_KEY>0x4B</SHOW_INDICATOR_KEY>  <!-- K -->\n", 0x4B},
                         Case{"75", "  <SHOW_INDICATOR_KEY>75</SHOW_INDICATOR_KEY>  <!-- K -->\n", 75},
                         Case{"0x4B px", "  <SHOW_INDICATOR_KEY>0x4B px</SHOW_INDICATOR_KEY>  <!-- K -->\n", 0x4B},
                         Case{"F3", "  <SHOW_INDICATOR_KEY>F3</SHOW_INDICATOR_KEY>", 0},
                         Case{"0x88", "  <SHOW_INDICATOR_KEY>0x88</SHOW_INDICATOR_KEY>", 0x88},
                         Case{"", "  <SHOW_INDICATOR_KEY></SHOW_INDICATOR_KEY>", 0},
                         Case{"<F3>", "  <SHOW_INDICATOR_KEY>&lt;F3&gt;</SHOW_INDICATOR_KEY>", 0}}) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::string> file = settingsFileText(values, {"SHOW_INDICATOR_KEY", c.typed});
        ASSERT_TRUE(file.has_value());
        const std::string line = keyName(c.read)[0] != '\0' ? std::string(c.line) : c.line + none;
        EXPECT_THAT(*file, HasSubstr("\n" + line));
        const substitute::WorkingFolder folder("report-typed-key");
        folder.write(*file);
        indicatorSettings = IndicatorSettings{};
        loadSettings();
        EXPECT_EQ(indicatorSettings.showIndicatorKey, c.read);
    }
}

TEST_F(SettingsReportTest, ATypedTextForNoSuchElementWritesNoFile) {
    const IndicatorSettings values{0x72, 0.05f, 0.09f, 0.95f, 0.08f};
    for (const char* name : {"", "size_x", "SIZE_X ", "SETTINGS", "SIZE", "SIZE_XY"}) {
        EXPECT_EQ(settingsFileText(values, {name, "0.1"}), std::nullopt) << name;
    }
}

}  // namespace

// A key written by its name, or in hexadecimal without its 0x: the report
// names the code meant, for the page to offer it.
TEST_F(SettingsReportTest, KeyCodesThePlayerMeant) {
    struct Case {
        const char* text;
        const char* words;  // the key's first reason, as "words name=value ..."
    };
    const Case cases[] = {
        {"F3", "key-name text=F3 name=F3 code=0x72 value=114"},
        {"  vk_f3 ", "key-name text=vk_f3 name=F3 code=0x72 value=114"},
        {"B", "key-name text=B name=B code=0x42 value=66"},
        {"F33", "key-no-digits"},
        {"72", "hex-meant number=72 name=H code=0x72 hexName=F3 value=114"},
        // 0x20 is Space; decimal 20 is Caps Lock.
        {"20", "hex-meant number=20 name=Caps Lock code=0x20 hexName=Space value=32"},
        // 7 names no key, and 0x7 is the same code: nothing to offer.
        {"7", "no-such-key value=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsReport report =
            reportFor(settingsWith("<SHOW_INDICATOR_KEY>" + std::string(c.text) + "</SHOW_INDICATOR_KEY>"));
        ASSERT_FALSE(report.settings.front().reasons.empty());
        EXPECT_EQ(wordsOf(report.settings.front().reasons.front().message), c.words);
    }
}
