// The name and string functions: cuts and searches in code page 950 bytes, number texts, block
// members and the in-place functions.
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"

using namespace wfltest;

namespace {

class FncStringsTest : public CRunnerTest {
protected:
    // The text a string expression gives, through STRCMP against the expected text.
    bool Gives(const std::string& expression, const std::string& text)
    {
        // STRCMP gives 0 for equal texts, read at the first bar. The text goes into the source
        // between quotes, so it must not contain one. EXPECT_EQ does not stop the test, hence the
        // result count is checked before Line(0) is touched.
        EXPECT_EQ(Run("X:STRCMP(" + expression + ",'" + text + "');"), RUN_OK) << expression;
        return runner.GetResultCount() > 0 && Line(0)[0] == 0.0f;
    }
    float Number(const std::string& expression)
    {
        EXPECT_EQ(Run("X:" + expression + ";"), RUN_OK) << expression;
        return runner.GetResultCount() > 0 ? Line(0)[0] : kNoValue;
    }
};

TEST_F(FncStringsTest, CutsAndSearches)
{
    // Starts and lengths count bytes, two per Chinese character: byte 3 begins the second
    // character, while a cut from byte 2 would halve two of them and gives an empty text. A length
    // of 0 takes the rest. NUMTOSTR(C,1) uses the last bar, 100 + 99*0.5 = 149.5.
    const struct {
        const char* expression;
        const char* text;
    } texts[] = {
        {"STRMID('ABCDEF',2,3)", "BCD"}, {"STRMID('ABCDEF',0,2)", "AB"}, {"STRMID('ABCDEF',4,0)", "DEF"},
        {"STRMID('ABC',5,1)", ""},       {"STRMID('台積電',3,2)", "積"},    {"STRMID('台積電',2,2)", ""},  // no half characters
        {"STRLEFT('台積電',3)", "台"},     {"STRRIGHT('台積電',3)", "電"},   {"STRRIGHT('AB',5)", "AB"},
        {"NUMTOSTR(3.5,2)", "3.50"},     {"NUMTOSTR(3.5,-2)", "3.5"},     {"NUMTOSTR(3,-2)", "3"},
        {"NUMTOSTR(C,1)", "149.5"},      {"LTRIM('  A ')", "A "},         {"RTRIM('  A ')", "  A"},
    };
    for (const auto& t : texts)
        EXPECT_TRUE(Gives(t.expression, t.text)) << t.expression;
    // Found positions count from 1 at the start of the text, even when the search starts later; 0
    // means not found.
    const struct {
        const char* expression;
        float value;
    } numbers[] = {
        {"STRFIND('ABCABC','C',4)", 6}, {"STRFIND('ABC','X',1)", 0},      {"STRFIND('ABCABC','A',0)", 1},
        {"STRFIND('台積電','積',1)", 3}, {"STRTONUM('1,234.5')", 1234.5f}, {"STRTONUM('x1')", 0},
        {"STRLEN('台積電')", 6},         {"STRNCMP('ABC','ABD',3)", -1},   {"STRCMP('B','A')", 1},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(Number(n.expression), n.value) << n.expression;
}

TEST_F(FncStringsTest, BlocksAndNames)
{
    const std::shared_ptr<CStk> peer = NewStock("TW", "2303", "聯電");
    // Members are numbered from 1 in this order, so the peer is 1, while 0 and 3 lie outside the
    // block of two.
    data.blocks["電子"] = {peer, stk};
    EXPECT_TRUE(Gives("STKFROMBLK('電子',1)", "TW2303"));
    EXPECT_TRUE(Gives("STKFROMBLK('電子',0)", ""));
    EXPECT_TRUE(Gives("STKFROMBLK('電子',3)", ""));
    EXPECT_EQ(Number("STKINBLOCK('TW2303','電子')"), 1.0f);
    EXPECT_EQ(Number("STKINBLOCK('TW9999','電子')"), 0.0f);
    EXPECT_EQ(Number("INBLOCK('無')"), 0.0f);
    EXPECT_EQ(Number("STKCOUNT('無')"), 0.0f);
    EXPECT_TRUE(Gives("STKLABELN('聯電')", "2303"));
    EXPECT_TRUE(Gives("STKNAMEEX('TW2303')", "聯電"));
    EXPECT_TRUE(Gives("STKNAMEEX('')", ""));
}

TEST_F(FncStringsTest, UpperCaseChangesTheSlotNotTheSecurity)
{
    stk->SetName("tsmc");
    runner.SetStock(stk);
    EXPECT_TRUE(Gives("UPPERSTR(STKNAME)", "TSMC"));
    EXPECT_EQ(stk->GetName(), "tsmc");
    // Calls the function directly on a pushed text: it rewrites the slot in place, so one slot
    // stays in use until Pop.
    runner.PushText("AbC");
    runner.CallInnerFunc(45328);  // LOWERSTR
    ASSERT_EQ(runner.GetUsedSlots(), 1);
    EXPECT_EQ(runner.SlotFromTop(0).strText, "abc");
    runner.Pop(1);
}

}  // namespace
