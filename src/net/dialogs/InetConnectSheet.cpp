/*
 * Builds a property sheet around one option page, which is a member and so lives as long as the
 * sheet, and passes it the server list and driver type.
 */
#include "net/dialogs/InetConnectSheet.h"

CInetConnectSheet::CInetConnectSheet(LPCTSTR pszCaption, CInetDataServer& server, int& nStockDrvType,
                                     CWnd* pParentWnd)
    : CPropertySheet(pszCaption, pParentWnd), m_pageOption(server, nStockDrvType)
{
    AddPage(&m_pageOption);
}

CInetConnectSheet::CInetConnectSheet(UINT nIDCaption, CInetDataServer& server, int& nStockDrvType,
                                     CWnd* pParentWnd)
    : CPropertySheet(nIDCaption, pParentWnd), m_pageOption(server, nStockDrvType)
{
}
