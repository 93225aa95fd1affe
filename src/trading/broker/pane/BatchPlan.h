// tagBATCH_PLAN: an order split into batches that the order pane sends one after another, each
// only after the previous batch's answer and the interval; a batch is never sent twice.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Clock.h"

struct tagBATCH_PLAN {
    bool bActive = false;
    int slot = 0;
    std::string jysdm;
    std::string label;
    int side = 0;       // 0 buy, 1 sell
    int openClose = 0;  // the form's open/close code
    int hedge = 0;
    std::string tradeCode;
    std::string fixedPrice;
    int totalLots = 0;
    int lotsPerBatch = 0;
    int intervalSeconds = 0;
    int priceRule = -1;  // 0 fixed, 1 best opposite price, 2 last
    int sentLots = 0;
    int sent = 0;
    int accepted = 0;
    bool bWaiting = false;  // a batch's answer is outstanding
    std::uint16_t serial = 0;
    time32_t nextSend = 0;

    int BatchCount() const { return lotsPerBatch > 0 ? (totalLots + lotsPerBatch - 1) / lotsPerBatch : 0; }
    int NextLots() const { return totalLots - sentLots < lotsPerBatch ? totalLots - sentLots : lotsPerBatch; }
    bool IsDone() const { return sentLots >= totalLots; }
};
