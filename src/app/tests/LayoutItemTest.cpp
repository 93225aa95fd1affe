#include "app/LayoutItem.h"

#include <gtest/gtest.h>

#include <functional>

#include "LayoutTestSupport.h"
#include "app/Layout.h"

namespace {

using Columns = std::vector<std::pair<int, int>>;

// Reduces a column set to key and width pairs, so it can be compared with a plain list.
Columns ColumnsOf(const CLayoutItem& item, int set)
{
    Columns columns;
    for (const tagLISTHEADERLAYOUT& column : item.m_arrColumns[set]) columns.emplace_back(column.nKey, column.nWidth);
    return columns;
}

// Complements ColumnsOf: the count shows that no set other than the expected ones was filled.
int FilledSets(const CLayoutItem& item)
{
    int filled = 0;
    for (const auto& set : item.m_arrColumns) filled += set.empty() ? 0 : 1;
    return filled;
}

class LayoutItemTest : public CLayoutTest {
protected:
    // The file of one item, its client size read after it.
    const CLayoutItem* Load(UINT fileVersion, const CLayoutBytes& item)
    {
        // The head announces one item. The item's bytes follow as they are, so a case alone
        // decides which fields its version has.
        CLayoutBytes file;
        file.Head(fileVersion, 1).Bytes(item.Plain()).Int(1000).Int(800);
        // Files from version 259 on carry a signature, older ones do not.
        PutFile(UserFile("v.lyt"), fileVersion >= 259 ? file.Signed() : file.Plain());
        m_layout.m_bMissingStock = FALSE;  // each file loads as if for the first time
        if (!m_layout.LoadFile(UserFile("v.lyt"))) return nullptr;
        EXPECT_EQ(m_layout.m_nClientWidth, 1000);
        EXPECT_EQ(m_layout.m_nClientHeight, 800);
        EXPECT_EQ(m_layout.m_bStkSync, TRUE);
        return m_layout.GetItem(0);
    }
    // A chart item of the newest version showing the label.
    static CLayoutBytes Chart(int kind, const std::string& label)
    {
        // All kinds begin with the item head, a label field of 22 bytes and a text. Other kinds
        // end there, while a chart goes on with its own fields, which must all be present even
        // though they are mostly zero.
        CLayoutBytes bytes;
        bytes.Item(280, kind).Field(label, 22).Str("");
        if (kind != kLayoutChart) return bytes;
        bytes.Int(3).Int(8).Str("").Uint(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Str("");
        for (int i = 0; i < kLayoutPaneRatios; ++i) bytes.Float(0);
        return bytes.Int(0).Int(0).Int(0);
    }

    CLayout m_layout;
};

// The item's version is independent of the file's: most cases put an older item into a file of
// version 512. Fields a version did not yet have must come out at their defaults, not at whatever
// follows in the file.
TEST_F(LayoutItemTest, ItemVersions)
{
    const auto sevenSets = [](CLayoutBytes bytes) {
        // Each set begins with its column count. Giving a column to set 3 alone shows both that
        // empty sets are stepped over and that the column lands in the right set.
        for (int set = 0; set < kLayoutListSheets; ++set) {
            bytes.Int(set == 3 ? 1 : 0);
            if (set == 3) bytes.Int(30).Int(44);
        }
        return bytes;
    };
    const auto boardSets = [](CLayoutBytes bytes, int sets) {
        // The set number serves as the column key, so a loaded column tells which stored set it
        // came from.
        for (int set = 0; set < sets; ++set) bytes.Int(1).Int(set).Int(70);
        return bytes;
    };
    const struct {
        const char* name;
        UINT fileVersion;
        CLayoutBytes item;
        std::function<void(const CLayoutItem&)> check;
    } cases[] = {
        {"258 file and news item", 258, CLayoutBytes().Item(258, 3, 2),
         [](const CLayoutItem& item) {
             EXPECT_EQ(item.m_nKind, kLayoutNews);
             EXPECT_EQ(item.m_wp.showCmd, 2u);
             EXPECT_EQ(CRect(item.m_wp.rcNormalPosition), CRect(10, 20, 410, 320));
             // Windows requires this length to be set before the structure is used to place a
             // window.
             EXPECT_EQ(item.m_wp.length, sizeof(WINDOWPLACEMENT));
         }},
        {"258 chart", 512,
         CLayoutBytes().Item(258, 1).Field("TW2330", 12).Str("").Int(1).Int(4).Str("A").Uint(2).Int(5),
         [this](const CLayoutItem& item) {
             // The label field has 12 bytes in this version, against 22 in the 279 item below.
             EXPECT_EQ(item.m_pStk, m_store.FindStkById("TW2330"));
             EXPECT_EQ(item.m_pBlock, nullptr);
             EXPECT_EQ(item.m_nChartCount, 1);
             EXPECT_EQ(item.m_nPeriod, 4);
             EXPECT_EQ(item.m_strPaneList, "A");
             EXPECT_EQ(item.m_dwFlags, 2u);
             EXPECT_EQ(item.m_nInfoPage, 5);
             EXPECT_EQ(item.m_nVisibleBars, 0);
             EXPECT_EQ(item.m_bLockStock, FALSE);
             EXPECT_EQ(item.m_nPeriodMultiple, -1);
         }},
        {"276 chart", 512,
         CLayoutBytes().Item(276, 1).Field("TW2330", 12).Str(kTestBlock).Int(4).Int(8).Str("KD;RSI").Uint(6).Int(1)
             .Int(200).Int(2).Int(1).Int(1),
         [this](const CLayoutItem& item) {
             EXPECT_EQ(item.m_pStk, m_store.FindStkById("TW2330"));
             EXPECT_EQ(item.m_pBlock, m_block);
             EXPECT_EQ(item.m_strBlockName, kTestBlock);
             EXPECT_EQ(item.m_nChartCount, 4);
             EXPECT_EQ(item.m_strPaneList, "KD;RSI");
             EXPECT_EQ(item.m_dwFlags, 6u);
             EXPECT_EQ(item.m_nVisibleBars, 200);
             EXPECT_EQ(item.m_nBrowseKind, 2);
             EXPECT_EQ(item.m_bLockStock, TRUE);
             EXPECT_EQ(item.m_bActiveAxisFollowsBars, TRUE);
             // -1 marks a number the item's version does not hold. The 279 case stores a 0 for the
             // axis setting and gets 0, so the two can be told apart.
             EXPECT_EQ(item.m_nPeriodMultiple, -1);
             EXPECT_EQ(item.m_nMainAxisFollowsBars, -1);
             EXPECT_EQ(item.m_strSecondFormula, "");
             EXPECT_EQ(item.m_fPaneRatio[0], 0.0f);
             EXPECT_EQ(item.m_nInfoSplitX, 0);
             EXPECT_EQ(item.m_bMinuteVariant, FALSE);
         }},
        {"279 chart", 512,
         [] {
             CLayoutBytes bytes;
             bytes.Item(279, 1).Field("TW2330", 22).Str("").Int(2).Int(13).Str("").Uint(1).Int(0).Int(0).Int(0)
                 .Int(0).Int(0).Int(5).Int(0).Str("RSI").Float(0.6f).Float(0.4f);
             // The ratios take a fixed number of floats, so the unused ones must be written for
             // the two numbers after them to be found.
             for (int i = 2; i < kLayoutPaneRatios; ++i) bytes.Float(0);
             return bytes.Int(500).Int(80);
         }(),
         [](const CLayoutItem& item) {
             EXPECT_EQ(item.m_nPeriodMultiple, 5);
             EXPECT_EQ(item.m_nMainAxisFollowsBars, 0);
             EXPECT_EQ(item.m_strSecondFormula, "RSI");
             EXPECT_EQ(item.m_fPaneRatio[1], 0.4f);
             EXPECT_EQ(item.m_nInfoSplitX, 500);
             EXPECT_EQ(item.m_nInfoExtraWidth, 80);
             EXPECT_EQ(item.m_bMinuteVariant, FALSE);
         }},
        {"259 quote list", 512, CLayoutBytes().Item(259, 0).Int(2).Int(1).Int(80).Int(2).Int(60),
         [](const CLayoutItem& item) {
             // This version has a single column set and neither sheet nor block name. Its columns
             // go to set 0.
             EXPECT_EQ(ColumnsOf(item, 0), (Columns{{1, 80}, {2, 60}}));
             EXPECT_EQ(FilledSets(item), 1);
             EXPECT_EQ(item.m_nListSheet, 0);
             EXPECT_EQ(item.m_strBlockName, "");
             EXPECT_EQ(item.m_pBlock, nullptr);
         }},
        {"266 quote list", 512, sevenSets(CLayoutBytes().Item(266, 0)).Int(5),
         [](const CLayoutItem& item) {
             EXPECT_EQ(ColumnsOf(item, 3), (Columns{{30, 44}}));
             EXPECT_EQ(FilledSets(item), 1);
             EXPECT_EQ(item.m_nListSheet, 5);
             EXPECT_EQ(item.m_pBlock, nullptr);
         }},
        {"273 quote list", 512, sevenSets(CLayoutBytes().Item(273, 0)).Int(2).Field(kTestBlock, 80),
         [this](const CLayoutItem& item) {
             EXPECT_EQ(ColumnsOf(item, 3), (Columns{{30, 44}}));
             EXPECT_EQ(item.m_nListSheet, 2);
             EXPECT_EQ(item.m_strBlockName, kTestBlock);
             EXPECT_EQ(item.m_pBlock, m_block);
         }},
        {"260 options board", 512, boardSets(CLayoutBytes().Item(260, 4), 2),
         [](const CLayoutItem& item) { EXPECT_EQ(FilledSets(item), 0); }},
        {"262 options board", 512, boardSets(CLayoutBytes().Item(262, 4), 3),
         [](const CLayoutItem& item) { EXPECT_EQ(FilledSets(item), 0); }},
        {"263 options board", 512, boardSets(CLayoutBytes().Item(263, 4), 3),
         [](const CLayoutItem& item) {
             // The board's sets are stored behind those of the quote list: stored set 0 goes to
             // index 7 and stored set 2 to index 9. In versions 260 and 262 the sets are read past
             // and dropped, so those cases expect no filled set.
             EXPECT_EQ(ColumnsOf(item, 7), (Columns{{0, 70}}));
             EXPECT_EQ(ColumnsOf(item, 9), (Columns{{2, 70}}));
             EXPECT_EQ(FilledSets(item), 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLayoutItem* item = Load(c.fileVersion, c.item);
        ASSERT_NE(item, nullptr);
        // One layout object loads all the cases, so a count of 1 also shows that a load replaces
        // the earlier items.
        EXPECT_EQ(m_layout.GetSize(), 1);
        c.check(*item);
    }
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(LayoutItemTest, SecuritiesAreFoundOrStoodInForButNeverCreated)
{
    const struct {
        int kind;
        const char* label;
        const char* found;  // null: the window is dropped; "": kept without a security
    } cases[] = {
        {kLayoutChart, "TW2330", "TW2330"},
        {kLayoutChart, "TW9999", "TW100"},     // the market holds securities
        {kLayoutChart, "TO9999", "TFFIGT"},    // the market holds none
        {kLayoutChart, "TFXYZ", "TFFITX1"},
        {kLayoutChart, "OPTXO18000", "TFFITX1"},
        {kLayoutChart, "SFSTWA1", "SFTWS1"},
        {kLayoutChart, "SFSTWA", nullptr},     // too short to stand for a TWS code
        {kLayoutChart, "SFABCDE", nullptr},
        {kLayoutChart, "US777", "US100"},
        {kLayoutChart, "XX123", nullptr},      // no such market
        {kLayoutChart, "TW", nullptr},
        {kLayoutChart, "", nullptr},
        {kLayoutCompanyText, "TW9999", "TW100"},
        {kLayoutCompanyText, "XX123", nullptr},
        {kLayoutCompanyText, "", ""},
    };
    // Counted before the first load and compared after each, so a lookup that created the missing
    // security would be noticed.
    const size_t stks = StkCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.label);
        const CLayoutItem* item = Load(512, Chart(c.kind, c.label));
        EXPECT_EQ(m_layout.GetSize(), c.found ? 1 : 0);
        EXPECT_EQ(m_layout.m_bMissingStock, c.found ? FALSE : TRUE);
        // Testing the item as well keeps a failed load from ending in a null access; the size
        // check above has already reported it.
        if (c.found && item) {
            EXPECT_EQ(item->m_pStk ? item->m_pStk->GetStkLabel() : "", c.found);
        }
        EXPECT_EQ(StkCount(), stks);
    }
    EXPECT_TRUE(ShownMessages().empty());
}

}  // namespace
