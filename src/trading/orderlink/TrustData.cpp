#include "trading/orderlink/TrustData.h"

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

CTrustAccount* CTrustData::GetAccount(int nSlot) const
{
    if (nSlot < 0 || nSlot >= kAccountCount)
        return nullptr;
    return m_accounts[static_cast<std::size_t>(nSlot)].get();
}
