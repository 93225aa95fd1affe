// Script text in formulas (no script engine: run error 109, reported once per formula) and the
// variable access a script engine would be given.
#include <gtest/gtest.h>

#include <thread>

#include "RunnerFixture.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/RunErrors.h"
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

std::vector<float> Floats(const CScriptValue& array)
{
    std::vector<float> out;
    for (const CScriptValue& item : array.GetItems())
        out.push_back(static_cast<float>(item.GetNumber()));
    return out;
}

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
        EXPECT_EQ(library.Add(name, 0, source), 0) << source;
        runner.SetFormula(library.Get(name, 0));
        return runner.Run();
    }
    // The variables of a run that stopped at its script block.
    void RunVariables()
    {
        ASSERT_EQ(RunAs("VARS", "INPUT: N(5); VARIABLE: AR[3] := 4, TX[2] := 'a'; CLOSE1 := C; X := 2; "
                                "T := 'ab'; OUT: C; <%WFL.VarData(\"X\") = Array(1, 2, 3)%> C;"),
                  RUN_ERR_NO_SCRIPT);
    }
    CSymtabNode& Node(const std::string& name) { return *runner.GetSymbol(runner.FindSymbol(name, 0, -1)); }
};

TEST_F(ScriptTextTest, AScriptBlockEndsTheRunAndIsReportedOncePerFormula)
{
    EXPECT_EQ(RunAs("SCRIPTED", "A:C; <%x = 1%> B:C;"), RUN_ERR_NO_SCRIPT);
    EXPECT_EQ(runner.GetResultCount(), 0);
    runner.SetStock(NewStock("TW", "2303", "聯電"));
    EXPECT_EQ(runner.Run(), RUN_ERR_NO_SCRIPT);
    std::thread worker([&] {
        CFncRunner other;
        other.SetServices(&data, &library);
        other.SetHisData(his.get());
        other.SetFormula(library.Get("SCRIPTED", 0));
        EXPECT_EQ(other.Run(), RUN_ERR_NO_SCRIPT);
        ASSERT_EQ(library.Add("FROMWORKER", 0, "A:C; <%x%> B:C;"), 0);
        other.SetFormula(library.Get("FROMWORKER", 0));
        EXPECT_EQ(other.Run(), RUN_ERR_NO_SCRIPT);
    });
    worker.join();
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u) << "a worker shows nothing";
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "創建腳本引擎失敗\nSCRIPTED");
    EXPECT_EQ(RunAs("SCRIPTED2", "A:C; <%x = 1%> B:C;"), RUN_ERR_NO_SCRIPT);
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 2u);
    EXPECT_TRUE(runner.HasFuncOfKind(2)) << "what the check text reports";
}

TEST_F(ScriptTextTest, ValuesOfVariablesAndParameters)
{
    RunVariables();
    const CScriptValue close = runner.GetVarData("close1");
    ASSERT_EQ(close.GetKind(), EKind::Array);
    ASSERT_EQ(close.GetItems().size(), 100u);
    EXPECT_EQ(close.GetItems()[99].GetNumber(), bars[99].fClose);
    EXPECT_EQ(runner.GetVarData("N").GetNumber(), 5.0);
    EXPECT_EQ(runner.GetVarData("X").GetNumber(), 2.0);
    EXPECT_EQ(runner.GetVarData("T").GetText(), "ab");
    EXPECT_EQ(Floats(runner.GetVarData("AR")), (std::vector<float>{4, 4, 4}));
    ASSERT_EQ(runner.GetVarData("TX").GetItems().size(), 2u);
    EXPECT_EQ(runner.GetVarData("TX").GetItems()[1].GetText(), "a");
    EXPECT_EQ(runner.GetVarData("NOSUCH").GetKind(), EKind::Empty);

    // More bars than the series holds: the rest are 0, nothing is read past it.
    const auto longer = MakeHisData(MakeDayBars(150), 8);
    runner.SetHisData(longer.get());
    const CScriptValue padded = runner.GetVarData("CLOSE1");
    ASSERT_EQ(padded.GetItems().size(), 150u);
    EXPECT_EQ(padded.GetItems()[149].GetNumber(), 0.0);
}

TEST_F(ScriptTextTest, ArraysIntoVariables)
{
    RunVariables();
    runner.SetVarData("x", Numbers({1, 2, 3}));
    std::vector<float> x = Floats(runner.GetVarData("X"));
    ASSERT_EQ(x.size(), 100u);
    EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 4), (std::vector<float>{1, 2, 3, 0}));
    EXPECT_EQ(runner.GetVarStartIndex("X"), 0);

    runner.SetVarData("CLOSE1", Numbers({1, 2, 3}));
    const std::vector<float> close = Floats(runner.GetVarData("CLOSE1"));
    EXPECT_EQ(std::vector<float>(close.begin(), close.begin() + 4), (std::vector<float>{1, 2, 3, bars[3].fClose}));

    std::vector<CScriptValue> mixed = {CScriptValue::Number(7), CScriptValue::Text("t"), CScriptValue::Number(9),
                                       CScriptValue::Number(10)};
    runner.SetVarData("AR", CScriptValue::Array(mixed));
    EXPECT_EQ(Floats(runner.GetVarData("AR")), (std::vector<float>{7, 4, 9})) << "a text item leaves its element";

    runner.SetVarData("N", CScriptValue::Number(9));
    EXPECT_EQ(runner.GetVarData("N").GetNumber(), 5.0) << "parameters are not written";
}

TEST_F(ScriptTextTest, OneValueIntoAVariable)
{
    RunVariables();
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
    };
    for (const auto& c : cases) {
        runner.SetVarData(c.name, c.value);
        const CScriptValue got = runner.GetVarData(c.name);
        EXPECT_EQ(got.GetKind(), c.kind) << c.name;
        EXPECT_EQ(got.GetNumber(), c.number) << c.name;
        EXPECT_EQ(got.GetText(), c.text) << c.name;
    }
    EXPECT_EQ(runner.GetVarStartIndex("CLOSE1"), -1) << "a number has no series";
}

TEST_F(ScriptTextTest, StartIndexAndLineAttributes)
{
    RunVariables();
    const struct {
        int index;
        int kept;
    } starts[] = {{10, 10}, {5000, 99}, {-7, -1}, {0, 0}};
    for (const auto& s : starts) {
        runner.SetVarStartIndex("CLOSE1", s.index);
        EXPECT_EQ(runner.GetVarStartIndex("CLOSE1"), s.kept) << s.index;
    }
    EXPECT_EQ(runner.GetVarStartIndex("X"), -1);

    runner.SetLineThick("OUT", 0x1203);
    runner.SetLineColor("out", 0x00FF00);
    EXPECT_EQ(Node("OUT").m_nWidth, 3);
    EXPECT_EQ(Node("OUT").m_crColor, 0x00FF00);
    runner.SetLineColor("X", 0x00FF00);
    EXPECT_EQ(Node("X").m_crColor, -1) << "not an output line";
}

}  // namespace
