#include "trading/orderlink/TrustData.h"

#include <algorithm>

#include "foundation/ProgramObject.h"
#include "trading/orderlink/OrderLink.h"

CTrustData::CTrustData()
{
    for (int slot = 0; slot < kAccountCount; ++slot)
        m_accounts[static_cast<std::size_t>(slot)] = std::make_unique<CTrustAccount>(slot);
}

// A link must not outlive the account it points to.
CTrustData::~CTrustData()
{
    ReleaseOrderLinks();
}

const CVarietyInfo* CTrustData::FindInstalledContract(const std::string& quoteLabel)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->FindContractByQuoteLabel(quoteLabel) : nullptr;
}

CTrustAccount* CTrustData::GetAccount(int nSlot) const
{
    if (nSlot < 0 || nSlot >= kAccountCount)
        return nullptr;
    return m_accounts[static_cast<std::size_t>(nSlot)].get();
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
