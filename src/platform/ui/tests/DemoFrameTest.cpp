// The demonstration frame: an MDI frame with its menu bar, a toolbar and a status bar from the
// demo resources, a docking pane, and two document windows drawing charts, all made and driven
// through the window layer. The test grabs it into a PNG (kept with LWUI_KEEP_GRABS=1).
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdio>

#include "UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/DockablePane.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWndEx.h"
#include "platform/ui/MDIFrameWndEx.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

using namespace uitest;

namespace {

// Dynamic creation is needed because the document template makes its documents from the runtime
// class.
class CDemoDoc : public CDocument {
    DECLARE_DYNCREATE(CDemoDoc)
};
IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)

// Candles on black, rising ones red and falling ones green, with the document's title.
class CDemoChartView : public CView {
    DECLARE_DYNCREATE(CDemoChartView)

public:
    // The whole picture is computed from the size of the window and the title, without a random
    // source, so the same window gives the same chart.
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, RGB(0, 0, 0));
        // The last character of the title shifts the moves, so documents whose titles end
        // differently draw different charts. The title must not be empty when there is a document.
        const int seed = GetDocument() != nullptr ? static_cast<int>(GetDocument()->GetTitle().back()) : 1;
        int price = client.Height() / 2;
        for (int i = 0; i < client.Width() / 12; ++i) {
            // For a title ending in "1" (49) the first step is (0 + 539) % 41 - 20 = 6 - 20 = -14.
            const int move = ((i * 37 + seed * 11) % 41) - 20;
            const int open = price;
            // Staying 20 pixels away from the top and bottom leaves room for the wicks, which
            // reach 8 pixels past the body.
            price = std::clamp(price + move, 20, client.Height() - 20);
            // Here y grows downwards, so a smaller value is a higher price: going from 200 to 186
            // is a rise and is drawn red. An unchanged price counts as falling. The test looks for
            // exactly these two colours in the picture.
            const COLORREF color = price < open ? RGB(255, 60, 60) : RGB(0, 200, 80);
            CPen pen(PS_SOLID, 1, color);
            CPen* old = pDC->SelectObject(&pen);
            const int x = 6 + i * 12;
            pDC->MoveTo(x + 3, std::min(open, price) - 8);
            pDC->LineTo(x + 3, std::max(open, price) + 8);
            // The old pen goes back before the new one is destroyed at the end of the loop body,
            // since a pen must not be deleted while it is selected.
            pDC->SelectObject(old);
            // The body is 7 pixels wide, which puts the wick at x + 3 in its middle. A height of
            // at least 1 keeps a candle visible when the price did not move.
            pDC->FillSolidRect(x, std::min(open, price), 7, std::max(std::abs(price - open), 1), color);
        }
        pDC->SetTextColor(RGB(255, 255, 0));
        // Without this the title would be drawn on a filled box that hides the candles behind it.
        pDC->SetBkMode(TRANSPARENT);
        if (GetDocument() != nullptr)
            pDC->TextOut(8, 6, GetDocument()->GetTitle());
    }
};
IMPLEMENT_DYNCREATE(CDemoChartView, CView)

// The pane's contents: a list of what the management pane holds.
class CDemoPaneList : public CWnd {
protected:
    // Takes over painting alone and passes the other messages on, so the class needs no message
    // map.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        // The paint DC also marks the window as painted; leaving it out would make WM_PAINT come
        // again and again.
        CPaintDC dc(this);
        dc.SetBkMode(TRANSPARENT);
        const char* items[] = {"公式", "板塊", "畫線", "自選股"};
        for (int i = 0; i < 4; ++i) {
            // This colour is 0x2850C8, which the test counts. Four squares of 12 by 12 make 576
            // pixels at normal scale, well above the 100 it asks for.
            dc.FillSolidRect(8, 10 + i * 24, 12, 12, RGB(40, 80, 200));
            dc.TextOut(26, 8 + i * 24, items[i]);
        }
        return 0;
    }
};

class CDemoPane : public CDockablePane {
public:
    CDemoPaneList list;

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        // Passes the current message on to the base class, so the pane itself is set up before it
        // gets a child.
        if (Default() == -1)
            return -1;
        // A list that cannot be made fails the creation of the pane, and through it that of the
        // frame.
        return list.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, lpcs->cx, lpcs->cy), this, 1) ? 0 : -1;
    }
    void OnSize(UINT, int cx, int cy)
    {
        Default();
        // The list has no layout of its own, so it keeps filling the pane only because it is
        // resized here.
        list.MoveWindow(0, 0, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDemoPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDemoMainFrame : public CMDIFrameWndEx {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CDemoPane m_wndPane;
    int nPaneToggles = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        // The base class goes first, as the bars and the pane below need the created frame as
        // their parent.
        if (CMDIFrameWndEx::OnCreate(lpcs) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS) ||
            !m_wndToolBar.LoadToolBar(IDR_DEMO))
            return -1;
        m_wndToolBar.SetWindowText("標準工具");
        // The order sets the pane indexes: 0 takes the message text and 1 the time, and the test
        // reads them by these numbers.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_TIME};
        if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2))
            return -1;
        // The frame has to allow docking before a pane can be docked to it, so this comes ahead of
        // DockPane.
        EnableDocking(CBRS_ALIGN_ANY);
        // The pane carries the same number as the command that shows and hides it.
        if (!m_wndPane.Create("管理面板", this, CRect(0, 0, 180, 400), TRUE, ID_DEMO_PANE,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT | WS_CAPTION))
            return -1;
        m_wndPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        DockPane(&m_wndPane);
        SetWindowText("示範框架");
        return 0;
    }
    void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // A fixed time lets the test compare the text exactly. It also differs from the "00:00:00" of
    // the resource, so finding it proves that this handler ran.
    void OnUpdateTime(CCmdUI* pCmdUI) { pCmdUI->SetText("12:34:56"); }
    void OnTogglePane()
    {
        ++nPaneToggles;
        // The new state is the opposite of what the pane reports now, so the first command after
        // the start hides it.
        ShowPane(&m_wndPane, !m_wndPane.IsVisible(), FALSE, TRUE);
    }
    void OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_wndPane.IsVisible() ? 1 : 0); }
    DECLARE_MESSAGE_MAP()
};
// ID_DEMO_TWO is left without an entry on purpose of the test's check that a command without a
// handler has its button disabled; adding a handler would break that check.
BEGIN_MESSAGE_MAP(CDemoMainFrame, CMDIFrameWndEx)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_DEMO_CHECK, OnUpdateCheck)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_TIME, OnUpdateTime)
    ON_COMMAND(ID_DEMO_PANE, OnTogglePane)
    ON_UPDATE_COMMAND_UI(ID_DEMO_PANE, OnUpdatePane)
END_MESSAGE_MAP()

class CDemoApp : public CWinApp {
public:
    CDemoApp() : CWinApp("demo") {}
};

// Counts exact matches. The mask takes off the alpha byte, so the colour must be passed without
// one: 0xFF3C3C, not 0xFFFF3C3C.
int CountColor(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == color ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(DemoFrame, ShowsMenusToolbarPaneStatusBarAndTwoChildren)
{
    CDemoApp app;
    auto* pFrame = new CDemoMainFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_DEMO));
    // Ties the frame to the application object; the test takes the pointer back before it destroys
    // the frame.
    app.m_pMainWnd = pFrame;
    auto* pTemplate = new CMultiDocTemplate(IDR_DEMO_DOC, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CMDIChildWndEx),
                                            RUNTIME_CLASS(CDemoChartView));
    app.AddDocTemplate(pTemplate);
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    // A null path asks for a new, empty document. The two calls give the two child windows counted
    // below.
    ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
    Settle();
    EXPECT_TRUE(pFrame->IsZoomed());
    // Placed side by side, both charts are in view when the picture is taken.
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
    pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    // The idle pass runs the update handlers. Without it the check mark, the disabled button and
    // the time would not be there to test.
    app.OnIdle(0);
    Settle();

    QMainWindow* body = pFrame->GetMainWindowWidget();
    // The frame's own menu has four pop-ups and the document's has three, so 3 shows that the
    // menus were exchanged.
    EXPECT_EQ(body->menuBar()->actions().size(), 3);  // the active document's menu
    auto* toolbar = qobject_cast<QToolBar*>(pFrame->m_wndToolBar.GetWidget());
    ASSERT_NE(toolbar, nullptr);
    // The separator counts as an action, which puts command one at 2, command two at 3 and the
    // check at 4.
    EXPECT_EQ(toolbar->actions().size(), 5);
    EXPECT_TRUE(toolbar->actions().at(4)->isChecked());          // the frame's update handler
    EXPECT_FALSE(toolbar->actions().at(3)->isEnabled());         // nobody handles command two
    EXPECT_EQ(toolbar->actions().at(2)->toolTip(), QStringLiteral("命令一"));
    EXPECT_EQ(pFrame->m_wndStatusBar.GetPaneText(1), "12:34:56");
    EXPECT_EQ(pFrame->m_wndStatusBar.GetPaneText(0), "就緒");
    EXPECT_TRUE(pFrame->m_wndPane.IsVisible());
    EXPECT_EQ(pFrame->m_wndPane.GetCurrentAlignment(), CBRS_ALIGN_LEFT);
    EXPECT_EQ(pFrame->GetChildFrames().size(), 2u);
    EXPECT_EQ(pFrame->GetMdiArea()->subWindowList().size(), 2);

    // The conversion gives the pixels one known layout, so that they can be compared with plain
    // RGB values.
    const QImage image = pFrame->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    CGrabDir dir;
    const std::string png = CImageGrab::SavePng(image, dir.Path(), "demo-frame");
    EXPECT_FALSE(png.empty());
    std::printf("demo frame picture: %s\n", png.c_str());
    EXPECT_GT(CountColor(image, 0xFF3C3Cu), 50);  // rising candles of the charts
    EXPECT_GT(CountColor(image, 0x00C850u), 50);  // falling ones
    EXPECT_GT(CountColor(image, 0x2850C8u), 100);  // the pane's list

    // The pane command hides the pane and its menu item follows.
    pFrame->SendMessage(WM_COMMAND, ID_DEMO_PANE, 0);
    // The pane was visible a moment ago, so the command has to hide it.
    EXPECT_FALSE(pFrame->m_wndPane.IsVisible());
    // Cleared first, so the application does not keep a pointer to a destroyed frame.
    app.m_pMainWnd = nullptr;
    pFrame->DestroyWindow();
    Settle();
}
