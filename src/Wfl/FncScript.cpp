// Script blocks of formulas: each runs in a JavaScript engine of its own with the object WFL
// (CScriptWFL); VBScript has no engine here, so a VBScript block ends the run with error 109.
// Every message is logged once and shown once (on the user-interface thread only) per formula,
// block text and message, never once per security or per run of a chart. A block that the
// time limit stopped is not run again until its text changes, so it cannot stall every redraw.
#include <mutex>
#include <set>
#include <string>

#include "Wfl/FncRunner.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ScriptWFL.h"
#include "foundation/DebugOutput.h"
#include "platform/sys/UiService.h"

namespace {

std::mutex& ReportLock()
{
    static std::mutex lock;
    return lock;
}

// Whether the key is entered in the set for the first time.
bool FirstTime(std::set<std::string>& keys, const std::string& key)
{
    std::lock_guard<std::mutex> guard(ReportLock());
    return keys.insert(key).second;
}

bool Contains(const std::set<std::string>& keys, const std::string& key)
{
    std::lock_guard<std::mutex> guard(ReportLock());
    return keys.count(key) != 0;
}

std::set<std::string>& StoppedBlocks()
{
    static std::set<std::string> blocks;
    return blocks;
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

}  // namespace

std::string CFncRunner::ScriptKey(const std::string& text) const
{
    const std::string name = m_spFormula != nullptr ? m_spFormula->m_strName : std::string();
    return std::to_string(m_nKind) + '_' + name + '\x1f' + text;
}

void CFncRunner::RunScript(int block)
{
    const bool jscript = m_nScriptLanguage == 1;
    const std::string text = block >= 0 && block < static_cast<int>(m_aScripts.size()) ? m_aScripts[static_cast<size_t>(block)] : std::string();
    if (jscript && Contains(StoppedBlocks(), ScriptKey(text)))
        return;
    CScriptWFL script(this, jscript ? TRUE : FALSE);
    if (!script.IsReady()) {
        m_nError = RUN_ERR_NO_SCRIPT;
        return;
    }
    try {
        script.Run(text);
    } catch (const std::exception&) {
        ReportScriptMessage(text, jscript ? "執行JS出錯" : "執行VBS出錯");
    }
    if (script.HasTimedOut())
        FirstTime(StoppedBlocks(), ScriptKey(text));
}

void CFncRunner::ReportScriptMessage(const std::string& text, const std::string& message)
{
    static std::set<std::string> logged;
    static std::set<std::string> shown;
    const std::string key = ScriptKey(text) + '\x1f' + message;
    const std::string name = m_spFormula != nullptr ? m_spFormula->m_strName : std::string();
    if (FirstTime(logged, key))
        OutputDebugLine("formula " + name + ": " + OneLine(message));
    if (IsFormulaUiThread() && FirstTime(shown, key))
        AfxMessageBox(message + "\n" + name, MB_OK | MB_ICONWARNING);
}

int CFncRunner::GetScriptTimeLimit() const
{
    CFncDataProvider* data = Data();
    const int ms = data != nullptr ? data->GetSettings().nScriptTimeLimitMs : kDefaultScriptTimeLimitMs;
    return ms > 0 ? ms : kDefaultScriptTimeLimitMs;
}
