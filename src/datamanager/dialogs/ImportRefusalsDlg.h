// CImportRefusalsDlg: "匯入結果", shown after an import that could not take more lines or files than
// a message box holds: the summary above the whole list, in a read-only text the user can select
// and copy; "複製" puts the whole list on the clipboard. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CImportRefusalsDlg : public CDialog {
public:
    // list: one refusal a line, each ended by "\r\n".
    CImportRefusalsDlg(std::string summary, std::string list, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

private:
    DECLARE_MESSAGE_MAP()

    void OnCopy();

    std::string m_strSummary;
    std::string m_strList;
};
