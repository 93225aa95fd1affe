#include "formulas/EncryptXOR.h"

#include <gtest/gtest.h>

#include <string>

namespace {
DWORD Rotl8(DWORD h) { return (h << 8) | (h >> 24); }
}  // namespace

TEST(EncryptXOR, Hash)
{
    EXPECT_EQ(CEncryptXOR::HashString(""), kEncryptHashSeed);
    EXPECT_EQ(CEncryptXOR::HashString("A"), Rotl8(kEncryptHashSeed) + 'A');
    // A byte above 0x7F counts as a negative number: 0xB0 adds -80.
    EXPECT_EQ(CEncryptXOR::HashBytes("\xB0"), Rotl8(kEncryptHashSeed) - 80);
    // Only the first 45 bytes count, and a zero byte ends the text.
    const std::string head(45, 'k');
    EXPECT_EQ(CEncryptXOR::HashString(head + "tail one"), CEncryptXOR::HashString(head + "other"));
    EXPECT_NE(CEncryptXOR::HashString(head.substr(1) + "x"), CEncryptXOR::HashString(head.substr(1) + "y"));
    EXPECT_EQ(CEncryptXOR::HashBytes(std::string("ab\0cd", 5)), CEncryptXOR::HashBytes("ab"));
    // Text is hashed in its stored code page: 堆 is B0 EF in code page 950.
    EXPECT_EQ(CEncryptXOR::HashString("堆"), CEncryptXOR::HashBytes("\xB0\xEF"));
}

TEST(EncryptXOR, ScrambleUsesKeyBytesInTurn)
{
    CEncryptXOR x;
    EXPECT_EQ(x.GetKey(), kEncryptHashSeed);
    EXPECT_EQ(x.SetKey(0x44332211), 0);
    const BYTE plain[5] = {0, 0, 0, 0, 0xFF};
    const std::vector<BYTE> scrambled = x.Encrypt(plain, 5);
    EXPECT_EQ(scrambled, (std::vector<BYTE>{0x11, 0x22, 0x33, 0x44, 0xEE}));
    EXPECT_EQ(x.Decrypt(scrambled.data(), scrambled.size()), std::vector<BYTE>(plain, plain + 5));
    EXPECT_TRUE(x.Encrypt(plain, 0).empty());
    EXPECT_EQ(x.SetKeyText("pw"), CEncryptXOR::HashString("pw"));
}
