// tagSTK_REPORT: the real-time quote record of a security (236 bytes, 59 four-byte words).
// Word n lies at byte 4n; n is the field number of DYNAINFO(n), the quote-list columns, the
// field formatter and the quote file, and 62000 + n names it in the string table. Words 0, 2,
// 55 and 56 are integers, the others floats. Little-endian, packed.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

constexpr int kReportWords = 59;
constexpr unsigned kReportNameBase = 62000;

#pragma pack(push, 1)
struct tagSTK_REPORT {
    LONG nReserved;             // 0: reserved; cleared with the record, never computed
    float fMinutes;             // 1: trading minutes elapsed at the latest quote
    time32_t time;              // 2: time of the latest quote; non-zero: the security has a quote
    float fPrevClose;           // 3
    float fOpen;                // 4
    float fHigh;                // 5
    float fLow;                 // 6
    float fLast;                // 7: 0 while nothing traded today
    float fVolume;              // 8: total volume (lots or contracts)
    float fCurVolume;           // 9: volume of the latest trade
    float fAmount;              // 10: turnover; open interest for futures-like securities
    float fAvgPrice;            // 11
    float fChange;              // 12
    float fAmplitude;           // 13: percent
    float fChangeRate;          // 14: percent
    float fBidAskRatio;         // 15: percent
    float fBidAskDiff;          // 16
    float fVolumeRatio;         // 17
    float fBidVolumeSum;        // 18
    float fAskVolumeSum;        // 19
    float fBestBid;             // 20: copy of the first bid price
    float fBestAsk;             // 21: copy of the first ask price
    float fInnerVolume;         // 22
    float fOuterVolume;         // 23
    float fRiseSpeed;           // 24: percent
    float fBuyVolume[3];        // 25-27: levels 1-3; an index: rising, limit-up, unchanged members
    float fBuyPrice[3];         // 28-30
    float fSellVolume[3];       // 31-33: levels 1-3; an index: falling, limit-down, untraded members
    float fSellPrice[3];        // 34-36
    float fTurnover;            // 37: percent; futures-like: change of open interest
    float fAvgVolume5;          // 38: average daily volume of the previous five days
    float fPE;                  // 39
    float fDirection;           // 40: 8 trade directions, bit 7 the latest (1: at or above the ask)
    float fTotalValue;          // 41: futures-like: the previous day's open interest
    float fFloatValue;          // 42
    float fBuyVolume45[2];      // 43-44
    float fBuyPrice45[2];       // 45-46
    float fSellVolume45[2];     // 47-48
    float fSellPrice45[2];      // 49-50
    float fTickCount;           // 51
    float fVolumePerTick;       // 52
    float fLimitUp;             // 53
    float fLimitDown;           // 54
    time32_t tickTime;          // 55: time of the latest tick
    LONG nBookTime;             // 56: latest order-book update as hhmmss (0 or 240000: none)
    float fBookPrice;           // 57: price of the latest order-book update
    float fBookVolume;          // 58: volume of the latest order-book update
};
#pragma pack(pop)

static_assert(sizeof(tagSTK_REPORT) == 236);
static_assert(offsetof(tagSTK_REPORT, nReserved) == 0);
static_assert(offsetof(tagSTK_REPORT, fMinutes) == 4);
static_assert(offsetof(tagSTK_REPORT, time) == 8);
static_assert(offsetof(tagSTK_REPORT, fPrevClose) == 12);
static_assert(offsetof(tagSTK_REPORT, fOpen) == 16);
static_assert(offsetof(tagSTK_REPORT, fHigh) == 20);
static_assert(offsetof(tagSTK_REPORT, fLow) == 24);
static_assert(offsetof(tagSTK_REPORT, fLast) == 28);
static_assert(offsetof(tagSTK_REPORT, fVolume) == 32);
static_assert(offsetof(tagSTK_REPORT, fCurVolume) == 36);
static_assert(offsetof(tagSTK_REPORT, fAmount) == 40);
static_assert(offsetof(tagSTK_REPORT, fAvgPrice) == 44);
static_assert(offsetof(tagSTK_REPORT, fChange) == 48);
static_assert(offsetof(tagSTK_REPORT, fAmplitude) == 52);
static_assert(offsetof(tagSTK_REPORT, fChangeRate) == 56);
static_assert(offsetof(tagSTK_REPORT, fBidAskRatio) == 60);
static_assert(offsetof(tagSTK_REPORT, fBidAskDiff) == 64);
static_assert(offsetof(tagSTK_REPORT, fVolumeRatio) == 68);
static_assert(offsetof(tagSTK_REPORT, fBidVolumeSum) == 72);
static_assert(offsetof(tagSTK_REPORT, fAskVolumeSum) == 76);
static_assert(offsetof(tagSTK_REPORT, fBestBid) == 80);
static_assert(offsetof(tagSTK_REPORT, fBestAsk) == 84);
static_assert(offsetof(tagSTK_REPORT, fInnerVolume) == 88);
static_assert(offsetof(tagSTK_REPORT, fOuterVolume) == 92);
static_assert(offsetof(tagSTK_REPORT, fRiseSpeed) == 96);
static_assert(offsetof(tagSTK_REPORT, fBuyVolume) == 100);
static_assert(offsetof(tagSTK_REPORT, fBuyPrice) == 112);
static_assert(offsetof(tagSTK_REPORT, fSellVolume) == 124);
static_assert(offsetof(tagSTK_REPORT, fSellPrice) == 136);
static_assert(offsetof(tagSTK_REPORT, fTurnover) == 148);
static_assert(offsetof(tagSTK_REPORT, fAvgVolume5) == 152);
static_assert(offsetof(tagSTK_REPORT, fPE) == 156);
static_assert(offsetof(tagSTK_REPORT, fDirection) == 160);
static_assert(offsetof(tagSTK_REPORT, fTotalValue) == 164);
static_assert(offsetof(tagSTK_REPORT, fFloatValue) == 168);
static_assert(offsetof(tagSTK_REPORT, fBuyVolume45) == 172);
static_assert(offsetof(tagSTK_REPORT, fBuyPrice45) == 180);
static_assert(offsetof(tagSTK_REPORT, fSellVolume45) == 188);
static_assert(offsetof(tagSTK_REPORT, fSellPrice45) == 196);
static_assert(offsetof(tagSTK_REPORT, fTickCount) == 204);
static_assert(offsetof(tagSTK_REPORT, fVolumePerTick) == 208);
static_assert(offsetof(tagSTK_REPORT, fLimitUp) == 212);
static_assert(offsetof(tagSTK_REPORT, fLimitDown) == 216);
static_assert(offsetof(tagSTK_REPORT, tickTime) == 220);
static_assert(offsetof(tagSTK_REPORT, nBookTime) == 224);
static_assert(offsetof(tagSTK_REPORT, fBookPrice) == 228);
static_assert(offsetof(tagSTK_REPORT, fBookVolume) == 232);

// The field numbers of the five order-book levels.
constexpr int kBidVolumeField[5] = {25, 26, 27, 43, 44};
constexpr int kBidPriceField[5] = {28, 29, 30, 45, 46};
constexpr int kAskVolumeField[5] = {31, 32, 33, 47, 48};
constexpr int kAskPriceField[5] = {34, 35, 36, 49, 50};

// While the opening or closing call is being matched the quote is a trial match: word 56 then
// holds the matching time and the book levels are provisional.
inline bool IsTrialMatching(const tagSTK_REPORT& quote) { return quote.nBookTime != 0; }

constexpr bool IsReportIntField(int field) { return field == 0 || field == 2 || field == 55 || field == 56; }

// Word `field` (0..58) read or written as a float; integer words are reinterpreted, not converted.
inline float GetReportFloat(const tagSTK_REPORT& report, int field)
{
    float value = 0;
    if (field >= 0 && field < kReportWords)
        std::memcpy(&value, reinterpret_cast<const char*>(&report) + 4 * field, 4);
    return value;
}

inline void SetReportFloat(tagSTK_REPORT& report, int field, float value)
{
    if (field >= 0 && field < kReportWords)
        std::memcpy(reinterpret_cast<char*>(&report) + 4 * field, &value, 4);
}
