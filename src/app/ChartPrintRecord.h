// CChartPrintRecord: the rules of the chart printing record "ChartPrint" (tagCHART_PRINT): its
// defaults, the ranges the print setup accepts, the width-to-height ratios it offers and the
// repair of a stored record. Stateless and thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "app/SettingsRecords.h"

class CChartPrintRecord {
public:
    static constexpr int kRatioCount = 9;
    static constexpr int kDefaultRatioIndex = 3;
    static constexpr int kMarginMax = 1000;        // left, right and top margins, millimetres
    static constexpr int kBottomMarginMax = 200;
    static constexpr int kSplitMin = 1;
    static constexpr int kSplitMax = 20;
    static constexpr int kFooterBytes = 255;

    static tagCHART_PRINT Defaults();
    // "3:1" .. "1:3" and their values (width / height); index 0 .. kRatioCount - 1.
    static const char* RatioLabel(int nIndex);
    static float RatioValue(int nIndex);
    // A stored record: a footer without its NUL, a ratio index out of the list, a ratio that is
    // not a positive number, margins and split counts out of their ranges take their defaults.
    static void Repair(tagCHART_PRINT& record);
    // The footer in code page 950, at most kFooterBytes bytes cut at a character boundary.
    static void SetFooter(tagCHART_PRINT& record, std::string_view utf8);
    static std::string Footer(const tagCHART_PRINT& record);
};
