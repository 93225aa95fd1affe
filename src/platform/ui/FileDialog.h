// CFileDialog: the file open and save dialogs. Filters come in the MFC form
// ("公式檔案(*.alg)|*.alg|所有檔案(*.*)|*.*||", patterns of a filter separated by ";"); names
// match without regard to case. A save without an extension takes the default extension;
// OFN_OVERWRITEPROMPT asks before replacing a file, OFN_FILEMUSTEXIST and OFN_PATHMUSTEXIST refuse
// missing files and folders (the questions and refusals go through AfxMessageBox). An initial
// name with wildcards ("*.TTR;*.TTO") filters the list. Paths are given and returned with "/"
// ("\" is taken as "/"). User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/CommonDialog.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/UiTypes.h"


class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)

public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    std::string GetPathName() const;
    std::string GetFileName() const;
    // Without the dot.
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    std::string GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return FALSE; }
    // The chosen files of a multiple selection.
    POSITION GetStartPosition() const;
    std::string GetNextPathName(POSITION& pos) const;

    OPENFILENAME m_ofn{sizeof(OPENFILENAME), 0, 1, nullptr, nullptr, nullptr};

    // Platform side: the Qt name filters of an MFC filter string; whether the chosen files may
    // end the dialog (after the default extension and the questions).
    static std::vector<std::string> QtFilters(const std::string& filter);
    bool MayAccept(const std::vector<std::string>& files);

protected:
    QDialog* MakeChooser() override;
    void TakeResult(QDialog* pChooser) override;
    std::string Title() const override;

private:
    std::string WithDefaultExt(const std::string& path) const;

    bool m_bOpen;
    std::string m_strDefExt;
    std::string m_strFileName;
    std::string m_strFilter;
    std::vector<std::string> m_paths;
};
