// Page 12's order-flow statistics: the day's totals of buy and sell orders and trades with the
// last minute's increments, in three blocks of four rows.
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/OrderStat.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// In seconds, as the record times are. Two records 60 apart belong to the same period; a gap of 61
// or more makes the later one the start of a new period.
constexpr time32_t kPeriodGap = 60;
// Six increments of the last minute in m[0] to m[5], then in m[6] to m[8] the three ratios made
// from them.
constexpr int kMinuteValues = 9;

// Value k (1-based, as the columns are numbered) of a record.
float V(const tagORDER_STAT& r, int k) { return r.fValue[k - 1]; }

// A divisor of zero, or a negative one, gives 0 instead of an infinite or senseless average, so a
// minute without orders shows 0.00.
float Ratio(float a, float b) { return b > FLT_MIN ? a / b : 0.0f; }

std::string Format(const char* format, float v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The index of the last record at or before t among those given, -1 for none.
int LastAtOrBefore(const std::vector<tagORDER_STAT>& records, const std::vector<int>& among, time32_t t)
{
    int found = -1;
    // The entries of among are indices into records. The scan does not stop early: with both in
    // ascending order, the last hit is the latest record not after t.
    for (int i : among)
        if (records[static_cast<size_t>(i)].time <= t)
            found = i;
    return found;
}

}  // namespace

// Picks the record to show (e) and the first record of its period (s), derives the last minute's
// values from e and the record before it, and leaves the drawing to DrawFlowBlocks. In recall, or
// without records, it draws nothing.
void CStkInfoPanel::DrawFlowStatistics(CDC* pDC)
{
    std::vector<tagORDER_STAT> records;
    if (!m_spStk || InRecall() || !m_host.GetOrderFlowRecords(m_spStk, records) || records.empty())
        return;
    std::vector<int> all(records.size()), starts;
    for (size_t i = 0; i < records.size(); ++i) {
        all[i] = static_cast<int>(i);
        // Index 0 is entered in every case, so starts.back() below is valid once records is known
        // not to be empty.
        if (i == 0 || records[i].time - records[i - 1].time > kPeriodGap)
            starts.push_back(static_cast<int>(i));
    }
    // t stays 0 for the live view, which shows the newest record. A header time comes first, then
    // the time tunnel's last tick.
    time32_t t = m_tHeader > 0 ? m_tHeader : 0;
    if (t == 0 && m_pOwner && m_pOwner->IsTimeTunnelOn() && m_pTickHistory && m_pTickHistory->GetCount() > 0)
        t = (m_pTickHistory->Last().time + 59) / 60 * 60;
    int e = static_cast<int>(records.size()) - 1;
    int s = starts.back();
    if (t > 0) {
        pDC->FillSolidRect(&m_rcList, ChartColor(CLR_RECALL_BACK));
        e = LastAtOrBefore(records, all, t);
        s = LastAtOrBefore(records, starts, t);
        // Before the first record there is nothing to show yet.
        if (e < 0 || s < 0)
            return;
    }
    // The first record of a period has no predecessor within it, and a difference across the gap
    // would not be one minute's increment. The minute column then shows "--".
    const bool minuteOk = e >= 1 && s < e;
    float m[kMinuteValues] = {};
    // The records hold running totals, so neighbours are subtracted: 1200 after 1150 gives 50 for
    // the minute.
    if (minuteOk)
        for (int v = 0; v < 6; ++v)
            m[v] = V(records[static_cast<size_t>(e)], v + 1) - V(records[static_cast<size_t>(e - 1)], v + 1);
    // The ratios must be taken before m[2] is replaced below: m[8] needs the traded increment, not
    // the difference of buy and sell.
    for (int k = 0; k < 3; ++k)
        m[6 + k] = Ratio(m[k], m[3 + k]);
    if (m_spStk->IsFuturesLike())
        m[2] = m[0] - m[1];
    DrawFlowBlocks(pDC, records[static_cast<size_t>(e)], records[static_cast<size_t>(s)], m, minuteOk);
}

// E is the record shown, S the first one of its period and m the nine minute values. Each of the
// three blocks is a heading row and three value rows, the whole figure at the right edge and the
// minute figure ending at split.
void CStkInfoPanel::DrawFlowBlocks(CDC* pDC, const tagORDER_STAT& E, const tagORDER_STAT& S, const float* m,
                                   bool minuteOk)
{
    const bool futures = m_spStk->IsFuturesLike();
    const bool minutes = futures || m_spStk->IsIndex();
    const CRect& A = m_rcList;
    const int R = m_nRowHeight;
    CRect row(A.left + 2, A.top + 3, A.right - 2, A.top + R + 2);
    const int unit = pDC->GetTextExtent(futures ? "口數" : "張數").cx;
    // The minute column ends three fifths of the free width before the right edge. With a row from
    // 2 to 202 and a unit 28 wide, that is 202 - 170 * 3 / 5 = 100.
    const int split = row.right - (row.Width() - unit - 2) * 3 / 5;
    const char* const labels[3][2] = {{"張數", "口數"}, {"分筆", "口/筆"}, {"張/筆", "開盤"}};
    const char* const heads[3][2] = {{"總張", "總口"}, {"總筆", "均口"}, {"均張", "均口"}};
    const char* const minuteHeads[3][2] = {{"1分鐘", "1分鐘"}, {"1分鐘", "1分鐘"}, {"1分鐘", "口數"}};
    const std::shared_ptr<CTradeSession> session = m_spStk->GetTradeSession();
    const char* traded = session && session->IsTwoSegment() ? "成交+" : "成交";
    // Second index of the three label tables: 0 for stocks and indices, 1 for futures.
    const int f = futures ? 1 : 0;
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    for (int block = 0; block < 3; ++block) {
        Text(pDC, labels[block][f], row, kLeft, ChartColor(CLR_LABEL_TEXT));
        Text(pDC, heads[block][f], row, kRight, ChartColor(CLR_LABEL_TEXT));
        if (minutes)
            Text(pDC, minuteHeads[block][f], CRect(row.left, row.top, split, row.bottom), kRight,
                 ChartColor(CLR_LABEL_TEXT));
        DrawLine(pDC, A.left, row.bottom, A.right, row.bottom);
        row.OffsetRect(0, R - 1);
        for (int k = 0; k < 3; ++k, row.OffsetRect(0, R - 1)) {
            const int entry = k == 0 ? CLR_LIST_RISE : k == 1 ? CLR_LIST_FALL : CLR_LIST_FLAT;
            const COLORREF colour = ChartColor(entry);
            const char* name = k == 0 ? "委買" : k == 1 ? "委賣" : futures && block < 2 ? "委差" : traded;
            Text(pDC, name, row, kLeft, colour);
            std::string whole, minute;
            // Whether the minute text comes from m. Values of the opening record do not depend on
            // a preceding minute and are shown even when minuteOk is false.
            bool fromM = true;
            if (block == 0) {
                // In the third futures row the total is buy minus sell, matching the m[2] that
                // DrawFlowStatistics has replaced.
                whole = Format("%.0f", futures && k == 2 ? V(E, 1) - V(E, 2) : V(E, k + 1));
                minute = Format("%.0f", m[k]);
            } else if (block == 1 && !futures) {
                whole = Format("%.0f", V(E, k + 4));
                minute = Format("%.0f", m[3 + k]);
            } else if (block == 1) {
                float v = Ratio(V(E, k + 1), V(E, k + 4));
                // The difference of the two averages needs orders on both sides, as 300 / 100 -
                // 250 / 100 = 0.50. If one side has none, the traded average takes its place.
                if (k == 2)
                    v = V(E, 4) > 0 && V(E, 5) > 0 ? Ratio(V(E, 1), V(E, 4)) - Ratio(V(E, 2), V(E, 5))
                                                   : Ratio(V(E, 3), V(E, 6));
                whole = Format("%.2f", v);
                minute = Format("%.2f", m[6 + k]);
            } else if (!futures) {
                whole = Format("%.2f", Ratio(V(E, k + 1), V(E, k + 4)));
                minute = Format("%.2f", m[6 + k]);
            } else {
                // The opening block reads S. Its third row has no average, so whole stays empty
                // and the right column is left blank.
                if (k < 2)
                    whole = Format("%.2f", Ratio(V(S, k + 1), V(S, k + 4)));
                minute = Format("%.0f", V(S, k + 1));
                fromM = false;
            }
            if (!whole.empty())
                Text(pDC, whole, CRect(row.left, row.top, A.right - 2, row.bottom), kRight, colour);
            if (minutes)
                Text(pDC, fromM && !minuteOk ? std::string("--") : minute, CRect(row.left, row.top, split, row.bottom),
                     kRight, colour);
        }
        DrawLine(pDC, A.left, row.top, A.right, row.top);
    }
    pDC->SelectObject(pOldPen);
}
