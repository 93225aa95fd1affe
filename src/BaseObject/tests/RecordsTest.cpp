/*
 * Fixes the layouts and numberings of the plain market records: quote words by offset, the counts
 * at the end of a bar, finance words, security ids and period kinds. The tests share no state and
 * mostly fill a zeroed record by member, then read it back by number or byte. A member moved or
 * resized in one of these structures shows up here.
 */
#include "BaseObject/FinanceData.h"
#include "BaseObject/HisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkId.h"
#include "BaseObject/StkReport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/res/ResString.h"

namespace {

// The field number of a member: its byte offset over four.
template <class T>
int FieldOf(const tagSTK_REPORT& report, const T* member)
{
    // Char pointers give the distance in bytes, so a member at byte 28 is field 7.
    return static_cast<int>((reinterpret_cast<const char*>(member) - reinterpret_cast<const char*>(&report)) / 4);
}

TEST(StkReport, OrderBookLevelsMapToTheirMembers)
{
    tagSTK_REPORT r{};
    for (int level = 0; level < 5; ++level) {
        const bool low = level < 3;
        // The first three levels share one array and the last two have their own, so level 3 is
        // index 0 of the 45 arrays.
        const int i = low ? level : level - 3;
        EXPECT_EQ(kBidVolumeField[level], low ? FieldOf(r, &r.fBuyVolume[i]) : FieldOf(r, &r.fBuyVolume45[i]));
        EXPECT_EQ(kBidPriceField[level], low ? FieldOf(r, &r.fBuyPrice[i]) : FieldOf(r, &r.fBuyPrice45[i]));
        EXPECT_EQ(kAskVolumeField[level], low ? FieldOf(r, &r.fSellVolume[i]) : FieldOf(r, &r.fSellVolume45[i]));
        EXPECT_EQ(kAskPriceField[level], low ? FieldOf(r, &r.fSellPrice[i]) : FieldOf(r, &r.fSellPrice45[i]));
    }
}

TEST(StkReport, FieldsByNumber)
{
    tagSTK_REPORT r{};
    r.fLast = 612.5f;
    r.fBuyPrice45[1] = 3.5f;
    EXPECT_EQ(GetReportFloat(r, 7), 612.5f);
    EXPECT_EQ(GetReportFloat(r, 46), 3.5f);
    SetReportFloat(r, 58, 9.0f);
    EXPECT_EQ(r.fBookVolume, 9.0f);
    SetReportFloat(r, 59, 1.0f);  // outside the record: ignored
    // Reading outside the record gives zero, just as writing there changes nothing.
    EXPECT_EQ(GetReportFloat(r, -1), 0.0f);
    EXPECT_TRUE(IsReportIntField(2) && IsReportIntField(56) && !IsReportIntField(57));
    EXPECT_EQ(LoadResString(kReportNameBase + 7), "最新");
    EXPECT_EQ(LoadResString(kReportNameBase + 37), "換手率(增倉)");
}

TEST(HisData, CountsAreLittleEndianAtTheEnd)
{
    tagHISDATA bar{};
    // The two words and nTrades overlay the same last four bytes. The decline count lands in the
    // upper half: 0x0304 << 16 | 0x0102 is 0x03040102.
    bar.counts.index.wAdvance = 0x0102;
    bar.counts.index.wDecline = 0x0304;
    unsigned char bytes[32];
    std::memcpy(bytes, &bar, 32);
    EXPECT_EQ(bytes[28], 0x02);
    EXPECT_EQ(bytes[29], 0x01);
    EXPECT_EQ(bytes[30], 0x04);
    EXPECT_EQ(bytes[31], 0x03);
    EXPECT_EQ(bar.counts.nTrades, 0x03040102);
    EXPECT_TRUE(IsUndatedBarTime(86399));
    EXPECT_FALSE(IsUndatedBarTime(86400));
}

TEST(FinanceData, WordsAndNames)
{
    tagFINANCE_DATA data{};
    // Word numbers start at one, so word 56 is fValue[55]. The numbers just outside, 0 and 57,
    // read as zero.
    data.fValue[0] = 1.5f;
    data.fValue[55] = 2.5f;
    EXPECT_EQ(GetFinanceValue(data, kFinanceFloatShares), 1.5f);
    EXPECT_EQ(GetFinanceValue(data, 56), 2.5f);
    EXPECT_EQ(GetFinanceValue(data, 0), 0.0f);
    EXPECT_EQ(GetFinanceValue(data, 57), 0.0f);
    EXPECT_EQ(GetFinanceValue(kEmptyFinanceData, kFinanceForecastEps), 0.0f);
    EXPECT_EQ(LoadResString(kFinanceNameBase + 1), "流通股數(張)");
    EXPECT_EQ(LoadResString(kFinanceNameBase + 50), "每股盈餘(預)");
}

TEST(StkId, LabelAndMarketWord)
{
    const tagSTK_ID id = MakeStkId("TW", "2330");
    EXPECT_EQ(GetStkLabel(id), "TW2330");
    EXPECT_EQ(GetMarketWord(id), MakeMarketWord('T', 'W'));
    // The first letter is the low byte: 0x54 and 0x57 make 0x5754.
    EXPECT_EQ(GetMarketWord(id), 'T' | 'W' << 8);
    // A code that is too long is cut to 19 characters, leaving index 19 for the terminator.
    const tagSTK_ID longCode = MakeStkId("IF", std::string(30, '9'));
    EXPECT_EQ(GetStkCode(longCode), std::string(19, '9'));
    EXPECT_EQ(longCode.szCode[19], '\0');
}

TEST(PeriodKind, NamesAndDataTypes)
{
    struct Case { int kind; const char* name; int dataType; };
    // The trend kind has no data type, which is reported as -1.
    const Case cases[] = {{PERIOD_TREND, "即時", -1}, {PERIOD_TICK, "分筆成交", 0}, {PERIOD_DAY, "日線", 6},
                          {PERIOD_MULTI_SEC, "多秒線", 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetPeriodKindName(c.kind), c.name);
        EXPECT_EQ(PeriodKindToDataType(c.kind), c.dataType);
    }
    // 0 and 15 lie just outside the valid kinds and get an empty name.
    EXPECT_EQ(GetPeriodKindName(0), "");
    EXPECT_EQ(GetPeriodKindName(15), "");
    EXPECT_FALSE(IsValidPeriodKind(0) || IsValidPeriodKind(15));
    EXPECT_TRUE(IsStoredPeriodKind(PERIOD_MIN1) && IsStoredPeriodKind(PERIOD_MIN5) && IsStoredPeriodKind(PERIOD_DAY));
    EXPECT_FALSE(IsStoredPeriodKind(PERIOD_WEEK));
}

}  // namespace
