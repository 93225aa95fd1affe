/*
 * Gives a script its formula object under the one known item name and passes engine messages on to
 * that object.
 */
#include "Wfl/ScriptWFLEngine.h"

#include "Wfl/FncLexer.h"
#include "Wfl/ScriptWFL.h"

CScriptWFLEngine::CScriptWFLEngine(CScriptWFL* owner) : m_pOwner(owner)
{
}

HRESULT CScriptWFLEngine::GetItemInfo(const std::string& name, DWORD mask, CScriptDispatch** item)
{
    if (item != nullptr)
        *item = nullptr;
    if (CFncLexer::UpperAscii(name) != "WFL") {
        ShowMessage("腳本引擎請求未知對像訊息：\"" + name + "\".");
        return E_UNEXPECTED;
    }
    // Without the IUNKNOWN bit the call still succeeds and the item stays null.
    if ((mask & SCRIPTINFO_IUNKNOWN) != 0 && item != nullptr)
        *item = m_pOwner;
    return S_OK;
}

void CScriptWFLEngine::ShowMessage(const std::string& text)
{
    m_pOwner->ShowMessage(text);
}
