// Cleaning of stored history: bars (day, five- and one-minute) and daily-table records with bad
// times, out of order, repeated, with impossible prices or volumes, above a price or inside a
// span are removed, implausible amounts recomputed, or a security's whole history removed; what
// is kept is rewritten into the security's entry of the older block file of the kind. The data
// manager's clean-up page and the simulated-bar dialog call it. User-interface thread; between
// securities the progress bar steps and the stop flag of the exchange runs ends it.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

// Cleaning flags (the clean-up page's check boxes).
enum : int {
    HIS_CLEAN_BAD_TIME = 0x2,       // time at most 28800
    HIS_CLEAN_DISORDER = 0x4,       // sorted; not after the bar before in its period; day bars cut to the day
    HIS_CLEAN_REPEATS = 0x8,        // equal to the bar before
    HIS_CLEAN_NEG_VOLUME = 0x10,
    HIS_CLEAN_NO_PRICE = 0x20,      // open, high, low or close at most 0.00001
    HIS_CLEAN_HIGH_LOW = 0x40,      // high and low contradict the other prices
    HIS_CLEAN_ABOVE_PRICE = 0x80,   // a price above x
    HIS_CLEAN_SPAN = 0x100,         // time from .. to, both included
    HIS_CLEAN_AMOUNT = 0x200,       // amount recomputed from the middle price when implausible
    HIS_CLEAN_ZERO_VOLUME = 0x400,
    HIS_CLEAN_ALL = 0x800,          // every stored bar of the kind
};

// What a cleaning did: records removed or changed that were rewritten, and the securities whose
// findings could not be written (no entry in the block file of the kind, or a failed write).
struct tagHIS_CLEAN_RESULT {
    int nChanged = 0;
    int nUnwritten = 0;
};

// Kinds 8, 4 and 3; kind 2 (ticks) resets nothing and counts the securities; other kinds: none.
tagHIS_CLEAN_RESULT CleanHisBars(const StkArray& stks, int kind, int flags, float x, time32_t from, time32_t to);
// Daily tables, kinds 20 to 24; only HIS_CLEAN_BAD_TIME, HIS_CLEAN_DISORDER and HIS_CLEAN_SPAN apply.
tagHIS_CLEAN_RESULT CleanHisRecords(const StkArray& stks, int kind, int flags, time32_t from, time32_t to);
// Rewrites the security's entry of the kind's block file from record start on with count records
// (none: the entry keeps start records). The records written, or with none start less the count
// stored (zero or less); 0 when the kind has no block file or the security no entry in it.
int ReplaceStoredRecords(CStk& stk, const void* records, int count, int kind, int start, int recordSize);
// True when the security has an entry in the open block file of the kind.
bool HasStoredEntry(CStk& stk, int kind);
