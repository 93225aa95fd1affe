// The Gann window offscreen under a plain frame, driven through its boxes, edits and buttons: the
// layout choice and its rings, refused numbers, the pan and line modes, what a reopened window
// keeps, the frame's command, and a picture of each layout with probes on its coloured labels.
#include "analysis/market/dialogs/GannDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowRegistry.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/GannRes.h"

namespace {

// Checks the Gann window by working its controls and reading the parameters, layout and pixels of
// the chart inside it. The window is a single shared instance: Open creates or shows it under the
// fixture's frame, and the destructor releases it so that the next test starts from defaults.
// Choose, Type and Click imitate the user, each change being expected to reach the chart at once.
// MessageBoxes counts the recorded message boxes, which separates numbers refused aloud from those
// ignored quietly. The last test grabs a picture of each layout and looks for label colours in it.
int MessageBoxes()
{
    int count = 0;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        count += call.kind == CRecordingUiSink::Kind::MessageBox;
    return count;
}

class GannDlgTest : public ::testing::Test {
protected:
    GannDlgTest() { m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 1000, 800), nullptr, 0); }
    ~GannDlgTest() override
    {
        // Released before the frame is destroyed, because the window was opened under that frame.
        CGannDlg::ReleaseInstance();
        m_frame.DestroyWindow();
        PumpUiEvents();
    }
    CGannDlg& Open()
    {
        CGannDlg* dlg = CGannDlg::Open(&m_frame);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        return *dlg;
    }
    // Setting a combo box's selection by message raises no change notice, so the notice that a
    // user's choice would cause is sent after it.
    void Choose(CGannDlg& dlg, int box, int index)
    {
        dlg.SendDlgItemMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index));
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(box, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dlg.GetDlgItem(box)->GetSafeHwnd()));
    }
    // The edit tells its change as typing would.
    void Type(CGannDlg& dlg, int edit, const char* text) { dlg.SetDlgItemText(edit, text); }
    // Sends the dialog the click notice alone. The button never sees a mouse press, so a check
    // mark found afterwards was set by the dialog's handler.
    void Click(CGannDlg& dlg, int button)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(button)->GetSafeHwnd()));
    }
    bool Enabled(CGannDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CWnd m_frame;
};

TEST_F(GannDlgTest, ItOpensOnTheSquareSpiralOfNineRingsFillingTheChart)
{
    CGannDlg& dlg = Open();
    const tagGANN_PARAMS& params = dlg.GetChart().GetParams();
    EXPECT_EQ(params.nKind, GANN_SQUARE);
    EXPECT_EQ(params.nRings, 9);
    EXPECT_EQ(params.nStart, 1);
    EXPECT_EQ(params.nStep, 1);
    EXPECT_FALSE(params.bDateLabels);
    EXPECT_FALSE(params.bClockwise);
    // Nine rings around the centre cell give 2 x 9 + 1 = 19 cells a side, 361 labels in all.
    EXPECT_EQ(dlg.GetChart().GetLayout().GetLabels().size(), 19u * 19u);
    EXPECT_FALSE(Enabled(dlg, IDC_GANN_SQUARE_RINGS));
    EXPECT_FALSE(Enabled(dlg, IDC_GANN_ROTATION));
    CRect chart;
    dlg.GetChart().GetClientRect(&chart);
    EXPECT_GT(chart.Width(), 300);
    EXPECT_GT(chart.Height(), 200);
}

TEST_F(GannDlgTest, TheLayoutChoiceSetsTheRingsAndTheWheelsOwnNumbers)
{
    CGannDlg& dlg = Open();
    // The order has a purpose: hexagon follows wheel at 15 rings, quarter has to bring the count
    // back to 9, and ending on the square shows that the wheel's two edits are disabled again.
    const struct {
        int kind;
        int rings;
        bool wheelEdits;
    } cases[] = {{GANN_WHEEL, 15, true}, {GANN_HEXAGON, 15, false}, {GANN_QUARTER, 9, false},
                 {GANN_TABLE, 9, false}, {GANN_EVEN_TABLE, 9, false}, {GANN_SQUARE, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CGannLayout::KindName(c.kind));
        Choose(dlg, IDC_GANN_KIND, c.kind);
        EXPECT_EQ(dlg.GetChart().GetParams().nKind, c.kind);
        EXPECT_EQ(dlg.GetChart().GetParams().nRings, c.rings) << "redrawn at once";
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_GANN_RINGS), static_cast<UINT>(c.rings));
        EXPECT_EQ(Enabled(dlg, IDC_GANN_SQUARE_RINGS), c.wheelEdits);
        EXPECT_EQ(Enabled(dlg, IDC_GANN_ROTATION), c.wheelEdits);
    }
}

TEST_F(GannDlgTest, TheBoxesAndEditsReachTheChart)
{
    CGannDlg& dlg = Open();
    // The wheel comes first because the square rings and rotation edits are enabled for that
    // layout, and because choosing a layout resets the ring count.
    Choose(dlg, IDC_GANN_KIND, GANN_WHEEL);
    Choose(dlg, IDC_GANN_LABEL_MODE, 1);
    Choose(dlg, IDC_GANN_DATE_UNIT, 2);
    Choose(dlg, IDC_GANN_DIRECTION, 1);
    Type(dlg, IDC_GANN_START, "250");
    // A negative step is valid and lets the numbers run downwards; zero is the step that gets
    // refused.
    Type(dlg, IDC_GANN_STEP, "-3");
    Type(dlg, IDC_GANN_SQUARE_RINGS, "4");
    Type(dlg, IDC_GANN_ROTATION, "90");
    const tagGANN_PARAMS& p = dlg.GetChart().GetParams();
    EXPECT_TRUE(p.bDateLabels);
    EXPECT_EQ(p.nDateUnit, GANN_MONTHS);
    EXPECT_TRUE(p.bClockwise);
    EXPECT_EQ(p.nStart, 250);
    EXPECT_EQ(p.nStep, -3);
    EXPECT_EQ(p.nSquareRings, 4);
    EXPECT_EQ(p.nRotation, 90);
    EXPECT_EQ(MessageBoxes(), 0);
}

TEST_F(GannDlgTest, ThePickedStartDateLabelsTheCellsInTimeMode)
{
    CGannDlg& dlg = Open();
    // One ring leaves 3 x 3 = 9 cells, few enough to name the expected labels one by one.
    Type(dlg, IDC_GANN_RINGS, "1");
    Choose(dlg, IDC_GANN_LABEL_MODE, 1);
    Choose(dlg, IDC_GANN_DATE_UNIT, 2);
    // The fields are year, month, day of the week and day, so this is 31 January 2026, a day that
    // February does not have.
    SYSTEMTIME st{2026, 1, 0, 31, 0, 0, 0, 0};
    dlg.SendDlgItemMessage(IDC_GANN_START_DATE, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    // As with the combo boxes, setting the picker by message does not tell its parent, so the
    // change notice is built and sent by hand.
    NMHDR change{dlg.GetDlgItem(IDC_GANN_START_DATE)->GetSafeHwnd(), static_cast<UINT_PTR>(IDC_GANN_START_DATE),
                 DTN_DATETIMECHANGE};
    dlg.SendMessage(WM_NOTIFY, static_cast<WPARAM>(IDC_GANN_START_DATE), reinterpret_cast<LPARAM>(&change));
    std::vector<std::string> texts;
    for (const tagGANN_LABEL& label : dlg.GetChart().GetLayout().GetLabels()) texts.push_back(label.strText);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0], "1") << "the centre keeps its number";
    // One month after 31 January still reads as February instead of spilling into March. Two
    // months after is 31 March, so the day is counted from the start date each time and not from
    // the shortened February date.
    EXPECT_EQ(texts[1], "26/02");
    EXPECT_EQ(texts[2], "26/03");
    // Compares the position where the time line is found with the length of the three lines before
    // it, so the test fails if the time is missing or stands elsewhere in the tip.
    EXPECT_EQ(dlg.GetChart().TipText(dlg.GetChart().GetLayout().GetLabels()[2].rcCell.CenterPoint()).find("時間: 2026-03-31"),
              std::string("四方形\r\n圈數: 1\r\n數值: 3\r\n").size());
}

TEST_F(GannDlgTest, NumbersThatDoNotReadOrBreakTheirRangeLeaveTheChart)
{
    CGannDlg& dlg = Open();
    GetRecordingUiSink().Clear();
    // The last number is how many message boxes the text must raise. Zero, or a lone minus sign as
    // typed on the way to a negative number, is ignored without one; a number beyond its range
    // raises one.
    const struct {
        int edit;
        const char* text;
        int messages;
    } cases[] = {
        {IDC_GANN_STEP, "0", 0}, {IDC_GANN_STEP, "-", 0}, {IDC_GANN_START, "0", 0}, {IDC_GANN_STEP, "20000", 1},
        {IDC_GANN_RINGS, "40", 1}, {IDC_GANN_ROTATION, "361", 1}, {IDC_GANN_START, "100001", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts good values back into the edits, since the case before has left its refused text in
        // one of them.
        Type(dlg, IDC_GANN_STEP, "1");
        Type(dlg, IDC_GANN_START, "1");
        Type(dlg, IDC_GANN_RINGS, "9");
        Type(dlg, IDC_GANN_ROTATION, "23");
        // Cleared again after the resets, so that only what follows is counted.
        GetRecordingUiSink().Clear();
        // Moves the chart to 5 rings, away from the 9 it opens with. A refused number must leave
        // those 5, so falling back to the default would be noticed.
        Type(dlg, IDC_GANN_RINGS, "5");
        const std::vector<tagGANN_LABEL> before = dlg.GetChart().GetLayout().GetLabels();
        Type(dlg, c.edit, c.text);
        EXPECT_EQ(MessageBoxes(), c.messages);
        const tagGANN_PARAMS& p = dlg.GetChart().GetParams();
        EXPECT_EQ(p.nStep, 1);
        EXPECT_EQ(p.nStart, 1);
        EXPECT_EQ(p.nRings, 5);
        EXPECT_EQ(p.nRotation, 23);
        EXPECT_EQ(dlg.GetChart().GetLayout().GetLabels().size(), before.size());
    }
}

TEST_F(GannDlgTest, PanAndLineModesNeverGoTogetherAndTurningThemOffClearsTheirWork)
{
    CGannDlg& dlg = Open();
    CGannCtrl& chart = dlg.GetChart();
    // Taken before any panning, as the point that every return to the centre is compared with.
    const CPoint middle = chart.GetCentre();
    Click(dlg, IDC_GANN_LINES);
    EXPECT_TRUE(chart.IsLineMode());
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_GANN_LINES), static_cast<UINT>(BST_CHECKED));
    chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    chart.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 60));
    chart.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(90, 60));
    EXPECT_EQ(chart.GetLineCount(), 1);
    Click(dlg, IDC_GANN_PAN);
    EXPECT_TRUE(chart.IsPanMode());
    EXPECT_FALSE(chart.IsLineMode()) << "pan on turns lines off";
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_GANN_LINES), static_cast<UINT>(BST_UNCHECKED));
    // The same kind of drag that drew a line before now moves the chart by (40, 20). The zoom step
    // after it must keep that centre, so there are both a pan and a zoom to undo.
    chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    chart.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 30));
    chart.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 30));
    chart.ZoomIn();
    EXPECT_EQ(chart.GetCentre(), middle + CPoint(40, 20));
    // Switching to lines has to undo both: the centre goes back to the middle and the zoom to 1.
    Click(dlg, IDC_GANN_LINES);
    EXPECT_FALSE(chart.IsPanMode()) << "lines on turn pan off";
    EXPECT_EQ(chart.GetCentre(), middle) << "and re-centre";
    EXPECT_FLOAT_EQ(chart.GetZoom(), 1.0f);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_GANN_PAN), static_cast<UINT>(BST_UNCHECKED));
    Click(dlg, IDC_GANN_LINES);
    EXPECT_FALSE(chart.IsLineMode());
    EXPECT_EQ(chart.GetLineCount(), 0) << "lines off erases them";
    // Pans once more, this time ending the mode with its own button, which must re-centre the
    // chart just as switching to lines did.
    Click(dlg, IDC_GANN_PAN);
    chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    chart.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 30));
    chart.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 30));
    Click(dlg, IDC_GANN_PAN);
    EXPECT_FALSE(chart.IsPanMode());
    EXPECT_EQ(chart.GetCentre(), middle) << "pan off re-centres";
}

TEST_F(GannDlgTest, AReopenedWindowKeepsTheTypedNumbersButStartsItsBoxesAgain)
{
    CGannDlg& dlg = Open();
    Choose(dlg, IDC_GANN_KIND, GANN_WHEEL);
    Choose(dlg, IDC_GANN_DIRECTION, 1);
    Type(dlg, IDC_GANN_START, "77");
    Type(dlg, IDC_GANN_STEP, "5");
    Type(dlg, IDC_GANN_ROTATION, "45");
    // Two different ends: OK applies the values and leaves the window open, while Cancel destroys
    // the window but not the object behind it.
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(dlg.GetSafeHwnd()) << "OK only applies";
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    PumpUiEvents();
    EXPECT_FALSE(dlg.GetSafeHwnd());
    CGannDlg& again = Open();
    // The same object serves the second window, which is how the typed numbers survive. The boxes
    // are filled afresh, so the layout is the square again and the rings return from the wheel's
    // 15 to 9.
    EXPECT_EQ(&again, &dlg);
    const tagGANN_PARAMS& p = again.GetChart().GetParams();
    EXPECT_EQ(p.nStart, 77);
    EXPECT_EQ(p.nStep, 5);
    EXPECT_EQ(p.nRotation, 45);
    EXPECT_EQ(p.nKind, GANN_SQUARE);
    EXPECT_FALSE(p.bClockwise);
    EXPECT_EQ(p.nRings, 9);
}

TEST_F(GannDlgTest, ResizingLaysTheChartOutAgainAtZoomOne)
{
    CGannDlg& dlg = Open();
    // Zoomed first, so that the return to 1 after resizing is a real change.
    dlg.GetChart().ZoomIn();
    CRect window;
    dlg.GetWindowRect(&window);
    dlg.MoveWindow(window.left, window.top, window.Width() + 120, window.Height() + 80);
    PumpUiEvents();
    CRect client, chart;
    dlg.GetClientRect(&client);
    dlg.GetChart().GetWindowRect(&chart);
    dlg.ScreenToClient(&chart);
    // The chart control is stretched with the window and keeps one pixel free at the right and
    // bottom edges.
    EXPECT_EQ(chart.BottomRight(), client.BottomRight() - CPoint(1, 1));
    EXPECT_FLOAT_EQ(dlg.GetChart().GetZoom(), 1.0f);
    CRect chartClient;
    dlg.GetChart().GetClientRect(&chartClient);
    EXPECT_EQ(dlg.GetChart().GetChartRect(), chartClient);
}

TEST_F(GannDlgTest, TheFramesCommandOpensTheProgramsWindow)
{
    // Goes through the registry as a caller that knows just the command number would, so the test
    // also covers the window's registration.
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_GANN_CHART);
    ASSERT_NE(command, nullptr);
    command->run(m_frame);
    ASSERT_NE(CGannDlg::GetInstance(), nullptr);
    EXPECT_TRUE(CGannDlg::GetInstance()->IsWindowVisible());
    // The command's own release must do away with the instance; the window being hidden would not
    // be enough.
    command->release();
    EXPECT_EQ(CGannDlg::GetInstance(), nullptr);
}

// Compares channel by channel, each less than 90 apart: 255 against 170 passes with 85, while 255
// against 165 fails with exactly 90. Smoothed text seldom holds its pure colour, hence the wide
// margin.
bool Near(COLORREF pixel, COLORREF want)
{
    const auto close = [](int a, int b) { return std::abs(a - b) < 90; };
    return close(GetRValue(pixel), GetRValue(want)) && close(GetGValue(pixel), GetGValue(want))
           && close(GetBValue(pixel), GetBValue(want));
}

// Some pixel of the label's box shows its colour.
bool LabelShows(const tagWINDOW_PICTURE& picture, CPoint origin, const tagGANN_LABEL& label)
{
    CRect box = label.rcCell;
    // A label without a cell of its own has just a point, so a box of 16 by 12 pixels around that
    // point is searched instead.
    if (box.IsRectEmpty()) box = CRect(label.ptAt.x - 8, label.ptAt.y - 6, label.ptAt.x + 8, label.ptAt.y + 6);
    // The label's place is relative to the chart while the picture is of the whole dialog, so the
    // chart's corner is added. The loops are then clipped to the picture, as a label may reach
    // past its edge.
    box.OffsetRect(origin);
    for (int y = std::max(0, box.top); y < std::min(picture.cy, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(picture.cx, box.right); ++x)
            if (Near(picture.At(x, y), label.crText)) return true;
    return false;
}

TEST_F(GannDlgTest, EachLayoutsPictureShowsItsLabelsInTheirColours)
{
    CGannDlg& dlg = Open();
    CGannCtrl& chart = dlg.GetChart();
    const CTempDir dir;
    for (int kind = 0; kind < GANN_KINDS; ++kind) {
        SCOPED_TRACE(CGannLayout::KindName(kind));
        Choose(dlg, IDC_GANN_KIND, kind);
        // Typed after the layout is chosen, because the choice puts 9 or 15 rings back. Three
        // rings leave larger labels to probe.
        Type(dlg, IDC_GANN_RINGS, "3");
        ASSERT_EQ(chart.GetParams().nRings, 3);
        // Paints the chart now, so that the grab below shows this layout and not the one before.
        chart.RedrawWindow();
        PumpUiEvents();
        CRect area;
        chart.GetWindowRect(&area);
        dlg.ScreenToClient(&area);
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dlg);
        ASSERT_GT(picture.cx, 0);
        EXPECT_FALSE(CWindowGrab::SavePng(dlg, dir.Path(), "gann-" + std::to_string(kind)).empty());
        // Collects the colours for which a label was found. The first label of a colour stands for
        // the rest, as the break ends the search for that colour.
        std::vector<COLORREF> probed;
        for (const COLORREF colour : {CGannLayout::kRed, CGannLayout::kBlue, CGannLayout::kBlack})
            for (const tagGANN_LABEL& label : chart.GetLayout().GetLabels())
                if (label.crText == colour) {
                    EXPECT_TRUE(LabelShows(picture, area.TopLeft(), label)) << label.strText;
                    probed.push_back(colour);
                    break;
                }
        // A layout may lack one of the three colours. Red is tried first, so the front entry is
        // red exactly when the layout has a red label.
        EXPECT_GE(probed.size(), 2u);
        EXPECT_EQ(probed.front(), CGannLayout::kRed);
        const bool ringed = kind != GANN_TABLE && kind != GANN_EVEN_TABLE;
        bool oddRing = false;
        // An exact match here, unlike the labels, because the ring is filled with one flat colour.
        // The two tables have no rings and must not show it at all.
        for (const COLORREF pixel : picture.pixels) oddRing = oddRing || pixel == CGannLayout::kOddRing;
        EXPECT_EQ(oddRing, ringed) << "the odd rings' fill";
    }
}

}  // namespace
