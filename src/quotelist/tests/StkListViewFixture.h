// The quote-list window as the program opens it, for the window's tests: the view in a child
// frame of the main frame on the shared document, the simulated driver's quotes reaching it
// through the driver link as the main frame sends them, its columns from "default.lyt".
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppMessages.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/WindowRegistry.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowGrab.h"
#include "quotelist/CalcWaitDlg.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListView.h"
#include "quotelist/tests/QuoteFeedFixture.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"

inline constexpr int kLastColumn = 7;  // 最新

// The columns the saved layout gives the basic set, and their widths.
inline const std::vector<tagLISTHEADERLAYOUT> kSavedColumns = {{0, 40}, {1, 70}, {2, 90}, {kLastColumn, 110}, {12, 90}, {4, 80}};

class CStkListViewFixture : public CQuoteFeedFixture {
protected:
    void SetUp() override
    {
        CQuoteFeedFixture::SetUp();
        paths->UserDir = install.Path() + "/User/";
        std::filesystem::create_directories(paths->UserDir);
        CLayout layout;
        auto* item = new CLayoutItem;
        item->m_arrColumns[0] = kSavedColumns;
        layout.AddItem(item);
        ASSERT_TRUE(layout.SaveFile(paths->UserDir + kDefaultLayoutFile));
        CProgramObject<CGlobalSettings>::Get()->DefaultStkBlk = StockBlock()->GetName();
        SendQuotesAt(kTenOClock);  // the first quotes, before the window: its rows are the quoted members
        TakeChanged();
        PrepareStore();
        doc = std::make_unique<CStkDoc>();
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 600)));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        OpenWindow();
        ASSERT_NE(view, nullptr);
    }
    // The quote list's window in a new child frame, as the program opens it.
    void OpenWindow()
    {
        CCreateContext context;
        context.m_pNewViewClass = CWindowRegistry::FindView(EViewSlot::quoteList);
        context.m_pCurrentDoc = doc.get();
        auto* child = new CMDIChildWnd;
        ASSERT_TRUE(child->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 480), main,
                                  &context));
        child->InitialUpdateFrame(doc.get(), TRUE);
        Settle();
        view = dynamic_cast<CStkListView*>(child->GetActiveView());
        frame = child;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        if (main != nullptr) main->DestroyWindow();
        Settle();
        CProgramObject<CGlobalSettings>::Get()->DefaultStkBlk.clear();
        CProgramObject<CGlobalSettings>::Get()->DefaultStkSort = -1;
        CQuoteFeedFixture::TearDown();
    }
    // What a derived fixture adds to the store before the window opens.
    virtual void PrepareStore() {}
    // As the main frame does: the changed list, sent.
    void OnBatch(const StkArray& changed) override
    {
        if (view != nullptr) view->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&changed));
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) PumpUiEvents();
    }
    // Index updates run on the worker under the wait dialog: until it has closed.
    void FinishCalc()
    {
        CCalcWaitDlg& wait = view->GetFormulaColumns()->GetWaitDlg();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (wait.HasWindow() && std::chrono::steady_clock::now() < deadline) {
            PumpUiEvents();
            std::this_thread::yield();
        }
        ASSERT_FALSE(wait.HasWindow());
        Settle();
    }
    CQuoteTable& Table() { return *view->GetTable(); }
    CSpListCtrl& List() { return view->GetListCtrl(); }
    std::string LastText(int row)
    {
        std::string text;
        List().GetCellText(row, 3, text);
        return text;
    }
    // The rows of the page, first and one past the last.
    std::pair<int, int> Page()
    {
        const int top = List().GetTopIndex();
        return {top, std::min(top + List().GetCountPerPage(), static_cast<int>(Table().GetRowStks().size()))};
    }
    int CountPixels(COLORREF color)
    {
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(List());
        int n = 0;
        for (COLORREF pixel : picture.pixels) n += pixel == color;
        return n;
    }

    CInstalledObject<CAppPaths> paths;
    CWinApp app{"lwquotelist"};
    std::unique_ptr<CStkDoc> doc;
    CMDIFrameWnd* main = nullptr;  // deletes itself
    CWnd* frame = nullptr;
    CStkListView* view = nullptr;
};
