#include "trading/orderlink/TrustData.h"

#include <algorithm>

#include "foundation/ProgramObject.h"

const CVarietyInfo* CTrustData::FindInstalledContract(const std::string& quoteLabel)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->FindContractByQuoteLabel(quoteLabel) : nullptr;
}

void CTrustData::AddContract(const CVarietyInfo& contract)
{
    CVarietyInfo::InsertByQuoteLabel(m_aVarieties, contract);
}

const CVarietyInfo* CTrustData::FindContractByQuoteLabel(const std::string& quoteLabel) const
{
    const auto at = std::lower_bound(m_aVarieties.begin(), m_aVarieties.end(), quoteLabel,
                                     [](const CVarietyInfo& held, const std::string& label) { return held.wispLabel < label; });
    return at != m_aVarieties.end() && at->wispLabel == quoteLabel ? &*at : nullptr;
}
