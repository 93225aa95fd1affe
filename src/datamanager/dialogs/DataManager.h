// CDataManager: the modal sheet "自定義指數和市場" in which the user keeps the data of the
// user's own markets: the code-table, clean, import and export pages. Open runs it for the main frame
// and afterwards has the quote list and the charts reload what the pages changed.
// User-interface thread only.
#pragma once

#include "datamanager/dialogs/PageDataClean.h"
#include "datamanager/dialogs/PageDataExport.h"
#include "datamanager/dialogs/PageDataImport.h"
#include "datamanager/dialogs/PageLabel.h"
#include "platform/ui/PropertySheet.h"

class CStkData;

class CDataManager : public CPropertySheet {
public:
    explicit CDataManager(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0,
                          CStkData* pStore = nullptr);

    // The sheet run modally, then the reloads its pages call for.
    static void Open(CWnd* pParentWnd);
    // After the sheet closed: the quote list reloads when the code table changed; charts and
    // options boards when a run changed stored data (the flag is cleared).
    void BroadcastChanges() const;

    CPageLabel m_pageLabel;
    CPageDataClean m_pageClean;
    CPageDataImport m_pageImport;
    CPageDataExport m_pageExport;
};
