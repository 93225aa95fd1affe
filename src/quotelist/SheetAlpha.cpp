#include "quotelist/SheetAlpha.h"

#include <algorithm>
#include <cctype>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SheetListCtrl.h"
#include "quotelist/SheetNotify.h"

namespace {

constexpr float kUnloadedShare = 0.125f;  // the setting's value before the settings load
float g_fShareWithoutSettings = kUnloadedShare;

bool SameLetters(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

IMPLEMENT_DYNAMIC(CSheetAlpha, CSheetsWnd)

BEGIN_MESSAGE_MAP(CSheetAlpha, CSheetsWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

float CSheetAlpha::GetScrollBarShare()
{
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    return settings != nullptr ? settings->DXRScrollBar : g_fShareWithoutSettings;
}

void CSheetAlpha::SetScrollBarShare(float share)
{
    if (CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get())
        settings->DXRScrollBar = share;
    else
        g_fShareWithoutSettings = share;
}

int CSheetAlpha::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CSheetsWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_columnBar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 0, 0), this, 1);
    return 0;
}

int CSheetAlpha::AddTab(const std::string& name, BOOL bRepaint)
{
    m_tabs.push_back(name);
    if (bRepaint) Invalidate();
    return GetTabCount() - 1;
}

void CSheetAlpha::SetTabText(int index, const std::string& name)
{
    if (index < 0 || index >= GetTabCount()) return;
    m_tabs[static_cast<size_t>(index)] = name;
    Invalidate();
}

void CSheetAlpha::RemoveTab(const std::string& name)
{
    RemoveTabAt(FindTab(name));
}

void CSheetAlpha::RemoveTabAt(int index)
{
    if (index < 0 || index >= GetTabCount()) return;
    m_tabs.erase(m_tabs.begin() + index);
    Invalidate();
}

int CSheetAlpha::FindTab(const std::string& name) const
{
    const auto it = std::find_if(m_tabs.begin(), m_tabs.end(), [&name](const std::string& tab) { return SameLetters(tab, name); });
    return it == m_tabs.end() ? -1 : static_cast<int>(it - m_tabs.begin());
}

void CSheetAlpha::SetActiveTab(int index, BOOL bRepaint)
{
    m_nActiveTab = index;
    if (bRepaint) Invalidate();
}

void CSheetAlpha::SendNotify(CWnd* pTarget, UINT code, int newIndex, int oldIndex, CPoint screen, const char* current,
                             const char* requested)
{
    if (pTarget == nullptr) return;
    SheetNotify notify;
    notify.hdr = NMHDR{nullptr, kStripId, code};
    notify.nNewIndex = newIndex;
    notify.nOldIndex = oldIndex;
    notify.ptScreen = screen;
    notify.pszCurrent = current;
    notify.pszRequested = requested;
    pTarget->SendMessage(WM_SHEET_BLOCK_SELECT, kStripId, reinterpret_cast<LPARAM>(&notify));
}

void CSheetAlpha::ActivateSheet(const std::string& name)
{
    const int index = FindTab(name);
    const bool hasActive = m_nActiveTab >= 0 && m_nActiveTab < GetTabCount();
    const std::string current = hasActive ? m_tabs[static_cast<size_t>(m_nActiveTab)] : std::string();
    CWnd* list = GetParent();
    SendNotify(list, SHEET_ACTIVATING, -1, -1, CPoint(0, 0), hasActive ? current.c_str() : nullptr, name.c_str());
    if (index == m_nActiveTab || !::IsWindow(m_hWnd)) return;
    const int old = m_nActiveTab;
    m_nActiveTab = index;
    Invalidate();
    SendNotify(list != nullptr ? list->GetParent() : nullptr, SHEET_ACTIVATED, index, old, CPoint(0, 0), nullptr, nullptr);
}

void CSheetAlpha::ShowScrollBar(BOOL bShow)
{
    m_columnBar.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (CWnd* parent = GetParent()) Layout(parent);
    Invalidate();
}

void CSheetAlpha::Layout(CWnd* pParent)
{
    CSheetsWnd::Layout(pParent);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const bool barShown = (m_columnBar.GetStyle() & WS_VISIBLE) != 0;
    const int divider = barShown ? kDividerWidth : 0;
    CRect arrows;
    GetArrowBar().GetWindowRect(&arrows);
    ScreenToClient(&arrows);
    int left = std::max(arrows.right + divider, w - static_cast<int>(static_cast<float>(w) * GetScrollBarShare()));
    if (left >= w - 8) left = w - 8;
    m_columnBar.MoveWindow(left, 0, w - left, client.Height());
    SetTabAreaRight(barShown ? left - kDividerWidth : client.right);
}

CRect CSheetAlpha::GetDividerRect() const
{
    if ((m_columnBar.GetStyle() & WS_VISIBLE) == 0) return CRect(0, 0, 0, 0);
    const CRect& area = GetTabArea();
    return CRect(area.right, area.top, area.right + kDividerWidth, area.bottom);
}

CRect CSheetAlpha::GetPaintArea() const
{
    CRect area = GetTabArea();
    if (!GetDividerRect().IsRectEmpty()) area.right += kDividerWidth;
    return area;
}

void CSheetAlpha::DrawTabs(CDC& dc)
{
    CSheetsWnd::DrawTabs(dc);
    if (!GetDividerRect().IsRectEmpty()) DrawDivider(dc);
}

// A light grey bar with a raised grip.
void CSheetAlpha::DrawDivider(CDC& dc) const
{
    const CRect r = GetDividerRect();
    dc.FillSolidRect(&r, RGB(192, 192, 192));
    CPen grey(PS_SOLID, 1, RGB(128, 128, 128));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&grey);
    dc.MoveTo(r.left + 3, r.top + 1);
    dc.LineTo(r.left + 3, r.bottom - 1);
    dc.LineTo(r.left + 1, r.bottom - 1);
    dc.SelectObject(&white);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(r.left + 3, r.top + 1);
    dc.SelectObject(old);
}

void CSheetAlpha::OnLButtonDown(UINT, CPoint point)
{
    if (GetDividerRect().PtInRect(point)) {
        m_bDragging = TRUE;
        SetCapture();
        return;
    }
    if (!GetTabArea().PtInRect(point)) return;
    const int tab = HitTest(point);
    if (tab < 0) return;
    const CRect hit = GetHitRect(tab);
    if (point.x > hit.left && point.x < hit.left + kEdgeWidth) {
        CPoint screen = point;
        ClientToScreen(&screen);
        SendNotify(GetParent(), SHEET_TAB_EDGE_CLICK, tab, -1, screen, nullptr, nullptr);
    }
    if (::IsWindow(m_hWnd) && tab < GetTabCount()) ActivateSheet(m_tabs[static_cast<size_t>(tab)]);
}

void CSheetAlpha::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) return;
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0) return;
    SetScrollBarShare(1.0f - static_cast<float>(point.x) / static_cast<float>(client.Width()));
    if (CWnd* parent = GetParent()) Layout(parent);
    Invalidate();
}

void CSheetAlpha::OnLButtonUp(UINT, CPoint)
{
    if (!m_bDragging) return;
    m_bDragging = FALSE;
    ::ReleaseCapture();
}

BOOL CSheetAlpha::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (!GetDividerRect().PtInRect(point)) return CSheetsWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    return TRUE;
}

// The column bar scrolls the list's columns; the list keeps the position.
void CSheetAlpha::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_columnBar.GetSafeHwnd()) {
        CSheetsWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    CWnd* list = GetParent();
    if (list == nullptr) return;
    list->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(m_columnBar.GetSafeHwnd()));
    if (const auto* sheetList = dynamic_cast<const CSheetListCtrl*>(list))
        m_columnBar.SetScrollPos(sheetList->GetColumnScrollPos(), TRUE);
}
