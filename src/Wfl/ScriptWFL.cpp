/*
 * Runs one script block in an engine and serves its reads and writes of the formula's variables.
 * Run takes the text through parsing, adding the WFL object and connecting; property accesses
 * arrive at Invoke, which passes them to the runner. Failures go back through the runner together
 * with the script's text.
 */
#include "Wfl/ScriptWFL.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Wfl/FncRunner.h"
#include "Wfl/ScriptWFLEngine.h"

namespace {

// Numbered from 1 in the order of the names in GetPropertyNames; keep the two in step.
enum : int { kVarData = 1, kVarStartIndex, kColor, kLineThick };

std::string WithCode(const char* format, HRESULT hr)
{
    char text[96];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(hr));
    return text;
}

// A long property value as automation coerces it: a number rounded, a text read as a number.
bool ToLong(const CScriptValue& given, int& out)
{
    const CScriptValue value = given.Resolve();
    double number = 0;
    if (value.GetKind() == CScriptValue::EKind::Number) {
        number = value.GetNumber();
    } else if (value.GetKind() == CScriptValue::EKind::Text) {
        char* end = nullptr;
        number = std::strtod(value.GetText().c_str(), &end);
        // Text must begin with a number: "12abc" gives 12, "abc" is refused.
        if (end == value.GetText().c_str())
            return false;
    } else {
        return false;
    }
    // Refuses NaN, infinities and magnitudes beyond the int range before the cast; halves then
    // round away from zero, 2.5 to 3.
    if (!std::isfinite(number) || std::fabs(number) > 2147483647.0)
        return false;
    out = static_cast<int>(std::lround(number));
    return true;
}

}  // namespace

CScriptWFL::CScriptWFL(CFncRunner* runner, BOOL jscript)
    : m_pEngine(std::make_unique<CScriptWFLEngine>(this)), m_pRunner(runner)
{
    // The limit is set before the engine is created, so it is in place before any text is handed
    // over.
    m_pEngine->SetTimeLimit(runner->GetScriptTimeLimit());
    m_bReady = m_pEngine->CreateEngine(jscript ? CLSID_JScript : CLSID_VBScript);
}

CScriptWFL::~CScriptWFL()
{
    if (m_bReady)
        m_pEngine->Close();
}

BOOL CScriptWFL::Run(const std::string& text)
{
    // Kept first, because ShowMessage sends it along with each failure.
    m_strText = text;
    HRESULT hr = m_pEngine->ParseText(text);
    if (FAILED(hr)) {
        ShowMessage(WithCode("解析腳本失敗.\n返回碼 = %x", hr));
        return FALSE;
    }
    hr = m_pEngine->AddNamedItem("WFL", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE);
    if (FAILED(hr)) {
        ShowMessage(WithCode("添加腳本對像.\n返回碼 = %x", hr));
        // This failure is shown but still returns TRUE, and Connect is not reached.
        return TRUE;
    }
    hr = m_pEngine->Connect();
    if (FAILED(hr)) {
        ShowMessage(WithCode("執行腳本失敗.\n返回碼 = %x", hr));
        return FALSE;
    }
    return TRUE;
}

bool CScriptWFL::HasTimedOut() const
{
    return m_pEngine->HasTimedOut();
}

void CScriptWFL::ShowMessage(const std::string& text)
{
    m_pRunner->ReportScriptMessage(m_strText, text);
}

const std::vector<std::string>& CScriptWFL::GetPropertyNames() const
{
    static const std::vector<std::string> names{"VarData", "VarStartIndex", "Color", "LineThick"};
    return names;
}

HRESULT CScriptWFL::Invoke(int id, const std::vector<CScriptValue>& args, CScriptValue& result)
{
    // The first argument is the variable's name; a second one makes the access a write.
    const CScriptValue name = args.empty() ? CScriptValue() : args[0].Resolve();
    if (args.empty() || args.size() > 2 || name.GetKind() != CScriptValue::EKind::Text)
        return E_INVALIDARG;
    const std::string& var = name.GetText();
    const bool put = args.size() == 2;
    int number = 0;
    // Converted before the switch, so a bad value changes nothing in the runner. VarData is exempt
    // because it passes its value on unconverted.
    if (put && id != kVarData && !ToLong(args[1], number))
        return E_INVALIDARG;
    switch (id) {
    case kVarData:
        if (put)
            m_pRunner->SetVarData(var, args[1]);
        else
            result = m_pRunner->GetVarData(var);
        return S_OK;
    case kVarStartIndex:
        if (put)
            m_pRunner->SetVarStartIndex(var, number);
        else
            result = CScriptValue::Number(m_pRunner->GetVarStartIndex(var));
        return S_OK;
    case kColor:
    case kLineThick:
        if (put && id == kColor)
            m_pRunner->SetLineColor(var, number);
        else if (put)
            m_pRunner->SetLineThick(var, number);
        else
            result = CScriptValue::Number(0);
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}
