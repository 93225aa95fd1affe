// CFncPortDlg: "匯入公式" / "匯出公式" (dialog 291). Import shows the formulas read from a file
// (the source tree, the caller's), lets the user check and rename them and merges the checked
// ones into the program's library, asking before a same-named formula is replaced. Export shows
// the library or a selection and writes the checked formulas as an export file, code-only with
// "完全加密"; a protected formula goes out only after its password. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TreeCtrl.h"
#include "widgets/OkCancelDlg.h"

class CFormula;
class CFormulaTree;

class CFncPortDlg : public COkCancelDlg {
public:
    enum Mode { Import, Export };

    CFncPortDlg(Mode mode, CFormulaTree& source, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_strFileName = "out";
    BOOL m_bImported = FALSE;
    BOOL m_bForThisRun = FALSE;
    BOOL m_bCheckAll = FALSE;
    BOOL m_bAsSystem = FALSE;
    int m_nViewFilter = 0;  // 2 hides system formulas, 3 shows only hot ones
    BOOL m_bFullEncrypt = FALSE;
    BOOL m_bIntoGroup = FALSE;
    std::string m_strIntoGroup;
    BOOL m_bSameName = FALSE;

    CTreeCtrl& GetTree() { return m_tree; }
    // The formula of an item (null for a kind item or a formula already merged).
    CFormula* ItemFormula(HTREEITEM hItem) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The export file; false on Cancel.
    virtual bool AskExportPath(std::string& path);

    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAsSystem();

private:
    DECLARE_MESSAGE_MAP()

    struct tagITEM {
        CFormula* pFormula = nullptr;
        int nKind = -1;
    };

    void Fill();
    bool IsListed(const CFormula& formula) const;
    bool InLibrary(const CFormula& formula) const;
    void RefreshSameNameLabel();
    std::vector<HTREEITEM> CheckedFormulaItems();
    void ImportChecked();
    void ExportChecked();
    bool AskPassword(const CFormula& formula);

    Mode m_mode;
    CFormulaTree& m_source;
    CTreeCtrl m_tree;
    std::vector<tagITEM> m_items;  // item data - 1
};
