/*
 * Keeps a user's list of alert conditions and the records they have produced, and loads and saves
 * both as one versioned file. Conditions read from the file are first collected, then bound to
 * their securities and inserted in name order; records follow, since each is matched to its
 * condition by name. Trend-line alerts hold a plain pointer to a drawing and are detached or
 * removed when it goes. Where edit callbacks are installed, adding and removing such alerts goes
 * through them instead of changing the list directly.
 */
#include "alerts/Alert.h"

#include <algorithm>

#include "BaseObject/StkBlock.h"
#include "alerts/AlertArchive.h"
#include "foundation/CycleHelpers.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "screening/CombineCondition.h"

IMPLEMENT_SERIAL(CAlert, CBaseObject, 1)

namespace {

// Written in front of the block, so that a reader can take in a block of another length.
constexpr int kQuantityBlockBytes = static_cast<int>(sizeof(tagALERT_QUANTITIES));

}  // namespace

CAlert::CAlert()
    : m_pLineTemplate(std::make_unique<CAlertCondition>(ALERT_TREND_LINE, kLineTemplateName)),
      m_marks(kInitialMarks)
{
    AlertDefaultQuantities() = tagALERT_QUANTITIES{};
}

CAlert::~CAlert() = default;

CAlertCondition* CAlert::GetCondition(int i) const
{
    return GetConditionHandle(i).get();
}

// Shares ownership, so the condition outlives its removal from the list for as long as the handle
// is held; the plain pointer from GetCondition does not. An index out of range gives null.
std::shared_ptr<CAlertCondition> CAlert::GetConditionHandle(int i) const
{
    return i >= 0 && i < GetSize() ? m_conditions[static_cast<size_t>(i)] : nullptr;
}

CAlertCondition* CAlert::FindCondition(const std::string& name) const
{
    const auto found = std::find_if(m_conditions.begin(), m_conditions.end(),
                                    [&](const auto& condition) { return condition->m_strName == name; });
    return found != m_conditions.end() ? found->get() : nullptr;
}

// Needs a list that is already in order: the new condition goes before the first greater name, and
// so behind those with an equal one.
int CAlert::InsertSorted(std::shared_ptr<CAlertCondition> condition)
{
    // The stored form's byte order, so that the list reads as the file's other readers sort it.
    const std::string key = Utf8ToCp950(condition->m_strName);
    const auto at = std::find_if(m_conditions.begin(), m_conditions.end(),
                                 [&](const auto& other) { return Utf8ToCp950(other->m_strName) > key; });
    return static_cast<int>(m_conditions.insert(at, std::move(condition)) - m_conditions.begin());
}

// Compares addresses, not names, so of two conditions with the same name only the given one goes.
int CAlert::Remove(const CAlertCondition* condition)
{
    const auto found = std::find_if(m_conditions.begin(), m_conditions.end(),
                                    [&](const auto& held) { return held.get() == condition; });
    if (found == m_conditions.end()) return 0;
    m_conditions.erase(found);
    return 1;
}

void CAlert::SetMonitor(BOOL on)
{
    m_bWatching = on ? 1 : 0;
    // Reset on switching off as well as on, so no time from an earlier watch is carried over.
    m_tLastPass = 0;
}

// ---- trend-line alerts

int CAlert::AddTrendLineAlert(CDrawObject* line, const StkHandle& stk, int period)
{
    auto condition = std::make_shared<CAlertCondition>(ALERT_TREND_LINE, kTrendLinePrefix + GetCycleName(period, 1, 0, 0));
    condition->m_nPeriod = period;
    condition->m_pLine = line;
    condition->AddStock(stk);
    // An installed callback takes over the new condition, and the list is not touched here.
    if (m_listEdits.add) {
        m_listEdits.add(std::move(condition));
    } else {
        Append(std::move(condition));
    }
    return 1;
}

void CAlert::RemoveThroughEdits(const std::function<bool(const CAlertCondition&)>& which)
{
    if (!m_listEdits.remove) {
        std::erase_if(m_conditions, [&](const auto& condition) { return which(*condition); });
        return;
    }
    // The matches are collected before the first callback, because a callback may erase from
    // m_conditions and so invalidate an iterator over it.
    std::vector<const CAlertCondition*> chosen;
    for (const auto& condition : m_conditions)
        if (which(*condition)) chosen.push_back(condition.get());
    for (const CAlertCondition* condition : chosen)
        m_listEdits.remove(condition);
}

// Clears the pointer and disables the alert but leaves it in the list. An empty predicate takes in
// every line.
int CAlert::DetachTrendLines(const std::function<bool(const CDrawObject*)>& belongs)
{
    int detached = 0;
    for (const auto& condition : m_conditions) {
        if (condition->m_nKind != ALERT_TREND_LINE || condition->m_pLine == nullptr ||
            (belongs && !belongs(condition->m_pLine)))
            continue;
        condition->m_pLine = nullptr;
        condition->SetFlags(condition->GetFlags() | ALERT_FLAG_DISABLED);
        ++detached;
    }
    return detached;
}

int CAlert::RemoveTrendLineAlert(const CDrawObject* line)
{
    // Detached alerts have a null line as well, so without this check a null argument would remove
    // all of them.
    if (line == nullptr) return 0;
    const auto watches = [line](const CAlertCondition& condition) {
        return condition.m_nKind == ALERT_TREND_LINE && condition.m_pLine == line;
    };
    // Counted beforehand, since the removal reports no number.
    const int removed = static_cast<int>(
        std::count_if(m_conditions.begin(), m_conditions.end(), [&](const auto& condition) { return watches(*condition); }));
    RemoveThroughEdits(watches);
    if (removed > 0) m_bModified = 1;
    return removed;
}

// While the watch runs the alerts are only detached and disabled, and FALSE says that they are
// still in the list.
BOOL CAlert::DeleteTrendLineAlerts()
{
    DetachTrendLines();
    if (m_bWatching) return FALSE;
    RemoveThroughEdits([](const CAlertCondition& condition) { return condition.m_nKind == ALERT_TREND_LINE; });
    return TRUE;
}

int CAlert::GetTrendLineAlertCount() const
{
    return static_cast<int>(std::count_if(m_conditions.begin(), m_conditions.end(),
                                          [](const auto& condition) { return condition->m_nKind == ALERT_TREND_LINE; }));
}

// ---- the file

std::string CAlert::GetFilePath() const
{
    return m_strFolder + kFileAlert;
}

CUserDataFile& CAlert::File()
{
    // The path follows m_strFolder, so a change of folder calls for a new file object.
    if (!m_file || m_file->GetPath() != GetFilePath()) {
        CUserDataFile::Options options;
        options.versionName = kVersionName;
        // Alert.alt may carry order settings: only its owner reads or writes it.
        options.createMode = 0600;
        m_file = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeAlert, options);
    }
    return *m_file;
}

int CAlert::Load(const std::string& userFolder, const tagALERT_LOOKUPS& lookups)
{
    // The folder has to be set before File() is called, which builds its path from it.
    m_strFolder = userFolder;
    Clear();
    CAlertCondition& lineTemplate = *m_pLineTemplate;
    lineTemplate.m_pOutputBlock = DefaultOutputBlock();
    lineTemplate.m_strOutputBlockName = lineTemplate.m_pOutputBlock ? lineTemplate.m_pOutputBlock->GetName() : "";
    // Held only while the file is read: AdoptConditions binds with these lookups, and they are
    // dropped again straight after.
    m_lookups = lookups;
    const auto result = File().Load([this](CArchive& ar) { Serialize(ar); }, [this] { Clear(); });
    m_lookups = {};
    // The alerts themselves stay; only their orders are switched off, and only in memory. The
    // return value is 1 whatever the outcome of the load.
    if (result == CUserDataFile::LoadResult::Loaded && CFile::IsWritableByOthers(GetFilePath())) TurnOrdersOff();
    return 1;
}

int CAlert::Save()
{
    if (!File().Save([this](CArchive& ar) { Serialize(ar); })) return 0;
    // Reached only after a successful save, so a failed one leaves the changes marked.
    m_bModified = 0;
    return 1;
}

void CAlert::Clear()
{
    m_conditions.clear();
    m_records.DeleteAll();
    m_newRecords.clear();
}

void CAlert::TurnOrdersOff()
{
    int turnedOff = 0;
    for (const auto& condition : m_conditions) {
        if (condition->m_pTrade && condition->m_pTrade->m_bEnabled) {
            condition->m_pTrade->m_bEnabled = 0;
            ++turnedOff;
        }
    }
    if (turnedOff > 0)
        OutputDebugLine("alerts: " + GetFilePath() + " may be written by other users: the orders of " +
                        std::to_string(turnedOff) + " alerts are off");
}

void CAlert::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteSet(ar);
        m_records.Serialize(ar);
        return;
    }
    // ReadSet reads the records too, as they can only be adopted once the conditions are in place.
    ReadSet(ar);
}

void CAlert::WriteSet(CArchive& ar)
{
    ar << kVersion << m_nReserved << m_bContinuous;
    m_pLineTemplate->Serialize(ar);
    ar << kQuantityBlockBytes;
    ar.Write(&AlertDefaultQuantities(), sizeof(tagALERT_QUANTITIES));
    ar << GetSize();
    for (const auto& condition : m_conditions)
        condition->Serialize(ar);
}

// Fields have to be read in the order WriteSet puts them, each under the version that brought it
// in. A 0x102 file, for example, has the reserved and continuous fields and the line template, but
// goes on to the conditions without a quantity block.
void CAlert::ReadSet(CArchive& ar)
{
    UINT version = 0;
    ar >> version;
    if (version >= 0x101) ar >> m_nReserved >> m_bContinuous;
    if (version == 0x101) {
        // Version 0x101 alone has these two fields. They are read just to move past them;
        // otherwise the conditions would start at the wrong place.
        int dropped = 0;
        std::string droppedText;
        ar >> dropped >> droppedText;
    }
    if (version >= 0x102) m_pLineTemplate->Serialize(ar);
    if (version >= 0x103) {
        const int length = ReadAlertCount(ar, 1);
        // Starting from the current values lets a shorter block leave the remaining quantities as
        // they are. The full stored length is read in any case, so that the archive stands at the
        // conditions afterwards.
        tagALERT_QUANTITIES quantities = AlertDefaultQuantities();
        std::vector<BYTE> stored(static_cast<size_t>(length));
        ar.Read(stored.data(), static_cast<UINT>(length));
        // A longer block than ours keeps only what we know of it.
        std::copy_n(stored.begin(), std::min(length, kQuantityBlockBytes), reinterpret_cast<BYTE*>(&quantities));
        AlertDefaultQuantities() = quantities;
    }
    // Conditions and records go into locals first, so an exception while reading them leaves both
    // lists untouched.
    std::vector<std::shared_ptr<CAlertCondition>> read;
    ReadConditions(ar, read);
    CAlertRecordArray records;
    records.Serialize(ar);
    // The order matters: AdoptRecords looks each record's condition up in m_conditions.
    AdoptConditions(read);
    AdoptRecords(records);
}

void CAlert::ReadConditions(CArchive& ar, std::vector<std::shared_ptr<CAlertCondition>>& read)
{
    const int count = ReadAlertCount(ar, 4);
    for (int i = 0; i < count; ++i) {
        auto condition = std::make_shared<CAlertCondition>();
        condition->Serialize(ar);
        read.push_back(std::move(condition));
    }
}

// Conditions that cannot be bound are dropped. The others are sorted in one by one, so their order
// in the file does not matter.
void CAlert::AdoptConditions(std::vector<std::shared_ptr<CAlertCondition>>& read)
{
    for (auto& condition : read) {
        // Trend-line alerts come back with their drawings.
        if (condition->m_nKind == ALERT_TREND_LINE || !condition->Bind(m_lookups)) continue;
        condition->BindBlocks();
        InsertSorted(std::move(condition));
    }
}

// Moves a record over only if it has a security and its condition was adopted, so records of
// trend-line alerts, which are not in the list at this point, are left behind.
void CAlert::AdoptRecords(CAlertRecordArray& read)
{
    for (int i = 0; i < read.GetSize(); ++i) {
        CAlertRecord* record = read.GetRecord(i);
        if (record == nullptr || !record->m_spStk) continue;
        const auto found = std::find_if(m_conditions.begin(), m_conditions.end(), [&](const auto& condition) {
            return condition->m_strName == record->m_strConditionName;
        });
        if (found == m_conditions.end()) continue;
        record->m_wpCondition = *found;
        ++(*found)->m_nRecordCount;
        read.Remove(record);
        m_records.Add(record);
        // Removing the record shifts the rest down: after taking index 0 the former index 1 is at
        // 0, so the index steps back to meet it.
        --i;
    }
}
