// The places of a radar rule set's thresholds in its option record's lists ("fParams" and
// "iParams" of the sections "Radar" and "Radar1", tagRADAR_OPTIONS).
#pragma once

#include "settings/OptionRecords.h"

enum ERadarFloatRule : int {
    kRuleRiseSpeed = 0,     // rise and fall by the quote's rise speed, percent
    kRuleTradeChange,       // rise and fall by the change against the previous trade, percent
    kRuleBigVolRatio,       // a big trade against the circulating-share base
    kRuleBigOrderRatio,     // big bids or asks against the circulating-share base
    kRuleHighVolRatio,      // a new high: the least volume ratio
    kRuleLowVolRatio,       // a new low: the least volume ratio
    kRuleLowOpenGap,        // low open: the open below the previous close, percent
    kRuleLowOpenRise,       // ... and the rise from the open, percent
    kRuleHighOpenGap,       // high open: the open above the previous close, percent
    kRuleHighOpenFall,      // ... and the fall from the open, percent
};

enum ERadarIntRule : int {
    kRuleBigAmount = 0,     // a huge amount, in the scaled amount's units
    kRuleVolRatio,          // a volume surge: the least volume ratio
    kRuleBigVolLots,        // a big trade in lots
    kRuleBigOrderLots,      // big bids or asks in lots
    kRuleVolSurgeMinVol,    // a volume surge (and the tracker's big volume): the least trade volume
    kRuleBigOrderMinVol,    // big bids or asks: the least trade volume
    kRuleHighMinVol,        // a new high: the least trade volume
    kRuleLowMinVol,         // a new low: the least trade volume
};

static_assert(kRuleHighOpenFall + 1 == tagRADAR_OPTIONS::kFloatParams);
static_assert(kRuleLowMinVol + 1 == tagRADAR_OPTIONS::kIntParams);
