// The commentary page: what the view's charts' formulas say at the cursor bar, their pictures,
// the scroll range that follows the commentary and the copy text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Wfl/FncDrawItem.h"
#include "app/shell/SharedImageLists.h"
#include "chart/ChartColors.h"
#include "chart/FncDrawSeries.h"
#include "chart/StkChart.h"
#include "chart/tests/ScriptedRunner.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "formulas/Indicator.h"
#include "foundation/FileHelpers.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ClipboardApi.h"
#include "settings/ColorEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBars = 10;
constexpr COLORREF kSaid = RGB(1, 120, 3);
constexpr COLORREF kPicture = RGB(200, 30, 140);
constexpr COLORREF kSky = RGB(0xB0, 0xD8, 0xF0);  // of the built-in picture
constexpr COLORREF kRiseRed = RGB(0xE0, 0x20, 0x20);  // of the commentary pictures' arrows
constexpr COLORREF kFallGreen = RGB(0x20, 0xA0, 0x40);

// One commentary output: a text, a numbered picture or a picture file, holding at the bars listed
// (every bar when none).
struct tagSAID {
    std::string text;
    std::vector<int> bars;
    int align = -1;   // -1 a text; 0 centred, 1 left, 2 right pictures
    int picture = 0;  // 1.. the commentary images
};

CFncDrawItem Drawing(const tagSAID& said)
{
    CFncDrawItem item;
    item.m_nKind = said.align < 0 ? DRAW_EXPLAIN : DRAW_EXPLAINICON;
    for (int k = 0; k < 2; ++k)
        item.Series(k).SetSize(kBars, 0);
    for (int i = 0; i < kBars; ++i)
        item.Series(0)[i] = said.bars.empty() || std::find(said.bars.begin(), said.bars.end(), i) != said.bars.end();
    item.m_nFirstValid = 0;
    item.m_strText = said.text;
    item.m_fNumber1 = static_cast<float>(said.picture);
    return item;
}

// A chart of the view whose one formula, named, says what it is given; a chart with a value line
// only when told nothing.
class CCommentaryChart {
public:
    CCommentaryChart(CScriptedRunner& runner, const std::string& name, const std::vector<tagSAID>& said)
        : m_chart(&m_owner)
    {
        m_formula.m_strName = name;
        m_chart.SetLinkedChart(&m_chart);
        m_chart.SetHisData(MakeBars(8, LocalTime(2024, 5, 13, 15), kBars));
        m_chart.AddSeriesGroup(&m_formula, nullptr);
        runner.Clear();
        if (said.empty())
            runner.AddLine(std::vector<float>(kBars, 1.0f));
        for (const tagSAID& s : said)
            runner.AddDrawing(Drawing(s));
        m_chart.RecalcGroup(0);
        std::vector<CChartSeries*>& series = m_chart.m_groups[0]->m_arrSeries;
        for (size_t i = 0; i < said.size() && i < series.size(); ++i) {
            auto* pDraw = dynamic_cast<CFncDrawSeries*>(series[i]);
            pDraw->m_nStyle = std::max(0, said[i].align);
            pDraw->m_crColor = kSaid;
        }
    }
    CStkChart* operator->() { return &m_chart; }
    CStkChart* get() { return &m_chart; }

private:
    CFakeChartOwner m_owner;
    CIndicator m_formula;
    CStkChart m_chart;
};

// Day bars from 2024/05/13 on, one a calendar day.
std::unique_ptr<CStkHisData> PanelBars()
{
    auto bars = std::make_unique<CStkHisData>(kBars, 8);
    for (int i = 0; i < kBars; ++i) {
        (*bars)[i] = tagHISDATA{};
        (*bars)[i].time = LocalTime(2024, 5, 13 + i, 15);
        (*bars)[i].fClose = 10.0f;
    }
    return bars;
}

class InfoPanelCommentaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldDir = GetAppDir();
        SetAppDir(m_dir.Path());
        fs::create_directories(Folder());
        CCanvas picture(20, 10, kPicture);
        ASSERT_TRUE(picture.bitmap().SaveToFile((Folder() / "logo.bmp").c_str()));
        bed.Make();
        stk = world.Add("TW", "2330");
        bed.Show(stk, CStkInfoPanel::PAGE_COMMENTARY);
        bed.panel->SetHisData(bars.get());
    }
    void TearDown() override { SetAppDir(m_oldDir); }

    fs::path Folder() const { return fs::path(m_dir.Path()) / "FmlDLL"; }
    CStkInfoPanel& Panel() { return *bed.panel; }
    const tagCHART_TEXT& TextOf(const std::string& text)
    {
        const tagCHART_TEXT* found = bed.Find(text);
        static const tagCHART_TEXT none{"(not drawn)", CRect(), 0};
        return found ? *found : none;
    }

    CTempDir m_dir;
    std::string m_oldDir;
    CPanelWorld world;
    std::unique_ptr<CStkHisData> bars = PanelBars();  // outlives the panel that points at it
    tagPANEL_BED bed;
    StkHandle stk;
    CScriptedRunner runner;
};

TEST_F(InfoPanelCommentaryTest, CopyTextHoldsWhatEachChartSaysAtTheCursorBar)
{
    CCommentaryChart macd(runner, "MACD", {{"多頭排列", {9}}, {"空頭排列", {3}}, {"持續觀察", {}}});
    CCommentaryChart volume(runner, "VOL", {});                   // says nothing
    CCommentaryChart unnamed(runner, "", {{"無名", {}}});           // no title: left out
    CCommentaryChart kdj(runner, "KDJ", {{"超買區", {9}}, {"", {}}});  // an empty text is skipped
    bed.host.charts = {macd.get(), volume.get(), unnamed.get(), kdj.get()};
    const struct {
        int cursor;
        const char* copy;
    } cases[] = {
        {9, "2024/05/22 電腦解盤\r\nMACD\r\n多頭排列\r\n持續觀察\r\nKDJ\r\n超買區\r\n"},
        {14, "2024/05/22 電腦解盤\r\nMACD\r\n多頭排列\r\n持續觀察\r\nKDJ\r\n超買區\r\n"},  // right of the last bar
        {3, "2024/05/16 電腦解盤\r\nMACD\r\n空頭排列\r\n持續觀察\r\nKDJ\r\n"},  // a title though it says nothing here
    };
    for (const auto& c : cases) {
        Panel().SetCursorBar(c.cursor);
        EXPECT_TRUE(Panel().UpdateForCursor()) << "the page follows the cursor";
        bed.Paint();
        EXPECT_EQ(Panel().GetCommentaryText(), c.copy) << c.cursor;
    }
    // The copy icon at the page's top right puts the last paint's text on the clipboard.
    const CRect icon = Panel().CommentaryIconRect();
    Panel().OnLButtonDown(0, icon.CenterPoint().x, icon.top + 2);
    EXPECT_EQ(GetClipboardText(), cases[2].copy);
    // Texts in the colour their formula gives, the chart's title on the highlight band.
    Panel().SetCursorBar(9);
    bed.Paint();
    EXPECT_EQ(TextOf("多頭排列").colour, kSaid);
    const tagCHART_TEXT& title = TextOf("KDJ");
    EXPECT_EQ(title.colour, ChartColor(CLR_CHART_TEXT));
    EXPECT_EQ(bed.canvas.At(Panel().m_rcList.left + 1, title.rect.top + 1), ChartColor(CLR_HIGHLIGHT_BACK));
    // The replay's training hides the date.
    bed.host.owner.m_bHideDates = TRUE;
    bed.Paint();
    const std::string hidden = "yyyy/mm/dd 電腦解盤\r\n";
    EXPECT_EQ(Panel().GetCommentaryText().substr(0, hidden.size()), hidden);
}

TEST_F(InfoPanelCommentaryTest, PicturesComeFromTheFormulaFolderOrTheCommentaryImages)
{
    // The program's own lists: the commentary pictures of bitmap 353.
    CSharedImageLists images;
    const struct {
        const char* name;
        int align;
        int picture;
        BOOL printing;
        COLORREF ink;   // what the picture shows (0: nothing)
        int left;       // its left edge from the text box's left (-1: the box's right - width)
        int advance;    // the room it takes
    } cases[] = {
        {"logo", 1, 0, FALSE, kPicture, 0, 13},          // logo.bmp at its size
        {"logo", 2, 0, TRUE, kPicture, -1, 13},          // plain bitmaps keep their size on paper
        {"LOGO.BMP", 1, 0, FALSE, kPicture, 0, 13},
        {"missing.gif", 1, 0, FALSE, kSky, 1, 27},       // the built-in picture, 32 x 24 (its black
                                                         // frame lost on the black background)
        {"missing.gif", 1, 0, TRUE, kSky, 0, 6},         // at 0.15 on paper: 4 x 3
        {"x.jpg", 1, 0, FALSE, 0, 0, 0},
        {"../logo.bmp", 1, 0, FALSE, 0, 0, 0},
        {"", 2, 2, FALSE, kFallGreen, -1, 48},           // picture 2, the falling arrow, at the right
        {"", 1, 1, TRUE, kRiseRed, 0, 48},               // picture 1, the rising one, on paper too
    };
    const COLORREF back = ChartColor(CLR_CHART_BACK);
    for (const auto& c : cases) {
        CCommentaryChart chart(runner, "PIC", {{c.name, {}, c.align, c.picture}, {"後", {}}});
        bed.host.charts = {chart.get()};
        bed.canvas.dc().m_bPrinting = c.printing;
        bed.Paint();
        bed.canvas.dc().m_bPrinting = FALSE;
        const int top = TextOf("PIC").rect.top + tagPANEL_BED::kRow;  // under the title row
        EXPECT_EQ(TextOf("後").rect.top - top, c.advance) << c.name << " " << c.printing;
        if (c.ink == 0)
            continue;
        const CRect box(Panel().m_rcList.left + 2, top, Panel().m_rcList.right - 14, top + c.advance);
        int left = box.right, right = box.left, inked = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const COLORREF at = bed.canvas.At(x, y);
                inked += at == c.ink ? 1 : 0;
                if (at != back) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        ASSERT_GT(inked, 0) << c.name << " " << c.printing << " " << bed.canvas.Grab(m_dir, "commentary-picture");
        if (c.left >= 0)
            EXPECT_EQ(left, box.left + c.left) << c.name;
        else
            EXPECT_EQ(right, box.right) << c.name;
    }
}

TEST_F(InfoPanelCommentaryTest, ScrollingPastTheEndOfACommentaryThatGotShorterPullsBackToItsLastLine)
{
    bed.Layout(200);
    std::vector<tagSAID> said;
    for (int i = 0; i < 30; ++i)
        said.push_back({"第" + std::to_string(i) + "句", i < 8 ? std::vector<int>{} : std::vector<int>{9}});
    CCommentaryChart chart(runner, "LONG", said);
    bed.host.charts = {chart.get()};
    bed.Paint();
    CMyScrollBar& bar = Panel().m_listBar;
    const int longRange = bar.GetRange();
    EXPECT_GT(longRange, 30);
    Panel().ScrollList(longRange);
    const int end = bar.GetPos();
    EXPECT_EQ(end, longRange - bar.GetPage());
    bed.Paint();
    EXPECT_TRUE(bed.Has("第29句"));

    Panel().SetCursorBar(5);  // only the first eight lines hold here
    bed.Paint();
    EXPECT_LT(bar.GetRange(), longRange);
    EXPECT_LT(bar.GetPos(), end);
    EXPECT_EQ(bar.GetPos(), std::max(0, bar.GetRange() - bar.GetPage()));
    ASSERT_TRUE(bed.Has("第7句")) << "the commentary's end is drawn";
    const tagCHART_TEXT& last = TextOf("第7句");
    EXPECT_GE(last.rect.top, Panel().m_rcList.top) << "the commentary's end is in view";
    EXPECT_LE(last.rect.bottom, Panel().m_rcList.bottom);
}

TEST_F(InfoPanelCommentaryTest, ANarrowerPageWrapsTheTextsAgain)
{
    const std::string longText = "均線 多頭 排列 且 成交量 溫和 放大 短線 仍有 上攻 機會";
    CCommentaryChart chart(runner, "WRAP", {{longText, {}}, {"完", {}}});
    bed.host.charts = {chart.get()};
    bed.Paint();
    const int wide = TextOf("完").rect.top - TextOf(longText).rect.top;
    Panel().RecalcLayout(0, 0, 100, tagPANEL_BED::kHeight, FALSE);
    bed.Paint();
    const int narrow = TextOf("完").rect.top - TextOf(longText).rect.top;
    EXPECT_GT(narrow, wide) << "the wrapped height is measured again for the new width";
}

}  // namespace
