// COptionPosition: the option calculator's position: one strategy, and optionally a second one
// whose legs it adds, over one underlying. Its value at expiry is the sum of each leg's payoff
// less its premium; with days left each leg is priced with the program's model. Setting the
// position finds its break-evens. The model must outlive the object. User-interface thread.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "options/OptCalc.h"

class COptionPricingModel;

// One strategy as typed: its kind (COptCalc's numbering), the strikes and premiums of its legs
// in the order the kind's name gives them (C1/P1, C2/P2, C3), and how many of it.
struct tagOPTION_STRATEGY {
    int nKind = 0;
    std::array<float, 3> fStrike{};
    std::array<float, 3> fPremium{};
    int nQuantity = 1;
};

// One leg: +count bought, -count sold.
struct tagOPTION_LEG {
    bool bPut = false;
    int nCount = 0;
    float fStrike = 0.0f;
    float fPremium = 0.0f;
};

// What the value with days left prices the legs with.
struct tagOPTION_MARKET {
    bool bFutures = false;
    double fRate = 0.0;        // percent
    double fVolatility = 0.0;  // percent
    double fDividend = 0.0;    // percent
};

class COptionPosition : public COptCalc {
public:
    static constexpr int kMaxQuantity = 9999;

    explicit COptionPosition(const COptionPricingModel& model) : m_model(model) {}

    // The kind's legs, or none for a kind that is none.
    static std::vector<tagOPTION_LEG> Legs(const tagOPTION_STRATEGY& strategy);
    // Per leg of the kind, which of the typed strikes and premiums it takes (0 to 2).
    static std::vector<std::pair<size_t, size_t>> LegFields(int kind);

    // Replaces the position (second null: none) and finds its break-evens. Inputs are checked by
    // the caller (positive strikes and step, days 0 and up).
    void Set(const tagOPTION_STRATEGY& first, const tagOPTION_STRATEGY* second, const tagOPTION_MARKET& market,
             int daysLeft, float priceStep);
    const std::vector<tagOPTION_LEG>& GetLegs() const { return m_legs; }

    float ValueAtExpiry(float price) const override;
    float ValueWithDaysLeft(float price, int days) const override;
    float LargestValue(float low, float high) const override;

private:
    double ExpiryValue(double price) const;
    double DaysLeftValue(double price, int days) const;
    // Where the value crosses zero between half the lowest strike and twice the highest, scanned at
    // the price step and refined by bisection.
    template <class Value>
    std::vector<float> BreakEvens(Value value) const;
    void FindBreakEvens();

    const COptionPricingModel& m_model;
    std::vector<tagOPTION_LEG> m_legs;
    tagOPTION_MARKET m_market;
};
