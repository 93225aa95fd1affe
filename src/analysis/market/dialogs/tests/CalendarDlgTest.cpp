// The lunar calendar run modally offscreen: the grid's picture of June 2013, and the date moved by
// the buttons, the keys, the year box, the month list and clicks, with the panel's pillars.
#include "analysis/market/dialogs/CalendarDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/market/LunarDateInfo.h"
#include "app/WindowRegistry.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "res/AnalysisToolsRes.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

namespace {

using Date = tagCALENDAR_DATE;

// These are the parts of a key message's lParam: the low word is the repeat count, so 1 is a
// single press.
constexpr LPARAM kPress = 1;
// Bit 24 marks an extended key. The separate arrow keys set it; the keypad's arrows, which share
// their key codes, don't.
constexpr LPARAM kExtended = 1 << 24;
// Bit 30 says that the key was already down, which tells an automatic repeat from a fresh press.
constexpr LPARAM kHeld = 1 << 30;

// The day table for the pillars, as the start-up installs it.
class CalendarDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The table is built once for the suite, before it is installed for the panels to read.
        Table().Build();
        Table().Install();
    }
    static void TearDownTestSuite() { CLunarDateInfo::Uninstall(); }
    static CLunarDateInfo& Table()
    {
        // A local static lives on after the suite, so the table is still whole when
        // TearDownTestSuite uninstalls it.
        static CLunarDateInfo table;
        return table;
    }

    // Runs the dialog; work gets its panel at the date.
    static void Run(Date start, const std::function<void(CCalendarFrm&)>& work)
    {
        CCalendarDlg dlg;
        // The callback runs while the dialog is modal. It sets the date before the work starts, so
        // each run begins from a known day whatever today is.
        dlgtest::RunModal(dlg, [&](CDialog& d) {
            CCalendarFrm& panel = static_cast<CCalendarDlg&>(d).GetPanel();
            panel.MoveTo(start);
            work(panel);
            // Ending the dialog here lets RunModal return. Checks on the panel belong inside work,
            // since the panel doesn't outlive this call.
            d.EndDialog(IDCANCEL);
        });
    }
    // A key pressed in target as the layer delivers it: the pre-translation of its window and
    // parents first.
    static void Key(CWnd& target, UINT vk, LPARAM lParam)
    {
        MSG msg{target.GetSafeHwnd(), WM_KEYDOWN, vk, lParam, 0, POINT{0, 0}};
        // The key goes to its window only if no pre-translation took it, as in a message loop.
        // Sending WM_KEYDOWN alone would pass by the panel's handling of keys meant for its
        // children.
        if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) target.SendMessage(WM_KEYDOWN, vk, lParam);
    }

    CTempDir m_dir;
};

// The offset of a window's client area in its grab.
CPoint ClientOffset(CWnd& wnd)
{
    CRect window;
    wnd.GetWindowRect(&window);
    CPoint origin(0, 0);
    wnd.ClientToScreen(&origin);
    // A grab covers the whole window, frame included, while cell positions count from the client
    // area. If the window is at (100, 100) and its client area starts at (103, 125) on the screen,
    // the offset is (3, 25).
    return {origin.x - window.left, origin.y - window.top};
}

int CountColour(const tagWINDOW_PICTURE& grab, const CRect& box, COLORREF colour)
{
    int n = 0;
    // The right and bottom edges are left out, so a box wholly in one colour counts exactly width
    // times height.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += grab.At(x, y) == colour ? 1 : 0;
    return n;
}

// The box that the pixels other than the paper's take inside a box; empty when none does.
CRect InkBox(const tagWINDOW_PICTURE& grab, const CRect& box, COLORREF paper)
{
    // The box starts inside out, so the first ink pixel sets all four edges. A single pixel at (5,
    // 7) gives left 5, top 7, right 6, bottom 8.
    CRect ink(box.right, box.bottom, box.left, box.top);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (grab.At(x, y) != paper) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    // Without ink the box is still inside out, which counts as empty; callers get a plain zero box
    // instead of negative sizes.
    return ink.IsRectEmpty() ? CRect() : ink;
}

}  // namespace

// June 2013 starts on a Saturday; 8 June is lunar 5-1, 13 June lunar day 6, 21 June 夏至. Each
// day's lunar name is written beside its number at the size of the chart's texts: two
// characters as wide and as tall as the program's text, not squeezed into a picture.
TEST_F(CalendarDlgTest, JuneTwentyThirteenShowsItsLunarNamesReadably)
{
    // The fonts must exist before the grid is drawn and before ChartTextFont is measured below.
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    const struct {
        int day;
        const char* name;
    } names[] = {{8, "五月"}, {13, "初六"}, {20, "十三"}, {30, "廿三"}};
    Run({2013, 6, 30}, [&](CCalendarFrm& panel) {
        CCalendar& grid = panel.GetCalendar();
        // The saved picture is for looking at; the checks below use the grab.
        CWindowGrab::SavePng(grid, m_dir.Path(), "june-2013");
        const tagWINDOW_PICTURE grab = CWindowGrab::Grab(grid);
        const CPoint offset = ClientOffset(grid);
        auto cell = [&](int day) {
            // Six empty cells come before 1 June. Day 13 has index 18, which is row 2, column 4;
            // day 30 has index 35, the first cell of row 5.
            const int index = 6 + day - 1;
            return CCalendar::CellOrigin(index / 7, index % 7) + offset;
        };
        // The number is looked for in the 17 pixels at the left of the cell and the name to the
        // right of them, so the ink of one can't pass for the other's.
        auto numberBox = [](CPoint at) { return CRect(at.x, at.y + 2, at.x + 17, at.y + 18); };
        auto nameBox = [](CPoint at) { return CRect(at.x + 18, at.y, at.x + CCalendar::kColumnWidth - 2, at.y + 20); };
        for (int column = 0; column < 6; ++column) {
            const CPoint at = CCalendar::CellOrigin(0, column) + offset;
            // The box runs from one pixel left of the cell to 29 right of its origin, 30 by 20
            // pixels, and each of its 600 must be background.
            EXPECT_EQ(CountColour(grab, CRect(at.x - 1, at.y, at.x + 29, at.y + 20), CCalendar::kBackColor), 30 * 20)
                << "column " << column << " of the first row is empty";
        }
        EXPECT_GT(CountColour(grab, numberBox(cell(1)), CCalendar::kTextColor), 0) << "1 June in column 6";
        CClientDC dc(&grid);
        // The text must be measured in the font the names are drawn with; the device context's
        // default font would give another size.
        dc.SelectObject(&ChartTextFont());
        const CSize normal = dc.GetTextExtent("初六");
        for (const auto& n : names) {
            SCOPED_TRACE(n.day);
            // The first day of a lunar month shows the month's name instead of a day: day 1 of
            // month 5 gives 五月, day 6 gives 初六.
            const int lunar = n.day == 8 ? 1 : n.day == 13 ? 6 : n.day == 20 ? 13 : 23;
            EXPECT_EQ(CCalendar::LunarCellText(lunar, 5), n.name);
            const bool selected = n.day == 30;
            // The selected day has its own background. Measured against the usual one, its whole
            // highlight would count as ink and the size check would pass without any text.
            const CRect ink = InkBox(grab, nameBox(cell(n.day)), selected ? CCalendar::kSelBackColor : CCalendar::kBackColor);
            // Ink is narrower than the text extent because glyphs have empty margins. Three
            // quarters allows for that: an extent of 24 pixels asks for 18, more than a single
            // character would fill.
            EXPECT_GE(ink.Width(), normal.cx * 3 / 4) << "two characters side by side";
            EXPECT_GE(ink.Height(), normal.cy * 2 / 3) << "at the program's text size";
        }
        EXPECT_GT(CountColour(grab, numberBox(cell(21)), CCalendar::kSolarTermColor), 0) << "夏至 in red";
        // The number of a solar term day is drawn only in the term's colour, not over the usual
        // one.
        EXPECT_EQ(CountColour(grab, numberBox(cell(21)), CCalendar::kTextColor), 0);
        EXPECT_EQ(CountColour(grab, numberBox(cell(13)), CCalendar::kSolarTermColor), 0);
        // The selected 30 June (lunar 5-23): highlighted, its number and name white over it.
        EXPECT_GT(CountColour(grab, numberBox(cell(30)), CCalendar::kSelTextColor), 0);
        EXPECT_GT(CountColour(grab, nameBox(cell(30)), CCalendar::kSelBackColor), 0);
    });
}

TEST_F(CalendarDlgTest, TheButtonsAndKeysMoveTheDateWithinTheYearsItShows)
{
    struct Case {
        Date start;
        std::function<void(CCalendarFrm&)> act;
        Date expected;
        const char* what;
    };
    auto button = [](int id) { return [id](CCalendarFrm& p) { p.GetDlgItem(id)->SendMessage(BM_CLICK); }; };
    auto key = [](UINT vk, LPARAM flags) { return [vk, flags](CCalendarFrm& p) { Key(p.GetCalendar(), vk, flags); }; };
    // A step that would leave 1901..2050 is dropped whole: a week back from 5 January 1901 stays
    // on the 5th and isn't cut to the 1st. The keys need a repeat count of exactly 1 and no held
    // bit, and the arrows also the extended bit.
    const Case cases[] = {
        {{1901, 1, 1}, button(IDC_CALENDAR_PREV_DAY), {1901, 1, 1}, "前一日 before 1901"},
        {{2050, 12, 31}, button(IDC_CALENDAR_NEXT_DAY), {2050, 12, 31}, "後一日 after 2050"},
        {{2013, 1, 1}, button(IDC_CALENDAR_PREV_DAY), {2012, 12, 31}, "前一日 across the year"},
        {{2012, 2, 29}, button(IDC_CALENDAR_NEXT_DAY), {2012, 3, 1}, "後一日 across the month"},
        {{2013, 6, 13}, key('W', kPress), {2013, 6, 6}, "W"},
        {{2013, 6, 13}, key('S', kPress), {2013, 6, 20}, "S"},
        {{2013, 6, 13}, key('A', kPress), {2013, 6, 12}, "A"},
        {{2013, 6, 13}, key('D', kPress), {2013, 6, 14}, "D"},
        {{2013, 3, 3}, key(VK_UP, kPress | kExtended), {2013, 2, 24}, "Up across the month"},
        {{2013, 12, 28}, key(VK_DOWN, kPress | kExtended), {2014, 1, 4}, "Down across the year"},
        {{2013, 6, 13}, key(VK_LEFT, kPress | kExtended), {2013, 6, 12}, "Left"},
        {{2013, 6, 13}, key(VK_RIGHT, kPress | kExtended), {2013, 6, 14}, "Right"},
        {{2013, 6, 13}, key(VK_UP, kPress), {2013, 6, 13}, "the keypad's Up"},
        {{2013, 6, 13}, key(VK_DOWN, kPress | kExtended | kHeld), {2013, 6, 13}, "a held Down repeating"},
        {{2013, 6, 13}, key('W', 2), {2013, 6, 13}, "a repeat count of 2"},
        {{1901, 1, 5}, key('W', kPress), {1901, 1, 5}, "a week before 1901"},
        {{2050, 12, 28}, key('S', kPress), {2050, 12, 28}, "a week after 2050"},
        {{2013, 6, 13}, [](CCalendarFrm& p) { Key(*p.GetDlgItem(IDC_CALENDAR_YEAR), 'S', kPress); }, {2013, 6, 20},
         "a key meant for the year box"},
    };
    for (const Case& c : cases) {
        // Each case runs in a dialog of its own, so no date carries over from the case before.
        Run(c.start, [&](CCalendarFrm& panel) {
            c.act(panel);
            EXPECT_EQ(panel.GetCalendar().GetDate(), c.expected) << c.what;
        });
    }
}

TEST_F(CalendarDlgTest, AHeldDownKeyMovesOneWeek)
{
    Run({2013, 6, 13}, [](CCalendarFrm& panel) {
        Key(panel.GetCalendar(), VK_DOWN, kPress | kExtended);
        // Only the first press counts: 13 June plus 7 days is the 20th. If the five repeats
        // counted too, the date would run on into July.
        for (int i = 0; i < 5; ++i) Key(panel.GetCalendar(), VK_DOWN, kPress | kExtended | kHeld);
        EXPECT_EQ(panel.GetCalendar().GetDate(), (Date{2013, 6, 20}));
    });
}

// Typed into the focused box: digits only; leaving it brings the year within 1901..2050.
TEST_F(CalendarDlgTest, TheYearBoxTakesDigitsAndKeepsTheYearsItShows)
{
    struct Case {
        const char* typed;
        const char* shown;
        WORD year;
    };
    // The letters of 19Q9X9 are dropped and leave 1999. A whole year outside the range goes to the
    // nearer end: 1899 to 1901, 2345 to 2050.
    for (const Case& c : {Case{"19Q9X9", "1999", 1999}, Case{"1899", "1901", 1901}, Case{"2345", "2050", 2050}}) {
        Run({2013, 6, 13}, [&](CCalendarFrm& panel) {
            CWnd& box = *panel.GetDlgItem(IDC_CALENDAR_YEAR);
            EXPECT_EQ(box.GetWindowText(), "2013");
            box.SetWindowText("");
            // keybd_event names no window; the keys go to whichever has the focus, so the box must
            // take it first.
            box.SetFocus();
            for (const char* p = c.typed; *p; ++p) {
                // A character serves as its own key code only for digits and capital letters, so
                // the typed texts must keep to those.
                keybd_event(static_cast<BYTE>(*p), 0, 0, 0);
                keybd_event(static_cast<BYTE>(*p), 0, KEYEVENTF_KEYUP, 0);
            }
            // The year is checked when the box loses the focus, not with each digit; 1, 19 and 199
            // on the way to 1999 would be out of range.
            panel.GetDlgItem(IDC_CALENDAR_TODAY)->SetFocus();
            EXPECT_EQ(box.GetWindowText(), c.shown) << c.typed;
            EXPECT_EQ(panel.GetCalendar().GetDate(), (Date{c.year, 6, 13})) << c.typed;
        });
    }
}

TEST_F(CalendarDlgTest, ChoosingAShorterMonthCutsTheDay)
{
    // A day that February lacks becomes its last one, 28 in 2013 and 29 in the leap year 2012; the
    // 15th stays.
    for (const auto& [start, expected] : {std::pair{Date{2013, 3, 31}, Date{2013, 2, 28}}, std::pair{Date{2012, 3, 31}, Date{2012, 2, 29}},
                                          std::pair{Date{2012, 3, 15}, Date{2012, 2, 15}}}) {
        Run(start, [&](CCalendarFrm& panel) {
            CWnd& list = *panel.GetDlgItem(IDC_CALENDAR_MONTH);
            // The list counts from 0, so 1 is February. Setting the selection by message doesn't
            // notify the parent, so the next line sends the notification that a user's choice
            // would cause.
            list.SendMessage(CB_SETCURSEL, 1);
            panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALENDAR_MONTH, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
            EXPECT_EQ(panel.GetCalendar().GetDate(), expected);
        });
    }
}

// Clicks on the grid: an empty cell changes nothing, a day is selected and reported to the panel.
TEST_F(CalendarDlgTest, AClickSelectsADayAndAnEmptyCellChangesNothing)
{
    Run({2013, 6, 30}, [](CCalendarFrm& panel) {
        CCalendar& grid = panel.GetCalendar();
        // June's first row has days only in column 6, so column 2 is empty. The 5 pixels move the
        // point off the cell's edge.
        const CPoint empty = CCalendar::CellOrigin(0, 2) + CPoint(5, 5);
        // Row 2, column 4 is index 18; less the six empty cells before 1 June that is the 13th.
        const CPoint thirteenth = CCalendar::CellOrigin(2, 4) + CPoint(5, 5);
        EXPECT_EQ(grid.DayFromPoint(empty), 0);
        grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(empty.x, empty.y));
        EXPECT_EQ(grid.GetDate(), (Date{2013, 6, 30}));
        // Row 5, column 1 is index 36, which would be 31 June, so no day is found there either.
        EXPECT_EQ(grid.DayFromPoint(CCalendar::CellOrigin(5, 1) + CPoint(5, 5)), 0) << "after the last day";
        grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(thirteenth.x, thirteenth.y));
        EXPECT_EQ(grid.GetDate(), (Date{2013, 6, 13}));
    });
}

// The pillars come from the day table for 1980-01-01 .. 2030-12-30 only.
TEST_F(CalendarDlgTest, ThePillarsAreBlankOutsideTheDayTablesYears)
{
    struct Case {
        Date date;
        bool shown;
    };
    // The dates stand on both sides of each end of the table: the first and last day it has, and
    // the day just before and just after.
    for (const Case& c : {Case{{2013, 6, 13}, true}, Case{{1980, 1, 1}, true}, Case{{2030, 12, 30}, true},
                          Case{{1979, 12, 31}, false}, Case{{1950, 5, 1}, false}, Case{{2030, 12, 31}, false}}) {
        Run(c.date, [&](CCalendarFrm& panel) {
            const tagWINDOW_PICTURE grab = CWindowGrab::Grab(panel);
            const CPoint o = ClientOffset(panel);
            const COLORREF face = GetSysColor(COLOR_BTNFACE);
            for (const int top : {75, 95}) {
                // Each pillar is looked for in a box of 30 by 16 pixels, one at height 75 and one
                // at 95.
                const CRect pillar(12 + o.x, top + o.y, 42 + o.x, top + 16 + o.y);
                // Blank means that all 480 pixels have the dialog's face colour; a single pixel of
                // text makes the pillar count as shown.
                const bool blank = CountColour(grab, pillar, face) == pillar.Width() * pillar.Height();
                EXPECT_EQ(!blank, c.shown) << c.date.wYear << "-" << c.date.wMonth << "-" << c.date.wDay << " row " << top;
            }
        });
    }
}

TEST_F(CalendarDlgTest, TheFramesCommandOpensItWithOneCloseButton)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_LUNAR_CALENDAR);
    ASSERT_NE(command, nullptr);
    CWnd frame;
    frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
    // The caption is copied out inside the hook, because the dialog is gone when the command
    // returns.
    std::string caption;
    CDialog::SetModalHook([&](CDialog& d) {
        caption = d.GetWindowText();
        // The standard OK button exists but is hidden, and Cancel carries the caption for closing,
        // so the user sees one button.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowVisible());
        EXPECT_EQ(dlgtest::Text(d, IDCANCEL), "關閉");
        EXPECT_EQ(static_cast<CCalendarDlg&>(d).GetPanel().GetCalendar().GetDate(), CCalendar::Today());
        // The command runs a modal dialog and returns only once the dialog is closed, so the hook
        // has to close it.
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    command->run(frame);
    // The hook refers to locals of this test, so it is taken out before they go.
    CDialog::SetModalHook({});
    EXPECT_EQ(caption, "陰陽日曆");
}

// Typed keys, from the focused control up: once for every control of the panel, not at all for
// the dialog's own button; the key then goes on to its control, so the month list also takes the
// next month.
TEST_F(CalendarDlgTest, ATypedKeyMovesOnceWhereverTheFocusIsInThePanel)
{
    struct Case {
        int id;
        Date expected;
    };
    // From 13 June the key moves a week to the 20th. With the focus in the month list, the list
    // then takes the same key and goes from June to July, which gives 20 July.
    for (const Case& c : {Case{IDC_CALENDAR_GRID, {2013, 6, 20}}, Case{IDC_CALENDAR_YEAR, {2013, 6, 20}},
                          Case{IDC_CALENDAR_TODAY, {2013, 6, 20}}, Case{IDC_CALENDAR_MONTH, {2013, 7, 20}},
                          Case{IDCANCEL, {2013, 6, 13}}}) {
        Run({2013, 6, 13}, [&](CCalendarFrm& panel) {
            // The closing button belongs to the dialog, which is the panel's parent; a key typed
            // there goes up from the button and never passes the panel.
            CWnd* target = c.id == IDCANCEL ? panel.GetParent()->GetDlgItem(IDCANCEL) : panel.GetDlgItem(c.id);
            target->SetFocus();
            keybd_event(VK_DOWN, 0, 0, 0);
            keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
            EXPECT_EQ(panel.GetCalendar().GetDate(), c.expected) << c.id;
        });
    }
}
