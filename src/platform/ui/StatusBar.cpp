/*
 * Keeps a list of status panes and paints them itself, inside the QStatusBar of the frame's main
 * window when the parent has one. SetIndicators builds the list; the setters then change one pane
 * and invalidate either that pane or, when widths may shift, the whole bar. No positions are
 * stored: LayoutPanes computes them afresh for painting, item rectangles and double clicks, so the
 * three agree. Through GetPane, setters leave the panes alone on a bad index and getters return a
 * neutral value.
 */
#include "platform/ui/StatusBar.h"

#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>
#include <cstdio>

#include "platform/gdi/Brush.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SysColor.h"
#include "platform/res/LoadString.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StatusCmdUI.h"
#include "platform/ui/WndState.h"
#include "platform/ui/WndWidget.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {

constexpr int kPaneGap = 2;      // between panes
constexpr int kPaneMargin = 3;   // inside a pane, on each side

// CLR_DEFAULT stands for the system colour and is resolved at paint time, so such a pane follows a
// changed system colour.
COLORREF Or(COLORREF c, int nSysColor)
{
    return c == CLR_DEFAULT ? GetSysColor(nSysColor) : c;
}

}  // namespace

CStatusBar::CStatusBar()
{
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    if (!CreateBar(pParentWnd, dwStyle, nID))
        return FALSE;
    // Measuring needs the window, so this follows CreateBar. A text height of 15 gives a bar of
    // 23, which is then fixed.
    CClientDC dc(this);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    m_cyBar = dc.GetTextExtent("Hg").cy + 8;
    GetWidget()->setFixedHeight(m_cyBar);
    return TRUE;
}

void CStatusBar::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandle(cs.hwndParent));
    QMainWindow* body = pFrame != nullptr ? pFrame->GetMainWindowWidget() : nullptr;
    auto* client = new CWndWidget(m_hWnd, pParent);
    // Without a frame that has a main window widget, the client simply stays a child of pParent.
    if (body != nullptr) {
        QStatusBar* host = body->statusBar();
        host->setSizeGripEnabled(false);
        host->setContentsMargins(0, 0, 0, 0);
        // Removes the border Qt draws around each item, as the panes draw their own.
        host->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
        host->addWidget(client, 1);
        host->show();
    }
    s.pOuter = client;
    s.pClient = client;
    s.bSelfDrawn = true;
}

void CStatusBar::OnShowWindow(BOOL bShow, UINT)
{
    // The frame's status area goes with the bar.
    if (QWidget* host = GetWidget() != nullptr ? GetWidget()->parentWidget() : nullptr) {
        // A parent that is no QStatusBar is left alone, since hiding it would take more than the
        // bar off the screen.
        if (qobject_cast<QStatusBar*>(host) != nullptr)
            host->setVisible(bShow != FALSE);
    }
    Default();
}

int CStatusBar::TextWidth(const std::string& text)
{
    // Without a widget there is nothing to measure on, so 7 pixels per byte is the estimate: 10
    // bytes give 70. SetIndicators stores that width, and it is not measured again later.
    if (GetWidget() == nullptr)
        return static_cast<int>(text.size()) * 7;
    CClientDC dc(this);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    return dc.GetTextExtent(text).cx;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Starts over: texts, icons, colours and progress of the old panes are lost, and pointers from
    // GetPane become invalid.
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        tagSTATUSPANE pane;
        pane.nID = lpIDArray != nullptr ? lpIDArray[i] : 0;
        if (pane.nID == ID_SEPARATOR) {
            // Only a separator in first place becomes the borderless pane that takes the spare
            // width; later separators are ordinary panes.
            pane.nStyle = i == 0 ? SBPS_NOBORDERS | SBPS_STRETCH : SBPS_NORMAL;
        } else {
            pane.strText = LoadString(pane.nID);
            pane.cxText = TextWidth(pane.strText);
        }
        m_panes.push_back(pane);
    }
    Invalidate();
    return TRUE;
}

int CStatusBar::GetCount() const
{
    return static_cast<int>(m_panes.size());
}

const tagSTATUSPANE* CStatusBar::GetPane(int nIndex) const
{
    // The index check that most other methods rely on. The pointer leads into m_panes, so it must
    // not be kept across SetIndicators.
    return nIndex >= 0 && nIndex < GetCount() ? &m_panes[static_cast<size_t>(nIndex)] : nullptr;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->nID : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins when several panes share an id.
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

// Adds up the fixed widths first, then places the panes. In a client 300 wide, a stretching pane
// and two with widths 40 and 60 need 46 + 66 + 3 * 2 = 118, which leaves 180 spare; the panes
// start at 2, 184 and 232 and the last ends at 298.
std::vector<CRect> CStatusBar::LayoutPanes() const
{
    CRect client;
    GetClientRect(&client);
    int fixed = 0;
    int stretching = 0;
    for (const tagSTATUSPANE& pane : m_panes) {
        if ((pane.nStyle & SBPS_STRETCH) != 0)
            ++stretching;
        else
            fixed += pane.cxText + 2 * kPaneMargin;
        fixed += kPaneGap;
    }
    // In a bar that is too narrow this is 0: stretching panes vanish and the fixed ones run past
    // the right edge.
    const int spare = std::max(0, client.Width() - fixed - kPaneGap);
    std::vector<CRect> rects;
    int x = kPaneGap;
    for (const tagSTATUSPANE& pane : m_panes) {
        // The division rounds down, so 101 spare pixels between two panes give 50 each and one
        // stays empty.
        const int width = (pane.nStyle & SBPS_STRETCH) != 0 ? spare / std::max(stretching, 1) : pane.cxText + 2 * kPaneMargin;
        rects.emplace_back(x, 2, x + width, client.bottom - 1);
        x += width + kPaneGap;
    }
    return rects;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    const std::vector<CRect> rects = LayoutPanes();
    *lpRect = nIndex >= 0 && nIndex < static_cast<int>(rects.size()) ? rects[static_cast<size_t>(nIndex)] : CRect();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    nID = pane != nullptr ? pane->nID : 0;
    nStyle = pane != nullptr ? pane->nStyle : 0;
    cxWidth = pane != nullptr ? pane->cxText : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (GetPane(nIndex) == nullptr)
        return;
    tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (GetPane(nIndex) == nullptr || m_panes[static_cast<size_t>(nIndex)].nStyle == nStyle)
        return;
    // The exclusive or leaves the bits that differ. A change of SBPS_STRETCH alters the widths of
    // other panes and needs the whole bar repainted; other changes stay within the pane.
    const bool layout = ((m_panes[static_cast<size_t>(nIndex)].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    m_panes[static_cast<size_t>(nIndex)].nStyle = nStyle;
    if (layout)
        Invalidate();
    else
        InvalidatePaneContent(nIndex);
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->strText : std::string();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (GetPane(nIndex) == nullptr)
        return FALSE;
    const std::string text = lpszNewText != nullptr ? lpszNewText : "";
    tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    // Unchanged text costs no repaint, which matters for callers that set the same text over and
    // over.
    if (pane.strText == text)
        return TRUE;
    // The pane width is not measured again, so longer text is cut off at the pane's edge. With
    // bUpdate false the text appears at the next repaint.
    pane.strText = text;
    if (bUpdate)
        InvalidatePaneContent(nIndex);
    return TRUE;
}

void CStatusBar::SetPaneIcon(int nIndex, HICON hIcon, BOOL bUpdate)
{
    if (GetPane(nIndex) == nullptr)
        return;
    tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.hImage = hIcon;
    // The width is kept for OnDrawPane, which moves the text past the icon. The pane itself does
    // not widen.
    pane.cxImage = hIcon != nullptr ? GetIconSize(hIcon).cx : 0;
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

HICON CStatusBar::GetPaneIcon(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->hImage : nullptr;
}

void CStatusBar::SetPaneTextColor(int nIndex, COLORREF clrText, BOOL bUpdate)
{
    if (GetPane(nIndex) == nullptr)
        return;
    m_panes[static_cast<size_t>(nIndex)].clrText = clrText;
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

COLORREF CStatusBar::GetPaneTextColor(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->clrText : CLR_DEFAULT;
}

void CStatusBar::SetPaneWidth(int nIndex, int cx)
{
    if (GetPane(nIndex) == nullptr)
        return;
    m_panes[static_cast<size_t>(nIndex)].cxText = std::max(cx, 0);
    Invalidate();
}

int CStatusBar::GetPaneWidth(int nIndex) const
{
    const tagSTATUSPANE* pane = GetPane(nIndex);
    return pane != nullptr ? pane->cxText : 0;
}

void CStatusBar::EnablePaneProgressBar(int nIndex, long nTotal, BOOL bDisplayText, COLORREF clrBar,
                                       COLORREF clrBarDest, COLORREF clrProgressText)
{
    if (GetPane(nIndex) == nullptr)
        return;
    tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    // A total of zero or less switches the bar off, because OnDrawPane draws progress only for a
    // positive total; the pane then shows its text again.
    pane.nTotal = nTotal > 0 ? nTotal : 0;
    pane.nCurr = 0;
    pane.bProgressText = bDisplayText;
    pane.clrBar = clrBar;
    pane.clrBarDest = clrBarDest;
    pane.clrProgressText = clrProgressText;
    InvalidatePaneContent(nIndex);
}

void CStatusBar::SetPaneProgress(int nIndex, long nCurr, BOOL bUpdate)
{
    if (GetPane(nIndex) == nullptr)
        return;
    tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    // Keeps the bar inside the pane and the percentage at 100 or less. Without a total the value
    // is held at 0.
    pane.nCurr = std::clamp(nCurr, 0L, std::max(pane.nTotal, 0L));
    if (bUpdate)
        InvalidatePaneContent(nIndex);
}

void CStatusBar::EnablePaneDoubleClick(BOOL bEnable)
{
    m_bDoubleClick = bEnable;
}

void CStatusBar::InvalidatePaneContent(int nIndex)
{
    CRect rect;
    GetItemRect(nIndex, &rect);
    // No erase is requested, since OnPaint fills the background itself.
    InvalidateRect(&rect, FALSE);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT nID = m_panes[static_cast<size_t>(i)].nID;
        // A separator stands for no command, so there is no handler to ask about it.
        if (nID == ID_SEPARATOR)
            continue;
        CStatusCmdUI state;
        state.m_pStatusBar = this;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    const std::vector<CRect> rects = LayoutPanes();
    for (size_t i = 0; i < rects.size(); ++i)
        OnDrawPane(&dc, static_cast<int>(i), rects[i]);
}

void CStatusBar::OnDrawPane(CDC* pDC, int nIndex, const CRect& rect)
{
    const tagSTATUSPANE& pane = m_panes[static_cast<size_t>(nIndex)];
    CRect r = rect;
    if ((pane.nStyle & SBPS_NOBORDERS) == 0) {
        // Dark top and left edges with light bottom and right ones look sunken; SBPS_POPOUT swaps
        // the two so the pane looks raised.
        const bool popout = (pane.nStyle & SBPS_POPOUT) != 0;
        pDC->Draw3dRect(&r, GetSysColor(popout ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW),
                        GetSysColor(popout ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
        r.DeflateRect(1, 1);
    }
    // The border has already used one pixel of the margin.
    r.DeflateRect(kPaneMargin - 1, 0);
    if (pane.hImage != nullptr) {
        const SIZE size = GetIconSize(pane.hImage);
        DrawIconEx(pDC, r.left, r.top + (r.Height() - size.cy) / 2, pane.hImage);
        r.left += pane.cxImage + 4;
    }
    if (pane.nTotal > 0) {
        CRect bar = r;
        bar.DeflateRect(0, 1);
        // Multiplies before dividing to keep the fraction, in long long so a large count cannot
        // overflow: a width of 200 at 30 of 120 gives 50.
        bar.right = bar.left + static_cast<int>(static_cast<long long>(bar.Width()) * pane.nCurr / pane.nTotal);
        CBrush brush(Or(pane.clrBar, COLOR_HIGHLIGHT));
        pDC->FillRect(&bar, &brush);
        if (pane.bProgressText) {
            char text[16];
            std::snprintf(text, sizeof(text), "%ld%%", pane.nCurr * 100 / pane.nTotal);
            pDC->SetTextColor(Or(pane.clrProgressText, COLOR_BTNTEXT));
            CRect all = r;
            pDC->DrawText(text, &all, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
        }
        // A pane with progress does not show its own text, even when the percentage is off.
        return;
    }
    // A disabled pane loses only its text; border and icon are already drawn.
    if ((pane.nStyle & SBPS_DISABLED) != 0 || pane.strText.empty())
        return;
    pDC->SetTextColor(Or(pane.clrText, COLOR_BTNTEXT));
    pDC->DrawText(pane.strText, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

void CStatusBar::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_bDoubleClick) {
        const std::vector<CRect> rects = LayoutPanes();
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].PtInRect(point) && m_panes[i].nID != ID_SEPARATOR) {
                // The command is posted, so it runs after this handler has returned. Double clicks
                // on separators or between panes go on to Default.
                if (CFrameWnd* pFrame = GetDockingFrame())
                    pFrame->PostMessage(WM_COMMAND, m_panes[i].nID, 0);
                return;
            }
        }
    }
    Default();
}
