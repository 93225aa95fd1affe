/*
 * Decides from the address text alone whether a page opens in a window here. DoModal hands web
 * addresses to the desktop and drops other schemes; what is left reaches OnInitDialog, which
 * creates the page view and loads the file, and OnSize keeps the view as large as the client area.
 */
#include "net/dialogs/HtmlViewDlg.h"

#include <cctype>

#include "platform/sys/Shell.h"
#include "platform/ui/WndStyles.h"
#include "res/InetDialogRes.h"

BEGIN_MESSAGE_MAP(CHtmlViewDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CHtmlViewDlg::CHtmlViewDlg(const std::string& strURL, CWnd* pParent)
    : CDialog(IDD_HTML_VIEW, pParent), m_strURL(strURL)
{
    m_browser.SetPageOptions(CHtmlView::kFolderImages | CHtmlView::kWebLinks);
}

bool CHtmlViewDlg::HasScheme(const std::string& target)
{
    // The colon must stand at index 2 or later: "C:\a.htm" has it at 1 and counts as a path,
    // "file:x" has it at 4 and counts as a scheme.
    const size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(target[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::isalpha(static_cast<unsigned char>(target[0])) != 0;
}

INT_PTR CHtmlViewDlg::DoModal()
{
    // Tested before HasScheme, which would also match "http:" and drop the address unopened.
    if (CShell::IsWebAddress(m_strURL)) {
        CShell::Open("open", m_strURL.c_str(), nullptr, nullptr);
        return IDCANCEL;
    }
    if (HasScheme(m_strURL)) return IDCANCEL;
    return CDialog::DoModal();
}

BOOL CHtmlViewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // A missing file shows an empty page.
    if (m_browser.Create(WS_CHILD | WS_VISIBLE, client, this, IDC_HTML_VIEW)) m_browser.Navigate(m_strURL);
    SetWindowText(m_strTitle.c_str());
    return TRUE;
}

void CHtmlViewDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    SetWindowText(m_strTitle.c_str());
    // WM_SIZE can arrive before OnInitDialog has created the view.
    if (m_browser.GetSafeHwnd() == nullptr) return;
    CRect client;
    GetClientRect(&client);
    m_browser.MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
}
