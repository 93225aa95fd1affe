// The formula list: its columns, the protection column, the overlay-only filter, the order of the
// types of a whole library, the preselection and the selection.
#include "formulas/FncListCtrl.h"

#include <gtest/gtest.h>

#include "FormulaLibraryFixture.h"
#include "FormulaTestSupport.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WndStyles.h"

using namespace fmltest;

namespace {

// The fixture hosts the list in a real popup window, since the column widths and the selection
// come from a live control. Init is left to the tests, because they set the current formula or the
// filter flags before it.
class FncListCtrlTest : public ::testing::Test {
protected:
    FncListCtrlTest()
    {
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 216, 200), &m_host, 1701);
    }
    // Destroying the host also destroys the list window as its child, while both C++ objects still
    // exist; the members go only afterwards.
    ~FncListCtrlTest() override { m_host.DestroyWindow(); }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            names.push_back(m_list.GetItemText(i, 0));
        return names;
    }

    CFormulaLibraryFixture m_fixture;
    CWnd m_host;
    CFncListCtrl m_list;
};

}  // namespace

TEST_F(FncListCtrlTest, OneTypeWithItsColumnsAndThePreselectedFormula)
{
    m_list.m_pCurFormula = m_fixture.Formula("MACD");
    m_list.Init();
    CRect client;
    m_list.GetClientRect(&client);
    // The widths share the client width less 16 in tenths, rounded down. A client 216 wide gives w
    // = 20 and columns of 80, 90 and 30, together 10 * w.
    const int w = (client.Width() - 16) / 10;
    EXPECT_EQ(m_list.GetColumnWidth(0), 4 * w);
    EXPECT_EQ(m_list.GetColumnWidth(1), 4 * w + 10);
    EXPECT_EQ(m_list.GetColumnWidth(2), 2 * w - 10);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KDJ", "MA", "MACD", "PWD"}));
    EXPECT_EQ(m_list.GetItemText(3, 1), "PWD說明");
    EXPECT_EQ(m_list.GetItemText(3, 2), "密碼");
    EXPECT_EQ(m_list.GetItemText(0, 2), "");
    EXPECT_EQ(m_list.m_nPreselected, 2);
    EXPECT_EQ(m_list.GetSelectedFormula(), m_fixture.Formula("MACD"));

    // Clearing the state of the preselected row must also reset m_pCurFormula, not just the list's
    // own selection.
    m_list.SetItemState(2, 0, LVIS_SELECTED);
    EXPECT_EQ(m_list.GetSelectedFormula(), nullptr);
    EXPECT_EQ(m_list.m_pCurFormula, nullptr);
}

TEST_F(FncListCtrlTest, AWholeLibraryListsLaterTypesFirst)
{
    m_list.Init();
    // Starts from no rows, so the names below can come only from SetLibrary.
    m_list.DeleteAllItems();
    m_list.SetLibrary(&m_fixture.Library());
    EXPECT_EQ(Names(), (std::vector<std::string>{"K1", "T1", "E1", "KDJ", "MA", "MACD", "PWD"}));
}

TEST_F(FncListCtrlTest, ProtectionAndTheOverlayFilter)
{
    // W stays in the fixture's library, so it turns up again in the last list of this test.
    CFormula* whole = m_fixture.Add({FML_EXPLORATION, "W", "", false, false, false, true, true});
    EXPECT_STREQ(CFncListCtrl::ProtectionText(*whole), "完全");  // also with a password

    CFormulaTree plain;
    AddNamedFormula(plain, FML_INDICATOR, "A");
    AddNamedFormula(plain, FML_INDICATOR, "B");
    m_list.m_bOverlayOnly = 1;
    m_list.m_bWholeLibrary = 1;
    m_list.Init();
    m_list.SetLibrary(&plain);
    EXPECT_EQ(m_list.GetItemCount(), 0);
    // The filter thins out only the indicators: of KDJ, MA, MACD and PWD just MA is left, while
    // K1, T1, E1 and W of other types pass. The plain library holds nothing but indicators without
    // an overlay and so lists none.
    m_list.SetLibrary(&m_fixture.Library());
    EXPECT_EQ(Names(), (std::vector<std::string>{"K1", "T1", "E1", "W", "MA"}));  // MA is overlaid
}
