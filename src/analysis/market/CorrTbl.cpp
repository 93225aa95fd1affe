/*
 * Loads, saves and orders the correlation table of one base security. The base security must be
 * set first, because its label gives the file name; GetFilePath returns an empty path when there
 * is none, and Load and Save both stop on that. Entries hold security handles in memory and text
 * keys on disk, so each load looks the securities up again. Neither Load nor Save sorts: entries
 * keep the order they have.
 */
#include "analysis/market/CorrTbl.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "analysis/market/CorrFiles.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/WholeFile.h"
#include "platform/base/FileException.h"

namespace {

// No table lists more securities than a stored security list may hold.
constexpr size_t kMaxTableBytes = static_cast<size_t>(kMaxStoredStkCount) * sizeof(tagCORRTBL_RECORD);

template <class Record>
void AppendRecords(const std::string& bytes, std::vector<CORRTBL_ITEM>& items)
{
    // Whole-number division drops an incomplete record at the end. The records are packed and may
    // lie unaligned in the buffer, so each is copied out before its fields are read.
    const size_t count = bytes.size() / sizeof(Record);
    for (size_t i = 0; i < count; ++i) {
        Record record;
        std::memcpy(&record, bytes.data() + i * sizeof(Record), sizeof(Record));
        if (StkHandle stk = FindStkOfKey(record.szKey, sizeof(record.szKey)))
            items.push_back({std::move(stk), record.fValue});
    }
}

// A label names a file only when it is a bare, valid file name: no folder part, no "..".
bool IsPlainFileName(const std::string& label)
{
    return IsValidFileName(label.c_str()) != 0 && BareFileName(label) == label;
}

}  // namespace

std::string CCorrTbl::GetFilePath() const
{
    const std::string folder = GetCorrFolder();
    const std::string label = m_spStk ? m_spStk->GetStkLabel() : std::string();
    if (folder.empty() || !IsPlainFileName(label))
        return {};
    return folder + label + "." + kExtension;
}

int CCorrTbl::Load()
{
    // Cleared before anything can fail, so a failed load leaves an empty table and not the entries
    // of an earlier security.
    m_aItems.clear();
    const std::string path = GetFilePath();
    std::string bytes;
    if (path.empty() || !ReadWholeFile(path, bytes, kMaxTableBytes))
        return 0;
    // The length alone picks the form: 44 bytes are two 22-byte records, while 48 leave a
    // remainder of 4 and are read as three 16-byte ones. An empty file adds nothing and still
    // returns 1.
    if (bytes.size() % sizeof(tagCORRTBL_RECORD) == 0)
        AppendRecords<tagCORRTBL_RECORD>(bytes, m_aItems);
    else
        AppendRecords<tagCORRTBL_RECORD_OLD>(bytes, m_aItems);
    return 1;
}

int CCorrTbl::Save()
{
    const std::string path = GetFilePath();
    // An empty table stops here, so a file saved earlier stays as it was.
    if (m_aItems.empty() || path.empty())
        return 0;
    std::string bytes;
    bytes.reserve(m_aItems.size() * sizeof(tagCORRTBL_RECORD));
    for (const CORRTBL_ITEM& item : m_aItems) {
        tagCORRTBL_RECORD record{};
        // A security whose label does not fit the key could not be found again: it is left out.
        if (!item.spStk || !WriteKeyOfStk(record.szKey, sizeof(record.szKey), item.spStk))
            continue;
        record.fValue = item.fValue;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof(record));
    }
    if (WriteWholeFile(path, bytes))
        return 1;
    ShowFileRWError(CFileException(CFileException::genericException, -1, path), path, FALSE);
    return 0;
}

void CCorrTbl::Sort()
{
    if (m_aItems.size() < 2)
        return;
    // The stable sort lets equal values, and entries without a value, keep their earlier order.
    std::stable_sort(m_aItems.begin(), m_aItems.end(),
                     [](const CORRTBL_ITEM& a, const CORRTBL_ITEM& b) { return CorrValueBefore(a.fValue, b.fValue); });
}

void CCorrTbl::CopyFrom(const CCorrTbl& other)
{
    m_spStk = other.m_spStk;
    m_aItems = other.m_aItems;
}
