// The storage kinds' text codes, both ways.
#include "datamanager/StorageKindCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(StorageKindCodes, EveryKindConvertsBothWays)
{
    const struct {
        // Every kind that has a code needs a row here, and line by line both directions must
        // agree: 4 gives "DAY" and "DAY" gives 4.
        int kind;
        const char* code;
    } table[] = {
        {1, "TICK"},  {2, "MIN1"},  {3, "MIN5"},  {4, "DAY"},   {5, "FIN"},   {6, "SPT"},   {7, "ENT"},
        {8, "LON"},   {9, "GAL"},   {10, "FGN"},  {11, "TOP"},  {12, "FMIT"}, {13, "FLGT"}, {14, "DEP"},
        {15, "DTRA"}, {20, "MREV"}, {21, "OPRF"}, {22, "GSCH"}, {23, "SBAS"}, {24, "DIVX"}, {25, "DRTM"},
        {26, "LEND"}, {27, "CCHG"}, {50, "SGRP"}, {51, "TWEC"}, {52, "USEC"}, {80, "TOP1"}, {81, "TOP2"},
    };
    for (const auto& entry : table) {
        EXPECT_EQ(StorageKindToCode(entry.kind), entry.code) << entry.kind;
        EXPECT_EQ(CodeToStorageKind(entry.code), entry.kind) << entry.code;
    }
    int coded = 0;
    // Runs through all values of one byte, so a kind added to the conversion without a row above
    // makes the count exceed 28.
    for (int kind = 0; kind < 256; ++kind) coded += StorageKindToCode(kind) != "UNKN";
    EXPECT_EQ(coded, 28) << "no number outside the table has a code";
}

TEST(StorageKindCodes, OnlyTheLowByteCountsAndUnknownTextsGiveNoKind)
{
    // 260 is 0x104; its low byte is 4, the kind of "DAY".
    EXPECT_EQ(StorageKindToCode(256 + 4), "DAY");
    EXPECT_EQ(StorageKindToCode(16), "UNKN");
    EXPECT_EQ(StorageKindToCode(-1), "UNKN");
    // Matching is exact: case, a trailing blank and extra letters all count, and 0 stands for no
    // kind.
    for (const char* text : {"UNKN", "day", "", "DAY ", "TICKS"}) EXPECT_EQ(CodeToStorageKind(text), 0) << text;
}

}  // namespace
