// COptCalc: an option position as the information panel draws it: its strategy, the days left to
// expiry, its price step, its break-even points and its value at a price, at expiry or with some
// days left. A position calculator implements it and attaches itself to a chart view's panel; the
// calculator owns it and outlives the attachment. User-interface thread.
#pragma once

class COptCalc {
public:
    // The strategies' names are string-table texts from here on, one per kind.
    static constexpr unsigned kStrategyNameBase = 65200;
    static constexpr int kStrategyKinds = 16;
    static constexpr int kNoStrategy = -1;

    virtual ~COptCalc() = default;

    // The position's profit or loss at the underlying's price, at expiry and with days left.
    virtual float ValueAtExpiry(float price) const = 0;
    virtual float ValueWithDaysLeft(float price, int days) const = 0;
    // The largest absolute value at expiry over low..high.
    virtual float LargestValue(float low, float high) const = 0;

    int m_nStrategy = 0;                    // kind: name at kStrategyNameBase + kind
    int m_nSecondStrategy = kNoStrategy;    // a strategy combined with it, or none
    int m_nDaysLeft = 0;                    // calendar days to expiry
    float m_fPriceStep = 1.0f;              // the underlying's quoted price step
    float m_fSettleBreakEven = 0.0f;        // at expiry; 0 when there is none
    float m_fSettleBreakEven2 = 0.0f;       // the second one of a two-sided position; 0 none
    float m_fTodayBreakEven = 0.0f;         // with every remaining day left
};
