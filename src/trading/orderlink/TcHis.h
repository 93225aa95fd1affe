// CTcHis: one logged conditional order, a row of table tcLog of tc.db: the command as it was
// stored when it was logged, the time of logging and the reason ("新增", "狀態改變"). A value.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "trading/orderlink/TradeCommand.h"

class CTcHis : public CTradeCommand {
    DECLARE_DYNAMIC(CTcHis)

public:
    time32_t timeStamp = 0;  // seconds since 1970
    std::string comment;
};
