// The binary forms of the finance and ex-rights supplements (docs/formats/supplements.md): this
// program's ".CWD" and ".CQD" files, written and read, and the ".FIN" and ".PWR" files of
// another program, read on import. Little-endian; keys are labels (market code and code),
// code page 950, zero-terminated and zero-padded.
#pragma once

#include <cstddef>

#include "BaseObject/FinanceData.h"
#include "BaseObject/SplitData.h"
#include "platform/base/WinTypes.h"

constexpr size_t kSupplementKeyBytes = 18;
constexpr size_t kSupplementShortKeyBytes = 12;   // versions 511 and below
constexpr UINT kSupplementShortKeyVersion = 511;
constexpr UINT kFinanceWideVersion = 257;         // 57 finance words from here on, 38 before
constexpr int kOldFinanceWords = 38;
constexpr int kSplitEntryMark = -1;
constexpr size_t kMaxSplitBatch = 100;            // records applied per security and entry
constexpr DWORD kPwrFileCode = 0xFF43C832;        // another program's ex-rights file
constexpr DWORD kFinFileCode = 0x223FD90C;        // another program's finance file

#pragma pack(push, 1)

// ".CQD": the head of a security's entry; its records (tagSPLITDATA, newest first) follow.
struct tagSPLIT_SUPPLEMENT_ENTRY {
    int nMark;            // -1
    char szLabel[kSupplementKeyBytes];
    int nCount;
};
static_assert(sizeof(tagSPLIT_SUPPLEMENT_ENTRY) == 26);
static_assert(offsetof(tagSPLIT_SUPPLEMENT_ENTRY, szLabel) == 4 && offsetof(tagSPLIT_SUPPLEMENT_ENTRY, nCount) == 22);

// ".CWD" (version 512): one security's entry.
struct tagFINANCE_SUPPLEMENT_ENTRY {
    char szLabel[kSupplementKeyBytes];
    tagFINANCE_DATA finance;
};
static_assert(sizeof(tagFINANCE_SUPPLEMENT_ENTRY) == 246);
static_assert(offsetof(tagFINANCE_SUPPLEMENT_ENTRY, finance) == 18);

// ".FIN": one security's entry, the first 38 finance words.
struct tagFIN_ENTRY {
    char szMarket[4];     // the market code in the first two bytes
    char szCode[10];      // zero-terminated when shorter
    DWORD words[kOldFinanceWords];
};
static_assert(sizeof(tagFIN_ENTRY) == 166);
static_assert(offsetof(tagFIN_ENTRY, szCode) == 4 && offsetof(tagFIN_ENTRY, words) == 14);

#pragma pack(pop)
