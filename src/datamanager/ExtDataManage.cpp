// CExtDataManage: the set and its file.
#include "datamanager/ExtDataManage.h"

#include <strings.h>

#include <algorithm>
#include <atomic>

#include "foundation/UserDataFile.h"
#include "history/EstDayFile.h"
#include "history/StkExtData.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"

namespace {

constexpr UINT kSyncFlagsVersion = 256;  // files above it carry the two sync flags
constexpr int kDayPeriod = CExtDataDefine::kDayPeriod;

std::atomic<int> g_zoneHours{8};

}  // namespace

CExtDataManage::CExtDataManage()
{
    CreateDefaults(0);
}

CExtDataManage::~CExtDataManage() = default;

CExtDataManage& GetExtDataManage()
{
    static CExtDataManage set;
    return set;
}

// Rounds down before 1970 too, where plain division would round towards zero. In zone 8, t =
// -30000 is local -1200, and (-1200 - 86399) / 86400 gives day -1, so the result is -86400, not 0.
int CExtDataManage::DayTime(time32_t t)
{
    const long long local = static_cast<long long>(t) + g_zoneHours.load() * 3600LL;
    const long long day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    return static_cast<int>(day * 86400);
}

void CExtDataManage::SetZoneHours(int hours)
{
    g_zoneHours.store(hours);
}

int CExtDataManage::GetZoneHours()
{
    return g_zoneHours.load();
}

// Drops the file object so that File() makes a new one for the new path; the items in memory stay
// until Load.
void CExtDataManage::SetFolder(const std::string& userFolder)
{
    m_strFolder = userFolder;
    m_pFile.reset();
}

std::string CExtDataManage::GetFilePath() const
{
    return m_strFolder + kFileName;
}

CUserDataFile& CExtDataManage::File()
{
    if (m_pFile == nullptr) {
        CUserDataFile::Options options;
        options.versionName = kVersionName;
        m_pFile = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeExtData, options);
    }
    return *m_pFile;
}

// Read appends, so the set is emptied first. Slots are numbered last because the item records do
// not carry them.
bool CExtDataManage::Load()
{
    DeleteAll();
    const auto result = File().Load([this](CArchive& ar) { Read(ar); }, [this] { DeleteAll(); });
    if (result != CUserDataFile::LoadResult::Loaded)
        ResetToDefaults();
    NumberSlots();
    return result == CUserDataFile::LoadResult::Loaded;
}

bool CExtDataManage::Save()
{
    return File().Save([this](CArchive& ar) { Write(ar); });
}

// The fixed and stat counts are read only to move past them; the members are worked out from the
// total. A count out of range throws into CUserDataFile::Load.
void CExtDataManage::Read(CArchive& ar)
{
    if (File().GetLoadedVersion() > kSyncFlagsVersion)
        ar >> m_bSyncFixed >> m_bSyncStat;
    int fixed = 0, stat = 0, count = 0;
    ar >> m_nReservedCount >> fixed >> stat >> count;
    if (count < 0 || m_nReservedCount < 0 || m_nReservedCount > kFixedCount)
        throw CArchiveException(CArchiveException::genericException, GetFilePath());
    for (int i = 0; i < count; ++i) {
        // Held by the unique_ptr until Add, so an exception in Serialize does not leak the item.
        auto item = std::make_unique<CExtDataDefine>();
        item->Serialize(ar);
        Add(item.release());
    }
    // The slots of the per-security records are fixed: a set always has 13 of them.
    m_nFixedCount = kFixedCount;
    // With 15 items there are 2 horizontal ones. With 10 the difference is -3, so 3 defaults fill
    // the set up to 13 and the count becomes 0.
    m_nStatCount = count - kFixedCount;
    if (m_nStatCount < 0) {
        CreateDefaults(-m_nStatCount);
        m_nStatCount = 0;
    }
}

// The order must match Read, which expects the two flags only in a file version above 256.
void CExtDataManage::Write(CArchive& ar)
{
    ar << m_bSyncFixed << m_bSyncStat << m_nReservedCount << m_nFixedCount << m_nStatCount << GetSize();
    for (int i = 0; i < GetSize(); ++i) GetItem(i)->Serialize(ar);
}

// The reserved count is cleared before CreateDefaults, which would otherwise mark the first new
// items as system items.
void CExtDataManage::ResetToDefaults()
{
    DeleteAll();
    m_nReservedCount = 0;
    m_nFixedCount = kFixedCount;
    m_nStatCount = 0;
    m_bSyncFixed = m_bSyncStat = 0;
    CreateDefaults(0);
}

// Fixed and horizontal items count their slots separately: item 12 has slot 12, item 13 slot 0 and
// item 15 slot 2.
void CExtDataManage::NumberSlots()
{
    for (int i = 0; i < GetSize(); ++i) GetItem(i)->m_nSlot = i < kFixedCount ? i : i - kFixedCount;
}

void CExtDataManage::CreateDefaults(int n)
{
    if (n == 0)
        n = kFixedCount;
    for (int i = 0; i < n; ++i) {
        auto* item = new CExtDataDefine;
        item->m_nSlot = GetSize();
        Add(item);
    }
    // Runs from the start of the set, not from the first item added, so a top-up in Read marks
    // loaded items too.
    for (int i = 0; i < m_nReservedCount && i < GetSize(); ++i) GetItem(i)->m_nKind = CExtDataDefine::kSystem;
}

void CExtDataManage::ResetItem(CExtDataDefine& item)
{
    if (item.m_nKind == CExtDataDefine::kSystem)
        return;
    item.m_strName.clear();
    item.m_nMinuteUpdate = 0;
    item.m_dwExclude = 0;
    item.m_pFormula = nullptr;
    item.m_nPeriod = kDayPeriod;
    item.m_fDefault = 1.0f;
    item.m_bAdjusted = 1;
    item.m_nMethod = 0;
    item.SetBlockNames({});
    if (item.m_nKind == CExtDataDefine::kHorizontal) {
        // Keeps GetStatData from loading the series between the emptying of the slot and the drop.
        // The mutex is not recursive, so GetStatData must not be called in this block.
        std::lock_guard<std::mutex> guard(m_statLock);
        GetEstDayFile().Write(nullptr, item.m_nSlot);
        item.DropStatData();
    }
}

// The first match wins, so an empty name finds the first unnamed item. A horizontal result fits
// GetStatItem directly.
int CExtDataManage::FindIndexByName(const std::string& name, bool horizontal) const
{
    const int from = horizontal ? kFixedCount : 0;
    const int to = horizontal ? GetSize() : std::min(kFixedCount, GetSize());
    for (int i = from; i < to; ++i)
        if (strcasecmp(GetItem(i)->m_strName.c_str(), name.c_str()) == 0)
            return i - from;
    return -1;
}

CExtDataDefine* CExtDataManage::GetStatItem(int k) const
{
    if (k < 0 || k >= m_nStatCount || kFixedCount + k >= GetSize())
        return nullptr;
    return GetItem(kFixedCount + k);
}

// The lock covers the loading only. The caller uses the buffer after it is released, so the item
// must not be computed or reset meanwhile.
CHisDataBuf* CExtDataManage::GetStatData(int k) const
{
    CExtDataDefine* item = GetStatItem(k);
    if (item == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> guard(m_statLock);
    return item->LoadStatData();
}

void CExtDataManage::LoadAllStatData() const
{
    for (int k = 0; k < m_nStatCount; ++k) GetStatData(k);
}

bool CExtDataManage::ComputeItem(CExtDataDefine& item, CExtDataRecall* recall)
{
    return item.Compute(0, true, recall);
}

// Compute's result is not looked at: an item without a formula returns false and the loop goes on
// to the next, so the return value is true in every case.
bool CExtDataManage::RecalcAll(time32_t day, CExtDataRecall* recall)
{
    for (int i = std::max(m_nReservedCount, 0); i < GetSize(); ++i) GetItem(i)->Compute(day, true, recall);
    return true;
}

// The rules are a snapshot: a later change of an item's name, mode or default value needs another
// call.
void CExtDataManage::PublishRules() const
{
    ExtDataRules rules;
    for (int i = 0; i < kStkAuxSeries && i < GetSize(); ++i) {
        const CExtDataDefine& item = *GetItem(i);
        // Mode 2 is never offered and reads like mode 1.
        rules[static_cast<size_t>(i)] = {!item.m_strName.empty(), item.m_nNoDataMode != 0 ? 1 : 0, item.m_fDefault};
    }
    SetExtDataRules(rules);
}
