/*
 * Pins the exact text that floats are turned into: whole numbers, general decimals and minute and
 * second timers. Each test runs a table of values and expected texts through one formatter, and a
 * failure names the row. The whole number formatters round to nearest, while the timer rounds
 * down.
 */
#include "platform/math/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace sf {
namespace {

struct Case {
    float value;
    const char* text;
};

TEST(FormatPadded2, RoundsHalfAwayFromZeroAndPads) {
    // The minus sign does not count towards the two digits, and -0.4 rounds to a zero without a
    // sign.
    const Case cases[] = {{0, "00"},      {0.5f, "01"},  {2.5f, "03"},    {-0.5f, "-01"},
                          {-2.5f, "-03"}, {0.49f, "00"}, {-0.4f, "00"},   {7, "07"},
                          {9.6f, "10"},   {123, "123"},  {-123.5f, "-124"}};
    for (const Case& c : cases) EXPECT_EQ(FormatPadded2(c.value), c.text) << c.value;
}

TEST(FormatF0, RoundsHalfAwayFromZero) {
    // 1.5 and 2.5 together tell this rule from rounding halves to even, which would give 2 for
    // both.
    const Case cases[] = {{0, "0"},    {0.5f, "1"},   {1.5f, "2"},       {2.5f, "3"},
                          {-2.5f, "-3"}, {-0.2f, "0"}, {1234567, "1234567"}};
    for (const Case& c : cases) EXPECT_EQ(FormatF0(c.value), c.text) << c.value;
}

TEST(FormatFloat, SevenSignificantDigitsWithoutTrailingZeros) {
    // Exponent form starts at 1E-05 and 1E+07; 0.0001 and 1234567 on the near sides stay plain.
    // 12345678 has eight digits, so it is rounded to 1.234568.
    const Case cases[] = {{3, "3"},
                          {2.5f, "2.5"},
                          {0.1f, "0.1"},
                          {-0.75f, "-0.75"},
                          {1.0f / 3.0f, "0.3333333"},
                          {1234567, "1234567"},
                          {100, "100"},
                          {0.0001f, "0.0001"},
                          {0.00001f, "1E-05"},
                          {1e7f, "1E+07"},
                          {12345678, "1.234568E+07"},
                          {-0.0f, "0"},
                          {std::numeric_limits<float>::infinity(), "Infinity"},
                          {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(FormatTimer, FloorsMinutesAndSeconds) {
    // Values just under a minute must not show as 60 seconds. For -5, the minutes are
    // floor(-0.083) = -1 and the seconds stay -5.
    const Case cases[] = {{0, "00:00"},       {29.9f, "00:29"},  {59.99f, "00:59"},
                          {59.999996f, "00:59"}, {60, "01:00"},  {61, "01:01"},
                          {119.99999f, "01:59"}, {754.5f, "12:34"}, {6000, "100:00"},
                          // The remainder keeps the sign: the same floor rule.
                          {-5, "-01:-05"}};
    for (const Case& c : cases) EXPECT_EQ(FormatTimer(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace sf
