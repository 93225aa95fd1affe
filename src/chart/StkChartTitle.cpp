// The title strip of CStkChart: every group's formula with its parameters and its lines' values.
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/ChartSeries.h"
#include "chart/FormulaDisplay.h"
#include "chart/StkChart.h"
#include "foundation/NumberText.h"
#include "formulas/Formula.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr const char* kExplained = "(解盤)";
constexpr const char* kTrading = "(交易)";
constexpr const char* kDrawingOnlyBanner = "    畫線專屬模式,隱藏指標公式,按 ALT+0 取消";

}  // namespace

int CStkChart::WriteTitle(CDC* pDC, const CRect& cursor, const std::string& text, COLORREF colour)
{
    return WriteChartText(pDC, text, cursor, DT_LEFT, colour, &m_arrTitleTexts);
}

void CStkChart::DrawGroupName(CDC* pDC, CSeriesGroup& group, std::string text, CRect& cursor)
{
    const bool params = group.m_nParams > 0;
    if (params) {
        // The left edge is measured before the list is appended, so it falls where the parameters
        // begin. With the cursor at 10, a name 40 wide, a list of 30 and a blank of 4, the
        // parameters span 50 to 84 and the name rectangle 10 to 84.
        group.m_rcParams.left = cursor.left + pDC->GetTextExtent(text).cx;
        text += FormatFloatList(group.m_nParams, group.m_params);
    }
    WriteTitle(pDC, cursor, text, ChartColor(CLR_CHART_TEXT));
    cursor.left += pDC->GetTextExtent(text + " ").cx;
    group.m_rcName.right = cursor.left;
    if (params)
        group.m_rcParams.right = cursor.left;
}

void CStkChart::DrawTitle(CDC* pDC)
{
    // The list is cleared before the early return, so a chart without a title keeps no old texts.
    m_arrTitleTexts.clear();
    if (m_nTitleBar < 0 || m_rcChart.Height() < 1 || !m_pLinked || !m_pLinked->m_spStk)
        return;
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(&m_rcTitle, ChartColor(CLR_CHART_BACK));
    CRect cursor(m_rcTitle.left + 2, m_rcTitle.top, m_rcPlot.right, m_rcTitle.bottom);
    if (m_bMain)
        DrawTitleHead(pDC, cursor);
    for (auto& pGroup : m_groups) {
        CSeriesGroup& group = *pGroup;
        group.m_rcName.SetRect(0, m_rcTitle.top, 0, m_rcTitle.bottom);
        // Without parameters this rectangle keeps zero width, as DrawGroupName leaves it alone.
        group.m_rcParams = group.m_rcName;
        group.m_rcName.left = cursor.left;
        std::string text = group.m_pFormula ? group.m_pFormula->m_strName : std::string();
        if (group.m_bExplain && !IsOptionOn(EOption::ShowSignalMarks))
            text += kExplained;
        if (group.m_pFormula && HasTradeSignal(*group.m_pFormula))
            text += kTrading;
        DrawGroupName(pDC, group, text, cursor);
        for (CChartSeries* pSeries : group.m_arrSeries) {
            // This ends the group's values alone; later groups still get their names written and
            // rectangles recorded.
            if (cursor.left > m_rcPlot.right)
                break;
            const std::string value = pSeries->TitleText(m_nTitleBar);
            // An empty value takes no room in the strip.
            if (!value.empty())
                cursor.left += WriteTitle(pDC, cursor, value, pSeries->m_crColor);
        }
        // RecalcAll leaves the groups without series in this mode, and the banner follows the name
        // of each such group.
        if (group.m_arrSeries.empty() && m_pOwner->IsDrawingOnly())
            cursor.left += WriteTitle(pDC, cursor, kDrawingOnlyBanner, ChartColor(CLR_AXIS_LINE));
    }
    // The device context belongs to the caller, so its mode and font are put back.
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
}
