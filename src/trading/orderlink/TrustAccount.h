// CTrustAccount: one account slot of the futures order link, owned by CTrustData. So far it
// holds the order server's two addresses that the login dialog writes and the order link
// connects to. Used on the user-interface thread only.
#pragma once

#include <string>

class CTrustAccount {
public:
    explicit CTrustAccount(int nSlot) : m_nSlot(nSlot) {}
    virtual ~CTrustAccount() = default;
    CTrustAccount(const CTrustAccount&) = delete;
    CTrustAccount& operator=(const CTrustAccount&) = delete;

    int GetSlot() const { return m_nSlot; }

    std::string addr;   // main address of the order server
    int port = 0;
    std::string addr1;  // second address; empty when the server has none
    int port1 = 0;

private:
    int m_nSlot;
};
