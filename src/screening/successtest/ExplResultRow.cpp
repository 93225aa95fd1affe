#include "screening/successtest/ExplResultRow.h"

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"

std::string GetExplResultText(const tagEXPL_RESULT& entry, int column)
{
    const bool measured = entry.nSuccesses + entry.nFailures > 0;
    switch (column) {
    case 0: return entry.spStk ? entry.spStk->GetCode() : std::string();
    case 1: return entry.spStk ? entry.spStk->GetName() : std::string();
    case 2: return FormatStdString("%d", entry.nSuccesses);
    case 3: return FormatStdString("%d", entry.nFailures);
    case 4: return FormatStdString("%d", entry.nIncomplete);
    case 5: return measured ? FormatStdString("%.1f%%", static_cast<double>(entry.fSuccessRate)) : std::string();
    case 6: return measured ? FormatStdString("%.1f%%", static_cast<double>(entry.fMaxProfit1)) : std::string();
    case 7: return measured ? FormatStdString("%.1f%%", static_cast<double>(entry.fAvgProfit1)) : std::string();
    case 8: return measured ? FormatStdString("%.1f%%", static_cast<double>(entry.fAvgProfit2)) : std::string();
    default: return {};
    }
}

COLORREF GetExplResultTextColour(const tagEXPL_RESULT& entry)
{
    if (entry.nSuccesses > entry.nFailures)
        return RGB(255, 0, 0);
    if (entry.nFailures > entry.nSuccesses)
        return RGB(0, 128, 0);
    return RGB(0, 0, 0);
}

COLORREF GetExplResultBackColour(int row)
{
    return row % 2 != 0 ? RGB(255, 255, 224) : RGB(255, 255, 255);
}
