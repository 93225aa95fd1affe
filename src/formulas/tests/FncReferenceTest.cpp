// The function reference: entries of the categories, the texts they insert and describe, and the
// dialog's OK with and without a selection.
#include "formulas/FncInsertDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "Wfl/InnerFncTable.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/FormulaDialogRes.h"

namespace {

// The result points into the given vector, so that vector must outlive it; a temporary list would
// leave the pointer dangling. A missing name gives null, which several tests below expect.
const tagFNC_ENTRY* Find(const std::vector<tagFNC_ENTRY>& entries, const std::string& name)
{
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const tagFNC_ENTRY& e) { return e.strName == name; });
    return at != entries.end() ? &*at : nullptr;
}

// A text shorter than the start compares unequal, so it needs no length check of its own.
bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }
bool EndsWith(const std::string& text, const std::string& end)
{
    // The length is tested first: with a longer end the unsigned subtraction would wrap and
    // compare would throw for a position past the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(FncReference, EntriesAndWhatTheyInsert)
{
    // Category 0 gathers the entries of the other categories, functions and keyword rows alike.
    const std::vector<tagFNC_ENTRY> all = GetFncEntries(0);
    struct {
        const char* entry;
        const char* inserts;
        const char* chinese;
    } const cases[] = {
        {"DYNAINFO( 4)", "DYNAINFO( 4)", "動態行情( 4)"},  // the "%2d" blank stays
        {"DYNAINFO(37)", "DYNAINFO(37)", "動態行情(37)"},
        {"FINANCE( 1)", "FINANCE( 1)", "財務數據( 1)"},
        {"SYSPARAM(3)", "SYSPARAM(3)", "系統參數(3)"},
        {"MA", "MA(,)", "簡單移動平均(,)"},
        {"CLOSE", "CLOSE", "收盤價"},
        {"ALIGN", "ALIGN", "對齊方式"},  // a keyword row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The search uses the name with its padding blank, so "DYNAINFO(4)" would not be found.
        // The assertion ends the test on null because the entry is dereferenced next.
        const tagFNC_ENTRY* entry = Find(all, c.entry);
        ASSERT_NE(entry, nullptr);
        // A function of two parameters is inserted with its empty argument list, one comma between
        // two gaps: "MA(,)". A numbered entry keeps its number, and a name without parameters gets
        // no parentheses.
        EXPECT_EQ(GetFncInsertText(*entry, false), c.inserts);
        EXPECT_EQ(GetFncInsertText(*entry, true), c.chinese);
    }
    EXPECT_EQ(Find(all, "DYNAINFO( 4)")->strMeaning, "動態行情:今開");
    // The numbered families have gaps and an upper end: DYNAINFO has 4 but not 2, and LONDATA
    // stops at 14.
    EXPECT_EQ(Find(all, "DYNAINFO( 2)"), nullptr);
    EXPECT_EQ(Find(all, "FINANCE( 2)"), nullptr);
    EXPECT_NE(Find(all, "LONDATA(14)"), nullptr);
    EXPECT_EQ(Find(all, "LONDATA(15)"), nullptr);
    // Rows of categories 23 and 24 must stay out of the full list.
    for (const tagFNC_ENTRY& e : all)
        EXPECT_TRUE(e.pRow->nCategory != 23 && e.pRow->nCategory != 24) << e.strName;
}

TEST(FncReference, CategoriesAndDescriptions)
{
    const std::vector<tagFNC_ENTRY> styles = GetFncEntries(20);
    for (const char* name : {"STICK", "COLORSTICK", "ALIGN", "LINETHICK"})
        EXPECT_NE(Find(styles, name), nullptr) << name;
    EXPECT_EQ(Find(styles, "MA"), nullptr);
    EXPECT_EQ(GetFncCategoryName(20), "線型描述");

    const std::vector<tagFNC_ENTRY> all = GetFncEntries(0);
    const std::string seq = DescribeFncEntry(*Find(all, "SEQDATA"));
    // A function that accepts two argument counts shows both, and a blank line parts this head
    // from the help text.
    EXPECT_NE(seq.find("參數數量: 3 或 4\r\n\r\n"), std::string::npos) << seq;
    const tagFNC_ENTRY& ma = *Find(all, "MA");
    // This pins the whole layout for an ordinary function: the alias line, category and parameter
    // count on one line, a blank line, then the help text of its row.
    EXPECT_EQ(DescribeFncEntry(ma), "別名: 簡單移動平均\r\n所屬類別: " + GetFncCategoryName(ma.pRow->nCategory)
                                        + "  參數數量: 2\r\n\r\n" + ma.pRow->pszHelp);
    EXPECT_TRUE(StartsWith(DescribeFncEntry(*Find(all, "CLOSE")), "別名: C, 收盤價\r\n所屬類別"));
    EXPECT_TRUE(StartsWith(DescribeFncEntry(*Find(all, "ALIGN")), "所屬類別: 線型描述"));  // no alias line
    // A numbered entry opens with its own name and meaning instead of aliases, and a restriction
    // on its use follows as a last line.
    const std::string tick = DescribeFncEntry(*Find(all, "DYNAINFO(55)"));
    EXPECT_TRUE(StartsWith(tick, "DYNAINFO(55)\r\n最新TICK發生時間"));
    EXPECT_TRUE(EndsWith(tick, "\r\n注意：該函數返回常數, 若都無成交傳回-1"));
    EXPECT_NE(DescribeFncEntry(*Find(all, "GALDATA(3)")).find("外資買賣超\r\n注意：該函數僅在日線分析週期有效"),
              std::string::npos);
}

TEST(FncReference, TheDialogInsertsTheSelectedEntryOrNothing)
{
    CFncInsertDlg dialog;
    // The callback works on the open dialog, and its IDOK ends the modal loop; the results are
    // read from the dialog object after RunModal has returned.
    dlgtest::RunModal(dialog, [](CDialog& d) {
        auto& list = *static_cast<CListCtrl*>(d.GetDlgItem(IDC_FNC_FUNCTIONS));
        auto& categories = *static_cast<CListCtrl*>(d.GetDlgItem(IDC_FNC_CATEGORIES));
        // Rows 0 to 22 stand for the categories of the same number, with 0 for the full list, so
        // row 20 below is category 20.
        EXPECT_EQ(categories.GetItemCount(), 23);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);  // the first entry
        categories.SetItemState(20, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(dlgtest::Text(d, IDC_FNC_COUNT), "[線型描述]含 " + std::to_string(list.GetItemCount()) + " 個函數");
        EXPECT_EQ(list.GetItemText(0, 0), "STICK");
        EXPECT_TRUE(StartsWith(dlgtest::Text(d, IDC_FNC_DESCRIPTION), "別名: 棒狀線"));
        // With the selection taken away, OK still closes the dialog but must yield an empty text
        // and no row.
        list.SetItemState(0, 0, LVIS_SELECTED);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.GetResult(), "");
    EXPECT_EQ(dialog.GetSelectedRow(), nullptr);

    CFncInsertDlg chinese;
    chinese.m_bChineseNames = 1;
    EXPECT_EQ(dlgtest::RunModal(chinese,
                                [](CDialog& d) {
                                    auto& list = *static_cast<CListCtrl*>(d.GetDlgItem(IDC_FNC_FUNCTIONS));
                                    // The first entry is selected when the dialog opens; it is
                                    // cleared so that the row found below is the only selected
                                    // one.
                                    list.SetItemState(0, 0, LVIS_SELECTED);
                                    // The rows show the English names even with m_bChineseNames
                                    // set; only the inserted text changes to Chinese.
                                    for (int i = 0; i < list.GetItemCount(); ++i)
                                        if (list.GetItemText(i, 0) == "DYNAINFO( 4)")
                                            list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
                                    d.SendMessage(WM_COMMAND, IDOK);
                                }),
              IDOK);
    EXPECT_EQ(chinese.GetResult(), "動態行情( 4)");
}
