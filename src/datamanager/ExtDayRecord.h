// The per-security extended day record of the history store (data kind 20): the day time and
// the 13 fixed slots; a slot never written holds the bytes FF FF FF FF.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"

constexpr int kExtDayKind = 20;
constexpr int kExtDaySlots = 13;

#pragma pack(push, 1)
struct tagEXTDAY_RECORD {
    time32_t time;
    float value[kExtDaySlots];
};
#pragma pack(pop)
static_assert(sizeof(tagEXTDAY_RECORD) == 56 && offsetof(tagEXTDAY_RECORD, value) == 4);
