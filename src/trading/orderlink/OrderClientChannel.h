// COrderClientChannel: the quote panel's way to the order client: a price picked from a
// quote's order book goes to the client's ticket, which the user confirms there. The start-up
// step installs the one channel for the run (CProgramObject) with the auto-trade manager; while
// none is installed nothing is sent anywhere. User-interface thread only.
#pragma once

#include <string>

class COrderClientChannel {
public:
    virtual ~COrderClientChannel() = default;

    // Hands the price of the security (its label, market code followed by the code) to the
    // installed channel; the side the row stands for (1 buy, 0 sell, -1 the middle row) is not
    // part of the client's message. False when there is none or the client was not running.
    static bool SendPriceToOrderClient(const std::string& label, float price, int side);

protected:
    // The running manager starts the client with the price message.
    virtual bool OnPrice(const std::string& label, float price, int side);
};
