// CDrawTreeCtrl: the drawing tree of the workspace: the drawing file's name over one item per
// drawing list (with a security), sorted by title, lists imported in this run on light cyan.
// Its commands (context menu 402, and the chart view's) view a list's chart with its indicator,
// show a list's details, remove a list or all drawings (the alert set lets go of their trend lines first),
// import drawings from a file (kept or temporary), export lists, save the drawings under another
// name, open another drawing file or go back to the default one. Every change of the store's
// lists is followed by Refresh, as the items point at them. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/TreeCtrl.h"

class CAlert;
class CMenu;
class CChartDrawObjects;
class CStkDrawObjects;
class CStk;

class CDrawTreeCtrl : public CTreeCtrl {
public:
    static constexpr COLORREF kImportedBack = RGB(224, 255, 255);
    static constexpr COLORREF kStateBack = RGB(217, 217, 217);

    CDrawTreeCtrl() = default;
    ~CDrawTreeCtrl() override;

    // The management pane's tree, which code that changes the store's lists refreshes; null
    // while there is none.
    static CDrawTreeCtrl* GetWorkspaceTree() { return s_pWorkspaceTree; }
    static void SetWorkspaceTree(CDrawTreeCtrl* tree) { s_pWorkspaceTree = tree; }

    // The store and alert set it works on; the program's when none are set.
    void SetStore(CStkDrawObjects* store) { m_pStore = store; }
    void SetAlerts(CAlert* alerts) { m_pAlerts = alerts; }

    void Init();
    void Refresh();
    // Refresh once the present message is handled (several changes in a row refresh once).
    void RefreshLater();
    HTREEITEM InsertList(CChartDrawObjects* list, BOOL expand);

    // Submenu 0 of menu 402 for the item, "檢視(雙擊)" greyed on the root; null when none loads.
    CMenu* PrepareItemMenu(CMenu& menu, HTREEITEM item);

    // Opens the selected list's chart in its period, with its indicator unless it is "K".
    void OnView();
    // The selected list's details, read-only, in "畫線統計".
    void OnDetails();
    // Removes the selected list, or all drawings when the root is selected, after the question.
    void OnRemove();
    // The import command: without a path, the file dialog asks. TRUE when something was imported.
    BOOL ImportFile(BOOL temporary, const std::string& path);
    void Export(CChartDrawObjects* list, const std::shared_ptr<CStk>& stk, int period);
    // Opens another drawing file (or the default one); refused while watched trend-line alerts exist.
    BOOL OpenDrawFile(BOOL useDefault);
    void SaveDrawFileAs();

protected:
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnImport() { ImportFile(FALSE, {}); }
    void OnImportTemporary() { ImportFile(TRUE, {}); }
    void OnExport() { Export(SelectedList(), nullptr, 0); }
    void OnOpenFile() { OpenDrawFile(FALSE); }
    void OnDefaultFile() { OpenDrawFile(TRUE); }
    LRESULT OnRefreshLater(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CStkDrawObjects* Store() const;
    CChartDrawObjects* SelectedList() const;
    CAlert* Alerts() const;
    void Changed() const;

    CStkDrawObjects* m_pStore = nullptr;
    CAlert* m_pAlerts = nullptr;
    static inline CDrawTreeCtrl* s_pWorkspaceTree = nullptr;
    bool m_bRefreshPosted = false;
};
