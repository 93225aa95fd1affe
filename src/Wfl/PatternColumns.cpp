/*
 * Forwards column requests to one process-wide source; without a source the lookup fails and
 * leaves values untouched. Nothing here locks the source.
 */
#include "Wfl/PatternColumns.h"

#include <utility>

namespace {

PatternColumnSource g_PatternColumns;

}  // namespace

void SetPatternColumnSource(PatternColumnSource source) { g_PatternColumns = std::move(source); }

bool GetPatternColumn(const std::string& name, int column, std::vector<float>& values)
{
    return g_PatternColumns && g_PatternColumns(name, column, values);
}

bool HasPatternColumnSource() { return static_cast<bool>(g_PatternColumns); }
