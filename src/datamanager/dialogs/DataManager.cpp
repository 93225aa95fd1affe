#include "datamanager/dialogs/DataManager.h"

#include "app/WindowOpeners.h"
#include "datamanager/dialogs/DataManagerState.h"

namespace {

constexpr const char* kCaption = "自定義指數和市場";

}  // namespace

CDataManager::CDataManager(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, CStkData* pStore)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_pageLabel(pStore), m_pageClean(pStore), m_pageImport(pStore), m_pageExport(pStore)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_pageLabel);
    AddPage(&m_pageClean);
    AddPage(&m_pageImport);
    AddPage(&m_pageExport);
}

void CDataManager::Open(CWnd* pParentWnd)
{
    CDataManager sheet(kCaption, pParentWnd);
    sheet.DoModal();
    sheet.BroadcastChanges();
}

void CDataManager::BroadcastChanges() const
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (m_pageLabel.IsChanged() && openers) openers->BroadcastListReload();
    if (!IsDataManagerDataChanged()) return;
    SetDataManagerDataChanged(false);
    if (openers) openers->BroadcastReload(false, nullptr);
}
