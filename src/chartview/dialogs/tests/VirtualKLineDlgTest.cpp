// The bar dialog over bars in memory: the price check, adding simulated day bars, editing and
// removing simulated bars, and the fields each kind of security and period shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "KLineDlgTestSupport.h"

namespace {

using dlgtest::Click;
using dlgtest::DayBar;
using dlgtest::PickerDate;
using dlgtest::SetPickerDate;
using dlgtest::Text;
using klinetest::BoxTexts;
using klinetest::EnterPrices;
using klinetest::RunKLineDlg;

// The tests compare these texts with the recorded message boxes byte for byte, so a changed
// wording in the dialog has to be repeated here.
constexpr const char* kBadHighLow = "最高或最低價有誤";
constexpr const char* kNoDateChange = "修改失敗:不允許修改模擬K線日期!";
constexpr const char* kNoBarOnDay = "移除失敗:不存在該日期的模擬K線!";

// Fixture for a dialog run against a stock that lives in memory. Google Test builds a new fixture
// for each test, but the cases looped over inside one test share its stock and parent, so a loop
// has to put back whatever its cases change.
class VirtualKLineDlgTest : public ::testing::Test {
protected:
    // The sink is reached through a global accessor and outlives the fixture. Boxes recorded
    // earlier would otherwise be counted as this test's, and a leftover IDYES would confirm a
    // question that the test did not mean to confirm.
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    void TearDown() override
    {
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().Clear();
    }
    // Replaces the stock's simulated bars in place with one bar per given day, at a price of 10.
    // The tests rely on that 10 when they check that a refused edit left the bar alone.
    void Simulate(const std::vector<int>& days)
    {
        std::vector<tagHISDATA>& bars = stk->GetSimulatedBars();
        bars.clear();
        for (int day : days) bars.push_back(DayBar(day, 10, 10));
    }
    // Gives the times in stored order, so that one comparison covers the number, the days and the
    // order of the bars.
    std::vector<time32_t> SimulatedTimes() const
    {
        std::vector<time32_t> times;
        for (const tagHISDATA& bar : stk->GetSimulatedBars()) times.push_back(bar.time);
        return times;
    }

    // Keeps the messages that the dialog sends to its parent, for the tests to read from received.
    klinetest::CRecordingParent parent;
    std::shared_ptr<CStk> stk = std::make_shared<CStk>();
};

// Runs the price check on both sides of its tolerance. A low of 10.005 over a high of 10.00 is off
// by 0.005 and passes, while 10.02 is off by 0.02 and is refused. The zero price also breaks the
// high/low rule, since an open of 0 lies below the low of 9.00, so its different text shows that
// the range check comes first.
TEST_F(VirtualKLineDlgTest, HighAndLowMustAgreeWithOpenAndCloseWithinACent)
{
    struct Case {
        const char* name;
        const char* open;
        const char* high;
        const char* low;
        const char* close;
        bool accepted;
        const char* message;  // null: the range check's own text
    };
    const Case cases[] = {
        {"low a half cent above the rest", "10.00", "10.00", "10.005", "10.00", true, ""},
        {"low two cents above the high", "10.00", "10.00", "10.02", "10.00", false, kBadHighLow},
        {"close above the high", "10.00", "10.00", "9.50", "10.03", false, kBadHighLow},
        {"open below the low", "9.90", "10.50", "10.00", "10.20", false, kBadHighLow},
        {"a price of zero", "0", "10.00", "9.00", "9.50", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the accepted case leaves a low of 10.005 in the bar
        // and the refused ones are compared with 10.
        Simulate({20240311});
        GetRecordingUiSink().Clear();
        const INT_PTR result = RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, PERIOD_DAY, stk,
                                           stk->GetSimulatedBars()[0], [&](CDialog& d) {
                                               EnterPrices(d, c.open, c.high, c.low, c.close);
                                               Click(d, IDOK);
                                           });
        const std::vector<std::string> boxes = BoxTexts();
        if (c.accepted) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(boxes.empty());
            EXPECT_FLOAT_EQ(stk->GetSimulatedBars()[0].fLow, 10.005f);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL);  // still open when the test left it
        ASSERT_EQ(boxes.size(), 1u);
        // A null message leaves the wording of the range check open and demands just that it is
        // not the high/low text.
        if (c.message)
            EXPECT_EQ(boxes[0], c.message);
        else
            EXPECT_NE(boxes[0], kBadHighLow);
        // A refused entry must not reach the stock's bar, so its low is still the 10 set by
        // Simulate.
        EXPECT_FLOAT_EQ(stk->GetSimulatedBars()[0].fLow, 10.0f);
    }
}

// Follows one add and one refused add in the same open dialog. OK does not close the dialog in
// this mode, which is why the callback can go on reading the picker and click OK again.
TEST_F(VirtualKLineDlgTest, AddSendsTheBarsOnceAndMovesTheDateOnByTradingDays)
{
    auto days = std::make_unique<CStkHisData>();
    // The last bar opens at 12 and closes at 12.5, so the expected 12.5 shows that the offered
    // prices come from its close.
    const tagHISDATA stored[] = {DayBar(20240306, 11, 12), DayBar(20240307, 12, 12.5f)};  // Wednesday, Thursday
    days->Append(stored, 2);
    // The stock takes over the series here; days is null afterwards.
    stk->SetDayHisData(std::move(days));
    int offered = 0, afterAdd = 0;
    std::string caption, okText, removeText, low;
    RunKLineDlg(&parent, CVirtualKLineDlg::MODE_ADD, PERIOD_DAY, stk, stored[1], [&](CDialog& d) {
        caption = d.GetWindowText();
        okText = Text(d, IDOK);
        removeText = Text(d, IDC_KLINE_REMOVE);
        low = Text(d, IDC_KLINE_LOW);
        // Read before the first OK, because adding moves the picker on.
        offered = PickerDate(d, IDC_KLINE_DATE);
        d.SetDlgItemText(IDC_KLINE_ADD_COUNT, "3");
        Click(d, IDOK);
        afterAdd = PickerDate(d, IDC_KLINE_DATE);
        // The day of the last stored bar itself, which is not later than that bar, so the second
        // OK must bring up the box and send nothing.
        SetPickerDate(d, IDC_KLINE_DATE, 20240307);
        Click(d, IDOK);
    });
    EXPECT_EQ(caption, "添加模擬K線");
    EXPECT_EQ(okText, "添加");
    EXPECT_EQ(removeText, "移除模擬K線");
    EXPECT_EQ(offered, 20240308);  // Friday
    EXPECT_EQ(low, "12.5");
    // One message stands for all three bars, and the refused second OK adds none. The assertion
    // also guards the access to element 0 below.
    ASSERT_EQ(parent.received.size(), 1u);
    const klinetest::Received& sent = parent.received[0];
    EXPECT_EQ(sent.message, WM_SIMULATED_KLINES);
    // The typed count travels in wParam, while the message carries just the first bar, dated
    // Friday 8 March.
    EXPECT_EQ(sent.wParam, 3u);
    EXPECT_EQ(sent.bar.time, MakeTime(20240308, 0));
    for (float price : {sent.bar.fOpen, sent.bar.fHigh, sent.bar.fLow, sent.bar.fClose}) EXPECT_FLOAT_EQ(price, 12.5f);
    EXPECT_FLOAT_EQ(sent.bar.fVolume, 1000);
    EXPECT_EQ(afterAdd, 20240313);  // three trading days on: Monday, Tuesday, Wednesday
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"模擬K線的時間必須是最後一根日K線之後的時間!"});
}

// Answers the question once with yes and once with no. Yes closes the dialog with IDOK, empties
// the list and reloads the chart once; no leaves both bars, sends nothing and keeps the dialog
// open, which ends as IDCANCEL.
TEST_F(VirtualKLineDlgTest, RemovingTheSimulatedBarsFreesThemAndReloadsTheChart)
{
    struct Case {
        int answer;
        INT_PTR result;
        size_t left;
        size_t reloads;
    };
    for (const Case& c : {Case{IDYES, IDOK, 0, 1}, Case{IDNO, IDCANCEL, 2, 0}}) {
        SCOPED_TRACE(c.answer);
        // The first case empties the list and leaves a message with the parent, so both are reset
        // before the next one.
        Simulate({20240311, 20240312});
        parent.received.clear();
        GetRecordingUiSink().Clear();
        // Has to be set before the dialog runs, as the sink answers the box while the click is
        // being handled.
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        const INT_PTR result = RunKLineDlg(&parent, CVirtualKLineDlg::MODE_ADD, PERIOD_DAY, stk, DayBar(20240312, 10, 10),
                                           [](CDialog& d) { Click(d, IDC_KLINE_REMOVE); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"是否確認移除模擬K線"});
        EXPECT_EQ(stk->GetSimulatedBars().size(), c.left);
        // Clearing a vector keeps its memory; a capacity of 0 demands that the storage was given
        // back too.
        if (c.left == 0)
            EXPECT_EQ(stk->GetSimulatedBars().capacity(), 0u);
        ASSERT_EQ(parent.received.size(), c.reloads);
        if (c.reloads) {
            EXPECT_EQ(parent.received[0].message, WM_STK_RELOAD);
            EXPECT_EQ(parent.received[0].wParam, 0u);
            EXPECT_EQ(parent.received[0].lParam, 0);
        }
    }
}

// The day in the picker decides, not the bar that the dialog was opened with. An edit on another
// day is refused whether that day lies after or before the simulated bars, and a removal looks for
// a bar on the picked day.
TEST_F(VirtualKLineDlgTest, ASimulatedBarIsEditedOrRemovedOnlyOnItsOwnDay)
{
    struct Case {
        const char* name;
        std::vector<int> simulated;
        // Index into simulated. It is used again after the run just for edits, where the bars keep
        // their places.
        size_t edited;
        int newDate;  // 0: unchanged
        bool remove;
        INT_PTR result;
        const char* message;
        std::vector<int> left;
        // Each run types a close of 11 over a bar that closes at 10, so 11 means the edit was
        // taken and 10 that it was refused. Removals do not read this value.
        float editedClose;  // of the bar of the edited day afterwards
    };
    const Case cases[] = {
        {"edited on its day", {20240311, 20240312}, 1, 0, false, IDOK, nullptr, {20240311, 20240312}, 11},
        {"moved to a day without one", {20240311, 20240312}, 1, 20240315, false, IDCANCEL, kNoDateChange,
         {20240311, 20240312}, 10},
        {"moved before the simulated bars", {20240311, 20240312}, 1, 20240305, false, IDCANCEL, kNoDateChange,
         {20240311, 20240312}, 10},
        {"the only one removed", {20240311}, 0, 0, true, IDOK, nullptr, {}, 0},
        {"one of two removed", {20240311, 20240312}, 0, 0, true, IDOK, nullptr, {20240312}, 0},
        {"removing a day without one", {20240311, 20240312}, 1, 20240315, true, IDCANCEL, kNoBarOnDay,
         {20240311, 20240312}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simulate(c.simulated);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        // A copy, because a removal takes the element out of the vector that a reference would
        // point into.
        const tagHISDATA bar = stk->GetSimulatedBars()[c.edited];
        const INT_PTR result = RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, PERIOD_DAY, stk, bar,
                                           [&](CDialog& d) {
                                               if (c.newDate) SetPickerDate(d, IDC_KLINE_DATE, c.newDate);
                                               EnterPrices(d, "10", "11", "10", "11");
                                               Click(d, c.remove ? IDC_KLINE_REMOVE : IDOK);
                                           });
        EXPECT_EQ(result, c.result);
        // The question comes before the search for the bar, so a removal on a day without one
        // shows two boxes in this order.
        std::vector<std::string> expected;
        if (c.remove) expected.push_back("是否確認移除該日K線?");
        if (c.message) expected.push_back(c.message);
        EXPECT_EQ(BoxTexts(), expected);
        std::vector<time32_t> left;
        for (int day : c.left) left.push_back(MakeTime(day, 0));
        EXPECT_EQ(SimulatedTimes(), left);
        if (c.left.empty())
            EXPECT_EQ(stk->GetSimulatedBars().capacity(), 0u);
        if (!c.remove)
            EXPECT_FLOAT_EQ(stk->GetSimulatedBars()[c.edited].fClose, c.editedClose);
    }
}

// Opens the dialog for modifying and compares visibility, labels and texts. The index is the one
// case with a second count, the future differs from the stock in its amount label alone, and
// five-minute bars hide both counts and lock the date.
TEST_F(VirtualKLineDlgTest, TheFieldsFollowTheSecurityAndThePeriod)
{
    struct Case {
        const char* name;
        int flags;
        int period;
        tagHISDATA bar;
        bool datePicker;
        const char* count1Label;  // null: hidden
        const char* count2Label;
        const char* amountLabel;
        std::string count1;
        std::string count2;
    };
    tagHISDATA index = DayBar(20240311, 10, 10);
    index.counts.index.wAdvance = 300;
    index.counts.index.wDecline = 200;
    tagHISDATA traded = DayBar(20240311, 10, 10);
    // Cut to 16 bits, 70000 would show as 70000 - 65536 = 4464.
    traded.counts.nTrades = 70000;  // beyond 16 bits
    tagHISDATA minute = traded;
    minute.time = MakeTime(20240311, 93500);
    const Case cases[] = {
        {"an index's day", STK_FLAG_INDEX, PERIOD_DAY, index, true, "上漲數", "下跌數", "成交額", "300", "200"},
        {"a stock's day", 0, PERIOD_DAY, traded, true, "成交分筆", nullptr, "成交額", "70000", "0"},
        {"a future's day", STK_FLAG_FUTURES, PERIOD_DAY, traded, true, "成交分筆", nullptr, "持倉量", "70000", "0"},
        {"five minutes", 0, PERIOD_MIN5, minute, false, nullptr, nullptr, "成交額", "70000", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is shared by the cases, so the flags are set in each one, also to 0.
        stk->SetFlags(c.flags);
        auto visible = [](CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; };
        RunKLineDlg(&parent, CVirtualKLineDlg::MODE_MODIFY, c.period, stk, c.bar, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "修改數據");
            // The date is disabled and not hidden where it may not be changed, so this asks for
            // the enabled state.
            EXPECT_EQ(d.GetDlgItem(IDC_KLINE_DATE)->IsWindowEnabled() != FALSE, c.datePicker);
            EXPECT_FALSE(visible(d, IDC_KLINE_DATE2));
            EXPECT_FALSE(visible(d, IDC_KLINE_EX_RIGHTS));
            EXPECT_FALSE(visible(d, IDC_KLINE_ADD_COUNT));
            EXPECT_EQ(visible(d, IDC_KLINE_COUNT1), c.count1Label != nullptr);
            EXPECT_EQ(visible(d, IDC_KLINE_COUNT2), c.count2Label != nullptr);
            if (c.count1Label) EXPECT_EQ(Text(d, IDC_KLINE_COUNT1_LABEL), c.count1Label);
            if (c.count2Label) EXPECT_EQ(Text(d, IDC_KLINE_COUNT2_LABEL), c.count2Label);
            EXPECT_EQ(Text(d, IDC_KLINE_AMOUNT_LABEL), c.amountLabel);
            // The count texts are checked for hidden fields too: the five-minute bar still holds
            // 70000 in a field that does not show.
            EXPECT_EQ(Text(d, IDC_KLINE_COUNT1), c.count1);
            EXPECT_EQ(Text(d, IDC_KLINE_COUNT2), c.count2);
            EXPECT_EQ(Text(d, IDC_KLINE_VOLUME), "1000");
        });
    }
}

}  // namespace
