/*
 * Runs a dialog window that can be made and destroyed many times over one object, so the pinned
 * flag outlasts each window. CreateModeless notes the parent's window and makes the dialog, and
 * OnInitDialog adds the pin button. OK, Cancel and closing then hide the window, destroy it or
 * post a message, depending on the parent and the notify message.
 */
#include "widgets/ModelessDialog.h"

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/IconApi.h"
#include "res/WidgetPictures.h"

namespace {

constexpr WPARAM kNotifyOk = 1;
constexpr WPARAM kNotifyCancel = 2;
constexpr int kPinSize = 20;
constexpr int kPinGap = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CModelessDialog, CDialog)
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_MODELESS_PIN, OnPin)
END_MESSAGE_MAP()

CModelessDialog::CModelessDialog(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent)
    : CDialog(nIDTemplate, pParent),
      m_nNotifyMsg(nNotifyMsg),
      m_hPinnedIcon(::LoadIcon(nullptr, IDI_PINNED)),
      m_hUnpinnedIcon(::LoadIcon(nullptr, IDI_UNPINNED))
{
    m_btnPin.m_nFlatStyle = CMFCButton::BUTTONSTYLE_FLAT;
}

BOOL CModelessDialog::CreateModeless(BOOL bResetIcon)
{
    BOOL bResult = TRUE;
    // A second call while the window exists makes nothing new and keeps the noted parent window.
    if (!::IsWindow(m_hWnd)) {
        // The parent's window of this opening: a message for one that has gone since is dropped.
        m_hWndNotify = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
        bResult = Create(m_nIDTemplate);
    }
    if (bResetIcon) {
        m_bPinned = FALSE;
        UpdateIcon();
    }
    return bResult;
}

BOOL CModelessDialog::DestroyModeless()
{
    return ::IsWindow(m_hWnd) ? DestroyWindow() : TRUE;
}

void CModelessDialog::UpdateIcon()
{
    const HICON hIcon = m_bPinned ? m_hPinnedIcon : m_hUnpinnedIcon;
    // TRUE sets the large icon and FALSE the small one.
    SetIcon(hIcon, TRUE);
    SetIcon(hIcon, FALSE);
    if (::IsWindow(m_btnPin.GetSafeHwnd()))
        m_btnPin.SetImage(hIcon, FALSE);
}

BOOL CModelessDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreatePinButton();
    return TRUE;
}

void CModelessDialog::CreatePinButton()
{
    const CRect rect(0, 0, kPinSize, kPinSize);
    if (!m_btnPin.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, this, IDC_MODELESS_PIN))
        return;
    // The image follows the flag because a dialog opened again without a reset may still be
    // pinned.
    m_btnPin.SetImage(m_bPinned ? m_hPinnedIcon : m_hUnpinnedIcon, FALSE);
    PlacePinButton();
}

void CModelessDialog::PlacePinButton()
{
    // WM_SIZE can arrive before OnInitDialog has made the button.
    if (!::IsWindow(m_btnPin.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    // In a client area 300 wide the button lands at x 278, y 2; SWP_NOSIZE makes the two zeros
    // ignored.
    m_btnPin.SetWindowPos(&wndTop, client.right - kPinSize - kPinGap, kPinGap, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CModelessDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class handles the message first, so derived size handlers have run before the
    // button is placed.
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE)
        PlacePinButton();
    return result;
}

void CModelessDialog::OnPin()
{
    m_bPinned = !m_bPinned;
    UpdateIcon();
}

void CModelessDialog::OnOK()
{
    if (m_pParentWnd == nullptr) {
        CDialog::OnOK();
        return;
    }
    // A refused value ends OK here, before the window is destroyed or the parent told.
    if (!UpdateData(TRUE))
        return;
    if (m_nNotifyMsg == 0)
        DestroyModeless();
    else
        NotifyParent(kNotifyOk);
}

void CModelessDialog::OnCancel()
{
    EndAsCancel();
}

void CModelessDialog::OnClose()
{
    // The base handler is not called, so the close box takes the same path as Cancel.
    EndAsCancel();
}

void CModelessDialog::EndAsCancel()
{
    if (m_pParentWnd == nullptr)
        CDialog::OnCancel();
    else if (m_nNotifyMsg == 0)
        DestroyModeless();
    else
        NotifyParent(kNotifyCancel);
}

void CModelessDialog::NotifyParent(WPARAM wParam)
{
    // Posting, unlike sending, lets this handler return before the parent acts on the message and
    // destroys the dialog.
    if (m_hWndNotify != nullptr)
        ::PostMessage(m_hWndNotify, m_nNotifyMsg, wParam, 0);
}
