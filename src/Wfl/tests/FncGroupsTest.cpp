// The evaluators of two to six arguments, through formulas and through calls on the stack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "Wfl/FormulaMailer.h"
#include "Wfl/PatternColumns.h"
#include "Wfl/FncIds.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"

using namespace wfltest;

namespace {

// Reaches the built-ins in two ways: LineOf runs a formula and gives its first line, while Call
// works on arguments the test pushed itself. TearDown empties the stack, so a test may leave its
// last result there.
class FncGroupsTest : public CRunnerTest {
protected:
    // The first valid index and the item at bar of the formula's first line.
    const CDataArray& LineOf(const std::string& source)
    {
        // The empty static array gives a run without results something to refer to. Tests finish
        // reading one line before they run the next formula, since the line belongs to the
        // runner's results.
        static const CDataArray none;
        EXPECT_EQ(Run(source), RUN_OK) << source;
        return runner.GetResultCount() > 0 ? Line(0) : none;
    }

    void PushSeriesOf(const std::vector<float>& items, int first)
    {
        // first is the index of the first valid item; -1 makes a series without values, whatever
        // the items hold.
        CDataArray series(static_cast<int>(items.size()), first);
        for (size_t i = 0; i < items.size(); ++i)
            series[static_cast<int>(i)] = items[i];
        runner.PushSeries(&series);
    }

    // Calls the built-in on what the test pushed; the one slot it leaves.
    const tagSTACK_SLOT& Call(int id)
    {
        runner.CallInnerFunc(static_cast<unsigned>(id));
        EXPECT_EQ(runner.GetRunError(), RUN_OK);
        // Exactly one slot must remain, so a test pops the result before it pushes the arguments
        // of its next call. Values needed after that pop are copied first.
        EXPECT_EQ(runner.GetUsedSlots(), 1);
        return runner.SlotFromTop(0);
    }

    void TearDown() override { runner.Pop(runner.GetUsedSlots()); }
};

// A window of n bars has its first value at index n - 1: MA over 10 starts at 9, and MA over 101
// never starts on 100 bars. SUM with a series period differs and has values from bar 0.
TEST_F(FncGroupsTest, WindowsOfFixedAndSeriesPeriods)
{
    EXPECT_EQ(LineOf("X:MA(CLOSE,10);").GetFirstValid(), 9);
    EXPECT_FLOAT_EQ(LineOf("X:MA(CLOSE,10);")[9], 102.25f);
    EXPECT_EQ(LineOf("N:=C*0+10; X:MA(CLOSE,N);").GetFirstValid(), 9);
    EXPECT_EQ(LineOf("N:=C*0+10; X:SUM(CLOSE,N);").GetFirstValid(), 0);
    EXPECT_EQ(LineOf("X:MA(C,101);").GetFirstValid(), -1);
    EXPECT_EQ(LineOf("X:KGUA(0,0);").GetFirstValid(), 2);
    PushSeriesOf(std::vector<float>(100, 1.0f), 0);
    runner.PushNumber(1);
    EXPECT_EQ(Call(FNC_KGUA).pSeries->GetFirstValid(), -1) << "KGUA with a series";
}

TEST_F(FncGroupsTest, TwoNumbersGiveANumberWhereTheFunctionHasANumberForm)
{
    runner.PushNumber(3);
    runner.PushNumber(5);
    const tagSTACK_SLOT& max = Call(FNC_MAX);
    EXPECT_EQ(max.nKind, VT_NUMBER);
    EXPECT_EQ(max.fValue, 5.0f);
    runner.Pop(1);

    runner.PushNumber(9.53f);
    runner.PushNumber(2);
    // 9.53f is stored slightly below 9.53, so its second decimal is cut to 2 and the digits add up
    // to 9 + 5 + 2 = 16, not 17.
    EXPECT_EQ(Call(FNC_NUMBERSUM).fValue, 16.0f);
    runner.Pop(1);

    runner.PushNumber(1130101);
    runner.PushNumber(1130201);
    // The dates are 2013-01-01 and 2013-02-01, written with the year less 1900.
    EXPECT_EQ(Call(FNC_DATEDIFF).fValue, 31.0f);
    runner.Pop(1);

    // The time is written as hours, minutes and seconds, and the addend is in seconds: 9:30:00
    // plus 300 is 9:35:00. Passing midnight wraps, so 235959 plus 1 gives 0.
    runner.PushNumber(93000);
    runner.PushNumber(300);
    const tagSTACK_SLOT& time = Call(FNC_TIMEADD);
    ASSERT_EQ(time.nKind, VT_SERIES) << "TIMEADD always gives a series";
    EXPECT_EQ(time.pSeries->GetFirstValid(), 0);
    EXPECT_EQ((*time.pSeries)[99], 93500.0f);
    runner.Pop(1);

    runner.PushNumber(235959);
    runner.PushNumber(1);
    EXPECT_EQ((*Call(FNC_TIMEADD).pSeries)[0], 0.0f);
    runner.Pop(1);

    runner.PushNumber(2);
    runner.PushNumber(3);
    const tagSTACK_SLOT& ma = Call(FNC_MA);
    ASSERT_EQ(ma.nKind, VT_SERIES) << "MA of two numbers runs over a constant series";
    EXPECT_EQ(ma.pSeries->GetFirstValid(), 2);
}

// Takes one function each of two, three, four and six arguments and gives it a single number.
// SetError puts the state back before each pass, so that the error read afterwards belongs to this
// call.
TEST_F(FncGroupsTest, TooFewArgumentsEndTheRun)
{
    for (const int id : {FNC_MA, FNC_SMA, FNC_SETVAL, FNC_LINEVALUE}) {
        runner.SetError(RUN_OK);
        runner.PushNumber(1);
        runner.CallInnerFunc(static_cast<unsigned>(id));
        EXPECT_EQ(runner.GetRunError(), RUN_ERR_BAD_CODE) << id;
        EXPECT_EQ(runner.GetUsedSlots(), 1) << "nothing is popped";
        runner.Pop(1);
    }
    runner.SetError(RUN_OK);
}

// The line has values from bar 0 and reads 0 until the condition first holds. From then on the
// latest true bar counts, so bar 4 still shows the close of bar 2.
TEST_F(FncGroupsTest, ValueWhenHoldsTheLatestTrueValue)
{
    const CDataArray& line = LineOf("X:VALUEWHEN(C>O,C);");
    ASSERT_EQ(line.GetFirstValid(), 0);
    // Bars where i % 3 == 2 open below the close.
    EXPECT_EQ(line[0], 0.0f);
    EXPECT_EQ(line[1], 0.0f);
    EXPECT_EQ(line[2], bars[2].fClose);
    EXPECT_EQ(line[4], bars[2].fClose);
    EXPECT_EQ(line[5], bars[5].fClose);
}

// The variable is passed by its symbol index, and bounds count from 1, so bound 10 makes index 9
// the first valid one. The steps build on one another: the first turns the number 7 into a series,
// the second moves the start down to index 4, and 0 and 200 (more than the 100 bars) leave no
// valid item.
TEST_F(FncGroupsTest, LowerBoundOfAVariable)
{
    // An index equal to the count is not taken by an existing symbol.
    const int symbol = runner.GetSymbolCount();
    CSymtabNode& node = *runner.GetSymbol(symbol);
    node.m_nValueType = VT_NUMBER;
    node.m_fValue = 7;
    const struct { float bound; int first; } steps[] = {{10, 9}, {5, 4}, {0, -1}, {200, -1}};
    for (const auto& s : steps) {
        runner.PushNumber(static_cast<float>(symbol));
        runner.PushNumber(s.bound);
        const float pushed = Call(FNC_SETLBOUND).fValue;
        runner.Pop(1);
        EXPECT_EQ(pushed, s.bound > 100 ? 0.0f : s.bound);
        ASSERT_EQ(node.m_nValueType, VT_SERIES);
        EXPECT_EQ(node.m_pSeries->GetFirstValid(), s.first);
        if (s.bound == 5) {
            EXPECT_EQ((*node.m_pSeries)[4], 0.0f) << "lowering the bound uncovers zeros";
            EXPECT_EQ((*node.m_pSeries)[8], 0.0f);
            EXPECT_EQ((*node.m_pSeries)[9], 7.0f);
        }
    }
}

// A blank text stands for the runner's own stock. A security that is not found gives the number 0
// without ending the run.
TEST_F(FncGroupsTest, QuoteAndFinanceOfAnotherSecurity)
{
    runner.PushNumber(20);
    runner.PushText(" ");
    EXPECT_EQ(Call(FNC_DYNAINFO2).fValue, runner.GetQuoteField(stk, 20));
    runner.Pop(1);
    runner.PushNumber(20);
    runner.PushText("XX9999");
    const tagSTACK_SLOT& missing = Call(FNC_FINANCE2);
    EXPECT_EQ(missing.nKind, VT_NUMBER);
    EXPECT_EQ(missing.fValue, 0.0f);
}

TEST_F(FncGroupsTest, ColourFromThreeBytes)
{
    // Red is the low byte, then green, then blue: a blue of 255 is 255 * 65536 = 16711680. A red
    // of 256 is cut to its low byte, 0, so that green 1 alone leaves 256.
    const struct { float r, g, b, value; } cases[] = {{255, 0, 0, 255}, {0, 0, 255, 16711680}, {256, 1, 0, 256}};
    for (const auto& c : cases) {
        runner.PushNumber(c.r);
        runner.PushNumber(c.g);
        runner.PushNumber(c.b);
        EXPECT_EQ(Call(FNC_COLORRGB).fValue, c.value);
        runner.Pop(1);
    }
    PushSeriesOf(std::vector<float>(100, 9.0f), -1);
    runner.PushNumber(1);
    runner.PushNumber(0);
    EXPECT_EQ(Call(FNC_COLORRGB).fValue, 256.0f) << "a series without value counts as 0";
}

// Stands in for the mail sender and keeps just the subjects, so a test can count the mails.
class CFakeMailer : public CFormulaMailer {
public:
    bool IsFormulaMailOn() const override { return bOn; }
    void SendFormulaMail(const std::string& subject, const std::string&, const std::shared_ptr<CStk>&,
                         const CCompileUnit*, time32_t, int) override
    {
        subjects.push_back(subject);
    }
    bool bOn = false;
    std::vector<std::string> subjects;
};

// The result tells whether mail is on, not whether a mail went out: a condition of 0.00001 returns
// 1 yet sends nothing. With the switch off, even a condition of 1 returns 0 and records no
// subject.
TEST_F(FncGroupsTest, SendMailAnswersTheSwitch)
{
    CFakeMailer mailer;
    SetFormulaMailer(&mailer);
    const auto send = [&](float cond) {
        runner.PushNumber(cond);
        runner.PushText("subject");
        runner.PushText("content");
        const float result = Call(FNC_SENDMAIL).fValue;
        runner.Pop(1);
        return result;
    };
    EXPECT_EQ(send(1), 0.0f);
    mailer.bOn = true;
    EXPECT_EQ(send(0.00001f), 1.0f);
    EXPECT_TRUE(mailer.subjects.empty()) << "the test is strictly above 0.00001";
    EXPECT_EQ(send(1), 1.0f);
    EXPECT_EQ(mailer.subjects.size(), 1u);
    // The mailer is a local object registered by pointer, so it must be taken out before it is
    // destroyed.
    SetFormulaMailer(nullptr);
}

TEST_F(FncGroupsTest, ThreeNumbersFoldOrRunTheNumberKernel)
{
    // BETWEEN accepts its bounds in either order and excludes them: 3 lies between 5 and 1, but 5
    // does not lie between 5 and 6. RANGE wants the lower bound first, so 3, 5, 1 gives 0.
    const struct { int id; float a, b, c, value; } folds[] = {
        {FNC_BETWEEN, 3, 1, 5, 1}, {FNC_BETWEEN, 3, 5, 1, 1}, {FNC_RANGE, 3, 5, 1, 0}, {FNC_BETWEEN, 5, 5, 6, 0}};
    for (const auto& f : folds) {
        runner.PushNumber(f.a);
        runner.PushNumber(f.b);
        runner.PushNumber(f.c);
        const tagSTACK_SLOT& slot = Call(f.id);
        EXPECT_EQ(slot.nKind, VT_NUMBER);
        EXPECT_EQ(slot.fValue, f.value);
        runner.Pop(1);
    }
    runner.PushNumber(5);
    runner.PushNumber(3);
    runner.PushNumber(1);
    EXPECT_EQ(Call(FNC_SMA).pSeries->GetFirstValid(), -1) << "SMA of three numbers";
    runner.Pop(1);
    runner.PushNumber(1);
    runner.PushNumber(5);
    runner.PushNumber(1);
    EXPECT_EQ(Call(FNC_PEAKA).pSeries->GetFirstValid(), -1) << "the absolute forms need a series";
    runner.Pop(1);
    EXPECT_GE(LineOf("X:PEAK(1,0.3,1);").GetFirstValid(), 0) << "the highs of the bars turn by 0.5 percent";
    EXPECT_EQ(LineOf("X:SAR(10,2,20);").GetFirstValid(), 10);
    // SMA starts at bar 1, before a full period of 3 bars, unlike MA.
    EXPECT_EQ(LineOf("X:SMA(C,3,1);").GetFirstValid(), 1);
}

TEST_F(FncGroupsTest, IfChoosesTextsAndNumbersByTheLastBar)
{
    runner.PushNumber(1);
    runner.PushNumber(2);
    runner.PushNumber(3);
    const tagSTACK_SLOT& number = Call(FNC_IF);
    EXPECT_EQ(number.nKind, VT_NUMBER);
    EXPECT_EQ(number.fValue, 2.0f);
    runner.Pop(1);

    // A text result is one value and not one per bar, so the last bar of the condition decides.
    // With series branches, as in the formula below, the choice is made bar by bar.
    std::vector<float> cond(100, 0.0f);
    cond[99] = 1;
    PushSeriesOf(cond, 0);
    runner.PushText("up");
    runner.PushText("down");
    const tagSTACK_SLOT& text = Call(FNC_IF);
    EXPECT_EQ(text.nKind, VT_TEXT);
    EXPECT_EQ(text.strText, "up");
    runner.Pop(1);

    const CDataArray& line = LineOf("X:IF(C>O,H,L);");
    EXPECT_EQ(line[2], bars[2].fHigh);
    EXPECT_EQ(line[3], bars[3].fLow);
}

// GRTSCH takes its three arguments off the stack and ends without a run error; its result is a
// series with no valid item.
TEST_F(FncGroupsTest, FunctionsOfLaterDataAreNotAvailableYet)
{
    runner.PushText("2330");
    runner.PushNumber(1);
    runner.PushNumber(1);
    const tagSTACK_SLOT& slot = Call(FNC_GRTSCH);
    ASSERT_EQ(slot.nKind, VT_SERIES);
    EXPECT_EQ(slot.pSeries->GetFirstValid(), -1);
}

// The sorts work in place on elements n1 to n2, counted from 1. n2 is cut to the array size and
// the result is n2 - n1 + 1, even when negative: 1 to 10 on five items gives 5, 8 to 3 gives -4,
// and 99 to 100 on four items gives 4 - 99 + 1 = -94.
TEST_F(FncGroupsTest, SortAnArrayVariable)
{
    const int symbol = runner.GetSymbolCount();
    CSymtabNode& node = *runner.GetSymbol(symbol);
    const auto fill = [&](std::vector<float> items) {
        node.m_bArray = 1;
        node.m_nElemCount = node.m_nCapacity = static_cast<int>(items.size());
        node.m_pElements = std::make_unique<float[]>(items.size());
        std::copy(items.begin(), items.end(), node.m_pElements.get());
    };
    const auto items = [&] { return std::vector<float>(node.m_pElements.get(), node.m_pElements.get() + node.m_nElemCount); };
    const auto sort = [&](int id, float d, float n1, float n2) {
        runner.PushArrayRef(symbol);
        runner.PushNumber(d);
        runner.PushNumber(n1);
        runner.PushNumber(n2);
        const float count = Call(id).fValue;
        runner.Pop(1);
        return count;
    };
    fill({5, 3, 4, 1, 2});
    EXPECT_EQ(sort(FNC_SORT, 0, 1, 10), 5.0f);
    EXPECT_EQ(items(), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sort(FNC_SORT, 0, 8, 3), -4.0f);
    EXPECT_EQ(items(), (std::vector<float>{1, 2, 3, 4, 5})) << "unchanged";
    EXPECT_EQ(sort(FNC_SORT, 0.9f, 2, 4), 3.0f);
    // A direction of -1 sorts descending, where 0 sorted ascending.
    EXPECT_EQ(sort(FNC_SORT, -1, 1, 10), 5.0f);
    EXPECT_EQ(items(), (std::vector<float>{5, 4, 3, 2, 1}));
    fill({9, 3, 1, 2, 8});
    // Positions count within the whole array, not the slice: of 3, 1, 2 at places 2 to 4, the 1
    // stands at 3, the 2 at 4 and the 3 at 2. The elements outside the slice receive their own
    // positions, 1 and 5.
    EXPECT_EQ(sort(FNC_SORTPOS, 0, 2, 4), 3.0f);
    EXPECT_EQ(items(), (std::vector<float>{1, 3, 4, 2, 5})) << "3, 1, 2 gives the positions of 1, 2, 3";
    fill({std::nanf(""), 2, std::nanf(""), 1});
    EXPECT_EQ(sort(FNC_SORT, 0, 1, 4), 4.0f);
    EXPECT_EQ(items()[0], 1.0f) << "values that do not compare go last";
    EXPECT_EQ(sort(FNC_SORT, 0, 99, 100), -94.0f) << "a start beyond the size touches nothing";

    // A plain number takes the place of the array reference here; the answer is a count of 0,
    // without a run error.
    runner.PushNumber(60000);
    runner.PushNumber(0);
    runner.PushNumber(1);
    runner.PushNumber(3);
    EXPECT_EQ(Call(FNC_SORT).fValue, 0.0f) << "no such variable";
}

// The text names the formula and its line without regard to case, and its arguments replace the
// defaults: P2 becomes 12, so the line is a 12-bar mean that starts at bar 11 and on bar 99 covers
// bars 88 to 99.
TEST_F(FncGroupsTest, IndicatorOfAnotherFormula)
{
    ASSERT_EQ(library.Add("MA", 0, "INPUT: P1(5,1,100,1), P2(10,1,100,1); MA1:MA(C,P1); MA2:MA(C,P2);"), 0);
    const CDataArray& line = LineOf("X:STKINDI('','ma.ma2(8,12)',0,-1);");
    EXPECT_EQ(line.GetFirstValid(), 11);
    double sum = 0;
    for (int i = 88; i < 100; ++i)
        sum += bars[static_cast<size_t>(i)].fClose;
    EXPECT_NEAR(line[99], sum / 12, 1e-3);
}

TEST_F(FncGroupsTest, TemplateCorrelationNeedsAPattern)
{
    EXPECT_EQ(LineOf("X:CORRTPL('UP',C,3,2);").GetFirstValid(), -1) << "no pattern library";
    // Returning false, as for column 2, leaves the line without values. The pattern has five
    // items: a last argument of 0 gives values from bar 4, where the first window of five ends,
    // and 2 gives them on the last two bars, 98 and 99.
    SetPatternColumnSource([](const std::string& name, int column, std::vector<float>& values) {
        if (name != "UP" || column != 3)
            return false;
        values = {1, 2, 3, 4, 5};
        return true;
    });
    const CDataArray& two = LineOf("X:CORRTPL('UP',C,3,2);");
    EXPECT_EQ(two.GetFirstValid(), 98);
    EXPECT_NEAR(two[99], 1.0f, 1e-5) << "closes rise by a constant step";
    EXPECT_EQ(LineOf("X:CORRTPL('UP',C,3,0);").GetFirstValid(), 4);
    EXPECT_EQ(LineOf("X:CORRTPL('UP',C,2,0);").GetFirstValid(), -1);
    SetPatternColumnSource(nullptr);
}

// On a true bar SETVAL takes its second argument; on the next two bars it holds the fourth as it
// stood on the true bar. Bars 3 and 4 therefore show C - O of bar 2, and bar 5, true again, shows
// its own close.
TEST_F(FncGroupsTest, SetValAndBranchCombinations)
{
    const CDataArray& set = LineOf("X:SETVAL(C>O,C,2,C-O);");
    EXPECT_EQ(set.GetFirstValid(), 0);
    EXPECT_FLOAT_EQ(set[3], bars[2].fClose - bars[2].fOpen);
    EXPECT_FLOAT_EQ(set[4], bars[2].fClose - bars[2].fOpen);
    EXPECT_FLOAT_EQ(set[5], bars[5].fClose);
    EXPECT_EQ(LineOf("X:DZXH(8,0,4,-1);")[50], 1.0f);
}

// The marks give price 10 on bar 10 and 40 on bar 30, a slope of 30 / 20 = 1.5: bar 20 reads 25
// and bar 50 reads 10 + 40 * 1.5 = 70. On the logarithmic scale the middle is the geometric mean,
// the root of 10 * 40, which is 20. Without expand the line starts at its first point, with it at
// bar 0.
TEST_F(FncGroupsTest, LineThroughTwoMarkedBars)
{
    std::vector<float> c1(100, 0.0f), c2(100, 0.0f);
    c1[10] = 1;
    c1[20] = 0.5f;  // truncates to 0
    c2[30] = 1;
    const auto line = [&](float expand, float log) {
        PushSeriesOf(c1, 0);
        runner.PushNumber(10);
        PushSeriesOf(c2, 0);
        runner.PushNumber(40);
        runner.PushNumber(expand);
        runner.PushNumber(log);
        // The slot owns the series behind this raw pointer, so the checks read it before they pop
        // the slot.
        return Call(FNC_LINEVALUE).pSeries.get();
    };
    const CDataArray* linear = line(0, 0);
    EXPECT_EQ(linear->GetFirstValid(), 10);
    EXPECT_FLOAT_EQ((*linear)[20], 25.0f);
    EXPECT_FLOAT_EQ((*linear)[50], 70.0f);
    runner.Pop(1);
    const CDataArray* expanded = line(1, 1);
    EXPECT_EQ(expanded->GetFirstValid(), 0);
    EXPECT_NEAR((*expanded)[20], 20.0f, 1e-3) << "straight on a logarithmic scale";
    runner.Pop(1);

    std::fill(c2.begin(), c2.end(), 0.0f);
    c2[0] = 1;
    EXPECT_EQ(line(0, 0)->GetFirstValid(), -1) << "no earlier point before the first bar";
    runner.Pop(1);
    runner.PushNumber(1);
    runner.PushNumber(2);
    runner.PushNumber(3);
    runner.PushNumber(4);
    runner.PushNumber(5);
    // Calls the evaluator of five arguments directly instead of through a function id; five plain
    // numbers give a series with no valid item.
    runner.CallFuncGroup5();
    EXPECT_EQ(runner.SlotFromTop(0).pSeries->GetFirstValid(), -1);
}

}  // namespace
