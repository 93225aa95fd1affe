/*
 * Covers a field that holds its value as text: numbers are formatted when the field is built, and
 * the typed reads parse that text again. A field built from nothing or from a null pointer has no
 * text, which stays distinct from an empty text, though its typed reads give zero. Dates travel as
 * eight digits in local time.
 */
#include "foundation/SqliteField.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(SqliteField, NumbersBecomeText)
{
    EXPECT_STREQ(CSqliteField(-12).GetText(), "-12");
    EXPECT_STREQ(CSqliteField(1234567890123L).GetText(), "1234567890123");
    EXPECT_STREQ(CSqliteField(4294967295UL).GetText(), "4294967295");
    // Floating values take five decimals, right-aligned to 15 characters: 1.50000 has seven, so
    // eight blanks precede it. Longer values widen the text instead of being cut.
    EXPECT_STREQ(CSqliteField(1.5f).GetText(), "        1.50000");
    EXPECT_STREQ(CSqliteField(-2.25).GetText(), "       -2.25000");
    EXPECT_STREQ(CSqliteField(1e20).GetText(), "100000000000000000000.00000");  // the whole text
}

TEST(SqliteField, NoTextIsNotAnEmptyText)
{
    EXPECT_EQ(CSqliteField().GetText(), nullptr);
    EXPECT_EQ(CSqliteField(static_cast<const char*>(nullptr)).GetText(), nullptr);
    EXPECT_STREQ(CSqliteField("").GetText(), "");
    EXPECT_EQ(CSqliteField().AsInt(), 0);
    EXPECT_EQ(CSqliteField().AsDouble(), 0.0);
}

TEST(SqliteField, TextConvertsAsTheRuntimeLibraryReadsIt)
{
    const CSqliteField field("  42abc");
    EXPECT_EQ(field.AsInt(), 42);
    EXPECT_EQ(field.AsLong(), 42);
    EXPECT_EQ(CSqliteField("4294967295").AsULong(), 4294967295UL);
    EXPECT_FLOAT_EQ(CSqliteField("1.25").AsFloat(), 1.25f);
    EXPECT_DOUBLE_EQ(CSqliteField("-0.5x").AsDouble(), -0.5);
}

TEST(SqliteField, AsTimeReadsADate)
{
    const time32_t time = CSqliteField("20240105").AsTime();
    std::tm local {};
    ASSERT_TRUE(LocalTime32(time, &local));
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 5);
    EXPECT_EQ(local.tm_hour + local.tm_min + local.tm_sec, 0);
    EXPECT_STREQ(CSqliteField::FromTime(time).GetText(), "20240105");
}

TEST(SqliteField, AsTimeOfNoDateIsTheZeroTime)
{
    // 1950 is a real date but lies before 1970, so it gives zero like the impossible months and
    // days.
    for (const char* text : {"0", "20241301", "20240100", "20240132", "18991231", "19500101", "x", ""})
        EXPECT_EQ(CSqliteField(text).AsTime(), 0) << text;
    EXPECT_EQ(CSqliteField().AsTime(), 0);
    EXPECT_EQ(CSqliteField::FromTime(-1).GetText(), nullptr);
}

}  // namespace
