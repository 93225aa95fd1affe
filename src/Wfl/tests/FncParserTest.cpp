/*
 * Compiles short formula sources and compares the outcome with expected instruction listings,
 * error codes and tables of the compile unit. Compile and CompileListing put a source through
 * m_Parser into m_Unit, so the checks after a call see the state of the latest compilation, also
 * after a failed one. Later tests copy a finished unit and load it into a second parser, the way
 * stored code is used again. The last test feeds cut and altered sources to the same parser and
 * ends with the intact one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CompileFixture.h"
#include "Wfl/CallCheck.h"

namespace {

// GoogleTest creates a new fixture object for each test, so a test can compile several sources in
// a row without disturbing the others.
class FncParserTest : public CCompileFixture, public ::testing::Test {};

// One source with the listing it must produce. A listing line holds the instruction index, the
// name and the operands; jump operands are such indexes, so inserting an instruction shifts the
// targets after it.
struct tagLISTING_CASE {
    const char* pszName;
    const char* pszSource;
    const char* pszListing;
};

// Compares whole listings, so a change in instruction order, operand or jump target shows up even
// where the formula would still give the same values.
TEST_F(FncParserTest, GoldenListings)
{
    // Parameters, variables and output lines share one symbol numbering: in the first case N is 0,
    // X is 1 and OUT is 2. STORE with A assigns a variable, without A it writes an output line.
    // JUMPFALSE 9 goes to the ELSE branch, and JUMP 11 skips it. Loops jump back to their
    // condition, so the limit of a FOR is evaluated again on each pass. The first CALLREF operand
    // numbers the references, the third is the argument count. DATA2 is stored as 0 and DATA10 as
    // 8.
    const tagLISTING_CASE cases[] = {
        {"IF ELSE", "INPUT: N(10); IF N > 5 THEN X := 1 ELSE X := 2; OUT: X;",
         "0 PUSHPARAM 0\n1 PUSHNUM 5\n2 GT\n3 MK_IF\n4 JUMPFALSE 9\n5 PUSHNUM 1\n6 STORE 1 A\n7 MK_ELSE\n"
         "8 JUMP 11\n9 PUSHNUM 2\n10 STORE 1 A\n11 LOADVAR 1\n12 STORE 2\n"},
        {"IF without ELSE", "INPUT: N(10); X := 0; IF N > 5 THEN X := 1; X;",
         "0 PUSHNUM 0\n1 STORE 1 A\n2 PUSHPARAM 0\n3 PUSHNUM 5\n4 GT\n5 MK_IF\n6 JUMPFALSE 9\n7 PUSHNUM 1\n"
         "8 STORE 1 A\n9 LOADVAR 1\n10 STORE 2\n"},
        {"FOR TO", "INPUT: N(10); S := 0; FOR I := 1 TO N DO S := S + I; S;",
         "0 PUSHNUM 0\n1 STORE 1 A\n2 PUSHNUM 1\n3 STORE 2 A\n4 LOADVAR 2\n5 PUSHPARAM 0\n6 LE\n7 MK_WHILE\n"
         "8 JUMPFALSE 17\n9 MK_BEGIN\n10 LOADVAR 1\n11 LOADVAR 2\n12 ADD\n13 STORE 1 A\n14 INCVAR 2\n"
         "15 MK_END\n16 JUMP 4\n17 LOADVAR 1\n18 STORE 3\n"},
        {"FOR DOWNTO", "FOR I = 5 DOWNTO 1 DO X := I; X;",
         "0 PUSHNUM 5\n1 STORE 0 A\n2 LOADVAR 0\n3 PUSHNUM 1\n4 GE\n5 MK_WHILE\n6 JUMPFALSE 13\n7 MK_BEGIN\n"
         "8 LOADVAR 0\n9 STORE 1 A\n10 DECVAR 0\n11 MK_END\n12 JUMP 2\n13 LOADVAR 1\n14 STORE 2\n"},
        {"WHILE BREAK", "INPUT: N(10); I := 0; WHILE I < N DO BEGIN I := I + 1; IF I > 5 THEN BREAK; END; I;",
         "0 PUSHNUM 0\n1 STORE 1 A\n2 LOADVAR 1\n3 PUSHPARAM 0\n4 LT\n5 MK_WHILE\n6 JUMPFALSE 21\n7 MK_BEGIN\n"
         "8 LOADVAR 1\n9 PUSHNUM 1\n10 ADD\n11 STORE 1 A\n12 LOADVAR 1\n13 PUSHNUM 5\n14 GT\n15 MK_IF\n"
         "16 JUMPFALSE 19\n17 MK_BREAK\n18 JUMP 21\n19 MK_END\n20 JUMP 2\n21 LOADVAR 1\n22 STORE 2\n"},
        {"references",
         "A: \"MACD.DIF#WEEK\"(26,10,5); B: \"VOL##DAY\"; \"SZ000001$CLOSE\"; \"EXPLORER.BREAKOUT\"(20); "
         "\"MYDLL@Calc\"(C, 'x'); \"SYSTEM.TURTLE.ENTERLONG##MIN5\"(1, 2);",
         "0 PUSHNUM 26\n1 PUSHNUM 10\n2 PUSHNUM 5\n3 CALLREF 0 9 3 0\n4 STORE 0\n5 CALLREF 1 8 0 1\n6 STORE 1\n"
         "7 CALLREF 2 3 0 64\n8 STORE 2\n9 PUSHNUM 20\n10 CALLREF 3 0 1 2\n11 STORE 3\n12 CALL CLOSE\n"
         "13 PUSHSTR 0\n14 CALLREF 4 0 2 128\n15 STORE 4\n16 PUSHNUM 1\n17 PUSHNUM 2\n18 CALLREF 5 4 2 5\n"
         "19 STORE 5\n"},
        {"signs", "A := 2; B := 3; A * -B; -A * B; -5; A * -5;",
         "0 PUSHNUM 2\n1 STORE 0 A\n2 PUSHNUM 3\n3 STORE 1 A\n4 LOADVAR 0\n5 PUSHNUM 0\n6 LOADVAR 1\n7 SUB\n"
         "8 MUL\n9 STORE 2\n10 PUSHNUM 0\n11 LOADVAR 0\n12 LOADVAR 1\n13 MUL\n14 SUB\n15 STORE 3\n"
         "16 PUSHNUM 0\n17 PUSHNUM 5\n18 SUB\n19 STORE 4\n20 LOADVAR 0\n21 PUSHNUM -5\n22 MUL\n23 STORE 5\n"},
        {"VARIABLE and arrays", "VARIABLE: AR[10] := 0, TX[2] := 'a', K := 1; AR[K] := 5; AR[2]; AR;",
         "0 MK_VARBEGIN\n1 PUSHNUM 10\n2 DECLARRAY 0\n3 PUSHNUM 0\n4 INITARRAY 0 A\n5 PUSHNUM 2\n"
         "6 DECLARRAY 1 B\n7 PUSHSTR 0\n8 INITARRAY 1 A\n9 PUSHNUM 1\n10 STORE 2 A\n11 MK_VAREND\n"
         "12 LOADVAR 2\n13 PUSHNUM 5\n14 STORE 0 A B\n15 PUSHNUM 2\n16 LOADVAR 0 A B\n17 STORE 3 B\n"
         "18 LOADVAR 0\n19 STORE 4\n"},
        {"DATAn and OPENMINUTES", "DATA2.C; DATA10.VOL; OPENMINUTES; OPENMINUTES(TIME); OPENMINUTES(930);",
         "0 LOADDATA 0 3\n1 STORE 0\n2 LOADDATA 8 4\n3 STORE 1\n4 CALL DATE\n5 CALL TIME\n6 CALL OPENMINUTES\n"
         "7 STORE 2\n8 CALL DATE\n9 CALL TIME\n10 CALL OPENMINUTES\n11 STORE 3\n12 PUSHNUM 0\n13 PUSHNUM 930\n"
         "14 CALL OPENMINUTES\n15 STORE 4\n"},
        {"omitted arguments", "SEQDATA('a', 'b', 1) + GRTSCH('x', 'y');",
         "0 PUSHSTR 0\n1 PUSHSTR 1\n2 PUSHNUM 1\n3 OMITTED\n4 CALL SEQDATA\n5 PUSHSTR 2\n6 PUSHSTR 3\n"
         "7 PUSHNUM 0\n8 CALL GRTSCH\n9 ADD\n10 STORE 0\n"},
        {"SORT takes the symbol", "VARIABLE: X[5] := 0; SORT(X, 1, 2, 3); C;",
         "0 MK_VARBEGIN\n1 PUSHNUM 5\n2 DECLARRAY 0\n3 PUSHNUM 0\n4 INITARRAY 0 A\n5 MK_VAREND\n6 PUSHNUM 0\n"
         "7 PUSHNUM 1\n8 PUSHNUM 2\n9 PUSHNUM 3\n10 CALL SORT\n11 STORE 1\n12 CALL CLOSE\n13 STORE 2\n"},
        {"script and EXIT", "A := 1 <%x%>B := A; EXIT; B;",
         "0 PUSHNUM 1\n1 STORE 0 A\n2 SCRIPT 0\n3 LOADVAR 0\n4 STORE 1 A\n5 EXIT\n6 LOADVAR 1\n7 STORE 2\n"},
    };
    for (const tagLISTING_CASE& c : cases) {
        // Some cases pin rewrites: -A * B becomes 0 - (A * B), while A * -5 keeps the constant -5.
        // OPENMINUTES(930) gets the date 0, but OPENMINUTES(TIME) gets a call of DATE. SORT pushes
        // the symbol number of X, 0, instead of loading its value. An omitted last argument
        // becomes OMITTED for SEQDATA and the number 0 for GRTSCH.
        const tagCOMPILED result = CompileListing(c.pszSource);
        EXPECT_EQ(result.nError, 0) << c.pszName;
        EXPECT_EQ(result.strListing, c.pszListing) << c.pszName;
    }
}

// A source, the formula kind it is compiled as and the expected code, where 0 means that it
// compiles.
struct tagERROR_CASE {
    const char* pszSource;
    // Kind 0 is an indicator, 1 an exploration and 3 a candle pattern; kind 2 takes lines such as
    // ENTERLONG and EXITLONG.
    int nKind;
    int nError;
};

TEST_F(FncParserTest, ErrorCodes)
{
    // Similar mistakes can give different codes. MA(C) lacks an argument and gives 17, while MA(C,
    // 5, 1) gives 6, as does a missing closing parenthesis. A formula reference reports 17 for too
    // few and for too many arguments. The kind matters as well: X : C compiles to error 38 under
    // kind 2, where a line needs one of the accepted names.
    const tagERROR_CASE cases[] = {
        {"", 0, 2},
        {"INPUT: N(5); REFLINE: 20, 80;", 0, 2},
        {"VARIABLE: X := 1;", 0, 2},
        {"INPUT: N(5); IF C > O THEN X := 1;", 0, 3},
        {"SEASON;", 0, 3},
        {"BREAK;", 0, 3},
        {"C; <%a%>;", 0, 3},
        {"<%a%> C;", 0, 3},
        {"REPEAT C;", 0, 3},
        {"INPUT N(5); C;", 0, 3},
        {"\"MACD", 0, 3},
        {"\"MACD.VOL\";", 0, 3},
        {"\"MACD\";", 0, 3},
        {"A := 1; INPUT: N(5); C;", 0, 3},
        {"VARIABLE: ;", 0, 3},
        {"VARIABLE: X[0] := 1; C;", 0, 3},
        {"VARIABLE: X[2] := C; C;", 0, 3},
        {"BEGIN C;", 0, 3},
        {"INPUT: N(5); IF N > 5 THEN X := 1", 0, 3},
        {"STICK;", 0, 3},
        {"DATA2.X;", 0, 3},
        {"A := 1 B := 2;", 0, 4},
        {"BEGIN X := 1 END", 0, 4},
        {"INPUT: N(5); BEGIN IF N > 5 THEN X := 1 END", 0, 4},
        {"MA(C, 5, 1);", 0, 6},
        {"(C + 1;", 0, 6},
        {"\"MACD.DIF+1;", 0, 8},
        {"MA(5, 5);", 0, 15},
        {"'a' + 1;", 0, 15},
        {"12% + 1;", 0, 15},
        {"C > O > H;", 0, 3},
        {"VALUEWHEN(C > O, 5);", 0, 15},
        {"IF(C > O, 'up', 1);", 0, 15},
        {"1.;", 0, 16},
        {"MA;", 0, 17},
        {"MA(C);", 0, 17},
        {"\"MACD#WEEK\"(26, 10);", 0, 17},
        {"\"MACD#WEEK\"(26, 10, 5, 1);", 0, 17},
        {"C := 1;", 0, 19},
        {"INPUT: N(5); N := 1;", 0, 19},
        {"ABCDEFGHIJKLMNOPQ := 1;", 0, 20},
        {"Y : X + 1;", 0, 22},
        {"X : C; X : O;", 0, 23},
        {"\"MACD#DAYS\";", 0, 27},
        {"\"NOSUCH.X\";", 0, 29},
        {"\"EXPLORER.MACD\";", 0, 29},
        {"INPUT: N(5, 10, 20); C;", 0, 31},
        {"INPUT: N(50, 0, 10); C;", 0, 31},
        {"INPUT: N(5, 0, 10, 0); C;", 0, 32},
        {"C > O; C < O;", 1, 34},
        {"X : C;", 2, 38},
        {"C > O;", 2, 38},
        {"\"TW2330$PRICE\";", 0, 39},
        {"DRAWTEXT(C > O, L, 'x');", 1, 41},
        {"'abc';", 0, 42},
        {"S : 'abc';", 0, 42},
        {"INPUT: N(1, 0, 10, 1, 2); C;", 0, 46},
        {"X := C; X[1] := C;", 0, 48},
        {"X := 1; X[1];", 0, 49},
        {"SORT(5, 1, 2, 3);", 0, 50},
        {"X := 1; SORT(X, 1, 2, 3);", 0, 15},
        {"SORT(Y, 1, 2, 3);", 0, 22},
        {"\"TEST.A\";", 0, 51},
    };
    for (const tagERROR_CASE& c : cases)
        EXPECT_EQ(Compile(c.pszSource, c.nKind), c.nError) << c.pszSource;
}

TEST_F(FncParserTest, ErrorsNeedingLongSources)
{
    std::string params = "INPUT: ";
    // Seventeen parameters, P1(1) to P17(1), separated by commas and closed with a semicolon, are
    // one list too long to be accepted.
    for (int i = 1; i <= 17; ++i)
        params += "P" + std::to_string(i) + "(1)" + (i < 17 ? "," : ";");
    EXPECT_EQ(Compile(params + " C;"), 44);

    EXPECT_EQ(Compile("'" + std::string(1002, 'x') + "';"), 40);

    // Literals skipped in a REFLINE list are still numbered: the 65,537th cannot be indexed.
    std::string literals = "REFLINE: ";
    // Equal literals share one entry, so each one must differ to use up a number. They take the
    // indexes 0 to 65535, the whole range of 16 bits, and 'last' would need 65536.
    for (int i = 0; i < 65536; ++i)
        literals += "'" + std::to_string(i) + "',";
    // The 0 completes the list after the last comma.
    EXPECT_EQ(Compile(literals + "0; X := 'last'; C;"), 43);
}

TEST_F(FncParserTest, MovingAverageErrors)
{
    EXPECT_EQ(Compile("MA;"), 17) << "no parentheses";
    EXPECT_EQ(Compile("MA(C, 5, 1);"), 6) << "one argument too many";
    EXPECT_EQ(Compile("MA(5, 5);"), 15) << "the first argument must be a series";
    EXPECT_EQ(Compile("MA(C, 5);"), 0);
}

TEST_F(FncParserTest, FailedCompilationLeavesNoCode)
{
    // The unknown X comes up in the second statement, when the reference and the first line have
    // already been compiled. The tables must be emptied again so that no half-built formula
    // remains.
    EXPECT_EQ(Compile("A: \"MACD.DIF\"; B: X;"), 22);
    EXPECT_TRUE(m_Unit.m_aCode.empty());
    EXPECT_TRUE(m_Unit.m_aRefs.empty());
    EXPECT_TRUE(m_Unit.m_aResults.empty());
    EXPECT_TRUE(m_Unit.m_aSymbolMap.empty());

    EXPECT_EQ(Compile("C > O; C < O;", 1), 34);
    EXPECT_FALSE(m_Unit.m_aCode.empty()) << "an exploration with two lines keeps its code";
    EXPECT_EQ(m_Unit.m_aResults.size(), 2u);
}

TEST_F(FncParserTest, ErrorPosition)
{
    EXPECT_EQ(Compile("A := 1;\nB := X;"), 22);
    // Lines count from 0. The first line with its line break is 8 characters long, so a position
    // of 8 or more lies in the second line.
    EXPECT_EQ(m_Parser.GetErrLine(), 1);
    EXPECT_GE(m_Parser.GetPos(), 8);
}

TEST_F(FncParserTest, RecompilingGivesIdenticalBytes)
{
    const char* source =
        "INPUT: N(12, 2, 50), M(26);\nREFLINE: 20, -80;\nVARIABLE: ARR[5] := 0;\n"
        "DIFF := EMA(C, N) - EMA(C, M);\nDEA: EMA(DIFF, 9), COLORRED;\nMACD: 2 * (DIFF - DEA), COLORSTICK;\n"
        "T := 'x'; K: \"KDJ.K#WEEK\"(9, 3, 3); <%a%> FOR I := 1 TO 5 DO ARR[I] := I;\n";
    // The unit is set up by hand here because the second pass has to work on the same, already
    // filled unit.
    m_Unit = CCompileUnit();
    m_Unit.m_strSource = source;
    m_Parser.SetSource(&m_Unit);
    ASSERT_EQ(m_Parser.Compile(), 0);
    // This copy is taken before the second pass overwrites the unit.
    const CCompileUnit first = m_Unit;
    // Compiling again must start the tables anew. If it appended, the axis lines would be 20, -80,
    // 20, -80 and the parameter count 4.
    m_Parser.SetSource(&m_Unit);
    ASSERT_EQ(m_Parser.Compile(), 0);
    // Equal sizes are required before memcmp, which reads the same number of bytes from both
    // arrays.
    ASSERT_EQ(first.m_aCode.size(), m_Unit.m_aCode.size());
    // A comparison by bytes also covers padding and operands an instruction does not use, so those
    // must be set the same way on each pass.
    EXPECT_EQ(0, std::memcmp(first.m_aCode.data(), m_Unit.m_aCode.data(), first.m_aCode.size() * sizeof(tagFNC_INSTR)));
    EXPECT_EQ(first.m_aSymbolMap, m_Unit.m_aSymbolMap);
    EXPECT_EQ(first.m_strLiterals, m_Unit.m_strLiterals);
    EXPECT_EQ(first.m_strVarNames, m_Unit.m_strVarNames);
    EXPECT_EQ(first.m_strScripts, m_Unit.m_strScripts);
    EXPECT_EQ(m_Unit.m_nParamCount, 2);
    EXPECT_EQ(m_Unit.m_aAxisLines, (std::vector<float>{20.0f, -80.0f}));
}

TEST_F(FncParserTest, OutputLinesAndSymbolMap)
{
    // Attributes may be separated by commas or by blanks alone; the source uses both.
    ASSERT_EQ(Compile("INPUT: N(5); A := C; MA5: MA(CLOSE, 5), COLORRED, LINETHICK2 PRECISION2; "
                      "C > O, STICK NOAXIS SHIFT3; B := 1; VV: VOL, PXDN4, ALIGN2;"),
              0);
    ASSERT_EQ(m_Unit.m_aResults.size(), 3u);
    const tagFML_LINE& ma5 = m_Unit.m_aResults[0];
    EXPECT_EQ(ma5.m_strName, "MA5");
    // Colours keep red in the lowest byte, so COLORRED is 0x0000FF.
    EXPECT_EQ(ma5.m_crColor, 0x0000FF);
    EXPECT_EQ(ma5.m_nLineWidth, 4);
    EXPECT_EQ(ma5.m_nLineAttr2, 3) << "trunc(2 + 1.1)";
    EXPECT_EQ(ma5.m_nLineStyle, 1);
    const tagFML_LINE& unnamed = m_Unit.m_aResults[1];
    EXPECT_EQ(unnamed.m_strName, "");
    EXPECT_EQ(unnamed.m_nLineStyle, 2);
    EXPECT_EQ(unnamed.m_nDrawFlag, 1);
    EXPECT_EQ(unnamed.m_nLineAttr, 3);
    EXPECT_EQ(m_Unit.m_aResults[2].m_nLineWidth, -4);
    EXPECT_EQ(m_Unit.m_aResults[2].m_nLineStyle, -2);
    // Symbols after N: A, MA5, (unnamed), B, VV.
    EXPECT_EQ(m_Unit.m_aSymbolMap, (std::vector<std::int32_t>{0x10000, 0, 1, 0x10001, 2}));
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, \xFFA would be read as one escape. The list starts with a separator and holds one
    // after each name, and output lines are not in it.
    EXPECT_EQ(m_Unit.m_strVarNames, "\xFF" "A\xFF" "B\xFF");
}

TEST_F(FncParserTest, VariableNameList)
{
    // X is first a variable and then an output line of the same name, and the right side may still
    // read the old value.
    ASSERT_EQ(Compile("X := 1; X : X + 1;"), 0);
    EXPECT_EQ(m_Unit.m_strVarNames, "") << "a variable that becomes an output line leaves the list";
    ASSERT_EQ(Compile("X := 1; Y := 2; X := 3; FOR I := 1 TO 2 DO Y := I; Y;"), 0);
    EXPECT_EQ(m_Unit.m_strVarNames, "\xFF" "X\xFF" "Y\xFF" "I\xFF");
}

TEST_F(FncParserTest, KindRules)
{
    ASSERT_EQ(Compile("ENTERLONG: CROSS(C, MA(C, 5)), TFILTER; EXITLONG: C < O;", 2), 0);
    EXPECT_EQ(m_Unit.m_aResults[0].m_nLineAttr2, 1);
    ASSERT_EQ(Compile("C > O;", 3), 0);
    // The colour is only a starting value; COLORGREEN in the next source replaces it.
    EXPECT_EQ(m_Unit.m_aResults[0].m_crColor, 0x0000FF) << "candle pattern lines start red";
    ASSERT_EQ(Compile("C > O, COLORGREEN;", 3), 0);
    EXPECT_EQ(m_Unit.m_aResults[0].m_crColor, 0x00FF00);
    EXPECT_EQ(Compile("\"TEST.A\";", 1), 29) << "another kind's formula of the same name is no self reference";
    // The formula under compilation is an exploration called MACD, so the reference means the
    // indicator of that name and is no self reference.
    EXPECT_EQ(Compile("A: \"MACD.DIF\";", 1, "MACD"), 0);
}

TEST_F(FncParserTest, InputValues)
{
    ASSERT_EQ(Compile("INPUT: A(5), B(-3, -10, 10, 0.5), C1(150); C;"), 0);
    ASSERT_EQ(m_Unit.m_nParamCount, 3);
    EXPECT_EQ(m_Unit.m_strParamName[1], "B");
    const tagCOMPILE_PARAM& a = m_Unit.m_aParam[0];
    // With the default value alone, the range is 0 to 100 and the step 1.
    EXPECT_EQ(a.fDefault, 5.0f);
    EXPECT_EQ(a.fMin, 0.0f);
    EXPECT_EQ(a.fMax, 100.0f);
    EXPECT_EQ(a.fStep, 1.0f);
    const tagCOMPILE_PARAM& b = m_Unit.m_aParam[1];
    EXPECT_EQ(b.fDefault, -3.0f);
    EXPECT_EQ(b.fMin, -10.0f);
    EXPECT_EQ(b.fMax, 10.0f);
    EXPECT_EQ(b.fStep, 0.5f);
    EXPECT_EQ(m_Unit.m_aParam[2].fMin, 0.0f);
    // A default above 100 raises the upper limit with it, here to 150.
    EXPECT_EQ(m_Unit.m_aParam[2].fMax, 150.0f);

    // A step below 0.0001 is refused, yet the parameter holds the limit afterwards; unlike the
    // code, the parameters are not cleared by this error.
    EXPECT_EQ(Compile("INPUT: N(5, 0, 10, 0.00001); C;"), 32);
    EXPECT_EQ(m_Unit.m_aParam[0].fStep, 0.0001f);
}

// IF( can open a function call or a statement, and the decision depends on a THEN further on, even
// one inside a comment. Taken as a statement, IF(C > O, 1, 0) fails at the comma with 6, since a
// closing parenthesis is expected there.
TEST_F(FncParserTest, IfStatementDecision)
{
    const tagERROR_CASE cases[] = {
        {"INPUT: N(5); IF N > 5 THEN X := 1; C;", 0, 0},
        {"IF(C > O, 1, 0);", 0, 0},
        {"IF(C > O, 1, 0); {THEN}", 0, 6},               // THEN later, no IF between: a statement
        {"IF(C > O, 1, 0); X := IF(C < O, 1, 0); {THEN}", 0, 0},  // a word IF stands before it
        {"DIFF := C; IF(DIFF > 0, 1, 0); {THEN}", 0, 6},  // DIFF holds no IF of its own
        {"IF C;", 0, 3},
        {"INPUT: N(5); X := 0; IF N > 5 THEN BEGIN X := 1; END ELSE X := 2; X;", 0, 0},
    };
    // The second IF of the fourth case ends the search of the first, and the one inside the name
    // DIFF does not count as a word.
    for (const tagERROR_CASE& c : cases)
        EXPECT_EQ(Compile(c.pszSource, c.nKind), c.nError) << c.pszSource;
}

// Sources that look doubtful but are mostly legal. A percentage passes where the function takes
// one, as in TBUYK, but not as the period of MA. END needs no semicolon after it, = compares in an
// expression, and an element of a series variable can be assigned a number.
TEST_F(FncParserTest, LanguageEdgeCases)
{
    const tagERROR_CASE cases[] = {
        {"MIN5 := 1; MIN5;", 0, 0},
        {"COLORFUL;", 0, 3},                       // an attribute word, not a variable
        {"X := 1; X : X + 1;", 0, 0},
        {"VARIABLE: VARR1[10] := 0; VARR1[1]=VARR1[10];", 0, 0},
        {"TBUYK(C > O, 12%, C, 'a');", 0, 0},
        {"MA(C, 12%);", 0, 15},
        {"BARSCOUNT(C);", 0, 0},
        {"VARIABLE: A[3] := 0; BARSCOUNT(A);", 0, 0},
        {"T := 'a'; BARSCOUNT(T);", 0, 15},
        {"IF(1 > 0, 'up', 'down') = 'up';", 0, 0},
        {"A := 1; B := 2; A > B AND B < 3;", 0, 0},
        {"C > O && C > H || C < L;", 0, 0},
        {"BEGIN X := 1; END X;", 0, 0},
        {"X := C; X[3] := 5; X[2];", 0, 0},
        {"DATA2.C > DATA3.O;", 0, 0},
        {"\"MACD.DIF\"(12, 26, 9) > 0;", 0, 0},
        {"\"macd.dif\";", 0, 0},
        {"\"MY DLL@Func\"(1, 'a', C);", 0, 0},
        {"EXPLAIN(C > O, 'x');", 0, 0},
    };
    for (const tagERROR_CASE& c : cases)
        EXPECT_EQ(Compile(c.pszSource, c.nKind), c.nError) << c.pszSource;
}

TEST_F(FncParserTest, ReferenceEntries)
{
    // Formula names are turned into capitals, while security labels and the names around @ keep
    // their case. The leading word of a system reference is not stored: its first name is TURTLE.
    ASSERT_EQ(Compile("\"macd.dif\"; \"Tw2330$vol\"; \"My@Fn\"; \"system.turtle.exitlong\";"), 0);
    ASSERT_EQ(m_Unit.m_aRefs.size(), 4u);
    EXPECT_EQ(m_Unit.m_aRefs[0].m_strFirst, "MACD");
    EXPECT_EQ(m_Unit.m_aRefs[0].m_strSecond, "DIF");
    EXPECT_EQ(m_Unit.m_aRefs[1].m_strFirst, "Tw2330") << "security labels keep their case";
    EXPECT_EQ(m_Unit.m_aRefs[2].m_strFirst, "My");
    EXPECT_EQ(m_Unit.m_aRefs[2].m_strSecond, "Fn");
    EXPECT_EQ(m_Unit.m_aRefs[3].m_strFirst, "TURTLE");
    EXPECT_EQ(m_Unit.m_aRefs[3].m_strSecond, "EXITLONG");
}

// The result type can depend on the arguments. ABS(-3) is a number and ABS(C) a series, and one
// series argument is enough to make POW or MAX a series. OPENMINUTES goes by its first argument,
// so (930, TIME) still counts as a number. SEQDATA gives a number when its fourth argument is
// present and a series when it is omitted.
TEST_F(FncParserTest, TypesOfCalls)
{
    // A number output (type 2) is accepted as an IF condition, a series is not.
    const tagERROR_CASE cases[] = {
        {"IF POW(2, 3) > 1 THEN X := 1; C;", 0, 0},
        {"IF POW(2, CLOSE) > 1 THEN X := 1; C;", 0, 3},
        {"IF MAX(2, CLOSE) > 1 THEN X := 1; C;", 0, 3},
        {"IF OPENMINUTES(930, TIME) > 1 THEN X := 1; C;", 0, 0},
        {"IF OPENMINUTES(TIME) > 1 THEN X := 1; C;", 0, 3},
        {"IF SEQDATA('a', 'b', 1, 'c') > 1 THEN X := 1; C;", 0, 0},
        {"IF SEQDATA('a', 'b', 1) > 1 THEN X := 1; C;", 0, 3},
        {"IF ABS(-3) > 1 THEN X := 1; C;", 0, 0},
        {"IF ABS(C) > 1 THEN X := 1; C;", 0, 3},
        {"IF STRLEN('ab') > 1 THEN X := 1; C;", 0, 0},
        {"IF DATACOUNT > 1 THEN X := 1; C;", 0, 0},
        {"VALUEWHEN(C > O, C);", 0, 0},
        {"STKNAME;", 0, 42},
        {"STRLEFT('abc', 1);", 0, 42},
        {"DRAWTEXT(C > O, L, 'x') + 1;", 0, 15},
    };
    for (const tagERROR_CASE& c : cases)
        EXPECT_EQ(Compile(c.pszSource, c.nKind), c.nError) << c.pszSource;
}

TEST_F(FncParserTest, DataNeedFlags)
{
    ASSERT_EQ(Compile("BIDPRICE(1) + ADVANCE + DATA2.C;"), 0);
    // The comparison is exact, so a flag set without need fails as well. The plain C; that follows
    // shows that flags do not carry over from the previous source.
    EXPECT_EQ(m_Unit.m_wCodeFlags, FML_NEEDS_BREADTH | FML_NEEDS_TICK | FML_NEEDS_DATAN);
    ASSERT_EQ(Compile("C;"), 0);
    EXPECT_EQ(m_Unit.m_wCodeFlags, 0);
    ASSERT_EQ(Compile("BUYSHARES;"), 0);
    EXPECT_EQ(m_Unit.m_wCodeFlags, FML_NEEDS_BREADTH);
}

TEST_F(FncParserTest, TextsOfTheUnit)
{
    ASSERT_EQ(Compile("A := 'x'; B := 'y中'; D := 'x'; <%one%> C; <%two%>"), 0);
    // The second 'x' adds no entry, and each text ends with the byte FF. That byte does not occur
    // in UTF-8, so it cannot be mistaken for part of 中.
    EXPECT_EQ(m_Unit.m_strLiterals, "x\xFFy中\xFF");
    EXPECT_EQ(m_Unit.m_strScripts, "one\xFFtwo\xFF");
}

TEST_F(FncParserTest, LoopDepthLimit)
{
    // The loops have no BEGIN, so each one is the body of the loop before it and the depth equals
    // the count.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += "WHILE 1 > 2 DO ";
        return s + "X := 1; C;";
    };
    EXPECT_EQ(Compile(nested(29)), 0);
    EXPECT_EQ(Compile(nested(30)), 3) << "a 30th nested loop is refused";
}

TEST_F(FncParserTest, CodeSizeLimit)
{
    std::string source;
    // Each X:=1; takes two instructions, a push and a store. The loop therefore gives
    // kMaxStoredInstrs - 2, and the closing X; adds a load and a store to reach the limit exactly.
    for (int i = 0; i < kMaxStoredInstrs / 2 - 1; ++i)
        source += "X:=1;";
    EXPECT_EQ(Compile(source + "X;"), 0);
    EXPECT_EQ(static_cast<int>(m_Unit.m_aCode.size()), kMaxStoredInstrs);
    // One more assignment makes it two instructions over the limit.
    EXPECT_EQ(Compile(source + "X:=1;X;"), 3) << "more code than a formula record restores";
}

TEST_F(FncParserTest, DrawingFunctionsOnlyInIndicators)
{
    // Kinds 1 to 3 refuse the call with 41, the same code as for DRAWTEXT in an exploration.
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(Compile("DRAWICON(C > O, L, 1);", kind), kind == 0 ? 0 : 41) << kind;
}

TEST_F(FncParserTest, HasOutputNamed)
{
    // Compiles a source, then lets a second parser load a copy of the unit, so the answer comes
    // from the compiled code and not from anything m_Parser still remembers.
    auto hasOutput = [this](const char* source, const char* name) {
        EXPECT_EQ(Compile(source), 0) << source;
        CCompileUnit stored = m_Unit;  // as a formula hands its stored code over
        CFncParser reader;
        reader.SetSource(&stored);
        EXPECT_TRUE(reader.LoadCode());
        return reader.HasOutputNamed(name);
    };
    EXPECT_EQ(hasOutput("FOR J := 1 TO 3 DO X[J] : J;", "X"), 0) << "X is stored element by element only";
    EXPECT_EQ(hasOutput("X : C; Y := 1;", "X"), 1);
    // The lookup ignores case. Y in the next check exists too, but as a variable, so it does not
    // count as an output.
    EXPECT_EQ(hasOutput("X : C; Y := 1;", "x"), 1);
    EXPECT_EQ(hasOutput("X : C; Y := 1;", "Y"), 0);
    EXPECT_EQ(hasOutput("ENTERLONG: C > O; EXITLONG: C < O;", "exitlong"), 1);
}

TEST_F(FncParserTest, LoadCodeResolvesAnOldJumpTable)
{
    ASSERT_EQ(Compile("INPUT: N(10); IF N > 5 THEN X := 1 ELSE X := 2; X;"), 0);
    // m_Unit stays unchanged and supplies the expected targets below.
    CCompileUnit old = m_Unit;
    // The form of older records: jump operands index a table of targets.
    old.m_aLabels = {old.m_aCode[4].GetTarget(), old.m_aCode[8].GetTarget()};
    old.m_aCode[4].SetTarget(0);
    old.m_aCode[8].SetTarget(1);
    CParser parser;
    CFncParser loader;
    loader.SetSource(&old);
    ASSERT_TRUE(loader.LoadCode());
    // The table is dropped once the operands hold real targets; otherwise a second load would take
    // 9 and 11 for indexes.
    EXPECT_TRUE(old.m_aLabels.empty());
    EXPECT_EQ(old.m_aCode[4].GetTarget(), m_Unit.m_aCode[4].GetTarget());
    EXPECT_EQ(old.m_aCode[8].GetTarget(), m_Unit.m_aCode[8].GetTarget());

    CCompileUnit damaged = m_Unit;
    // The operands are still 9 and 11 here, but the table has a single entry, so neither of them
    // can be looked up.
    damaged.m_aLabels = {1};
    loader.SetSource(&damaged);
    EXPECT_FALSE(loader.LoadCode()) << "a jump that names no table entry";
    // After a refused load the parser offers no instructions, even though the same object had
    // loaded a good unit just before.
    EXPECT_EQ(loader.GetInstrCount(), 0);
}

} // namespace

namespace {

// Every prefix of a rich source, and the source with each byte replaced, compiles to some result
// without reading or writing outside the buffers (run under the sanitizers).
TEST_F(FncParserTest, DamagedSourcesAreRefusedCleanly)
{
    // The source mixes parameters, axis lines, arrays, blocks, loops, references, a script,
    // comments and Chinese text, so that a cut or a changed byte can fall inside each of these
    // forms.
    const std::string source =
        "INPUT: N(12, 2, 50), M(26);\nREFLINE: 20, -80;\nVARIABLE: ARR[5] := 0, T[2] := 'a';\n"
        "DIFF := EMA(C, N) - EMA(C, M); DEA: EMA(DIFF, 9), COLORRED LINETHICK2;\n"
        "IF N > 5 THEN BEGIN X := 1; END ELSE X := 2; WHILE X < 3 DO X := X + 1;\n"
        "K: \"KDJ.K#WEEK\"(9, 3, 3); \"TW2330$CLOSE\"; \"D@F\"(1); <%a%> FOR I := 1 TO 5 DO ARR[I] := I;\n"
        "S := STRLEFT('中文', 1); OPENMINUTES(TIME) + SEQDATA('a', 'b', 1) + 0x1F; {c} // d\n";
    // The prefixes run from the empty source to the complete one, and some end in the middle of a
    // multi-byte character. Their error codes are not checked; what counts is that Compile
    // returns.
    for (size_t n = 0; n <= source.size(); ++n)
        Compile(source.substr(0, n));
    for (size_t i = 0; i < source.size(); ++i) {
        // Most of these open something that then lacks its end, such as a text, an index or a
        // comment. E4 is the first byte of a three-byte UTF-8 character, so the bytes after it may
        // be taken as its rest.
        for (char c : {'"', '\'', '[', '(', ';', '{', '\0', '\xE4'}) {
            std::string damaged = source;
            damaged[i] = c;
            Compile(damaged);
        }
    }
    // The intact source must still compile after all the damaged ones, which shows that no state
    // of an earlier failure remains in the parser.
    EXPECT_EQ(Compile(source), 0);
}

} // namespace
