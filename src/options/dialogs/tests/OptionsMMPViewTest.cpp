// The options price pane and its lists as the user sees them: header texts, row texts and the
// pixels of their backing images.
#include "options/dialogs/OptionsMMPView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "chart/ChartColors.h"
#include "options/OptionsListColumnDlg.h"
#include "options/dialogs/tests/OptionChainBed.h"
#include "platform/base/CodePage.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/OptionBoardRes.h"
#include "settings/ColorEntries.h"

namespace {

using namespace chainbed;

// The ascending rows expected below therefore have to come from sorting.
constexpr int kStrikes[] = {17200, 16800, 17000, 17400, 16600};  // filed out of order

// Pairs compare with == and are printed readably by a failing expectation.
std::vector<std::pair<int, int>> Pairs(const OptionListColumns& columns)
{
    std::vector<std::pair<int, int>> pairs;
    for (const tagOPTION_LIST_COLUMN& c : columns) pairs.emplace_back(c.nId, c.nWidth);
    return pairs;
}

std::vector<std::string> HeaderTexts(COptionListCtrl& list)
{
    std::vector<std::string> texts;
    CHeaderCtrl& header = list.GetOptionHeader();
    for (int i = 0; i < header.GetItemCount(); ++i) {
        // Cleared for every item, so a read that writes nothing gives an empty text and not the
        // caption before it.
        char text[64] = {};
        HDITEM item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        header.GetItem(i, &item);
        texts.emplace_back(text);
    }
    return texts;
}

// The position counts the columns shown from left to right, calls first, as in the header; it is
// not a column id.
std::vector<std::string> ColumnTexts(const COptionListCtrl& list, int position)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetCellText(row, position));
    return texts;
}

COLORREF At(const QImage& image, int x, int y)
{
    // Qt keeps red in the higher byte and COLORREF in the lowest, so the colour is rebuilt from
    // its parts before it can be compared.
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// How many pixels of the cell have exactly that colour.
int CountColor(const QImage& image, const CRect& cell, COLORREF color)
{
    // Right and bottom are exclusive, so a cell of one colour counts exactly Width() x Height(),
    // which the check for empty cells relies on. Blended pixels at the edge of a glyph do not
    // count.
    int count = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) count += At(image, x, y) == color;
    return count;
}

void SavePicture(CWnd& wnd, const std::string& name)
{
    // One folder for the whole run, removed at exit unless LWOPTIONS_KEEP_GRABS is set to
    // something; then the pictures stay and their paths are printed.
    static QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWOPTIONS_KEEP_GRABS"));
    const std::string path = CWindowGrab::SavePng(wnd, dir.path().toStdString(), name);
    if (!qEnvironmentVariableIsEmpty("LWOPTIONS_KEEP_GRABS")) std::printf("picture: %s\n", path.c_str());
}

// A list that counts the rows it paints.
class CCountingList : public COptionListCtrl {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        // Noted before the base class paints, so the rows stand in the order in which they were
        // asked for.
        painted.push_back(static_cast<int>(lpDrawItemStruct->itemID));
        COptionListCtrl::DrawItem(lpDrawItemStruct);
    }
    // Grows with every paint; a test clears it before the step it wants to measure.
    std::vector<int> painted;
};

// The TXO chain of this month: five strikes, calls at 100 + strike/100 over a previous close of
// 100, puts at 50 + strike/100 over 90; the board lists TXO with two references and TEO with none.
class OptionsMMPViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the contracts below are filed under the month it returns.
        month = bed.WriteRates({tagPRODUCT{}}, 20);
        WriteBoard();
        bed.Underlying("TFTXF1", 17000, 16900);
        bed.Underlying("TWTAIEX", 16950, 16800)->SetName("加權指數");
        for (int strike : kStrikes) {
            // For 17000 the call stands at 100 + 170 = 270 and the put at 50 + 170 = 220, both
            // above their previous close, so the whole chain starts out rising.
            calls[strike] = bed.Contract("TXO", strike, true, month, 100 + strike / 100.0f, 100);
            puts[strike] = bed.Contract("TXO", strike, false, month, 50 + strike / 100.0f, 90);
        }
        bed.calc.RefreshNow();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "board", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 300), nullptr, 0));
        ASSERT_TRUE(pane.CreatePane(CRect(0, 0, 1100, 300), &host, 1800));
        // Looks a label up with find, since operator[] would add an empty entry for an unknown
        // one; such a label gives an empty handle.
        pane.SetChain(&*bed.options, &bed.calc, [this](const std::string& label) {
            const auto found = bed.underlyings.find(label);
            return found == bed.underlyings.end() ? StkHandle() : found->second;
        });
        pane.SetProduct("TXO");
        // IsWindowVisible is true only if the parents are visible too, so the tests that ask it
        // about charts and lists need the host on screen.
        host.ShowWindow(SW_SHOW);
    }
    // Takes the pane down with its parent while the chain and the calculator it points to still
    // exist.
    void TearDown() override { host.DestroyWindow(); }

    void WriteBoard()
    {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(bed.folder / "board.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rates>\n<board>\n"
               "<product code=\"TXO\" name=\"臺指選\" ref1=\"TWTAIEX\" ref2=\"TFTXF1\"/>\n"
               "<product code=\"TEO\" name=\"電子選\"/>\n</board>\n</rates>\n";
        ASSERT_TRUE(bed.options->LoadOptionListSettings(bed.folder / "board.xml"));
    }
    // Returns the window's own image and not a copy, so a caller should finish with its pixels
    // before painting again.
    const QImage& Paint(CWnd& wnd)
    {
        wnd.RedrawWindow();
        return *wnd.GetBackingImage();
    }
    static CRect Cell(COptionListCtrl& list, int row, int position)
    {
        // The row gives top and bottom and the header gives left and right. Adding line.left
        // shifts the header's positions to where the row starts.
        CRect line, column;
        list.GetItemRect(row, &line, LVIR_BOUNDS);
        list.GetOptionHeader().GetItemRect(position, &column);
        return CRect(line.left + column.left, line.top, line.left + column.right, line.bottom);
    }

    // Declared before the windows and so destroyed after them: the pane and its lists hold
    // pointers into it.
    CChainBed bed;
    int month = 0;
    std::map<int, StkHandle> calls, puts;
    CWnd host;
    COptionsMMPView pane;
};

TEST_F(OptionsMMPViewTest, ANewPanesListsCarryTheDefaultLayoutsMirroredAroundTheStrike)
{
    // The last entry of a set is the middle column beside the strike, and 0 there means none. The
    // seven ids before it run from the outer edge towards the strike.
    const std::vector<int> ids[] = {
        {6, 7, 300, 5, 307, 308, 3, 0},
        {304, 305, 303, 302, 301, 5, 3, 0},
        {6, 302, 300, 301, 310, 5, 3, 0},
    };
    const std::vector<std::string> calls[] = {
        {"未平倉量", "總量", "隱含波", "漲跌", "內含價值", "時間價值", "成交價"},
        {"Theta", "Vega", "Gamma", "Delta", "理論價", "漲跌", "成交價"},
        {"未平倉量", "Delta", "隱含波", "理論價", "CRD", "漲跌", "成交價"},
    };
    for (int list = 0; list < COptionsMMPView::kListCount; ++list) {
        std::vector<std::pair<int, int>> expected;
        for (int id : ids[list]) expected.emplace_back(id, 66);
        EXPECT_EQ(Pairs(pane.GetList(list).GetColumns()), expected) << list;
        std::vector<std::string> header = calls[list];
        header.push_back("履約價");
        // The put side repeats the call captions backwards, so the price stands next to the strike
        // on both sides: 7 + 1 + 7 = 15 headers.
        header.insert(header.end(), calls[list].rbegin(), calls[list].rend());
        EXPECT_EQ(HeaderTexts(pane.GetList(list)), header) << list;
    }
    EXPECT_EQ(pane.GetCurrentList(), 0);
    LOGFONT lf{};
    ASSERT_NE(pane.GetList(0).GetOptionHeader().GetFont(), nullptr);
    pane.GetList(0).GetOptionHeader().GetFont()->GetLogFont(&lf);
    EXPECT_EQ(ReadCp950Field(lf.lfFaceName), "細明體");
}

TEST_F(OptionsMMPViewTest, AChainOfFiveStrikesListsThemAscendingWithCallsLeftAndPutsRight)
{
    // The seven call columns take positions 0 to 6, so the strike is at 7 and the put's price at
    // 8. The first row, 16600, shows 100 + 166 = 266.0 for the call and 50 + 166 = 216.0 for the
    // put.
    COptionListCtrl& list = pane.GetList(0);
    ASSERT_EQ(list.GetItemCount(), 5);
    // ... 時間價值, 成交價 | 履約價 | 成交價, 時間價值 ...
    EXPECT_EQ(ColumnTexts(list, 7), (std::vector<std::string>{"16600", "16800", "17000", "17200", "17400"}));
    EXPECT_EQ(ColumnTexts(list, 6), (std::vector<std::string>{"266.0", "268.0", "270.0", "272.0", "274.0"}));
    EXPECT_EQ(ColumnTexts(list, 8), (std::vector<std::string>{"216.0", "218.0", "220.0", "222.0", "224.0"}));
    EXPECT_EQ(list.GetSheetsWnd()->GetTabCount(), 1);
    EXPECT_EQ(list.GetSheetsWnd()->GetTab(0), std::to_string(month));
    // The lists are child windows, so they have to be painted along with the pane for the picture.
    pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SavePicture(pane, "pane");
}

TEST_F(OptionsMMPViewTest, TheMiddleEntryAddsOneColumnBesideTheStrike)
{
    const struct {
        int middle;
        std::vector<std::string> header;
        std::string firstRow;  // the middle column's text in the first row
    } cases[] = {
        {0, {"成交價", "履約價", "成交價"}, ""},
        {310, {"成交價", "履約價", "CRD", "成交價"}, ""},
        {3, {"成交價", "履約價", "成交價", "成交價"}, "266.0"},  // the call's
    };
    for (const auto& c : cases) {
        // The width of 80 differs from the 66 of the price column, so the check at position 2
        // cannot be met by a neighbour. Positions are 0 call price, 1 strike, 2 middle column, 3
        // put price.
        pane.ApplyColumns({{3, 66}, {c.middle, 80}});
        COptionListCtrl& list = pane.GetList(0);
        EXPECT_EQ(HeaderTexts(list), c.header) << c.middle;
        if (c.middle != 0) {
            EXPECT_EQ(list.GetColumnWidth(2), 80) << c.middle;
            EXPECT_EQ(list.GetCellText(0, 2), c.firstRow) << c.middle;
        }
    }
}

TEST_F(OptionsMMPViewTest, TheListMenuShowsOneListAtATimeAndChecksIt)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_OPTION_LIST_MENU));
    // Starts with 2 because list 0 is already shown, so every step is a real change; it ends on
    // list 1 for the row count below.
    for (int list : {2, 0, 1}) {
        pane.SendMessage(WM_COMMAND, ID_OPTION_LIST_FIRST + static_cast<UINT>(list), 0);
        EXPECT_EQ(pane.GetCurrentList(), list);
        // The same menu is prepared after each change, so the check mark of the list shown before
        // has to be taken away as well.
        pane.PrepareListMenu(*menu.GetSubMenu(0));
        for (int other = 0; other < COptionsMMPView::kListCount; ++other) {
            const UINT state = menu.GetSubMenu(0)->GetMenuState(ID_OPTION_LIST_FIRST + static_cast<UINT>(other), MF_BYCOMMAND);
            EXPECT_EQ((state & MF_CHECKED) != 0, other == list) << list << " " << other;
            EXPECT_EQ(pane.GetList(other).IsWindowVisible() != FALSE, other == list) << list << " " << other;
        }
    }
    EXPECT_EQ(pane.GetList(1).GetItemCount(), 5) << "the list shown has the chain's rows";
}

TEST_F(OptionsMMPViewTest, TheChoosersResultChangesTheCurrentListOnly)
{
    pane.SendMessage(WM_COMMAND, ID_OPTION_LIST_FIRST + 1, 0);
    // Has to be set before the command is sent: the dialog opens and is answered inside
    // SendMessage. The cast to a reference throws if some other dialog appears.
    CDialog::SetModalHook([](CDialog& dialog) {
        auto& chooser = dynamic_cast<COptionsListColumnDlg&>(dialog);
        // The 0 is a place among the available columns, not an id. The entry there has id 1 and
        // lands in front of 304.
        chooser.SelectAvailable({0});  // 買入價, before the first greater id
        chooser.OnAdd();
        dlgtest::Click(chooser, IDOK);
    });
    pane.SendMessage(WM_COMMAND, ID_OPTION_LIST_COLUMNS, 0);
    // Takes the hook away, so that dialogs opened later are not answered by it.
    CDialog::SetModalHook({});
    EXPECT_EQ(Pairs(pane.GetList(1).GetColumns()),
              (std::vector<std::pair<int, int>>{{1, 66}, {304, 66}, {305, 66}, {303, 66}, {302, 66}, {301, 66}, {5, 66}, {3, 66}, {0, 66}}));
    EXPECT_EQ(HeaderTexts(pane.GetList(1)).front(), "買入價");
    // Seven columns and the middle entry: the other two lists keep their default sets.
    EXPECT_EQ(pane.GetList(0).GetColumns().size(), 8u);
    EXPECT_EQ(pane.GetList(2).GetColumns().size(), 8u);
    EXPECT_EQ(pane.GetList(0).GetColumns().front().nId, 6);
}

TEST(OptionChainColumns, ASetKeepsCaptionedEntriesAndAtMost32)
{
    // 40 columns and a middle entry go in; 31 columns and that middle entry come out. The limit of
    // 32 includes the middle entry, which survives while surplus columns before it are dropped.
    OptionListColumns many(40, {3, 66});
    many.push_back({310, 70});
    OptionListColumns kept(31, {3, 66});
    kept.push_back({310, 70});
    // An id without caption is removed as a column, but in the last place it turns into 0 and
    // keeps its width, as 999 with 50 becomes 0 with 50. The last place is kept because it decides
    // which entry is the middle one.
    const struct {
        OptionListColumns set;
        OptionListColumns expected;
    } cases[] = {
        {{{999, 66}, {3, 66}, {0, 66}}, {{3, 66}, {0, 66}}},
        {{{3, 66}, {999, 50}}, {{3, 66}, {0, 50}}},  // a middle without caption is none
        {{{0, 66}, {311, 66}}, {{311, 66}}},         // 0 before the middle is no column
        {{}, {}},
        {many, kept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pairs(COptionChainColumns::Sanitize(c.set)), Pairs(c.expected)) << c.set.size();
}

TEST_F(OptionsMMPViewTest, ADamagedSetDropsTheIdsWithoutCaption)
{
    // The same rule reached through the pane: 999 goes, and the price column keeps its width of 70
    // on both sides of the strike.
    pane.ApplyColumns({{999, 66}, {3, 70}, {0, 66}});
    EXPECT_EQ(Pairs(pane.GetList(0).GetColumns()), (std::vector<std::pair<int, int>>{{3, 70}, {0, 66}}));
    EXPECT_EQ(HeaderTexts(pane.GetList(0)), (std::vector<std::string>{"成交價", "履約價", "成交價"}));
}

TEST_F(OptionsMMPViewTest, TheUnderlyingLabelsAreTheReferencesAndTheFourthInstrument)
{
    // TEO is on the board without references and XXO is not on it at all; the pane has to treat
    // both alike. Index 4, like -1 below, lies outside the four slots.
    const struct {
        std::string product;
        std::vector<std::string> labels;  // indexes 0 to 4
    } cases[] = {
        // TFTXF1, the security TXO is priced on, is a reference: no fourth instrument.
        {"TXO", {"TWTAIEX", "TFTXF1", "", "", ""}},
        {"TEO", {"", "", "", "", ""}},
        {"XXO", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        pane.SetProduct(c.product);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(pane.GetUnderlyingLabel(i), c.labels[static_cast<size_t>(i)]) << c.product << i;
        EXPECT_EQ(pane.GetUnderlyingLabel(-1), "");
    }
    // With ref2 gone, TFTXF1 is no longer a reference, so it moves to slot 3 as the security the
    // product is priced on. Slots 1 and 2 stay empty, which leaves two underlyings.
    std::ofstream(bed.folder / "board.xml", std::ios::binary)
        << "<rates><board><product code=\"TXO\" ref1=\"TWTAIEX\"/></board></rates>";
    ASSERT_TRUE(bed.options->LoadOptionListSettings(bed.folder / "board.xml"));
    // Set again after loading, so that the pane takes up the new references.
    pane.SetProduct("TXO");
    EXPECT_EQ(pane.GetUnderlyingLabel(0), "TWTAIEX");
    EXPECT_EQ(pane.GetUnderlyingLabel(1), "");
    EXPECT_EQ(pane.GetUnderlyingLabel(3), "TFTXF1");
    EXPECT_EQ(pane.GetUnderlyings().size(), 2u);
    EXPECT_EQ(pane.GetFieldText(0, 0), "加權指數");
    EXPECT_EQ(pane.GetFieldText(3, 0), "TFTXF1") << "no name: the label";
    EXPECT_FALSE(pane.GetFieldText(3, 1).empty());
    EXPECT_EQ(pane.GetChart(0).GetStk(), bed.underlyings["TWTAIEX"]);
    EXPECT_EQ(pane.GetChart(1).GetStk(), nullptr);
    EXPECT_EQ(pane.GetChart(3).GetStk(), bed.underlyings["TFTXF1"]);
    EXPECT_TRUE(pane.GetChart(3).GetChart().m_bHighLowTitle && pane.GetChart(3).GetChart().m_bChangeAmount);
}

// The underlyings that exist share the width above the lists; a slot without one takes no room
// (it would stay an empty black band), and with none the lists reach the top.
TEST_F(OptionsMMPViewTest, TheUnderlyingsShownShareTheWidthAndEmptySlotsTakeNoRoom)
{
    // Window rectangles are in screen coordinates; converting them to the pane's makes them
    // independent of where the host stands.
    const auto placeOf = [this](const CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        pane.ScreenToClient(&rect);
        return rect;
    };
    // With an underlying shown, the lists start below the fields and the chart; without one they
    // start at 0.
    const int top = COptionsMMPView::kFieldsHeight + COptionsMMPView::kChartHeight;
    const struct {
        const char* product;
        std::vector<std::pair<int, int>> charts;  // left and right of slots 0 to 3; 0, 0 hidden
        int listTop;
    } cases[] = {
        {"TXO", {{0, 550}, {550, 1100}, {0, 0}, {0, 0}}, top},
        {"TEO", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        pane.SetProduct(c.product);
        for (int u = 0; u < COptionsMMPView::kUnderlyingCount; ++u) {
            const auto [left, right] = c.charts[static_cast<size_t>(u)];
            const CWnd& chart = pane.GetChart(u);
            EXPECT_EQ(chart.IsWindowVisible() != FALSE, right > 0) << u;
            // A hidden chart has no place worth checking. For TXO two charts share the 1100
            // pixels, 550 each.
            if (right == 0) continue;
            const CRect place = placeOf(chart);
            EXPECT_EQ(place.left, left) << u;
            EXPECT_EQ(place.right, right) << u;
        }
        const CRect list = placeOf(pane.GetList(pane.GetCurrentList()));
        EXPECT_EQ(list.top, c.listTop);
        // The bottom stays at the pane's height, so the room freed above makes the list taller and
        // does not just move it.
        EXPECT_EQ(list.bottom, 300);
    }
}

TEST_F(OptionsMMPViewTest, PricesAreColouredAgainstThePreviousCloseAndEmptyCellsDrawNothing)
{
    const int strike = 17000;
    const struct {
        float last, prevClose;
        int color;
    } cases[] = {
        {120, 100, CLR_LIST_RISE},
        {80, 100, CLR_LIST_FALL},
        {100, 100, CLR_LIST_FLAT},
    };
    COptionListCtrl& list = pane.GetList(0);
    // Row 2 is 17000 in ascending order, after 16600 and 16800; position 6 is the last call
    // column, the price.
    const int row = 2, callPrice = 6;
    for (const auto& c : cases) {
        // Changed in place without telling the calculator: the next paint alone has to show the
        // new colour.
        tagSTK_REPORT& report = calls[strike]->GetReport();
        report.fLast = c.last;
        report.fPrevClose = c.prevClose;
        const QImage& image = Paint(list);
        const CRect cell = Cell(list, row, callPrice);
        EXPECT_GT(CountColor(image, cell, ChartColor(c.color)), 0) << c.last;
        // The other two colours must be absent, so a cell that mixes them fails too.
        for (int other : {CLR_LIST_RISE, CLR_LIST_FALL, CLR_LIST_FLAT})
            if (other != c.color) EXPECT_EQ(CountColor(image, cell, ChartColor(other)), 0) << c.last << " " << other;
    }
    // A contract without a quote: every one of its cells is the row's background.
    calls[strike]->GetReport() = tagSTK_REPORT{};
    // Here the contract has lost its quote, so the calculator is told and run before painting.
    bed.calc.OnQuotesChanged({calls[strike]});
    bed.calc.RefreshNow();
    const QImage& image = Paint(list);
    for (int position = 0; position < 7; ++position) {
        const CRect cell = Cell(list, row, position);
        // The background is sampled from the cell itself, so the check holds whatever colour the
        // row has. Text or a line in another colour would lower the count.
        const COLORREF back = At(image, cell.left + 1, cell.top + 1);
        EXPECT_EQ(CountColor(image, cell, back), cell.Width() * cell.Height()) << position;
    }
    EXPECT_GT(CountColor(image, Cell(list, row, 8), ChartColor(CLR_LIST_RISE)), 0) << "the put still shows";
}

TEST_F(OptionsMMPViewTest, AQuoteForOneContractRepaintsItsRowOnly)
{
    CCountingList list;
    ASSERT_TRUE(list.CreateList(CRect(0, 0, 1100, 200), &host, 1900));
    list.SetChain(&*bed.options, &bed.calc);
    list.SetProduct("TXO");
    // This list does not belong to the pane, so it needs its own chain, product and columns before
    // the first refresh.
    list.SetColumns(pane.GetList(0).GetColumns());
    list.Refresh();
    list.UpdateWindow();
    EXPECT_EQ(list.painted.size(), 5u);
    list.painted.clear();
    // The tick moves on by kRefreshMs before each further Refresh, so the 0 here stands for
    // unchanged rows and not for a call that came too early.
    s_tick += kRefreshMs;
    EXPECT_EQ(list.Refresh(), 0) << "nothing changed";
    list.UpdateWindow();
    EXPECT_TRUE(list.painted.empty());
    puts[17200]->GetReport().fLast = 240;
    bed.calc.OnQuotesChanged({puts[17200]});
    s_tick += kRefreshMs;
    // The result counts the changed rows: one quote on the put side touches one strike.
    EXPECT_EQ(list.Refresh(), 1);
    list.UpdateWindow();
    // Row 3 is 17200 in ascending order, although that strike was filed first.
    EXPECT_EQ(list.painted, (std::vector<int>{3}));
}

}  // namespace
