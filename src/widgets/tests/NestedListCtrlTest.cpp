/*
 * Plays the parent of a CNestedListCtrl and checks what the list asks of it. The list sends row,
 * group and text queries as notifications; CNestedHost answers them and records the sort and box
 * requests. Those requests also update the host's fields, so the next group query reports the new
 * state, and repeated presses depend on that loop. Presses are sent as messages at points computed
 * from the list's own rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/NestedListCtrl.h"

namespace {

constexpr UINT IDC_NESTED = 1300;

// The parent of a nested list of one group: row 0 the group, row 1 its nested header, rows 2 and
// 3 its table. It keeps the sort and the box state it is asked for.
class CNestedHost : public CWnd {
public:
    CNestedHost() { CreateEx(0, nullptr, "nested", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0); }

    // What the list did not use up itself.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The base goes first so that the list can handle its own notifications; Answer sees only
        // what is left.
        if (CWnd::OnNotify(wParam, lParam, pResult))
            return TRUE;
        if (reinterpret_cast<NMHDR*>(lParam)->idFrom == IDC_NESTED)
            Answer(reinterpret_cast<NMHDR*>(lParam));
        return TRUE;
    }

    int nClickable = 1;
    int nState = 0;
    int nSortColumn = -1;
    int nSortDirection = 0;
    std::vector<int> sortsAsked;   // the directions
    std::vector<int> statesAsked;
    std::vector<std::string> textRequests;

private:
    void Answer(NMHDR* pHeader)
    {
        auto* pRecord = reinterpret_cast<NMNESTEDLIST*>(pHeader);
        switch (pHeader->code) {
        case NLN_ROWQUERY:
            pRecord->nGroup = 0;
            // -1 marks the group row, -2 the nested header; other rows give their index in the
            // table, so row 3 is 1.
            pRecord->nKind = pRecord->nRow == 0 ? -1 : pRecord->nRow == 1 ? -2 : pRecord->nRow - 2;
            pRecord->nItem = 100 + pRecord->nRow;
            break;
        case NLN_GROUPQUERY:
            pRecord->nState = nState;
            pRecord->nClickable = nClickable;
            pRecord->nSortColumn = nSortColumn;
            pRecord->nSortDirection = nSortDirection;
            break;
        case NLN_SORT:
            sortsAsked.push_back(pRecord->nSortDirection);
            // Keeping the column and direction is what lets a second press on the same column ask
            // for descending.
            nSortColumn = pRecord->nColumn;
            nSortDirection = pRecord->nSortDirection;
            break;
        case NLN_GROUPSTATE:
            statesAsked.push_back(pRecord->nState);
            nState = pRecord->nState;
            break;
        case LVN_GETDISPINFO: {
            auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(pHeader);
            textRequests.push_back(std::to_string(pInfo->item.iItem) + "/" + std::to_string(pInfo->item.lParam) + "/" +
                                   std::to_string(pInfo->item.iImage));
            std::snprintf(pInfo->item.pszText, static_cast<size_t>(pInfo->item.cchTextMax), "t%d", pInfo->item.iSubItem);
            break;
        }
        default: break;
        }
    }
};

class NestedListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 280), &host, IDC_NESTED));
        // The second caption is the one the nested header row shows; columns given a single
        // caption show that one there.
        list.InsertColumn(0, "代碼", "子代碼", LVCFMT_LEFT, 100, 0);
        list.InsertColumn(1, "名稱", LVCFMT_LEFT, 100);
        list.InsertColumn(2, "價格", LVCFMT_RIGHT, 100);
        list.SetItemCount(4);
    }
    CPoint CellCentre(int nRow, int nCol)
    {
        CRect cell;
        list.GetSubItemRect(nRow, nCol, LVIR_BOUNDS, cell);
        // For column 0 the sub-item bounds cover the whole row, so the label rectangle is used
        // instead.
        if (nCol == 0)
            list.GetItemRect(nRow, &cell, LVIR_LABEL);
        return cell.CenterPoint();
    }
    void Press(CPoint point) { list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }

    CNestedHost host;
    CNestedListCtrl list;
};

}  // namespace

TEST(NestedListCtrl, TheBoxSitsInTheIndentOfItsRow)
{
    const CRect box = CNestedListCtrl::BoxRect(CRect(40, 100, 300, 120));  // a row 20 high
    // The row's middle is y 110 and the box's centre column x 48; with 5 pixels either side that
    // is 43 to 54 and 105 to 116, 11 square.
    EXPECT_EQ(box, CRect(40 + 8 - 5, 110 - 5, 40 + 8 + 6, 110 + 6));
}

TEST_F(NestedListCtrlTest, ANestedHeaderAsksAscendingThenDescendingAndAnotherColumnAscending)
{
    Press(CellCentre(1, 1));
    Press(CellCentre(1, 1));
    Press(CellCentre(1, 2));
    // 0 asks ascending and 1 descending; the press on column 2 starts over at 0 although column 1
    // stood at 1.
    EXPECT_EQ(host.sortsAsked, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(host.nSortColumn, 2);
    EXPECT_TRUE(host.statesAsked.empty());
}

TEST_F(NestedListCtrlTest, OnlyAClickableGroupTakesClicksOnItsBox)
{
    CRect bounds;
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    const CPoint box = CNestedListCtrl::BoxRect(bounds).CenterPoint();
    host.nClickable = 0;
    Press(box);
    EXPECT_TRUE(host.statesAsked.empty());
    host.nClickable = 1;
    Press(box);
    Press(box);
    // The state starts at 0, so the first press asks for 1; the host keeps it and the second asks
    // for 0.
    EXPECT_EQ(host.statesAsked, (std::vector<int>{1, 0}));
    Press(CellCentre(0, 2));  // beside the box
    EXPECT_EQ(host.statesAsked.size(), 2u);
}

TEST_F(NestedListCtrlTest, HeaderRowsShowTheNestedCaptionsAndOtherRowsAskTheParent)
{
    // Drops requests that may have been made while the list was set up or painted.
    host.textRequests.clear();
    EXPECT_EQ(list.GetItemText(1, 0), "子代碼");
    EXPECT_EQ(list.GetItemText(1, 1), "名稱");
    EXPECT_EQ(list.GetItemText(1, 5), "");
    EXPECT_TRUE(host.textRequests.empty());  // the parent was never asked
    EXPECT_EQ(list.GetItemText(3, 2), "t2");
    // The group as item, the kind as parameter, the parent's number as image.
    EXPECT_EQ(host.textRequests, std::vector<std::string>{"0/1/103"});
    EXPECT_EQ(list.GetRowGroup(3), 0);
    EXPECT_EQ(list.GetRowIndent(0), CNestedListCtrl::kIndent);
    EXPECT_EQ(list.GetRowIndent(2), 0);
}
