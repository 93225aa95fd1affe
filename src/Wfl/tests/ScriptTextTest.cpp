// Script text in formulas: JScript blocks run with WFL, VBScript blocks end the run with error
// 109 (reported once per formula), failures are shown once and the run goes on; and the
// variable access that WFL gives a script.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <thread>

#include "RunnerFixture.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ScriptWFL.h"
#include "Wfl/ScriptWFLEngine.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"

using namespace wfltest;

namespace {

using EKind = CScriptValue::EKind;

CScriptValue Numbers(std::initializer_list<double> values)
{
    std::vector<CScriptValue> items;
    for (double v : values)
        items.push_back(CScriptValue::Number(v));
    return CScriptValue::Array(std::move(items));
}

// Narrows each item from double to float, so that results can be compared exactly with float
// literals and bar prices.
std::vector<float> Floats(const CScriptValue& array)
{
    std::vector<float> out;
    for (const CScriptValue& item : array.GetItems())
        out.push_back(static_cast<float>(item.GetNumber()));
    return out;
}

// The recording sink is reached through a global accessor and keeps its calls, so each test starts
// by clearing it. The constructor also registers the test's own thread as the UI thread: message
// boxes appear for runs on that thread, while runs on a std::thread stay silent. The destructor
// sets the id back to 0 so that no later test inherits it.
class ScriptTextTest : public CRunnerTest {
protected:
    ScriptTextTest()
    {
        GetRecordingUiSink().Clear();
        SetFormulaUiThread(GetCurrentThreadId());
    }
    ~ScriptTextTest() override { SetFormulaUiThread(0); }

    // Runs the source as the formula of that name.
    int RunAs(const std::string& name, const std::string& source)
    {
        // The source goes into the failure text because most formulas here are built at run time.
        // The number passed to Get has to match the one given to Add.
        EXPECT_EQ(library.Add(name, 0, source), 0) << source;
        runner.SetFormula(library.Get(name, 0));
        return runner.Run();
    }
    // The variables of a run that stopped at its script block.
    void RunVariables()
    {
        // There is no SCRIPTTYPE(1) here, so the block ends the run. The assignments before it
        // have already been carried out, and their variables stay readable afterwards. X still
        // holds 2, not the array, which shows that the block itself did not run. A failing ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(RunAs("VARS", "INPUT: N(5); VARIABLE: AR[3] := 4, TX[2] := 'a'; CLOSE1 := C; X := 2; "
                                "T := 'ab'; OUT: C; <%WFL.VarData(\"X\") = Array(1, 2, 3)%> C;"),
                  RUN_ERR_NO_SCRIPT);
    }
    // Goes to the symbol itself, because a run that ended with an error leaves no result line to
    // read width and colour from.
    CSymtabNode& Node(const std::string& name) { return *runner.GetSymbol(runner.FindSymbol(name, 0, -1)); }

    // The texts of the message boxes shown since the fixture began.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            texts.push_back(call.text);
        return texts;
    }
};

// A JScript formula: lines A and B around a block that may set X.
std::string AroundBlock(const std::string& script)
{
    // SCRIPTTYPE(1) makes the block JScript. Line A is computed before the block and line B after
    // it, so B minus A is the value X has once the block is done: 1 if the script did not change
    // it.
    return "T := SCRIPTTYPE(1); X := 1; A: C; <%" + script + "%> B: C + X;";
}

TEST_F(ScriptTextTest, AScriptBlockEndsTheRunAndIsReportedOncePerFormula)
{
    EXPECT_EQ(RunAs("SCRIPTED", "A:C; <%x = 1%> B:C;"), RUN_ERR_NO_SCRIPT);
    // Line A stands before the block, yet it is not delivered either: the error discards the whole
    // result.
    EXPECT_EQ(runner.GetResultCount(), 0);
    // Another stock and a second run of the same formula must not bring up the message again.
    runner.SetStock(NewStock("TW", "2303", "聯電"));
    EXPECT_EQ(runner.Run(), RUN_ERR_NO_SCRIPT);
    std::thread worker([&] {
        CFncRunner other;
        other.SetServices(&data, &library);
        other.SetHisData(his.get());
        other.SetFormula(library.Get("SCRIPTED", 0));
        EXPECT_EQ(other.Run(), RUN_ERR_NO_SCRIPT);
        // SCRIPTED has been reported already and would be silent anyway. This formula has never
        // been reported, so its silence can only come from running on a worker.
        ASSERT_EQ(library.Add("FROMWORKER", 0, "A:C; <%x%> B:C;"), 0);
        other.SetFormula(library.Get("FROMWORKER", 0));
        EXPECT_EQ(other.Run(), RUN_ERR_NO_SCRIPT);
    });
    worker.join();
    // ASSERT rather than EXPECT, since the next line reads element 0.
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u) << "a worker shows nothing";
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "創建腳本引擎失敗\nSCRIPTED");
    // The same block under another name counts as another formula and gets its own message, which
    // brings the total to 2.
    EXPECT_EQ(RunAs("SCRIPTED2", "A:C; <%x = 1%> B:C;"), RUN_ERR_NO_SCRIPT);
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 2u);
    EXPECT_TRUE(runner.HasFuncOfKind(2)) << "what the check text reports";
}

TEST_F(ScriptTextTest, ValuesOfVariablesAndParameters)
{
    RunVariables();
    // The lower-case name finds CLOSE1, so lookup ignores case.
    const CScriptValue close = runner.GetVarData("close1");
    ASSERT_EQ(close.GetKind(), EKind::Array);
    ASSERT_EQ(close.GetItems().size(), 100u);
    EXPECT_EQ(close.GetItems()[99].GetNumber(), bars[99].fClose);
    EXPECT_EQ(runner.GetVarData("N").GetNumber(), 5.0);
    EXPECT_EQ(runner.GetVarData("X").GetNumber(), 2.0);
    EXPECT_EQ(runner.GetVarData("T").GetText(), "ab");
    // AR[3] := 4 puts the 4 into all three elements, not just the first.
    EXPECT_EQ(Floats(runner.GetVarData("AR")), (std::vector<float>{4, 4, 4}));
    ASSERT_EQ(runner.GetVarData("TX").GetItems().size(), 2u);
    EXPECT_EQ(runner.GetVarData("TX").GetItems()[1].GetText(), "a");
    // An unknown name is no error; the caller gets an Empty value.
    EXPECT_EQ(runner.GetVarData("NOSUCH").GetKind(), EKind::Empty);

    // More bars than the series holds: the rest are 0, nothing is read past it.
    const auto longer = MakeHisData(MakeDayBars(150), 8);
    // CLOSE1 was computed over 100 bars and the runner now has 150. The array follows the current
    // bar count, so items 100 to 149 have no stored value behind them.
    runner.SetHisData(longer.get());
    const CScriptValue padded = runner.GetVarData("CLOSE1");
    ASSERT_EQ(padded.GetItems().size(), 150u);
    EXPECT_EQ(padded.GetItems()[149].GetNumber(), 0.0);
}

TEST_F(ScriptTextTest, ArraysIntoVariables)
{
    RunVariables();
    // X held the single number 2. Writing an array turns it into a series as long as the bars: the
    // three items land on bars 0 to 2, the other 97 bars become 0, and the start index is 0.
    runner.SetVarData("x", Numbers({1, 2, 3}));
    std::vector<float> x = Floats(runner.GetVarData("X"));
    ASSERT_EQ(x.size(), 100u);
    EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 4), (std::vector<float>{1, 2, 3, 0}));
    EXPECT_EQ(runner.GetVarStartIndex("X"), 0);

    // CLOSE1 is a series already, so only the bars that the array covers are overwritten and bar 3
    // keeps its close.
    runner.SetVarData("CLOSE1", Numbers({1, 2, 3}));
    const std::vector<float> close = Floats(runner.GetVarData("CLOSE1"));
    EXPECT_EQ(std::vector<float>(close.begin(), close.begin() + 4), (std::vector<float>{1, 2, 3, bars[3].fClose}));

    std::vector<CScriptValue> mixed = {CScriptValue::Number(7), CScriptValue::Text("t"), CScriptValue::Number(9),
                                       CScriptValue::Number(10)};
    // Four items go into three elements: 7 and 9 are stored, the text leaves the old 4 in place,
    // and the 10 has no element and is dropped.
    runner.SetVarData("AR", CScriptValue::Array(mixed));
    EXPECT_EQ(Floats(runner.GetVarData("AR")), (std::vector<float>{7, 4, 9})) << "a text item leaves its element";
    runner.SetVarData("AR", Numbers({std::nan(""), -HUGE_VAL, 2}));
    EXPECT_EQ(Floats(runner.GetVarData("AR")), (std::vector<float>{kNoValue, kNoValue, 2})) << "no NaN in a series";

    runner.SetVarData("N", CScriptValue::Number(9));
    EXPECT_EQ(runner.GetVarData("N").GetNumber(), 5.0) << "parameters are not written";
}

TEST_F(ScriptTextTest, OneValueIntoAVariable)
{
    RunVariables();
    // The cases run in order on the same variables, so each one meets what the earlier ones left.
    // CLOSE1 goes from series to text to number: the kind follows the last value written. An Empty
    // value is the exception and takes the variable's present kind, giving the empty text in T and
    // 0 in X. An Object is asked for its value, here 3, and a number too large for a float ends as
    // kNoValue, like NaN.
    const struct {
        const char* name;
        CScriptValue value;
        EKind kind;
        double number;
        const char* text;
    } cases[] = {
        {"CLOSE1", CScriptValue::Text("hi"), EKind::Text, 0, "hi"},
        {"T", CScriptValue(), EKind::Text, 0, ""},               // nothing into a text: the empty text
        {"CLOSE1", CScriptValue::Number(4), EKind::Number, 4, ""},
        {"X", CScriptValue::Object([] { return CScriptValue::Number(3); }), EKind::Number, 3, ""},
        {"X", CScriptValue::Other(), EKind::Number, 0, ""},
        {"X", CScriptValue(), EKind::Number, 0, ""},
        {"X", CScriptValue::Number(std::nan("")), EKind::Number, kNoValue, ""},  // a float holds no NaN
        {"X", CScriptValue::Number(1e300), EKind::Number, kNoValue, ""},
    };
    for (const auto& c : cases) {
        runner.SetVarData(c.name, c.value);
        const CScriptValue got = runner.GetVarData(c.name);
        EXPECT_EQ(got.GetKind(), c.kind) << c.name;
        EXPECT_EQ(got.GetNumber(), c.number) << c.name;
        EXPECT_EQ(got.GetText(), c.text) << c.name;
    }
    // Relies on the loop above, which left the number 4 in CLOSE1 where the close series had been.
    EXPECT_EQ(runner.GetVarStartIndex("CLOSE1"), -1) << "a number has no series";
}

TEST_F(ScriptTextTest, StartIndexAndLineAttributes)
{
    RunVariables();
    const struct {
        int index;
        // With 100 bars the index is held between -1 and 99: 5000 becomes 99 and -7 becomes -1.
        int kept;
    } starts[] = {{10, 10}, {5000, 99}, {-7, -1}, {0, 0}};
    for (const auto& s : starts) {
        runner.SetVarStartIndex("CLOSE1", s.index);
        EXPECT_EQ(runner.GetVarStartIndex("CLOSE1"), s.kept) << s.index;
    }
    // X is a plain number here, and -1 is also the answer for a variable without a series.
    EXPECT_EQ(runner.GetVarStartIndex("X"), -1);

    // Only the 3 of 0x1203 reaches the width; the higher digits are dropped.
    runner.SetLineThick("OUT", 0x1203);
    runner.SetLineColor("out", 0x00FF00);
    EXPECT_EQ(Node("OUT").m_nWidth, 3);
    EXPECT_EQ(Node("OUT").m_crColor, 0x00FF00);
    // X is assigned with := and draws nothing, so its colour stays at the unset value -1.
    runner.SetLineColor("X", 0x00FF00);
    EXPECT_EQ(Node("X").m_crColor, -1) << "not an output line";
}

TEST_F(ScriptTextTest, AJScriptBlockComputesLikeTheFormulaLanguage)
{
    // The script keeps a running sum of five closes: from bar 5 on it takes off the close five
    // bars back, so bar 5 holds closes 1 to 5. Bars 0 to 3 have incomplete sums, which is why it
    // sets the start index to 4, the first valid bar of SUM(C, 5). The spellings vardata and 's'
    // also check that method and variable names ignore case.
    const std::string source =
        "T := SCRIPTTYPE(1); CC := C; S: 0; M: SUM(C, 5); <%\n"
        "var c = WFL.VarData('CC'), s = [], sum = 0;\n"
        "for (var i = 0; i < c.length; i++) {\n"
        "    sum += c[i];\n"
        "    if (i >= 5) sum -= c[i - 5];\n"
        "    s.push(sum);\n"
        "}\n"
        "WFL.vardata('s', s);\n"
        "WFL.VarStartIndex('S', 4);\n"
        "WFL.Color('S', 0x00FF00);\n"
        "WFL.LineThick('S', 3);\n"
        "%>";
    ASSERT_EQ(RunAs("MOVINGSUM", source), RUN_OK);
    ASSERT_EQ(runner.GetResultCount(), 2);
    const CDataArray& scripted = Line(0);
    const CDataArray& formula = Line(1);
    ASSERT_EQ(scripted.GetFirstValid(), 4);
    ASSERT_EQ(formula.GetFirstValid(), 4);
    // The script sums in doubles while results are stored as floats, hence a tolerance instead of
    // equality.
    for (int i = 4; i < 100; ++i)
        EXPECT_NEAR(scripted[i], formula[i], 1e-3) << i;
    EXPECT_EQ(runner.GetResult(0).m_crColor, 0x00FF00);
    EXPECT_EQ(runner.GetResult(0).m_nLineWidth, 3);
    EXPECT_EQ(runner.GetResult(1).m_crColor, -1) << "the script set only S";
    EXPECT_TRUE(Shown().empty());

    // What a script gave a line lasts for its run only.
    ASSERT_EQ(RunAs("PLAIN", "T := SCRIPTTYPE(1); S: C; <%WFL.VarData('S', 1);%>"), RUN_OK);
    EXPECT_EQ(runner.GetResult(0).m_crColor, -1);
    EXPECT_EQ(runner.GetResult(0).m_nLineWidth, 0);
}

TEST_F(ScriptTextTest, ScriptFailuresAreShownOnceAndTheOtherLinesStay)
{
    // Without a limit the LOOPS case would never return.
    data.settings.nScriptTimeLimitMs = 100;
    const struct {
        const char* name;
        const char* script;
        std::vector<std::string> messages;  // each followed by the formula's name
    } cases[] = {
        {"SYNTAX", "\nx = 1;\ny = (;\n",
         {"第 2 行腳本錯誤.\n腳本: y = (;\n說明: SyntaxError: Expected token `)'", "解析腳本失敗.\n返回碼 = 80020101"}},
        {"RUNTIME", "\nWFL.VarData('X', 5);\nnull.x;",
         {"第 2 行腳本錯誤.\n腳本: null.x;\n說明: TypeError: Cannot read property 'x' of null",
          "執行腳本失敗.\n返回碼 = 80004005"}},
        {"UNKNOWNOBJECT", "Foo.VarData('X', 5);",
         {"第 0 行腳本錯誤.\n腳本: Foo.VarData('X', 5);\n說明: ReferenceError: Foo is not defined",
          "執行腳本失敗.\n返回碼 = 80004005"}},
        {"BADARGUMENT", "WFL.VarData();",
         {"第 0 行腳本錯誤.\n腳本: WFL.VarData();\n說明: Error: VarData: 返回碼 = 80070057",
          "執行腳本失敗.\n返回碼 = 80004005"}},
        {"LOOPS", "WFL.VarData('X', 5); while (true) {}",
         {"第 0 行腳本錯誤.\n腳本: WFL.VarData('X', 5); while (true) {}\n說明: 執行超過 100 毫秒，已停止",
          "執行腳本失敗.\n返回碼 = 80004005"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that Shown() holds this formula's messages alone.
        GetRecordingUiSink().Clear();
        ASSERT_EQ(RunAs(c.name, AroundBlock(c.script)), RUN_OK) << c.name;
        ASSERT_EQ(runner.GetResultCount(), 2) << c.name;
        EXPECT_EQ(Line(0)[99], bars[99].fClose) << c.name;
        // X is read back because it differs between cases. RUNTIME and LOOPS write 5 before they
        // fail, and that write is kept, so line B is C + 5. In the other cases X is still 1.
        const float x = runner.GetVarData("X").GetNumber();
        EXPECT_EQ(Line(1)[99], bars[99].fClose + x) << c.name;
        std::vector<std::string> expected;
        for (const std::string& m : c.messages)
            expected.push_back(m + "\n" + c.name);
        EXPECT_EQ(Shown(), expected) << c.name;
        ASSERT_EQ(runner.Run(), RUN_OK) << c.name;
        EXPECT_EQ(Shown().size(), expected.size()) << c.name << ": shown once, not once per run";
    }
    // The last case is LOOPS. Its first run left 5 in X; the second run set X to 1 again and
    // skipped the block, otherwise 5 would be back.
    EXPECT_EQ(runner.GetVarData("X").GetNumber(), 1) << "a block the time limit stopped is not run again";
}

TEST_F(ScriptTextTest, ScriptsCannotReachFilesNetworkOrProcesses)
{
    const char* attempts[] = {
        "new ActiveXObject('Scripting.FileSystemObject').OpenTextFile('/etc/passwd')",
        "WScript.CreateObject('WScript.Shell').Run('sh')",
        "GetObject('winmgmts:')",
        "new XMLHttpRequest().open('GET', 'http://127.0.0.1/')",
        "fetch('http://127.0.0.1/')",
        "new WebSocket('ws://127.0.0.1/')",
        "new Worker('x.js')",
        "require('fs').readFileSync('/etc/passwd')",
        "process.exit(1)",
        "Qt.include('file:///etc/passwd')",
        "readFile('/etc/passwd')",
        "eval(\"import('file:///etc/passwd')\")",
        "Java.type('java.io.File')",
    };
    // Each attempt has its own try and pushes exactly one item, 1 if the expression returned and 0
    // if it threw, so item i belongs to attempt i. The import attempt is wrapped in eval so that a
    // syntax error is thrown inside its try and does not stop the whole block from being parsed.
    std::string script = "var reached = [];\n";
    for (const char* attempt : attempts)
        script += std::string("try { ") + attempt + "; reached.push(1); } catch (e) { reached.push(0); }\n";
    script += "WFL.VarData('X', reached);\n";
    ASSERT_EQ(RunAs("SANDBOX", AroundBlock(script)), RUN_OK);
    // The streamed Shown()[0] is evaluated only when the check fails, that is, when there is an
    // element 0.
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    const std::vector<float> reached = Floats(runner.GetVarData("X"));
    for (size_t i = 0; i < std::size(attempts); ++i)
        EXPECT_EQ(reached[i], 0.0f) << attempts[i];
}

TEST_F(ScriptTextTest, OnlyTheWflObjectIsGiven)
{
    // Gives the runner a current formula, whose name ends the message checked below.
    ASSERT_EQ(RunAs("ITEMS", AroundBlock("WFL.VarData('X', 2);")), RUN_OK);
    CScriptWFL wfl(&runner, TRUE);
    CScriptWFLEngine engine(&wfl);
    CScriptDispatch* item = nullptr;
    // The name is matched without regard to case, and the caller gets the very object the engine
    // was built with.
    EXPECT_EQ(engine.GetItemInfo("wfl", SCRIPTINFO_IUNKNOWN, &item), S_OK);
    EXPECT_EQ(item, &wfl);
    EXPECT_EQ(engine.GetItemInfo("Foo", SCRIPTINFO_IUNKNOWN, &item), E_UNEXPECTED);
    // The pointer still held &wfl from the call before, so a refused request has to reset it to
    // null.
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"腳本引擎請求未知對像訊息：\"Foo\".\nITEMS"}));
}

TEST_F(ScriptTextTest, BlocksRunOnWorkerThreadsWithoutShowingAnything)
{
    // The block raises X from 1 to 3 and then fails on null.x, which on the UI thread would show
    // two messages. Line B therefore ends at C + 3.
    ASSERT_EQ(library.Add("WORKER", 0, AroundBlock("WFL.VarData('X', WFL.VarData('X') + 2); null.x;")), 0);
    float last = 0;
    std::thread worker([&] {
        CFncRunner other(1);
        other.SetServices(&data, &library);
        other.SetStock(stk);
        other.SetHisData(his.get());
        other.SetFormula(library.Get("WORKER", 0));
        ASSERT_EQ(other.Run(), RUN_OK);
        last = (*other.GetResult(1).m_pData)[99];
    });
    worker.join();
    // If the ASSERT in the worker fails, it leaves only the lambda; last then stays 0 and this
    // check fails too.
    EXPECT_EQ(last, bars[99].fClose + 3);
    EXPECT_TRUE(Shown().empty()) << "a worker only logs";
}

}  // namespace
