// The quote-list window of the view tests with what its row commands work on: a custom block of
// listed stocks, a block tree and a stand-in chart view in a window beside the main frame, the
// recording message sink and the modal hook answering dialogs.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "quotelist/SortedListsDlg.h"
#include "quotelist/StkListCtrl.h"
#include "quotelist/tests/StkListViewFixture.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/SettingsDialogRes.h"

// A chart view on the drop side only: its upper half holds a chart; it keeps what it was asked.
class CFakeChartView : public CWnd, public CChartViewRoleStub {
public:
    StkHandle GetViewStk() const override { return shown; }
    bool HasChartAt(POINT pt) const override
    {
        CRect client;
        GetClientRect(&client);
        return pt.y < client.Height() / 2;
    }
    void ShowDroppedStock(const StkHandle& stk) override { shown = stk; }
    void ToggleOverlayStock(const StkHandle& stk) override
    {
        if (!overlays.erase(stk)) overlays.insert(stk);
    }

    StkHandle shown;
    std::set<StkHandle> overlays;
};

// A key held down for the scope.
class CHeldKey {
public:
    explicit CHeldKey(BYTE key) : m_key(key) { keybd_event(m_key, 0, 0, 0); }
    ~CHeldKey() { keybd_event(m_key, 0, KEYEVENTF_KEYUP, 0); }
    CHeldKey(const CHeldKey&) = delete;
    CHeldKey& operator=(const CHeldKey&) = delete;

private:
    BYTE m_key;
};

class CStkListCtrlFixture : public CStkListViewFixture {
protected:
    // Windows side by side on the offscreen screen, so that the point of a drop names one.
    static constexpr int kMainWidth = 480;
    static constexpr int kSideLeft = 500;

    void SetUp() override
    {
        CStkListViewFixture::SetUp();
        if (HasFatalFailure()) return;
        main->SetWindowPos(nullptr, 0, 0, kMainWidth, 600, SWP_NOZORDER);
        side.CreateEx(0, nullptr, "side", WS_POPUP | WS_VISIBLE, CRect(kSideLeft, 0, 790, 590), nullptr, 0);
        custom = MakeCustomBlock("拖放", 12);
        target = Store().GetCustomType()->AddBlock("目標");
        tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 290, 290), &side, 1);
        tree.Init(CStkTreeWnd::kWorkspaceTree, 0);
        chart.CreateEx(0, nullptr, "chart", WS_CHILD | WS_VISIBLE, CRect(0, 300, 290, 590), &side, 2);
        Show(Store().GetCustomType(), custom);
        Ctrl().SetFocus();  // where the keys go
        previousSink = SetUiSink(nullptr);
        Sink().Clear();
    }
    // The system and custom types, as the program makes them at start-up.
    void PrepareStore() override
    {
        Store().CreateSystemTypes();
        Store().LoadSystemBlocks();
    }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        SetKeyboardWizard({});
        SetUiSink(previousSink);
        chart.DestroyWindow();
        tree.DestroyWindow();
        side.DestroyWindow();
        CStkListViewFixture::TearDown();
    }
    static CRecordingUiSink& Sink() { return GetRecordingUiSink(); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : Sink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }
    CStkListCtrl& Ctrl() { return view->GetListCtrl(); }
    CStkData& Store() { return **store; }

    // A block of the custom type with the first n listed stocks, shown.
    CStkBlock* MakeCustomBlock(const std::string& name, int n)
    {
        CStkBlock* block = Store().GetCustomType()->AddBlock(name);
        const StkArray& stocks = StockBlock()->GetStks();
        for (int i = 0; i < n && i < static_cast<int>(stocks.size()); ++i) block->AddStk(stocks[static_cast<size_t>(i)], true);
        block->Save(true);
        Show(Store().GetCustomType(), block);
        return block;
    }
    void Show(CStkType* type, CStkBlock* block)
    {
        Table().SelectBlock(type, block);
        Settle();
    }
    void Select(int first, int last)
    {
        Ctrl().DeselectAll();
        for (int row = first; row <= last; ++row) Ctrl().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    std::vector<int> SelectedRows()
    {
        std::vector<int> rows;
        for (int row = Ctrl().GetNextItem(-1, LVNI_SELECTED); row >= 0; row = Ctrl().GetNextItem(row, LVNI_SELECTED)) rows.push_back(row);
        return rows;
    }
    bool Key(UINT key)
    {
        MSG msg{Ctrl().GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
        return Ctrl().PreTranslateMessage(&msg) != FALSE;
    }
    void Command(UINT id)
    {
        Ctrl().SendMessage(WM_COMMAND, id, 0);
        Settle();
    }
    // The one-line input answers with the text.
    static void AnswerInput(const std::string& text)
    {
        CDialog::SetModalHook([text](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_INPUT_TEXT, text.c_str());
            dlgtest::Click(dialog, IDOK);
        });
    }

    // ---- dragging, in the view's client coordinates
    void BeginDrag()
    {
        NMLISTVIEW nm{};
        nm.hdr = {Ctrl().GetSafeHwnd(), static_cast<UINT_PTR>(CStkListView::kListId), LVN_BEGINDRAG};
        view->SendMessage(WM_NOTIFY, CStkListView::kListId, reinterpret_cast<LPARAM>(&nm));
    }
    CPoint InView(CWnd& window, CPoint client)
    {
        window.ClientToScreen(&client);
        view->ScreenToClient(&client);
        return client;
    }
    CPoint RowPoint(int row)
    {
        CRect rect;
        Ctrl().GetItemRect(row, &rect, LVIR_BOUNDS);
        return InView(Ctrl(), CPoint(40, rect.CenterPoint().y));
    }
    CPoint TreeItemPoint(HTREEITEM item)
    {
        tree.EnsureVisible(item);
        CRect rect;
        tree.GetItemRect(item, &rect, TRUE);
        return InView(tree, rect.CenterPoint());
    }
    void MoveTo(CPoint point) { view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
    void ReleaseAt(CPoint point, WPARAM keys = 0)
    {
        view->SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
        Settle();
    }

    CUiSink* previousSink = nullptr;
    CWnd side;
    CStkTreeWnd tree;
    CFakeChartView chart;
    CStkBlock* custom = nullptr;  // twelve listed stocks, shown
    CStkBlock* target = nullptr;  // an empty custom block
};
