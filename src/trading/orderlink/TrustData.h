// CTrustData: the trading data of the logged-in accounts, so far their contract list (the
// order server's contracts, CVarietyInfo, kept in ascending byte order of the quote label)
// and its look-up by quote label, which the back-test's position store values orders with.
// The trading data installs the program's one for the run (CProgramObject); while none is
// installed no contract is known. User-interface thread, or a worker while nothing changes it.
#pragma once

#include <string>
#include <vector>

#include "trading/orderlink/VarietyInfo.h"

class CTrustData {
public:
    virtual ~CTrustData() = default;

    // The contract of the quote label in the program's trading data, or null.
    static const CVarietyInfo* FindInstalledContract(const std::string& quoteLabel);

    // Files the contract at its place by quote label, before those of an equal label.
    void AddContract(const CVarietyInfo& contract);
    // The contract whose quote label is the label (the one filed last of equal labels), or null.
    const CVarietyInfo* FindContractByQuoteLabel(const std::string& quoteLabel) const;
    const std::vector<CVarietyInfo>& GetContracts() const { return m_aVarieties; }

private:
    std::vector<CVarietyInfo> m_aVarieties;
};
