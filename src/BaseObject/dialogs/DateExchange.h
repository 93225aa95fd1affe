// Date pickers of the market data dialogs: the exchange of a picker with a 32-bit time (UTC
// seconds, shown as the local date) and the range every date picker of the program takes,
// 1970-01-02 00:00 to 2038-01-01 00:00 local time. User-interface thread only.
#pragma once

#include "platform/base/Clock.h"

class CDataExchange;
class CDialog;

// A time that does not convert fails the exchange.
void DDX_DateTime32(CDataExchange* pDX, int nIDC, time32_t& value);
void SetDatePickerRange(CDialog& dialog, int nIDC);
