/*
 * Tests CWnd windows built on Qt widgets by feeding them Qt events or Win32-style calls and
 * reading back the messages, state and pixels that result. A recording window logs chosen messages
 * before passing them on and answers WM_PAINT with one red box on the erased background, so
 * message order and pixel values can be compared with fixed expectations. Further small subclasses
 * count handled messages, hook another window's messages or count frame recalculations. Tests that
 * need exact sequences clear the log once creation is over, and those that wait for posted
 * messages or timers pump the event loop first.
 */
#include "platform/ui/Wnd.h"

#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// Records the messages it gets (number, wParam, lParam) and paints a fixed picture.
class CRecordWnd : public CWnd {
public:
    struct Entry {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    std::vector<Entry> log;
    // Messages missing from this list are still handled but not logged. A test can add one before
    // creating the window, as the pop-up test does with WM_PAINT.
    std::vector<UINT> watched{WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY,
                              WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                              WM_MOUSEMOVE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_CONTEXTMENU, WM_TIMER,
                              WM_APP + 1, WM_CAPTURECHANGED, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_VSCROLL};
    // Several windows can share one list, which puts their destruction in a single order. Null
    // turns the recording off. The list must outlive the destruction of the windows that point to
    // it.
    std::vector<std::string>* pDestroyOrder = nullptr;
    std::string name;
    std::thread::id timerThread;

    // Returns message numbers in the order they arrived; 0 stands for no filter.
    std::vector<UINT> Messages(UINT only = 0) const
    {
        std::vector<UINT> out;
        for (const Entry& e : log) {
            if (only == 0 || e.message == only)
                out.push_back(e.message);
        }
        return out;
    }
    // Searches from the newest entry back and returns null if the message was not logged. The
    // pointer goes into the log vector, so it must not be kept across further messages, which may
    // make the vector reallocate.
    const Entry* Last(UINT message) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->message == message)
                return &*it;
        }
        return nullptr;
    }

    // Logs a message before handling it, so messages sent from within the handling come later in
    // the log than the one that caused them.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (std::find(watched.begin(), watched.end(), message) != watched.end())
            log.push_back(Entry{message, wParam, lParam});
        if (message == WM_TIMER)
            timerThread = std::this_thread::get_id();
        if (message == WM_DESTROY && pDestroyOrder != nullptr)
            pDestroyOrder->push_back("destroy " + name);
        if (message == WM_NCDESTROY) {
            // Logged after the default processing, which has destroyed the children by then.
            const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            if (pDestroyOrder != nullptr)
                pDestroyOrder->push_back("ncdestroy " + name);
            return result;
        }
        if (message == WM_PAINT) {
            // The paint DC must be made even if little is drawn: it validates the update region,
            // and without that the window would stay invalid and be asked to paint again.
            CPaintDC dc(this);
            // The arguments are left, top, width and height: the box covers x 10 to 49 and y 10 to
            // 29, which the pixel checks below rely on.
            dc.FillSolidRect(10, 10, 40, 20, RGB(200, 0, 0));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Drops the alpha byte so that opaque pixels compare with plain colour values. QRgb keeps red in
// the high byte, so RGB(200, 0, 0) is expected as 0xC80000, not in COLORREF order.
QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

}  // namespace

TEST(Wnd, CreationSendsCreateSizeMoveAndShowInOrder)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 30, 220, 130), nullptr, 0));
    // WM_CREATE first; WM_SIZE and WM_MOVE before the window shows.
    const std::vector<UINT> seen = wnd.Messages();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), WM_CREATE);
    const auto show = std::find(seen.begin(), seen.end(), WM_SHOWWINDOW);
    ASSERT_NE(show, seen.end());
    // The search stops short of the show message and returns that end if it finds nothing, so
    // being unequal to it means WM_SIZE came earlier. The same holds for WM_MOVE.
    EXPECT_NE(std::find(seen.begin(), show, WM_SIZE), show);
    EXPECT_NE(std::find(seen.begin(), show, WM_MOVE), show);
    const auto* size = wnd.Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    // 220 - 20 gives 200 and 130 - 30 gives 100: the whole rectangle becomes client area, with
    // nothing taken off for the caption and borders of the overlapped style.
    EXPECT_EQ(LOWORD(size->lParam), 200);
    EXPECT_EQ(HIWORD(size->lParam), 100);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 200, 100));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_FALSE(::IsWindow(wnd.GetSafeHwnd()));
}

TEST(Wnd, ChildrenAreDestroyedBetweenTheParentsDestroyAndNcDestroy)
{
    std::vector<std::string> order;
    CRecordWnd parent;
    parent.name = "parent";
    parent.pDestroyOrder = &order;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CRecordWnd child;
    child.name = "child";
    child.pDestroyOrder = &order;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), &parent, 7));
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(7), &child);
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &child);
    EXPECT_TRUE(parent.IsChild(&child));
    parent.DestroyWindow();
    // Destroying the parent runs its WM_DESTROY first, then the child's whole destruction, and
    // ends with the parent's WM_NCDESTROY. A parent can thus still reach its children in
    // WM_DESTROY but no longer after the default WM_NCDESTROY processing.
    const std::vector<std::string> expected{"destroy parent", "destroy child", "ncdestroy child", "ncdestroy parent"};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(::IsWindow(child.GetSafeHwnd()));
}

TEST(Wnd, AChildMadeWithoutVisibleStaysHiddenWhenItsParentIsShown)
{
    CRecordWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CRecordWnd hidden;
    CRecordWnd shown;
    // Qt shows the children of a widget along with it unless they were hidden explicitly, so a
    // child made without WS_VISIBLE needs to be kept apart from its sibling here.
    ASSERT_TRUE(hidden.Create(nullptr, nullptr, WS_CHILD, CRect(5, 5, 50, 50), &parent, 7));
    ASSERT_TRUE(shown.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(50, 5, 90, 50), &parent, 8));
    parent.ShowWindow(SW_SHOW);
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_TRUE(shown.IsWindowVisible());
    hidden.ShowWindow(SW_SHOW);
    EXPECT_TRUE(hidden.IsWindowVisible());
    parent.DestroyWindow();
}

TEST(Wnd, ClientAndScreenCoordinatesMapThroughTheParent)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(100, 50, 400, 350), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &parent, 1));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    CPoint back = p;
    // Going to the screen and back through the parent cancels the parent's own position, so the
    // result is the child's offset (10, 20) wherever the parent really stands.
    parent.ScreenToClient(&back);
    EXPECT_EQ(back, CPoint(10, 20));
    // MoveWindow takes a width and a height, unlike the right and bottom of CRect: the child is
    // now 60 x 30 at (30, 40).
    child.MoveWindow(30, 40, 60, 30);
    CRect client;
    child.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 60, 30));
    CPoint q(0, 0);
    child.MapWindowPoints(&parent, &q, 1);
    EXPECT_EQ(q, CPoint(30, 40));
}

// A window centred over an owner at the screen's edge (the ticker's strip) stays on the screen.
TEST(Wnd, AWindowCentredOverItsOwnerStaysOnTheScreen)
{
    const int width = ::GetSystemMetrics(SM_CXMAXIMIZED);
    const int height = ::GetSystemMetrics(SM_CYMAXIMIZED);
    const struct {
        CRect owner;
        CPoint expected;  // top left of a 300 x 200 window
    } cases[] = {
        {CRect(100, 200, 700, 400), CPoint(250, 200)},                          // room all round
        {CRect(100, 0, 700, 20), CPoint(250, 0)},                               // a strip at the top
        {CRect(width - 100, height - 20, width + 500, height), CPoint(width - 300, height - 200)},
    };
    for (const auto& c : cases) {
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, c.owner, nullptr, 0));
        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        window.CenterWindow(&owner);
        CRect placed;
        window.GetWindowRect(&placed);
        // The owner's corner is printed on failure to tell which case it was.
        EXPECT_EQ(placed.TopLeft(), c.expected) << c.owner.left << "," << c.owner.top;
        window.DestroyWindow();
        owner.DestroyWindow();
    }
}

TEST(Wnd, PaintedWindowIsGrabbedWithItsPixels)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    // grab() renders the widget straight away, so the first paint does not have to wait for the
    // event loop.
    const QImage image = wnd.GetClientWidget()->grab().toImage();
    uitest::CGrabDir dir;
    EXPECT_FALSE(CImageGrab::SavePng(image, dir.Path(), "painted").empty());
    EXPECT_EQ(Pixel(image, 15, 15), 0xC80000u);   // the red box
    EXPECT_EQ(Pixel(image, 70, 50), 0xFFFFFFu);   // the window colour, erased
    EXPECT_EQ(Pixel(image, 49, 29), 0xC80000u);   // last pixel of the box
    EXPECT_EQ(Pixel(image, 50, 30), 0xFFFFFFu);   // right and bottom edges left out
    // Nothing is invalid now: another grab paints nothing new but copies the same picture.
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
    const size_t paints = wnd.Messages(WM_PAINT).size();
    EXPECT_EQ(wnd.GetClientWidget()->grab().toImage(), image);
    EXPECT_EQ(wnd.Messages(WM_PAINT).size(), paints);
}

TEST(Wnd, ClientDCDrawsXorIntoTheBackingImageTwiceRestoring)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    // Paints now, so that the box is already in the backing image when it is copied.
    wnd.UpdateWindow();
    // A copy, not the pointer: the pointer leads to the live image, which the drawing below
    // changes, and the last check needs the old pixels.
    const QImage before = *wnd.GetBackingImage();
    const auto drawLine = [&wnd] {
        CClientDC dc(&wnd);
        CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
        dc.SelectObject(&pen);
        // Each pixel on the line becomes its old value XOR the pen colour. Doing it twice gives p
        // ^ c ^ c = p, which is how a tracking line is removed without a repaint.
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 15);
        dc.LineTo(80, 15);
    };
    drawLine();
    const QImage crossed = *wnd.GetBackingImage();
    // At y 15 the line crosses both background and box: white gives 0x3F3F3F at x 5, and the red
    // gives 0x08C0C0 at x 20.
    EXPECT_EQ(Pixel(crossed, 5, 15), 0xFFFFFFu ^ 0xC0C0C0u);
    EXPECT_EQ(Pixel(crossed, 20, 15), 0xC80000u ^ 0xC0C0C0u);
    // The grabbed widget shows the line as well, so drawing done outside WM_PAINT reaches what Qt
    // displays and is not painted over by the grab.
    EXPECT_EQ(wnd.GetClientWidget()->grab().toImage().pixel(5, 15) & 0xFFFFFFu, 0xFFFFFFu ^ 0xC0C0C0u);
    drawLine();
    EXPECT_EQ(*wnd.GetBackingImage(), before);
}

TEST(Wnd, InvalidateRectRepaintsOnlyThatPart)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    wnd.UpdateWindow();
    {
        CClientDC dc(&wnd);
        // Blue marks the pixels that have not been repainted since; it is neither the background
        // nor the box colour.
        dc.FillSolidRect(0, 0, 80, 60, RGB(0, 0, 255));
    }
    const CRect part(0, 0, 30, 30);
    // TRUE asks for the background to be erased too; this is what turns (5, 5) white, as the paint
    // code does not draw there.
    wnd.InvalidateRect(&part, TRUE);
    CRect update;
    EXPECT_TRUE(wnd.GetUpdateRect(&update));
    EXPECT_EQ(update, part);
    wnd.UpdateWindow();
    const QImage* image = wnd.GetBackingImage();
    EXPECT_EQ(Pixel(*image, 15, 15), 0xC80000u);  // repainted box inside the part
    EXPECT_EQ(Pixel(*image, 5, 5), 0xFFFFFFu);    // erased inside the part
    // This point lies inside the red box, which reaches to x 49, but outside the invalid part,
    // which ends at x 30. It stays blue because painting is clipped to the update region.
    EXPECT_EQ(Pixel(*image, 40, 15), 0x0000FFu);  // the rest untouched
}

TEST(Wnd, TimerOfAChildWindowFiresOnTheUiThread)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CRecordWnd child;
    // Neither window is visible, so the timer has to work without the child being shown.
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &parent, 3));
    EXPECT_EQ(child.SetTimer(42, 10), 42u);
    // Waiting for two messages shows that the timer repeats until it is killed.
    ASSERT_TRUE(uitest::PumpUntil([&] { return child.Messages(WM_TIMER).size() >= 2; }));
    EXPECT_EQ(child.Last(WM_TIMER)->wParam, 42u);
    EXPECT_EQ(child.timerThread, std::this_thread::get_id());
    child.KillTimer(42);
    parent.DestroyWindow();
}

TEST(Wnd, MessagePostedFromAWorkerReachesTheWindow)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    // The handle is fetched on the UI thread, and the worker gets just that, not the CWnd object.
    const HWND hWnd = wnd.GetSafeHwnd();
    std::thread worker([hWnd] { ::PostMessage(hWnd, WM_APP + 1, 7, 9); });
    // Joining before pumping also shows that PostMessage returns without waiting for the window to
    // handle the message; if it waited, this thread would block here for good.
    worker.join();
    ASSERT_TRUE(uitest::PumpUntil([&] { return wnd.Last(WM_APP + 1) != nullptr; }));
    EXPECT_EQ(wnd.Last(WM_APP + 1)->wParam, 7u);
    EXPECT_EQ(wnd.Last(WM_APP + 1)->lParam, 9);
}

TEST(Wnd, MouseEventsBecomeMessagesWithClientPointsAndFlags)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0));
    QWidget* client = wnd.GetClientWidget();
    // Drops the messages of creation and showing, so that the full sequence and the index into the
    // log below start from the first click.
    wnd.log.clear();
    uitest::SendMouse(client, QEvent::MouseButtonPress, QPoint(12, 34), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, QPoint(12, 34), Qt::LeftButton, Qt::NoButton);
    uitest::SendMouse(client, QEvent::MouseButtonDblClick, QPoint(12, 34), Qt::LeftButton, Qt::LeftButton);
    uitest::SendMouse(client, QEvent::MouseButtonPress, QPoint(40, 20), Qt::RightButton, Qt::RightButton);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, QPoint(40, 20), Qt::RightButton, Qt::NoButton);
    // By event: the left press gives three messages, its release one, the double click two, the
    // right press three and the right release two, with WM_CONTEXTMENU last. WM_MOUSEACTIVATE
    // comes with the two presses but not with the double click.
    const std::vector<UINT> expected{WM_SETCURSOR, WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETCURSOR,
                                     WM_LBUTTONDBLCLK, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_RBUTTONDOWN,
                                     WM_RBUTTONUP, WM_CONTEXTMENU};
    EXPECT_EQ(wnd.Messages(), expected);
    const auto& down = wnd.log[2];
    EXPECT_EQ(down.wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(LOWORD(down.lParam), 12);
    EXPECT_EQ(HIWORD(down.lParam), 34);
    // The context menu's point is on the screen.
    CPoint screen(40, 20);
    wnd.ClientToScreen(&screen);
    const auto* menu = wnd.Last(WM_CONTEXTMENU);
    // Screen coordinates can be negative with several monitors, so the 16-bit halves are read as
    // signed.
    EXPECT_EQ(static_cast<short>(LOWORD(menu->lParam)), screen.x);
    EXPECT_EQ(static_cast<short>(HIWORD(menu->lParam)), screen.y);
    EXPECT_EQ(reinterpret_cast<HWND>(menu->wParam), wnd.GetSafeHwnd());
}

TEST(Wnd, CaptureSendsMouseMessagesToTheCapturingWindow)
{
    CRecordWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CRecordWnd left;
    ASSERT_TRUE(left.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 1));
    CRecordWnd right;
    ASSERT_TRUE(right.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 100), &parent, 2));
    left.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &left);
    // The event goes to the right window's widget, yet the left window must get the message
    // because it holds the capture.
    uitest::SendMouse(right.GetClientWidget(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(left.Last(WM_MOUSEMOVE), nullptr);
    EXPECT_EQ(right.Last(WM_MOUSEMOVE), nullptr);
    // The right window starts 100 pixels from the left one's origin, so its x 10 becomes 110,
    // beyond the left window's own width.
    EXPECT_EQ(static_cast<short>(LOWORD(left.Last(WM_MOUSEMOVE)->lParam)), 110);  // in left's coordinates
    ::ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_NE(left.Last(WM_CAPTURECHANGED), nullptr);
    uitest::SendMouse(right.GetClientWidget(), QEvent::MouseMove, QPoint(11, 10), Qt::NoButton, Qt::NoButton);
    EXPECT_NE(right.Last(WM_MOUSEMOVE), nullptr);
}

TEST(Wnd, KeysArriveAsVirtualKeysWithTheirCharacters)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    QWidget* client = wnd.GetClientWidget();
    wnd.log.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(client, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(client, &release);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(client, &f5);
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(client, &ctrlC);
    // Shift+A gives a key-down, a character and, on release, a key-up. F5 has no text, so it gives
    // a key-down alone. Ctrl+C gives a key-down and a character. The log indexes below follow this
    // order.
    const std::vector<UINT> expected{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN, WM_CHAR};
    EXPECT_EQ(wnd.Messages(), expected);
    EXPECT_EQ(wnd.log[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(wnd.log[1].wParam, static_cast<WPARAM>('A'));
    EXPECT_NE(wnd.log[2].lParam & (1 << 31), 0);  // the release's transition bit
    EXPECT_EQ(wnd.log[3].wParam, VK_F5);
    // C is the third letter, hence the control character 3.
    EXPECT_EQ(wnd.log[5].wParam, 3u);  // Ctrl+C types the control character
    // A negative state means that the key is down. The Ctrl+C press was sent without a release, so
    // Ctrl still counts as held.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
}

TEST(Wnd, TextStyleAndStateCalls)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "第一", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(wnd.GetWindowText(), "第一");
    wnd.SetWindowText("第二個標題");
    char buffer[8];
    // One of the 8 bytes goes to the terminating null. The 7 left hold two three-byte characters
    // and the first byte of the third, so a cut can fall inside a character.
    EXPECT_EQ(wnd.GetWindowText(buffer, sizeof(buffer)), 7);  // bytes, cut to the buffer
    // Lengths count UTF-8 bytes, not characters: 5 characters of 3 bytes each make 15.
    EXPECT_EQ(wnd.GetWindowTextLength(), 15);
    EXPECT_NE(wnd.GetStyle() & WS_VISIBLE, 0u);
    // ShowWindow returns the earlier visibility and EnableWindow whether the window was disabled
    // before, so a FALSE from the latter means it was enabled.
    EXPECT_FALSE(wnd.ShowWindow(SW_HIDE) == FALSE);  // it was visible
    EXPECT_EQ(wnd.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_FALSE(wnd.EnableWindow(FALSE));  // it was enabled
    EXPECT_FALSE(wnd.IsWindowEnabled());
    EXPECT_NE(wnd.GetStyle() & WS_DISABLED, 0u);

    // A child disabled while its parent is disabled stays so when the parent comes back.
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 1));
    // The parent is disabled at this point, but the return value tells of the child's own state,
    // which was still enabled.
    EXPECT_FALSE(child.EnableWindow(FALSE));
    EXPECT_FALSE(wnd.EnableWindow(TRUE) == FALSE);  // it was disabled
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_FALSE(child.EnableWindow(TRUE) == FALSE);
    EXPECT_TRUE(child.IsWindowEnabled());

    // A pop-up the window owns, such as a modal dialog over it, stays enabled with it disabled.
    CWnd owned;
    // With WS_POPUP the window passed here becomes the owner, not the parent, so disabling it does
    // not reach this one.
    ASSERT_TRUE(owned.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 0));
    EXPECT_FALSE(wnd.EnableWindow(FALSE));
    EXPECT_TRUE(owned.IsWindowEnabled());
    EXPECT_FALSE(child.IsWindowEnabled());
}

TEST(Wnd, WindowsAreMadeOnTheQtThreadOnly)
{
    // Starts as TRUE so that the check fails unless the worker really got a FALSE back.
    BOOL created = TRUE;
    std::thread worker([&created] {
        CWnd wnd;
        created = wnd.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    });
    worker.join();
    EXPECT_FALSE(created);
}

namespace {

// Counts WM_APP + 1 in its message map.
class CMapWnd : public CRecordWnd {
public:
    int handled = 0;

protected:
    LRESULT OnApp(WPARAM, LPARAM)
    {
        ++handled;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Naming CRecordWnd as the base lets messages without an entry here go on to the maps of the base
// classes.
BEGIN_MESSAGE_MAP(CMapWnd, CRecordWnd)
    ON_MESSAGE(WM_APP + 1, OnApp)
END_MESSAGE_MAP()

// Keeps the messages of the window it hooks, with how often its map had handled WM_APP + 1 then.
class CHookWnd : public CWnd {
public:
    struct Seen {
        UINT message;
        int handledBefore;
    };
    std::vector<Seen> seen;
    const CMapWnd* pWatched = nullptr;

protected:
    void OnHookedMessage(CWnd* pWnd, UINT message, WPARAM, LPARAM) override
    {
        // Other messages of the watched window are ignored, which keeps the expected counts exact.
        // The handled count is copied at this moment, so it shows whether the hook ran before the
        // map.
        if (pWnd == pWatched && (message == WM_APP + 1 || message == WM_DESTROY))
            seen.push_back({message, pWatched->handled});
    }
};

}  // namespace

TEST(Wnd, AHookSeesAnotherWindowsMessagesFirstUntilEitherIsDestroyed)
{
    CMapWnd watched;
    CHookWnd hook;
    ASSERT_TRUE(watched.CreateEx(0, nullptr, "watched", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(hook.CreateEx(0, nullptr, "hook", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    hook.pWatched = &watched;
    watched.HookMessages(&hook);
    watched.HookMessages(&hook);  // kept once
    watched.SendMessage(WM_APP + 1, 0, 0);
    // One entry although the hook was added twice: a second registration must not deliver the
    // message again.
    ASSERT_EQ(hook.seen.size(), 1u);
    EXPECT_EQ(hook.seen[0].handledBefore, 0);  // before the window's own map
    EXPECT_EQ(watched.handled, 1);

    // Only the window goes; the hook object lives on, so its list can still be checked for
    // unwanted entries.
    hook.DestroyWindow();
    watched.SendMessage(WM_APP + 1, 0, 0);  // a hook gone sees nothing and is dropped
    EXPECT_EQ(hook.seen.size(), 1u);

    CHookWnd second;
    ASSERT_TRUE(second.CreateEx(0, nullptr, "second", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    second.pWatched = &watched;
    watched.HookMessages(&second);
    // The opposite order to the first hook: the watched window goes while its hook still exists,
    // and the hook is told through WM_DESTROY.
    watched.DestroyWindow();
    ASSERT_EQ(second.seen.size(), 1u);
    EXPECT_EQ(second.seen[0].message, static_cast<UINT>(WM_DESTROY));
    second.DestroyWindow();
}

namespace {

class CFrameWatch : public CWnd {
public:
    int frameChanges = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only counted, then passed on, so the default frame handling still takes place.
        if (message == WM_NCCALCSIZE) ++frameChanges;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(Wnd, FrameChangesAreToldThroughNcCalcSize)
{
    CFrameWatch wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_EQ(wnd.frameChanges, 1);
    // A scroll bar takes its room from the window's frame area, so adding the style must cause a
    // recalculation.
    wnd.ModifyStyle(0, WS_HSCROLL);
    EXPECT_EQ(wnd.frameChanges, 2);
    wnd.ModifyStyle(0, WS_CLIPCHILDREN);  // not part of the frame
    EXPECT_EQ(wnd.frameChanges, 2);
    // Position, size and order are all left alone, so SWP_FRAMECHANGED by itself accounts for the
    // third count.
    wnd.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(wnd.frameChanges, 3);
    wnd.DestroyWindow();
}

TEST(Wnd, AMaximisedWindowHasTheScreensWorkAreaAtOnceAndItsNormalPlaceBackWhenRestored)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "主視窗", WS_OVERLAPPEDWINDOW, CRect(20, 30, 420, 330), nullptr, 0));
    // The client area on the screen: the frame around it is the window manager's.
    const auto clientOnScreen = [&wnd] {
        CRect r;
        wnd.GetClientRect(&r);
        wnd.ClientToScreen(&r);
        return r;
    };
    // Measured before maximising and used as the reference for the restored window, rather than
    // the rectangle passed to CreateEx.
    const CRect normal = clientOnScreen();
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    // No window manager has answered yet; the window is as large as the work area all the same.
    const QRect area = wnd.GetWidget()->screen()->availableGeometry();
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), area.width());
    EXPECT_EQ(client.Height(), area.height());
    const CRecordWnd::Entry* size = wnd.Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    // The WM_SIZE message must carry the maximised size too, since a window that lays out its
    // contents from it would otherwise keep the old width.
    EXPECT_EQ(LOWORD(size->lParam), area.width());
    EXPECT_TRUE(wnd.IsZoomed());
    wnd.ShowWindow(SW_RESTORE);
    uitest::Settle();
    EXPECT_EQ(clientOnScreen(), normal);
    wnd.DestroyWindow();
}

TEST(Wnd, ShowingWithoutActivatingRestoresAMinimisedWindowAndLeavesTheActiveOne)
{
    CRecordWnd active;
    CRecordWnd other;
    ASSERT_TRUE(active.CreateEx(0, nullptr, "主視窗", WS_OVERLAPPEDWINDOW, CRect(20, 30, 420, 330), nullptr, 0));
    ASSERT_TRUE(other.CreateEx(0, nullptr, "小視窗", WS_OVERLAPPEDWINDOW, CRect(440, 30, 640, 230), nullptr, 0));
    // Shown first and minimised next, before the other window is shown and becomes active. The two
    // assertions below make sure of this starting state, without which the later checks would
    // prove nothing.
    other.ShowWindow(SW_SHOW);
    other.ShowWindow(SW_MINIMIZE);
    active.ShowWindow(SW_SHOW);
    uitest::Settle();
    ASSERT_TRUE(other.IsIconic());
    ASSERT_EQ(CWnd::GetActiveWindow(), &active);

    other.ShowWindow(SW_SHOWNOACTIVATE);
    uitest::Settle();
    EXPECT_FALSE(other.IsIconic());
    EXPECT_TRUE(other.IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), &active);
    other.DestroyWindow();
    active.DestroyWindow();
}

TEST(Wnd, APopUpPaintsByItsOwnRedrawNotTheOneItsOwnerHadWhenItWasMade)
{
    CRecordWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    struct {
        const char* what;
        DWORD exStyleAfter;  // given while the owner's redraw is off
        // FALSE turns the pop-up's redraw off after creation, and it is not turned on again.
        BOOL bOwnRedraw;
        // Whether WM_PAINT is expected once the pop-up is shown.
        bool bPaints;
    } const cases[] = {
        {"made while the owner's redraw is off", 0, TRUE, true},
        {"made topmost while the owner's redraw is off", WS_EX_TOPMOST, TRUE, true},
        {"its own redraw off, made topmost", WS_EX_TOPMOST, FALSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the pop-up is created: the case is about a window made while its owner
        // does not redraw.
        owner.SetRedraw(FALSE);
        CRecordWnd popup;
        // Added before CreateEx so that no paint, however early, is missed.
        popup.watched.push_back(WM_PAINT);
        ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP, CRect(20, 20, 120, 80), &owner, 0));
        if (!c.bOwnRedraw)
            popup.SetRedraw(FALSE);
        if (c.exStyleAfter != 0)
            popup.ModifyStyleEx(0, c.exStyleAfter);
        // The owner redraws again before the pop-up is shown, so a missing paint can only come
        // from the pop-up's own setting.
        owner.SetRedraw(TRUE);
        popup.SetWindowPos(&CWnd::wndTop, 30, 30, 100, 60, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        uitest::Settle();
        EXPECT_TRUE(popup.IsWindowVisible());
        EXPECT_EQ(!popup.Messages(WM_PAINT).empty(), c.bPaints);
        // Painting clears the invalid area; with redraw off, the area stays pending and
        // GetUpdateRect still reports it.
        EXPECT_EQ(popup.GetUpdateRect(nullptr), !c.bPaints);
        popup.DestroyWindow();
    }
}
