// CFmlManageDlg: the formula manager " 公式管理" (dialog 2064), a formula tree of type 2 whose
// buttons forward to the tree's commands on the selected item. User-interface thread only.
#pragma once

#include "formulas/FmlTreeWnd.h"
#include "platform/ui/Dialog.h"

class CFmlManageDlg : public CDialog {
public:
    explicit CFmlManageDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    CFmlTreeWnd& GetTree() { return m_tree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CFmlTreeWnd m_tree;
};
