// CDrawPortDlg: the drawing import and export dialog. It shows the lists of one store as a tree
// with check boxes under the store's file name (ticking an item ticks its children, so the root
// ticks or clears every list) and the selected list's drawings. Import mode: the shown store was
// loaded from the chosen file and the ticked lists go into the program's store, appended or
// replacing. Export mode: the shown store is the program's and the ticked lists are written to a
// drawing file; the dialog stays open for further exports. User-interface thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TreeCtrl.h"
#include "widgets/OkCancelDlg.h"

class CChartDrawObjects;
class CStkDrawObjects;

class CDrawPortDlg : public COkCancelDlg {
public:
    explicit CDrawPortDlg(CWnd* pParentWnd = nullptr);

    // The export file name offered for a list title: the characters a file name cannot hold become "_".
    static std::string SuggestedFileName(const std::string& title);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_bImport = 1;
    int m_bTemporary = 0;
    int m_bImported = 0;
    CStkDrawObjects* m_pStore = nullptr;       // the shown store
    CStkDrawObjects* m_pTarget = nullptr;      // import: the store imported into
    CChartDrawObjects* m_pSelList = nullptr;   // export: the list ticked at start
    StkHandle m_stkSel;                        // export: its lists of m_nPeriodSel are ticked at start
    int m_nPeriodSel = 0;
    int m_nMode = 0;                           // 0 append, 1 replace
    std::string m_strExportFolder;             // export: where the file dialog starts

    CTreeCtrl& GetTree() { return m_tree; }
    std::vector<CChartDrawObjects*> GetTickedLists() const;
    // Export: writes the ticked lists to path; TRUE when written.
    BOOL ExportTo(const std::string& path);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool IsPreselected(const CChartDrawObjects& list) const;
    void FillTree();
    void RememberTicks();
    void ImportTicked(const std::vector<CChartDrawObjects*>& lists);
    void ExportTicked(const std::vector<CChartDrawObjects*>& lists);

    CTreeCtrl m_tree;
    CEdit m_editDetails;
    std::map<HTREEITEM, BOOL> m_ticks;  // the ticks before the last click
};
