// CTrustData: the trading data of the futures order link, the program's one object (reached
// through CProgramObject<CTrustData>). So far it holds the three account slots, one per order
// connection; its destruction closes the three order links. Used on the user-interface thread.
#pragma once

#include <array>
#include <memory>

#include "trading/orderlink/TrustAccount.h"

class CTrustData {
public:
    static constexpr int kAccountCount = 3;

    CTrustData();
    virtual ~CTrustData();
    CTrustData(const CTrustData&) = delete;
    CTrustData& operator=(const CTrustData&) = delete;

    // The account of slot 0..2, null for another slot.
    CTrustAccount* GetAccount(int nSlot) const;

private:
    std::array<std::unique_ptr<CTrustAccount>, kAccountCount> m_accounts;
};
