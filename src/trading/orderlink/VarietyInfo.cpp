#include "trading/orderlink/VarietyInfo.h"

#include <algorithm>

void CVarietyInfo::InsertByQuoteLabel(std::vector<CVarietyInfo>& list, const CVarietyInfo& contract)
{
    auto at = std::lower_bound(list.begin(), list.end(), contract.wispLabel,
                               [](const CVarietyInfo& held, const std::string& label) { return held.wispLabel < label; });
    list.insert(at, contract);
}
