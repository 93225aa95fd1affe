// CInputTextsDlg: the modal multi-line text dialog (dialog 302) of usage notes, memos, texts of
// drawings and reports: the caller sets the title and the text before DoModal and reads the text
// after IDOK. A view-only dialog offers only "關閉", so nothing comes back; m_bReadOnly keeps the
// text from being edited. The window can be resized, the edit box filling it.
// User-interface thread only.
#pragma once

#include <string>

#include "widgets/OkCancelDlg.h"

class CFormula;

class CInputTextsDlg : public COkCancelDlg {
public:
    explicit CInputTextsDlg(CWnd* pParent = nullptr) : CInputTextsDlg(FALSE, pParent) {}
    CInputTextsDlg(BOOL bViewOnly, CWnd* pParent);

    void SetText(const std::string& text) { m_strText = text; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetText() const { return m_strText; }
    void SetViewOnly() { m_bViewOnly = TRUE; }
    // A report: titled "測試報告", view-only.
    void ShowReport(const std::string& text);
    // The formula's m_strUsage titled "<name><kind>用法", view-only; callers that must keep it
    // unchanged also set m_bReadOnly.
    void ShowFormulaUsage(const CFormula& formula);

    BOOL OnInitDialog() override;

    BOOL m_bReadOnly = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocusEdit();

    DECLARE_MESSAGE_MAP()

private:
    void PlaceButton(int nID, int x, int y);

    std::string m_strText;
    std::string m_strTitle;
    BOOL m_bViewOnly = FALSE;
};
