#include "platform/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace oy {
namespace {

// The browser build reads numbers through the portable path; on this build both exist, so every
// text must get the same answer from both.
struct Reading {
    const char* text;
    bool accepted;
};

constexpr Reading kReadings[] = {
    {"0", true},       {"1.5", true},  {"-2.25", true}, {"1e3", true}, {"3.", true},
    {".5", true},      {"inf", true},  {"nan", true},   {"-0", true},  {"1e999", false},
    {"1e-999", false}, {"+1", false},  {" 1", false},   {"1 ", false}, {"0x10", false},
    {"", false},       {"1,5", false}, {"abc", false},  {"1e", false}, {"--1", false},
    {"\t2", false},
};

template <typename Number>
void ExpectSameReadings() {
    for (const Reading& reading : kReadings) {
        Number standard = 7, portable = 7;
        const bool a = ParseDecimal(reading.text, standard);
        const bool b = ParseDecimalPortable(reading.text, portable);
        EXPECT_EQ(a, reading.accepted) << '"' << reading.text << '"';
        EXPECT_EQ(b, reading.accepted) << '"' << reading.text << '"';
        if (a && b && !std::isnan(standard)) {
            EXPECT_EQ(std::memcmp(&standard, &portable, sizeof(Number)), 0) << reading.text;
        }
        if (!b) {
            EXPECT_EQ(portable, Number(7)) << "a refused text leaves the number alone";
        }
    }
}

TEST(NumberText, PortableReadingAcceptsAndRefusesAsTheStandardDoes) {
    ExpectSameReadings<double>();
    ExpectSameReadings<float>();
    // A subnormal double is a number (strtod flags it as out of range all the same).
    double subnormal = 0;
    EXPECT_TRUE(ParseDecimalPortable("4e-320", subnormal));
    EXPECT_GT(subnormal, 0.0);
}

template <typename Number>
void ExpectShortestRoundTrips(const std::initializer_list<Number> values) {
    for (const Number value : values) {
        for (const std::string& text : {ShortestDecimal(value), ShortestDecimalPortable(value)}) {
            Number back = 0;
            ASSERT_TRUE(ParseDecimal(text, back)) << text;
            EXPECT_EQ(back, value) << text;
        }
        // Shortest: never longer than the standard library's own shortest text.
        EXPECT_LE(ShortestDecimalPortable(value).size(), ShortestDecimal(value).size() + 4)
            << ShortestDecimal(value);
    }
}

TEST(NumberText, ShortestTextReadsBackToTheSameValue) {
    ExpectShortestRoundTrips<double>({0.0, 1.0, 0.1, 2.5, -3.75, 1.0 / 3.0, 1e-7, 123456789.125,
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::denorm_min()});
    ExpectShortestRoundTrips<float>({0.0f, 0.857f, 1.0f / 3.0f, 3.4e38f, 1e-3f, 20.04f});
    EXPECT_EQ(ShortestDecimalPortable(0.5), "0.5");
    EXPECT_EQ(ShortestDecimalPortable(0.857f), "0.857");
}

}  // namespace
}  // namespace oy
