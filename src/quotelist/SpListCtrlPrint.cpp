// CSpListCtrl: printing the table as the screen shows it, the columns scaled from the header's
// width to the paper's.
#include <algorithm>

#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/HeaderDefs.h"
#include "platform/ui/PrintInfo.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/SpListCtrl.h"

namespace {

// DT_NOPREFIX prints an ampersand as itself and not as an underline; PrintLine adds the column's
// alignment.
constexpr UINT kHeaderText = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

// The page less the margins (millimetres, as HIMETRIC x 100).
CRect CSpListCtrl::PrintArea(CDC& dc, const CRect& page) const
{
    // A 10 mm margin becomes 1000 HIMETRIC units, about 236 pixels at 600 dpi.
    CSize topLeft(m_rcPrintMargins.left * 100, m_rcPrintMargins.top * 100);
    CSize bottomRight(m_rcPrintMargins.right * 100, m_rcPrintMargins.bottom * 100);
    dc.HIMETRICtoDP(&topLeft);
    dc.HIMETRICtoDP(&bottomRight);
    return CRect(page.left + topLeft.cx, page.top + topLeft.cy, page.right - bottomRight.cx, page.bottom - bottomRight.cy);
}

// Has to run before PrintPage: it creates the fonts and sets the rows per page that
// LayoutPrintPage divides by.
void CSpListCtrl::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pInfo == nullptr) return;
    // Frees the fonts of an earlier run, since the font objects are about to be created anew.
    EndPrinting();
    CRect page(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&page);
    const CRect area = PrintArea(*pDC, page);
    // The size is in tenths of a point, so 90 is 9 point, scaled to the printer's resolution.
    m_printFonts[FONT_NORMAL].CreatePointFont(90, "Arial", pDC);
    LOGFONT lf{};
    m_printFonts[FONT_NORMAL].GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    m_printFonts[FONT_BOLD].CreateFontIndirect(&lf);
    // One LOGFONT serves all the variants, so each attribute is taken back before the next is set;
    // otherwise italic would also be bold.
    lf.lfWeight = 0;
    lf.lfItalic = TRUE;
    m_printFonts[FONT_ITALIC].CreateFontIndirect(&lf);
    lf.lfItalic = FALSE;
    lf.lfUnderline = TRUE;
    m_printFonts[FONT_UNDERLINE].CreateFontIndirect(&lf);
    CFont* old = pDC->SelectObject(&m_printFonts[FONT_NORMAL]);
    const int h = pDC->GetTextExtent("XX").cy;
    pDC->SelectObject(&m_printFonts[FONT_BOLD]);
    const int hb = pDC->GetTextExtent("XX").cy;
    // The old font goes back so that the device context holds none of the fonts that EndPrinting
    // deletes.
    pDC->SelectObject(old);
    // One bold line is set aside for the captions and one more for a footer. A height of 1000 with
    // both text heights at 20 gives (1000 - 40) / 20 = 48 rows. The title flag reserves the line
    // even if the title is empty.
    const bool footer = (m_dwPrintFlags & (SPPRINT_TITLE | SPPRINT_PAGE_NUMBER | SPPRINT_DATE)) != 0;
    // A tiny page still prints a row a page, and a full last page is not followed by an empty one.
    m_nPrintRowsPerPage = std::max(1, (area.Height() - (footer ? 2 : 1) * hb) / std::max(h, 1));
    const int rows = GetItemCount();
    pInfo->SetMinPage(1);
    // Rounds up: at 48 rows a page, 96 rows need 2 pages and 100 need 3, while an empty list still
    // gets 1.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, (rows + m_nPrintRowsPerPage - 1) / m_nPrintRowsPerPage)));
}

// The fonts must not be selected in a device context at this point; PrintPage puts the previous
// font back for that reason.
void CSpListCtrl::EndPrinting()
{
    for (CFont& font : m_printFonts) font.DeleteObject();
}

tagLIST_PRINT_PAGE CSpListCtrl::LayoutPrintPage(CDC& dc, const CPrintInfo& info)
{
    tagLIST_PRINT_PAGE layout;
    const CRect area = PrintArea(dc, info.m_rectDraw);
    const int page = static_cast<int>(info.m_nCurPage);
    // Pages count from 1. At 48 rows a page and 100 items, page 3 starts at row 96 and holds 4
    // rows; a page past the end gets a count of 0.
    layout.nFirstRow = (page - 1) * m_nPrintRowsPerPage;
    layout.nRowCount = std::max(0, std::min(page * m_nPrintRowsPerPage, GetItemCount()) - layout.nFirstRow);
    int screenWidth = 0;
    for (int p = 0; p < GetColumnCount(); ++p) screenWidth += GetColumnWidth(p);
    int screenX = 0;
    // With a total width of zero no column edges are stored, and PrintLine then draws no cells.
    for (int p = 0; p < GetColumnCount() && screenWidth > 0; ++p) {
        screenX += GetColumnWidth(p);
        // Scaling the running sum, not each width, keeps rounding errors from adding up and puts
        // the last edge exactly on the area's right. Widths of 100, 50 and 50 on an area 1000 wide
        // end at 500, 750 and 1000. The product is taken in 64 bits to avoid overflow.
        layout.columnRights.push_back(area.left + static_cast<int>(static_cast<long long>(area.Width()) * screenX / screenWidth));
    }
    CFont* old = dc.SelectObject(&m_printFonts[FONT_NORMAL]);
    const int h = dc.GetTextExtent("X").cy;
    dc.SelectObject(old);
    // The footer follows directly after the last printed row, not at the foot of the page; the
    // extra 1 is the caption line. The title, page number and date share this one line, aligned
    // left, centre and right.
    const int top = area.top + (layout.nRowCount + 1) * h;
    const CRect line(area.left, top, area.right, top + h);
    if ((m_dwPrintFlags & SPPRINT_TITLE) != 0 && !m_strPrintTitle.empty())
        layout.footer.push_back({m_strPrintTitle, line, DT_SINGLELINE | DT_LEFT | DT_NOPREFIX});
    if ((m_dwPrintFlags & SPPRINT_PAGE_NUMBER) != 0)
        layout.footer.push_back({FormatStdString("第%d頁", page), line, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX});
    if ((m_dwPrintFlags & SPPRINT_DATE) != 0) {
        SYSTEMTIME today{};
        GetLocalTime(&today);
        layout.footer.push_back({FormatStdString("列印日期：%d-%02d-%02d", today.wYear, today.wMonth, today.wDay), line,
                                 DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX});
    }
    return layout;
}

// One line of cells: the header's captions for row -1.
void CSpListCtrl::PrintLine(CDC& dc, const CRect& line, const std::vector<int>& rights, int row)
{
    // One character's width, in the font the caller selected, pads each cell on both sides.
    const int w = dc.GetTextExtent("X").cx;
    int left = line.left;
    std::string text;
    const CHeaderCtrl* header = GetHeaderCtrl();
    for (size_t p = 0; p < rights.size(); ++p) {
        const int position = static_cast<int>(p);
        // Colour and font are saved per cell and restored after its text, so one cell's format
        // doesn't carry over to the next.
        const COLORREF color = dc.GetTextColor();
        CFont* font = dc.GetCurrentFont();
        if (row < 0) {
            // Stays an empty string when there is no header or the item can't be read. The size
            // passed leaves room for the terminator, so captions are cut at 255 bytes.
            char caption[256] = {};
            HDITEM item{HDI_TEXT, 0, caption, nullptr, sizeof caption - 1, 0, 0, 0, 0};
            if (header != nullptr) header->GetItem(position, &item);
            text = caption;
        } else {
            GetCellText(row, position, text);
            // Only columns that want a format are asked about, through the m_cellFormat callback;
            // without one the cell prints in the current font and colour.
            if (WantsCellFormat(position)) {
                LXHDREX request;
                request.nKind = kCellFormatRequest;
                request.nCtrlId = NotifyId();
                request.nRow = row;
                request.nColumnId = GetColumnId(position);
                if (m_cellFormat && m_cellFormat(GetParent(), request)) {
                    const unsigned flags = request.uFlags;
                    // One font is chosen, not a mixture: bold wins over italic and italic over
                    // underline.
                    if ((m_dwPrintFlags & SPPRINT_CELL_FONTS) != 0)
                        dc.SelectObject(&m_printFonts[(flags & kCellBold) != 0        ? FONT_BOLD
                                                      : (flags & kCellItalic) != 0    ? FONT_ITALIC
                                                      : (flags & kCellUnderline) != 0 ? FONT_UNDERLINE
                                                                                      : FONT_NORMAL]);
                    if ((m_dwPrintFlags & SPPRINT_CELL_COLORS) != 0 && (flags & kCellTextColor) != 0) dc.SetTextColor(request.crText);
                }
            }
        }
        CRect cell(left + w, line.top, rights[p] - w, line.bottom);
        dc.DrawText(text, &cell, kHeaderText | AlignOf(GetColumnFormat(position)));
        dc.SetTextColor(color);
        dc.SelectObject(font);
        // LineTo leaves out its end point, so aiming one pixel above the line's top still draws
        // the top pixel.
        dc.MoveTo(rights[p] - 1, line.bottom - 1);
        dc.LineTo(rights[p] - 1, line.top - 1);
        left = rights[p];
    }
    dc.MoveTo(line.left, line.bottom - 1);
    dc.LineTo(line.right, line.bottom - 1);
}

void CSpListCtrl::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pInfo == nullptr) return;
    CDC& dc = *pDC;
    const tagLIST_PRINT_PAGE layout = LayoutPrintPage(dc, *pInfo);
    const CRect area = PrintArea(dc, pInfo->m_rectDraw);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // This first selection returns the caller's font; the next one returns the bold font, which is
    // not worth keeping.
    CFont* oldFont = dc.SelectObject(&m_printFonts[FONT_BOLD]);
    dc.SelectObject(&m_printFonts[FONT_NORMAL]);
    // Measured in the normal font, as in LayoutPrintPage, so that the rows end exactly where the
    // footer's line begins. Row i lands at area.top + (i + 1) * h.
    const int h = dc.GetTextExtent("X").cy;
    CRect line(area.left, area.top, area.right, area.top + h);
    dc.MoveTo(line.left, line.top - 1);
    dc.LineTo(line.right, line.top - 1);
    // PrintLine draws in whatever font is selected, so bold is set for the captions and normal
    // again before the rows.
    dc.SelectObject(&m_printFonts[FONT_BOLD]);
    PrintLine(dc, line, layout.columnRights, -1);
    dc.SelectObject(&m_printFonts[FONT_NORMAL]);
    for (int i = 0; i < layout.nRowCount; ++i) {
        line.OffsetRect(0, h);
        PrintLine(dc, line, layout.columnRights, layout.nFirstRow + i);
    }
    for (const tagPRINT_TEXT& text : layout.footer) {
        // The layout is const and DrawText takes a rectangle it may change, hence the copy.
        CRect rect = text.rect;
        dc.DrawText(text.text, &rect, text.format);
    }
    dc.SelectObject(oldFont);
    dc.SetBkMode(oldMode);
}
