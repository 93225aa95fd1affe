#include "widgets/MyMsgBox.h"

#include "platform/base/CodePage.h"
#include "platform/ui/InputApi.h"
#include "res/WidgetDialogRes.h"
#include "widgets/WidgetMessages.h"

namespace {

constexpr const char* kFullWidthSpace = "　";
constexpr int kEditWidth = 600;
constexpr int kEditHeight = 400;

// The padding that brings a label of length bytes to width bytes: the full-width space at the
// end of a field of the missing bytes (at least itself).
std::string PaddingFor(size_t length, size_t width)
{
    if (length >= width)
        return {};
    const size_t pad = width - length;
    return std::string(pad >= 2 ? pad - 2 : 0, ' ') + kFullWidthSpace;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMyMsgBox, CDialog)
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_MYMSGBOX_DESTROY, OnDestroyBox)
END_MESSAGE_MAP()

CMyMsgBox::CMyMsgBox(CWnd* pParent) : CDialog(IDD_MYMSGBOX, pParent) {}

void CMyMsgBox::SetMessage(const std::string& text)
{
    m_lines.clear();
    AddMessage(text, "");
}

void CMyMsgBox::AddMessage(const std::string& line, const std::string& separator)
{
    m_lines.push_back(line);
    if (separator.empty())
        return;
    const size_t at = line.find(separator);
    if (at != std::string::npos)
        m_nLabelWidth = std::max(m_nLabelWidth, Cp950Length(line.substr(0, at)));
    Realign(separator);
}

// The padding of earlier rounds counts as part of a label, so a line grows only when a longer
// label arrives.
void CMyMsgBox::Realign(const std::string& separator)
{
    for (std::string& line : m_lines) {
        const size_t at = line.find(separator);
        if (at != std::string::npos)
            line.insert(0, PaddingFor(Cp950Length(line.substr(0, at)), m_nLabelWidth));
    }
}

INT_PTR CMyMsgBox::DoModal()
{
    m_bModal = true;
    return CDialog::DoModal();
}

BOOL CMyMsgBox::ShowModeless()
{
    if (!Create(IDD_MYMSGBOX))
        return FALSE;
    m_bOwnedByWindow = true;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMyMsgBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bEditMode) {
        for (const int nID : {IDC_MSGBOX_TEXT, IDC_MSGBOX_ICON}) {
            if (CWnd* pCtrl = GetDlgItem(nID))
                pCtrl->ShowWindow(SW_HIDE);
        }
        SetWindowPos(nullptr, 0, 0, kEditWidth, kEditHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

void CMyMsgBox::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MSGBOX_TEXT, m_strShown);
}

void CMyMsgBox::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    CWnd* pEdit = GetDlgItem(IDC_MSGBOX_EDIT);
    if (pEdit == nullptr)
        return;
    pEdit->MoveWindow(10, 2, cx - 20, cy - 35);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->MoveWindow(cx - 80, cy - 30, 60, 25);
}

void CMyMsgBox::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, (::GetSystemMetrics(SM_CXFULLSCREEN) - rect.Width()) / 2,
                 (::GetSystemMetrics(SM_CYFULLSCREEN) - rect.Height()) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CDialog::OnShowWindow(bShow, nStatus);
    SetWindowText(m_strTitle.c_str());
    m_strShown.clear();
    for (const std::string& line : m_lines)
        m_strShown += line + "\n";
    SetDlgItemText(IDC_MSGBOX_EDIT, m_strEditText.c_str());
    if (CWnd* pEdit = GetDlgItem(IDC_MSGBOX_EDIT))
        pEdit->ShowWindow(m_bEditMode ? SW_SHOW : SW_HIDE);
    if (CWnd* pText = GetDlgItem(IDC_MSGBOX_TEXT))
        pText->ShowWindow(m_bEditMode ? SW_HIDE : SW_SHOW);
    UpdateData(FALSE);
}

void CMyMsgBox::OnOK()
{
    CDialog::OnOK();
    EndModeless();
}

void CMyMsgBox::OnCancel()
{
    CDialog::OnCancel();
    EndModeless();
}

// The window goes after the button's click is over, never from inside it.
void CMyMsgBox::EndModeless()
{
    if (!m_bModal)
        PostMessage(WM_MYMSGBOX_DESTROY);
}

LRESULT CMyMsgBox::OnDestroyBox(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}

void CMyMsgBox::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (m_bOwnedByWindow)
        delete this;
}
