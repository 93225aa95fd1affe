// CActiveScript: the layer's script engine (the calls of a Windows Active Scripting engine and
// its parse interface, on the JavaScript engine). Script text sees the language's own objects
// and the named items its host adds, nothing else: no file, network, process or module access.
// Each call of text runs at most the time limit, then the engine stops it and reports an error.
// Made, used and destroyed on one thread; the site and the items' objects must outlive it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/ScriptTypes.h"

class CActiveScriptSite;
class CScriptBridge;
class QJSEngine;
class QJSValue;

class CActiveScript {
public:
    // The engine of the class id; null when the system has none for it (VBScript).
    static std::unique_ptr<CActiveScript> Create(const CLSID& clsid);
    ~CActiveScript();
    CActiveScript(const CActiveScript&) = delete;
    CActiveScript& operator=(const CActiveScript&) = delete;

    HRESULT SetScriptSite(CActiveScriptSite* site);
    // Starts the JavaScript engine; E_UNEXPECTED when the process has no Qt application object
    // (CScriptRuntime makes one for programs without windows).
    HRESULT InitNew();
    // Asks the site for the name's object at once; SCRIPTITEM_ISVISIBLE makes it a global of
    // the script. The site's failure code when it has no such object.
    HRESULT AddNamedItem(const std::string& name, DWORD flags);
    // Checks the text (UTF-8) and keeps it to run when connected; a syntax error goes to the
    // site and gives SCRIPT_E_REPORTED.
    HRESULT ParseScriptText(const std::string& text);
    // Started or connected, it runs the kept texts in order; a script error goes to the site and
    // stops the rest (the call still succeeds, as the site has been told).
    HRESULT SetScriptState(SCRIPTSTATE state);
    HRESULT Close();

    // Milliseconds one call may run; kDefaultScriptTimeLimitMs until set.
    void SetTimeLimit(int ms) { m_nTimeLimitMs = ms > 0 ? ms : kDefaultScriptTimeLimitMs; }
    // Whether a call was stopped by the time limit.
    bool HasTimedOut() const { return m_bTimedOut; }

private:
    CActiveScript() = default;
    // Whether the text is a function body; else its syntax error goes to the site.
    bool Compile(const std::string& text);
    // Runs the text as a script; false after an exception or a stop, which goes to the site.
    bool Execute(const std::string& text);
    // The call into the engine under the time limit (a stop sets HasTimedOut).
    QJSValue Evaluate(const std::function<QJSValue()>& call);
    void Report(const std::string& text, int line, const std::string& description);

    CActiveScriptSite* m_pSite = nullptr;
    std::unique_ptr<QJSEngine> m_pEngine;
    std::vector<std::unique_ptr<CScriptBridge>> m_aBridges;
    std::vector<std::string> m_aPending;
    int m_nTimeLimitMs = kDefaultScriptTimeLimitMs;
    bool m_bTimedOut = false;
};
