#include "datamanager/dialogs/CustomIndexOpener.h"

#include <memory>

#include "datamanager/CustomIndex.h"
#include "datamanager/dialogs/CustomIndexDlg.h"
#include "platform/sys/UiService.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr const char* kAccountIndexRefused = "不能修改投資指數，請到投資管理中更新";

}  // namespace

bool CCustomIndexOpener::EditNewIndex()
{
    auto index = std::make_unique<CCustomIndex>();
    if (!index->Reset(0, 0)) return false;
    CCustomIndexDlg dlg(AfxGetMainWnd());
    dlg.SetNewIndex(std::move(index));
    return dlg.DoModal() == IDOK;
}

bool CCustomIndexOpener::EditIndex(CCustomIndexBase& base)
{
    auto* index = dynamic_cast<CCustomIndex*>(&base);
    if (!index) return false;
    if (index->m_nAccountIndex) {
        AfxMessageBox(kAccountIndexRefused);
        return false;
    }
    if (index->m_bFollowBlock) index->SyncMembersWithBlock();
    CCustomIndexDlg dlg(AfxGetMainWnd());
    dlg.SetIndex(*index);
    return dlg.DoModal() == IDOK;
}
