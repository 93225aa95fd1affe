// CQuotientBound: whether the single-precision quotient x / divisor lies above (or below) a bound,
// exactly as dividing and comparing in single precision would decide it, but with one comparison
// in double precision. For a divisor and bound fixed over many tests (an entry price and a stop
// rule's fraction held over a position's bars), where a division at every bar would cost most of
// the scan. Inline: one is made at every entry, and a call apart costs more than it does.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

class CQuotientBound {
public:
    enum class ESide { kAbove, kBelow };

    CQuotientBound() = default;

    // A quotient rounds past the bound once it passes the midpoint between the bound and its
    // neighbour on that side; one on the midpoint rounds to the one of the two with the even
    // significand. The midpoint times the divisor has at most 50 significant bits, so it is exact
    // in double precision, and so is x compared with it.
    CQuotientBound(float divisor, float bound, ESide side)
        : m_fDivisor(divisor), m_fBound(bound), m_bAbove(side == ESide::kAbove)
    {
        const float neighbour = Neighbour(bound, m_bAbove);
        m_bExact = std::isfinite(divisor) && divisor > 0 && std::isfinite(bound) && std::isfinite(neighbour);
        m_dLimit = (static_cast<double>(bound) + static_cast<double>(neighbour)) / 2 * static_cast<double>(divisor);
        m_bTiePasses = (std::bit_cast<std::uint32_t>(neighbour) & 1u) == 0;
    }

    // x / divisor > bound (kAbove) or x / divisor < bound (kBelow), both in single precision; a
    // value that is not a number passes neither.
    bool Test(float x) const
    {
        if (!m_bExact) {
            const float q = x / m_fDivisor;
            return m_bAbove ? q > m_fBound : q < m_fBound;
        }
        const double v = x;
        return m_bAbove ? v > m_dLimit || (v == m_dLimit && m_bTiePasses)
                        : v < m_dLimit || (v == m_dLimit && m_bTiePasses);
    }

private:
    // The float next to f toward +infinity (up) or -infinity, as std::nextafter gives it.
    static float Neighbour(float f, bool up)
    {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        if ((bits & 0x7FFFFFFFu) == 0)
            return std::bit_cast<float>(up ? 1u : 0x80000001u);
        const bool negative = (bits >> 31) != 0;
        bits = up != negative ? bits + 1 : bits - 1;  // the magnitude grows away from zero
        return std::bit_cast<float>(bits);
    }

    double m_dLimit = 0;  // the bound's rounding edge times the divisor
    float m_fDivisor = 1;
    float m_fBound = 0;
    bool m_bAbove = true;
    bool m_bExact = false;  // false: the divisor is not finite and positive, or the bound is not finite
    bool m_bTiePasses = false;
};
