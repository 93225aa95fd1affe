// CDownloadDataDlg: "盤後盤後電傳安裝", where the user composes the list of after-hours data
// packages to fetch: the fixed ex-rights, finance and block packages and the dated ones by
// trading day, for the working day, for every weekday of a period or for days picked from
// history. OK transfers nothing: the system network receiver's driver fetches the packages, so
// OK offers to start or switch to it. One dialog for the run (Open); closing hides it and the
// list stays. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "datamanager/DownloadArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "widgets/ModelessDialog.h"

class CDownloadDataDlg : public CModelessDialog {
public:
    explicit CDownloadDataDlg(CWnd* pParent);
    ~CDownloadDataDlg() override;

    // Makes the program's one on first use, then shows it restored.
    static CDownloadDataDlg* Open(CWnd* pParent);
    static CDownloadDataDlg* GetInstance();
    static void ReleaseInstance();

    // The packages of the category of a tree item (a root or its "當日數據" / "歷史數據").
    void AddCategoryItems(HTREEITEM hItem);
    // The dated packages of every weekday of the period, and the fixed ones once.
    void AddDailyItems();
    // Null when the name is listed already.
    CDownloadItem* AddItem(int kind, const std::string& fileName);
    std::string GetCellText(int row, int column) const;

    const CDownloadArray& GetPackages() const { return m_packages; }
    CTreeCtrl& GetTree() { return m_tree; }
    CListCtrl& GetList() { return m_list; }
    time32_t GetStartDate() const { return m_start; }
    time32_t GetEndDate() const { return m_end; }
    time32_t GetWorkDate() const { return m_workDate; }
    int GetKind() const { return m_nKind; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAdd();
    void OnRemove();
    void OnAddDaily();
    void OnRemoveAll();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnAddName(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static std::unique_ptr<CDownloadDataDlg>& Instance();
    void InsertColumns();
    void FillTree();
    int KindOf(HTREEITEM hItem) const;
    std::string LocalPath(int kind, const std::string& fileName) const;

    CDownloadArray m_packages;
    int m_nKind = 0;
    time32_t m_start = 0;
    time32_t m_end = 0;
    time32_t m_workDate = 0;
    time32_t m_endAtStart = 0;  // the end date the dialog was made with
    int m_bSplitsAdd = 0;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CDateTimeCtrl m_startPicker;
    CDateTimeCtrl m_endPicker;
};
