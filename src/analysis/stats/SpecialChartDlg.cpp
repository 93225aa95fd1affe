// The special-chart windows: the program's one object per kind, what they are handed, the quote
// batches, paging through the list, and the painting of both charts.
#include "analysis/stats/SpecialChartDlg.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/QuoteIntoBar.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "analysis/stats/PriceStep.h"
#include "foundation/ChartLookProvider.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "res/StatsDialogRes.h"
#include "settings/ColorEntries.h"
#include "widgets/ChartLook.h"

BEGIN_MESSAGE_MAP(CSpecialChartDlg, CModelessDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Indexed by m_nKind, so the order has to match the kind numbers.
constexpr const char* kKindNames[] = {"點數圖", "市場輪廓"};
constexpr int kMargin = 4;
// Upper limit in pixels for a box or row, so a chart with few of them is not stretched over the
// window.
constexpr int kMaxCell = 16;
constexpr int kMinColumnWidth = 6;

// One slot per kind, null until Obtain fills it and again after ReleaseAll.
std::array<std::unique_ptr<CSpecialChartDlg>, CSpecialChartDlg::kKindCount>& Instances()
{
    static std::array<std::unique_ptr<CSpecialChartDlg>, CSpecialChartDlg::kKindCount> instances;
    return instances;
}

bool IsKind(int nKind)
{
    return nKind >= 0 && nKind < CSpecialChartDlg::kKindCount;
}

// The bars of a day or longer hold today's quote in their last bar.
bool BarsFollowQuote(int kind)
{
    return kind >= PERIOD_DAY && kind != PERIOD_MULTI_MIN && kind != PERIOD_MULTI_SEC;
}

}  // namespace

// An unknown kind becomes kPointFigure, so m_nKind can index kKindNames; Obtain picks its slot by
// the same rule.
CSpecialChartDlg::CSpecialChartDlg(CWnd* pParent, int nKind)
    : CModelessDialog(IDD_SPECIAL_CHART, 0, pParent), m_nKind(IsKind(nKind) ? nKind : kPointFigure)
{
}

CSpecialChartDlg::~CSpecialChartDlg() = default;

// ---- the program's windows

CSpecialChartDlg* CSpecialChartDlg::Find(int nKind)
{
    // Looks up without creating, so callers must expect null.
    return IsKind(nKind) ? Instances()[nKind].get() : nullptr;
}

CSpecialChartDlg& CSpecialChartDlg::Obtain(int nKind, CWnd* pMainWnd)
{
    std::unique_ptr<CSpecialChartDlg>& dlg = Instances()[IsKind(nKind) ? nKind : kPointFigure];
    // Makes the object alone; its window comes with ShowChart.
    if (!dlg)
        dlg = std::make_unique<CSpecialChartDlg>(pMainWnd, nKind);
    return *dlg;
}

bool CSpecialChartDlg::IsOpen(int nKind)
{
    const CSpecialChartDlg* dlg = Find(nKind);
    // The object can exist without a window, so the handle is tested as well.
    return dlg && ::IsWindow(dlg->GetSafeHwnd());
}

void CSpecialChartDlg::RefreshChanged(const StkArray& changed)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        CSpecialChartDlg* dlg = Find(kind);
        // IsOpen comes first because it is false for a null dlg, which the later tests
        // dereference.
        if (!IsOpen(kind) || !dlg->m_stk || !dlg->m_pBars || dlg->m_pBars->IsEmpty())
            continue;
        if (!BarsFollowQuote(dlg->m_pBars->GetKind()) || FindStkInArray(changed, dlg->m_stk) < 0)
            continue;
        // TakeQuote may store new figures and still return false; the chart is rebuilt just when
        // it ends on the last bar.
        if (dlg->TakeQuote())
            dlg->Rebuild();
    }
}

// Only a day bar of the trading date is the quote's own bar: a history that ends the day before
// (loaded before the day's first quote) or longer bars (a week's volume is not the day's) are
// read again, with the quote in its place.
bool CSpecialChartDlg::TakeQuote()
{
    const int last = m_pBars->GetCount() - 1;
    // A chart that ends on an earlier bar is not altered by the quote, so it needs no rebuilding.
    const bool showsLast = m_nBar == last;
    const time32_t day = GetStkTradeDate(*m_stk);
    if (m_pBars->GetKind() == PERIOD_DAY &&
        (day == 0 || CompareTimeInCycle((*m_pBars)[last].time, day, PERIOD_DAY, 0) == 0))
        return MergeQuoteIntoBar((*m_pBars)[last], m_stk->GetReport()) && showsLast;
    // Read with the kind and split setting of the bars already held, so the chart stays
    // comparable.
    const std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(m_pBars->GetKind(), 0, m_bAdjusted ? 1 : 0);
    if (!bars || bars->IsEmpty())
        return false;
    // The -1 selects the new last bar, which lets a chart of the latest bar move on when a day is
    // added; otherwise the chosen index is kept.
    SetBars(bars.get(), showsLast ? -1 : m_nBar);
    return showsLast;
}

void CSpecialChartDlg::ReleaseAll()
{
    for (std::unique_ptr<CSpecialChartDlg>& dlg : Instances()) {
        // The window is destroyed while its object still exists; then the slot is emptied, and a
        // later Obtain starts afresh.
        if (dlg)
            dlg->DestroyModeless();
        dlg.reset();
    }
}

// ---- what the window is handed

void CSpecialChartDlg::SetStockList(const void* pSource, const StkArray& list)
{
    m_pListSource = pSource;
    m_list = list;
}

void CSpecialChartDlg::SetStock(const StkHandle& stk)
{
    m_stk = stk;
}

void CSpecialChartDlg::SetBars(const CStkHisData* pBars, int nBar)
{
    // Clears the bars but leaves m_nBarKind and m_bAdjusted, so paging past a security without
    // history can still load the next one.
    if (!pBars || pBars->IsEmpty()) {
        m_pBars.reset();
        m_nBar = -1;
        return;
    }
    // The window keeps its own copy, which TakeQuote can change without touching the caller's
    // bars.
    m_pBars = std::make_unique<CStkHisData>();
    m_pBars->CopyFrom(pBars);
    m_nBarKind = pBars->GetKind();
    m_bAdjusted = pBars->GetSplitFlags() != 0;
    // A negative index or one past the end means the last bar.
    m_nBar = nBar < 0 || nBar >= m_pBars->GetCount() ? m_pBars->GetCount() - 1 : nBar;
}

float CSpecialChartDlg::MinStep() const
{
    // Without a security two decimals are assumed, a unit of 0.01.
    return PriceUnit(m_stk ? m_stk->GetPriceDecimals() : 2);
}

void CSpecialChartDlg::Rebuild()
{
    // Without bars the chart is built from an empty history instead of being skipped, which would
    // leave the previous security's figures in place.
    static const CStkHisData kNoBars;
    const CStkHisData& bars = m_pBars ? *m_pBars : kNoBars;
    if (m_nKind == kPointFigure)
        m_pointFigure.Build(bars, m_nBar, 0.0f, MinStep());
    else
        m_profile.Build(bars, m_nBar, 0.0f, MinStep());
    // The figures are computed even without a window; the title and the repaint need one. The
    // background is not erased, as Paint fills it.
    if (::IsWindow(GetSafeHwnd())) {
        SetWindowText(Caption().c_str());
        Invalidate(FALSE);
    }
}

void CSpecialChartDlg::ShowChart()
{
    // The window has to exist before Rebuild, which otherwise leaves out the title and the
    // repaint.
    if (!CreateModeless(FALSE))
        return;
    Rebuild();
    ShowWindow(SW_RESTORE);
}

void CSpecialChartDlg::PageStock(int nStep)
{
    // A kind of 0 means no bars were handed over yet, so there is no period to load for the next
    // security.
    if (m_list.empty() || m_nBarKind == 0)
        return;
    const int count = static_cast<int>(m_list.size());
    const int at = m_stk ? FindStkInArray(m_list, m_stk) : -1;
    // The remainder of a negative number is negative in C++, so the count is added and taken off
    // again: in a list of 5, one step back from 0 gives -1, then 4. A security outside the list
    // leads to the first entry.
    const int next = at < 0 ? 0 : ((at + nStep) % count + count) % count;
    ChartStock(m_list[next]);
}

void CSpecialChartDlg::ChartStock(const StkHandle& stk)
{
    if (!stk || stk == m_stk || m_nBarKind == 0)
        return;
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(m_nBarKind, 0, m_bAdjusted ? 1 : 0);
    // Set before Rebuild, which takes the price unit and the caption from it. If no history came
    // back, SetBars clears the bars and the window shows the new name over an empty chart.
    m_stk = stk;
    SetBars(bars.get(), -1);
    Rebuild();
}

std::string CSpecialChartDlg::Caption() const
{
    std::string caption = kKindNames[m_nKind];
    if (m_stk)
        caption += " - " + m_stk->GetName() + " " + m_stk->GetStkLabel();
    return caption;
}

BOOL CSpecialChartDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    SetWindowText(Caption().c_str());
    return TRUE;
}

BOOL CSpecialChartDlg::PreTranslateMessage(MSG* pMsg)
{
    // Handled ahead of the dialog's own key processing; returning TRUE consumes the key even when
    // there is nothing to page through.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR)) {
        PageStock(pMsg->wParam == VK_NEXT ? 1 : -1);
        return TRUE;
    }
    if (pMsg->message == WM_CHAR && OfferToWizard(*pMsg))
        return TRUE;
    return CModelessDialog::PreTranslateMessage(pMsg);
}

// Digits and the period keys are the window's own, the period keys unless a code is being
// typed; a chosen security is charted.
bool CSpecialChartDlg::OfferToWizard(const MSG& msg)
{
    const UINT ch = static_cast<UINT>(msg.wParam);
    if ((ch == '.' || ch == 190) && !IsKeyboardTypingPending())
        return false;
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, ch, LOWORD(msg.lParam), HIWORD(msg.lParam), KBD_STK, FALSE, choice))
        return false;
    // A choice of another kind charts nothing, but the character still counts as used.
    if (choice.nKind == KBD_STK)
        ChartStock(choice.stk);
    return true;
}

void CSpecialChartDlg::OnSize(UINT, int, int)
{
    // Box sizes and visible columns depend on the client size, so the whole area is painted again,
    // not just the uncovered part.
    Invalidate(FALSE);
}

void CSpecialChartDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    Paint(dc, rc);
}

// ---- painting

std::string CSpecialChartDlg::PriceText(float price) const
{
    return FormatStdString("%.*f", m_stk ? m_stk->GetPriceDecimals() : 2, price);
}

std::string CSpecialChartDlg::DateText(int nBar) const
{
    std::tm local{};
    // An index outside the bars, such as the -1 of an empty window, gives an empty text, as does a
    // time that cannot be converted.
    if (!m_pBars || nBar < 0 || nBar >= m_pBars->GetCount() || !LocalTime32((*m_pBars)[nBar].time, &local))
        return {};
    std::string text = FormatStdString("%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Bars shorter than a day share their date with others, so the clock is added to tell them
    // apart.
    if (!BarsFollowQuote(m_pBars->GetKind()))
        text += FormatStdString(" %02d:%02d", local.tm_hour, local.tm_min);
    return text;
}

void CSpecialChartDlg::Paint(CDC& dc, const CRect& rc) const
{
    dc.FillSolidRect(&rc, ChartLookColor(CLR_CHART_BACK));
    dc.SetBkMode(TRANSPARENT);
    const CChartLookProvider* look = GetChartLookProvider();
    CFont* font = look ? look->GetChartFont() : nullptr;
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    // Measured after the chart font is selected, because margins, label spacing and the letter
    // rows are laid out from it.
    const int textHeight = std::max<int>(dc.GetTextExtent("0").cy, 8);
    if (m_nKind == kPointFigure)
        PaintPointFigure(dc, rc, textHeight);
    else
        PaintProfile(dc, rc, textHeight);
    if (oldFont)
        dc.SelectObject(oldFont);
}

void CSpecialChartDlg::PaintPointFigure(CDC& dc, const CRect& rc, int textHeight) const
{
    const CPointFigure& chart = m_pointFigure;
    dc.SetTextColor(ChartLookColor(CLR_CHART_TEXT));
    // Drawn before the test for columns, so an empty chart still shows its box size and reversal.
    dc.TextOut(rc.left + kMargin, rc.top + 2,
               FormatStdString("格值 %s  轉向 %d 格", PriceText(chart.GetBox()).c_str(), chart.GetReversal()));
    const std::vector<tagPF_COLUMN>& columns = chart.GetColumns();
    if (columns.empty())
        return;
    const int low = chart.LowBox();
    // Both ends count: boxes 100 to 119 make 20.
    const int boxes = chart.HighBox() - low + 1;
    const int axisWidth = dc.GetTextExtent(PriceText(chart.HighBox() * chart.GetBox())).cx + 2 * kMargin;
    const CRect plot(rc.left + kMargin, rc.top + textHeight + 6, rc.right - axisWidth, rc.bottom - textHeight - 6);
    // With fewer pixels than boxes a box would get no height; the heading is then all that is
    // drawn.
    if (plot.Width() < kMinColumnWidth || plot.Height() < boxes)
        return;
    // 300 pixels for 40 boxes give 7 each.
    const int cell = std::clamp(plot.Height() / boxes, 1, kMaxCell);
    // Square boxes while the columns fit, narrower ones down to a minimum when they do not.
    const int width = std::clamp(std::min(plot.Width() / static_cast<int>(columns.size()), cell), kMinColumnWidth,
                                 kMaxCell);
    // In 600 pixels with cells of 7, 50 columns get width 7 and 85 would fit. 200 columns would
    // get 3, are raised to 6, and the last 100 are shown.
    const int visible = std::max(1, plot.Width() / width);
    const int shown = chart.ColumnOfBar(m_nBar);
    // Starts so that the newest columns are in view, unless the column of m_nBar lies further
    // back; then that one becomes the leftmost.
    int first = std::max(0, static_cast<int>(columns.size()) - visible);
    if (shown >= 0 && shown < first)
        first = shown;
    // Screen y grows downwards while box numbers grow upwards: the lowest box has its top one cell
    // above the bottom of the plot.
    auto boxTop = [&](int box) { return plot.bottom - (box - low + 1) * cell; };
    CPen frame(PS_SOLID, 1, ChartLookColor(CLR_AXIS_LINE));
    CPen up(PS_SOLID, 1, ChartLookColor(CLR_UP_BAR));
    CPen down(PS_SOLID, 1, ChartLookColor(CLR_DOWN_BAR));
    // Keeps the pen the DC came with; the selections in the loop ignore their result because this
    // is the one to restore.
    CPen* old = dc.SelectObject(&frame);
    dc.MoveTo(plot.right, plot.top);
    dc.LineTo(plot.right, plot.bottom);
    dc.SetTextColor(ChartLookColor(CLR_AXIS_TEXT));
    // Rounded up so labels do not overlap: text of 12 over cells of 5 labels each third box, 15
    // pixels apart.
    const int labelEvery = std::max(1, (textHeight + cell - 1) / cell);
    for (int box = low; box < low + boxes; box += labelEvery)
        dc.TextOut(plot.right + kMargin, boxTop(box) + (cell - textHeight) / 2, PriceText(box * chart.GetBox()));
    // Without a brush the circles stay hollow and the highlight shows through them.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    for (int i = first; i < static_cast<int>(columns.size()) && i - first < visible; ++i) {
        const tagPF_COLUMN& column = columns[i];
        const int x = plot.left + (i - first) * width;
        // Filled before the marks, which would otherwise be covered.
        if (i == shown)
            dc.FillSolidRect(x, boxTop(column.nHigh), width, (column.nHigh - column.nLow + 1) * cell,
                             ChartLookColor(CLR_HIGHLIGHT_BACK));
        dc.SelectObject(column.bUp ? &up : &down);
        for (int box = column.nLow; box <= column.nHigh; ++box) {
            const int y = boxTop(box);
            // A rising column is drawn as crosses, a falling one as circles, inset by a pixel to
            // part neighbouring boxes.
            if (column.bUp) {
                dc.MoveTo(x + 1, y + 1);
                dc.LineTo(x + width - 1, y + cell - 1);
                dc.MoveTo(x + width - 1, y + 1);
                dc.LineTo(x + 1, y + cell - 1);
            } else {
                dc.Ellipse(x + 1, y + 1, x + width - 1, y + cell - 1);
            }
        }
    }
    // Brush and pen go back before the three local pens are destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    // A negative index means no column belongs to the bar, so there are no dates to print;
    // columns[shown] must not be read then.
    if (shown >= 0) {
        dc.SetTextColor(ChartLookColor(CLR_CHART_TEXT));
        dc.TextOut(rc.left + kMargin, plot.bottom + 2,
                   DateText(columns[shown].nFirstBar) + " - " + DateText(columns[shown].nLastBar));
    }
}

void CSpecialChartDlg::PaintProfile(CDC& dc, const CRect& rc, int textHeight) const
{
    const CMarketProfile& profile = m_profile;
    dc.SetTextColor(ChartLookColor(CLR_CHART_TEXT));
    const std::string range = profile.GetLastBar() >= 0
                                  ? DateText(profile.GetFirstBar()) + " - " + DateText(profile.GetLastBar())
                                  : std::string();
    dc.TextOut(rc.left + kMargin, rc.top + 2, FormatStdString("%s  價位 %s", range.c_str(), PriceText(profile.GetStep()).c_str()));
    const std::vector<tagPROFILE_ROW>& rows = profile.GetRows();
    if (rows.empty())
        return;
    // The label column is sized by the text of the last row, which is drawn at the top.
    const int labelWidth = dc.GetTextExtent(PriceText(rows.back().fPrice)).cx + 2 * kMargin;
    const CRect plot(rc.left + labelWidth, rc.top + textHeight + 6, rc.right - kMargin, rc.bottom - kMargin);
    const int count = static_cast<int>(rows.size());
    // As for the boxes, a row needs at least one pixel of height.
    if (plot.Width() <= 0 || plot.Height() < count)
        return;
    const int cell = std::clamp(plot.Height() / count, 1, kMaxCell);
    const int letterWidth = std::max<int>(dc.GetTextExtent("W").cx, 4);
    // Letters get the left seven tenths and volume bars the rest: a plot 400 wide starts its bars
    // at 280.
    const int volumeLeft = plot.left + plot.Width() * 7 / 10;
    float maxVolume = 0.0f;
    for (const tagPROFILE_ROW& row : rows)
        maxVolume = std::max(maxVolume, row.fVolume);
    // Letters need rows about as high as the text; lower rows get small blocks instead, one per
    // letter.
    const bool letters = cell >= textHeight - 2;
    for (int r = 0; r < count; ++r) {
        const tagPROFILE_ROW& row = rows[r];
        // Row 0 lies at the bottom and later rows stack upwards.
        const int y = plot.bottom - (r + 1) * cell;
        // Painted first in the row, so that letters and volume bar stay visible on it.
        if (r == profile.GetPointOfControl())
            dc.FillSolidRect(plot.left, y, plot.Width(), cell, ChartLookColor(CLR_HIGHLIGHT_BACK));
        // Marks the value rows, both ends included, with a strip just left of the plot, clear of
        // the letters.
        if (r >= profile.GetValueLow() && r <= profile.GetValueHigh())
            dc.FillSolidRect(plot.left - 3, y, 2, cell, ChartLookColor(CLR_UP_BAR));
        if (r % std::max(1, (textHeight + cell - 1) / cell) == 0) {
            dc.SetTextColor(ChartLookColor(CLR_AXIS_TEXT));
            dc.TextOut(rc.left + kMargin, y + (cell - textHeight) / 2, PriceText(row.fPrice));
        }
        // Cuts long rows before the volume bars: 280 pixels at 10 a letter leave room for 28.
        const int room = std::max(0, (volumeLeft - plot.left) / letterWidth);
        const int shownLetters = std::min(static_cast<int>(row.strLetters.size()), room);
        if (letters) {
            dc.SetTextColor(ChartLookColor(CLR_CHART_TEXT));
            dc.TextOut(plot.left, y + (cell - textHeight) / 2, row.strLetters.substr(0, shownLetters));
        } else {
            for (int i = 0; i < shownLetters; ++i)
                dc.FillSolidRect(plot.left + i * letterWidth, y, letterWidth - 1, std::max(1, cell - 1),
                                 ChartLookColor(CLR_CHART_TEXT));
        }
        // Without volume in the rows there is no scale, and the division below would be by zero.
        if (maxVolume > 0.0f) {
            // The largest volume fills the volume area: with 120 pixels, a row of half that volume
            // gets 60.
            const int length = static_cast<int>((plot.right - volumeLeft) * (row.fVolume / maxVolume));
            dc.FillSolidRect(volumeLeft, y + 1, length, std::max(1, cell - 2), ChartLookColor(CLR_INDICATOR_LINE1));
        }
    }
}
