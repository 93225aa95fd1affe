#include "app/shell/MyStatusBar.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/GlobalSettings.h"
#include "app/shell/MainFrameCore.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/MemDC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/View.h"
#include "quotedriver/STKDRV.h"
#include "res/FrameRes.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT kIndicators[] = {ID_INDICATOR_BOARD, ID_INDICATOR_ALERT, ID_INDICATOR_RECEIVE, ID_INDICATOR_STATUS,
                                ID_INDICATOR_CLOCK};
constexpr int kImageWidth = 16;
constexpr int kStrengthSquares = 15;
constexpr int kTickSquares = 8;
constexpr int kBoardDataKind = 27;  // the driver data a board security is asked for
constexpr float kHundredMillion = 1e8f;

std::string Format(const char* format, double a, double b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

// Where the board draws: its text rectangle, its middle and the strength bar's squares.
struct CMyStatusBar::tagBOARD_LAYOUT {
    CRect rect;
    int middle = 0;
    bool bStrengthBar = false;
    int square = 3;
};

BEGIN_MESSAGE_MAP(CMyStatusBar, CMFCStatusBar)
    ON_WM_PAINT()
    ON_WM_RBUTTONUP()
    ON_MESSAGE(WM_USER + 1, OnUpdateNow)
END_MESSAGE_MAP()

CMyStatusBar::CMyStatusBar(CMainFrameCore& core) : m_core(core)
{
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    const CStkData* store = GetStkData();
    for (int slot = 0; slot < 2; ++slot) {
        StkHandle stk = settings && store ? store->FindStkById(settings->StatusBarStks[slot]) : StkHandle();
        SetBoardStock(slot, std::move(stk));
    }
}

BOOL CMyStatusBar::CreateBar(CWnd* pFrame)
{
    if (!Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return FALSE;
    SetPaneStyle(kBoardPane, SBPS_STRETCH | SBPS_NOBORDERS);
    for (int pane = kAlertPane; pane <= kClockPane; ++pane) SetPaneStyle(pane, SBPS_NOBORDERS);
    for (int pane : {kAlertPane, kReceivePane}) {
        SetPaneText(pane, "", FALSE);
        SetPaneWidth(pane, kImageWidth + 4);
        SetPaneImage(pane, kIdleImage);
    }
    SetPaneText(kStatusPane, "", FALSE);
    SetPaneTextColor(kClockPane, g_ColorFontSchemes.GetTextColor(), FALSE);
    EnablePaneDoubleClick(TRUE);
    return TRUE;
}

void CMyStatusBar::SetBoardStock(int slot, StkHandle stk)
{
    const CStkData* store = GetStkData();
    if (!stk && store && slot < store->GetMarketCount()) stk = store->GetMarket(slot)->GetIndexStk();
    m_boardMarkets[slot] = nullptr;
    if (stk) {
        CStkMarket* market = store ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
        if (market && market->GetIndexStk() == stk) m_boardMarkets[slot] = market;
        if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get()) link->RequestData(stk, kBoardDataKind);
    }
    m_core.SetBoardStk(slot, std::move(stk));
    if (CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get())
        settings->StatusBarStks[slot] = m_core.GetBoardStk(slot) ? m_core.GetBoardStk(slot)->GetStkLabel() : std::string();
}

void CMyStatusBar::RebindBoardStocks()
{
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    const CStkData* store = GetStkData();
    if (!settings || !store) return;
    for (int slot = 0; slot < 2; ++slot) {
        StkHandle stk = store->FindStkById(settings->StatusBarStks[slot]);
        if (stk && stk != m_core.GetBoardStk(slot)) SetBoardStock(slot, std::move(stk));
    }
}

int CMyStatusBar::GetBoardSlotAt(CPoint point) const
{
    CRect board;
    GetItemRect(kBoardPane, &board);
    return board.PtInRect(point) && point.x < board.CenterPoint().x ? 0 : 1;
}

std::string CMyStatusBar::GetBoardStocksText() const
{
    std::string labels[2];
    for (int slot = 0; slot < 2; ++slot)
        if (const StkHandle& stk = m_core.GetBoardStk(slot)) labels[slot] = stk->GetStkLabel();
    return labels[0] + ";" + labels[1];
}

void CMyStatusBar::RepaintPane(int index)
{
    if (CView::IsPrintPreviewOpen() || !::IsWindow(m_hWnd)) return;
    CRect rect;
    GetItemRect(index, &rect);
    rect.bottom -= 1;
    InvalidateRect(&rect, FALSE);
}

void CMyStatusBar::SetPaneImage(int index, int image)
{
    m_paneImages[static_cast<size_t>(index)] = image;
    RepaintPane(index);
}

void CMyStatusBar::ShowAlertImage(int image)
{
    SetPaneImage(kAlertPane, image < 0 ? kIdleImage : image == 0 ? kAlertImage : kAlertImage2);
}

void CMyStatusBar::ShowReceiveState(bool receiving, int image)
{
    if (receiving && !CView::IsPrintPreviewOpen() && ::IsWindow(m_hWnd)) Invalidate(FALSE);
    SetPaneImage(kReceivePane, receiving ? kReceiveImage + (image != 0 ? 1 : 0) : kIdleImage);
}

void CMyStatusBar::ShowLastChange(const std::string& text, int sign)
{
    const COLORREF color = sign > 0   ? g_ColorFontSchemes.GetRiseColor()
                           : sign < 0 ? g_ColorFontSchemes.GetFallColor()
                                      : g_ColorFontSchemes.GetUnchangedColor();
    // The pane is as wide as its indicator text: a longer name widens it rather than being cut.
    if (const int width = TextWidth(text); width > GetPaneWidth(kStatusPane)) SetPaneWidth(kStatusPane, width);
    SetPaneText(kStatusPane, text.c_str(), FALSE);
    SetPaneTextColor(kStatusPane, color, FALSE);
    RepaintPane(kStatusPane);
}

void CMyStatusBar::ShowProgress(int position, int total)
{
    if (position < total) {
        if (GetPane(kStatusPane)->nTotal != total) EnablePaneProgressBar(kStatusPane, total);
        SetPaneProgress(kStatusPane, position, FALSE);
    } else {
        SetPaneProgress(kStatusPane, position, FALSE);
        EnablePaneProgressBar(kStatusPane, -1);
    }
    RepaintPane(kStatusPane);
}

void CMyStatusBar::ShowClock(const std::string& text)
{
    SetPaneText(kClockPane, text.c_str(), FALSE);
    RepaintPane(kClockPane);
}

LRESULT CMyStatusBar::OnUpdateNow(WPARAM, LPARAM)
{
    UpdateWindow();
    return 0;
}

void CMyStatusBar::OnRButtonUp(UINT, CPoint point)
{
    CRect board;
    GetItemRect(kBoardPane, &board);
    if (CView::IsPrintPreviewOpen()) return;
    if (!board.PtInRect(point)) {
        Default();
        return;
    }
    const int slot = GetBoardSlotAt(point);
    CSeleStkDlg picker(CSeleStkDlg::kOne, GetParent());
    if (picker.DoModal() != IDOK) return;
    if (StkHandle stk = picker.GetSelectedStock()) {
        SetBoardStock(slot, std::move(stk));
        RepaintPane(kBoardPane);
    }
}

void CMyStatusBar::OnPaint()
{
    CPaintDC dc(this);
    // The bar keeps its last picture while a print preview is open.
    if (CView::IsPrintPreviewOpen()) return;
    CRect client;
    GetClientRect(&client);
    CMemDC memory(&dc, client);
    DrawBar(memory.GetDC());
}

void CMyStatusBar::DrawBar(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, g_ColorFontSchemes.GetBackColor());
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    CPen line(PS_SOLID, 1, g_ColorFontSchemes.GetLineColor());
    CPen* old = dc.SelectObject(&line);
    const std::vector<CRect> rects = LayoutPanes();
    for (size_t i = 0; i < rects.size(); ++i) {
        PaintPane(dc, static_cast<int>(i), rects[i]);
        dc.MoveTo(rects[i].right, rects[i].top);
        dc.LineTo(rects[i].right, rects[i].bottom);
    }
    dc.SelectObject(old);
}

void CMyStatusBar::PaintPane(CDC& dc, int index, const CRect& rect)
{
    const COLORREF back = g_ColorFontSchemes.GetBackColor();
    CRect area(rect.left, rect.top, rect.right, rect.bottom - 1);
    dc.FillSolidRect(&area, back);
    if (index == kBoardPane) {
        PaintBoard(dc, area);
        return;
    }
    area.InflateRect(0, 1, 1, 0);
    dc.FillSolidRect(&area, back);
    const tagSTATUSPANE& pane = *GetPane(index);
    const int image = m_paneImages[static_cast<size_t>(index)];
    CRect text = rect;
    if (image >= 0) {
        if (CImageList* images = GetSharedSmallImages())
            images->Draw(&dc, image, CPoint(rect.left + 2, rect.top + (rect.Height() - kImageWidth) / 2), ILD_TRANSPARENT);
        text.left += kImageWidth + 4;
    }
    if (pane.nTotal > 0) {
        CRect bar = text;
        bar.DeflateRect(0, 2);
        bar.right = bar.left + static_cast<int>(static_cast<long long>(bar.Width()) * pane.nCurr / pane.nTotal);
        dc.FillSolidRect(&bar, pane.clrBar != CLR_DEFAULT ? pane.clrBar : GetSysColor(COLOR_HIGHLIGHT));
        return;
    }
    dc.SetTextColor(pane.clrText != CLR_DEFAULT ? pane.clrText : g_ColorFontSchemes.GetTextColor());
    dc.DrawText(pane.strText, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

const std::string& CMyStatusBar::BoardStatusText() const
{
    static const std::string provider = kProviderText;
    for (const std::string* text : {&m_core.GetBackfillText(), &m_core.GetInstallText(), &m_core.GetDownloadText()})
        if (!text->empty()) return *text;
    return provider;
}

void CMyStatusBar::PaintBoard(CDC& dc, const CRect& rect)
{
    CFont* font = QuoteFont().GetSafeHandle() ? &QuoteFont() : nullptr;
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    const tagBOARD board = LayoutBoard(dc, rect);
    if (board.bRecall) dc.FillSolidRect(&rect, g_ColorFontSchemes.GetRecallBackColor());
    for (const tagBOARD_TEXT& text : board.texts) {
        dc.SetTextColor(text.color);
        CRect at = text.rect;
        dc.DrawText(text.text, &at, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    for (const tagBOARD_BAR& bar : board.bars) dc.FillSolidRect(&bar.rect, bar.color);
    if (oldFont) dc.SelectObject(oldFont);
}

CMyStatusBar::tagBOARD CMyStatusBar::LayoutBoard(CDC& dc, const CRect& pane)
{
    tagBOARD board;
    const CStkData* store = GetStkData();
    board.bRecall = store && store->IsHistoryRecall();
    tagBOARD_LAYOUT layout;
    layout.rect = CRect(pane.left + 4, pane.top, pane.right - 2, pane.bottom);
    layout.middle = pane.CenterPoint().x;
    const int eights = dc.GetTextExtent("88").cx;
    layout.bStrengthBar = 18 * eights < layout.middle;
    layout.square = 20 * eights < layout.middle ? 4 : 3;
    int left = layout.rect.left;
    AddText(dc, board, BoardStatusText(), g_ColorFontSchemes.GetRiseColor(), left, layout.rect);
    for (int slot = 0; slot < 2; ++slot)
        if (!m_core.GetBoardStk(slot)) SetBoardStock(slot, nullptr);
    const int shown = (m_core.GetBoardStk(0) ? 1 : 0) + (m_core.GetBoardStk(1) ? 1 : 0);
    for (int slot = 0; slot < shown; ++slot)
        if (m_core.GetBoardStk(slot)) AddStock(dc, board, slot, layout, left);
    return board;
}

void CMyStatusBar::AddText(CDC& dc, tagBOARD& board, const std::string& text, COLORREF color, int& left,
                           const CRect& rect)
{
    const int width = dc.GetTextExtent(text).cx;
    board.texts.push_back({text, color, CRect(left, rect.top, left + width, rect.bottom)});
    left += width + 5;
}

void CMyStatusBar::AddStock(CDC& dc, tagBOARD& board, int slot, const tagBOARD_LAYOUT& layout, int& left)
{
    const CStk& stk = *m_core.GetBoardStk(slot);
    if (slot == 1 && left < layout.middle) left = layout.middle + 5;
    const tagSTK_REPORT& quote = board.bRecall ? stk.GetReport2() : stk.GetReport();
    const COLORREF normal = g_ColorFontSchemes.GetTextColor();
    AddText(dc, board, m_boardMarkets[slot] ? m_boardMarkets[slot]->GetName() : stk.GetName(), normal, left,
            layout.rect);
    const bool traded = quote.fLast > 0;
    const float shown = traded ? quote.fLast : quote.fPrevClose;
    const COLORREF priceColor = shown > quote.fPrevClose   ? g_ColorFontSchemes.GetRiseColor()
                                : shown < quote.fPrevClose ? g_ColorFontSchemes.GetFallColor()
                                                           : normal;
    AddText(dc, board, traded ? Format("%.2f %+.2f", quote.fLast, quote.fChange) : Format("%.2f +0.00", quote.fPrevClose),
            priceColor, left, layout.rect);
    AddText(dc, board, Format("%.2f%%", quote.fChangeRate), normal, left, layout.rect);
    AddText(dc, board,
            stk.IsIndex() ? Format("%.2f億", quote.fAmount / kHundredMillion) : Format("%.0f", quote.fVolume), normal,
            left, layout.rect);
    if (layout.bStrengthBar) AddStrengthBar(board, stk, quote, layout, left);
}

void CMyStatusBar::AddStrengthBar(tagBOARD& board, const CStk& stk, const tagSTK_REPORT& quote,
                                  const tagBOARD_LAYOUT& layout, int& left)
{
    const COLORREF rise = g_ColorFontSchemes.GetRiseColor();
    const COLORREF fall = g_ColorFontSchemes.GetFallColor();
    const int width = kStrengthSquares * layout.square;
    const float both = quote.fOuterVolume + quote.fInnerVolume;
    const float buying = both > 0 ? quote.fOuterVolume / both : 0.5f;
    const int top = layout.rect.top + 2;
    const int split = left + static_cast<int>(static_cast<float>(width) * buying);
    board.bars.push_back({CRect(left, top, split, top + 7), rise});
    board.bars.push_back({CRect(split + 1, top, left + width, top + 7), fall});
    const std::string directions = stk.FormatFieldTo(40, &quote);
    for (int i = 0; i < kTickSquares; ++i) {
        const auto at = static_cast<size_t>(2 * i);
        const bool up = at < directions.size() && directions[at] == '+';
        const int x = left + 2 * i * layout.square;
        board.bars.push_back({CRect(x, top + 8, x + layout.square, top + 15), up ? rise : fall});
    }
    left += width + 5;
}
