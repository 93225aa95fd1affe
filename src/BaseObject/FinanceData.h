// tagFINANCE_DATA: the finance record of a security (228 bytes, 57 four-byte words): word 0 the
// update date, words 1-56 floats named by the string table (62200 + word). It is also the
// layout of the market's finance file and of the formula language's FINANCE(n).
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"

constexpr int kFinanceWords = 57;
constexpr int kFinanceFloatShares = 1;     // floating shares, in lots
constexpr int kFinanceForecastEps = 50;    // forecast earnings per share
constexpr int kFinanceIssuePrice = 51;     // as the day-bar loader reads it
constexpr int kFinanceIssuedLots = 52;
constexpr unsigned kFinanceNameBase = 62200;

#pragma pack(push, 1)
struct tagFINANCE_DATA {
    time32_t time;                     // word 0
    float fValue[kFinanceWords - 1];   // words 1..56: fValue[word - 1]
};
#pragma pack(pop)

static_assert(sizeof(tagFINANCE_DATA) == 228);
static_assert(offsetof(tagFINANCE_DATA, fValue) == 4);

// Word 1..56 of the record; 0 for another word number.
constexpr float GetFinanceValue(const tagFINANCE_DATA& data, int word)
{
    return word >= 1 && word < kFinanceWords ? data.fValue[word - 1] : 0.0f;
}

// The shared all-zero record of securities without finance data.
inline const tagFINANCE_DATA kEmptyFinanceData{};
