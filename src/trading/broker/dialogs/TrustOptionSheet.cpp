/*
 * Builds the settings sheet from three member pages, which live as long as the sheet. The order of
 * the AddPage calls is what iSelectPage counts: 0 contracts, 1 general, 2 password.
 */
#include "trading/broker/dialogs/TrustOptionSheet.h"

#include <utility>

IMPLEMENT_DYNAMIC(CTrustOptionSheet, CPropertySheet)

CTrustOptionSheet::CTrustOptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage,
                                     CTrustOrderSettings& live, CRegInterface& store,
                                     std::vector<tagPRICE_STEP> steps, int nSlot)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_pageGen(live, store, std::move(steps)), m_pagePass(nSlot)
{
    AddPage(&m_pageContract);
    AddPage(&m_pageGen);
    AddPage(&m_pagePass);
}
