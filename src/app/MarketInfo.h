// tagMARKET_INFO: one row of the market definition table: a market's time zone and sessions,
// code limits, names, category texts and data folders, as the market settings keep them. A
// plain value with copying strings; the number fields are set by whoever fills the row.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

struct tagMARKET_INFO {
    LONG nTimeZone = 0;          // hours east of UTC of the market's clock
    LONG nSessionCount = 0;      // 0..6 sessions below
    LONG nOpenTime[6] = {};      // hhmm in the low 16 bits
    LONG nCloseTime[6] = {};
    LONG nLabelLen = 0;          // longest code (below 1: 19)
    LONG nNameLen = 0;           // name length (below 1: 19)
    std::string strCode;         // the two-letter market code
    std::string strName;
    std::string strShortName;
    std::string strSubType;      // category blocks "name,unit,currency,decimals,kind,up,down;..."
    std::string strTypeMask;     // "mask,category;..."
    std::string strMainIndex;
    std::string strForbiden;     // blocked codes, separated by ";"
    LONG nBidCallNum = 0;        // order-book levels, 1..5 (another value means 3)
    LONG nSplitMinsByHour = 0;
    LONG nDataType = 0;
    std::string strDayDataPath;
    std::string strF10TxtPath;
    std::string strF10TxtPath2;
    std::string strF10TxtPath3;
    std::string strF10TxtName1;
    std::string strF10TxtName2;
    std::string strF10TxtName3;
};
