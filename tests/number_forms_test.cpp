// The integer and float forms of the settings file.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "settings/number_forms.h"

namespace {

TEST(IntegerForm, BaseFollowsThePrefix) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"114", 114},   {"+114", 114},  {"0x72", 114},  {"0X72", 114}, {"0162", 114},
        {"010", 8},     {"08", 0},      {"09", 0},      {"011", 9},    {"0", 0},
        {"-0x10", -16}, {"-12", -12},   {"0xff", 255},  {"0XaBc", 0xABC},
        {" \t\r\n\v\f114", 114},        {"114 ", 114},  {"114px", 114}, {"0x", 0},
        {"0xg", 0},     {"12e3", 12},   {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"0x7fffffff", 2147483647},     {"-0x80000000", std::numeric_limits<std::int32_t>::min()},
        {"00000000000000000000000000114", 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = parseIntegerForm(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(IntegerForm, NoDigitOrOutOfRangeGivesNothing) {
    for (const char* text : {"", " ", "+", "-", "x72", "F3", "+-1", "- 1", ".5", "2147483648",
                             "-2147483649", "0x80000000", "99999999999999999999999", "0x1ffffffff"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseIntegerForm(text).has_value());
    }
}

TEST(FloatForm, DecimalFormsWithTheFullStop) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"0.25", 0.25f},   {"+0.25", 0.25f},  {".25", 0.25f},   {"2.5e-1", 0.25f}, {"25E-2", 0.25f},
        {"0.25px", 0.25f}, {"\n    0.25\n  ", 0.25f},           {"0,25", 0.0f},    {"1e", 1.0f},
        {"1e+", 1.0f},     {"1e-x", 1.0f},    {"011", 11.0f},   {"-0.1", -0.1f},   {"1.5", 1.5f},
        {"5.", 5.0f},      {"0.05", 0.05f},   {"0x10", 0.0f},   {"1e2.5", 100.0f}, {"-0", -0.0f},
        {"1e-50", 0.0f},   {"0e999999", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = parseFloatForm(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(FloatForm, NarrowsFromDoublePrecision) {
    // Rounded once at double precision, then to float: not read as a float
    // directly. Just above the midpoint between 1 and the next float, the
    // double is the midpoint itself, which then rounds to even: 1, where a
    // direct float conversion would give the float above.
    EXPECT_EQ(*parseFloatForm("1.00000005960464477539062501"), 1.0f);
    EXPECT_EQ(*parseFloatForm("1e300"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*parseFloatForm("4.9e-324"), 0.0f);  // the smallest double: no range error
}

TEST(FloatForm, NoDigitOrOutOfRangeGivesNothing) {
    for (const char* text : {"", ".", "+.", "-", "e5", ".e1", "inf", "nan", "infinity", "abc", "1e400",
                             "-1e999", "1e-400", "0.000001e-320"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseFloatForm(text).has_value());
    }
}

TEST(NumberForms, LengthReadIsWhatTheConversionReads) {
    struct Case {
        const char* text;
        std::size_t integer, floating;
    };
    const Case cases[] = {
        {"114", 3, 3},   {"  0x72 px", 6, 3}, {"0x", 1, 1},    {"010", 3, 3},    {"08", 1, 2},
        {"0,05", 1, 1},  {"-2.5e-1x", 2, 7},  {"1e", 1, 1},    {"+.5", 0, 3},    {"", 0, 0},
        {"F3", 0, 0},    {"- 1", 0, 0},       {"99999999999999999999", 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scanInteger(c.text).end, c.integer);
        EXPECT_EQ(scanFloat(c.text).end, c.floating);
    }
}

TEST(NumberForms, IgnoreTheProcessLocale) {
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : locales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no decimal-comma locale is installed on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const auto value = parseFloatForm("0.25");
    const auto comma = parseFloatForm("0,25");
    const auto key = parseIntegerForm("0x72");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(comma, 0.0f);
    EXPECT_EQ(key, 114);
}

}  // namespace
