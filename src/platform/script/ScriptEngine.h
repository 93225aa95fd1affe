// CScriptEngine: a generic script host. It starts the engine of a language, hands it text and
// named items, runs it and shows the engine's errors as message boxes (ShowMessage). Subclasses
// answer GetItemInfo with their objects. One thread: the one that made it.
#pragma once

#include <memory>
#include <string>

#include "platform/script/ActiveScriptSite.h"
#include "platform/script/ScriptTypes.h"
#include "platform/sys/CmdTarget.h"

class CActiveScript;

class CScriptEngine : public CCmdTarget, public CActiveScriptSite {
public:
    CScriptEngine();
    // Also starts the engine of the class id (CreateEngine).
    explicit CScriptEngine(const CLSID& clsid);
    ~CScriptEngine() override;

    // Starts the engine anew; a failure is shown ("創建腳本引擎失敗" when the language has no
    // engine here) and gives FALSE. Sets IsReady.
    BOOL CreateEngine(const CLSID& clsid);
    void Release();
    BOOL IsReady() const { return m_bReady; }

    // E_NOINTERFACE without an engine.
    HRESULT AddNamedItem(const std::string& name, DWORD flags);
    HRESULT ParseText(const std::string& text);
    // Runs what was parsed: the engine's failure code, else E_FAIL when a script error was
    // reported (OnScriptError), else S_OK.
    HRESULT Connect();
    void Close();

    // Milliseconds a piece of text may run before it is stopped as a script error.
    void SetTimeLimit(int ms);
    // Whether the time limit stopped the text.
    bool HasTimedOut() const;

    // The site: no named items here.
    HRESULT GetItemInfo(const std::string& name, DWORD mask, CScriptDispatch** item) override;
    // "第 %d 行腳本錯誤." with the line (from 0), the source line and the description.
    void OnScriptError(const tagSCRIPT_ERROR& error) override;

protected:
    // Where the host's messages go: a warning message box.
    virtual void ShowMessage(const std::string& text);

    HRESULT m_hrScript = S_OK;
    std::unique_ptr<CActiveScript> m_pScript;
    BOOL m_bReady = FALSE;
    int m_nTimeLimitMs = kDefaultScriptTimeLimitMs;
};
