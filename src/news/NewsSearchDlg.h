// CNewsSearchDlg: the news search's question "新聞檢索": the text to look for, which "股票" can
// fill with a security's name and code, and the two matching flags the search keeps for the next
// time (its matching is always by bytes). Modal; user-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CNewsSearchDlg : public CDialog {
public:
    explicit CNewsSearchDlg(CWnd* pParent = nullptr);

    // "%s  %s": the security's name, two blanks and its code.
    static std::string StockSearchText(const std::string& name, const std::string& code);

    std::string m_strText;
    BOOL m_bWholeWord = FALSE;
    BOOL m_bMatchCase = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPickStock();

    DECLARE_MESSAGE_MAP()
};
