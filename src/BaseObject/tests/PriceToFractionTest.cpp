#include "BaseObject/PriceToFraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PriceToFraction, ConvertsByFormatCode)
{
    struct Case { int raw; int format; int decimals; double expected; };
    const Case cases[] = {
        {12345, 2, 0, 123.45},
        {12345, -1, 3, 12.345},
        {12345, 0, 5, 12345},
        {1053, 0x51, 0, 105.09375},        // 32nds, one digit: 105 + 3/32
        {10825, 0x42, 0, 109.5625},        // 16ths, two digits: 108 + 25/16
        {112125, 0x53, 0, 112.39453125},   // 32nds and eighths: 112 + (5 + 12 * 8) / 256
        {112125, 0x43, 0, 112},            // 16ths with three digits: the whole part only
        {10825, 0x22, 0, 108},             // quarters with two digits: the whole part only
        {12345, 0x102, 0, 123.45},         // denominator 1: decimals from the low nibble
        {-1053, 0x51, 0, -105.09375},      // the sign stays on the whole part and the rest
        {-12345, 2, 0, -123.45},
        {1053, 0x81, 0, 105},              // 2^8 does not fit the denominator: no fraction, no division by zero
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PriceToFraction(c.raw, c.format, c.decimals), static_cast<float>(c.expected))
            << c.raw << " format " << c.format;
}

TEST(PriceToFraction, CodesBeyondTheTablesGiveZero)
{
    struct Case { int raw; int format; int decimals; };
    const Case cases[] = {
        {12345, -1, 7}, {12345, -1, -2}, {12345, 9, 0}, {12345, 0x57, 0}, {12345, 0x07 | 0x100, 0}, {12345, -5, 2},
    };
    for (const auto& c : cases) {
        const float value = PriceToFraction(c.raw, c.format, c.decimals);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_EQ(value, 0.0f) << c.format << " " << c.decimals;
    }
}

}  // namespace
