// Page 11: the computer commentary: what the view's formulas say at the cursor bar, chart by chart,
// in texts and pictures. The same texts make the copy text the page's icon puts on the clipboard.
#include <algorithm>
#include <string>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "chart/BarTimeText.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/FncDrawSeries.h"
#include "chart/FormulaPictures.h"
#include "chart/StkChart.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "foundation/ui/ClipboardText.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT kLeftLine = DT_LEFT | DT_TOP | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_TOP | DT_SINGLELINE;
constexpr UINT kWrapped = DT_LEFT | DT_TOP | DT_WORDBREAK;
constexpr const char* kHeading = "電腦解盤";
constexpr const char* kHiddenDate = "yyyy/mm/dd";
constexpr const char* kLineEnd = "\r\n";
constexpr int kBarGap = 13;      // the list bar's room at the right of the page
constexpr int kImageWidth = 75;  // the commentary pictures are 75 x 45
constexpr int kImageStep = 48;
constexpr int kGap = 3;
constexpr double kPrintScale = 0.15;
constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 2;
constexpr int kCopyIcon = 46;

// The series of the chart's first group that carry commentary.
std::vector<const CFncDrawSeries*> CommentarySeries(const CStkChart& chart)
{
    // Only the first group counts. A series qualifies when it is drawn, has its explain flag set
    // and is a CFncDrawSeries; null entries are passed over.
    std::vector<const CFncDrawSeries*> out;
    if (chart.m_groups.empty())
        return out;
    for (const CChartSeries* pSeries : chart.m_groups.front()->m_arrSeries)
        if (pSeries && pSeries->m_bDrawSeries && pSeries->m_bExplain)
            if (const auto* pDraw = dynamic_cast<const CFncDrawSeries*>(pSeries))
                out.push_back(pDraw);
    return out;
}

// Where a picture of the width starts in the box by the commentary's alignment.
int AlignedLeft(int align, const CRect& box, int width)
{
    if (align == kAlignLeft)
        return box.left;
    if (align == kAlignRight)
        return box.right - width;
    // Any other value centres the picture: in a box from 10 to 210 a width of 75 starts at 110 -
    // 37 = 73.
    return (box.left + box.right) / 2 - width / 2;
}

}  // namespace

void CStkInfoPanel::DrawCommentaryPage(CDC* pDC)
{
    DrawCommentary(pDC, TRUE);
}

void CStkInfoPanel::CopyCommentary()
{
    // Copies what the last paint gathered: the text is rebuilt by DrawCommentary, not here.
    CopyTextToClipboard(m_strCommentary);
}

CRect CStkInfoPanel::CommentaryIconRect() const
{
    return CRect(m_rcBody.right - 15, m_rcBody.top, m_rcBody.right, m_rcBody.top + 16);
}

// Paints the page and, in the same pass, rebuilds m_strCommentary and measures the scroll range.
// bMayRepeat limits the repaint after a shortened range to a single second pass.
void CStkInfoPanel::DrawCommentary(CDC* pDC, BOOL bMayRepeat)
{
    const CRect& P = m_rcList;
    // Wrapped heights hold for one width only.
    if (P.Width() != m_nCommentaryWidth) {
        m_arrCommentaryLines.clear();
        m_nCommentaryWidth = P.Width();
    }
    // Cleared ahead of the test for bars, so a chart without data leaves no old commentary to
    // copy.
    m_strCommentary.clear();
    // Remembers where this page's entries begin, so that a repeated pass can drop its own and keep
    // those added earlier.
    const size_t textsBefore = m_arrTexts.size();
    const int count = m_pHisData ? m_pHisData->GetCount() : 0;
    if (count == 0)
        return;
    // The cursor may lie outside the data: with 100 bars, -1 reads bar 0 and 100 reads bar 99.
    const int bar = std::clamp(m_nCursorBar, 0, count - 1);
    const int lh = m_nRowHeight;
    const int pos = m_listBar.GetPos();
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    pDC->SetBkMode(TRANSPARENT);
    // The whole list area is filled first, which also wipes the first pass when the page is drawn
    // twice.
    pDC->FillSolidRect(P.left, P.top, P.Width() - kBarGap, P.Height(), ChartColor(CLR_CHART_BACK));
    const CRect box(P.left + 2, P.top, P.right - 14, P.bottom);
    // The position counts rows, not pixels: at position 3 with rows of 18 the page starts 54
    // pixels higher, partly above the visible area.
    int y = P.top + 2 - pos * lh;
    const std::string date = HidesNames() ? kHiddenDate : FormatBarTime((*m_pHisData)[bar].time, "%Y/%m/%d");
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    Text(pDC, date, CRect(box.left, y, box.right, y + lh), kLeftLine, text);
    Text(pDC, kHeading, CRect(box.left, y, box.right, y + lh), kRightLine, text);
    m_strCommentary += date + " " + kHeading + kLineEnd;
    y += lh;
    DrawLine(pDC, P.left, y - 2, P.right - 14, y - 2);
    // Runs on through the charts, so a text line keeps one cache slot for the whole page.
    size_t line = 0;
    for (const CStkChart* pChart : m_host.GetViewCharts())
        if (pChart)
            y = DrawChartCommentary(pDC, *pChart, bar, box, y, line);
    pDC->SelectObject(pOldPen);
    if (CImageList* images = GetSharedSmallImages())
        images->Draw(pDC, kCopyIcon, CPoint(P.right - 15, P.top), ILD_TRANSPARENT);
    // Rows of the whole commentary, however far it is scrolled.
    const int lines = (y + pos * lh - P.top) / std::max(1, lh) + 1;
    // Example: top 100, row height 20, position 2 and a final y of 362 give (362 + 40 - 100) / 20
    // + 1 = 16 rows. Adding the scrolled part back makes the result independent of the position,
    // so an unchanged count ends the paint here.
    if (lines == m_listBar.GetRange())
        return;
    // A commentary that got shorter than the position pulls the page back to its end.
    m_listBar.SetRange(lines);
    if (m_listBar.GetPos() != pos && bMayRepeat) {
        // The nested call starts m_strCommentary afresh but only appends to m_arrTexts, so this
        // pass's entries are cut off here.
        m_arrTexts.resize(textsBefore);
        DrawCommentary(pDC, FALSE);
    }
}

// Returns the y below what it drew, or the y it was given when the chart has no title or no
// commentary series; such a chart leaves no heading either.
int CStkInfoPanel::DrawChartCommentary(CDC* pDC, const CStkChart& chart, int bar, const CRect& box, int y,
                                       size_t& line)
{
    const std::string title = chart.GetFirstGroupName();
    const std::vector<const CFncDrawSeries*> series = CommentarySeries(chart);
    if (title.empty() || series.empty())
        return y;
    const CRect& P = m_rcList;
    const int lh = m_nRowHeight;
    pDC->FillSolidRect(P.left, y, P.Width() - kBarGap, lh - 3, ChartColor(CLR_HIGHLIGHT_BACK));
    Text(pDC, title, CRect(box.left, y, box.right, y + lh), kLeftLine, ChartColor(CLR_CHART_TEXT));
    m_strCommentary += title + kLineEnd;
    y += lh;
    DrawDottedLine(pDC, P.left, y - 2, P.right - kBarGap, 4, TRUE, ChartColor(CLR_AXIS_LINE));
    for (const CFncDrawSeries* pSeries : series) {
        // Reset for each series: an alignment still at -1 after the call marks plain text, one of
        // 0 or more a picture.
        COLORREF colour = 0;
        int align = -1;
        int picture = 0;
        const std::string said = pSeries->GetExplainText(bar, &colour, &align, &picture);
        if (said.empty() && (align < 0 || picture <= 0))
            continue;
        // With a picture alignment, a number from 1 up picks from the image list, counted there
        // from 0, so picture 3 is image 2; otherwise the text is the name of a picture to load.
        // Only text lines advance the counter, so pictures take no cache slot.
        if (align < 0)
            y = DrawCommentaryText(pDC, said, colour, box, y, line++);
        else if (picture >= 1)
            y = DrawCommentaryImage(pDC, picture - 1, align, box, y);
        else
            y = DrawCommentaryPicture(pDC, said, align, box, y);
    }
    DrawLine(pDC, P.left, y - 2, P.right - kBarGap, y - 2);
    return y;
}

int CStkInfoPanel::DrawCommentaryText(CDC* pDC, const std::string& said, COLORREF colour, const CRect& box, int y,
                                      size_t line)
{
    // Measuring wrapped text costs the most of a paint: a line that says what it said before keeps its height.
    if (line >= m_arrCommentaryLines.size())
        m_arrCommentaryLines.resize(line + 1);
    // Taken after the resize, which could move the elements and leave the reference dangling.
    tagCOMMENTARY_LINE& cached = m_arrCommentaryLines[line];
    if (cached.height < 0 || cached.text != said) {
        CRect measure(box.left, y, box.right, y);
        // DT_CALCRECT measures without painting; the returned height is what the cache keeps.
        cached.height = pDC->DrawText(said, &measure, kWrapped | DT_CALCRECT);
        cached.text = said;
    }
    const CRect rc(box.left, y, box.right, y + cached.height);
    // Lines scrolled out of view are neither painted nor listed in m_arrTexts, but they still join
    // the copy text and take up their height, so copying and the scroll range cover the whole
    // commentary.
    if (rc.bottom > m_rcList.top && rc.top < m_rcList.bottom) {
        pDC->SetTextColor(colour);
        // DrawText gets a copy because it takes a writable rectangle, while rc is recorded as laid
        // out.
        CRect drawn = rc;
        pDC->DrawText(said, &drawn, kWrapped);
        m_arrTexts.push_back({said, rc, colour});
    }
    m_strCommentary += said + kLineEnd;
    return y + cached.height + kGap;
}

int CStkInfoPanel::DrawCommentaryImage(CDC* pDC, int image, int align, const CRect& box, int y)
{
    if (CImageList* images = GetCommentaryImages())
        images->Draw(pDC, image, CPoint(AlignedLeft(align, box, kImageWidth), y), ILD_TRANSPARENT);
    // 45 pixels of picture and 3 of gap, taken up even when there is no image list, so the layout
    // stays the same.
    return y + kImageStep;
}

int CStkInfoPanel::DrawCommentaryPicture(CDC* pDC, const std::string& name, int align, const CRect& box, int y)
{
    CFormulaPictures& pictures = CFormulaPictures::Shared();
    // The picture object is shared, so loading, sizing and drawing have to follow one another
    // here. A picture that fails to load takes no room.
    if (!pictures.LoadIconPicture(name))
        return y;
    CSize size = pictures.GetSize();
    // A printer's pixels are far smaller: picture files shrink there, plain bitmaps do not.
    if (pDC->IsPrinting() && CFormulaPictures::HasExtension(name))
        size = CSize(static_cast<int>(size.cx * kPrintScale), static_cast<int>(size.cy * kPrintScale));
    // Aligned by the size after any shrinking: a 200 x 100 file prints as 30 x 15.
    pictures.Draw(pDC, AlignedLeft(align, box, size.cx), y, size);
    return y + size.cy + kGap;
}
