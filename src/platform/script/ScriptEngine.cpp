/*
 * Holds one script engine and acts as its site, so script errors arrive in OnScriptError while a
 * call into the engine is still running. The order is CreateEngine, AddNamedItem, ParseText,
 * Connect. The time limit is kept here as well as in the engine, so an engine made later starts
 * with it.
 */
#include "platform/script/ScriptEngine.h"

#include "platform/script/ActiveScript.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"

CScriptEngine::CScriptEngine() = default;

// While this constructor runs, ShowMessage is the one of this class, even for a subclass. A
// subclass that overrides it calls CreateEngine from its own constructor body.
CScriptEngine::CScriptEngine(const CLSID& clsid)
{
    CreateEngine(clsid);
}

CScriptEngine::~CScriptEngine()
{
    Release();
}

BOOL CScriptEngine::CreateEngine(const CLSID& clsid)
{
    // The old engine goes first, so after a failure no engine is held and IsReady is FALSE.
    Release();
    m_pScript = CActiveScript::Create(clsid);
    if (m_pScript == nullptr) {
        ShowMessage("創建腳本引擎失敗");
        return FALSE;
    }
    if (FAILED(m_pScript->SetScriptSite(this))) {
        ShowMessage("設定腳本引擎site失敗");
        Release();
        return FALSE;
    }
    if (FAILED(m_pScript->InitNew())) {
        ShowMessage("腳本引擎初始化失敗");
        Release();
        return FALSE;
    }
    m_pScript->SetTimeLimit(m_nTimeLimitMs);
    m_bReady = TRUE;
    return TRUE;
}

void CScriptEngine::Release()
{
    m_pScript.reset();
    m_bReady = FALSE;
}

HRESULT CScriptEngine::AddNamedItem(const std::string& name, DWORD flags)
{
    return m_pScript != nullptr ? m_pScript->AddNamedItem(name, flags) : E_NOINTERFACE;
}

HRESULT CScriptEngine::ParseText(const std::string& text)
{
    return m_pScript != nullptr ? m_pScript->ParseScriptText(text) : E_NOINTERFACE;
}

HRESULT CScriptEngine::Connect()
{
    if (m_pScript == nullptr)
        return E_NOINTERFACE;
    // Cleared before the run, because SetScriptState succeeds even after a script error;
    // OnScriptError sets E_FAIL during the call, and that is what gets returned.
    m_hrScript = S_OK;
    const HRESULT hr = m_pScript->SetScriptState(SCRIPTSTATE_CONNECTED);
    return FAILED(hr) ? hr : m_hrScript;
}

// Keeps the engine object and IsReady as they are; Release drops both.
void CScriptEngine::Close()
{
    if (m_pScript != nullptr)
        m_pScript->Close();
}

void CScriptEngine::SetTimeLimit(int ms)
{
    m_nTimeLimitMs = ms > 0 ? ms : kDefaultScriptTimeLimitMs;
    if (m_pScript != nullptr)
        m_pScript->SetTimeLimit(m_nTimeLimitMs);
}

bool CScriptEngine::HasTimedOut() const
{
    return m_pScript != nullptr && m_pScript->HasTimedOut();
}

HRESULT CScriptEngine::GetItemInfo(const std::string&, DWORD, CScriptDispatch** item)
{
    if (item != nullptr)
        *item = nullptr;
    return E_NOTIMPL;
}

void CScriptEngine::OnScriptError(const tagSCRIPT_ERROR& error)
{
    std::string text = "第 " + std::to_string(error.nLine) + " 行腳本錯誤.";
    if (error.bHasSourceLine)
        text += "\n腳本: " + error.strSourceLine;
    if (!error.strDescription.empty())
        text += "\n說明: " + error.strDescription;
    ShowMessage(text);
    m_hrScript = E_FAIL;
}

void CScriptEngine::ShowMessage(const std::string& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
