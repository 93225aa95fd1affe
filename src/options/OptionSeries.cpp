/*
 * Keeps one series' contracts in a vector sorted by strike, each entry pairing a call handle with
 * a put handle. Add needs that order for its binary search and preserves it by inserting at the
 * place found; Remove gets no code, so it walks the strikes comparing pointers.
 */
#include "options/OptionSeries.h"

#include <algorithm>
#include <tuple>
#include <utility>

COptionSeries::COptionSeries(std::string product, int month, bool adjusted)
    : m_strProduct(std::move(product)), m_nMonth(month), m_bAdjusted(adjusted)
{
}

bool COptionSeries::Holds(const tagOPTION_CODE& code) const
{
    return code.strProduct == m_strProduct && code.nMonth == m_nMonth && code.bAdjusted == m_bAdjusted;
}

void COptionSeries::Add(const tagOPTION_CODE& code, const StkHandle& stk)
{
    auto at = std::lower_bound(m_strikes.begin(), m_strikes.end(), code.nStrike,
                               [](const tagOPTION_STRIKE& strike, int value) { return strike.nStrike < value; });
    // With 100 and 200 filed, 150 lands on 200, differs from it and is inserted just before it.
    if (at == m_strikes.end() || at->nStrike != code.nStrike) at = m_strikes.insert(at, tagOPTION_STRIKE{code.nStrike, {}, {}});
    (code.bCall ? at->call : at->put) = stk;
}

bool COptionSeries::Remove(const CStk* stk)
{
    for (auto it = m_strikes.begin(); it != m_strikes.end(); ++it) {
        StkHandle* side = it->call.get() == stk ? &it->call : it->put.get() == stk ? &it->put : nullptr;
        if (side == nullptr) continue;
        side->reset();
        // The erase invalidates the iterator, so the search must end right after it.
        if (!it->call && !it->put) m_strikes.erase(it);
        return true;
    }
    return false;
}

bool COptionSeries::operator<(const COptionSeries& other) const
{
    return std::tie(m_strProduct, m_nMonth, m_bAdjusted) < std::tie(other.m_strProduct, other.m_nMonth, other.m_bAdjusted);
}
