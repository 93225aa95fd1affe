// CTxtDataDefine::Collect: the collection with its review in the self-defined data editor.
#include "BaseObject/Stk.h"
#include "app/WindowOpeners.h"
#include "datamanager/TxtDataDefine.h"
#include "datamanager/dialogs/SelfDataEditDlg.h"
#include "platform/sys/UiService.h"

namespace {

// The editor shows a set: one holding the collected values under the target's name.
bool Review(const CTxtDataDefine& source, const CSelfDataDefine* target)
{
    CSelfDataDefine shown;
    shown.m_strName = target != nullptr ? target->m_strName : source.m_strName;
    shown.SetKind(source.m_nValueType == CTxtDataDefine::kNumber ? CSelfDataDefine::kNumber : CSelfDataDefine::kText);
    shown.m_aNumbers = source.m_aNumbers;
    shown.m_aTexts = source.m_aStrings;
    CSelfDataEditDlg review(shown);
    review.SetReadOnly(target != nullptr ? std::string() : source.m_strName);
    return review.DoModal() == IDOK;
}

}  // namespace

void CTxtDataDefine::Collect(bool storeNow)
{
    CollectValues();
    CSelfDataDefine* target = m_nTarget == kToSelfData ? FindTargetSet() : nullptr;
    if ((storeNow || Review(*this, target)) && StoreValues(target)) {
        if (CWindowOpeners* views = CWindowOpeners::Get()) views->BroadcastReload(false, nullptr);
    }
    EndProgress();
}
