/*
 * Guards the codes that mark the kinds of data file: each listed code must be negative, absent
 * from the reserved codes and used once. The codes are first checked one at a time and collected,
 * then compared with each other.
 */
#include "foundation/FileTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

// Two kinds sharing a code would read each other's files.
TEST(FileTypes, CodesAreNegativeDistinctAndNotReserved)
{
    // The list is kept by hand, so a new kind is checked only once it is added here.
    const std::vector<tagFILE_TYPE> kinds = {
        kFileTypeMarketData, kFileTypeSymbol, kFileTypeReport, kFileTypeFinance, kFileTypeEntrust,
        kFileTypeTickCache, kFileTypeTickResend, kFileTypeLegacyBlock, kFileTypeFormulaLibrary,
        kFileTypeFormulaExport, kFileTypeCombineCondition, kFileTypeAutoBlock, kFileTypeInvest,
        kFileTypeLayout, kFileTypeAlert, kFileTypeParams, kFileTypeDrawParam, kFileTypeDraw,
        kFileTypeColorFont, kFileTypeFee, kFileTypeExportDay, kFileTypeExportMin5, kFileTypeExportMin1,
        kFileTypeExportExtData, kFileTypeExportMargin, kFileTypeExportInstitutional, kFileTypeExportForeign,
        kFileTypeExportMainForce, kFileTypeHisStore[0], kFileTypeHisStore[1], kFileTypeHisStore[2],
        kFileTypeHisStore[3], kFileTypeHisStore[4], kFileTypeHisStore[5], kFileTypeHisStore[6],
        kFileTypeHisStore[7], kFileTypeHisStore[8], kFileTypeEstDay, kFileTypeTradeTestModel,
        kFileTypeTradeTestOptimize, kFileTypeTradeTestEvaluate, kFileTypeFinanceSupplement,
        kFileTypeSplitSupplement, kFileTypeRadar, kFileTypeCandleTemplate, kFileTypeIndicatorTemplate,
        kFileTypeBlockAnalysis, kFileTypeIndexAnalysis, kFileTypeIndicatorReport, kFileTypeExtData,
        kFileTypeSelfData, kFileTypeTextData, kFileTypeForecast, kFileTypePosition, kFileTypeCorrelation,
        kFileTypeBackTestParams, kFileTypePattern, kFileTypePatternMethod, kFileTypeFncTrade};
    std::vector<int> codes;
    for (const auto& kind : kinds) {
        EXPECT_LT(kind.nCode, 0);
        EXPECT_EQ(std::count(std::begin(kReservedFileCodes), std::end(kReservedFileCodes), kind.nCode), 0)
            << kind.nCode;
        codes.push_back(kind.nCode);
    }
    // adjacent_find compares neighbours only; sorting brings equal codes together, so any
    // duplicate is found.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // Custom index and layout share one code. That is why kFileTypeCustomIndex is not in the list
    // above, where it would count as a duplicate.
    EXPECT_EQ(kFileTypeCustomIndex.nCode, kFileTypeLayout.nCode);
}
