#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiTestSupport.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/GridListCtrl.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_GRID = 1701;

// The grid's parent: refuses or accepts the cell edits as told and keeps what it was told.
class CGridHost : public CWnd {
public:
    CGridListCtrl grid;
    bool refuse = false;      // answer to the begin notice
    bool ownEditor = false;   // on a refusal, open an editor of its own on column 1
    bool accept = true;       // answer to the end notice
    int begins = 0;
    std::string beginText;
    int beginItem = -1, beginSub = -1;
    int ends = 0;
    std::optional<std::string> endText;

protected:
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto& info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        ++begins;
        beginItem = info.iItem;
        beginSub = info.iSubItem;
        beginText = info.pszText;
        *pResult = refuse ? TRUE : FALSE;
        if (refuse && ownEditor && info.iSubItem == 1)
            grid.EditCell(std::make_unique<CInPlaceEdit>(info.iItem, info.iSubItem, info.pszText));
    }
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto& info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        ++ends;
        endText = info.pszText != nullptr ? std::optional<std::string>(info.pszText) : std::nullopt;
        if (ownEditor && info.pszText != nullptr)
            grid.SetItemText(info.iItem, info.iSubItem, info.pszText);
        *pResult = accept ? TRUE : FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGridHost, CWnd)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_GRID, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_GRID, OnEndLabelEdit)
END_MESSAGE_MAP()

class GridListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 320, 200), nullptr, 0));
        CGridListCtrl& grid = host.grid;
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 180), &host, IDC_GRID));
        grid.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        grid.InsertColumn(0, "啟用", LVCFMT_RIGHT, 80);
        grid.InsertColumn(1, "分線比例", LVCFMT_RIGHT, 160);
        for (int row = 0; row < 3; ++row) {
            grid.InsertItem(row, std::to_string(row + 1).c_str());
            grid.SetItemText(row, 1, ("0." + std::to_string(row + 1)).c_str());
        }
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        uitest::Settle();
    }
    // A double click in the middle of the cell.
    void DoubleClick(int item, int sub)
    {
        CRect rect;
        ASSERT_TRUE(host.grid.GetSubItemRect(item, sub, LVIR_LABEL, rect));
        host.grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    static void Type(CInPlaceEdit* edit, const char* text, UINT endKey)
    {
        edit->SetWindowText(text);
        edit->SendMessage(WM_KEYDOWN, endKey, 0);
    }

    CGridHost host;
};

TEST_F(GridListCtrlTest, OwnEditorOpensOverTheCellAndEndsByKey)
{
    struct Case {
        UINT key;
        bool accept;
        const char* cell;
        std::optional<std::string> told;
    };
    for (const Case& c : {Case{VK_RETURN, true, "0.75", "0.75"}, Case{VK_RETURN, false, "0.2", "0.75"},
                          Case{VK_ESCAPE, true, "0.2", std::nullopt}}) {
        host.accept = c.accept;
        host.grid.SetItemText(1, 1, "0.2");
        DoubleClick(1, 1);
        EXPECT_EQ(host.beginItem, 1);
        EXPECT_EQ(host.beginSub, 1);
        EXPECT_EQ(host.beginText, "0.2");
        CInPlaceEdit* edit = host.grid.GetCellEditor();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetDlgCtrlID(), static_cast<int>(CGridListCtrl::kEditId));
        EXPECT_EQ(edit->GetWindowText(), "0.2");
        CRect cell, placed;
        host.grid.GetSubItemRect(1, 1, LVIR_LABEL, cell);
        edit->GetWindowRect(&placed);
        host.grid.ScreenToClient(&placed);
        EXPECT_EQ(placed, cell);
        Type(edit, "0.75", c.key);
        EXPECT_EQ(host.endText, c.told);
        EXPECT_EQ(host.grid.GetItemText(1, 1), c.cell);
        EXPECT_EQ(host.grid.GetCellEditor(), nullptr);
        uitest::Settle();
    }
    EXPECT_EQ(host.ends, 3);
}

TEST_F(GridListCtrlTest, RefusingParentEditsOnlyTheColumnItChooses)
{
    host.refuse = true;
    host.ownEditor = true;
    DoubleClick(2, 0);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(host.grid.GetCellEditor(), nullptr);
    DoubleClick(2, 1);
    CInPlaceEdit* edit = host.grid.GetCellEditor();
    ASSERT_NE(edit, nullptr);
    Type(edit, "1.618", VK_RETURN);
    EXPECT_EQ(host.grid.GetItemText(2, 1), "1.618");
    EXPECT_EQ(host.ends, 1);
}

TEST_F(GridListCtrlTest, EndingNowOrOpeningAnotherCellTakesTheTypedText)
{
    host.grid.BeginCellEdit(0, 1)->SetWindowText("0.5");
    host.grid.BeginCellEdit(2, 1);
    EXPECT_EQ(host.grid.GetItemText(0, 1), "0.5");
    host.grid.GetCellEditor()->SetWindowText("2");
    host.grid.GetCellEditor()->End(false);
    EXPECT_EQ(host.grid.GetItemText(2, 1), "2");
    EXPECT_EQ(host.ends, 2);
    EXPECT_EQ(host.grid.BeginCellEdit(3, 1), nullptr);
    EXPECT_EQ(host.grid.BeginCellEdit(0, 2), nullptr);
}

TEST_F(GridListCtrlTest, ClosingTheWindowWhileEditingFreesTheEditor)
{
    ASSERT_NE(host.grid.BeginCellEdit(1, 1), nullptr);
    host.DestroyWindow();
    uitest::Settle();
    EXPECT_EQ(host.grid.GetCellEditor(), nullptr);
}

}  // namespace
