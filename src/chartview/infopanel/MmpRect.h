// CMmpRect: where the order-book rows of the quote area were painted and the price on each, kept
// for the double click on the book. Row r stands for the book offset r - 5 (-5 .. +5).
#pragma once

#include <array>

#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CMmpRect : public CObject {
    DECLARE_DYNAMIC(CMmpRect)

public:
    static constexpr int kRows = 11;
    static constexpr int kMiddle = 5;

    ~CMmpRect() override = default;

    void Reset();
    // The painter's record of one row (offset -5 .. +5); others are ignored.
    void SetRow(int offset, const CRect& rc, float price);
    // The offset of the row under pt with its price; 0 with price 0 when no row holds it (the
    // middle row also gives 0: its price tells it apart).
    int HitTest(POINT pt, float* price) const;

private:
    std::array<CRect, kRows> m_rcRows{};
    std::array<float, kRows> m_fPrices{};
};
