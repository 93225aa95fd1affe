// The Gann chart control offscreen in a plain window, driven through mouse messages: the tip and
// its text, zooming and panning, the drawn lines, and the picture it draws for the picture dialog.
#include "analysis/market/dialogs/GannCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

#include "platform/base/tests/TempDir.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "res/ChartPictureRes.h"
#include "res/GannRes.h"
#include "widgets/WidgetMessages.h"
#include "widgets/tests/PictureTestSupport.h"

namespace {

// Checks the Gann chart control by sending it the mouse and command messages a user would cause,
// then reading back its centre, zoom, lines, tip and pixels. The fixture puts a 300 by 300 control
// in a visible frame; a test sets parameters and calls Layout before it relies on the geometry.
// Noon builds the start date from which the tip's dates are counted. Pan mode and line mode decide
// what a drag does, so they are set before dragging. The last tests draw the chart into a bitmap
// and export it through the picture dialog.
time32_t Noon(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    return MkTime32(&tm);
}

// A 300 x 300 chart: with one ring the square spiral's cells are 100 pixels.
class GannCtrlTest : public ::testing::Test {
protected:
    GannCtrlTest()
    {
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 420, 420), nullptr, 0);
        m_ctrl.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_frame, 1021);
        PumpUiEvents();
    }
    ~GannCtrlTest() override
    {
        m_ctrl.DestroyWindow();
        m_frame.DestroyWindow();
        PumpUiEvents();
    }
    // The start date stands for the value 1, so value 2 falls on 29 December and value 3 on 30
    // December 2026. Parameters not set here keep their defaults.
    void LayOut(int kind, int rings)
    {
        tagGANN_PARAMS params;
        params.nKind = kind;
        params.nRings = rings;
        params.tStartDate = Noon(2026, 12, 28);
        m_ctrl.SetParams(params);
        m_ctrl.Layout();
    }
    void Mouse(UINT message, CPoint p, UINT flags = 0) { m_ctrl.SendMessage(message, flags, MAKELPARAM(p.x, p.y)); }
    void Drag(CPoint from, CPoint to)
    {
        // The button flag is set on the press and the move but not on the release, as the flags
        // tell which buttons are down after the event.
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, to);
    }
    // The pointer rests at p after a move with these buttons held: does the tip show?
    bool TipShows(CPoint p, UINT flags = 0)
    {
        CPoint screen = p;
        // Puts the real pointer where the message says it is, so the two agree for code that asks
        // for either.
        m_ctrl.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        Mouse(WM_MOUSEMOVE, p, flags);
        CMyTipWnd& tip = m_ctrl.GetTip();
        // Without a tip window there is nothing to show, which is also how a control that has made
        // none yet is answered.
        if (!tip.GetSafeHwnd()) return false;
        // Sends the rest timer by hand instead of waiting for it to run out.
        tip.SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
        const bool shown = tip.IsWindowVisible() != FALSE;
        // Hidden again so that the next call cannot mistake this tip for its own.
        tip.HideTip();
        return shown;
    }

    CWnd m_frame;
    CGannCtrl m_ctrl;
};

TEST_F(GannCtrlTest, TheTipTellsTheCellUnderTheMouseOnlyOnceLaidOutAndWithNoButtonOrMode)
{
    EXPECT_FALSE(TipShows({250, 50})) << "before the first layout";
    EXPECT_EQ(m_ctrl.TipText({250, 50}), "");
    LayOut(GANN_SQUARE, 1);
    // With 100-pixel cells this point is in the top right cell, which holds 3, at 45 degrees from
    // the centre; the cell below it holds 2, at angle 0.
    EXPECT_EQ(m_ctrl.TipText({250, 50}), "四方形\r\n圈數: 1\r\n數值: 3\r\n時間: 2026-12-30\r\n角度: 45\\'\r\n周天: 46");
    EXPECT_EQ(m_ctrl.TipText({250, 150}), "四方形\r\n圈數: 1\r\n數值: 2\r\n時間: 2026-12-29\r\n角度: 360\\'\r\n周天: 365")
        << "an angle of 0 is a full turn";
    EXPECT_TRUE(TipShows({250, 50}));
    // One pixel along but in the same cell as the tip that just showed, so it is the held button
    // that keeps this one away.
    EXPECT_FALSE(TipShows({251, 50}, MK_RBUTTON)) << "the right button held";
    m_ctrl.SetLineMode(true);
    EXPECT_FALSE(TipShows({252, 50}));
    m_ctrl.SetLineMode(false);
    LayOut(GANN_WHEEL, 3);
    EXPECT_FALSE(TipShows(m_ctrl.GetCentre())) << "inside the wheel's inner circle";
}

TEST_F(GannCtrlTest, ZoomStaysWithinOneAndThreeAndOnlyZoomAtOneRecentres)
{
    LayOut(GANN_SQUARE, 3);
    const CPoint middle(150, 150);
    ASSERT_EQ(m_ctrl.GetCentre(), middle);
    m_ctrl.SetPanMode(true);
    // Moves the centre by the drag's own distance, 30 right and 10 up: (150, 150) becomes (180,
    // 140).
    Drag({100, 100}, {130, 90});
    EXPECT_EQ(m_ctrl.GetCentre(), CPoint(180, 140));
    m_ctrl.ZoomOut();
    EXPECT_FLOAT_EQ(m_ctrl.GetZoom(), 1.0f);
    EXPECT_EQ(m_ctrl.GetCentre(), middle) << "zooming out at 1 re-centres";
    Drag({100, 100}, {130, 90});
    // Each step adds 0.25, so six give 1 + 1.5 = 2.5 and a chart of 300 x 2.5 = 750 pixels.
    for (int i = 0; i < 6; ++i) m_ctrl.ZoomIn();
    EXPECT_FLOAT_EQ(m_ctrl.GetZoom(), 2.5f);
    EXPECT_EQ(m_ctrl.GetCentre(), CPoint(180, 140)) << "zooming keeps the panned centre";
    EXPECT_EQ(m_ctrl.GetChartRect(), CRect(0, 0, 750, 750)) << "grown from the top-left corner";
    // Four more steps would reach 3.5; the zoom stops at 3. Seven steps down from there then give
    // 1.25, not 1.75.
    for (int i = 0; i < 4; ++i) m_ctrl.ZoomIn();
    EXPECT_FLOAT_EQ(m_ctrl.GetZoom(), 3.0f);
    EXPECT_EQ(m_ctrl.GetChartRect(), CRect(0, 0, 900, 900));
    for (int i = 0; i < 7; ++i) m_ctrl.ZoomOut();
    EXPECT_FLOAT_EQ(m_ctrl.GetZoom(), 1.25f);
    EXPECT_EQ(m_ctrl.GetCentre(), CPoint(180, 140));
    m_ctrl.ZoomOut();
    EXPECT_EQ(m_ctrl.GetCentre(), middle) << "back at 1";
    // Three rings around a centre cell make 2 x 3 + 1 = 7 cells across the 300 pixels.
    EXPECT_EQ(m_ctrl.GetLayout().GetCellWidth(), 300.0f / 7);
}

TEST_F(GannCtrlTest, LinesAreKeptTwentyAtATimeAndAClickDrawsNone)
{
    LayOut(GANN_SQUARE, 3);
    m_ctrl.SetLineMode(true);
    Mouse(WM_LBUTTONDOWN, {40, 40}, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, {40, 40});
    EXPECT_EQ(m_ctrl.GetLineCount(), 0) << "a click without movement";
    for (int i = 0; i < 20; ++i) Drag({10, 10 + i}, {200, 10 + i});
    EXPECT_EQ(m_ctrl.GetLineCount(), 20);
    Drag({5, 250}, {250, 5});
    EXPECT_EQ(m_ctrl.GetLineCount(), 1) << "the twenty-first starts the list again";
    EXPECT_EQ(m_ctrl.GetLineStart(0), CPoint(5, 250));
    EXPECT_EQ(m_ctrl.GetLineEnd(0), CPoint(250, 5));
    Mouse(WM_MOUSEMOVE, {60, 60});
    Mouse(WM_LBUTTONUP, {60, 60});
    EXPECT_EQ(m_ctrl.GetLineCount(), 1) << "no button went down";
}

TEST_F(GannCtrlTest, TheLabelFontFollowsTheRingsAndTheLabelMode)
{
    // Date labels shrink the font at three rings, from 14 points to 8, but not at one ring, where
    // both modes use 16.
    struct {
        int rings;
        bool dates;
        int points;
    } const cases[] = {{1, false, 16}, {3, false, 14}, {9, false, 7}, {39, false, 7}, {3, true, 8}, {1, true, 16}};
    for (const auto& c : cases) {
        tagGANN_PARAMS params;
        params.nRings = c.rings;
        params.bDateLabels = c.dates;
        m_ctrl.SetParams(params);
        m_ctrl.Layout();
        CClientDC dc(&m_ctrl);
        // Points become pixels at the device's resolution: 16 points at 96 dots per inch are 21.3,
        // rounded to 21. The height is negative because GDI then takes it as the character height
        // without the internal leading.
        EXPECT_EQ(m_ctrl.GetLabelFontHeight(), -static_cast<int>(std::lround(c.points * dc.GetDeviceCaps(LOGPIXELSY) / 72.0)))
            << c.rings << (c.dates ? " dates" : "");
    }
}

TEST_F(GannCtrlTest, ThePictureForTheDialogIsTheChartWithItsLines)
{
    LayOut(GANN_QUARTER, 1);
    m_ctrl.SetLineMode(true);
    Drag({0, 200}, {299, 200});
    CClientDC screen(&m_ctrl);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 300, 300));
    CBitmap* old = dc.SelectObject(&bitmap);
    EXPECT_EQ(m_ctrl.SendMessage(WM_DRAW_TO_DC, 0, reinterpret_cast<LPARAM>(&dc)), 0);
    EXPECT_EQ(dc.GetPixel(20, 20), CGannLayout::kOddRing) << "the one ring's fill";
    // Probes one pixel above the centre, on the spoke and clear of the centre point itself.
    EXPECT_EQ(dc.GetPixel(150, 150 - 1), CGannLayout::kGrid) << "the spoke at 90 degrees";
    EXPECT_EQ(dc.GetPixel(260, 200), CGannCtrl::kLineColour) << "the drawn line";
    // The bitmap is destroyed before the device context, being declared later, so it must be
    // selected out first.
    dc.SelectObject(old);
}

TEST_F(GannCtrlTest, ExportSavesTheChartAtItsOwnSizeUnderTheNameGann)
{
    LayOut(GANN_QUARTER, 1);
    const CTempDir dir;
    const std::string path = dir.Path() + "/gann.bmp";
    std::string offered, width;
    bool sizeFixed = true;
    CDialog::SetModalHook([&](CDialog& d) {
        // The offered name and width are read before anything is changed, as the path is
        // overwritten further down.
        d.GetDlgItemText(IDC_SAVE_CHART_FILE, offered);
        d.GetDlgItemText(IDC_SAVE_CHART_WIDTH, width);
        sizeFixed = d.GetDlgItem(IDC_SAVE_CHART_WIDTH)->IsWindowEnabled() == FALSE;
        d.CheckRadioButton(IDC_SAVE_CHART_BMP, IDC_SAVE_CHART_GIF, IDC_SAVE_CHART_BMP);
        d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    // Returns after the dialog has ended, so the hook has done its work and can be cleared while
    // the locals it refers to still exist.
    m_ctrl.SendMessage(WM_COMMAND, ID_GANN_EXPORT, 0);
    CDialog::SetModalHook({});
    EXPECT_EQ(offered.substr(offered.rfind('/') + 1), "GANN.gif");
    EXPECT_EQ(width, "300");
    EXPECT_TRUE(sizeFixed);
    const pictest::tagDECODED picture = pictest::Decode(path);
    ASSERT_EQ(CSize(picture.width, picture.height), CSize(300, 300));
    // Drawn again, not read from the screen: the odd ring's pale yellow, as the 8-bit palette has it.
    const COLORREF ring = picture.At(20, 20);
    // Red and green stay full and blue is lower, which is enough to know the ring; the exact blue
    // depends on the palette.
    EXPECT_EQ(GetRValue(ring), 255);
    EXPECT_EQ(GetGValue(ring), 255);
    EXPECT_LT(GetBValue(ring), 255);
}

}  // namespace
