// CIndiTplManageDlg: "模組管理" (dialog 1492), the modal manager of the indicator templates
// and their bindings: it renames and removes templates, removes period, security and type
// bindings and sets the binding priority, each change at once. Opening purges the security
// bindings of securities or templates that are gone. User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CIndiTmplArray;
class CStkData;

class CIndiTplManageDlg : public CDialog {
public:
    explicit CIndiTplManageDlg(CWnd* pParent = nullptr);

    // Before DoModal; the program's template list and market store by default.
    void SetTemplates(CIndiTmplArray* templates) { m_pTemplates = templates; }
    void SetStore(const CStkData* store) { m_pStore = store; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnModify();
    void OnRemoveTemplate();
    void OnUnbindPeriod();
    void OnUnbindStock();
    void OnUnbindType();
    void OnPriority();
    void OnNameChange();
    void OnTemplateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    enum { kTemplates, kPeriods, kStocks, kTypes, kLists };
    std::string CellText(int list, int row, int column) const;
    int SelectedRow(int list) const;
    void RefreshLists();

    CIndiTmplArray* m_pTemplates = nullptr;
    const CStkData* m_pStore = nullptr;
    CListCtrl m_lists[kLists];
};
