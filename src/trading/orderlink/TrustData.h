// CTrustData: the trading data of the futures order link, the program's one object (reached
// through CProgramObject<CTrustData>). So far it holds the three account slots, one per order
// connection, and the contract list (the order server's contracts, CVarietyInfo, kept in
// ascending byte order of the quote label) with its look-up by quote label, which the
// back-test's position store values orders with; its destruction closes the three order links.
// Used on the user-interface thread, or by a worker while nothing changes it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/VarietyInfo.h"

class CTrustData {
public:
    static constexpr int kAccountCount = 3;

    CTrustData();
    virtual ~CTrustData();
    CTrustData(const CTrustData&) = delete;
    CTrustData& operator=(const CTrustData&) = delete;

    // The contract of the quote label in the program's trading data, or null (also while none
    // is installed).
    static const CVarietyInfo* FindInstalledContract(const std::string& quoteLabel);

    // The account of slot 0..2, null for another slot.
    CTrustAccount* GetAccount(int nSlot) const;

    // Files the contract at its place by quote label, before those of an equal label.
    void AddContract(const CVarietyInfo& contract);
    // The contract whose quote label is the label (the one filed last of equal labels), or null.
    const CVarietyInfo* FindContractByQuoteLabel(const std::string& quoteLabel) const;
    const std::vector<CVarietyInfo>& GetContracts() const { return m_aVarieties; }

private:
    std::array<std::unique_ptr<CTrustAccount>, kAccountCount> m_accounts;
    std::vector<CVarietyInfo> m_aVarieties;
};
