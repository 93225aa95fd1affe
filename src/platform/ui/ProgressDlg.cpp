/*
 * Shows a modeless window with a text, a progress bar and a Cancel button while work goes on
 * elsewhere. Begin stores the text and range, has BuildWindow make the controls and shows the
 * window; the setters then update it, and End destroys it. The setters look for a live control
 * first, so before Begin and after End they reach no window. Cancel closes nothing: it sets an
 * atomic flag that the worker has to ask for.
 */
#include "platform/ui/ProgressDlg.h"

#include <QWidget>

#include "platform/gdi/SysColor.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

namespace {

constexpr int kWidth = 360;
constexpr int kMargin = 12;
constexpr int kTextHeight = 32;
constexpr int kBarHeight = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

}  // namespace

BOOL CProgressDlg::Begin(const std::string& text, int nLower, int nUpper, CWnd* pOwner)
{
    // A window still open from an earlier Begin is dropped, so one object shows one window at a
    // time.
    if (::IsWindow(m_hWnd))
        End();
    m_strText = text;
    m_nLower = nLower;
    m_nUpper = nUpper;
    // Cleared before the window exists, so a cancel from the last run does not stop the new work.
    m_bCancelled = false;
    if (!BuildWindow(pOwner != nullptr ? pOwner : ModalOwner()))
        return FALSE;
    // Qt applies a change of modality when the window is next shown, so it is set before
    // ShowWindow.
    if (QWidget* outer = GetWidget())
        outer->setWindowModality(Qt::ApplicationModal);
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CProgressDlg::BuildWindow(CWnd* pOwner)
{
    // The font object is used again by each Begin, so the old font goes before a new one is made.
    // The size is in tenths of a point: 90 is 9 points.
    m_font.DeleteObject();
    m_font.CreatePointFont(90, "細明體");
    // The rows and the gaps around them add up to 12 + 32 + 12 + 16 + 12 + 23 + 12 = 119.
    const int height = kMargin + kTextHeight + kMargin + kBarHeight + kMargin + kButtonHeight + kMargin;
    CWinApp* pApp = AfxGetApp();
    const char* caption = pApp != nullptr && pApp->m_pszAppName != nullptr ? pApp->m_pszAppName : "";
    if (!CreateEx(0, nullptr, caption, WS_POPUP | WS_CAPTION | DS_MODALFRAME, CRect(0, 0, kWidth, height), pOwner, 0))
        return FALSE;
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    int y = kMargin;
    m_label.Create(m_strText.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                   CRect(kMargin, y, kWidth - kMargin, y + kTextHeight), this);
    m_label.SetFont(&m_font, FALSE);
    y += kTextHeight + kMargin;
    m_bar.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(kMargin, y, kWidth - kMargin, y + kBarHeight), this, 1);
    // The range comes before the position, which the bar clamps to it.
    m_bar.SetRange32(m_nLower, m_nUpper);
    m_bar.SetPos(m_nLower);
    y += kBarHeight + kMargin;
    m_cancel.Create("取消", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                    CRect((kWidth - kButtonWidth) / 2, y, (kWidth + kButtonWidth) / 2, y + kButtonHeight), this, IDCANCEL);
    m_cancel.SetFont(&m_font, FALSE);
    RunInitDialog(true);
    // The initialisation step may have destroyed the window, so the answer comes from the handle.
    return ::IsWindow(m_hWnd);
}

void CProgressDlg::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (::IsWindow(m_bar.GetSafeHwnd()))
        m_bar.SetRange32(nLower, nUpper);
}

void CProgressDlg::SetPos(int nPos)
{
    if (::IsWindow(m_bar.GetSafeHwnd()))
        m_bar.SetPos(nPos);
}

void CProgressDlg::Step(int nDelta)
{
    // The bar clamps the sum to its range.
    SetPos(GetPos() + nDelta);
}

int CProgressDlg::GetPos() const
{
    // Without a bar the position is the lower bound.
    return ::IsWindow(m_bar.GetSafeHwnd()) ? m_bar.GetPos() : m_nLower;
}

void CProgressDlg::SetText(const std::string& text)
{
    m_strText = text;
    if (::IsWindow(m_label.GetSafeHwnd()))
        m_label.SetWindowText(text.c_str());
}

void CProgressDlg::End()
{
    if (::IsWindow(m_hWnd))
        DestroyWindow();
}

void CProgressDlg::OnCancel()
{
    // The work stops at its next look; the window stays until it ends.
    m_bCancelled = true;
    // Once disabled, the button cannot be pressed again while the work winds down.
    if (::IsWindow(m_cancel.GetSafeHwnd()))
        m_cancel.EnableWindow(FALSE);
}
