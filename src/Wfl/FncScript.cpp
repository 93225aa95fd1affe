// Script text in formulas: this system has no VBScript or JScript engine, so a script block
// ends the run with error 109. Each formula reports it once: one log line, and one message
// when the user-interface thread first runs it (never a box per security or from a worker).
#include <mutex>
#include <set>
#include <string>

#include "Wfl/FncRunner.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/RunErrors.h"
#include "foundation/DebugOutput.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kNoEngine = "創建腳本引擎失敗";

std::mutex& ReportLock()
{
    static std::mutex lock;
    return lock;
}

// Whether the formula is reported here for the first time (logged, or shown).
bool FirstReport(std::set<std::string>& reported, const std::string& formula)
{
    std::lock_guard<std::mutex> guard(ReportLock());
    return reported.insert(formula).second;
}

}  // namespace

void CFncRunner::RunScript(int block)
{
    static std::set<std::string> logged;
    static std::set<std::string> shown;
    m_nError = RUN_ERR_NO_SCRIPT;
    const std::string name = m_spFormula != nullptr ? m_spFormula->m_strName : std::string();
    const std::string key = std::to_string(m_nKind) + '_' + name;
    const char* language = m_nScriptLanguage == 1 ? "JScript" : "VBScript";
    if (FirstReport(logged, key))
        OutputDebugLine("formula " + name + ": script block " + std::to_string(block) + " (" + language
                        + ") cannot run, there is no script engine (run error 109)");
    if (IsFormulaUiThread() && FirstReport(shown, key))
        AfxMessageBox(std::string(kNoEngine) + "\n" + name, MB_OK | MB_ICONWARNING);
}
