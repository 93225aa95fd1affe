// One control of a system option page and the value it edits: an option slot (OptionSlots.h)
// or a word of the multi-period record (tagMULTIDAY_OPTION); how the control shows the value,
// the range a typed value must keep and what a change affects. Pages declare theirs as tables
// (OptionPageFields.h).
#pragma once

#include <cstdint>

#include "app/SettingsRecords.h"
#include "settings/OptionSlots.h"

enum class EOptionControl {
    Check,     // on while the integer part is not 0; written as 0 or 1
    CheckOff,  // the opposite sense: the value is 1 while the box is off
    Radio,     // the group that starts at nID: button i is the value fLow + i
    Choice,    // a drop-down list of szChoices: item i is the value fLow + i
    Int,       // a whole number within fLow..fHigh
    Real,      // a number within fLow..fHigh
};

enum : unsigned {
    kFieldRawLoad = 1,      // shown as stored: 0 is a choice of its own, not an out-of-range value
    kFieldAffectsData = 2,  // a change makes the views load their bars again
};

struct tagOPTION_FIELD {
    int nID;
    EOptionControl kind;
    EOption option;  // unused when pPeriod is set
    float fLow;
    float fHigh;
    unsigned flags = 0;
    const char* szChoices = nullptr;  // Choice: the items, each ended by "\n"
    std::int32_t tagMULTIDAY_OPTION::*pPeriod = nullptr;
    float fFallback = 0;  // pPeriod: a stored value outside fLow..fHigh loads as this
};
