// A small market data store for the radar's tests: the markets "TW", "TO" and "TF" with securities
// made on demand, a custom node whose first block is the self-selected block, and a fixed clock
// (2024-03-15 10:00 Taipei). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "platform/base/Clock.h"
#include "quotedriver/DriverLinkEntries.h"

// 2024-03-15 10:00 and that day's 00:00, Taipei time.
constexpr time32_t kNow = 1710468000;
constexpr time32_t kToday = 1710432000;
constexpr time32_t kDay = 86400;

class CFixedClock {
public:
    explicit CFixedClock(time32_t now = kNow);
    ~CFixedClock();
    CFixedClock(const CFixedClock&) = delete;
    CFixedClock& operator=(const CFixedClock&) = delete;
};

class CRadarTestStore {
public:
    CRadarTestStore();
    CRadarTestStore(const CRadarTestStore&) = delete;
    CRadarTestStore& operator=(const CRadarTestStore&) = delete;

    // The security of the label ("TW2330"), made when the store lacks it.
    StkHandle Stk(const std::string& label);
    // The custom node's block of that name, made when missing; the first is the self-selected one.
    CStkBlock* Block(const std::string& name);

    CStkData m_store;
    CStkType* m_custom = nullptr;
};

// A trade of 600 lots at 5 (a big buy for both sets' default rules, and nothing else) at the
// previous price, the security's previous tick gap seconds before; its quote record holds it.
tagDRV_RADAR_TICK RadarBigBuy(const StkHandle& stk, time32_t time, time32_t gap = 3);
