/*
 * Holds the process-wide mailer pointer and pattern source that evaluators reach through the
 * getters; the setters replace them without a lock.
 */
#include "Wfl/EvalServices.h"

#include <utility>

namespace {

CFormulaMailer* g_pMailer = nullptr;
PatternColumnSource g_PatternColumns;

}  // namespace

void SetFormulaMailer(CFormulaMailer* mailer) { g_pMailer = mailer; }
CFormulaMailer* GetFormulaMailer() { return g_pMailer; }

void SetPatternColumnSource(PatternColumnSource source) { g_PatternColumns = std::move(source); }

bool GetPatternColumn(const std::string& name, int column, std::vector<float>& values)
{
    // Calling an empty std::function would throw, so it is tested first.
    return g_PatternColumns && g_PatternColumns(name, column, values);
}
