// COptionSeries: the contracts of one product and contract month, calls and puts side by side
// at each strike, strikes ascending; the adjusted ("+") contracts of a month are a series of
// their own. The series holds handles; the option data (COptionsData) owns the series and keeps
// them in step with the store. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "options/OptionCode.h"

struct tagOPTION_STRIKE {
    int nStrike = 0;
    StkHandle call;  // empty when the series has no call at this strike
    StkHandle put;
};

class COptionSeries {
public:
    COptionSeries(std::string product, int month, bool adjusted);

    const std::string& GetProduct() const { return m_strProduct; }
    int GetMonth() const { return m_nMonth; }  // yyyymm
    bool IsAdjusted() const { return m_bAdjusted; }
    const std::vector<tagOPTION_STRIKE>& GetStrikes() const { return m_strikes; }
    bool IsEmpty() const { return m_strikes.empty(); }

    // Whether a contract of that code belongs to this series.
    bool Holds(const tagOPTION_CODE& code) const;
    // Files the contract at its strike and side; one there before is replaced.
    void Add(const tagOPTION_CODE& code, const StkHandle& stk);
    // Drops the contract wherever it is filed, and a strike left without contracts; false when
    // the series does not hold it.
    bool Remove(const CStk* stk);

    // Series order: product, then month, the adjusted series after the plain one.
    bool operator<(const COptionSeries& other) const;

private:
    std::string m_strProduct;
    int m_nMonth;
    bool m_bAdjusted;
    std::vector<tagOPTION_STRIKE> m_strikes;
};
