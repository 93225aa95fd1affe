#include "datamanager/dialogs/DataViewPopDlg.h"

#include <utility>

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/DataViewDialogRes.h"
#include "settings/OptionSlots.h"

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr UINT kDragCursor = 318;
constexpr int kFirstPlacementDrop = 20;

bool IsValueLabel(int nID) { return nID >= IDC_DVP_VALUE_FIRST && nID < IDC_DVP_VALUE_FIRST + kDataViewRows; }

}  // namespace

BEGIN_MESSAGE_MAP(CDataViewPopDlg, CModelessDialog)
    ON_WM_MOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(IDC_DVP_NOTHING, OnNothing)
END_MESSAGE_MAP()

CDataViewPopDlg::CDataViewPopDlg() : CModelessDialog(IDD_DATA_VIEW_POP, 0, nullptr), m_brush(kBackground)
{
    m_texts.colors.fill(kDataViewPlain);
}

CDataViewPopDlg::~CDataViewPopDlg()
{
    DestroyModeless();
}

BOOL CDataViewPopDlg::CreateHidden()
{
    return GetSafeHwnd() != nullptr || CreateModeless(FALSE);
}

BOOL CDataViewPopDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // The window holds no view of its own to pin, and the pin would cover the time row.
    if (CWnd* pin = GetDlgItem(IDC_MODELESS_PIN)) pin->ShowWindow(SW_HIDE);
    if (m_bFirstPlacement) PlaceFirstTime();
    FitLunarLines();
    const auto& names = DataViewDefaultNames();
    for (int i = 0; i < kDataViewRows; ++i) {
        SetDlgItemText(IDC_DVP_NAME_FIRST + i, names[i]);
        SetDlgItemText(IDC_DVP_VALUE_FIRST + i, "");
    }
    SetDlgItemText(IDC_DVP_LUNAR_DATE, "");
    SetDlgItemText(IDC_DVP_LUNAR_PILLARS, "");
    return TRUE;
}

// Below the main frame's top edge, where it covers no chart's title at first.
void CDataViewPopDlg::PlaceFirstTime()
{
    m_bFirstPlacement = false;
    CPoint corner(0, 0);
    if (CWnd* frame = AfxGetMainWnd(); frame && frame->GetSafeHwnd()) frame->ClientToScreen(&corner);
    corner.y += kFirstPlacementDrop;
    s_ptSaved = corner;
}

void CDataViewPopDlg::FitLunarLines()
{
    CRect rect;
    GetWindowRect(&rect);
    int height = rect.Height();
    if (!IsOptionOn(EOption::DataWindowLunar)) {
        CRect lunar;
        GetDlgItem(IDC_DVP_LUNAR_DATE)->GetWindowRect(&lunar);
        height = lunar.top + 1 - rect.top;
    }
    const CPoint saved = s_ptSaved;
    MoveWindow(saved.x, saved.y, rect.Width(), height, TRUE);
}

void CDataViewPopDlg::OnShowFor(CWnd* pView)
{
    m_bCrossOn = true;
    if (!CreateHidden()) return;
    m_pOwnerView = pView;
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CDataViewPopDlg::OnHide()
{
    m_bCrossOn = false;
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
}

void CDataViewPopDlg::OnFrameActivated(CWnd* pView, bool bActive)
{
    if (bActive && m_bCrossOn && pView) {
        OnShowFor(pView);
        return;
    }
    if (!bActive && GetSafeHwnd()) ShowWindow(SW_HIDE);
}

void CDataViewPopDlg::OnShowBar(const tagDATA_VIEW_BAR& bar)
{
    if (!GetSafeHwnd() || !IsWindowVisible() || IsIconic()) return;
    KeepOffCursor(bar);
    tagDATA_VIEW_TEXTS texts;
    if (!BuildDataViewTexts(bar, texts)) return;
    m_texts = std::move(texts);
    ShowTexts();
}

// The window never hides the bar the crosshair stands on.
void CDataViewPopDlg::KeepOffCursor(const tagDATA_VIEW_BAR& bar)
{
    CRect rect;
    GetWindowRect(&rect);
    if (bar.x > rect.left && bar.x < rect.right) {
        int left = rect.left - rect.Width();
        if (left < 0) left = bar.x + rect.left;
        SetWindowPos(nullptr, left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CWnd* view = const_cast<CWnd*>(bar.pView); view && view->GetSafeHwnd()) view->SetFocus();
}

void CDataViewPopDlg::ShowTexts()
{
    SetWindowText(m_texts.strTitle.c_str());
    for (int i = 0; i < kDataViewRows; ++i) {
        SetDlgItemText(IDC_DVP_NAME_FIRST + i, m_texts.names[i].c_str());
        SetDlgItemText(IDC_DVP_VALUE_FIRST + i, m_texts.values[i].c_str());
    }
    SetDlgItemText(IDC_DVP_LUNAR_DATE, m_texts.strLunarDate.c_str());
    SetDlgItemText(IDC_DVP_LUNAR_PILLARS, m_texts.strLunarPillars.c_str());
    Invalidate(FALSE);
}

COLORREF CDataViewPopDlg::ColorOf(int nID) const
{
    return IsValueLabel(nID) ? m_texts.colors[nID - IDC_DVP_VALUE_FIRST] : kDataViewPlain;
}

HBRUSH CDataViewPopDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    pDC->SetBkColor(kBackground);
    pDC->SetTextColor(pWnd ? ColorOf(pWnd->GetDlgCtrlID()) : kDataViewPlain);
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

void CDataViewPopDlg::OnMove(int, int)
{
    CRect rect;
    GetWindowRect(&rect);
    s_ptSaved = rect.TopLeft();
}

// The whole window is its handle: a press anywhere drags it.
void CDataViewPopDlg::OnLButtonDown(UINT, CPoint point)
{
    SetCursor(LoadCursor(AfxGetInstanceHandle(), kDragCursor));
    ClientToScreen(&point);
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CDataViewPopDlg::OnLButtonUp(UINT, CPoint)
{
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CDataViewPopDlg::OnMouseMove(UINT, CPoint)
{
    if (m_bTracking) return;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    m_bTracking = TrackMouseEvent(&track) != FALSE;
}

void CDataViewPopDlg::OnMouseLeave()
{
    m_bTracking = false;
}
