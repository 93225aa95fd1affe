/*
 * Supplies comparison names from consecutive string resources and turns a combo's selection or
 * typed text into an operand.
 */
#include "screening/ConditionOperand.h"

#include <cstdlib>

#include "platform/res/ResString.h"

namespace {

constexpr UINT IDS_COMPARE_FIRST = 63311;

}  // namespace

std::string CompareName(int compare) { return LoadResString(IDS_COMPARE_FIRST + static_cast<UINT>(compare)); }

bool CompareTakesTwo(int compare) { return compare == kCompareBetween || compare == 6 || compare == 7; }

bool ReadConditionOperand(int selected, const std::string& typed, bool lineAllowed, int outputLine, int& isLine,
                          float& value)
{
    if (selected < 0) {
        isLine = 0;
        // Text that doesn't start with a number gives 0 and still counts as a valid operand.
        value = static_cast<float>(std::strtod(typed.c_str(), nullptr));
        return true;
    }
    // On refusal isLine and value keep their previous contents.
    if (!lineAllowed || selected == outputLine)
        return false;
    isLine = 1;
    value = static_cast<float>(selected);
    return true;
}
