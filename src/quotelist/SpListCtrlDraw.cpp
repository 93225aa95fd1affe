// CSpListCtrl: the colour scheme, drawing the rows and the area around them.
#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarkTip.h"
#include "chart/ChartColors.h"
#include "chart/MineIcon.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SpListCtrl.h"
#include "quotelist/SpListRowSource.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kCellText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr size_t kCellTextBytes = 79;
constexpr const char* kNoRows = "無可列示的股票";
constexpr int kMineColor = CLR_INDICATOR_LINE1 + 4;  // the fifth indicator-line colour
// Height of the strip at the bottom of the client area that PaintOverRows leaves alone under the
// last row.
constexpr int kBottomMargin = 15;

// The column ids whose value LimitState compares with the security's price limits.
bool IsLimitColumn(int id)
{
    return id == 4 || id == 5 || id == 6 || id == 7 || id == 28 || id == 34 || id == 53 || id == 54;
}

// Each channel b + i (s - b) / 4, computed in floating point and truncated.
COLORREF RampStep(COLORREF b, COLORREF s, int i)
{
    // From 200 to 50, step 1 gives 162.5, cut to 162, and step 4 gives exactly 50. Dividing by 4.0
    // keeps the fraction until the cut.
    const auto channel = [i](int from, int to) { return static_cast<int>(from + i * (to - from) / 4.0); };
    return RGB(channel(GetRValue(b), GetRValue(s)), channel(GetGValue(b), GetGValue(s)),
               channel(GetBValue(b), GetBValue(s)));
}

}  // namespace

// What one row's cells share while they are drawn.
struct CSpListCtrl::CellPaint {
    int row = 0;
    bool selected = false;
    // Reused for the whole row: DrawItem sets kind, control id and row once, DrawCell the column
    // id, and ApplyCellFormat clears the flags before asking.
    LXHDREX request;
    std::string text;
    int id = -1;      // the cell's column, asked once a cell: each question is a list message
    int format = 0;
};

UINT CSpListCtrl::AlignOf(int format)
{
    // The mask drops other format bits, such as LVCFMT_COL_HAS_IMAGES, which ApplyToList adds to
    // the columns it inserts.
    const int align = format & LVCFMT_JUSTIFYMASK;
    return align == LVCFMT_RIGHT ? DT_RIGHT : align == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

void CSpListCtrl::ApplyColorScheme()
{
    m_backBrushes[0].DeleteObject();
    m_backBrushes[1].DeleteObject();
    m_backBrushes[0].CreateSolidBrush(ChartColor(CLR_LIST_BACK1));
    m_backBrushes[1].CreateSolidBrush(ChartColor(CLR_LIST_BACK2));
    // Called with the unchanged mode to read the scheme's colours again and rebuild the ramps
    // where the mode uses them.
    SetHistoryMode(m_nHistoryMode);
    m_crText = ChartColor(CLR_DATA_TEXT);
    m_nClientWidth = 0;
    m_gridPen.DeleteObject();
    m_gridPen.CreatePen(PS_SOLID, 1, ChartColor(CLR_LIST_LINE));
    CDC::ClearTextLayoutCache();  // the cells' texts are laid out again in the scheme's fonts
    LOGFONT lf = g_ColorFontSchemes.GetFonts()[FONT_QUOTE];
    // The sign of lfHeight just tells how the height is measured, so it is dropped: -16 gives rows
    // of 23 pixels.
    m_nRowHeight = std::abs(lf.lfHeight) + 7;
    for (CFont& font : m_fonts) font.DeleteObject();
    m_fonts[FONT_NORMAL].CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fonts[FONT_BOLD].CreateFontIndirect(&lf);
    // One LOGFONT serves all four fonts, so a trait is taken back before the next is set;
    // otherwise the underlined font would be bold too. Weight 0 leaves the choice to the font
    // mapper.
    lf.lfWeight = 0;
    lf.lfUnderline = TRUE;
    m_fonts[FONT_UNDERLINE].CreateFontIndirect(&lf);
    lf.lfUnderline = FALSE;
    lf.lfItalic = TRUE;
    m_fonts[FONT_ITALIC].CreateFontIndirect(&lf);
    // The height is already stored; the call is for the message that makes the list measure its
    // rows again.
    SetRowHeight(m_nRowHeight);
}

void CSpListCtrl::SetHistoryMode(int mode)
{
    m_nHistoryMode = mode;
    if (mode != 0) {
        // The ramps keep their former colours in this mode, because DrawCell fills from them in
        // mode 0 alone.
        m_crBack1 = ChartColor(CLR_RECALL_BACK);
        m_crSelection = ChartColor(CLR_LIST_BACK1);
    } else {
        m_crBack1 = ChartColor(CLR_LIST_BACK1);
        m_crBack2 = ChartColor(CLR_LIST_BACK2);
        m_crSelection = ChartColor(CLR_HIGHLIGHT_BACK);
        for (int i = 0; i < 5; ++i) {
            m_ramps[0][i] = RampStep(m_crBack1, m_crSelection, i);
            m_ramps[1][i] = RampStep(m_crBack2, m_crSelection, i);
        }
    }
    m_crTextBk = m_crBack1;
    // Colours can be set before the window exists; they are then just stored.
    if (GetSafeHwnd() != nullptr) {
        SetBkColor(m_crTextBk);
        Invalidate(FALSE);
    }
}

void CSpListCtrl::SetRowHeight(int height)
{
    m_nRowHeight = height;
    // The list measures its rows again when its position changes.
    if (GetSafeHwnd() != nullptr) SendMessage(WM_WINDOWPOSCHANGED, 0, 0);
}

void CSpListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The gap counts towards the row height here, and DrawItem takes it off again at the bottom of
    // the cells.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nRowHeight + m_nRowGap);
}

std::vector<CSpListCtrl::tagPAINT_COLUMN> CSpListCtrl::PaintColumns() const
{
    std::vector<tagPAINT_COLUMN> columns(static_cast<size_t>(std::max(GetColumnCount(), 0)));
    for (int p = 0; p < static_cast<int>(columns.size()); ++p)
        columns[static_cast<size_t>(p)] = {GetColumnWidth(p), GetColumnId(p), GetColumnFormat(p)};
    return columns;
}

bool CSpListCtrl::WantsCellFormat(int position) const
{
    return WantsCellFormat(position, GetColumnId(position));
}

bool CSpListCtrl::WantsCellFormat(int position, int id) const
{
    if ((m_dwFlags & SPLIST_CELL_FORMAT) == 0) return false;
    // The first-column flag wins over the format set when both are given. With neither, all
    // columns are asked.
    if ((m_dwFlags & SPLIST_FORMAT_FIRST) != 0) return position == 0;
    if ((m_dwFlags & SPLIST_FORMAT_SET) != 0) return (m_dwFormatSet & ColumnBit(id)) != 0;
    return true;
}

// Asks the callback or the notify owner; the answered font and colour are selected.
bool CSpListCtrl::ApplyCellFormat(CDC& dc, LXHDREX& request)
{
    // The request still holds the previous cell's answer, whose flags would otherwise count for
    // this cell.
    request.uFlags = 0;
    // A callback takes the owner's place: if it answers FALSE, the owner is not asked as a second
    // choice.
    const BOOL answered = m_cellFormat ? m_cellFormat(GetParent(), request)
                                       : GetNotifyOwner() != nullptr
                                             && GetNotifyOwner()->SendMessage(WM_LIST_CELL_FORMAT, 0, reinterpret_cast<LPARAM>(&request));
    if (!answered) return false;
    const UINT flags = request.uFlags;
    // One font is chosen even if several flags are set, in the order given font, bold, italic,
    // underlined. With no font flag the normal one is selected again, since an earlier cell's font
    // may still be in the DC.
    if ((flags & kCellFont) != 0 && request.hFont != nullptr) dc.SelectObject(request.hFont);
    else if ((flags & kCellBold) != 0) dc.SelectObject(&m_fonts[FONT_BOLD]);
    else if ((flags & kCellItalic) != 0) dc.SelectObject(&m_fonts[FONT_ITALIC]);
    else if ((flags & kCellUnderline) != 0) dc.SelectObject(&m_fonts[FONT_UNDERLINE]);
    else dc.SelectObject(&m_fonts[FONT_NORMAL]);
    if ((flags & kCellTextColor) != 0) dc.SetTextColor(request.crText);
    return true;
}

void CSpListCtrl::GetCellText(int row, int position, std::string& text)
{
    // Callers reuse one string for many cells, so the previous text has to go; without a callback
    // the result is empty.
    text.clear();
    if (m_cellText) m_cellText(GetNotifyOwner(), row, position, text);
    if (text.size() > kCellTextBytes) text = CutToCp950Length(text, kCellTextBytes);
}

void CSpListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const StkArray* stks = RowStks();
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    // The list's row count is set separately from the row source, so a row past the array's end,
    // or one with an empty entry, is left undrawn.
    if (stks == nullptr || row < 0 || row >= static_cast<int>(stks->size()) || !(*stks)[static_cast<size_t>(row)]) return;
    const CStk& stk = *(*stks)[static_cast<size_t>(row)];
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    CRect rowRect = lpDrawItemStruct->rcItem;
    // Widens just the row's background and its horizontal line; the cells keep their column
    // widths.
    if ((m_dwFlags & SPLIST_FILL_CLIENT) != 0) rowRect.right = std::max<LONG>(rowRect.right, m_nClientWidth);
    CRect clip;
    dc.GetClipBox(&clip);
    CellPaint paint;
    paint.row = row;
    paint.selected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    CPen* oldPen = dc.SelectObject(&m_gridPen);
    CFont* oldFont = dc.SelectObject(&m_fonts[FONT_NORMAL]);
    const COLORREF oldText = dc.SetTextColor(m_crText);
    dc.SetBkMode(TRANSPARENT);
    const bool grid = IsOptionOn(EOption::ListGridLines);
    // Without grid lines the rows are striped, row 0 in background 2 and row 1 in background 1.
    // With them, unselected rows all take background 1.
    dc.FillSolidRect(&rowRect, paint.selected ? m_crSelection : grid || row % 2 == 1 ? m_crBack1 : m_crBack2);
    paint.request.nKind = kCellFormatRequest;
    paint.request.nCtrlId = NotifyId();
    paint.request.nRow = row;
    // During WM_PAINT the columns were fetched beforehand for all rows; a row drawn at another
    // time asks for them itself.
    const std::vector<tagPAINT_COLUMN> asked = m_paintColumns.empty() ? PaintColumns() : std::vector<tagPAINT_COLUMN>{};
    const std::vector<tagPAINT_COLUMN>& columns = m_paintColumns.empty() ? asked : m_paintColumns;
    int left = rowRect.left;
    for (int p = 0; p < static_cast<int>(columns.size()); ++p) {
        const int width = columns[static_cast<size_t>(p)].width;
        const CRect cell(left, rowRect.top, left + width, rowRect.bottom - m_nRowGap);
        left += width;
        // Column 0 is exempt from clipping. With widths 100, 80, 60 and a clip from 120 to 170,
        // columns 0 and 1 are drawn and column 2, starting at 180, ends the loop, as later columns
        // lie still further right.
        if (p > 0 && cell.right <= clip.left) continue;
        if (p > 0 && cell.left >= clip.right) break;
        paint.id = columns[static_cast<size_t>(p)].id;
        paint.format = columns[static_cast<size_t>(p)].format;
        DrawCell(dc, stk, paint, p, cell);
    }
    if ((m_dwFlags & SPLIST_HORZ_LINES) != 0 && grid) {
        dc.MoveTo(rowRect.left, rowRect.bottom - 1);
        dc.LineTo(rowRect.right - 1, rowRect.bottom - 1);
    }
    // A highlight whose count has run down is ended after the cells are drawn, because DrawCell
    // still reads its flags.
    if (stk.GetHighlightFlags() != 0 && stk.GetHighlightCount() <= 0)
        const_cast<CStk&>(stk).SetHighlight(0, stk.GetHighlightCount());
    dc.SetTextColor(oldText);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    // The DC belongs to the list. Its pen, font and text colour are put back first, and Detach
    // keeps the CDC destructor from deleting it.
    dc.Detach();
}

// 1 at the limit-up price, -1 at the limit-down price, 0 otherwise; e is a tenth of the price step.
int CSpListCtrl::LimitState(const CStk& stk, int id) const
{
    if (!IsLimitColumn(id) || m_nHistoryMode != 0 || IsOptionOn(EOption::LimitHighlightOff)) return 0;
    const int decimals = std::clamp(stk.GetPriceDecimals(), 0, 5);
    // Two decimals give e = 0.001, so with a limit-up price of 110 a value of 109.9995 counts as
    // at the limit and 109.99 does not. This absorbs float rounding.
    const float e = static_cast<float>(std::pow(10.0, -(decimals + 1)));
    const tagSTK_REPORT& r = stk.GetReport();
    const float v = GetReportFloat(r, id);
    // A limit-up price of 0 is no limit and must not match. Below, v >= e keeps a missing price
    // from passing as limit-down, and with a limit-down price of 0 the two conditions exclude each
    // other.
    if (r.fLimitUp >= e && v > r.fLimitUp - e) return 1;
    if (v >= e && v < r.fLimitDown + e) return -1;
    return 0;
}

void CSpListCtrl::DrawCell(CDC& dc, const CStk& stk, CellPaint& paint, int position, const CRect& cell)
{
    const int id = paint.id;
    const bool grid = IsOptionOn(EOption::ListGridLines);
    GetCellText(paint.row, position, paint.text);
    // The first column gets the security's mark and its text, but none of the highlight, sort or
    // limit fills.
    if (position == 0) {
        if (WantsCellFormat(0, id)) {
            paint.request.nColumnId = id;
            ApplyCellFormat(dc, paint.request);
        }
        DrawStockMark(&dc, std::const_pointer_cast<CStk>(stk.shared_from_this()), cell.left + 1, cell.top + 1);
        CRect text = cell;
        dc.DrawCachedText(paint.text, &text, kCellText | AlignOf(paint.format));
    } else {
        const int level = std::clamp(stk.GetHighlightCount(), 0, 4);
        // Bit n of the flags stands for column id n, tested for ids 5 to 15. The ramp follows the
        // stripes: odd rows take ramp 0, from background 1, and even rows ramp 1. Level 4 is the
        // selection colour and level 0 the plain background, so a falling count fades the cell
        // out.
        if (IsOptionOn(EOption::ListHighlightChanges) && m_nHistoryMode == 0 && stk.GetHighlightFlags() != 0
            && id >= 5 && id <= 15 && (stk.GetHighlightFlags() & (1 << id)) != 0)
            dc.FillSolidRect(&cell, m_ramps[(paint.row + 1) % 2][level]);
        // Later fills cover earlier ones: selection or sort column over a change highlight, and a
        // limit price over both.
        if (paint.selected || position == m_header.GetSortPosition()) dc.FillSolidRect(&cell, m_crSelection);
        const int limit = LimitState(stk, id);
        if (limit != 0) dc.FillSolidRect(&cell, ChartColor(limit > 0 ? CLR_LIST_RISE : CLR_LIST_FALL));
        // Drawn after the fills, which would cover it, and outside the text test, so an empty cell
        // shows it too.
        if (position == 2 && (stk.GetMarkWord() & kStkDayMarker) != 0)
            DrawMineIcon(&dc, FALSE, POINT{cell.right - kMineIconSize, cell.top + cell.Height() / 2 - 6}, ChartColor(kMineColor));
        if (!paint.text.empty()) {
            CRect text(cell.left + 1, cell.top, cell.right - 1, cell.bottom);
            // Set again for the cell, because the colour answered for column 0, or used for a
            // limit price, may still be in the DC.
            dc.SetTextColor(m_crText);
            bool answered = false;
            if (WantsCellFormat(position, id)) {
                paint.request.nColumnId = id;
                answered = ApplyCellFormat(dc, paint.request) && (paint.request.uFlags & kCellTextColor) != 0;
            }
            // On a limit fill this replaces the owner's colour too, while the font the owner chose
            // stays.
            if (limit != 0) dc.SetTextColor(m_crBack1);
            dc.DrawCachedText(paint.text, &text, kCellText | AlignOf(paint.format));
            if (answered) dc.SetTextColor(m_crText);
        }
    }
    if ((m_dwFlags & SPLIST_VERT_LINES) != 0 && grid) {
        // LineTo leaves out its end point, so aiming at top - 1 still paints the cell's top pixel.
        dc.MoveTo(cell.right - 1, cell.bottom - 1);
        dc.LineTo(cell.right - 1, cell.top - 1);
    }
}

// The empty state, and the background under the last row.
void CSpListCtrl::PaintOverRows()
{
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (GetItemCount() == 0) {
        CRect area = client;
        if (const CHeaderCtrl* header = GetHeaderCtrl()) {
            CRect headerRect;
            header->GetWindowRect(&headerRect);
            // The header window covers the top of the client area, so the message area starts
            // below it.
            area.top = headerRect.Height();
        }
        dc.FillSolidRect(&area, m_crTextBk);
        CFont* old = dc.SelectObject(&m_fonts[FONT_NORMAL]);
        dc.SetTextColor(m_crText);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(kNoRows, &area, DT_CENTER | DT_SINGLELINE);
        dc.SelectObject(old);
        return;
    }
    CRect last;
    // With the last row ending at 300 and the client area at 500, this fills from 300 to 485; a
    // last row ending at 490 leaves nothing to fill.
    if (GetItemRect(GetItemCount() - 1, &last, LVIR_BOUNDS) && last.bottom < client.bottom - kBottomMargin)
        dc.FillSolidRect(client.left, last.bottom, client.Width(), client.bottom - kBottomMargin - last.bottom, m_crTextBk);
}
