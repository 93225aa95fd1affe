// CStkTxtTabView: the company text window's upper pane: the page tabs "基本資料" and "財務分析",
// "列印", "尋找", the arrows "<<" and ">>" through the browse list around the shown security's
// name (which opens its chart), and the label template "F10Title.ini" with the labels it gives
// for the profile shown. Keys typed here go to the text view below; Escape closes the window.
// The layer has no form view, so the view makes its controls itself. At most one exists; while
// it does, Get() is the view. User-interface thread only.
#pragma once

#include "news/StkTxtLabels.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/View.h"
#include "widgets/MyButton.h"

class CStkTxtView;

class CStkTxtTabView : public CView {
    DECLARE_DYNCREATE(CStkTxtTabView)

public:
    CStkTxtTabView();
    ~CStkTxtTabView() override;

    static CStkTxtTabView* Get() { return s_pView; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The arrows and the name after the text view's browse list and index.
    void UpdateNavButtons();
    void LoadTitleTemplate();
    void ParseTitles(const std::string& labelSource);

    const CStkTxtLabels& GetLabels() const { return m_labels; }
    CTabCtrl& GetTabs() { return m_tabs; }
    CMyButton& GetPreviousButton() { return m_btnPrevious; }
    CMyButton& GetNameButton() { return m_btnName; }
    CMyButton& GetNextButton() { return m_btnNext; }

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPrintButton();
    void OnFindButton();
    void OnFindNext();
    void OnPrevious();
    void OnNext();
    void OnNameButton();
    void OnEditTemplate();
    void OnReloadTemplate();

    DECLARE_MESSAGE_MAP()

private:
    bool CreateControls();
    void Step(int delta);
    // Posts a command to the text view.
    void PostToText(UINT nID) const;

    static CStkTxtTabView* s_pView;

    CTabCtrl m_tabs;
    CMyButton m_btnPrint;
    CMyButton m_btnFind;
    CMyButton m_btnPrevious;
    CMyButton m_btnName;
    CMyButton m_btnNext;
    CStkTxtLabels m_labels;
    int m_nCurTab = 0;
};
