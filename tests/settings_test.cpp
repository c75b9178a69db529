// Reading "Tallowmark.xml" from the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "host/substitute/working_folder.h"
#include "settings/settings.h"
#include "tests/plugin_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a folder of its own, made the current directory.
class SettingsTest : public PluginTest {
protected:
    // The base fixture is set up first, then the folder is made. Its name comes from the running
    // test, which gives each test in this suite a different folder. Any write() has to come after
    // this, since folder_ is null until here.
    void SetUp() override {
        PluginTest::SetUp();
        folder_ = std::make_unique<substitute::WorkingFolder>(
            std::string("settings-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Dropping the folder here ends its life with the test body. After this folder_ is null, so
    // write() and load() must not be called.
    void TearDown() override { folder_.reset(); }

    // A name may include a subfolder, as "elsewhere/Tallowmark.xml" does below; the default is the
    // name the reader looks for.
    void write(const std::string& content, const std::string& name = "Tallowmark.xml") const {
        folder_->write(content, name);
    }

    // Values no file gives, so that a field the reader leaves alone shows.
    static void fillWithMarkers() { indicatorSettings = {-7, 7.5f, 7.5f, 7.5f, 7.5f}; }

    // The markers go in before the reader runs, so an expected 0 proves that the reader stored it:
    // a skipped field would still hold -7 or 7.5. The result is a copy, and the global keeps the
    // same values until the next load, which some tests use to check a second field.
    IndicatorSettings load(const std::string& content) const {
        fillWithMarkers();
        write(content);
        loadSettings();
        return indicatorSettings;
    }

    static std::string settingsWith(const std::string& children) { return "<SETTINGS>" + children + "</SETTINGS>"; }

    // Neither name nor text is escaped, so character references, comments, CDATA and nested
    // elements passed as text reach the parser as markup.
    static std::string element(const std::string& name, const std::string& text) {
        return "<" + name + ">" + text + "</" + name + ">";
    }

    // Held by pointer because the folder can be made only once the test's name is known, in SetUp.
    std::unique_ptr<substitute::WorkingFolder> folder_;
};

const std::string sample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- battery indicator -->\n"
    "<SETTINGS>\n"
    "  <SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY>\n"
    "  <SIZE_X>0.05</SIZE_X>\n"
    "  <SIZE_Y>0.09</SIZE_Y>\n"
    "  <POS_X>0.95</POS_X>\n"
    "  <POS_Y>0.08</POS_Y>\n"
    "</SETTINGS>\n";

// The floats are compared exactly, so the reader must arrive at the same float as the compiler
// does for the literal. The key is 0x72, 7 * 16 + 2 = 114.
void expectSample(const IndicatorSettings& s) {
    EXPECT_EQ(s.showIndicatorKey, 114);
    EXPECT_EQ(s.sizeX, 0.05f);
    EXPECT_EQ(s.sizeY, 0.09f);
    EXPECT_EQ(s.posX, 0.95f);
    EXPECT_EQ(s.posY, 0.08f);
}

TEST_F(SettingsTest, ReadsTheFiveValues) {
    expectSample(load(sample));
}

TEST_F(SettingsTest, KeyTextsUseTheIntegerForm) {
    struct Case {
        const char* text;
        int key;
    };
    // A leading 0 means octal: 0162 is 64 + 6 * 8 + 2 = 114, and 011 is 9. In 08 and 09 the second
    // digit is not octal, so reading stops after the 0 and gives 0. The reference &#x30; is the
    // character 0, so the parser hands over 0x72.
    for (const Case c : {Case{"114", 114}, Case{"+114", 114}, Case{"0x72", 114}, Case{"0X72", 114},
                         Case{"0162", 114}, Case{"010", 8}, Case{"08", 0}, Case{"09", 0}, Case{"011", 9},
                         Case{"\n   0x72\n", 114}, Case{"&#x30;x72", 114}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(load(settingsWith(element("SHOW_INDICATOR_KEY", c.text))).showIndicatorKey, c.key);
    }
}

TEST_F(SettingsTest, SizeAndPositionTextsUseTheFloatForm) {
    struct Case {
        const char* text;
        float value;
    };
    // Reading stops at the first character that cannot continue the number: "0.25px" gives 0.25,
    // "0,25" gives 0, and "1e", with no exponent digits, gives 1. Unlike in the key's form, a
    // leading 0 does not mean octal here, so 011 is 11.
    for (const Case c : {Case{"0.25", 0.25f}, Case{"+0.25", 0.25f}, Case{".25", 0.25f}, Case{"2.5e-1", 0.25f},
                         Case{"25E-2", 0.25f}, Case{"0.25px", 0.25f}, Case{"\n      0.25\n    ", 0.25f},
                         Case{"<![CDATA[0.25]]>", 0.25f}, Case{"0,25", 0.0f}, Case{"1e", 1.0f},
                         Case{"011", 11.0f}, Case{"-0.1", -0.1f}, Case{"1.5", 1.5f},
                         Case{"&#48;.25", 0.25f}}) {
        SCOPED_TRACE(c.text);
        // Each of the four float fields reads its own element.
        const IndicatorSettings s = load(settingsWith(element("SIZE_X", c.text) + element("SIZE_Y", c.text) +
                                                      element("POS_X", c.text) + element("POS_Y", c.text)));
        EXPECT_EQ(s.sizeX, c.value);
        EXPECT_EQ(s.sizeY, c.value);
        EXPECT_EQ(s.posX, c.value);
        EXPECT_EQ(s.posY, c.value);
    }
}

TEST_F(SettingsTest, DocumentStructure) {
    const std::string children = element("SHOW_INDICATOR_KEY", "0x72") + element("SIZE_X", "0.05") +
                                 element("SIZE_Y", "0.09") + element("POS_X", "0.95") + element("POS_Y", "0.08");
    const std::string reversed = element("POS_Y", "0.08") + element("POS_X", "0.95") + element("SIZE_Y", "0.09") +
                                 element("SIZE_X", "0.05") + element("SHOW_INDICATOR_KEY", "0x72");
    struct Case {
        const char* name;
        std::string content;
    };
    // Every document here must give the sample's values, so anything in it that should be ignored
    // carries a different number: a second SIZE_X of 0.7 would show at once against 0.05. Broken
    // markup does no harm once SETTINGS is closed; the failure cases further down show that an
    // error before or inside it loses everything.
    const Case same[] = {
        {"bare", settingsWith(children)},
        {"byte-order mark, declaration, comment",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<!DOCTYPE SETTINGS>\n" + settingsWith(children)},
        {"any order", settingsWith(reversed)},
        {"first duplicate wins", settingsWith(children + element("SIZE_X", "0.7") + element("POS_Y", "9"))},
        {"other elements, comments and text between",
         settingsWith("text<OTHER>1</OTHER><!-- x -->" + children + "<Size_X>3</Size_X>")},
        {"other top-level element first", "<OTHER><SIZE_X>3</SIZE_X></OTHER>" + settingsWith(children)},
        {"first SETTINGS wins", settingsWith(children) + settingsWith(element("SIZE_X", "0.7"))},
        {"syntax error after SETTINGS", settingsWith(children) + "<broken attr=>&nope;</"},
        {"attributes ignored", "<SETTINGS SIZE_X=\"7\">" + children + "</SETTINGS>"},
    };
    for (const Case& c : same) {
        SCOPED_TRACE(c.name);
        expectSample(load(c.content));
    }
}

TEST_F(SettingsTest, NamesAreMatchedExactly) {
    const IndicatorSettings s = load(settingsWith(element("Size_X", "0.5") + element("SIZE_Y ", "0.5") +
                                                  element("POS_X", "0.5")));
    EXPECT_EQ(s.sizeX, 0.0f);
    EXPECT_EQ(s.posX, 0.5f);
    EXPECT_EQ(load("<settings>" + element("POS_X", "0.5") + "</settings>").posX, 0.0f);
    // SETTINGS counts only at the top level; inside another element it is not found.
    EXPECT_EQ(load("<ROOT>" + settingsWith(element("POS_X", "0.5")) + "</ROOT>").posX, 0.0f);
}

TEST_F(SettingsTest, ValuesWithoutTextStayZero) {
    // The text must be the element's first child. A comment or element in front hides it, so "<!--
    // 0.5 -->0.5" reads as 0 although a number follows.
    for (const std::string text : {"", "   \n  ", "<!-- 0.5 -->0.5", "<B>0.5</B>", "<![CDATA[]]>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(load(settingsWith(element("POS_X", text) + element("POS_Y", "0.5"))).posX, 0.0f);
        // Reads what the load just above left in the global, so it must stay after it. The 0.5
        // shows that the file was read and only POS_X failed.
        EXPECT_EQ(indicatorSettings.posY, 0.5f);
    }
    EXPECT_EQ(load(settingsWith("<POS_X value=\"0.5\"/>")).posX, 0.0f);
}

// Each way a value can fail to be had leaves its own field 0 and the rest as read.
TEST_F(SettingsTest, FailuresLeaveOnlyTheirOwnFieldsZero) {
    const std::string key = element("SHOW_INDICATOR_KEY", "0x72");
    const std::string sizes = element("SIZE_X", "0.05") + element("SIZE_Y", "0.09");
    const std::string positions = element("POS_X", "0.95") + element("POS_Y", "0.08");
    struct Case {
        const char* name;
        std::string content;
        IndicatorSettings expected;
    };
    // Expected where the whole file yields nothing. A syntax error inside SETTINGS belongs here
    // too: even the key and sizes written before the error are lost.
    const IndicatorSettings none{};
    // Expected values are in the order key, SIZE_X, SIZE_Y, POS_X, POS_Y. The UTF-16 text needs
    // its length given, as it holds zero bytes: 2 for the mark and 2 for each of the 10 characters
    // of <SETTINGS>, 22 in all. 4294967296 is 2^32, one past the largest 32-bit value; it and
    // 1e999 become 0, not a clamped limit or infinity.
    const Case cases[] = {
        {"empty file", "", none},
        {"only white space", " \n\t ", none},
        {"UTF-16", std::string("\xFF\xFE<\0S\0E\0T\0T\0I\0N\0G\0S\0>\0", 22), none},
        {"syntax error inside SETTINGS", "<SETTINGS>" + key + sizes + "<POS_X>0.95</POS_Y>" + "</SETTINGS>", none},
        {"unclosed SETTINGS", "<SETTINGS>" + key + sizes + positions, none},
        {"syntax error before SETTINGS", "<a><b></a>" + settingsWith(key + sizes + positions), none},
        {"no SETTINGS", "<CONFIG>" + key + sizes + positions + "</CONFIG>", none},
        {"missing key", settingsWith(sizes + positions), {0, 0.05f, 0.09f, 0.95f, 0.08f}},
        {"missing SIZE_Y", settingsWith(key + element("SIZE_X", "0.05") + positions), {114, 0.05f, 0, 0.95f, 0.08f}},
        {"no number", settingsWith(element("SHOW_INDICATOR_KEY", "F3") + sizes + element("POS_X", "right") +
                                   element("POS_Y", "0.08")),
         {0, 0.05f, 0.09f, 0, 0.08f}},
        {"out of range", settingsWith(element("SHOW_INDICATOR_KEY", "4294967296") + element("SIZE_X", "1e999") +
                                      element("SIZE_Y", "1e-999") + positions),
         {0, 0, 0, 0.95f, 0.08f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IndicatorSettings s = load(c.content);
        EXPECT_EQ(s.showIndicatorKey, c.expected.showIndicatorKey);
        EXPECT_EQ(s.sizeX, c.expected.sizeX);
        EXPECT_EQ(s.sizeY, c.expected.sizeY);
        EXPECT_EQ(s.posX, c.expected.posX);
        EXPECT_EQ(s.posY, c.expected.posY);
    }
}

TEST_F(SettingsTest, MissingOrUnreadableFileMakesEverythingZero) {
    const auto expectAllZero = [] {
        EXPECT_EQ(indicatorSettings.showIndicatorKey, 0);
        EXPECT_EQ(indicatorSettings.sizeX, 0.0f);
        EXPECT_EQ(indicatorSettings.sizeY, 0.0f);
        EXPECT_EQ(indicatorSettings.posX, 0.0f);
        EXPECT_EQ(indicatorSettings.posY, 0.0f);
    };
    // load() would write a file, so the markers and the reader are called directly while the
    // folder is still empty.
    fillWithMarkers();
    loadSettings();
    expectAllZero();

    // A folder of that name cannot be read as a file.
    fs::create_directory("Tallowmark.xml");
    // Without fresh markers the zeros left by the first half would pass even if this load did
    // nothing.
    fillWithMarkers();
    loadSettings();
    expectAllZero();
}

TEST_F(SettingsTest, OnlyTheCurrentDirectoryIsConsulted) {
    write(sample);
    // Both decoys hold 0.5 for SIZE_X where the sample has 0.05, so reading either one fails
    // expectSample.
    write(settingsWith(element("SIZE_X", "0.5")), "elsewhere/Tallowmark.xml");
    write(settingsWith(element("SIZE_X", "0.5")), "tallowmark.xml.bak");
    loadSettings();
    expectSample(indicatorSettings);
}

}  // namespace
