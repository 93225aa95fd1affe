// CScriptWFL: the object WFL that a formula's script block sees. Its properties take a
// variable name: VarData (a number, a text, or a series or array as an array of numbers),
// VarStartIndex (a series' first valid bar), Color and LineThick (of an output line; reading
// them gives 0). A script reads WFL.VarData("X") and writes WFL.VarData("X", value).
// Lives for one block: made with its engine, Run once, destroyed; the runner must outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/script/ScriptDispatch.h"

class CFncRunner;
class CScriptWFLEngine;

class CScriptWFL : public CScriptDispatch {
public:
    // Starts the engine of the language (JScript, else VBScript, which has none here).
    CScriptWFL(CFncRunner* runner, BOOL jscript);
    ~CScriptWFL() override;
    CScriptWFL(const CScriptWFL&) = delete;
    CScriptWFL& operator=(const CScriptWFL&) = delete;

    BOOL IsReady() const { return m_bReady; }
    // Runs the text with WFL; each failure is shown. FALSE when the text could not be parsed
    // or stopped with an error.
    BOOL Run(const std::string& text);
    // Whether the runner's time limit stopped the text.
    bool HasTimedOut() const;
    // A message of the host, shown through the runner (once per formula and text).
    void ShowMessage(const std::string& text);

    const std::vector<std::string>& GetPropertyNames() const override;
    HRESULT Invoke(int id, const std::vector<CScriptValue>& args, CScriptValue& result) override;

private:
    std::unique_ptr<CScriptWFLEngine> m_pEngine;
    CFncRunner* m_pRunner;
    BOOL m_bReady = FALSE;
    std::string m_strText;  // the text being run
};
