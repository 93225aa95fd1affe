// CHtmlViewDlg: the modal page dialog (template 2053). A local HTML file is shown in a page view
// that fills the client area, under the caller's title, with the pictures of its folder; its
// web links go to the desktop's opener. An http or https address goes to the desktop's opener
// instead and no dialog shows; another scheme opens nothing. Made on the stack, titled, run with
// DoModal. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/HtmlView.h"

class CHtmlViewDlg : public CDialog {
public:
    explicit CHtmlViewDlg(const std::string& strURL, CWnd* pParent = nullptr);

    // The caption, set before DoModal.
    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    // IDCANCEL without a window for an address that is not a local file.
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);

private:
    DECLARE_MESSAGE_MAP()

    // "file:", "javascript:" and the like, but not a drive letter.
    static bool HasScheme(const std::string& target);

    std::string m_strURL;
    std::string m_strTitle;
    CHtmlView m_browser;
};
