// CSpListColumnDlg: the column chooser over a quote list's column manager: the records neither
// shown nor indicator-sort columns (200..219) are offered, the shown columns after the fixed
// ones are applied; OK needs one applied column and gives the manager the fixed columns, then
// the applied ones. The caller applies the manager to its list afterwards. The manager must
// outlive the dialog's run. User-interface thread only.
#pragma once

#include "widgets/ListColumnDlg.h"

class CSpListColumnManager;

class CSpListColumnDlg : public CListColumnDlg {
public:
    explicit CSpListColumnDlg(CWnd* pParentWnd = nullptr) : CListColumnDlg(pParentWnd) {}

    // Before DoModal.
    void SetManager(CSpListColumnManager* manager) { m_pManager = manager; }

    void OnOK() override;

protected:
    void FillLists() override;

private:
    CSpListColumnManager* m_pManager = nullptr;
};
