/*
 * Pins how CompareVersionText ranks version texts: part by part as numbers, a missing part
 * counting as 0.
 */
#include "foundation/VersionText.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionText, ComparesComponentsAsNumbers)
{
    struct Case { const char* a; const char* b; int sign; };
    // The long row of nines exceeds 64 bits and must still rank above 1.
    const Case cases[] = {
        {"3.0.100.0", "3.0.44.0", 1},
        {"3.0.5.0", "3.0.44.0", -1},
        {"3.0.44.0", "3.0.44.0", 0},
        {"5.2", "5.2.0", 0},
        {"3.5", "4.0", -1},
        {"10.0", "9.9", 1},
        {"71218", "230612", -1},   // a 2007 build is older than a 2023 one
        {"230612", "230612", 0},
        {"", "0", 0},
        {"", "120510", -1},
        {"3.0.44", "3.0.44.1", -1},
        {"3.x.1", "3.0.1", 0},     // a component without digits reads as 0
        {"99999999999999999999999", "1", 1},
    };
    for (const auto& c : cases) {
        const int result = CompareVersionText(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so its size is free; swapping the arguments must flip
        // the sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        const int reverse = CompareVersionText(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

}  // namespace
