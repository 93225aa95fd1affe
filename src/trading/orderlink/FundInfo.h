// CFundInfo: the funds of an account as the last funds answer gave them. A value; a new one
// holds zeros.
#pragma once

class CFundInfo {
public:
    void Clear() { *this = CFundInfo(); }

    double Ye = 0;           // balance
    double BuyDongJie = 0;   // frozen for buying
    double SellDongJie = 0;  // frozen for selling
    double BuyBzj = 0;       // margin of the long positions
    double SellBzj = 0;      // of the short positions
    double Payoff = 0;
    double Lose = 0;
    double Kys = 0;          // available
    double Dnl = 0;
    double Dnr = 0;
    double PingCangYingKui = 0;  // profit and loss of closed positions
    double FuDongYingKui = 0;    // floating profit and loss
    double TotalBzj = 0;         // total margin
};
