#include "foundation/PackedNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(PackedNumber, DecodesMagnitudeExponentAndSign)
{
    struct Case { DWORD word; float value; };
    const Case cases[] = {
        {0x40000001, 1.0f},
        {0x3E0004D2, 12.34f},
        {0xC0000005, -5.0f},
        {0x46000001, 1000000.0f},
        {0x40000000, 0.0f},
        {0x00000000, 0.0f},
        {0x0000002A, 42.0f},             // exponent field 0 counts as 10^0
        {0x3F00000F, 1.5f},
        {0x37FFFFFF, 0.016777215f},      // nine decimals
        {0x49000001, 1000000000.0f},     // the largest power in the table
        {0x7FFFFFFF, FLT_MAX},           // the writers' overflow mark
        {0xFFFFFFFF, -FLT_MAX},
        {0x4A000001, FLT_MAX},           // 10^10: beyond the table
        {0x36000001, 1e-10f},            // below the table, still computed
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CPackedNumber(c.word).ToFloat(), c.value) << std::hex << c.word;
}

TEST(PackedNumber, SignedZeroIsNegativeZero)
{
    const float value = CPackedNumber(0xC0000000).ToFloat();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(std::signbit(value));
}
