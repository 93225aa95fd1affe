// The movement radar's sixteen event kinds: bit n of a rule set's enable mask (1 << n) switches
// kind n on. Each kind has the long name of the hit window and the options, the short name of
// the movement analysis, and the text colour of its row in the hit window.
#pragma once

#include "platform/base/WinTypes.h"

enum ERadarKind : int {
    RADAR_RISE = 0,            // "火箭發射": a sharp rise; the measure in percent
    RADAR_BIG_BUY = 1,         // "大筆主買": the trade's volume
    RADAR_BIG_BID = 2,         // "有大買盤": the total bid volume
    RADAR_LIMIT_UP_SEALED = 3, // "封漲停板": the last price
    RADAR_LIMIT_UP_OPENED = 4, // "漲停開啟": the last price
    RADAR_FALL = 5,            // "高台跳水": the measure in percent (negative)
    RADAR_BIG_SELL = 6,        // "大筆主賣": the trade's volume
    RADAR_BIG_ASK = 7,         // "有大賣盤": the total ask volume
    RADAR_LIMIT_DOWN_SEALED = 8, // "封跌停板": the last price
    RADAR_LIMIT_DOWN_OPENED = 9, // "跌停開啟": the last price
    RADAR_HUGE_AMOUNT = 10,    // "巨額成交": the trade's scaled amount
    RADAR_VOLUME_SURGE = 11,   // "大幅放量": the volume ratio
    RADAR_NEW_HIGH = 12,       // "當日新高": the last price
    RADAR_NEW_LOW = 13,        // "當日新低": the last price
    RADAR_LOW_OPEN_RISE = 14,  // "低開長陽": the last price
    RADAR_HIGH_OPEN_FALL = 15, // "高開長陰": the last price
};

constexpr int kRadarKinds = 16;
constexpr DWORD kRadarAllKinds = 0xFFFF;

constexpr DWORD RadarKindBit(int kind)
{
    return DWORD{1} << kind;
}

struct tagRADAR_KIND_INFO {
    const char* pszName;
    const char* pszShortName;
    COLORREF crRow;
};

// The kind's texts and colour; kind 0's for a kind outside 0..15.
const tagRADAR_KIND_INFO& GetRadarKindInfo(int kind);
