// CNewsDirView: the news window's upper pane: the tree of day and source folders, the file list
// of the folder selected (newest first) and the buttons "列印", "尋找", "繼續" and "移除". It owns
// the news model and shows what the model reports; the text view below shows the model's text.
// Narrower than 501 pixels only the list shows. While it exists, Get() is the view.
// User-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "news/NewsModel.h"
#include "news/NewsModelListener.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/View.h"
#include "widgets/MyButton.h"

class CNewsDirView : public CView, private CNewsModelListener {
    DECLARE_DYNCREATE(CNewsDirView)

public:
    static constexpr int kWideFrom = 501;
    static constexpr int kNameColumnSpare = 135;

    CNewsDirView();
    ~CNewsDirView() override;

    static CNewsDirView* Get() { return s_pView; }

    CNewsModel& GetModel() { return *m_pModel; }
    const CNewsModel& GetModel() const { return *m_pModel; }
    CTreeCtrl& GetTree() { return m_tree; }
    CListCtrl& GetList() { return m_list; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void Relayout(BOOL bWide);
    // Opens the folder (a path as the program writes it) and selects the row of that file.
    bool OpenFile(const std::string& folderPath, const std::string& name);
    // "移除": asks, then deletes the selected rows' files.
    void RemoveFiles();
    void OnSearch();
    void OnSearchNext();

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnPrintButton();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFileItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFilesRClick(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnNewsArrived(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // What the model reports, shown without reporting it back.
    void OnTreeBuilt() override;
    void OnFolderAdded(const CNewsFolder& folder) override;
    void OnFolderSelected(const CNewsFolder& folder) override;
    void OnRowsChanged() override;
    void OnRowSelected(int nRow) override;
    void OnTextLoaded() override;
    void OnTextSelected() override;
    void OnContinueEnabled(bool bEnabled) override;
    void OnSearchPage(bool bShow) override;

    bool CreateControls();
    void InsertFolder(const CNewsFolder& folder, HTREEITEM hInsertAfter);
    std::vector<int> SelectedRows() const;
    void AskForTodaysNews() const;

    static CNewsDirView* s_pView;

    CMyButton m_btnPrint;
    CMyButton m_btnSearch;
    CMyButton m_btnContinue;
    CMyButton m_btnRemove;
    CListCtrl m_list;
    CTreeCtrl m_tree;
    std::unique_ptr<CNewsModel> m_pModel;
    std::map<const CNewsFolder*, HTREEITEM> m_items;
    int m_nApplying = 0;  // while above 0 the controls' notices are the model's own changes
};
