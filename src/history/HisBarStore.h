// A security's bars: loaded from its market's tables (a security bound to the market's
// configuration, kinds 3 to 12) or from the older block files, and bars and daily records
// saved into the block files with four modes, an optional field merge and per-kind limits.
// Stored times are wall-clock (local time written as UTC); LoadStoredHisData and SaveStkHisData
// convert. Loads may run on any thread (LoadStoredHisData runs one at a time); saves run on the
// user-interface thread, one at a time.
#pragma once

#include <memory>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"

class CHisDataBuf;
class CStk;

// SaveHisData modes.
enum : int { HIS_SAVE_REPLACE = 0, HIS_SAVE_ADD_MISSING = 1, HIS_SAVE_REPLACE_OVERLAP = 2, HIS_SAVE_APPEND = 3 };
// Bit pattern of the smallest normal float: a daily-record value that is not there.
constexpr unsigned kHisEmptyValueBits = 0x00800000u;

// The bars of the period kind (count 0: all, n > 0: the last n) in true time; null when none.
// Day bars that do not rise day by day are reported once and returned as they are.
std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int count);
// The bars as stored (wall-clock times) into bars, which is made when null. Returns their
// number; on an empty read an array made here is dropped and a caller's keeps count 0.
int LoadHisBars(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count);
// The table path of LoadHisBars: the stored bar records of the market's table of the kind.
int DecodeKLineRecords(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count);

// True when the security's bars of the kind are read from its market's tables (it is bound to
// the market's configuration), so that bars saved into the block files are never read back.
bool ReadsBarsFromTables(const CStk& stk, int kind);
// The block file (0 to 7) of a period kind (8, 4, 3, 20 to 24); false for a kind without one.
bool HisBlockFileOf(int kind, int* file);
// Saves a copy of the bars, moved to wall-clock time, replacing the entry (mode 0). The result
// is SaveHisData's.
int SaveStkHisData(CStk& stk, int kind, const CStkHisData& bars);
// Saves count records of recordSize bytes (each starting with its int32 time) into the block
// file of the kind (3, 4, 8, 20 to 24). mergeFields: only the 4-byte fields mergeIndex + 1 to
// mergeIndex + mergeCount after the time change in stored records. Returns the new records
// taken; 0 when nothing was saved, and 0 for bars of a security whose bars are read from the
// market's tables (they are written, but nothing reads them back).
int SaveHisData(CStk& stk, const void* records, int count, int kind, int mode, int recordSize, int mergeFields,
                int mergeIndex, int mergeCount);
// The saving entry point under the driver link's name.
inline int DecodeHisRecords(CStk& stk, const void* records, int count, int kind, int mode, int recordSize,
                            int mergeFields, int mergeIndex, int mergeCount)
{
    return SaveHisData(stk, records, count, kind, mode, recordSize, mergeFields, mergeIndex, mergeCount);
}

// Merges count new records (ascending) into the stored ones (kind and record size set) as the
// mode asks, into out, holding at most cap records; *firstChanged is the first index of out
// that differs from stored. Returns the new records taken. When the records exceed cap the
// oldest go, stored ones included. A record size other than stored's, or merge fields beyond
// the record, merge nothing (out empty, 0).
int MergeHisRecords(const CHisDataBuf& stored, const void* records, int count, int cap, int* firstChanged, int mode,
                    int recordSize, int mergeFields, int mergeIndex, int mergeCount, CHisDataBuf& out);
