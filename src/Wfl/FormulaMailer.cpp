/*
 * Keeps a plain pointer that is never deleted here.
 */
#include "Wfl/FormulaMailer.h"

namespace {

CFormulaMailer* g_pMailer = nullptr;

}  // namespace

void SetFormulaMailer(CFormulaMailer* mailer) { g_pMailer = mailer; }
CFormulaMailer* GetFormulaMailer() { return g_pMailer; }
