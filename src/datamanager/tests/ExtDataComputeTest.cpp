// The extended data's computation over hand-made histories: the ranks a fixed slot stores, the
// horizontal statistics, a one-minute item's questions and recall walk, a cancel while storing,
// a formula's values by period, and the distribution's range.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "datamanager/EstDataDistribute.h"
#include "datamanager/ExtDataRecall.h"
#include "datamanager/ExtDataRun.h"
#include "datamanager/ExtDayRecord.h"
#include "datamanager/tests/ExtDataFixture.h"
#include "formulas/FormulaCompile.h"
#include "history/DailyTableRecords.h"
#include "history/EstDayFile.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisMarketFiles.h"

namespace {

// Monday 2024-03-04 to Friday 2024-03-08.
constexpr int kDays[] = {20240304, 20240305, 20240306, 20240307, 20240308};
// This marks a day without a bar, and Store skips it. It differs from FLT_MIN, which is stored as
// a bar whose value means none.
constexpr float kNone = -1e30f;  // no bar that day
constexpr int kExtBlockFile = 3;
constexpr const char* kStoring = "更新擴展-";

// Takes an index into kDays and gives midnight of that day; DayTime turns the same day into the
// time key that the stored records carry.
time32_t Day(int d) { return MakeTime(kDays[d], 0); }
int DayTime(int d) { return CExtDataManage::DayTime(Day(d)); }

// An unwritten slot has all its bits set, which as a float is a NaN. A NaN is unequal even to
// itself, so the test has to look at the bits.
bool IsUnwritten(float v)
{
    unsigned bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == 0xFFFFFFFFu;
}

// Answers the message boxes in order (No once they run out) and cancels the storing progress
// at the check after the given number.
class CScriptedSink : public CRecordingUiSink {
public:
    int MessageBox(const std::string& text, const std::string& caption, UINT type) override
    {
        CRecordingUiSink::MessageBox(text, caption, type);
        asked.push_back(text);
        // With no answers left the reply is No, and the question is still recorded, so an
        // unexpected one shows up in the list of questions.
        if (answers.empty())
            return IDNO;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void BeginProgress(const std::string& text, int lower, int upper) override
    {
        CRecordingUiSink::BeginProgress(text, lower, upper);
        texts.push_back(text);
        // rfind with position 0 matches only at the start of the text. Each new progress sets the
        // count back, so cancelAfter refers to the current storing pass alone.
        storing = text.rfind(kStoring, 0) == 0;
        checks = 0;
    }
    // Checks are counted only while storing, because the && stops before the increment otherwise.
    // With cancelAfter at 2 the first two checks pass and the third cancels; with 0 the first one
    // does.
    bool IsProgressCancelled() override { return storing && ++checks > cancelAfter; }

    std::deque<int> answers;
    std::vector<std::string> asked;
    std::vector<std::string> texts;
    int cancelAfter = INT_MAX;

private:
    bool storing = false;
    int checks = 0;
};

// Sets up the market's history files, the statistics file and a compiled formula that returns the
// close, then a daily item that stores it in slot 2 for a block of all the fixture's securities.
// Single tests change only what they are about.
class ExtDataCompute : public ExtDataFixture {
protected:
    void SetUp() override
    {
        ExtDataFixture::SetUp();
        CStkMarket& tw = m_store.Market("TW");
        // The folder is made before CHisMarketFiles is pointed at it and before a file in it is
        // opened.
        std::filesystem::create_directories(m_install.DataFolder() + "TW");
        m_files = std::make_shared<CHisMarketFiles>(tw, m_install.DataFolder() + "TW");
        tw.SetHisFiles(m_files);
        m_files->Files().Open(kExtBlockFile);
        ASSERT_TRUE(GetEstDayFile().Open(m_install.DataFolder()));
        m_close.m_strName = "CLOSE";
        m_close.m_strSource = "C";
        ASSERT_EQ(CompileFormula(m_close, nullptr), 0);
        for (const StkHandle& stk : m_stks) m_block.AddStk(stk, true);
        m_item.m_strName = "收盤";
        m_item.m_pFormula = &m_close;
        m_item.m_aBlocks = {&m_block};
        m_item.m_nSlot = 2;
        // The answers to the item's questions outlive the item, so they are cleared before and
        // after each test; otherwise a Yes from one test would silence the question in the next.
        CExtDataDefine::ResetAnswers();
        m_previousSink = SetUiSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink is a member of this fixture, so the previous one has to be back in place before
        // the fixture is destroyed.
        SetUiSink(m_previousSink);
        CExtDataDefine::ResetAnswers();
        GetEstDayFile().Close();
        m_store.Market("TW").SetHisFiles(nullptr);
    }
    // One bar of the period a day (its close the value); kNone leaves a day out.
    void Store(const StkHandle& stk, const std::vector<float>& closes, int period = PERIOD_DAY)
    {
        std::vector<tagHISDATA>& bars = m_link.storedBars[{stk->GetStkLabel(), period}];
        bars.clear();
        // A daily bar carries no clock time, and a bar of another period is put at 13:30:00. One
        // bar a day is enough, since a day's value comes from its last bar.
        const int clock = period == PERIOD_DAY ? 0 : 133000;
        for (size_t d = 0; d < closes.size(); ++d)
            if (closes[d] != kNone)
                bars.push_back(MakeBar(MakeTime(kDays[d], clock), closes[d], closes[d], closes[d], closes[d], 100, 1000));
        // Bars already loaded for this period are dropped, so that the next read takes the ones
        // just stored.
        stk->FreePeriodData(period);
    }
    // Slot s of the security's extended day records by day time; the records are 56 bytes.
    std::map<int, float> Slot(const StkHandle& stk, int s)
    {
        CHisDataBuf buffer;
        std::map<int, float> values;
        LoadDailyTableRecords(*stk, kExtDayKind, buffer, false);
        EXPECT_TRUE(buffer.GetCount() == 0 || buffer.GetRecordSize() == 56);
        for (int i = 0; i < buffer.GetCount(); ++i) {
            tagEXTDAY_RECORD record;
            std::memcpy(&record, buffer.GetAt(i), sizeof record);
            // Every other slot must still be unwritten, so this helper suits only records in which
            // slot s alone was stored.
            for (int other = 0; other < kExtDaySlots; ++other)
                if (other != s)
                    EXPECT_TRUE(IsUnwritten(record.value[other])) << "slot " << other;
            values[record.time] = record.value[s];
        }
        return values;
    }
    void PutSlot(const StkHandle& stk, int s, const std::map<int, float>& values)
    {
        std::vector<tagEXTDAY_RECORD> records;
        for (const auto& [time, value] : values) {
            tagEXTDAY_RECORD r;
            // Setting all bytes to 0xFF marks every slot as unwritten; after that only the time
            // and slot s receive real values.
            std::memset(&r, 0xFF, sizeof r);
            r.time = time;
            r.value[s] = value;
            records.push_back(r);
        }
        ASSERT_GT(SaveHisData(*stk, records.data(), static_cast<int>(records.size()), kExtDayKind, HIS_SAVE_REPLACE,
                              56, 0, 0, 0),
                  0);
    }
    std::vector<tagESTDATA> StatSlot(int slot)
    {
        CHisDataBuf buffer(sizeof(tagESTDATA), 0);
        GetEstDayFile().Read(buffer, slot);
        const auto* records = reinterpret_cast<const tagESTDATA*>(buffer.GetData());
        // The records are copied into the vector, because the buffer they lie in ends with this
        // function.
        return {records, records + buffer.GetCount()};
    }

    CTestHisLink m_link;
    std::shared_ptr<CHisMarketFiles> m_files;
    CFormula m_close;
    CStkBlock m_block{"測試", 0};
    CExtDataDefine m_item;
    CScriptedSink m_sink;
    CUiSink* m_previousSink = nullptr;
};

// A rank counts from 0 at the largest value of the day. On the first day 9, 9 and 5 give 0, 1 and
// 2 with method 0, and 0, 500 and 1000 with method 1. A value alone on its day gets 0 either way.
TEST_F(ExtDataCompute, RanksReplaceEachDaysValuesLargestFirst)
{
    Store(m_stks[0], {5, 7});
    Store(m_stks[1], {9});
    Store(m_stks[2], {9});
    const struct {
        int method;
        float five, sevenAlone;
        // Equal values get different ranks, and which security comes first is left open, hence a
        // multiset.
        std::multiset<float> nines;
    } cases[] = {{0, 2, 0, {0, 1}}, {1, 1000, 0, {0, 500}}};
    for (const auto& c : cases) {
        m_item.m_bRanking = 1;
        m_item.m_nMethod = c.method;
        ASSERT_TRUE(GetExtDataManage().ComputeItem(m_item)) << c.method;
        EXPECT_EQ(Slot(m_stks[0], 2), (std::map<int, float>{{DayTime(0), c.five}, {DayTime(1), c.sevenAlone}}));
        EXPECT_EQ((std::multiset<float>{Slot(m_stks[1], 2)[DayTime(0)], Slot(m_stks[2], 2)[DayTime(0)]}), c.nines);
    }
}

TEST_F(ExtDataCompute, AFullComputationReplacesTheSlotAndKeepsTheOthers)
{
    PutSlot(m_stks[0], 5, {{DayTime(0), 42}});
    Store(m_stks[0], {3, 4});
    m_item.m_aBlocks.clear();
    // Without blocks the range is made of the quoted securities, so 2330 needs a report time to be
    // computed at all.
    m_stks[0]->GetReport().time = Day(1);
    ASSERT_TRUE(m_item.Compute(0, true));
    CHisDataBuf buffer;
    // Two records result: the first day already had one, which gains slot 2 and keeps the 42 in
    // slot 5, and the second day is new. Slot() would object to the filled slot 5, so the record
    // is read directly.
    ASSERT_EQ(LoadDailyTableRecords(*m_stks[0], kExtDayKind, buffer, false), 2);
    tagEXTDAY_RECORD first;
    std::memcpy(&first, buffer.GetAt(0), sizeof first);
    EXPECT_EQ(first.time, DayTime(0));
    EXPECT_EQ(first.value[2], 3);
    EXPECT_EQ(first.value[5], 42);
    EXPECT_TRUE(IsUnwritten(first.value[0]));
}

TEST_F(ExtDataCompute, HorizontalStatistics)
{
    // A bar with this value exists but holds no number. If no security has a number for a day, the
    // result still gets a record for it, with the same mark as its value.
    const float no = FLT_MIN;
    // With noDataMode 0 a security without a bar adds its last value, so 2 + 10 = 12 on the second
    // day; with 1 it is left out and the sum is 2. Nothing is carried before a first value. The
    // weighted case is (2 * 500 + 10 * 300) / 800 = 5. The negative cases fail if the maximum
    // starts from zero.
    const struct {
        const char* what;
        int method, noDataMode;
        std::vector<float> a, b;  // 2330 (500 shares), 1101 (300 shares)
        std::vector<float> want;
    } cases[] = {
        {"sum carrying the last value", CExtDataDefine::kSum, 0, {1, 2, 3}, {10}, {11, 12, 13}},
        {"sum on own dates", CExtDataDefine::kSum, 1, {1, 2, 3}, {10}, {11, 2, 3}},
        {"a later first value", CExtDataDefine::kSum, 0, {kNone, 2, 3}, {10, 20}, {10, 22, 23}},
        {"negative maximum", CExtDataDefine::kMax, 1, {-5, -4}, {-9, -1}, {-5, -1}},
        {"minimum", CExtDataDefine::kMin, 1, {-5, -4}, {-9, -1}, {-9, -4}},
        {"mean", CExtDataDefine::kMean, 1, {2, 4}, {10}, {6, 4}},
        {"mean without weight", CExtDataDefine::kMean, 1, {2, no, 4}, {kNone, no}, {2, no, 4}},
        {"weighted by shares", CExtDataDefine::kFloatWeighted, 1, {2}, {10}, {5}},
        {"weighted without weight", CExtDataDefine::kTotalWeighted, 1, {no, 8}, {no}, {no, 8}},
    };
    m_item.m_nKind = CExtDataDefine::kHorizontal;
    m_item.m_nSlot = 4;
    for (const auto& c : cases) {
        Store(m_stks[0], c.a);
        Store(m_stks[1], c.b);
        // The third security is in the block too, so its bars are emptied to keep it out of the
        // sums.
        Store(m_stks[2], {});
        m_item.m_nMethod = c.method;
        m_item.m_nNoDataMode = c.noDataMode;
        ASSERT_TRUE(m_item.Compute(0, true)) << c.what;
        std::vector<tagESTDATA> want;
        for (size_t d = 0; d < c.want.size(); ++d) want.push_back({DayTime(static_cast<int>(d)), c.want[d]});
        // The result is read from the statistics file first, and then through the item, which must
        // give the same number of records.
        const std::vector<tagESTDATA> got = StatSlot(4);
        ASSERT_EQ(got.size(), want.size()) << c.what;
        for (size_t d = 0; d < want.size(); ++d) {
            EXPECT_EQ(got[d].time, want[d].time) << c.what;
            EXPECT_FLOAT_EQ(got[d].value, want[d].value) << c.what << " day " << d;
        }
        ASSERT_NE(m_item.LoadStatData(), nullptr);
        EXPECT_EQ(m_item.LoadStatData()->GetCount(), static_cast<int>(want.size()));
    }
}

TEST_F(ExtDataCompute, WithoutBlocksTheRangeIsEveryQuotedSecurityIndicesIncluded)
{
    CStkMarket& tw = m_store.Market("TW");
    const StkHandle index = m_store->AddStk(&tw, "IX0001", "加權指數", {});
    index->SetFlags(STK_FLAG_INDEX);
    // Only the index and one security get a report time, which is what makes them count as quoted;
    // the other two stay out. The result is compared as a set, since this case sets no order.
    index->GetReport().time = Day(4);
    m_stks[1]->GetReport().time = Day(4);
    m_item.m_aBlocks.clear();
    const StkArray quoted = m_item.CollectRange();
    EXPECT_EQ((std::set<StkHandle>{quoted.begin(), quoted.end()}), (std::set<StkHandle>{index, m_stks[1]}));
    // With blocks: each security once, in block order.
    CStkBlock other("其他", 0);
    other.AddStk(m_stks[2], true);
    other.AddStk(m_stks[0], true);
    // The security in both blocks keeps its first place: the first block gives [2] and [0], and
    // the second adds only [1].
    m_item.m_aBlocks = {&other, &m_block};
    EXPECT_EQ(m_item.CollectRange(), (StkArray{m_stks[2], m_stks[0], m_stks[1]}));
}

TEST_F(ExtDataCompute, AOneMinuteItemAsksOnceAndUpdatesOnlyTheLatestDay)
{
    m_item.m_nPeriod = PERIOD_MIN1;
    m_item.m_aBlocks = {};
    CStkBlock one("一", 0);
    one.AddStk(m_stks[0], true);
    m_item.m_aBlocks = {&one};
    // Two older days are stored beforehand. Yes to the question must leave them as they are and
    // add only the latest day, with the value 8.
    PutSlot(m_stks[0], 2, {{DayTime(0), 1}, {DayTime(1), 2}});
    Store(m_stks[0], {kNone, kNone, kNone, kNone, 8}, PERIOD_MIN1);
    // There is one answer for two computations. If the second one asked again it would get No and
    // the list of questions would grow to two.
    m_sink.answers = {IDYES};
    ASSERT_TRUE(m_item.Compute(0, true));
    EXPECT_EQ(m_sink.asked, std::vector<std::string>{"是否只更新最新交易日數據而保留原來的歷史數據?"});
    EXPECT_EQ(Slot(m_stks[0], 2), (std::map<int, float>{{DayTime(0), 1}, {DayTime(1), 2}, {DayTime(4), 8}}));
    ASSERT_TRUE(m_item.Compute(0, true));  // the answer holds for the run
    EXPECT_EQ(m_sink.asked.size(), 1u);
}

// Three recorded days before the live one; each step back shows that day's one-minute bar.
class CTestRecall : public CExtDataRecall {
public:
    CTestRecall(CTestHisLink& link, StkHandle stk) : m_link(link), m_stk(std::move(stk)) {}
    int GetDayCount() override { return 3; }
    bool StepBack() override
    {
        // The walk starts at index 4, the live day, and ends at 1, so it makes three steps, as
        // many as GetDayCount promises. Day 0 is never shown.
        if (m_nAt == 1)
            return false;
        --m_nAt;
        // The recalled day takes the place of all stored one-minute bars, and the loaded ones are
        // dropped so that the formula sees the change. The close tells the day: index 3 gives 103.
        m_link.storedBars[{m_stk->GetStkLabel(), PERIOD_MIN1}] = {
            MakeBar(MakeTime(kDays[m_nAt], 133000), 0, 0, 0, static_cast<float>(100 + m_nAt), 1, 1)};
        m_stk->FreePeriodData(PERIOD_MIN1);
        steps.push_back(kDays[m_nAt]);
        return true;
    }
    time32_t GetRecallTime() override { return Day(m_nAt); }
    // Counting the calls lets the tests require exactly one, both after a full walk and after a
    // cancel.
    void Leave() override { ++left; }

    std::vector<int> steps;
    int left = 0;

private:
    CTestHisLink& m_link;
    StkHandle m_stk;
    int m_nAt = 4;
};

TEST_F(ExtDataCompute, AOneMinuteItemWalksTheRecallDaysNewestFirstAndStoresThemSorted)
{
    m_item.m_nPeriod = PERIOD_MIN1;
    CStkBlock one("一", 0);
    one.AddStk(m_stks[0], true);
    m_item.m_aBlocks = {&one};
    Store(m_stks[0], {kNone, kNone, kNone, kNone, 8}, PERIOD_MIN1);
    CTestRecall recall(m_link, m_stks[0]);
    // The second question comes only after No to the first: keeping the old history would leave
    // the recalled days no place.
    m_sink.answers = {IDNO, IDYES};
    ASSERT_TRUE(m_item.Compute(0, true, &recall));
    EXPECT_EQ(m_sink.asked, (std::vector<std::string>{"是否只更新最新交易日數據而保留原來的歷史數據?",
                                                      "是否將歷史回憶數據加入進來?"}));
    EXPECT_EQ(recall.steps, (std::vector<int>{20240307, 20240306, 20240305}));
    EXPECT_EQ(recall.left, 1);
    // The live day keeps its own 8, and the three recalled days follow with 101 to 103. Nothing is
    // stored for index 0, which the walk does not reach.
    EXPECT_EQ(Slot(m_stks[0], 2), (std::map<int, float>{{DayTime(1), 101}, {DayTime(2), 102}, {DayTime(3), 103},
                                                         {DayTime(4), 8}}));
    EXPECT_NE(std::find(m_sink.texts.begin(), m_sink.texts.end(), "計算(2024/03/06)-收盤..."), m_sink.texts.end());
}

TEST_F(ExtDataCompute, TheRecallIsLeftAfterACancel)
{
    m_item.m_nPeriod = PERIOD_MIN1;
    Store(m_stks[0], {kNone, kNone, kNone, kNone, 8}, PERIOD_MIN1);
    CTestRecall recall(m_link, m_stks[0]);
    m_sink.answers = {IDNO, IDYES};
    // The cancel comes at the first check while storing, after the questions were answered.
    // Nothing is written, Compute returns false, and the recall must still be left once.
    m_sink.cancelAfter = 0;
    EXPECT_FALSE(m_item.Compute(0, true, &recall));
    EXPECT_EQ(recall.left, 1);
    EXPECT_TRUE(Slot(m_stks[0], 2).empty());
}

TEST_F(ExtDataCompute, ACancelWhileStoringKeepsWhatWasStored)
{
    // A fourth security makes two on each side of the cancel.
    m_stks.push_back(m_store->AddStk(&m_store.Market("TW"), "2303", "股2303", {}));
    m_block.AddStk(m_stks.back(), true);
    for (const StkHandle& stk : m_stks) {
        PutSlot(stk, 2, {{DayTime(0), 1}});
        Store(stk, {50});
    }
    // Storing checks once per security: the first two pass and are written with 50, and the third
    // check cancels. What was written is not taken back, and the remaining two keep their old 1.
    m_sink.cancelAfter = 2;
    EXPECT_FALSE(m_item.Compute(0, true));
    for (size_t i = 0; i < m_stks.size(); ++i)
        EXPECT_EQ(Slot(m_stks[i], 2), (std::map<int, float>{{DayTime(0), i < 2 ? 50.0f : 1.0f}})) << i;
}

TEST_F(ExtDataCompute, OneComputationAtATime)
{
    Store(m_stks[0], {5});
    CExtDataDefine other;
    other.m_pFormula = &m_close;
    // The run claims the one computation there can be from its construction on. While it exists,
    // an item's Compute, a second run and the distribution's RunAll are all refused.
    CExtDataRun run(other, nullptr);
    ASSERT_TRUE(run.IsActive());
    EXPECT_FALSE(m_item.Compute(0, true));
    EXPECT_FALSE(CExtDataRun(m_item, nullptr).IsActive());
    EXPECT_TRUE(Slot(m_stks[0], 2).empty());
    CEstDataDistribute distribution;
    distribution.m_pFormula = &m_close;
    distribution.m_aBlocks = {&m_block};
    EXPECT_EQ(distribution.RunAll(), 0);
    // The refusal comes before the distribution collects its securities, so the list stays as
    // empty as it was.
    EXPECT_TRUE(distribution.GetStocks().empty());
}

TEST_F(ExtDataCompute, RunStockFormulaGivesADaysLastBarOnMinutePeriods)
{
    auto& five = m_link.storedBars[{m_stks[0]->GetStkLabel(), PERIOD_MIN5}];
    // Each day has a morning and a closing bar, and only the closing one may show: 2 and 4, not 1
    // and 3.
    for (const auto& [date, clock, close] : {std::tuple{kDays[0], 93000, 1.0f}, {kDays[0], 133000, 2.0f},
                                             {kDays[1], 93000, 3.0f}, {kDays[1], 133000, 4.0f}})
        five.push_back(MakeBar(MakeTime(date, clock), close, close, close, close, 1, 1));
    Store(m_stks[0], {7, 8, 9});
    const struct {
        int period;
        std::vector<tagESTDATA> want;
    } cases[] = {
        {PERIOD_MIN5, {{DayTime(0), 2}, {DayTime(1), 4}}},
        {PERIOD_DAY, {{DayTime(0), 7}, {DayTime(1), 8}, {DayTime(2), 9}}},
    };
    for (const auto& c : cases) {
        m_item.m_nPeriod = c.period;
        // The run lives for one pass of the loop and gives up its claim at the end, which lets the
        // next case start its own. RunStockFormula writes its records into the run's shared
        // buffer.
        CExtDataRun run(m_item, nullptr);
        ASSERT_EQ(m_item.RunStockFormula(m_stks[0], run.Shared(), false), static_cast<int>(c.want.size())) << c.period;
        const auto* got = reinterpret_cast<const tagESTDATA*>(run.Shared().GetData());
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(got[i].time, c.want[i].time) << c.period << " " << i;
            EXPECT_EQ(got[i].value, c.want[i].value) << c.period << " " << i;
        }
        // Passing true leaves only the latest day, so the single record holds the last expected
        // value.
        EXPECT_EQ(m_item.RunStockFormula(m_stks[0], run.Shared(), true), 1);
        EXPECT_EQ(reinterpret_cast<const tagESTDATA*>(run.Shared().GetData())->value, c.want.back().value);
    }
    // The run of the last case has ended by now. Without one RunStockFormula returns 0, even with
    // a buffer of the right record size.
    CHisDataBuf outside(sizeof(tagESTDATA), 0);
    EXPECT_EQ(m_item.RunStockFormula(m_stks[0], outside, false), 0);  // no computation runs
}

TEST_F(ExtDataCompute, TheDistributionRunsOverItsBlocksSecuritiesOnce)
{
    Store(m_stks[0], {1, 2});
    Store(m_stks[1], {5});
    Store(m_stks[2], {kNone, 4});
    CStkBlock other("其他", 0);
    other.AddStk(m_stks[1], true);
    other.AddStk(m_stks[0], true);
    CEstDataDistribute distribution;
    distribution.m_pFormula = &m_close;
    distribution.SetStocks({m_stks[2]});
    // The distribution takes its days as plain dates such as 20240304, not as the time keys used
    // in the stored records.
    distribution.SetValues(m_stks[2], {{kDays[0], 3}});
    // RunAll gives up before it touches the securities and values set by hand, so the day can
    // still be calculated from them.
    ASSERT_EQ(distribution.RunAll(), 0);  // no blocks: the values stay
    distribution.CalcDay(kDays[0]);
    EXPECT_EQ(distribution.m_aValues, std::vector<float>{3});

    distribution.m_aBlocks = {&other, &m_block};
    ASSERT_EQ(distribution.RunAll(), 1);
    // Securities come in block order, and one that is in both blocks appears once, where it was
    // first met: [1] and [0] from the first block, then [2].
    EXPECT_EQ(distribution.GetStocks(), (StkArray{m_stks[1], m_stks[0], m_stks[2]}));
    distribution.CalcDay(kDays[1]);
    // The security with the single bar has no value on the second day and is left out, so 2 and 4
    // remain, with a mean of 3.
    EXPECT_EQ(distribution.m_aValues, (std::vector<float>{2, 4}));
    EXPECT_EQ(distribution.m_pMaxStk, m_stks[2]);
    EXPECT_FLOAT_EQ(distribution.m_fMean, 3);
}

}  // namespace
