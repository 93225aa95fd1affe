// CScriptWFLEngine: the script host of one formula script block. Its only named item is WFL
// (any case), the CScriptWFL it serves; its messages go to that object's runner.
#pragma once

#include <string>

#include "platform/script/ScriptEngine.h"

class CScriptWFL;

class CScriptWFLEngine : public CScriptEngine {
public:
    explicit CScriptWFLEngine(CScriptWFL* owner);

    // WFL gives the owner; any other name is shown as unknown and refused (E_UNEXPECTED).
    HRESULT GetItemInfo(const std::string& name, DWORD mask, CScriptDispatch** item) override;

protected:
    void ShowMessage(const std::string& text) override;

private:
    CScriptWFL* m_pOwner;
};
