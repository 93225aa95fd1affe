// CInetConnectSheet: the sheet that shows the internet quote client's receive option page
// alone. The caption-text form adds the page; the caption-resource form builds it only.
// User-interface thread only.
#pragma once

#include "net/dialogs/PageInetOption.h"
#include "platform/ui/PropertySheet.h"

class CInetDataServer;

class CInetConnectSheet : public CPropertySheet {
public:
    CInetConnectSheet(LPCTSTR pszCaption, CInetDataServer& server, int& nStockDrvType, CWnd* pParentWnd = nullptr);
    CInetConnectSheet(UINT nIDCaption, CInetDataServer& server, int& nStockDrvType, CWnd* pParentWnd = nullptr);

    CPageInetOption m_pageOption;
};
