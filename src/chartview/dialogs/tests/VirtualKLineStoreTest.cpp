// The bar dialog over a history store in a temporary folder: a stored bar corrected or removed,
// five-minute and day bars, with the day's other bars left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "KLineDlgTestSupport.h"
#include "history/HisBarStore.h"
#include "history/tests/HisStoreFixture.h"

namespace {

using dlgtest::Click;
using dlgtest::Text;
using klinetest::BoxTexts;
using klinetest::EnterPrices;
using klinetest::RunKLineDlg;

constexpr time32_t kHour = 3600;

// Puts the high one above and the low one below the close, which leaves room to change the close
// alone and still pass the dialog's high/low check.
tagHISDATA Bar(time32_t wall, float close)
{
    tagHISDATA bar = MakeBar(wall, close);
    bar.fHigh = close + 1;
    bar.fLow = close - 1;
    return bar;
}

// Fixture on top of the temporary history store. The block files are opened in the constructor,
// before a test body can store anything, and questions are answered with yes unless a test sets
// another answer. The destructor takes that answer back because the sink outlives the fixture.
class VirtualKLineStoreTest : public HisStoreTest {
protected:
    VirtualKLineStoreTest()
    {
        OpenBlockFile(0);  // day bars
        OpenBlockFile(1);  // five-minute bars
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    }
    ~VirtualKLineStoreTest() override { GetRecordingUiSink().SetMessageBoxAnswer(0); }

    // Replaces what is stored for the kind, so a looped case does not see the bars of the one
    // before. A failed assertion leaves just this helper; the calling test runs on.
    void Store(int kind, const std::vector<tagHISDATA>& bars)
    {
        ASSERT_EQ(SaveHisData(*m_stk, bars.data(), static_cast<int>(bars.size()), kind, HIS_SAVE_REPLACE, 32, 0, 0, 0),
                  static_cast<int>(bars.size()));
    }
    std::vector<tagHISDATA> Stored(int kind) { return StoredBars(*m_stk, kind); }
    // The stored bar as a chart shows it (true time).
    tagHISDATA Shown(int kind, int i)
    {
        // The loaded series is freed on return, so the bar is handed back by value. The index is
        // not checked and must lie within the stored bars.
        const std::unique_ptr<CStkHisData> bars = LoadStoredHisData(m_stk, kind, 0);
        return (*bars)[i];
    }

    klinetest::CRecordingParent parent;
};

// Five-minute bars of two days; the second day is the last stored one.
const time32_t kDay1 = WallDay(2024, 3, 11);
const time32_t kDay2 = WallDay(2024, 3, 12);
// The bars stand at 13:30 on the first day (13 * 3600 + 1800 seconds) and at 09:05, 09:10 and
// 09:15 on the second. Both days have to be defined above, because the constants of a file are
// initialised in the order they are written.
const std::vector<tagHISDATA> kMinuteBars = {Bar(kDay1 + 13 * kHour + 1800, 50), Bar(kDay2 + 9 * kHour + 300, 51),
                                             Bar(kDay2 + 9 * kHour + 600, 52), Bar(kDay2 + 9 * kHour + 900, 53)};
const std::vector<tagHISDATA> kDayBars = {Bar(kDay1, 50), Bar(kDay2, 51), Bar(WallDay(2024, 3, 13), 52)};

// Corrects one bar and compares the whole store. Bar 2 of the five-minute bars, at 09:10, has a
// neighbour of the same day on either side, so a write that replaced the day would lose 09:05 and
// 09:15.
TEST_F(VirtualKLineStoreTest, AStoredBarIsCorrectedAtItsOwnTime)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<tagHISDATA> bars;
        int edited;
    };
    const Case cases[] = {
        {"a five-minute bar inside the last day", PERIOD_MIN5, kMinuteBars, 2},
        {"a five-minute bar of an earlier day", PERIOD_MIN5, kMinuteBars, 0},
        {"a day bar", PERIOD_DAY, kDayBars, 1},
        {"the last day bar", PERIOD_DAY, kDayBars, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.kind, c.bars);
        // Gives the stock a loaded day series, so that the null check at the end of a day case
        // shows that the correction dropped it.
        m_stk->SetDayHisData(std::make_unique<CStkHisData>(3, PERIOD_DAY));
        const INT_PTR result = RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, c.kind, m_stk, Shown(c.kind, c.edited),
                                           [](CDialog& d) {
                                               EnterPrices(d, "60", "62", "59", "61.5");
                                               d.SetDlgItemText(IDC_KLINE_VOLUME, "777");
                                               Click(d, IDOK);
                                           });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(BoxTexts().empty());
        const std::vector<tagHISDATA> stored = Stored(c.kind);
        EXPECT_EQ(BarTimes(stored), BarTimes(c.bars));  // nothing moved to midnight, nothing of the day lost
        // Bounded by both sizes, since the comparison above does not stop the test when it fails.
        for (size_t i = 0; i < stored.size() && i < c.bars.size(); ++i) {
            const bool edited = static_cast<int>(i) == c.edited;
            EXPECT_FLOAT_EQ(stored[i].fClose, edited ? 61.5f : c.bars[i].fClose) << i;
            EXPECT_FLOAT_EQ(stored[i].fVolume, edited ? 777.0f : c.bars[i].fVolume) << i;
        }
        if (c.kind == PERIOD_DAY)
            EXPECT_EQ(m_stk->GetDayHisData(), nullptr);
        // Emptied here so that the next case's check for no boxes starts from nothing.
        GetRecordingUiSink().Clear();
    }
}

// A day bar may be shown with a time inside its day, here 48600 seconds after its start. Saved at
// that time it would no longer match the stored bar; the unchanged list of times shows that it was
// written at the day. The new close of 51.5 stays between the low of 50 and the high of 52.
TEST_F(VirtualKLineStoreTest, ADayBarInsideItsDayIsWrittenAtTheDay)
{
    Store(PERIOD_DAY, kDayBars);
    tagHISDATA shown = Shown(PERIOD_DAY, 1);
    shown.time += 13 * kHour + 1800;  // the day's quote time
    RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, PERIOD_DAY, m_stk, shown, [](CDialog& d) {
        d.SetDlgItemText(IDC_KLINE_CLOSE, "51.5");
        Click(d, IDOK);
    });
    const std::vector<tagHISDATA> stored = Stored(PERIOD_DAY);
    EXPECT_EQ(BarTimes(stored), BarTimes(kDayBars));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_FLOAT_EQ(stored[1].fClose, 51.5f);
}

// OK is clicked without an edit, so the count has to survive the way from the stored bar into the
// field and back.
TEST_F(VirtualKLineStoreTest, ATradeCountBeyondSixteenBitsIsShownAndWrittenBack)
{
    std::vector<tagHISDATA> bars = kDayBars;
    bars[1].counts.nTrades = 70000;
    Store(PERIOD_DAY, bars);
    std::string shown;
    RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, PERIOD_DAY, m_stk, Shown(PERIOD_DAY, 1), [&](CDialog& d) {
        shown = Text(d, IDC_KLINE_COUNT1);
        Click(d, IDOK);
    });
    EXPECT_EQ(shown, "70000");
    EXPECT_EQ(Stored(PERIOD_DAY)[1].counts.nTrades, 70000);
}

// Removes a bar and expects the others in their old order: without bar 2, the five-minute bars are
// 13:30, 09:05 and 09:15.
TEST_F(VirtualKLineStoreTest, RemovingAStoredBarTakesOnlyThatBar)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<tagHISDATA> bars;
        // Index of the bar to go, or -1 where the question is answered with no; the dialog then
        // opens on bar 1, which must stay.
        int removed;
        int answer;
    };
    const Case cases[] = {
        {"a five-minute bar", PERIOD_MIN5, kMinuteBars, 2, IDYES},
        {"a day bar", PERIOD_DAY, kDayBars, 1, IDYES},
        {"not confirmed", PERIOD_DAY, kDayBars, -1, IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.kind, c.bars);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        const INT_PTR result = RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, c.kind, m_stk,
                                           Shown(c.kind, c.removed < 0 ? 1 : c.removed),
                                           [](CDialog& d) { Click(d, IDC_KLINE_REMOVE); });
        EXPECT_EQ(result, c.removed < 0 ? IDCANCEL : IDOK);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"是否確認移除該日K線?"});
        std::vector<tagHISDATA> left = c.bars;
        if (c.removed >= 0) left.erase(left.begin() + c.removed);
        EXPECT_EQ(BarTimes(Stored(c.kind)), BarTimes(left));
    }
}

}  // namespace
