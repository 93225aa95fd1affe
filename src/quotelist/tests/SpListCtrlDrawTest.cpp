// The quote list control as the user sees it: the pixels of its backing image after a paint,
// and what its header and notifications do.
#include <gtest/gtest.h>

#include <QImage>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "BaseObject/InfoBrowserEntry.h"
#include "chart/ChartColors.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/HeaderDefs.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTableCells.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"

namespace {

// Counts the unsorted orders it was asked for.
class CCountingList : public CSpListCtrl {
public:
    int clearSorts = 0;
    // Does not call the base class, so a request for the unsorted order changes nothing but the
    // count.
    void ClearSort() override { ++clearSorts; }
};

// A window with an owner-drawn quote list of securities S0..S5 in columns mark, code, name,
// 最新, 今開, 委差 and 跌停價.
class SpListCtrlDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "quotes", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 320), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                                CRect(0, 0, 700, 320), &host, 1701));
        list.SubclassHeader();
        list.SetRowSource(&rows);
        // The list asks by position while the cells answer by column id, so the position is
        // translated first. The same position may show another id after a column is dragged.
        list.SetCellTextCallback([this](CWnd*, int row, int position, std::string& text) {
            cells.FormatCell(row, list.GetColumnId(position), text);
        });
        list.SetCellFormatCallback([this](CWnd*, LXHDREX& request) { return cells.GetCellFormat(request); });
        list.SetFormatSet(0xFFFFFFFF);  // as the quote table asks: every column
        AddQuoteColumns(*list.CreateColumnManager());
        const std::vector<int> order = {0, 1, 2, 7, 4, 16, 54};
        list.GetColumnManager()->SetColumnOrder(static_cast<int>(order.size()), order.data());
        list.ApplyColumns();
        // Last prices rise from 10.5 for S0 to 11.0 for S5, so a descending sort by 最新 puts S5
        // first and an ascending one S0.
        for (int i = 0; i < 6; ++i) rows.stks.push_back(MakeTradedStk("S" + std::to_string(i), 10.5f + 0.1f * i));
        list.SetRowCount(static_cast<int>(rows.stks.size()));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override { host.DestroyWindow(); }

    // Returns the list's own image and not a copy. Code that needs a picture beyond the next paint
    // has to copy it.
    const QImage& Paint()
    {
        list.RedrawWindow();
        return *list.GetBackingImage();
    }
    static COLORREF At(const QImage& image, CPoint p)
    {
        // QRgb and COLORREF keep red and blue at opposite ends, so the channels are taken apart
        // and put together again before comparing.
        const QRgb c = image.pixel(p.x, p.y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }
    // A point near the top left of a cell, where no text reaches.
    CPoint CellCorner(int row, int position)
    {
        CRect cell;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(list.GetCellRect(row, position, cell));
        return CPoint(cell.left + 2, cell.top + 2);
    }
    int HeaderHeight()
    {
        CRect header;
        list.GetSpHeader().GetWindowRect(&header);
        return header.Height();
    }

    // The order of these members matters. cells refers to rows, and the list's callbacks refer to
    // cells; members are destroyed from the last to the first, so the list goes before the things
    // it reads.
    CTestRowSource rows;
    CQuoteTableCells cells{rows};
    CWnd host;
    CCountingList list;
};

bool IsNear(COLORREF a, COLORREF b)
{
    // Each channel may differ by up to 39, so that the blended edge pixels of smoothed glyphs
    // still count. A red of 0x2E (46) matches 85 but not 86.
    return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40
           && std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

}  // namespace

TEST_F(SpListCtrlDrawTest, AnEmptyListSaysSoUnderItsHeader)
{
    rows.stks.clear();
    list.SetRowCount(0);
    const QImage& image = Paint();
    SavePicture(image, "empty-list");
    const int top = HeaderHeight();
    int text = 0;
    int rowColour = 0;
    // Looks for the message in the 20 pixels under the header, around the middle of the 700 pixel
    // wide list. Any pixel that is not background 1 counts as text.
    for (int y = top; y < top + 20; ++y)
        for (int x = 250; x < 450; ++x) text += At(image, {x, y}) != list.GetBackColor(1) ? 1 : 0;
    for (int y = top + 40; y < 200; ++y) rowColour += At(image, {20, y}) == ChartColor(CLR_LIST_BACK2) ? 1 : 0;
    EXPECT_GT(text, 20);
    EXPECT_EQ(rowColour, 0);
    EXPECT_EQ(At(image, {20, top + 30}), list.GetBackColor(1));
}

TEST_F(SpListCtrlDrawTest, StripesOrGridLines)
{
    {
        // The inner block ends this option's scope before the stripes scope begins, so the two
        // settings do not overlap.
        COptionScope grid(EOption::ListGridLines, 1);
        const QImage& image = Paint();
        SavePicture(image, "grid-list");
        // With grid lines on, even and odd rows share background 1.
        for (int row = 0; row < 3; ++row) EXPECT_EQ(At(image, CellCorner(row, 1)), list.GetBackColor(1)) << row;
        CRect cell;
        list.GetCellRect(1, 1, cell);
        // The line takes the last pixel column inside the cell, hence right - 1. The corner used
        // by CellCorner stays clear of it.
        EXPECT_EQ(At(image, {cell.right - 1, cell.top + 5}), ChartColor(CLR_LIST_LINE));
    }
    COptionScope stripes(EOption::ListGridLines, 0);
    const QImage& image = Paint();
    SavePicture(image, "striped-list");
    // Without the grid, even rows take background 2 and odd rows background 1. Tests that compare
    // with a row's own background depend on this.
    EXPECT_EQ(At(image, CellCorner(0, 1)), list.GetBackColor(2));
    EXPECT_EQ(At(image, CellCorner(1, 1)), list.GetBackColor(1));
    // The line styles are still set here, so it is the option and not the style that keeps the
    // lines away.
    ASSERT_EQ(list.GetListFlags() & (SPLIST_VERT_LINES | SPLIST_HORZ_LINES), SPLIST_VERT_LINES | SPLIST_HORZ_LINES);
    CRect cell;
    list.GetCellRect(1, 1, cell);
    EXPECT_EQ(At(image, {cell.right - 1, cell.top + 5}), list.GetBackColor(1));  // no grid line
}

TEST_F(SpListCtrlDrawTest, ChangedFieldsFadeBackToTheRowColour)
{
    COptionScope highlight(EOption::ListHighlightChanges, 1);
    const COLORREF selection = list.GetSelectionColor();
    const COLORREF back1 = list.GetBackColor(1);
    // Level 2 of 4 lies halfway. The comparison is exact, so the ramp has to round down as this
    // division does: 255 and 100 give 177.
    const COLORREF middle = RGB((GetRValue(back1) + GetRValue(selection)) / 2, (GetGValue(back1) + GetGValue(selection)) / 2,
                                (GetBValue(back1) + GetBValue(selection)) / 2);
    struct Case {
        int level;
        COLORREF expected;
    };
    for (const Case& c : {Case{4, selection}, Case{2, middle}, Case{0, back1}}) {
        // The bits are column ids: 7, 4 and 16 are all marked as changed, yet only 最新 may show it.
        rows.stks[1]->SetHighlight((1 << 7) | (1 << 4) | (1 << 16), c.level);  // row 1: background 1
        const QImage& image = Paint();
        EXPECT_EQ(At(image, CellCorner(1, 3)), c.expected) << c.level;  // 最新
        EXPECT_EQ(At(image, CellCorner(1, 4)), back1) << c.level;       // 今開 never fades
        EXPECT_EQ(At(image, CellCorner(1, 5)), back1) << c.level;       // 委差 neither
    }
    EXPECT_EQ(rows.stks[1]->GetHighlightFlags(), 0);  // drawn at level 0: the mark is cleared
    // The ramp for background 2 ends in the same selection colour as the one for background 1.
    EXPECT_EQ(list.GetRampColor(2, 4), selection);
}

TEST_F(SpListCtrlDrawTest, LimitPricesAndTheSelectionCoverTheFade)
{
    COptionScope highlight(EOption::ListHighlightChanges, 1);
    tagSTK_REPORT& r = rows.stks[2]->GetReport();
    r.fLimitUp = 11;
    r.fLimitDown = 0;  // a limit-down price of 0 marks nothing
    // The last price equals the limit-up price, and the row also gets a full fade, so the cell
    // shows which of the two wins.
    r.fLast = 11;
    rows.stks[2]->SetHighlight(1 << 7, 4);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    rows.stks[3]->SetHighlight(1 << 7, 2);
    list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);  // selected and at limit down
    // Only the last price is at the limit in row 4. Its 今開 cell therefore shows the plain
    // selection.
    rows.stks[4]->GetReport().fLimitDown = rows.stks[4]->GetReport().fLast;
    const QImage& image = Paint();
    SavePicture(image, "limit-list");
    EXPECT_EQ(At(image, CellCorner(2, 3)), ChartColor(CLR_LIST_RISE));    // at limit up, over the fade
    // The price in this cell equals the limit-down price, as both are 0. Without the rule for 0 it
    // would be taken for a limit price.
    EXPECT_EQ(At(image, CellCorner(2, 6)), list.GetBackColor(2));         // 跌停價 0
    EXPECT_EQ(At(image, CellCorner(3, 3)), list.GetSelectionColor());     // selected, fading
    EXPECT_EQ(At(image, CellCorner(4, 3)), ChartColor(CLR_LIST_FALL));    // the limit over the selection
    EXPECT_EQ(At(image, CellCorner(4, 4)), list.GetSelectionColor());
    {
        COptionScope off(EOption::LimitHighlightOff, 1);
        // With limit colours off, the fade underneath appears; at level 4 it equals the selection
        // colour although row 2 is not selected.
        EXPECT_EQ(At(Paint(), CellCorner(2, 3)), list.GetSelectionColor());  // the fade at level 4
    }
}

TEST_F(SpListCtrlDrawTest, DoubleClicksInTheFirstColumnStepTheMark)
{
    // HandleDoubleClick takes no arguments, so both the selected row and the cursor must be set up
    // beforehand.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(0, 0, cell));
    CPoint inMark = cell.CenterPoint();
    // SetCursorPos works in screen coordinates, while GetCellRect answers in those of the list.
    list.ClientToScreen(&inMark);
    ::SetCursorPos(inMark.x, inMark.y);
    std::vector<int> marks;
    // Eleven double clicks go once round: the mark climbs from 0 to 10, and the eleventh brings it
    // back to 0.
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(list.HandleDoubleClick());
        marks.push_back(rows.stks[0]->GetMark());
    }
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    CPoint inCode = CPoint(cell.right + 10, cell.CenterPoint().y);
    list.ClientToScreen(&inCode);
    ::SetCursorPos(inCode.x, inCode.y);
    EXPECT_FALSE(list.HandleDoubleClick());
}

TEST_F(SpListCtrlDrawTest, DoubleClickingTheInformationMarkerOpensTheBrowser)
{
    std::vector<std::string> shown;
    // The handler keeps a reference to the local vector, so it has to be taken out again before
    // the test ends. The empty entry set further down does that.
    SetInfoBrowserEntry([&shown](const StkHandle& stk) { shown.push_back(stk->GetCode()); });
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    CRect name;
    ASSERT_TRUE(list.GetCellRect(2, 2, name));
    const auto clickAt = [this, &name](int x) {
        CPoint at(x, name.CenterPoint().y);
        list.ClientToScreen(&at);
        ::SetCursorPos(at.x, at.y);
        return list.HandleDoubleClick();
    };
    struct Case {
        int markWord;
        int x;
        BOOL handled;
    };
    // The marker's zone reaches up to and including the cell's right edge: right - 6 and right are
    // hits, right - 12 and right + 1 are not. The last case clicks a good spot with no marker set.
    const Case cases[] = {
        {kStkDayMarker, static_cast<int>(name.right) - 6, TRUE},
        {kStkDayMarker, static_cast<int>(name.right), TRUE},
        {kStkDayMarker, static_cast<int>(name.right) - 12, FALSE},  // left of the marker
        {kStkDayMarker, static_cast<int>(name.right) + 1, FALSE},
        {0, static_cast<int>(name.right) - 6, FALSE},  // no information today
    };
    for (const Case& c : cases) {
        rows.stks[2]->SetMarkWord(c.markWord);
        EXPECT_EQ(clickAt(c.x), c.handled) << c.x << " " << c.markWord;
    }
    // Two entries for the two handled cases; a refused double click must not open the browser
    // either.
    EXPECT_EQ(shown, (std::vector<std::string>{"S2", "S2"}));
    SetInfoBrowserEntry({});
    rows.stks[2]->SetMarkWord(kStkDayMarker);
    EXPECT_FALSE(clickAt(static_cast<int>(name.right) - 6));  // no browser in this program
    // None of these clicks fell in the first column, so the mark has not moved.
    EXPECT_EQ(rows.stks[2]->GetMark(), 0);
}

TEST_F(SpListCtrlDrawTest, ThePageLeavesOutTheRowsUnderTheStrip)
{
    CRect strip;
    list.GetSheetsWnd()->GetClientRect(&strip);
    list.SetRowHeight(25);
    // Makes the window 200 pixels higher than the tab strip, which leaves 200 for header and rows.
    list.SetWindowPos(nullptr, 0, 0, 700, 200 + strip.Height(), SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    list.GetClientRect(&client);
    // The sum below holds only if no border takes away from the client area.
    ASSERT_EQ(client.Height(), 200 + strip.Height());
    Paint();
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 0, 0, 0};
    list.GetScrollInfo(SB_VERT, &info);
    // Eight rows of 25 would fill the 200 pixels, but the header needs some of them, and only
    // whole rows count: 7.
    EXPECT_EQ(info.nPage, 7u);
}

// The whole window as the user sees it: header, rows and the sheet tabs.
TEST_F(SpListCtrlDrawTest, TheQuoteTableLooksLikeOne)
{
    const char* names[] = {"台積電", "聯電", "鴻海", "台塑", "中鋼", "長榮"};
    for (size_t i = 0; i < rows.stks.size(); ++i) {
        tagSTK_REPORT& r = rows.stks[i]->GetReport();
        rows.stks[i]->SetName(names[i]);
        r.fOpen = 10.2f;
        // Even rows get a positive difference and odd rows a negative one, so the picture shows
        // both signs.
        r.fBidAskDiff = i % 2 == 0 ? 120.0f : -80.0f;
        r.fLimitUp = 11;
        r.fLimitDown = 9;
    }
    rows.stks[0]->SetMark(3);
    list.GetSheetsWnd()->AddTab("▲上市", TRUE);
    list.GetSheetsWnd()->AddTab("▲上櫃", TRUE);
    list.GetSheetsWnd()->SetActiveTab(0, TRUE);
    // Direction 0 is descending, which gives the downward arrow looked for below.
    list.SortByColumn(7, 0, FALSE);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Paint();
    // Header and tab strip are windows of their own, and the header has its own backing image, so
    // each is redrawn before the picture is taken.
    list.GetSpHeader().RedrawWindow();
    list.GetSheetsWnd()->RedrawWindow();
    const QImage picture = host.GetClientWidget()->grab().toImage();
    SavePicture(picture, "quote-table");
    EXPECT_EQ(list.GetSpHeader().GetSortPosition(), 3);
    CRect item;
    list.GetSpHeader().GetItemRect(3, &item);
    int arrow = 0;  // "↓" in 列表上漲字 before the caption
    const QImage header = *list.GetSpHeader().GetBackingImage();
    for (int y = item.top; y < item.bottom; ++y)
        for (int x = item.left; x < item.right; ++x) arrow += IsNear(At(header, {x, y}), ChartColor(CLR_LIST_RISE)) ? 1 : 0;
    // Counts pixels close to the rise colour rather than equal to it, because a thin arrow may
    // consist mostly of blended pixels.
    EXPECT_GT(arrow, 3);
}

namespace {

class SpListHeaderTest : public SpListCtrlDrawTest {
protected:
    CPoint ItemCentre(int position)
    {
        CRect item;
        list.GetSpHeader().GetItemRect(position, &item);
        return item.CenterPoint();
    }
    // SendMessage returns after the header has handled the message, so a test can check the result
    // on the next line. The points are in the header's client coordinates and the real cursor
    // stays where it is.
    void Press(CPoint at) { list.GetSpHeader().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
    void Move(CPoint at) { list.GetSpHeader().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
    void Release(CPoint at) { list.GetSpHeader().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y)); }
    void Click(int position)
    {
        Press(ItemCentre(position));
        Release(ItemCentre(position));
    }
    std::pair<int, int> SortState()
    {
        // Starts at -1, so a direction that was never filled in cannot pass for 0 (descending) or
        // 1 (ascending).
        int direction = -1;
        const int id = list.GetSortState(&direction);
        return {id, direction};
    }
    LRESULT Notify(UINT code, int item, int width)
    {
        // Only the width is marked as valid. Both structures live on the stack, which is enough
        // because OnNotify is called directly and has finished when Notify returns.
        HDITEM changes{HDI_WIDTH, width, nullptr, nullptr, 0, 0, 0, 0, 0};
        NMHEADER nm{{list.GetSpHeader().GetSafeHwnd(), 0, code}, item, 0, &changes};
        LRESULT result = 0;
        list.OnNotify(0, reinterpret_cast<LPARAM>(&nm), &result);
        // TRUE refuses the change, as usual for header notifications, and FALSE lets it happen.
        return result;
    }
};

}  // namespace

TEST_F(SpListHeaderTest, ClicksCycleDescendingAscendingUnsorted)
{
    Click(3);
    EXPECT_EQ(SortState(), std::pair(7, 0));
    EXPECT_EQ(rows.stks.front()->GetCode(), "S5");
    Click(3);
    EXPECT_EQ(SortState(), std::pair(7, 1));
    EXPECT_EQ(rows.stks.front()->GetCode(), "S0");
    Click(3);
    // The third click asks for the unsorted order. The counting list only notes the request, so
    // the rows are not checked here.
    EXPECT_EQ(list.clearSorts, 1);
}

TEST_F(SpListHeaderTest, APressMovedTenPixelsStillSortsElevenDrags)
{
    const CPoint start = ItemCentre(4);
    // Ten pixels of movement still make a click, and the release sorts by id 4. The eleventh pixel
    // turns the press into a drag, which must not sort.
    Press(start);
    Move(start + CPoint(10, 0));
    Release(start + CPoint(10, 0));
    EXPECT_EQ(SortState().first, 4);
    Press(start);
    Move(start + CPoint(11, 0));
    EXPECT_TRUE(list.GetSpHeader().IsDragging());
    Release(start + CPoint(11, 0));  // dropped on itself: nothing moves
    EXPECT_EQ(list.GetColumnManager()->Order(), (std::vector<int>{0, 1, 2, 7, 4, 16, 54}));
    Press(start);
    Move(ItemCentre(5));  // before the next column: nothing moves either
    Release(ItemCentre(5));
    EXPECT_EQ(list.GetColumnManager()->Order(), (std::vector<int>{0, 1, 2, 7, 4, 16, 54}));
    Press(start);
    Move(ItemCentre(6));  // before 跌停價
    Release(ItemCentre(6));
    // The column is put in front of the one it is dropped on: id 4 leaves position 4, lands before
    // 54 and ends at position 5, while 16 moves up to 4.
    EXPECT_EQ(list.GetColumnManager()->Order(), (std::vector<int>{0, 1, 2, 7, 16, 4, 54}));
    EXPECT_EQ(list.GetSpHeader().GetSortPosition(), 5);  // the mark went with its column
}

TEST_F(SpListHeaderTest, SortMarksArePicturesOrArrowsUnlessTheColumnHasNone)
{
    // Redraws the header first, so the count sees the current sort state. It is confined to one
    // item, and a mark on another column does not count.
    const auto countColour = [this](int position, COLORREF colour) {
        list.GetSpHeader().RedrawWindow();
        const QImage& image = *list.GetSpHeader().GetBackingImage();
        CRect item;
        list.GetSpHeader().GetItemRect(position, &item);
        int n = 0;
        for (int y = item.top; y < item.bottom; ++y)
            for (int x = item.left; x < item.right; ++x) n += IsNear(At(image, {x, y}), colour) ? 1 : 0;
        return n;
    };
    list.SortByColumn(0, 1, TRUE);  // the mark column, ascending: the green picture
    EXPECT_GT(countColour(0, RGB(0x2E, 0xE1, 0x32)), 10);
    list.SortByColumn(16, 1, TRUE);  // ascending: "↑" in 列表下跌字
    EXPECT_GT(countColour(5, ChartColor(CLR_LIST_FALL)), 3);

    CSpListColumnManager::CStkColumn* record = list.GetColumnManager()->FindRecord(16);
    // A flag changed in the record reaches the header through ApplyColumns, which is why the
    // columns are applied again.
    record->flags |= kColFlagNoSortMark;
    list.ApplyColumns();
    // Sorts once more after the columns were applied, so the missing arrow is due to the flag and
    // not to a lost sort.
    list.SortByColumn(16, 1, TRUE);
    EXPECT_EQ(countColour(5, ChartColor(CLR_LIST_FALL)), 0);
}

TEST_F(SpListHeaderTest, NarrowAndFixedWidthColumnsAreRefused)
{
    // The smallest width is 16: 15 is refused and 16 accepted.
    EXPECT_EQ(Notify(HDN_ITEMCHANGING, 3, 15), TRUE);
    EXPECT_EQ(Notify(HDN_ITEMCHANGING, 3, 16), FALSE);
    EXPECT_EQ(Notify(HDN_ITEMCHANGING, 0, 5), FALSE);  // the first column may be narrow
    // The same notification is refused further down once the column has the fixed width flag.
    EXPECT_EQ(Notify(HDN_BEGINTRACK, 3, 64), FALSE);
    list.GetColumnManager()->FindRecord(7)->flags |= kColFlagFixedWidth;
    list.ApplyColumns();
    EXPECT_EQ(Notify(HDN_BEGINTRACK, 3, 64), TRUE);
    // The right edge of item 3 is the divider of the locked column, so this x is not outside it.
    EXPECT_FALSE(list.GetSpHeader().IsOutsideLockedDivider([this] {
        CRect item;
        list.GetSpHeader().GetItemRect(3, &item);
        return static_cast<int>(item.right);
    }()));
}

TEST_F(SpListHeaderTest, TheHeaderMenuGreysWhatTheColumnCannotDo)
{
    CInstalledObject<CStkIndiReport> report;
    for (int k = 0; k < 30; ++k) report->Add(new CStkIndiDefine);
    // Column 1 of the report belongs to id 221, the only case that expects a check mark. Id 222 is
    // the neighbour that must stay unchecked.
    report->GetColumn(1)->m_bAutoUpdate = 1;
    const UINT items[] = {32983, 32984, 33051, 33089, 32986, 33177, 33305, 33306};
    struct Case {
        int id;
        std::vector<UINT> greyed;
        bool checked;
    };
    // The greyed ids stand in the order of items, since the vectors are compared element by
    // element. The first two items, the sort commands, are available in all four cases.
    const Case cases[] = {
        {7, {33051, 33089, 32986, 33177, 33305, 33306}, false},
        {201, {33177, 33305, 33306}, false},
        {221, {}, true},
        {222, {}, false},
    };
    for (const Case& c : cases) {
        CMenu menu;
        // Loads a new menu for each case, so greying from one column cannot carry over to the
        // next.
        ASSERT_TRUE(menu.LoadMenu(328));
        CMenu& popup = *menu.GetSubMenu(0);
        list.PrepareHeaderMenu(popup, c.id);
        std::vector<UINT> greyed;
        for (UINT item : items) {
            // A missing item yields -1, which has every bit set and would pass for greyed. So its
            // presence is checked first.
            ASSERT_NE(popup.GetMenuState(item, MF_BYCOMMAND), static_cast<UINT>(-1)) << item;
            if ((popup.GetMenuState(item, MF_BYCOMMAND) & MF_GRAYED) != 0) greyed.push_back(item);
        }
        EXPECT_EQ(greyed, c.greyed) << c.id;
        EXPECT_EQ((popup.GetMenuState(33306, MF_BYCOMMAND) & MF_CHECKED) != 0, c.checked) << c.id;
    }
}

TEST_F(SpListCtrlDrawTest, TheInformationMarkerSitsAtTheNamesRightEdge)
{
    rows.stks[1]->SetMarkWord(0x10);
    const QImage& image = Paint();
    CRect name;
    ASSERT_TRUE(list.GetCellRect(1, 2, name));
    int marker = 0;
    // Searches the last 12 pixels of the name cell, the strip in which a double click on the
    // marker is tested above.
    for (int y = name.top; y < name.bottom; ++y)
        for (int x = name.right - 12; x < name.right; ++x) marker += At(image, {x, y}) == ChartColor(CLR_INDICATOR_LINE1 + 4) ? 1 : 0;
    EXPECT_GT(marker, 20);
}

TEST_F(SpListHeaderTest, TheHeaderMenuSortsTheColumnItWasOpenedOn)
{
    CPoint over = ItemCentre(3);
    list.GetSpHeader().ClientToScreen(&over);
    ::SetCursorPos(over.x, over.y);
    // The popup runs its own event loop, and the SendMessage below does not return until it
    // closes. The timer must be set beforehand; it fires inside that loop and closes the menu.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    list.GetSpHeader().SendMessage(WM_RBUTTONUP, 0, 0);  // the menu opens on 最新 and is dismissed
    // Closing the menu does not forget the column: the commands carry no column themselves and
    // still sort by id 7.
    list.SendMessage(WM_COMMAND, 32984, 0);
    EXPECT_EQ(SortState(), std::pair(7, 0));
    list.SendMessage(WM_COMMAND, 32983, 0);
    EXPECT_EQ(SortState(), std::pair(7, 1));
    EXPECT_EQ(rows.stks.front()->GetCode(), "S0");
}

// The cells' texts come from the shared layout cache: a cell must show its new value, the new
// list font and the new scheme colours, and a value shown again comes back as it was drawn.
TEST_F(SpListCtrlDrawTest, CachedCellsRepaintWhenTheirValueFontOrColoursChange)
{
    const auto cellImage = [this](int row, int position) {
        CRect cell;
        EXPECT_TRUE(list.GetCellRect(row, position, cell));
        // copy() takes the pixels out of the shared backing image, so earlier pictures survive
        // later paints.
        return Paint().copy(cell.left, cell.top, cell.Width(), cell.Height());
    };
    // The same cell laid out from nothing: what the cache must give.
    const auto freshImage = [&](int row, int position) {
        // Emptying the cache forces a new layout, which makes this the reference for what a cached
        // cell has to look like.
        CDC::ClearTextLayoutCache();
        return cellImage(row, position);
    };
    constexpr int kLast = 3;  // 最新
    constexpr int kCode = 1;
    const QImage before = cellImage(0, kLast);
    EXPECT_EQ(cellImage(0, kLast), before);

    struct Change {
        const char* name;
        int position;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    tagSTK_REPORT& report = rows.stks[0]->GetReport();
    const float last = report.fLast;
    // Font and colour are saved by value before anything changes. The schemes are global, so the
    // undo steps must put back the exact old values for the tests that follow.
    const LOGFONT font = g_ColorFontSchemes.GetFont(FONT_QUOTE);
    const COLORREF codeColour = g_ColorFontSchemes.GetCurrent().crColors[CLR_STK_CODE];
    const Change changes[] = {
        {"value", kLast, [&] { report.fLast = last + 1.25f; }, [&] { report.fLast = last; }},
        {"font", kLast,
         [&] {
             LOGFONT bold = font;  // the same height: the same cell, only the face differs
             bold.lfWeight = FW_BOLD;
             g_ColorFontSchemes.SetFont(FONT_QUOTE, bold);
             // The scheme alone does not reach the list; ApplyColorScheme makes it take over the
             // new font or colours, also when undoing.
             list.ApplyColorScheme();
         },
         [&] {
             g_ColorFontSchemes.SetFont(FONT_QUOTE, font);
             list.ApplyColorScheme();
         }},
        {"colours", kCode,
         [&] {
             g_ColorFontSchemes.GetCurrent().crColors[CLR_STK_CODE] = RGB(0, 255, 0);
             list.ApplyColorScheme();
         },
         [&] {
             g_ColorFontSchemes.GetCurrent().crColors[CLR_STK_CODE] = codeColour;
             list.ApplyColorScheme();
         }},
    };
    // Three things must hold for each change: the picture differs from the old one, it equals one
    // laid out from nothing, and undoing brings the old pixels back. A cache key that left out
    // value, font or colour would fail the first.
    for (const Change& change : changes) {
        const QImage old = cellImage(0, change.position);
        change.apply();
        const QImage changed = cellImage(0, change.position);
        SavePicture(changed, std::string("cached-cell-") + change.name);
        EXPECT_NE(changed, old) << change.name;
        EXPECT_EQ(changed, freshImage(0, change.position)) << change.name;
        change.undo();
        EXPECT_EQ(cellImage(0, change.position), old) << change.name;
    }
    // The new code colour reached the pixels.
    g_ColorFontSchemes.GetCurrent().crColors[CLR_STK_CODE] = RGB(0, 255, 0);
    list.ApplyColorScheme();
    const QImage green = cellImage(0, kCode);
    g_ColorFontSchemes.GetCurrent().crColors[CLR_STK_CODE] = codeColour;
    list.ApplyColorScheme();
    int greenPixels = 0;
    // Only pure green counts here, so blended glyph edges are left out and a few solid pixels are
    // enough.
    for (int y = 0; y < green.height(); ++y)
        for (int x = 0; x < green.width(); ++x) greenPixels += green.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    EXPECT_GT(greenPixels, 3);
}
