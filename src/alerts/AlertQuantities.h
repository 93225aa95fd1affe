// tagALERT_QUANTITIES: the ten order quantities of alert-triggered orders, as Alert.alt stores
// them (40 bytes, int32 each): how the order pane sizes the opening and closing orders and the
// two position limits. One process-wide default block (AlertDefaultQuantities) is stored in
// Alert.alt and copied into every new CAlertTrade; the user-interface thread changes it.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagALERT_QUANTITIES {
    int32_t nOpenMode = 0;         // 0 fixed lots, 1 fixed amount, 2 % of available funds, 3 % of equity
    int32_t nOpenLots = 1;
    int32_t nOpenAmount = 3000;
    int32_t nOpenFundsPercent = 5;
    int32_t nOpenEquityPercent = 5;
    int32_t nCloseMode = 0;        // 0 the whole position, 1 a percentage of it, 2 fixed lots
    int32_t nClosePercent = 50;
    int32_t nCloseLots = 1;
    int32_t nTotalLimitPercent = 20;   // of equity, every position together
    int32_t nSingleLimitPercent = 30;  // of equity, one instrument
};
#pragma pack(pop)
static_assert(sizeof(tagALERT_QUANTITIES) == 40);
static_assert(offsetof(tagALERT_QUANTITIES, nCloseMode) == 20 && offsetof(tagALERT_QUANTITIES, nSingleLimitPercent) == 36);

tagALERT_QUANTITIES& AlertDefaultQuantities();
