// Arrays of security handles as blocks, markets, screening results and tools keep them, and
// their stored form (a 32-bit count, then an 18-byte key per security: the market code and the
// code; an older form has 12-byte keys). Two handles are equal when they point to the same
// security; sorted arrays follow CompareStkCode. Free functions on the caller's arrays: as
// thread-safe as the arrays themselves.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CArchive;
class CStk;
class CStkBlock;

using StkHandle = std::shared_ptr<CStk>;
using StkArray = std::vector<StkHandle>;

constexpr int kStkKeyBytes = 18;
constexpr int kStkShortKeyBytes = 12;
constexpr int kMaxStoredStkCount = 99999;

// unique: the index of the handle when present, else appended. Not unique: inserted after the
// last element whose code does not sort after its code; returns its index.
int AddStkToArray(StkArray& array, const StkHandle& stk, bool unique);
// The index at which the security joins an array sorted by code: that of the first element whose
// code sorts after its code, the array's length when none does.
int FindStkInsertPos(const StkArray& array, const StkHandle& stk);
// Index of the first equal handle among the first count elements (all for count <= 0), or -1.
int FindStkInArray(const StkArray& array, const StkHandle& stk, int count = 0);
// Removes the first equal handle; its former index, or -1.
int RemoveStkFromArray(StkArray& array, const StkHandle& stk);
// Appends each source handle that the destination did not hold before the call.
void AppendStkArrayUnique(StkArray& destination, const StkArray& source);
// The source handles, in order, that have a quote time or no class binding.
void FilterQuotedStks(StkArray& destination, const StkArray& source);
// The members of the blocks, each once, first block first; a member without a quote time that
// its market no longer holds under its code is left out.
void UnionBlockStks(StkArray& destination, const std::vector<CStkBlock*>& blocks);
// Stores the count and keys, or loads them (a count outside 0..99999 reads nothing) and appends
// the securities the current store finds by label.
void SerializeStkArray(StkArray& array, CArchive& ar, bool shortKeys);
// The security's label (market code and code) as a key field of width bytes, zero-terminated and
// zero-padded; false (logged) when it needs the whole field, so that a reader could not find its end.
bool WriteStkKey(char* field, size_t width, const CStk& stk);
void CopyBlockNames(std::vector<std::string>& names, const std::vector<CStkBlock*>& blocks);
