/*
 * Holds one constant table of layouts and answers two questions from it by linear search: which
 * layout a kind has, and whether a given record and page size fit a record type.
 */
#include "storage/TableKind.h"

#include <algorithm>
#include <array>

#include "storage/QdbLayout.h"

namespace stg {

namespace {

// Kinds may share a record type, as 2, 3 and 4 do; such rows must agree on record size, because
// IsSoundRecordLayout compares only with the first match.
constexpr std::array<tagTableKind, 26> kTableKinds{{
    {1, 1, 4096, 110},
    {2, 2, 4096, 53},
    {3, 2, 4096, 53},
    {4, 2, 4096, 53},
    {5, 16, 2048, 456},
    {6, 0, 512, 28},
    {7, 3, 4096, 40},
    {8, 6, 4096, 128},
    {9, 7, 4096, 104},
    {10, 8, 4096, 64},
    {11, 9, 4096, 72},
    {12, 4, 4096, 152},
    {13, 5, 4096, 88},
    {14, 10, 4096, 416},
    {15, 14, 4096, 32},
    {20, 11, 4096, 72},
    {21, 12, 4096, 400},
    {22, 13, 512, 44},
    {24, 15, 512, 80},
    {25, 17, 2048, 32},
    {26, 18, 4096, 48},
    {27, 19, 2048, 96},
    {51, 99, 1024, 0},
    {52, 99, 1024, 0},
    {80, 20, 4096, 72},
    {81, 20, 4096, 72},
}};

}  // namespace

const tagTableKind* FindTableKind(BYTE kind)
{
    const auto it = std::find_if(kTableKinds.begin(), kTableKinds.end(),
                                 [kind](const tagTableKind& row) { return row.byKind == kind; });
    // Points into the static table, so callers never free it.
    return it == kTableKinds.end() ? nullptr : &*it;
}

bool IsSoundRecordLayout(BYTE recordType, UINT recordSize, UINT pageSize)
{
    if (recordSize == 0) return true;
    // The page size is tested before the subtraction, which would otherwise wrap around for a tiny
    // page.
    if (recordSize < sizeof(ULONGLONG) || pageSize < kDataHeadSize || recordSize > pageSize - kDataHeadSize)
        return false;
    // Without this exit, type 0 would match kind 6's row and be held to 28 bytes.
    if (recordType == 0) return true;
    const auto it = std::find_if(kTableKinds.begin(), kTableKinds.end(),
                                 [recordType](const tagTableKind& row) { return row.byRecordType == recordType; });
    // A type with no row passes on the bounds above alone.
    return it == kTableKinds.end() || it->wRecordSize == recordSize;
}

}  // namespace stg
