/*
 * Drives the frame, tool bar, status bar and dockable pane classes over real Qt widgets and checks
 * both sides, what the wrappers report and what the widgets show. Most tests share a fixture that
 * builds a frame of 640 x 480 and destroys it afterwards; the docking tests build a two-pane frame
 * of their own, and the input test needs just two bare windows. A command may reach the frame's
 * OnCmdMsg some time after the click that caused it, so tests pump events before they read the
 * recorded list. Drawing is judged by pixels, taken from the status bar's backing image or from a
 * grab of the whole frame.
 */
#include <QDockWidget>
#include <QWheelEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/res/LoadString.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/DockablePane.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/VisualLook.h"
#include "platform/ui/FlatLookStyle.h"
#include "platform/ui/FunnyStyle.h"

using namespace uitest;

namespace {

// A frame with a toolbar, a status bar of three panes and a pane; it records its commands.
class CBarsFrame : public CFrameWnd {
public:
    // The children are members, so they live as long as the frame object and need no cleanup of
    // their own in the tests.
    CToolBar toolBar;
    CStatusBar statusBar;
    CDockablePane pane;
    std::vector<UINT> commands;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The same routing function is also used to ask for a command's state, with another code,
        // and to find out whether a handler exists, with a non-null pHandlerInfo. Filtering on
        // both keeps idle updates out of the list, so an empty list means that no command was
        // carried out.
        if (nCode == static_cast<int>(CN_COMMAND) && pHandlerInfo == nullptr)
            commands.push_back(nID);
        // Recording does not consume the command: the base still routes it through the message
        // map, so ID_DEMO_TWO reaches its handler.
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    // A result of -1 makes the window's creation fail, which the fixture notices as a failed
    // LoadFrame.
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        // The base goes first because the bars and the pane are created with this frame as their
        // parent.
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        // The order fixes the pane indexes the tests use: 0 is the separator, which becomes the
        // borderless stretching pane, 1 is ID_DEMO_ONE and 2 is ID_INDICATOR_TIME.
        static const UINT indicators[] = {ID_SEPARATOR, ID_DEMO_ONE, ID_INDICATOR_TIME};
        // The chain stops at the first failure. A bar has to be created before its buttons or
        // indicators can be loaded into it.
        if (!toolBar.CreateEx(this) || !toolBar.LoadToolBar(IDR_DEMO) || !statusBar.Create(this) ||
            !statusBar.SetIndicators(indicators, 3))
            return -1;
        return pane.Create("面板", this, CRect(0, 0, 120, 200), TRUE, ID_DEMO_PANE) ? 0 : -1;
    }
    // The empty body is enough: the map entry makes ID_DEMO_TWO a handled command, so the idle
    // update leaves its button enabled. ID_DEMO_ONE has no entry in this frame and ends up
    // disabled.
    void OnCommandTwo() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_DEMO_TWO, OnCommandTwo)
END_MESSAGE_MAP()

class BarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Allocated with new and not deleted by the fixture: a frame window deletes itself when it
        // is destroyed, so a delete after DestroyWindow would free it twice.
        m_pFrame = new CBarsFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DEMO));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        m_pFrame->MoveWindow(0, 0, 640, 480);
        // The tests read sizes and positions at once, so pending layout work has to be done before
        // they start.
        Settle();
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        Settle();
    }
    CBarsFrame* m_pFrame = nullptr;
};

}  // namespace

TEST_F(BarsTest, StatusPanesAreSizedFromTheirTextsAndReportDoubleClicks)
{
    CStatusBar& bar = m_pFrame->statusBar;
    ASSERT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.GetPaneText(1), LoadString(ID_DEMO_ONE));
    // An exact comparison: the first pane has these two flags and no others.
    EXPECT_EQ(bar.GetPaneStyle(0), SBPS_NOBORDERS | SBPS_STRETCH);
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_TIME), 2);
    CRect stretch, time, client;
    bar.GetItemRect(0, &stretch);
    bar.GetItemRect(2, &time);
    bar.GetClientRect(&client);
    EXPECT_GT(stretch.Width(), time.Width());  // the first pane takes what the others leave
    EXPECT_LE(time.right, client.right);
    bar.SetPaneWidth(2, 100);
    bar.GetItemRect(2, &time);
    // The lower bound leaves room for a rectangle somewhat wider than the width that was set.
    EXPECT_GE(time.Width(), 100);
    // A double click reports the pane's command only when asked to.
    const QPoint inside(time.left + 3, time.top + 3);
    SendMouse(bar.GetClientWidget(), QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    // Nothing should arrive here, so there is no condition to wait for. Settling gives a posted
    // command time to show up before the list is found empty.
    Settle();
    EXPECT_TRUE(m_pFrame->commands.empty());
    bar.EnablePaneDoubleClick();
    SendMouse(bar.GetClientWidget(), QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    // The command may come through the queue, so the test waits for it instead of reading the list
    // directly after the click.
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands.back(), ID_INDICATOR_TIME);
}

TEST_F(BarsTest, StatusPaneDrawsItsIconAndProgress)
{
    CStatusBar& bar = m_pFrame->statusBar;
    const HICON hIcon = LoadIcon(nullptr, IDI_DEMO);
    ASSERT_NE(hIcon, nullptr);
    EXPECT_EQ(GetIconSize(hIcon).cx, 16);
    bar.SetPaneWidth(1, 120);
    bar.SetPaneIcon(1, hIcon);
    // The range ends at 100, so the position 50 set below fills half of the pane. The colour is
    // pure blue so that its pixels can be told from the rest by an exact match.
    bar.EnablePaneProgressBar(2, 100, FALSE, RGB(0, 0, 255));
    bar.SetPaneWidth(2, 100);
    bar.SetPaneProgress(2, 50);
    // Paints at once, so that the backing image read next already holds the icon and the bar.
    bar.UpdateWindow();
    const QImage* image = bar.GetBackingImage();
    ASSERT_NE(image, nullptr);
    CRect iconPane, progress;
    bar.GetItemRect(1, &iconPane);
    bar.GetItemRect(2, &progress);
    int blueLeft = 0, blueRight = 0, iconBlue = 0;
    for (int x = progress.left; x < progress.right; ++x) {
        // A QImage pixel reads as 0xAARRGGBB and the mask drops the alpha, so pure blue is
        // 0x0000FF. The COLORREF made by RGB(0, 0, 255) has its blue in the high byte, 0xFF0000,
        // and must not be compared with a pixel directly.
        if ((image->pixel(x, progress.CenterPoint().y) & 0xFFFFFFu) == 0x0000FFu)
            (x < progress.CenterPoint().x ? blueLeft : blueRight)++;
    }
    // In a pane about 100 pixels wide the left half has some 50 columns; asking for more than 30
    // leaves room for borders, and up to 4 blue columns may spill over the centre.
    EXPECT_GT(blueLeft, 30);   // half filled
    EXPECT_LT(blueRight, 5);
    // The icon is 16 pixels wide, so the first 24 columns hold it with a small margin, while most
    // of a pane at least 120 wide stays out of the count.
    for (int x = iconPane.left; x < iconPane.left + 24; ++x)
        iconBlue += (image->pixel(x, iconPane.CenterPoint().y) & 0xFFFFFFu) == 0x1F3A6Eu ? 1 : 0;
    EXPECT_GT(iconBlue, 3);  // the icon's dark blue
}

TEST_F(BarsTest, BarCommandShowsAndHidesTheBarWithACheckMark)
{
    QToolBar* toolbar = qobject_cast<QToolBar*>(m_pFrame->toolBar.GetWidget());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &m_pFrame->toolBar);
    QMenu* view = OpenBarMenu(m_pFrame->GetMainWindowWidget()->menuBar(), QStringLiteral("檢視"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(FindCommand(view, ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(FindCommand(view, ID_VIEW_STATUS_BAR)->isChecked());
    // SendMessage returns after the command has been handled, so the result can be checked without
    // pumping events.
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    // isHidden tells whether the bar itself was hidden; isVisible would also be false if just a
    // parent were not shown.
    EXPECT_TRUE(toolbar->isHidden());
    // Command states in a menu are brought up to date as it opens, so it is opened again before
    // the mark is read.
    view = OpenBarMenu(m_pFrame->GetMainWindowWidget()->menuBar(), QStringLiteral("檢視"));
    EXPECT_FALSE(FindCommand(view, ID_VIEW_TOOLBAR)->isChecked());
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_FALSE(toolbar->isHidden());
    // Menu items of the toolbar's commands show its pictures.
    QMenu* file = OpenBarMenu(m_pFrame->GetMainWindowWidget()->menuBar(), QStringLiteral("檔案"));
    // The picture comes from the tool bar button with the same command. ID_APP_EXIT has no button
    // there and therefore no icon.
    EXPECT_FALSE(FindCommand(file, ID_FILE_NEW)->icon().isNull());
    EXPECT_TRUE(FindCommand(file, ID_APP_EXIT)->icon().isNull());
}

TEST_F(BarsTest, ToolbarClickPostsItsCommandAndIdleUpdatesItsState)
{
    QToolBar* toolbar = qobject_cast<QToolBar*>(m_pFrame->toolBar.GetWidget());
    // Separators count as entries too: index 1 is one, command one stands at 2 and ID_DEMO_TWO at
    // 3. The Qt actions follow the same numbering, which is why actions().at(2) and
    // GetButtonStyle(2) speak of the same button.
    EXPECT_EQ(m_pFrame->toolBar.GetCount(), 5);
    EXPECT_EQ(m_pFrame->toolBar.GetButtonStyle(1), TBBS_SEPARATOR);
    EXPECT_EQ(m_pFrame->toolBar.CommandToIndex(ID_DEMO_TWO), 3);
    // Called directly, so the test does not depend on when the application becomes idle.
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(toolbar->actions().at(2)->isEnabled());  // nobody handles command one here
    EXPECT_NE(m_pFrame->toolBar.GetButtonStyle(2) & TBBS_DISABLED, 0u);
    // Has to hold before going on, because trigger() on a disabled action does nothing and the
    // wait below would just run out.
    ASSERT_TRUE(toolbar->actions().at(3)->isEnabled());
    toolbar->actions().at(3)->trigger();
    ASSERT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands.front(), ID_DEMO_TWO);
}

namespace {

// The frame as it shows on screen under a look, with its first tool button checked.
QImage FramePicture(CBarsFrame& frame, int look)
{
    // A look can change sizes as well as colours, so the frame is repainted and its layout settled
    // before the grab. Widget positions measured before this call may no longer fit the picture.
    ApplyVisualLook(look);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    return frame.GetWidget()->grab().toImage();
}

// Separators also have widgets on a QToolBar, but not of type QToolButton, so the cast skips them.
// The result is null if the bar has no button.
QToolButton* FirstToolButton(CBarsFrame& frame)
{
    auto* bar = qobject_cast<QToolBar*>(frame.toolBar.GetWidget());
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            return button;
    return nullptr;
}

// The box of the pixels of that colour inside the area.
QRect ColourBox(const QImage& image, const QRect& area, QColor colour)
{
    // Starts as a null rectangle; uniting it with the first match gives that pixel's square, and
    // without a match it stays null. QRect's right() and bottom() are inclusive, hence the <= in
    // the loops. The box tells how far the colour reaches, not that it fills the area.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST_F(BarsTest, TheLooksFillBarsAndPanesAndTheGradientRunsAcrossTheFrame)
{
    QToolButton* button = FirstToolButton(*m_pFrame);
    ASSERT_NE(button, nullptr);
    // Checked before the first picture, so the three looks draw the button in the same state and
    // its sizes can be compared.
    button->defaultAction()->setCheckable(true);
    button->defaultAction()->setChecked(true);
    QWidget* frame = m_pFrame->GetWidget();
    QWidget* pane = m_pFrame->pane.GetClientWidget();

    const QImage plain = FramePicture(*m_pFrame, 0);
    const QPoint paneAt = pane->mapTo(frame, QPoint(pane->width() / 2, 2));
    EXPECT_EQ(plain.pixelColor(paneAt), QColor(240, 240, 240));
    // A copy taken under look 0, the measure for the other two looks.
    const QSize plainButton = button->size();

    const QImage funny = FramePicture(*m_pFrame, 2);
    const CGrabDir grabs;
    plain.save(QString::fromStdString(grabs.Path() + "/look0.png"));
    funny.save(QString::fromStdString(grabs.Path() + "/look2.png"));
    // The gradient spans the frame's height, so BarColorAt is given a y in frame coordinates
    // together with this height. A y inside the pane or bar would give the colour of another
    // place.
    const int height = frame->height();
    // The pane shows the part of the frame-wide gradient where it stands, darker at the top.
    const QPoint paneTop = pane->mapTo(frame, QPoint(pane->width() / 2, 0));
    // Mapped after the look was applied, since a new look can move or resize the pane.
    const QPoint paneBottom = pane->mapTo(frame, QPoint(pane->width() / 2, pane->height() - 1));
    EXPECT_EQ(funny.pixelColor(paneTop), CFunnyStyle::BarColorAt(paneTop.y(), height));
    EXPECT_EQ(funny.pixelColor(paneBottom), CFunnyStyle::BarColorAt(paneBottom.y(), height));
    EXPECT_LT(funny.pixelColor(paneTop).red(), funny.pixelColor(paneBottom).red());
    // The tool bar shows the same gradient at its height, not one of its own.
    QWidget* bar = m_pFrame->toolBar.GetWidget();
    // Three pixels from the right end the point lies on the bar's own background, away from the
    // buttons at the left.
    const QPoint barAt = bar->mapTo(frame, QPoint(bar->width() - 3, bar->height() / 2));
    // One step of difference is allowed for rounding in the painted gradient.
    EXPECT_LE(std::abs(funny.pixelColor(barAt).red() - CFunnyStyle::BarColorAt(barAt.y(), height).red()), 1);
    EXPECT_EQ(funny.pixelColor(barAt).blue(), 223);
    // The checked button's frame is two pixels larger on every side.
    EXPECT_EQ(button->size(), plainButton + QSize(4, 4));
    const QRect buttonArea(button->mapTo(frame, QPoint(0, 0)), button->size());
    // The box equals the button's area just when the highlight colour touches all four of its
    // edges, so a frame drawn too small or cut off fails.
    EXPECT_EQ(ColourBox(funny, buttonArea, CFunnyStyle::HighlightTop()), buttonArea);

    // The flat look: one plain colour for bars and panes.
    const QImage flat = FramePicture(*m_pFrame, 1);
    EXPECT_EQ(flat.pixelColor(paneAt), CFlatLookStyle::BarColor());
    EXPECT_EQ(flat.pixelColor(barAt), CFlatLookStyle::BarColor());
    // Back at the first size: the extra 4 pixels of look 2 must not remain after the switch.
    EXPECT_EQ(button->size(), plainButton);
    // The look is set without naming a frame, so it would carry over into later tests if it were
    // not put back.
    ApplyVisualLook(0);
}

TEST_F(BarsTest, PaneHidesOnCloseAndDocksWhereItIsTold)
{
    CDockablePane& pane = m_pFrame->pane;
    EXPECT_TRUE(pane.IsVisible());
    EXPECT_EQ(pane.GetCurrentAlignment(), CBRS_ALIGN_LEFT);
    pane.DockToFrameWindow(CBRS_ALIGN_RIGHT);
    EXPECT_EQ(pane.GetCurrentAlignment(), CBRS_ALIGN_RIGHT);
    // Closes the Qt widget, the way the pane's close button does, and not through the pane class.
    pane.GetWidget()->close();
    EXPECT_FALSE(pane.IsVisible());
    EXPECT_TRUE(::IsWindow(pane.GetSafeHwnd()));  // hidden, not destroyed
    m_pFrame->ShowPane(&pane, TRUE, FALSE, FALSE);
    EXPECT_TRUE(pane.IsVisible());
    pane.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT);
    EXPECT_TRUE(pane.IsAutoHideMode());
    // An auto-hidden pane is folded away at the edge, so it counts as not visible although nobody
    // closed it.
    EXPECT_FALSE(pane.IsVisible());
}

namespace {

// Two panes docked at the left edge, the narrower one after the wider.
class CTwoPaneFrame : public CFrameWnd {
public:
    CDockablePane wide;
    CDockablePane narrow;

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_LEFT | WS_CAPTION;
        // The second pane is tried only if the first succeeded. It gets an ID of its own, so that
        // the frame can tell the two apart.
        return wide.Create("寬", this, CRect(0, 0, 180, 300), TRUE, ID_DEMO_PANE, style) &&
                       narrow.Create("窄", this, CRect(0, 0, 100, 300), TRUE, ID_DEMO_PANE + 1, style)
                   ? 0
                   : -1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTwoPaneFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The frame shown 800 x 600; it deletes itself when destroyed.
CTwoPaneFrame* ShowTwoPaneFrame()
{
    auto* frame = new CTwoPaneFrame;
    if (!frame->LoadFrame(IDR_DEMO)) return nullptr;
    frame->ShowWindow(SW_SHOWNORMAL);
    // Wide and high enough for both panes, 180 and 100 wide by default and each 300 high.
    frame->MoveWindow(0, 0, 800, 600);
    Settle();
    return frame;
}

}  // namespace

TEST(DockedPanes, PanesAtOneEdgeTakeTheWidestDefaultBreadth)
{
    CTwoPaneFrame* frame = ShowTwoPaneFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(frame->wide.GetWidget()->width(), 180);
    // The narrow pane asked for 100 but shares the edge with one that asked for 180, so both end
    // up equally wide.
    EXPECT_EQ(frame->narrow.GetWidget()->width(), frame->wide.GetWidget()->width());
    frame->DestroyWindow();
    Settle();
}

// A pane hidden and shown again, docked at its own side as the frames do when they show one,
// comes back where it was and as large, however often.
TEST(DockedPanes, APaneShownAgainAtItsSideComesBackWhereAndAsLargeAsItWas)
{
    CTwoPaneFrame* frame = ShowTwoPaneFrame();
    ASSERT_NE(frame, nullptr);
    // Copies taken before the first hiding; both rounds are compared with them, so a small shift
    // that adds up from round to round shows too.
    const QRect wide = frame->wide.GetWidget()->geometry();
    const QRect narrow = frame->narrow.GetWidget()->geometry();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frame->ShowPane(&frame->wide, FALSE, FALSE, FALSE);
        Settle();
        // Docked while still hidden, at the side where it already stands; this must not count as a
        // move that changes the order or the sizes.
        frame->wide.DockToFrameWindow(CBRS_ALIGN_LEFT);
        frame->ShowPane(&frame->wide, TRUE, FALSE, FALSE);
        Settle();
        EXPECT_EQ(frame->wide.GetWidget()->geometry(), wide);
        // The neighbour is checked too, since hiding the wide pane lets it take over the free
        // space for a while.
        EXPECT_EQ(frame->narrow.GetWidget()->geometry(), narrow);
    }
    frame->DestroyWindow();
    Settle();
}

namespace {

// Notes wheel and cursor messages and still hands them to CWnd, whose default treatment passes
// them on to the parent. With the same class on both windows, the two lists show how far a message
// went.
class CWheelWnd : public CWnd {
public:
    std::vector<UINT> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEWHEEL || message == WM_SETCURSOR)
            messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(WndInput, UnhandledWheelGoesToTheParentAndTheClassCursorIsSet)
{
    CWheelWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CWheelWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &parent, 1));
    // An angle of 120 is one notch of the wheel. The event is given both the local and the global
    // position of the same point in the child.
    QWheelEvent wheel(QPointF(5, 5), QPointF(child.GetClientWidget()->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(child.GetClientWidget(), &wheel);
    // The whole list is compared, so a wheel message delivered twice would fail as well.
    EXPECT_EQ(child.messages, std::vector<UINT>{WM_MOUSEWHEEL});
    EXPECT_EQ(parent.messages, std::vector<UINT>{WM_MOUSEWHEEL});
    // A move without buttons is what makes the window ask for its cursor.
    SendMouse(child.GetClientWidget(), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(child.messages.back(), WM_SETCURSOR);
    EXPECT_EQ(parent.messages.back(), WM_SETCURSOR);  // asked first by the child's default
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    const HCURSOR hCross = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(hCross);
    // SetCursor names no window; the shape shows on the child, where the mouse moved last.
    EXPECT_EQ(child.GetClientWidget()->cursor().shape(), Qt::CrossCursor);
}
