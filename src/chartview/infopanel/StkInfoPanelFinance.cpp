// Page 7: the security's finance figures, the estimated price/earnings ratio first.
#include <ctime>
#include <string>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr time32_t kNoDate = 86400;  // a date this early is no report at all
constexpr float kMinEps = 1.1754944e-38f;

// The finance word shown on a row after the first: the date, the floating shares, then three runs.
int FinanceWord(int row)
{
    if (row <= 2)
        return row - 1;
    if (row <= 28)
        return row + 1;   // words 4..29
    if (row <= 39)
        return row + 2;   // words 31..41
    return row + 10;      // words 50..54
}

// Half-year reports stand out; the annual one reads like any figure.
int ValueColour(time32_t date)
{
    if (date <= kNoDate)
        return CLR_DATA_TEXT;
    std::tm tm{};
    LocalTime32(date, &tm);
    return tm.tm_mon == 5 ? CLR_LIST_RISE : tm.tm_mon == 11 ? CLR_DATA_TEXT : CLR_LIST_FLAT;
}

}  // namespace

std::string CStkInfoPanel::FinanceRowValue(int row, const tagFINANCE_DATA& finance) const
{
    if (row == 0) {
        const float eps = ::GetFinanceValue(finance, kFinanceForecastEps);
        return eps > kMinEps ? FormatStdString("%.2f", m_spStk->GetCurPrice() / eps) : "N/A";
    }
    return finance.time <= 0 ? "N/A" : m_spStk->FormatFinanceValue(FinanceWord(row));
}

void CStkInfoPanel::DrawFinancePage(CDC* pDC)
{
    const CRect& P = m_rcList;
    const int lh = m_nRowHeight;
    const int first = m_listBar.GetPos();
    const tagFINANCE_DATA finance = m_spStk->CopyFinance();
    const COLORREF label = ChartColor(CLR_LABEL_TEXT);
    const COLORREF value = ChartColor(ValueColour(finance.time));
    const COLORREF dots = ChartColor(CLR_AXIS_LINE);
    const int x0 = P.left + 3;
    pDC->SetBkMode(TRANSPARENT);
    int y = P.top;
    for (int row = first; row < first + m_listBar.GetPage() && row < kFinanceRows; ++row) {
        const std::string name = row == 0 ? "本益比(預估)" : LoadResString(kFinanceNameBase + FinanceWord(row));
        Text(pDC, name, CRect(x0, y, P.right, y + lh), kLeft, label);
        Text(pDC, FinanceRowValue(row, finance), CRect(x0 + 10, y, P.right - 15, y + lh), kRight, value);
        y += lh;
        DrawDottedLine(pDC, P.left, y - 2, P.right, 4, TRUE, dots);
    }
}
