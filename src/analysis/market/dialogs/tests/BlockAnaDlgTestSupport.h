// What the block-analysis window tests share: a store of three markets (and the custom index
// market), the system and custom types, and the category types "產業" (ticked at first: A, B,
// C) and "概念" (D, E); securities with a last price that the formula "X:DYNAINFO(7);" reads;
// the program's block-analysis manager over a temporary User folder; and the clicks, notes and
// commands the window is driven by.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "Wfl/FncRunner.h"
#include "Wfl/tests/FakeDataProvider.h"
#include "Wfl/tests/RunnerFixture.h"
#include "analysis/market/dialogs/BlockAnaDlg.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/GlobalSettings.h"
#include "app/tests/FakeWindowOpeners.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/View.h"
#include "platform/ui/WndStyles.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockAnaDialogRes.h"

namespace blkanadlgtest {

inline std::vector<tagMARKET_INFO> ThreeMarkets()
{
    std::vector<tagMARKET_INFO> rows = StandardRows();
    rows.insert(rows.begin() + 1, MakeMarketRow("TO", "上櫃", "股票,1000,0,2,5", "####,0;********************,0"));
    return rows;
}

// The quote list view as the window sees it: the blocks posted to it.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOW_BLOCK) blocks.push_back(reinterpret_cast<CStkBlock*>(lParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<CStkBlock*> blocks;
};

// Runs its work when a message posted to it is dispatched: what the user does while a
// computation pumps messages.
class CPumpedWork : public CWnd {
public:
    static constexpr UINT kRun = WM_USER + 1;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRun && work) std::exchange(work, {})();
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::function<void()> work;
};

class CBlockAnaDlgTest : public ::testing::Test {
protected:
    CBlockAnaDlgTest()
    {
        m_manage.SetFolder(m_dir.Path() + "/");
        CProgramObject<CBlockAnaManage>::Install(&m_manage);
        CFncRunner::SetDefaultServices(&m_data, nullptr);
        m_store->CreateSystemTypes();
        m_industry = Category("產業");
        m_concept = Category("概念");
        m_a = AddBlock(m_industry, "A", {1, 2, 3});
        m_b = AddBlock(m_industry, "B", {2, 3, 4, 5});
        m_c = AddBlock(m_industry, "C", {6});
        m_d = AddBlock(m_concept, "D", {1, 6});
        m_e = AddBlock(m_concept, "E", {});
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        m_view.CreateEx(0, nullptr, "list", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        m_openers.quoteListView = &m_view;
        m_pumped.CreateEx(0, nullptr, "pumped", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetCancelled(false);
    }
    ~CBlockAnaDlgTest() override
    {
        CDialog::SetModalHook({});
        CBlockAnaDlg::ReleaseInstance();
        m_pumped.DestroyWindow();
        m_view.DestroyWindow();  // the view deletes itself
        m_frame.DestroyWindow();
        PumpUiEvents();
        CFncRunner::SetDefaultServices(nullptr, nullptr);
        CProgramObject<CBlockAnaManage>::Remove(&m_manage);
    }

    CStkType* Category(const char* name)
    {
        return m_store->AddType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
    }
    // Security i ("S<i>" of "TW"), made on first use with last price i and finance value 1 of 10 i.
    StkHandle Stk(int i)
    {
        const std::string code = "S" + std::to_string(i);
        if (StkHandle found = m_store->FindStk("TW" + code, true)) return found;
        StkHandle stk = m_store->AddStk(&m_store.Market("TW"), code, "股" + std::to_string(i), "");
        stk->GetReport().fLast = static_cast<float>(i);
        tagFINANCE_DATA finance{};
        finance.fValue[0] = 10.0f * static_cast<float>(i);
        stk->SetFinance(finance);
        m_data.AddStock(stk);
        m_data.histories[{stk->GetStkLabel(), 8}] = wfltest::MakeDayBars(30);
        return stk;
    }
    CStkBlock* AddBlock(CStkType* type, const char* name, const std::vector<int>& members)
    {
        CStkBlock* block = type->AddBlock(name);
        for (int i : members) block->AddStk(Stk(i), true);
        return block;
    }

    CBlockAnaDlg& Open()
    {
        CBlockAnaDlg* dlg = CBlockAnaDlg::Open(&m_frame);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        return *dlg;
    }
    static void Notify(CBlockAnaDlg& dlg, CWnd& from, UINT code, int row = -1, int column = -1, int x = 0)
    {
        NMITEMACTIVATE note{};
        note.hdr.hwndFrom = from.GetSafeHwnd();
        note.hdr.idFrom = static_cast<UINT_PTR>(from.GetDlgCtrlID());
        note.hdr.code = code;
        note.iItem = row;
        note.iSubItem = column;
        note.ptAction = CPoint(x, 2);
        dlg.SendMessage(WM_NOTIFY, note.hdr.idFrom, reinterpret_cast<LPARAM>(&note));
        PumpUiEvents();
    }
    static void ChooseTab(CBlockAnaDlg& dlg, int tab)
    {
        dlg.GetTabs().SetCurSel(tab);
        Notify(dlg, dlg.GetTabs(), TCN_SELCHANGE);
    }
    static void ClickHeader(CBlockAnaDlg& dlg, int column) { Notify(dlg, dlg.GetList(), LVN_COLUMNCLICK, -1, column); }
    // The middle of the list column, in list client coordinates.
    static int ColumnX(CBlockAnaDlg& dlg, int column)
    {
        int x = 0;
        for (int c = 0; c < column; ++c) x += dlg.GetList().GetColumnWidth(c);
        return x + dlg.GetList().GetColumnWidth(column) / 2;
    }
    static void SelectRows(CListCtrl& list, const std::vector<int>& rows)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (int r : rows) list.SetItemState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        PumpUiEvents();
    }
    static void DoubleClick(CBlockAnaDlg& dlg, int row, int column)
    {
        SelectRows(dlg.GetList(), {row});
        Notify(dlg, dlg.GetList(), NM_DBLCLK, row, column, ColumnX(dlg, column));
    }
    static void Command(CBlockAnaDlg& dlg, UINT id)
    {
        dlg.SendMessage(WM_COMMAND, id, 0);
        PumpUiEvents();
    }
    static void Click(CBlockAnaDlg& dlg, int id)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    // The tree item of the type or, with a block name, of the block.
    static HTREEITEM TreeItem(CBlockAnaDlg& dlg, const std::string& type, const std::string& block = {})
    {
        CTreeCtrl& tree = dlg.GetTree();
        for (HTREEITEM t = tree.GetChildItem(tree.GetRootItem()); t; t = tree.GetNextSiblingItem(t)) {
            if (tree.GetItemText(t) != type) continue;
            if (block.empty()) return t;
            for (HTREEITEM b = tree.GetChildItem(t); b; b = tree.GetNextSiblingItem(b))
                if (tree.GetItemText(b) == block) return b;
        }
        return nullptr;
    }
    // A mouse click on the item's check box.
    static void ClickCheck(CBlockAnaDlg& dlg, HTREEITEM item)
    {
        CTreeCtrl& tree = dlg.GetTree();
        ASSERT_NE(item, nullptr);
        if (HTREEITEM parent = tree.GetParentItem(item)) tree.Expand(parent, TVE_EXPAND);
        tree.EnsureVisible(item);
        tree.UpdateWindow();
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        const int y = label.top + label.Height() / 2;
        int x = label.left;
        for (UINT flags = 0; x >= 0; --x)
            if (tree.HitTest(CPoint(x, y), &flags) == item && (flags & TVHT_ONITEMSTATEICON) != 0) break;
        ASSERT_GE(x, 0);
        CPoint screen(x, y);
        tree.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        QWidget* client = tree.GetClientWidget();
        uitest::SendMouse(client, QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
        uitest::SendMouse(client, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
        PumpUiEvents();
    }
    // Column texts of every row.
    static std::vector<std::string> Column(CBlockAnaDlg& dlg, int column)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < dlg.GetList().GetItemCount(); ++r) texts.push_back(dlg.CellText(r, column));
        return texts;
    }
    static std::vector<std::string> Headers(CBlockAnaDlg& dlg)
    {
        std::vector<std::string> texts;
        CListCtrl& list = dlg.GetList();
        for (int c = 0;; ++c) {
            char text[128] = {};
            LVCOLUMN column{};
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = sizeof text;
            if (!list.GetColumn(c, &column)) break;
            texts.emplace_back(text);
        }
        return texts;
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }
    // Answers the next column setup with the name and formula, and OK.
    static void AnswerSetup(const std::string& name, const std::string& formula = "X:DYNAINFO(7);")
    {
        CDialog::SetModalHook([name, formula](CDialog& d) {
            d.SetDlgItemText(IDC_BLKANA_NAME, name.c_str());
            d.SetDlgItemText(IDC_BLKANA_FORMULA, formula.c_str());
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
    }

    CInstalledObject<CGlobalSettings> m_settings;
    fmltest::CFormulaLibraryFixture m_library;
    CTestFolder m_dir;
    CTempInstall m_install;
    CTestStore m_store{m_install, ThreeMarkets()};
    wfltest::CFakeDataProvider m_data;
    CBlockAnaManage m_manage;
    CFakeWindowOpeners m_openers;
    CWnd m_frame;
    CQuoteListSpy& m_view = *new CQuoteListSpy;
    CPumpedWork m_pumped;
    CStkType* m_industry = nullptr;
    CStkType* m_concept = nullptr;
    CStkBlock *m_a = nullptr, *m_b = nullptr, *m_c = nullptr, *m_d = nullptr, *m_e = nullptr;
};

}  // namespace blkanadlgtest
