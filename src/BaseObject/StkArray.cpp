/*
 * Works on plain vectors of shared security handles: finding, inserting, removing, merging and
 * filtering them, and turning them into fixed-width keys and back. Handles are matched by pointer,
 * while sorted insertion goes by code, so the sorted path does not reject duplicates. Storing
 * writes labels instead of pointers and loading resolves each label in the current store, so the
 * store must hold the securities before an array is read.
 */
#include "BaseObject/StkArray.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/DebugOutput.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

int AddStkToArray(StkArray& array, const StkHandle& stk, bool unique)
{
    if (unique) {
        const int found = FindStkInArray(array, stk);
        if (found >= 0) return found;
        array.push_back(stk);
        return static_cast<int>(array.size()) - 1;
    }
    const int index = FindStkInsertPos(array, stk);
    array.insert(array.begin() + index, stk);
    return index;
}

int FindStkInsertPos(const StkArray& array, const StkHandle& stk)
{
    // The binary search needs the array already in code order; appending through the unique path
    // of AddStkToArray does not keep that order. With codes A, B, B, C a new B gets index 3,
    // behind its equals.
    const auto at = std::upper_bound(array.begin(), array.end(), stk, [](const StkHandle& a, const StkHandle& b) {
        return CompareStkCode(a->GetCode(), b->GetCode()) < 0;
    });
    return static_cast<int>(at - array.begin());
}

int FindStkInArray(const StkArray& array, const StkHandle& stk, int count)
{
    // Clamping keeps the loop inside the array: a count of 8 on 5 elements searches 5.
    const int n = count <= 0 ? static_cast<int>(array.size()) : std::min(count, static_cast<int>(array.size()));
    for (int i = 0; i < n; ++i)
        if (array[i] == stk) return i;
    return -1;
}

int RemoveStkFromArray(StkArray& array, const StkHandle& stk)
{
    const int index = FindStkInArray(array, stk);
    if (index >= 0) array.erase(array.begin() + index);
    return index;
}

void AppendStkArrayUnique(StkArray& destination, const StkArray& source)
{
    // The size is fixed before appending, so only the original elements are searched and repeats
    // within the source survive: [A] plus [A, B, B] gives [A, B, B].
    const int before = static_cast<int>(destination.size());
    for (const StkHandle& stk : source)
        if (before == 0 || FindStkInArray(destination, stk, before) < 0) destination.push_back(stk);
}

void FilterQuotedStks(StkArray& destination, const StkArray& source)
{
    // Source must be a different array, since clearing comes first.
    destination.clear();
    for (const StkHandle& stk : source)
        if (stk->GetReport().time != 0 || !stk->HasClassBinding()) destination.push_back(stk);
}

namespace {

// A member without a quote that its market no longer holds under its code is stale.
bool IsStaleMember(const StkHandle& stk)
{
    if (stk->GetReport().time != 0) return false;
    const CStkData* store = GetStkData();
    const CStkMarket* market = store ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
    // Comparing handles, not codes, also catches a member whose code now belongs to another
    // security object. Without a store, every member lacking a quote counts as stale.
    return !market || store->FindStkInMarket(stk->GetCode(), market) != stk;
}

}  // namespace

void UnionBlockStks(StkArray& destination, const std::vector<CStkBlock*>& blocks)
{
    destination.clear();
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b]) continue;
        for (const StkHandle& stk : blocks[b]->GetStks()) {
            if (IsStaleMember(stk)) continue;
            if (b == 0 || FindStkInArray(destination, stk) < 0) destination.push_back(stk);
        }
    }
}

void SerializeStkArray(StkArray& array, CArchive& ar, bool shortKeys)
{
    const UINT keyBytes = shortKeys ? kStkShortKeyBytes : kStkKeyBytes;
    char key[kStkKeyBytes];
    if (ar.IsStoring()) {
        ar << static_cast<int>(array.size());
        const CStkData* store = GetStkData();
        for (const StkHandle& stk : array) {
            // Zeroing for each key removes bytes of the previous one; without a market the first
            // two bytes stay zero, and the key is still written so that the stored count matches.
            std::memset(key, 0, sizeof(key));
            const CStkMarket* market = store ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
            if (market) std::memcpy(key, market->GetMarketCode().data(), std::min<size_t>(2, market->GetMarketCode().size()));
            WriteCp950Field(key + 2, keyBytes - 2, stk->GetCode());
            ar.Write(key, keyBytes);
        }
        return;
    }
    int count = 0;
    ar >> count;
    if (count < 0 || count > kMaxStoredStkCount) count = 0;
    const CStkData* store = GetStkData();
    for (int i = 0; i < count; ++i) {
        ar.Read(key, keyBytes);
        const std::string label = ReadCp950Field(key, 2) + ReadCp950Field(key + 2, keyBytes - 2);
        // The key is consumed even when no security matches, which keeps the next read aligned: 5
        // keys with one unknown label add 4 handles.
        if (StkHandle stk = store ? store->FindStkById(label) : nullptr) array.push_back(stk);
    }
}

bool WriteStkKey(char* field, size_t width, const CStk& stk)
{
    const std::string label = stk.GetStkLabel();
    // The length is counted in code page bytes, and equality is refused to leave room for the
    // terminating zero: width 18 takes at most 17 bytes.
    if (Cp950Length(label) >= width) {
        OutputDebugLine(label + " left out of an exchange file: its label does not fit the " + std::to_string(width) +
                        "-byte key");
        return false;
    }
    WriteCp950Field(field, width, label);
    return true;
}

void CopyBlockNames(std::vector<std::string>& names, const std::vector<CStkBlock*>& blocks)
{
    names.clear();
    // Null blocks are skipped, so an index into names need not match the one into blocks.
    for (const CStkBlock* block : blocks)
        if (block) names.push_back(block->GetName());
}
