// The screening result window offscreen: its cells, the header's sort, a selected row's chart
// (asked of the window openers), its place and title, and adding rows to a block.
#include "screening/explore/ExplResultDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/ScreeningDialogRes.h"
#include "res/SettingsDialogRes.h"

namespace {

class ExplResultDlgTest : public ::testing::Test {
protected:
    ExplResultDlgTest()
    {
        m_store.CreateSystemTypes();
        for (int i = 0; i < 3; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(2000 + i));
            stk->SetName("股" + std::to_string(i));
            m_stocks.push_back(stk);
        }
    }
    // The result window is released in the destructor's body, before the members go, so it is gone
    // while the stocks and the store still exist.
    ~ExplResultDlgTest() override { CExplResultDlg::ReleaseInstance(); }

    // Fills one result for each value and opens the window on them. Row i takes stock i % 3, so up
    // to three values give different names; 9 is the period that a row's chart request carries
    // later.
    CExplResultDlg& Show(const std::vector<float>& values, BOOL pattern = TRUE)
    {
        std::vector<tagSTK_EXPL_VALUE> results;
        for (size_t i = 0; i < values.size(); ++i)
            results.push_back({m_stocks[i % m_stocks.size()], static_cast<int>(86400 * (i + 2)),
                               static_cast<int>(i), values[i]});
        CExplResultDlg* dlg = CExplResultDlg::Open(nullptr, pattern, 9, results);
        EXPECT_NE(dlg, nullptr);
        return *dlg;
    }
    // Reads the cells in the order of the window's own results, so a sort shows up as a changed
    // order of the texts.
    static std::vector<std::string> Column(const CExplResultDlg& dlg, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < static_cast<int>(dlg.GetResults().size()); ++row)
            texts.push_back(dlg.GetCellText(row, column));
        return texts;
    }
    static void ClickHeader(CExplResultDlg& dlg, int column)
    {
        // Builds the notice a list sends for a header click: no row is meant, hence -1, and the
        // column goes in iSubItem.
        NMLISTVIEW notice{};
        notice.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EXPL_RESULT_LIST), LVN_COLUMNCLICK};
        notice.iItem = -1;
        notice.iSubItem = column;
        dlg.SendMessage(WM_NOTIFY, IDC_EXPL_RESULT_LIST, reinterpret_cast<LPARAM>(&notice));
    }

    CStkData m_store;
    StkArray m_stocks;
};

TEST_F(ExplResultDlgTest, CellsShowTheNameAndTheRoundedValueOrNothing)
{
    CExplResultDlg& dlg = Show({87.4f, kNoExplValue, 12.5f});
    EXPECT_EQ(Column(dlg, 0), (std::vector<std::string>{"股0", "股1", "股2"}));
    // 87.4 rounds to 87, and 12.5, which lies halfway, is shown as 12; a row without a value has
    // an empty cell.
    EXPECT_EQ(Column(dlg, 1), (std::vector<std::string>{"87", "", "12"}));
    EXPECT_EQ(dlg.GetList().GetItemCount(), 3);
    std::string title;
    dlg.GetWindowText(title);
    EXPECT_EQ(title, "選股結果-模式匹配");
    CRect rect;
    dlg.GetWindowRect(&rect);
    // 20 from the screen's right edge, within the frame the window system adds once shown.
    EXPECT_NEAR(rect.right, GetSystemMetrics(SM_CXSCREEN) - 20, 4);
    EXPECT_EQ(rect.top, 60);
    Show({1.0f}, FALSE).GetWindowText(title);
    EXPECT_EQ(title, "選股結果");
}

TEST_F(ExplResultDlgTest, TheValueHeaderSortsOnlyTwoRowsOrMoreWithAFirstValue)
{
    // The first case sorts from the largest value down. The others keep their order: a click on
    // the name column, a first row without a value, and a single row.
    struct Case {
        std::vector<float> values;
        int column;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{50, 90, 70}, 1, {"90", "70", "50"}},
        {{50, 90, 70}, 0, {"50", "90", "70"}},
        {{kNoExplValue, 90}, 1, {"", "90"}},
        {{50}, 1, {"50"}},
    };
    for (const Case& c : cases) {
        // The results are handed over again for each case, so no case starts from the order the
        // one before it left.
        CExplResultDlg& dlg = Show(c.values);
        ClickHeader(dlg, c.column);
        EXPECT_EQ(Column(dlg, 1), c.shown) << c.values.size() << " column " << c.column;
    }
}

TEST_F(ExplResultDlgTest, ASelectedRowAsksForItsChartInTheScreenedPeriod)
{
    CFakeWindowOpeners openers;
    CExplResultDlg& dlg = Show({50, 60});
    // Selecting the row is enough to ask for its chart. The fake openers stand ready before this
    // and record the request.
    dlg.GetList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(openers.requests.size(), 1u);
    EXPECT_EQ(openers.requests[0].pStk, m_stocks[1]);
    EXPECT_EQ(openers.requests[0].nPeriod, 9);
}

TEST_F(ExplResultDlgTest, SelectedRowsAreAddedToThePickedBlockAndStored)
{
    CStkBlock& block = *m_store.GetCustomType()->AddBlock("結果");
    CExplResultDlg& dlg = Show({50, 60, 70});
    // Rows 0 and 2 leave a gap at row 1, so the check shows that just the selected rows are added,
    // in row order.
    dlg.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    dlg.GetList().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // The picker is modal, so its answer has to be in place before the command is sent; the
    // command returns after the picker has closed. The hook is cleared afterwards so that it
    // answers no later dialog.
    CDialog::SetModalHook([&](CDialog& picker) {
        dynamic_cast<CStkTreeWnd&>(*picker.GetDlgItem(IDC_PICKER_TREE)).SelectBlockItem(m_store.GetCustomType(), &block);
        picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    dlg.SendMessage(WM_COMMAND, ID_EXPL_RESULT_ADD_TO_BLOCK, 0);
    CDialog::SetModalHook({});
    ASSERT_EQ(block.GetStkCount(), 2);
    EXPECT_EQ(block.GetStks()[0], m_stocks[0]);
    EXPECT_EQ(block.GetStks()[1], m_stocks[2]);
}

}  // namespace
