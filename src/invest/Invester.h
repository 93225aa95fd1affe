// CInvester: an investment account of the account book: its name, its records in time order
// and the positions they leave.
#pragma once

#include <string>
#include <vector>

#include "invest/InvestItem.h"

class CInvester {
public:
    struct Position {
        StkHandle pStk;
        float fQuantity = 0;
    };

    std::string m_strName;
    std::vector<CInvestItem> m_records;
    std::vector<Position> m_positions;
};
