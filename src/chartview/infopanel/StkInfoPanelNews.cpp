// Page 8: the titles of the security's information-mine items, dated, a new year set off by dots.
#include <algorithm>
#include <ctime>
#include <string>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chart/MineIcon.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT kLine = DT_LEFT | DT_TOP | DT_SINGLELINE;  // a row at the top of its cell
constexpr BYTE kMineStateFlag = 0x02;

}  // namespace

void CStkInfoPanel::tagMINE_RELEASE::operator()(CInfoMine* pMine) const
{
    CInfoMineManage::ReleaseShared(pMine);
}

// The mine of the security shown; one opened for another security is given back first.
CInfoMine* CStkInfoPanel::CurrentMine()
{
    if (!m_spStk)
        return nullptr;
    if (!m_pMine || m_pMine->GetLabel() != m_spStk->GetStkLabel())
        m_pMine.reset(CInfoMineManage::OpenShared(m_spStk->GetStkLabel()));
    return m_pMine.get();
}

void CStkInfoPanel::DrawInfoMinePage(CDC* pDC)
{
    const CInfoMine* mine = CurrentMine();
    const int count = mine ? mine->GetCount() : 0;
    if (count == 0)
        return;
    // Items added while the page shows (a user note) lengthen the list the bar scrolls.
    if (m_listBar.GetRange() != count)
        m_listBar.SetRange(count);
    const CRect& P = m_rcList;
    const int lh = m_nRowHeight;
    const int page = m_listBar.GetPage();
    const int first = std::max(0, std::min(m_listBar.GetPos(), count - page));
    const int rows = std::min(page, count - first);
    const COLORREF text = ChartColor(CLR_CHART_TEXT);
    pDC->SetBkMode(TRANSPARENT);
    int y = P.top + 2;
    int year = -1;
    for (int i = first; i < first + rows; ++i, y += lh) {
        const tagINFOMINE_ENTRY& item = mine->GetEntry(i);
        std::tm tm{};
        LocalTime32(item.rec.tInfo, &tm);
        char date[16] = "";
        const bool newYear = tm.tm_year != year;
        std::strftime(date, sizeof(date), newYear ? "%Y/%m/%d" : "%m/%d", &tm);
        if (newYear && year != -1)
            DrawDottedLine(pDC, P.left, y - 1, P.right, 2, TRUE, text);
        year = tm.tm_year;
        const bool flagged = (item.nKind & kMineStateFlag) != 0;
        DrawMineIcon(pDC, FALSE, POINT{P.left, y - 1}, ChartColor(CLR_INDICATOR_LINE1 + (flagged ? 1 : 2)));
        const std::string title = ReadCp950Field(item.rec.szTitle);
        Text(pDC, std::string(date) + " " + title, CRect(P.left + 16, y, P.right - 15, P.bottom), kLine, text);
    }
}
