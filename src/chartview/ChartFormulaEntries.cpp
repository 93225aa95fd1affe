/*
 * Holds the one set of chart formula entries in a function-local static, empty until an owner
 * replaces it as a whole.
 */
#include "chartview/ChartFormulaEntries.h"

namespace {

tagCHART_FORMULA_ENTRIES& Entries()
{
    static tagCHART_FORMULA_ENTRIES entries;
    return entries;
}

}  // namespace

void SetChartFormulaEntries(tagCHART_FORMULA_ENTRIES entries) { Entries() = std::move(entries); }

const tagCHART_FORMULA_ENTRIES& GetChartFormulaEntries() { return Entries(); }
