// The constant tables: colour lists, industries, futures product codes, options list layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ColorLists.h"
#include "foundation/FutureProductCodes.h"
#include "foundation/IndustryTable.h"
#include "foundation/OptionListLayouts.h"
#include "platform/base/CodePage.h"

namespace {

TEST(ColorLists, PaletteChoosesListAndEntriesFitTheirField)
{
    const auto a = GetColorList(0);
    ASSERT_EQ(a.size(), 40u);
    EXPECT_EQ(GetColorList(-1).data(), a.data());
    EXPECT_STREQ(a.front().pszName, "黑色");
    EXPECT_EQ(a.front().crColor, RGB(0, 0, 0));
    EXPECT_STREQ(a.back().pszName, "白色");
    EXPECT_EQ(a.back().crColor, RGB(255, 255, 255));
    EXPECT_EQ(a[9].crColor, RGB(255, 104, 32));  // 橙色: red is the low byte

    const auto b = GetColorList(1);
    ASSERT_EQ(b.size(), 20u);
    EXPECT_STREQ(b.front().pszName, "白色");
    EXPECT_STREQ(b[8].pszName, "中灰");
    EXPECT_EQ(b[8].crColor, RGB(159, 159, 160));
    EXPECT_STREQ(b.back().pszName, "黑色");

    // Each name is held in an 11-byte code page 950 field.
    for (const auto list : {a, b})
        for (const tagCOLOR_ENTRY& entry : list) {
            ASSERT_NE(entry.pszName, nullptr);
            EXPECT_LE(Cp950Length(entry.pszName), 11u) << entry.pszName;
        }
}

TEST(IndustryTable, FindsListedCodesOnly)
{
    struct Case { const char* code; const char* name; };
    const Case cases[] = {
        {"01", "水泥工業"}, {"24", "半導體業"}, {"57", "附認股權公司債(履約後)"},
        {"83", "不動產投資信託受益證券"}, {"07", nullptr}, {"13", nullptr}, {"60", nullptr},
        {"", nullptr}, {"2", nullptr}, {"240", nullptr}, {"99", nullptr},
    };
    for (const Case& c : cases) {
        const char* name = FindIndustryName(c.code);
        if (c.name == nullptr)
            EXPECT_EQ(name, nullptr) << c.code;
        else
            EXPECT_STREQ(name, c.name) << c.code;
    }
    EXPECT_EQ(FormatIndustryLine("24"), "產業類別：半導體業\r\n\r\n");
    EXPECT_EQ(FormatIndustryLine("07"), "");
}

TEST(IndustryTable, EveryEntryIsFoundUnderItsCode)
{
    for (int i = 0; i < kIndustryCount; ++i) {
        const tagINDUSTRY_ENTRY& entry = kIndustryTable[i];
        ASSERT_NE(entry.pszCode, nullptr) << i;
        EXPECT_EQ(std::string(entry.pszCode).size(), 2u) << entry.pszCode;
        EXPECT_LE(Cp950Length(entry.pszName), 40u) << entry.pszName;
        EXPECT_EQ(FindIndustryName(entry.pszCode), entry.pszName) << entry.pszCode;
    }
}

TEST(FutureProductCodes, NumbersOfCodes)
{
    struct Case { const char* code; int number; };
    const Case cases[] = {
        {"CPF", 161}, {"TGF", 177}, {"MXF", 15}, {"EXF", 5}, {"TXF", 23}, {"", 1}, {"A", 1},
        {"AAO", 2}, {"AFOC", 101}, {"AZOP", 142}, {"BAOC", 143}, {"BIOP", 160}, {"GBF", 164},
        // listed again among 161..183: the first number stays
        {"FXF", 6}, {"GTOC", 9}, {"TXOC", 25}, {"XIOP", 30},
        {"ZZZ", -1}, {"txf", -1}, {"TX", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFutureProductNumber(c.code), c.number) << '"' << c.code << '"';
}

TEST(FutureProductCodes, PositionsGiveNumbers)
{
    EXPECT_EQ(FutureProductNumberAt(0), 1);
    EXPECT_EQ(FutureProductNumberAt(29), 30);
    EXPECT_EQ(FutureProductNumberAt(30), 101);
    EXPECT_EQ(FutureProductNumberAt(112), 183);
    EXPECT_STREQ(kFutureProductCodes[90], "CPF");
    EXPECT_STREQ(kFutureProductCodes[112], "XIOP");
}

TEST(OptionListLayouts, ThreeListsOfEightColumns)
{
    const std::vector<std::vector<int>> kinds = {
        {6, 7, 300, 5, 307, 308, 3, 0},
        {304, 305, 303, 302, 301, 5, 3, 0},
        {6, 302, 300, 301, 310, 5, 3, 0},
    };
    for (int list = 0; list < kOptionListCount; ++list)
        for (int column = 0; column < kOptionListColumns; ++column) {
            EXPECT_EQ(kOptionListLayouts[list][column].nId, kinds[list][column]) << list << "," << column;
            EXPECT_EQ(kOptionListLayouts[list][column].nWidth, 66) << list << "," << column;
        }
}

}  // namespace
