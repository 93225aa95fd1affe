/*
 * Maps a built-in function's id to a word with one bit set for the data kind it reads, or 0, so
 * the words of several functions can be combined with OR.
 */
#include "Wfl/FncDataKinds.h"

#include "Wfl/FncIds.h"

namespace {

constexpr int kFirstOrderStatId = 49665;  // BUYSHARES
constexpr int kLastOrderStatId = 49672;   // STRADEORDERS

// The kind must stay below 31 to fit a positive int.
constexpr int Bit(int kind) { return 1 << kind; }

}  // namespace

int DataKindsOfFunc(int id)
{
    switch (id) {
    case FNC_DYNAINFO:
    case FNC_DYNAINFO2:
    case FNC_BIDPRICE:
    case FNC_BIDVOL:
    case FNC_ASKPRICE:
    case FNC_ASKVOL:
        return Bit(FNC_DATA_QUOTE);
    case FNC_FINANCE:
    case FNC_FINANCE2:
        return Bit(FNC_DATA_FINANCE);
    case FNC_FBSTDAT:
        return Bit(FNC_DATA_ORDER_STATS);
    default:
        return id >= kFirstOrderStatId && id <= kLastOrderStatId ? Bit(FNC_DATA_ORDER_STATS) : 0;
    }
}
