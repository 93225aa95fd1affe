#include "chartview/ChartToolEntries.h"

namespace {

tagCHART_TOOL_ENTRIES& Entries()
{
    static tagCHART_TOOL_ENTRIES entries;
    return entries;
}

}  // namespace

void SetChartToolEntries(tagCHART_TOOL_ENTRIES entries) { Entries() = std::move(entries); }

const tagCHART_TOOL_ENTRIES& GetChartToolEntries() { return Entries(); }
