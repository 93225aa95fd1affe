// CActiveScriptSite: what the script engine asks of its host (the layer's IActiveScriptSite):
// the objects behind the names the host added, and where script errors go. Called on the
// thread that uses the engine.
#pragma once

#include <string>

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptTypes.h"

class CScriptDispatch;

class CActiveScriptSite {
public:
    virtual ~CActiveScriptSite() = default;

    // The object of a named item (mask SCRIPTINFO_IUNKNOWN): *item receives it, not owned.
    virtual HRESULT GetItemInfo(const std::string& name, DWORD mask, CScriptDispatch** item) = 0;
    virtual void OnScriptError(const tagSCRIPT_ERROR& error) = 0;
};
