// The main chart's part of the title: the security, the bar-values line, the overlaid securities
// and the formula layers before the groups.
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/AddedCandlesItem.h"
#include "chart/BarTimeText.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/StkMainChart.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/res/ResString.h"
#include "res/MarkArt.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"

namespace {

constexpr const char* kHiddenName = "品種名稱";
constexpr const char* kNoData = "無數據";
constexpr const char* kCombined = "(組合條件)";
constexpr UINT kVolumeFormat = 64843;    // "量%.0f"
constexpr UINT kOpenInterestChange = 64844;
constexpr UINT kTurnover = 64845;
constexpr UINT kChangeFormat = 64846;
constexpr UINT kIndexFormat = 64847;
constexpr int kKindNoVolume = 6;          // securities whose bars carry no volume
constexpr int kLayerIconWidth = 16;

// Returns a blank when the value is unchanged, and also at bar 0, which has no bar before it. A
// move from 10.0 to 10.5 gives the up arrow.
const char* Arrow(int b, float before, float now)
{
    if (b == 0 || before == now)
        return " ";
    return before < now ? "↑" : "↓";
}

// A value equal to the reference gets the plain text colour, so an unchanged price looks neutral.
COLORREF ChangeColor(float ref, float value)
{
    return ChartColor(ref < value ? CLR_UP_BAR : ref > value ? CLR_DOWN_BAR : CLR_CHART_TEXT);
}

// A close's change from the bar before (its own open at bar 0), and as a fraction.
void Change(const CStkHisData& bars, int b, float& c, float& p, float& ref)
{
    ref = b == 0 ? bars[0].fOpen : bars[b - 1].fClose;
    c = bars[b].fClose - ref;
    // A reference that is zero or negative gives a fraction of 0 instead of a division. With a
    // reference of 20 and a close of 21, c is 1 and p is 0.05; callers multiply p by 100 for
    // display.
    p = ref >= FLT_MIN ? c / ref : 0.0f;
}

}  // namespace

// Writes the title from left to right and moves cursor.left past each piece, so the caller can go
// on with the indicator groups where this part ends. The order is name, overlaid securities, then
// one icon and label per active layer. The bar values go to a row of their own and do not move
// this cursor.
void CStkMainChart::DrawTitleHead(CDC* pDC, CRect& cursor)
{
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    const std::string name = m_pOwner->HidesIdentity() ? kHiddenName : m_spStk->GetName();
    WriteTitle(pDC, cursor, name, ChartColor(CLR_STK_NAME));
    // The name is measured with a trailing space, which makes the gap before the next piece.
    cursor.left += pDC->GetTextExtent(name + " ").cx;
    if (!m_pHisData || m_pHisData->IsEmpty()) {
        WriteTitle(pDC, cursor, kNoData, text);
        cursor.left += pDC->GetTextExtent(std::string(kNoData) + " ").cx;
    } else if (!m_bOneLineTitle) {
        // m_nTitleBar can lie past the data, so it is cut to the last bar: with 100 bars, a title
        // bar of 120 shows bar 99.
        DrawBarLine(pDC, std::min(m_nTitleBar, m_pHisData->GetCount() - 1));
    }
    if (!m_added.empty()) {
        cursor.left += WriteTitle(pDC, cursor, "疊加<", text);
        for (size_t i = 0; i < m_added.size(); ++i) {
            // An overlay without a security writes an empty name but still uses up its index, so
            // the other names keep the colours of their positions.
            const std::string overlay = m_added[i]->m_spStk ? m_added[i]->m_spStk->GetName() : std::string();
            cursor.left += WriteTitle(pDC, cursor, overlay, SeriesColor(static_cast<int>(i)));
            if (i + 1 < m_added.size())
                cursor.left += 5;
        }
        cursor.left += WriteTitle(pDC, cursor, ">", text) + 5;
    }
    // The order of this table is the order of the layers in the title. Layers that are not set are
    // skipped and take up no room.
    const struct {
        CSeriesGroup* pGroup;
        int nImage;
    } layers[] = {{m_pExplGroup.get(), kRedArrowCell}, {m_pTradeGroup.get(), kTradeLayerCell},
                  {m_pColorKGroup.get(), kColorKLayerCell}};
    for (const auto& layer : layers) {
        if (!layer.pGroup)
            continue;
        CSeriesGroup& group = *layer.pGroup;
        group.m_rcName.SetRect(cursor.left, m_rcTitle.top, cursor.left + kLayerIconWidth, m_rcTitle.bottom);
        // The parameter rectangle starts with zero width, so no area from an earlier paint remains
        // if no parameters are written.
        group.m_rcParams.SetRect(0, m_rcTitle.top, 0, m_rcTitle.bottom);
        // Without the shared image list the icon is left out, but its 16 pixels are still taken,
        // so the label and m_rcName stay where they would be.
        if (CImageList* pImages = GetSharedSmallImages())
            pImages->Draw(pDC, layer.nImage, CPoint(cursor.left, m_rcTitle.top), ILD_TRANSPARENT);
        cursor.left += kLayerIconWidth;
        std::string label = group.m_pFormula ? group.m_pFormula->m_strName : std::string();
        // A screening group without a formula holds a combined condition, as set up in
        // SetExplLayer, so the label comes from the condition.
        if (layer.pGroup == m_pExplGroup.get() && !group.m_pFormula && m_pExpl)
            label = m_pExpl->m_condition.m_strName + kCombined;
        DrawGroupName(pDC, group, label, cursor);
    }
}

// Writes the values of bar b on the second title row. It needs a security, loaded bars and a valid
// b, and DrawTitleHead checks the bars and limits b before the call. With a strip that starts at 0
// and a title height of 18, the row runs from 18 to 36.
void CStkMainChart::DrawBarLine(CDC* pDC, int b)
{
    const int h = m_nTitleHeight;
    CRect cursor(m_rcTitle.left + 2, m_rcTitle.top + h, m_rcPlot.right - 1, m_rcTitle.top + 2 * h);
    // The line runs a row past the title strip's fill; a title drawn again must not write over itself.
    pDC->FillSolidRect(m_rcTitle.left, cursor.top, m_rcTitle.Width(), h, ChartColor(CLR_CHART_BACK));
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    const CStkHisData& bars = *m_pHisData;
    const tagHISDATA& bar = bars[b];
    // Bar 0 is compared with itself, which keeps the index valid; Arrow then shows a blank.
    const tagHISDATA& before = bars[b > 0 ? b - 1 : 0];
    // For futures fAmount is shown as open interest, so both its label and its scaling change
    // further down.
    const bool oi = m_spStk->HasFlag(STK_FLAG_FUTURES);
    float c = 0.0f;
    float p = 0.0f;
    float ref = 0.0f;
    Change(bars, b, c, p, ref);
    // Hiding the identity removes the date together with the code, since either could help to
    // recognise the security.
    if (!m_pOwner->HidesIdentity()) {
        if (m_bShowStockId)
            cursor.left += WriteTitle(pDC, cursor, m_spStk->GetCode() + " ", ChartColor(CLR_STK_CODE));
        cursor.left += WriteTitle(pDC, cursor, FormatBarTime(bar.time, "%Y/%m/%d "), text);
    }
    const struct {
        const char* label;
        float value, previous;
    } prices[] = {{"開", bar.fOpen, before.fOpen}, {"高", bar.fHigh, before.fHigh},
                  {"低", bar.fLow, before.fLow}, {"收", bar.fClose, before.fClose}};
    for (const auto& price : prices) {
        // The arrow compares a price with the same field of the bar before, the colour compares it
        // with the reference from Change. The two can disagree: after a close of 10 and a high of
        // 10.8, a high of 10.5 shows a down arrow in the up colour.
        const std::string item = price.label + m_spStk->FormatPrice(price.value, 0) + Arrow(b, price.previous, price.value);
        cursor.left += WriteTitle(pDC, cursor, item, ChangeColor(ref, price.value));
    }
    if (m_spStk->GetKind() != kKindNoVolume) {
        const std::string volume = FormatStdString(LoadResString(kVolumeFormat).c_str(), bar.fVolume);
        cursor.left += WriteTitle(pDC, cursor, volume + Arrow(b, before.fVolume, bar.fVolume), text);
        // Turnover is shown in units of ten thousand, so 25000000 reads 2500. Open interest is
        // printed unscaled.
        const std::string amount = FormatStdString("%s%.0f", oi ? "倉" : "額", oi ? bar.fAmount : bar.fAmount / 10000);
        cursor.left += WriteTitle(pDC, cursor, amount + Arrow(b, before.fAmount, bar.fAmount), text);
        // This is the bar's high-low span as a percentage of the reference: a high of 10.5 and a
        // low of 10.1 against 10 give 4.
        const float amplitude = ref >= FLT_MIN ? (bar.fHigh - bar.fLow) / ref * 100 : 0.0f;
        std::string range;
        if (oi) {
            const float change = b == 0 ? 0.0f : bar.fAmount - before.fAmount;
            range = FormatStdString(LoadResString(kOpenInterestChange).c_str(), change, amplitude);
        } else {
            const float recent = m_spStk->GetCapital(false);
            // A capital of 1 or less counts as unknown and shows a turnover of 0, which also
            // avoids dividing by zero.
            const float turnover = recent > 1 ? bar.fVolume / recent : 0.0f;
            range = FormatStdString(LoadResString(kTurnover).c_str(), turnover * 100, amplitude);
        }
        cursor.left += WriteTitle(pDC, cursor, range, text);
    }
    // The text is formatted in two passes. The first puts a literal "%s" into the resource's text
    // slot, and the result is the format for the second pass, which fills in the price change and
    // the percentage.
    const std::string change = FormatStdString(LoadResString(kChangeFormat).c_str(), "%s");
    const COLORREF changeColour = ChartColor(c > 0 ? CLR_UP_BAR : c < 0 ? CLR_DOWN_BAR : CLR_CHART_TEXT);
    cursor.left += WriteTitle(pDC, cursor,
                              FormatStdString(change.c_str(), m_spStk->FormatPrice(c, 0).c_str(), p * 100), changeColour);
    DrawIndexChange(pDC, b, cursor);
}

// Adds the change of the market's index over the same period, at the position where the bar line
// stopped. It writes nothing without a market index, for period kinds outside 8 to 12, or when the
// index has no bar for this time.
void CStkMainChart::DrawIndexChange(CDC* pDC, int b, CRect& cursor)
{
    const int kind = m_pHisData->GetKind();
    const CStkMarketBase* pMarket = m_spStk->GetMarket();
    const std::shared_ptr<CStk> spIndex = pMarket ? pMarket->GetIndexStk() : nullptr;
    if (!spIndex || kind < 8 || kind > 12)
        return;
    // The index bars are fetched anew on each draw and released on return, so drawing this item
    // costs a data request.
    const std::unique_ptr<CStkHisData> pIndexBars = spIndex->GetPeriodData(kind);
    const int k = pIndexBars ? pIndexBars->FindTime((*m_pHisData)[b].time, FALSE, TRUE) : -1;
    if (k < 0)
        return;
    float c = 0.0f;
    float p = 0.0f;
    float ref = 0.0f;
    Change(*pIndexBars, k, c, p, ref);
    // The percent part is appended after the first pass, so its "%%" is still intact for the
    // second pass and prints as one percent sign.
    const std::string format = FormatStdString(LoadResString(kIndexFormat).c_str(), "%s") + "%.2f%%";
    // An unchanged index takes the up colour here, whereas the security's own change of 0 is
    // written in the text colour.
    cursor.left += WriteTitle(pDC, cursor, FormatStdString(format.c_str(), m_spStk->FormatPrice(c, 0).c_str(), p * 100),
                              ChartColor(c >= 0 ? CLR_UP_BAR : CLR_DOWN_BAR));
}
