// CRadarArray: the hit file, laid out in docs/formats/radar-hits.md.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarToday.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

namespace {

constexpr UINT kVersionLastHit = 0x101;  // the last hit's time is stored from here on
constexpr UINT kVersionBlocks = 0x102;   // the monitored blocks are stored from here on
constexpr UINT kVersionLongLabels = 0x103;
constexpr ULONGLONG kHeadBytes = 8;
constexpr std::size_t kBlockNameField = 80;
constexpr std::size_t kHitTailBytes = 12;  // kind, time, value
constexpr LONGLONG kDaySeconds = 86400;
constexpr LONGLONG kKeepDays = 5;          // no hit older than five days before today comes back
constexpr LONGLONG kDaysBeforeLastHit = 2; // nor one from before the second day before the last hit

// The start of the day (whole days since 1970) that lies that many days before the time.
LONGLONG DayStartBefore(LONGLONG t, LONGLONG days)
{
    const LONGLONG from = t - days * kDaySeconds;
    return (from / kDaySeconds - (from % kDaySeconds < 0 ? 1 : 0)) * kDaySeconds;
}

// Counts that run past the end of the file are damage, as a read past it would be.
[[noreturn]] void ThrowPastEnd(const std::string& path)
{
    throw CArchiveException(CArchiveException::endOfFile, path);
}

}  // namespace

int CRadarArray::Load()
{
    const CUserDataFile::LoadResult result =
        m_file.Load([this](CArchive& ar) { ReadFile(ar, m_file.GetLoadedVersion()); }, [] {});
    return result == CUserDataFile::LoadResult::Loaded ? 1 : 0;
}

int CRadarArray::Save()
{
    if (!m_bModified)
        return 1;
    if (!m_file.Save([this](CArchive& ar) { WriteFile(ar); }))
        return 0;
    m_bModified = 0;
    return 1;
}

void CRadarArray::ReadFile(CArchive& ar, UINT version)
{
    const ULONGLONG length = ar.GetFile()->GetLength();
    ULONGLONG left = length > kHeadBytes ? length - kHeadBytes : 0;
    if (version >= kVersionBlocks)
        ReadBlocks(ar, left);
    MarkMonitoredStocks();
    ReadHits(ar, version, left);
}

void CRadarArray::ReadBlocks(CArchive& ar, ULONGLONG& left)
{
    int count = 0;
    ar >> count;
    left -= std::min<ULONGLONG>(left, sizeof count);
    if (count < 0 || static_cast<ULONGLONG>(count) * kBlockNameField > left)
        ThrowPastEnd(GetPath());
    const CStkData* store = GetStkData();
    for (int i = 0; i < count; ++i) {
        char name[kBlockNameField];
        ar.Read(name, sizeof name);
        left -= sizeof name;
        CStkBlock* block = store ? store->FindBlockByName(ReadCp950Field(name)) : nullptr;
        if (block && !IsBlockMonitored(block))
            m_blocks.push_back(block);
    }
}

void CRadarArray::ReadHits(CArchive& ar, UINT version, ULONGLONG& left)
{
    const time32_t today = TodayStart();
    const LONGLONG keepFrom = today - kKeepDays * kDaySeconds;
    LONGLONG lastHitFrom = today - kDaysBeforeLastHit * kDaySeconds;
    if (version >= kVersionLastHit) {
        time32_t lastHit = 0;
        ar >> lastHit;
        left -= std::min<ULONGLONG>(left, sizeof lastHit);
        lastHitFrom = DayStartBefore(lastHit, kDaysBeforeLastHit);
    }
    int count = 0;
    ar >> count;
    left -= std::min<ULONGLONG>(left, sizeof count);
    const std::size_t labelBytes = version >= kVersionLongLabels ? kStkKeyBytes : kStkShortKeyBytes;
    const ULONGLONG whole = count < 0 ? 0 : std::min<ULONGLONG>(static_cast<ULONGLONG>(count), left / (labelBytes + kHitTailBytes));
    const CStkData* store = GetStkData();
    for (ULONGLONG i = 0; i < whole; ++i) {
        char label[kStkKeyBytes] = {};
        int kind = 0;
        time32_t time = 0;
        float value = 0;
        ar.Read(label, static_cast<UINT>(labelBytes));
        ar >> kind >> time >> value;
        StkHandle stk = store ? store->FindStkById(ReadCp950Field(label, labelBytes)) : nullptr;
        if (time > keepFrom && time > lastHitFrom && stk)
            Add(new CRadarItem(std::move(stk), time, kind, value));
        else
            m_bModified = 1;  // the next save leaves it out
    }
    if (count < 0 || whole < static_cast<ULONGLONG>(count))
        ThrowPastEnd(GetPath());
}

void CRadarArray::WriteFile(CArchive& ar) const
{
    ar << static_cast<int>(m_blocks.size());
    for (const CStkBlock* block : m_blocks) {
        char name[kBlockNameField] = {};
        WriteCp950Field(name, block->GetName());
        ar.Write(name, sizeof name);
    }
    ar << (GetSize() > 0 ? GetHit(GetSize() - 1)->m_tTime : time32_t{0});
    ar << GetSize();
    for (int i = 0; i < GetSize(); ++i) {
        const CRadarItem& hit = *GetHit(i);
        char label[kStkKeyBytes] = {};
        if (hit.m_pStk)
            WriteCp950Field(label, hit.m_pStk->GetStkLabel());
        ar.Write(label, sizeof label);
        ar << hit.m_nKind << hit.m_tTime << hit.m_fValue;
    }
}
