/*
 * Turns a point back into an order-book offset and price through two parallel arrays, which the
 * painter fills row by row.
 */
#include "chartview/infopanel/MmpRect.h"

IMPLEMENT_DYNAMIC(CMmpRect, CObject)

void CMmpRect::Reset()
{
    m_rcRows.fill(CRect());
    m_fPrices.fill(0.0f);
}

void CMmpRect::SetRow(int offset, const CRect& rc, float price)
{
    // Offset -5 goes to index 0, +5 to index 10.
    const int r = offset + kMiddle;
    if (r < 0 || r >= kRows)
        return;
    m_rcRows[static_cast<size_t>(r)] = rc;
    m_fPrices[static_cast<size_t>(r)] = price;
}

int CMmpRect::HitTest(POINT pt, float* price) const
{
    for (int r = 0; r < kRows; ++r) {
        // An empty rectangle holds no point, so rows not recorded since Reset are never hit.
        if (m_rcRows[static_cast<size_t>(r)].PtInRect(pt)) {
            *price = m_fPrices[static_cast<size_t>(r)];
            return r - kMiddle;
        }
    }
    *price = 0.0f;
    return 0;
}
