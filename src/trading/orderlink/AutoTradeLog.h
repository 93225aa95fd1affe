// tagAUTOTRADE_LOG: one row of the alert log (alertLog of tc.db) read back: what an automatic
// order asked for (the quantity rules, side and price of its order record; the other fields of
// the record stay as a new one has them) and what became of it. A value.
#pragma once

#include <string>

#include "alerts/AutoTradeOrder.h"
#include "platform/base/Clock.h"

struct tagAUTOTRADE_LOG : tagAUTOTRADE_ORDER {
    time32_t timeStamp = 0;  // seconds since 1970
    std::string companyID;
    std::string clientID;
    std::string jysdm;       // exchange code
    std::string label;       // broker contract code
    std::string wtsl;        // lots sent, as stored
    std::string actualWtjg;  // price sent, as stored
    int isSended = 0;        // the order link's send result
    std::string comment;
};
