// CPathDialog: the folder chooser: a prompt above a list of folders, starting at an initial
// folder ("\" taken as "/"); GetPathName gives the chosen folder. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/CommonDialog.h"

class CPathDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPathDialog)

public:
    // An empty caption takes the chooser's own ("瀏覽資料夾").
    explicit CPathDialog(LPCTSTR lpszCaption = nullptr, LPCTSTR lpszTitle = nullptr, LPCTSTR lpszInitialPath = nullptr,
                         CWnd* pParent = nullptr);

    std::string GetPathName() const { return m_strPath; }

protected:
    QDialog* MakeChooser() override;
    void TakeResult(QDialog* pChooser) override;
    std::string Title() const override;

private:
    std::string m_strCaption;
    std::string m_strPrompt;
    std::string m_strInitial;
    std::string m_strPath;
};
