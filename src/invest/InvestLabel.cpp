/*
 * Converts between the stored label forms and the one in memory, a zero-padded 20-byte buffer.
 * Reading and setting both end in CopyLabel, which keeps the terminator in place.
 */
#include "invest/InvestLabel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

namespace {

void CopyLabel(char* label, const std::string& bytes)
{
    std::memset(label, 0, kInvestLabelSize);
    // Copies at most 19 bytes, so the last byte stays zero for a longer label too.
    std::memcpy(label, bytes.data(), std::min<size_t>(bytes.size(), kInvestLabelSize - 1));
}

}  // namespace

void CheckInvestRecordVersion(const CArchive& ar, UINT version)
{
    if (version >= kInvestOldestRecordVersion && version <= kInvestRecordVersion) return;
    throw CArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : std::string());
}

void ReadInvestLabel(CArchive& ar, UINT version, char* label)
{
    if (version == kInvestOldestRecordVersion) {
        // Read in a statement of its own: the operands of + have no fixed order of evaluation, and
        // the first string must leave the archive first.
        const std::string market = ar.ReadStringBytes();
        CopyLabel(label, market + ar.ReadStringBytes());
        return;
    }
    const UINT stored = version < kInvestRecordVersion ? kInvestOldLabelBytes : kInvestLabelBytes;
    char bytes[kInvestLabelBytes] = {};
    ar.Read(bytes, stored);
    // A label may fill its field without a terminator, so the length stops at the field's size, 12
    // or 18.
    CopyLabel(label, std::string(bytes, strnlen(bytes, stored)));
}

void WriteInvestLabel(CArchive& ar, const char* label)
{
    char bytes[kInvestLabelBytes] = {};
    std::memcpy(bytes, label, strnlen(label, kInvestLabelBytes));
    ar.Write(bytes, kInvestLabelBytes);
}

void SetInvestLabel(char* label, const StkHandle& stk)
{
    CopyLabel(label, stk ? Utf8ToCp950(stk->GetStkLabel()) : std::string());
}

StkHandle FindInvestLabelStk(const char* label)
{
    const CStkData* store = GetStkData();
    if (store == nullptr || label[0] == 0) return nullptr;
    return store->FindStkById(Cp950ToUtf8(std::string_view(label, strnlen(label, kInvestLabelSize))));
}
