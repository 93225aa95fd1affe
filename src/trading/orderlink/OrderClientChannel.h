// COrderClientChannel: the way from the chart windows to the local order client: a price and a
// side picked from a quote's order book pre-fill the client's ticket, which the user confirms
// there. The order link installs the one channel for the run (CProgramObject) once it has found
// and authenticated the local client; while none is installed nothing is sent anywhere.
// User-interface thread only.
#pragma once

#include <string>

class COrderClientChannel {
public:
    virtual ~COrderClientChannel() = default;

    // Hands the price and side (1 buy, 0 sell, -1 the middle row) of the security (its label,
    // market code followed by the code) to the installed channel; false when there is none or it
    // refused them.
    static bool SendPriceToOrderClient(const std::string& label, float price, int side);

protected:
    virtual bool OnPrice(const std::string& label, float price, int side) = 0;
};
