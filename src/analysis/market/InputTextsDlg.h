// CInputTextsDlg: the modal multi-line text dialog (dialog 302) of usage notes and parameter
// guides: the caller sets the title and the text before DoModal and reads the text after IDOK.
// ShowFormulaUsage turns it into a read-only view of a formula's usage notes.
// User-interface thread only.
#pragma once

#include <string>

#include "widgets/OkCancelDlg.h"

class CFormula;

class CInputTextsDlg : public COkCancelDlg {
public:
    explicit CInputTextsDlg(CWnd* pParent = nullptr);

    void SetText(const std::string& text) { m_strText = text; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetText() const { return m_strText; }
    // Shows the text without editing, with OK only.
    void SetViewOnly() { m_bViewOnly = true; }
    // Shows the formula's m_strUsage, titled "<name><kind>用法", without editing.
    void ShowFormulaUsage(const CFormula& formula);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::string m_strText;
    std::string m_strTitle;
    bool m_bViewOnly = false;
};
