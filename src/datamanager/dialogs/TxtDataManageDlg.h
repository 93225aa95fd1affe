// CTxtDataManageDlg: "數據採集管理" (dialog 1510), the one window of the program's text data
// sources: it lists them (loading TxtData.DFN when the list is empty), collects the selected
// ones ("自動存檔" stores without the review), adds, modifies and removes them in the one
// editor it owns; closing saves the file once anything changed. Placed at the screen's top right. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CTxtDataDefine;
class CTxtDataDefineDlg;
class CTxtDataManage;

class CTxtDataManageDlg : public CModelessDialog {
public:
    CTxtDataManageDlg(CTxtDataManage& sources, CWnd* pParent);
    ~CTxtDataManageDlg() override;

    // The program's one, made on first use and shown again (restored) later; null when its
    // window cannot be made.
    static CTxtDataManageDlg* Open(CWnd* pParent);
    static CTxtDataManageDlg* GetInstance();
    static void ReleaseInstance();

    CListCtrl& GetList() { return m_list; }
    CTxtDataDefineDlg* GetEditor() const { return m_pEditor.get(); }

    // Nothing while the editor's window is open; else the editor shows the source.
    void OpenDefineDlg(CTxtDataDefine* define, bool isNew);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCollect();
    void OnRemove();
    void OnAdd();
    void OnModify();
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnDefineDlgClosed(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    std::vector<int> SelectedRows() const;
    bool IsEditorOpen() const;
    void Refresh();
    void PlaceTopRight();

    CTxtDataManage& m_sources;
    CListCtrl m_list;
    std::unique_ptr<CTxtDataDefineDlg> m_pEditor;
    std::unique_ptr<CTxtDataDefine> m_pNew;  // being added, until the editor's OK
};
