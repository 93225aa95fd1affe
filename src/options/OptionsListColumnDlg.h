// COptionsListColumnDlg: the column chooser over the options quote list's columns: the columns
// with an id are applied in their order, every other id with a caption is offered; OK rebuilds
// the list in the applied order (kept columns keep their widths, new ones start at 66) with the
// middle column last. No applied column is accepted: the list keeps only the middle column.
// The list must outlive the dialog's run. User-interface thread only.
#pragma once

#include "options/OptionListColumns.h"
#include "widgets/ListColumnDlg.h"

class COptionsListColumnDlg : public CListColumnDlg {
public:
    explicit COptionsListColumnDlg(OptionListColumns* columns, CWnd* pParentWnd = nullptr)
        : CListColumnDlg(pParentWnd), m_pColumns(columns)
    {
    }

    void OnOK() override;

protected:
    void FillLists() override;

private:
    OptionListColumns* m_pColumns;
};
