/*
 * Tests a list control with a tab strip along its edge by sending mouse and key messages to real
 * windows. One recorder is hooked into both the list and its parent, so the notices the strip
 * sends to either arrive in one vector in the order they were sent. The strip is laid out by
 * shares of a fixed width, which lets the tests state pixel positions exactly. Painted results are
 * read from the strip's backing image.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <numeric>

#include "chart/ChartColors.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndScrollHost.h"
#include "platform/ui/WndState.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SheetNotify.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// One notice by value. The strings are copied, so a record can be compared after the message that
// carried the pointers has returned.
struct Notice {
    UINT code;
    int newIndex;
    int oldIndex;
    CPoint point;
    std::string current;
    std::string requested;
    bool operator==(const Notice&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Notice;
// without it a failed comparison would not print the fields by name of value.
void PrintTo(const Notice& n, std::ostream* os)
{
    *os << "{" << n.code << ", " << n.newIndex << ", " << n.oldIndex << ", (" << n.point.x << "," << n.point.y << "), "
        << n.current << ", " << n.requested << "}";
}

// Keeps, in one record, what the strip tells its list (codes 0 and 2) and the list's parent (1).
class CSheetRecorder : public CWnd {
public:
    std::vector<Notice> notices;

protected:
    // A null string is recorded as "-", which keeps it apart from an empty one and avoids building
    // a std::string from null. Messages other than the sheet notice are ignored.
    void OnHookedMessage(CWnd*, UINT message, WPARAM, LPARAM lParam) override
    {
        if (message != WM_SHEET_BLOCK_SELECT) return;
        const auto* n = reinterpret_cast<const SheetNotify*>(lParam);
        notices.push_back({n->hdr.code, n->nNewIndex, n->nOldIndex, n->ptScreen, n->pszCurrent ? n->pszCurrent : "-",
                           n->pszRequested ? n->pszRequested : "-"});
    }
};

// With 800 pixels a scroll bar share of 0.125 is 100 pixels and a share of 0.25 is 200, so the bar
// starts at 700 or 600.
constexpr int kWidth = 800;

class SheetListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(recorder.CreateEx(0, nullptr, "recorder", WS_OVERLAPPEDWINDOW, CRect(0, 0, 10, 10), nullptr, 0));
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, kWidth, 300), &view, 1701));
        view.ShowWindow(SW_SHOW);
        // The hooks are set after the windows exist, so creating them leaves nothing in the
        // record.
        view.HookMessages(&recorder);
        list.HookMessages(&recorder);
        // The share is static and common to all strips. The divider test changes it, so each test
        // starts by setting it again.
        CSheetAlpha::SetScrollBarShare(0.125f);
    }
    // The view goes first and takes its child list with it, while the recorder hooked into both
    // still exists.
    void TearDown() override
    {
        view.DestroyWindow();
        recorder.DestroyWindow();
    }

    CSheetAlpha& Strip() { return *list.GetSheetsWnd(); }
    // The point is in client coordinates of the strip. Both messages are handled before this
    // returns, so the notices can be checked straight away.
    void Click(CPoint at)
    {
        Strip().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Strip().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    // Notices of code 0 carry a screen point, so expected values have to be converted from strip
    // coordinates.
    CPoint Screen(CPoint at)
    {
        Strip().ClientToScreen(&at);
        return at;
    }
    void AddTabs(std::initializer_list<const char*> names)
    {
        for (const char* name : names) Strip().AddTab(name, TRUE);
    }
    // The strip as painted now.
    QImage Paint()
    {
        // The redraw brings the backing image up to date before it is read. The image is returned
        // by value, so a later paint does not change what a test holds.
        Strip().RedrawWindow();
        return *Strip().GetBackingImage();
    }
    // QRgb keeps red in the high colour byte and COLORREF keeps it in the low one, so the channels
    // are repacked before comparing.
    static COLORREF At(const QImage& image, int x, int y)
    {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // The bar's left edge in strip coordinates, which are the ones the mouse messages use.
    int BarLeft()
    {
        CRect bar;
        Strip().GetScrollBar().GetWindowRect(&bar);
        Strip().ScreenToClient(&bar);
        return bar.left;
    }

    CSheetRecorder recorder;
    std::vector<Notice>& notices = recorder.notices;
    CWnd view;
    CSpListCtrl list;
};

// The bar belongs to the outer scroll host rather than to the window itself. A window without such
// a host counts as having no bar.
bool HorizontalBarShown(CWnd& wnd)
{
    auto* host = dynamic_cast<CWndScrollHost*>(wnd.State().pOuter.data());
    return host != nullptr && host->IsBarVisible(0);
}

}  // namespace

// The columns need 2400 pixels in a list of 800, yet the style bit stays off, and adding it by
// hand is refused as well. HasHiddenColumns still reports the overflow.
TEST_F(SheetListCtrlTest, TheListNeverShowsItsOwnHorizontalBar)
{
    for (int i = 0; i < 20; ++i) list.InsertColumn(i, "欄", LVCFMT_LEFT, 120);  // far wider than the list
    EXPECT_EQ(list.GetStyle() & WS_HSCROLL, 0u);
    EXPECT_FALSE(HorizontalBarShown(list));
    EXPECT_TRUE(list.HasHiddenColumns());
    list.ModifyStyle(0, WS_HSCROLL);
    EXPECT_EQ(list.GetStyle() & WS_HSCROLL, 0u);
    EXPECT_FALSE(HorizontalBarShown(list));
}

// Only the top pixel row has the line colour; the rows below it down to the bottom are plain
// background. With no tab to hit, a click sends no notice and the active index stays -1.
TEST_F(SheetListCtrlTest, WithoutTabsTheStripShowsItsBackgroundAndTopLine)
{
    const QImage image = Paint();
    const CRect area = Strip().GetTabArea();
    EXPECT_EQ(At(image, area.left + 50, area.top), ChartColor(CLR_AXIS_LINE));
    for (int y = area.top + 1; y < area.bottom; ++y) EXPECT_EQ(At(image, area.left + 50, y), ChartColor(CLR_CHART_BACK)) << y;
    Click(CPoint(area.left + 10, area.top + 5));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Strip().GetActiveTab(), -1);
}

TEST_F(SheetListCtrlTest, TabsScrollBySixteenWhileTheyReachIntoTheArea)
{
    for (const char* name : {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "子", "丑"}) Strip().AddTab(name, TRUE);
    Paint();  // with the strip's font each tab takes 25 pixels: 300 in all
    const int total = Strip().GetTabsWidth();
    Strip().SendMessage(WM_KEYDOWN, VK_LEFT, 0);  // line-left refused at 0
    EXPECT_EQ(Strip().GetTabOffset(), 0);
    int steps = 0;
    // Presses the key until one leaves the offset unchanged. The lower bound ends the loop should
    // the strip scroll without limit.
    for (int offset = 0; offset > -10000; ++steps) {
        Strip().SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        if (Strip().GetTabOffset() == offset) break;
        offset = Strip().GetTabOffset();
        EXPECT_EQ(offset, -16 * (steps + 1));
    }
    // Accepted while the tabs are wider than the offset: 300 pixels allow -288, not -304.
    EXPECT_EQ(total, 300);
    EXPECT_EQ(Strip().GetTabOffset(), -288);
}

// The first click is 5 pixels into the hit rectangle of an inactive tab. It gives code 0 with the
// screen point, then code 2 with the requested name, then code 1 with the new and old index. Code
// 2 comes before code 1, so the list hears of the change before its parent does.
TEST_F(SheetListCtrlTest, ClicksOnTabsNotifyInOrder)
{
    AddTabs({"上市", "上櫃", "期貨"});
    const CRect second = Strip().GetTabRect(1);
    const int hitLeft = second.left + 10;  // the hit rectangle starts at the text
    struct Case {
        int dx;
        std::vector<Notice> expected;
    };
    const CPoint edge(hitLeft + 5, 5);
    const CPoint inner(hitLeft + 20, 5);
    const Case cases[] = {
        {5, {{0, 1, -1, Screen(edge), "-", "-"}, {2, -1, -1, {0, 0}, "-", "上櫃"}, {1, 1, -1, {0, 0}, "-", "-"}}},
        {20, {{2, -1, -1, {0, 0}, "上櫃", "上櫃"}}},  // the active tab: code 2 alone
    };
    // The cases depend on their order: the first makes tab 1 active, and the second then clicks a
    // tab that is already active.
    for (const Case& c : cases) {
        notices.clear();
        Click(CPoint(hitLeft + c.dx, 5));
        EXPECT_EQ(notices, c.expected) << c.dx;
    }
    notices.clear();
    Click(Strip().GetTabRect(2).CenterPoint() + CPoint(8, 0));  // 20 pixels or more in: no edge click
    EXPECT_EQ(notices, (std::vector<Notice>{{2, -1, -1, {0, 0}, "上櫃", "期貨"}, {1, 2, 1, {0, 0}, "-", "-"}}));

    notices.clear();
    // A name without a tab is still requested from the list, and it leaves no tab active: the new
    // index is -1 and the old one 2. The tabs themselves are untouched, so the previous one is
    // still found at 2.
    Strip().ActivateSheet("外匯");
    EXPECT_EQ(Strip().GetActiveTab(), -1);
    EXPECT_EQ(notices, (std::vector<Notice>{{2, -1, -1, {0, 0}, "期貨", "外匯"}, {1, -1, 2, {0, 0}, "-", "-"}}));
    EXPECT_EQ(Strip().FindTab("期貨"), 2);
}

TEST_F(SheetListCtrlTest, FindTabFoldsAsciiLettersOnly)
{
    AddTabs({"ETF", "上市", "Ａb"});
    EXPECT_EQ(Strip().FindTab("etf"), 0);
    // The b would match either way; it is the full-width first letter that makes the two names
    // differ.
    EXPECT_EQ(Strip().FindTab("ａB"), -1);  // full-width letters keep their case
    EXPECT_EQ(Strip().FindTab("Ａb"), 2);
    // Removing the first tab moves the later ones down by one, so index 1 becomes 0.
    Strip().RemoveTab("ETF");
    EXPECT_EQ(Strip().FindTab("上市"), 0);
}

TEST_F(SheetListCtrlTest, TheDividerSharesTheStripWidth)
{
    Strip().ShowScrollBar(TRUE);
    const CRect divider = Strip().GetDividerRect();
    ASSERT_FALSE(divider.IsRectEmpty());
    Strip().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(divider.left + 2, 5));
    // With the pointer at 600 the bar gets the remaining 200 of 800 pixels, a share of 0.25. The
    // bar starts where the divider ends.
    Strip().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(600, 5));
    EXPECT_FLOAT_EQ(CSheetAlpha::GetScrollBarShare(), 0.25f);
    EXPECT_EQ(BarLeft(), 600);
    EXPECT_EQ(Strip().GetDividerRect().right, 600);

    // A pointer left of the strip arrives as a negative number packed into a word, so the strip
    // must read it as signed. The button is still down from the drag above.
    Strip().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-100), 5));
    const int leftmost = BarLeft();
    Strip().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(900, 5));
    // The bar keeps at least 8 pixels even when the pointer is beyond the right edge.
    EXPECT_EQ(BarLeft(), kWidth - 8);
    Strip().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(900, 5));
    EXPECT_EQ(leftmost, Strip().GetTabArea().left - 2 + 5);  // the arrows' right edge + 5

    // A share of 0.005 would be 4 pixels, below the minimum of 8, so the layout puts the bar at
    // 792.
    CSheetAlpha::SetScrollBarShare(0.005f);
    Strip().Layout(&list);
    EXPECT_EQ(BarLeft(), 792);
}

TEST_F(SheetListCtrlTest, ArrowKeysScrollColumnsInTheListAndTabsInTheStrip)
{
    CTestRowSource rows;
    list.SetRowSource(&rows);
    AddQuoteColumns(*list.CreateColumnManager());
    std::vector<int> order(10);
    std::iota(order.begin(), order.end(), 0);
    // Columns 0 to 9 are placed in number order, so the id found at a position shows directly how
    // far the columns have moved: after one step, position 3 shows column 4.
    list.GetColumnManager()->SetColumnOrder(10, order.data());
    list.ResetColumns();
    list.SetColumnScrollMax(6);
    list.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(list.GetColumnScrollPos(), 1);
    EXPECT_EQ(list.GetColumnId(3), 4);
    list.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(list.GetColumnScrollPos(), 0);
    EXPECT_EQ(list.GetColumnId(3), 3);
    // The header's notifications bring the column bar up to date.
    list.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    // Changing a width makes the header notify the list, and that brings the strip's bar to
    // position 1 after the key press above.
    list.SetColumnWidth(4, 70);
    EXPECT_EQ(Strip().GetScrollBar().GetScrollPos(), 1);
    EXPECT_FALSE(Strip().GetDividerRect().IsRectEmpty());

    AddTabs({"上市", "上櫃", "期貨", "選擇權"});
    Paint();
    // The same key sent to the strip moves its tabs by one step of 16 and not the columns.
    Strip().SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(Strip().GetTabOffset(), -16);
}

TEST_F(SheetListCtrlTest, PaintedStripShowsTheActiveTabOverItsNeighbours)
{
    AddTabs({"上市", "上櫃", "期貨"});
    Strip().SetActiveTab(1, TRUE);
    Strip().ShowScrollBar(TRUE);
    const QImage image = Paint();
    // The picture is for looking at; no check reads it back.
    CImageGrab::SavePng(image, "/tmp", "q1-sheet-strip");
    const CRect active = Strip().GetTabRect(1);
    const CRect first = Strip().GetTabRect(0);
    const int y = Strip().GetTabArea().Height() / 2;
    EXPECT_EQ(At(image, active.left + 12, y), ChartColor(CLR_HIGHLIGHT_BACK));
    EXPECT_EQ(At(image, active.left + 3, 2), ChartColor(CLR_HIGHLIGHT_BACK));  // over the first tab's slope
    EXPECT_EQ(At(image, first.left + 12, y), ChartColor(CLR_CHART_BACK));
    const CRect divider = Strip().GetDividerRect();
    // Three neighbouring pixel columns in white, light grey and dark grey give the divider its
    // raised look.
    EXPECT_EQ(At(image, divider.left + 2, y), RGB(192, 192, 192));
    EXPECT_EQ(At(image, divider.left + 3, y), RGB(128, 128, 128));
    EXPECT_EQ(At(image, divider.left + 1, y), RGB(255, 255, 255));
}
