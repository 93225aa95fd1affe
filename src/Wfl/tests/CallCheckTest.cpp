/*
 * Checks the compiler's call tables: argument rows against the function table, the result type for
 * given argument types, and the fill values for omitted arguments. Types are the VT_ bits, written
 * as plain numbers in the longer case list: 2 number, 4 series, 8 text, 16 percent. Functions are
 * named by their numeric ids.
 */
#include <gtest/gtest.h>

#include "Wfl/CallCheck.h"
#include "Wfl/InnerFncInfo.h"
#include "Wfl/ValueType.h"

namespace {

TEST(CallCheck, EveryCallableFunctionHasOneRow)
{
    int rows = 0;
    // The function table ends at a row whose name is null.
    for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName; ++row) {
        if (!IsCallableFnc(*row))
            continue;
        const tagFNC_ARGS* args = FindFncArgs(row->nId);
        // Style words are callable by their table row but must have no argument row, so they are
        // left out of the count.
        const bool styleWord = row->nId >= 674 && row->nId <= 683;
        if (styleWord) {
            EXPECT_EQ(args, nullptr) << row->pszName;
            continue;
        }
        ASSERT_NE(args, nullptr) << row->pszName;
        ++rows;
        // This function's argument row may differ in count from its table row; its omitted
        // argument is tested further down.
        if (row->nId != FNC_OPENMINUTES) {
            EXPECT_EQ(args->nArgs, row->nArgCount) << row->pszName;
        }
        // A mask of 0 shares no bit with any type, so such an argument could never be accepted.
        for (int k = 0; k < args->nArgs; ++k)
            EXPECT_NE(args->aMask[k], 0) << row->pszName << " argument " << k;
    }
    // The first number counts functions met in the walk, the second the argument rows. A new
    // callable function needs both tables and both numbers changed.
    EXPECT_EQ(rows, 312);
    EXPECT_EQ(GetFncArgRowCount(), 312);
}

TEST(CallCheck, ZeroArgumentTypes)
{
    struct {
        int nId;
        int nType;
    } const cases[] = {{5, VT_SERIES}, {41223, VT_NUMBER}, {45310, VT_TEXT}, {65304, VT_NUMBER}, {52998, VT_SERIES}};
    for (const auto& c : cases)
        EXPECT_EQ(FindFncArgs(c.nId)->nType, c.nType) << c.nId;
}

TEST(CallCheck, ResultTypeRules)
{
    struct {
        const char* pszWhat;
        int nId;
        std::vector<int> types;
        int nType;
        bool bError;
    } const cases[] = {
        {"drawing", 331, {4, 4, 2}, VT_NONE, false},
        {"STRLEN", 45318, {8}, VT_NUMBER, false},
        {"ABS of a number", 48, {2}, VT_NUMBER, false},
        {"ABS of a series", 48, {4}, VT_SERIES, false},
        {"POW(2, 3)", 54, {2, 2}, VT_NUMBER, false},
        {"POW(2, C)", 54, {2, 4}, VT_SERIES, false},
        {"BETWEEN numbers", 312, {2, 2, 2}, VT_NUMBER, false},
        {"IF numbers", 29, {2, 2, 2}, VT_NUMBER, false},
        {"IF texts", 29, {2, 8, 8}, VT_TEXT, false},
        {"IF text and number", 29, {4, 8, 2}, VT_NONE, true},
        {"IF series", 29, {4, 2, 4}, VT_SERIES, false},
        {"VALUEWHEN series", 30, {4, 4}, VT_SERIES, false},
        {"VALUEWHEN number", 30, {4, 2}, VT_NONE, true},
        {"STRLEFT", 45330, {8, 2}, VT_TEXT, false},
        {"OPTION", 45106, {2, 2, 4, 4, 2, 4, 2}, VT_NUMBER, false},
        {"OPTION of series", 45106, {2, 4, 4, 2, 2, 4, 2}, VT_SERIES, false},
        {"TBUYK", 57633, {4, 16, 4, 8}, VT_NONE, false},
        {"SEQDATA", 52786, {8, 8, 2, 8}, VT_NUMBER, false},
        {"MA", 23, {4, 2}, VT_SERIES, false},
    };
    for (const auto& c : cases) {
        // Reset for each case, so an error from the case before cannot carry over.
        bool error = false;
        EXPECT_EQ(GetCallResultType(c.nId, c.types.data(), static_cast<int>(c.types.size()), &error), c.nType)
            << c.pszWhat;
        EXPECT_EQ(error, c.bError) << c.pszWhat;
    }
}

TEST(CallCheck, OmittedArguments)
{
    // The row depends on the id and the number together: 52786 has one for 4 but none for 3.
    EXPECT_EQ(FindFncOmit(52786, 4)->nFill, OMIT_ONE);
    EXPECT_EQ(FindFncOmit(52789, 3)->nFill, OMIT_TWO);
    EXPECT_EQ(FindFncOmit(52790, 2)->nType, VT_NUMBER);
    EXPECT_EQ(FindFncOmit(52787, 3)->nFill, OMIT_ZERO);
    EXPECT_EQ(FindFncOmit(FNC_OPENMINUTES, 2)->nFill, OMIT_DATE);
    EXPECT_EQ(FindFncOmit(52786, 3), nullptr);
    EXPECT_EQ(FindFncOmit(23, 2), nullptr);
}

} // namespace
