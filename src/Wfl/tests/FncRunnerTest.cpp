/*
 * Drives the formula runner through whole runs, from source text (Run) or from instruction lists
 * put together by hand (CodeUnit), and checks error codes, output lines and leftover stack slots.
 * The hand-made lists set up states directly, such as an operator that lacks an operand. Several
 * tests run one runner repeatedly, because it matters what lasts between runs: parameter values
 * stay, while reference slots, a cancel request and a full stack do not carry over.
 */
#include "Wfl/FncRunner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "RunnerFixture.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"

using namespace wfltest;

namespace {

class FncRunnerTest : public CRunnerTest {};

TEST_F(FncRunnerTest, OutputLinesFromNumbersAndSeries)
{
    ASSERT_EQ(Run("A:3; B:C-O; N:=4; D:N*2;"), RUN_OK);
    // N:=4 is a variable, not an output, so three lines result and Line(2) is D, 4*2 = 8.
    ASSERT_EQ(runner.GetResultCount(), 3);
    EXPECT_EQ(Line(0).GetFirstValid(), 0);
    EXPECT_EQ(Line(0).GetSize(), 100);
    EXPECT_FLOAT_EQ(Line(0)[99], 3.0f);
    EXPECT_FLOAT_EQ(Line(1)[4], bars[4].fClose - bars[4].fOpen);
    EXPECT_FLOAT_EQ(Line(2)[50], 8.0f);
    // A second run over the same binding gives the same lines.
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(Line(1)[4], bars[4].fClose - bars[4].fOpen);
}

TEST_F(FncRunnerTest, AnOutputLeftWithoutValueHasNoValidItem)
{
    // Pushes no value and stores it in symbol 0. The unit is made by hand, so its symbol map and
    // result entry are filled in here too. The line must still exist, with -1 as its first valid
    // index.
    auto unit = CodeUnit({PushNum(kNoValue), Instr(OP_STORE, 0)});
    unit->m_aSymbolMap = {0};
    unit->m_aResults.resize(1);
    runner.SetFormula(unit);
    ASSERT_EQ(runner.Run(), RUN_OK);
    ASSERT_EQ(runner.GetResultCount(), 1);
    EXPECT_EQ(Line(0).GetFirstValid(), -1);
}

TEST_F(FncRunnerTest, ParametersTakeDefaultsAndGivenValues)
{
    ASSERT_EQ(Run("INPUT: N(5,1,100,1), M(7,1,100,1); X:N*10+M;"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], 57.0f);
    const float values[] = {2.0f, 3.0f, 99.0f};
    // One value more than there are parameters: 99 is ignored and X is 2*10+3 = 23.
    runner.SetParamValues(3, values);
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], 23.0f);
    // A null array leaves the values given before in force.
    runner.SetParamValues(1, nullptr);
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], 23.0f);
}

TEST_F(FncRunnerTest, SubscriptsOfSeriesVariables)
{
    // Subscripts count from 1 and get a tenth added before truncation: 1.95 becomes 2.05, then 2,
    // which is index 1. With 100 bars, 0 and 101 both lie outside.
    ASSERT_EQ(Run("X:=C; A:X[1]; B:X[1.95];"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], bars[0].fClose);
    EXPECT_FLOAT_EQ(Line(1)[0], bars[1].fClose);  // trunc(2.05) - 1
    EXPECT_EQ(Run("X:=C; A:X[0];"), RUN_ERR_SUBSCRIPT);
    EXPECT_EQ(runner.GetResultCount(), 0);
    EXPECT_EQ(Run("X:=C; A:X[101];"), RUN_ERR_SUBSCRIPT);
}

TEST_F(FncRunnerTest, ErrorsThatStopTheRun)
{
    // An array may have up to 65535 items. For an indexed store the subscript lies below the
    // value: 4 is pushed before 1 and is past the end of 3 items.
    const struct {
        const char* what;
        std::vector<tagFNC_INSTR> code;
        int error;
    } cases[] = {
        {"no code", {}, RUN_ERR_BAD_CODE},
        {"unknown function", {Instr(12345)}, RUN_ERR_BAD_CODE},
        {"operator without operands", {PushNum(1), Instr(OP_ADD)}, RUN_ERR_BAD_CODE},
        {"array of size 0", {PushNum(0), Instr(OP_DECLARRAY, 0)}, RUN_ERR_BAD_CODE},
        {"array of size 65536", {PushNum(65536), Instr(OP_DECLARRAY, 0)}, RUN_ERR_BAD_CODE},
        {"array of size 65535", {PushNum(65535), Instr(OP_DECLARRAY, 0)}, RUN_OK},
        {"array subscript 0", {PushNum(3), Instr(OP_DECLARRAY, 0), PushNum(0), Instr(OP_LOADVAR, 0 | 1u << 16)},
         RUN_ERR_SUBSCRIPT},
        {"array subscript past the end",
         {PushNum(3), Instr(OP_DECLARRAY, 0), PushNum(4), PushNum(1), Instr(OP_STORE, 0 | 1u << 24)}, RUN_ERR_SUBSCRIPT},
        {"array fill of a series", {Instr(5), Instr(OP_STORE, 0 | 1u << 16), PushNum(1), Instr(OP_INITARRAY, 0)},
         RUN_ERR_BAD_CODE},
        {"store past 255 symbols without a symbol map", {PushNum(1), Instr(OP_STORE, 300)}, RUN_ERR_BAD_CODE},
        {"script text", {Instr(OP_SCRIPT, 0)}, RUN_ERR_NO_SCRIPT},
    };
    // One runner takes all the cases in turn, so a failed run must not spoil the next. The case
    // that succeeds has no outputs, hence 0 results there too.
    for (const auto& c : cases) {
        runner.SetFormula(CodeUnit(c.code));
        EXPECT_EQ(runner.Run(), c.error) << c.what;
        EXPECT_EQ(runner.GetResultCount(), 0) << c.what;
    }
}

// A file that cannot be read gives an empty text, which the caller has to check.
std::string ReadTestFile(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A loop that never ends, in source and as verified code jumping backwards: each stops within
// its step budget, and on its owner's cancel, with a run error and no results.
TEST_F(FncRunnerTest, EndlessLoopsStopAtTheStepBudgetAndOnCancel)
{
    const std::string endless = ReadTestFile("wfl-while-loop-hang.txt");
    ASSERT_FALSE(endless.empty());
    ASSERT_EQ(library.Add("TEST", 1, endless), 0);
    const std::shared_ptr<const CCompileUnit> compiled = library.Get("TEST", 1);
    // Pushes 1, which does not take the jump to 3, the end of the code, then jumps back to 0: a
    // round of three instructions without an exit.
    const std::shared_ptr<const CCompileUnit> backwards = CodeUnit({PushNum(1), Instr(OP_JUMPFALSE, 3), Instr(OP_JUMP, 0)});
    for (const auto& unit : {compiled, backwards}) {
        runner.SetFormula(unit);
        runner.SetStepBudget(200000);
        EXPECT_EQ(runner.Run(), RUN_ERR_STEP_BUDGET);
        EXPECT_EQ(runner.GetResultCount(), 0);

        runner.SetStepBudget(kMaxRunSteps);
        // The highest budget gives the cancel time to arrive first. Cancel may also come before
        // the thread has entered Run, so a request must survive the start of a run.
        int error = RUN_OK;
        std::thread run([&] { error = runner.Run(); });
        runner.Cancel();
        run.join();
        EXPECT_EQ(error, RUN_ERR_CANCELLED);
        EXPECT_EQ(runner.GetResultCount(), 0);
    }
    // The flag ends with the run it stopped.
    ASSERT_EQ(Run("A:C;"), RUN_OK);
    EXPECT_EQ(runner.GetResultCount(), 1);
}

TEST_F(FncRunnerTest, TheStackHoldsAtMost1023Values)
{
    // Nothing consumes the pushed values, so they are still counted after the run. The 1024th push
    // is the first that fails.
    std::vector<tagFNC_INSTR> code(1023, PushNum(1));
    runner.SetFormula(CodeUnit(code));
    EXPECT_EQ(runner.Run(), RUN_OK);
    EXPECT_EQ(runner.GetUsedSlots(), 1023);
    code.push_back(PushNum(1));
    runner.SetFormula(CodeUnit(code));
    EXPECT_EQ(runner.Run(), RUN_ERR_STACK_FULL);
    // The full stack is emptied by the next run.
    runner.SetFormula(CodeUnit({PushNum(1)}));
    EXPECT_EQ(runner.Run(), RUN_OK);
    EXPECT_EQ(runner.GetUsedSlots(), 1);
}

// A subscript gets a tenth before truncation, a condition does not: 0.9 counts as 0 and jumps,
// where 0.9 + 0.1 would be 1. The jump goes to 3, the end, and leaves the stack empty; otherwise
// the pushed 7 is the one slot in use.
TEST_F(FncRunnerTest, ConditionalJumpTruncatesWithoutTheTenth)
{
    // Jumps over the push of 7 when the condition truncates to 0.
    for (const auto& [condition, taken] : {std::pair{0.9f, true}, std::pair{-1.0f, false}, std::pair{0.0f, true}}) {
        runner.SetFormula(CodeUnit({PushNum(condition), Instr(OP_JUMPFALSE, 3), PushNum(7)}));
        ASSERT_EQ(runner.Run(), RUN_OK);
        EXPECT_EQ(runner.GetUsedSlots(), taken ? 0 : 1) << condition;
    }
}

TEST_F(FncRunnerTest, PeriodRulesOfTheFormula)
{
    auto unit = CodeUnit({PushNum(1)});
    runner.SetFormula(unit);
    auto minutes = MakeHisData(MakeDayBars(10), 4);
    runner.SetHisData(minutes.get());
    // The unit is shared with the runner, so a change to its flags takes effect at the next run
    // without SetFormula.
    unit->m_wCodeFlags = 16;  // day-only
    EXPECT_EQ(runner.Run(), RUN_ERR_DAY_ONLY);
    unit->m_wCodeFlags = 8 | 16;
    // One bit per period number: bit 4 excludes the period 4 bound above. This error is reported
    // even with both flags set.
    unit->m_wExcludedPeriods = 1 << 4;
    EXPECT_EQ(runner.Run(), RUN_ERR_PERIOD_EXCLUDED);
    unit->m_wCodeFlags = 8;
    unit->m_wExcludedPeriods = 0;
    EXPECT_EQ(runner.Run(), RUN_ERR_TICK_ONLY);
    runner.SetHisData(nullptr);  // without a history the rules do not apply
    EXPECT_EQ(runner.Run(), RUN_OK);
    EXPECT_EQ(runner.GetBarCount(), 1);
}

TEST_F(FncRunnerTest, TradeFilterKeepsTheFirstEntryBeforeEachExit)
{
    // BARPOS counts from 1, so the entries lie at indices 5, 7 and 9 and the exit at 8. The entry
    // at 7 follows 5 with no exit between and is dropped; the exit at 8 lets 9 through.
    ASSERT_EQ(Run("ENTERLONG: BARPOS=6 OR BARPOS=8 OR BARPOS=10, TFILTER;\n"
                  "EXITLONG: BARPOS=9;",
                  2),
              RUN_OK);
    ASSERT_EQ(runner.GetResultCount(), 2);
    EXPECT_EQ(runner.GetResult(0).m_nLineWidth, 2);
    EXPECT_EQ(runner.GetResult(1).m_nLineWidth, 4);
    std::vector<int> kept;
    for (int i = 0; i < 100; ++i)
        if (Line(0)[i] > 0)
            kept.push_back(i);
    EXPECT_EQ(kept, (std::vector<int>{5, 9}));
    // Without the filter all three stay.
    ASSERT_EQ(Run("ENTERLONG: BARPOS=6 OR BARPOS=8 OR BARPOS=10;\nEXITLONG: BARPOS=9;", 2), RUN_OK);
    EXPECT_GT(Line(0)[7], 0.0f);
}

TEST_F(FncRunnerTest, ReferenceSlotsAreEmptyAfterARun)
{
    auto other = MakeHisData(MakeDayBars(100), 8);
    (*other)[20].fClose = 555.0f;
    const std::shared_ptr<CStk> second = NewStock("TW", "2317", "鴻海");
    // The binding holds for one run and has to be set again before the next. The 555 at bar 20
    // shows that DATA2 reads this history and not the bound one.
    runner.SetRefStock({second, other.get(), 0, 0});
    ASSERT_EQ(Run("X:DATA2.CLOSE;"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[20], 555.0f);
    // A second run without binding the slot again finds no reference security.
    EXPECT_EQ(runner.Run(), RUN_ERR_NO_DATA_SLOT);
}

TEST_F(FncRunnerTest, AnEmptySlotBesideABoundSlotZeroHasNoValue)
{
    auto other = MakeHisData(MakeDayBars(100), 8);
    runner.SetRefStock({stk, other.get(), 0, 0});
    // With one slot bound, reading an empty one gives a line without values. That run clears the
    // slots, so the same source then finds none bound and fails.
    ASSERT_EQ(Run("X:DATA5.OPEN;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1);
    EXPECT_EQ(Run("X:DATA5.OPEN;"), RUN_ERR_NO_DATA_SLOT);
}

TEST_F(FncRunnerTest, ArraysOfNumbersAndTexts)
{
    // A[3]:=2 declares three items filled with 2; the second becomes 5, and 2+5+2 = 9.
    ASSERT_EQ(Run("VARIABLE: A[3]:=2; A[2]:=5; X:A[1]+A[2]+A[3];"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], 9.0f);
}

TEST_F(FncRunnerTest, LoopsAndIndexedStores)
{
    // C*0 makes M a series with one item per bar for the loop to store into. At I = 1 the item at
    // index 0 gets S = 1, at I = 100 index 99 gets 100.
    ASSERT_EQ(Run("VARIABLE: S:=0, I:=0;\n"
                  "M:=C*0;\n"
                  "FOR I:=1 TO DATACOUNT DO BEGIN\n"
                  "  S:=S+1;\n"
                  "  M[I]:=S;\n"
                  "END;\n"
                  "OUT:M;"),
              RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], 1.0f);
    EXPECT_FLOAT_EQ(Line(0)[99], 100.0f);
}

TEST_F(FncRunnerTest, NeedsBarsTestIncludesEveryBarReadingFunction)
{
    // The operand of a reference packs its parts into bytes. The period sits in the second lowest,
    // 9 being the week, and bits of the highest byte change the answer: 9 << 8 counts for kind 1,
    // but not with 1 << 24 set.
    const struct {
        std::vector<tagFNC_INSTR> code;
        int kind;
        bool expected;
    } cases[] = {
        {{Instr(45184)}, 3, true},   // TR
        {{Instr(49411)}, 3, true},   // LSOLARTERMDATE
        {{Instr(44803)}, 3, true},   // FINDINDEXBYTIME
        {{Instr(45125)}, 3, true},   // OPTIONLASTDAY
        {{Instr(45126)}, 3, true},   // SGXMSCILASTDAY
        {{Instr(52752)}, 3, true},   // FBSTDAT
        {{Instr(52787)}, 3, true},   // GRTSCH
        {{Instr(52788)}, 3, true},   // STKHANDLE
        {{Instr(252)}, 3, false},    // DYNAINFO
        {{Instr(OP_CALLREF)}, 3, true},
        {{Instr(OP_SCRIPT)}, 2, true},
        {{Instr(OP_CALLREF, 128u << 24)}, 2, true},
        {{Instr(OP_CALLREF, 9u << 8)}, 1, true},    // a formula on a longer period than the day
        {{Instr(OP_CALLREF, 1u << 24 | 9u << 8)}, 1, false},
        {{Instr(75)}, 1, true},      // ZIG
        {{Instr(OP_LOADDATA)}, 7, true},
        {{Instr(57633)}, 8, true},
        {{Instr(53104)}, 6, true},
    };
    for (const auto& c : cases) {
        runner.SetFormula(CodeUnit(c.code));
        EXPECT_EQ(runner.HasFuncOfKind(c.kind), c.expected) << c.code[0].nCode << " kind " << c.kind;
    }
}

TEST_F(FncRunnerTest, WithoutBarsPositionsHaveNoValue)
{
    // A bound history with no bars differs from a null one, which counts as one bar: the three
    // outputs exist but hold no valid item.
    auto empty = std::make_unique<CStkHisData>(0, 8);
    runner.SetHisData(empty.get());
    ASSERT_EQ(Run("A:BARSTATUS; B:ISLASTBAR; D:C;"), RUN_OK);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Line(i).GetFirstValid(), -1) << i;
}

TEST_F(FncRunnerTest, ABusyEngineRunnerLeavesReferencesToATemporaryOne)
{
    ASSERT_EQ(library.Add("INNER", 0, "VAL:C*2;"), 0);
    ASSERT_EQ(Run("X:\"INNER.VAL\";"), RUN_OK);
    const float direct = Line(0)[30];
    // Holding the engine runner forces the reference onto another runner, which must give the same
    // value.
    ASSERT_TRUE(engineRunner->TryAcquire());
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[30], direct);
    engineRunner->Release();
    EXPECT_FLOAT_EQ(direct, bars[30].fClose * 2);

    // The engine runner's own references never bind it to itself.
    CFncRunner& engine = *engineRunner;
    engine.SetServices(&data, &library);
    engine.SetStock(stk);
    engine.SetHisData(his.get());
    engine.SetFormula(library.Get("TEST", 0));
    ASSERT_EQ(engine.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(engine.GetResult(0).m_pData->GetData()[30], direct);
}

// Series read in place from the bars and variables, operators taken into their reader's pass and
// smoothings run two at a time must give the floats of their copied, one-at-a-time forms ("*1"
// and a variable store force those): bit for bit, from the same first valid index.
TEST_F(FncRunnerTest, InPlaceFusedAndPairedRunsGiveTheFloatsOfTheirPlainForms)
{
    struct Case {
        const char* fast;
        const char* plain;
    };
    const Case cases[] = {
        {"BARSLAST(C>O)", "BARSLAST((C>O)*1)"},
        {"BARSSINCE(C<=O)", "BARSSINCE((C<=O)*1)"},
        {"BARSLAST(101<C)", "BARSLAST((101<C)*1)"},
        {"ABS(C-O)", "ABS((C-O)*1)"},
        {"ABS(O-110)", "ABS((O-110)*1)"},
        {"ABS(H/L)", "ABS((H/L)*1)"},
        {"MAX(C-O,0)", "MAX((C-O)*1,0)"},
        {"MIN(H-C,0.5)", "MIN((H-C)*1,0.5)"},
        {"BARSLAST(C>O AND H>C)", "BARSLAST((C>O AND H>C)*1)"},
        {"MA(C,5)", "MA(C*1,5)"},
        {"HHV(H,10)", "HHV(H*1,10)"},
        {"LLV(L,1)", "LLV(L*1,1)"},
        {"REF(L,3)", "REF(L*1,3)"},
        {"SUM(V,7)", "SUM(V*1,7)"},
        {"MAX(C,O)", "MAX(C*1,O*1)"},
        {"CROSS(C,110)", "CROSS(C*1,110)"},
        {"(C-O)*(H-L)", "(C*1-O*1)*(H*1-L*1)"},
        {"EMA(C,12)-EMA(C,26)", "A:=EMA(C*1,12);B:=EMA(C*1,26);A-B"},
        {"SMA(MAX(C-REF(C,1),0),6,1)/SMA(ABS(C-REF(C,1)),6,1)*100",
         "U:=SMA(MAX(C-REF(C,1),0),6,1);D:=SMA(ABS(C-REF(C,1)),6,1);U/D*100"},
        {"EMA(EMA(C,3),5)", "A:=EMA(C,3);EMA(A,5)"},
    };
    for (const Case& c : cases) {
        const std::string plain = c.plain;
        // Splits plain at its last semicolon, so that helper assignments stay ahead of R. The last
        // case becomes F:EMA(EMA(C,3),5); A:=EMA(C,3); R:EMA(A,5); while a plain form without a
        // semicolon goes into R whole.
        const size_t last = plain.rfind(';');
        const std::string source = "F:" + std::string(c.fast) + ";\n" + (last == std::string::npos ? "" : plain.substr(0, last + 1))
                                   + "R:" + (last == std::string::npos ? plain : plain.substr(last + 1)) + ";";
        ASSERT_EQ(Run(source), 0) << source;
        const CDataArray& fast = Line(0);
        const CDataArray& reference = Line(1);
        ASSERT_EQ(fast.GetFirstValid(), reference.GetFirstValid()) << c.fast;
        // A first index of -1 would point before the data in the comparison below.
        ASSERT_GE(fast.GetFirstValid(), 0) << c.fast;
        const int first = fast.GetFirstValid();
        // Compares bytes, so a difference in the last bit or in the sign of a zero fails, which
        // EXPECT_FLOAT_EQ would let pass.
        EXPECT_EQ(std::memcmp(fast.GetData() + first, reference.GetData() + first,
                              static_cast<size_t>(fast.GetSize() - first) * sizeof(float)),
                  0)
            << c.fast;
    }
}

// A view of a variable is given its own copy before the variable changes under it.
TEST_F(FncRunnerTest, AStoreToAVariableDoesNotChangeWhatWasReadOfItBefore)
{
    // X becomes C+1 and then its own square, while Z works out the same without a variable. A
    // close of 100 gives 101*101 = 10201 in both.
    ASSERT_EQ(Run("X:=C; X:=X+1; X:=X*X; Y:X; Z:(C+1)*(C+1);"), 0);
    for (int i = 0; i < Line(0).GetSize(); ++i)
        ASSERT_EQ(Line(0)[i], Line(1)[i]) << i;
}

}  // namespace
