/*
 * Keeps drawings as one list per security, period and name, plus a default parameter record per
 * drawing kind, and stores the two sets in separate files. Loading reads into temporary lists,
 * then filters each one and ties it to its security; lists whose security is not known yet wait
 * for OfferNewLabels. Changes to drawings and to defaults set separate flags, which SaveModified
 * checks and a successful save clears. Callers get plain pointers to lists the store owns, valid
 * until the list is removed or the store is cleared.
 */
#include "drawing/StkDrawObjects.h"

#include <algorithm>
#include <climits>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "alerts/Alert.h"
#include "app/GlobalSettings.h"
#include "drawing/DrawArchive.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CStkDrawObjects, CObject, 1)

namespace {

constexpr int kIntradayPeriods[] = {1, 2};
constexpr int kDayCycle = 8;
constexpr const char* kDrawSaveFailed = "畫線保存失敗!";  // the old file stays as it was

// Load and LoadParams probe with this first, so a file that cannot be opened leaves what is in
// memory untouched.
bool CanOpen(const std::string& path)
{
    CFile file;
    return file.Open(path, CFile::modeRead);
}

}  // namespace

CStkDrawObjects::CStkDrawObjects() = default;

CStkDrawObjects::~CStkDrawObjects() = default;

// ---- files and folders

void CStkDrawObjects::SetFolder(const std::string& userDataFolder)
{
    m_strFolder = userDataFolder;
    // Both file objects are built for a path under the old folder, so they are dropped and made
    // again on next use.
    m_drawFile.reset();
    m_paramFile.reset();
}

void CStkDrawObjects::SetFileName(const std::string& path)
{
    if (path != m_strFileName)
        m_drawFile.reset();
    m_strFileName = path;
}

std::string CStkDrawObjects::GetFilePath() const
{
    return m_strFileName.empty() ? m_strFolder + kFileDraw : m_strFileName;
}

std::string CStkDrawObjects::GetParamFilePath() const
{
    return m_strFolder + kFileDrawParam;
}

CUserDataFile& CStkDrawObjects::DrawFile()
{
    // Built on first use and rebuilt when the path differs, so the returned reference must not be
    // kept across SetFolder or SetFileName.
    if (!m_drawFile || m_drawFile->GetPath() != GetFilePath())
        m_drawFile = std::make_unique<CUserDataFile>(
            GetFilePath(), kFileTypeDraw,
            CUserDataFile::Options{.keepSecondBackup = true, .versionName = kDrawFileLabel,
                                   .backupFailure = kDrawSaveFailed});
    return *m_drawFile;
}

CUserDataFile& CStkDrawObjects::ParamFile()
{
    if (!m_paramFile || m_paramFile->GetPath() != GetParamFilePath())
        m_paramFile = std::make_unique<CUserDataFile>(
            GetParamFilePath(), kFileTypeDrawParam,
            CUserDataFile::Options{.versionName = kDrawParamFileLabel, .noBackup = true});
    return *m_paramFile;
}

const CStkData* CStkDrawObjects::StkData() const
{
    return m_pStkData ? m_pStkData : GetStkData();
}

// ---- lists

CChartDrawObjects* CStkDrawObjects::Find(const StkHandle& stk, int period, const std::string& name) const
{
    // All three parts must match; null is a normal answer and means that there is no such list
    // yet.
    for (const auto& list : m_arrCharts)
        if (list->m_stk == stk && list->m_nPeriod == period && list->m_strName == name)
            return list.get();
    return nullptr;
}

CChartDrawObjects* CStkDrawObjects::Add(const StkHandle& stk, int period, const std::string& name)
{
    // Does not look for an existing list: callers use Find or FindSameList first, or a duplicate
    // would hide behind the earlier list. Setting m_bModified is left to the caller too.
    auto list = std::make_unique<CChartDrawObjects>();
    list->SetStock(stk);
    list->m_nPeriod = period;
    list->m_strName = name;
    m_arrCharts.push_back(std::move(list));
    if (m_listsChanged) m_listsChanged();
    return m_arrCharts.back().get();
}

void CStkDrawObjects::Remove(CChartDrawObjects* list)
{
    // Erasing destroys the list, so the caller's pointer is dead afterwards; m_listsChanged is
    // called just when something was erased.
    if (std::erase_if(m_arrCharts, [&](const auto& l) { return l.get() == list; }) > 0 && m_listsChanged) m_listsChanged();
}

void CStkDrawObjects::RemoveAll()
{
    m_arrCharts.clear();
    if (m_listsChanged) m_listsChanged();
}

void CStkDrawObjects::RemoveAllParams()
{
    m_arrParams.clear();
}

// The list of the same security (for one without a security, the same key), period and name.
CChartDrawObjects* CStkDrawObjects::FindSameList(const CChartDrawObjects& list) const
{
    for (const auto& other : m_arrCharts) {
        // Two lists without a security match by key label; a list with a security does not match
        // one without, even under the same label.
        const bool sameStock = list.m_stk ? other->m_stk == list.m_stk
                                          : !other->m_stk && other->GetKeyLabel() == list.GetKeyLabel();
        if (sameStock && other->m_nPeriod == list.m_nPeriod && other->m_strName == list.m_strName)
            return other.get();
    }
    return nullptr;
}

CChartDrawObjects* CStkDrawObjects::Import(const CChartDrawObjects& source, BOOL replace, BOOL temporary)
{
    CChartDrawObjects* list = FindSameList(source);
    if (!list) {
        list = Add(source.m_stk, source.m_nPeriod, source.m_strName);
        // Add sets the security, period and name, so the id has to be copied separately.
        list->m_id = source.m_id;
    } else if (replace) {
        list->RemoveAll();
    }
    list->Merge(source, temporary);
    list->m_bImported = 1;
    // A temporary import must not cause a save by itself.
    if (!temporary)
        m_bModified = 1;
    return list;
}

BOOL CStkDrawObjects::ImportFile(const std::string& path, BOOL replace, BOOL temporary)
{
    const std::unique_ptr<CStkDrawObjects> source = OpenForImport(path);
    if (!source)
        return FALSE;
    for (const auto& list : source->m_arrCharts)
        Import(*list, replace, temporary);
    return TRUE;
}

std::unique_ptr<CStkDrawObjects> CStkDrawObjects::OpenForImport(const std::string& path) const
{
    // A store of its own reads the file, so the user's file is never set aside or saved over.
    auto source = std::make_unique<CStkDrawObjects>();
    // Set before Load, because AdoptLoadedList needs the security data to resolve each list.
    source->SetStkData(StkData());
    source->SetFileName(path);
    if (!source->Load(TRUE))
        return nullptr;
    return source;
}

// ---- defaults and use counts

std::unique_ptr<CDrawObject> CStkDrawObjects::CreateDrawObject(int kind) const
{
    auto drawing = std::make_unique<CDrawObject>(kind);
    ApplyDefaultParams(*drawing);
    // A new line never starts with an alert; the alert command sets it.
    if (kind == DRAW_LINE)
        drawing->m_fParams[0] = 0;
    return drawing;
}

CDrawParam* CStkDrawObjects::FindParam(int kind) const
{
    for (const auto& param : m_arrParams)
        if (param->m_nKind == kind)
            return param.get();
    return nullptr;
}

void CStkDrawObjects::ApplyDefaultParams(CDrawObject& drawing) const
{
    if (const CDrawParam* param = FindParam(drawing.m_nKind))
        param->ApplyTo(drawing);
}

void CStkDrawObjects::SetDefaultParams(const CDrawObject& drawing)
{
    // There is at most one record per kind: a second call for the same kind overwrites the first.
    CDrawParam* param = FindParam(drawing.m_nKind);
    if (!param) {
        m_arrParams.push_back(std::make_unique<CDrawParam>());
        param = m_arrParams.back().get();
    }
    param->CopyFrom(drawing);
    m_bParamsModified = 1;
}

void CStkDrawObjects::CountUse(int kind)
{
    CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    // The kind is the index into the counters, so one outside 0 to kDrawUseCounts - 1 is not
    // counted.
    if (settings && kind >= 0 && kind < kDrawUseCounts)
        ++settings->DrawTypeCount[kind];
}

CChartDrawObjects* CStkDrawObjects::AddDrawing(const StkHandle& stk, int period, const std::string& name,
                                               std::unique_ptr<CDrawObject> drawing)
{
    CChartDrawObjects* list = Find(stk, period, name);
    if (!list)
        list = Add(stk, period, name);
    drawing->PointsFromPixels();
    // The kind is read before the move below, after which drawing is empty.
    CountUse(drawing->m_nKind);
    list->Add(std::move(drawing));
    m_bModified = 1;
    return list;
}

bool CStkDrawObjects::RemoveDrawing(CChartDrawObjects* list, const CDrawObject* drawing)
{
    if (!list || !list->Delete(drawing))
        return false;
    // The last drawing takes its list with it, so the caller's list pointer may be dead once this
    // returns.
    if (list->GetCount() == 0)
        Remove(list);
    m_bModified = 1;
    return true;
}

// ---- alerts and new securities

BOOL CStkDrawObjects::RegisterTrendLineAlerts(CAlert* alerts)
{
    m_nTrendAlerts = 0;
    if (!alerts)
        alerts = CProgramObject<CAlert>::Get();
    if (!alerts)
        return FALSE;
    for (const auto& list : m_arrCharts) {
        if (!list->m_stk)
            continue;
        for (const auto& drawing : list->m_arrDraw) {
            // Parameter 0 of a line switches its alert and is cut to an integer: 0.5 still counts
            // as no alert.
            if (drawing->m_nKind != DRAW_LINE || static_cast<int>(drawing->m_fParams[0]) == 0)
                continue;
            alerts->AddTrendLineAlert(drawing.get(), list->m_stk, list->m_nPeriod);
            ++m_nTrendAlerts;
        }
    }
    return m_nTrendAlerts > 0;
}

BOOL CStkDrawObjects::HasPendingStock(const std::set<std::string>& labels) const
{
    return std::any_of(m_arrCharts.begin(), m_arrCharts.end(),
                       [&](const auto& list) { return !list->m_stk && labels.count(list->GetKeyLabel()) > 0; });
}

BOOL CStkDrawObjects::OfferNewLabels(const std::vector<std::string>& labels)
{
    const std::set<std::string> added(labels.begin(), labels.end());
    const CStkData* store = StkData();
    if (!store || !HasPendingStock(added))
        return FALSE;
    BOOL resolved = FALSE;
    // The loop goes on after the first hit, because lists of several periods or names can wait for
    // the same security.
    for (const auto& list : m_arrCharts)
        if (!list->m_stk && added.count(list->GetKeyLabel()) > 0 && list->ResolveStock(*store))
            resolved = TRUE;
    return resolved;
}

// ---- start-up and close

void CStkDrawObjects::LoadAtStartup()
{
    LoadParams();
    Load(TRUE);
}

void CStkDrawObjects::SaveModified()
{
    // Each flag outlives a failed save, so the next call tries again.
    if (m_bModified)
        Save();
    if (m_bParamsModified)
        SaveParams();
}

// ---- Draw.DRW

BOOL CStkDrawObjects::Load(BOOL clear)
{
    if (!CanOpen(GetFilePath()))
        return FALSE;
    // Without clear the file's lists join those in memory, and AdoptLoadedList skips one that
    // already exists, so the list in memory wins.
    if (clear)
        RemoveAll();
    m_nTrendAlerts = 0;
    // Serialize takes the lists only once the whole file was read: damage keeps none of them.
    const bool loaded = DrawFile().Load([&](CArchive& ar) { Serialize(ar); }, [] {}) == CUserDataFile::LoadResult::Loaded;
    // AdoptLoadedList adds lists without reporting them, so this one call covers them all; it is
    // made after a failed load too.
    if (m_listsChanged) m_listsChanged();
    return loaded ? TRUE : FALSE;
}

BOOL CStkDrawObjects::LoadDefault()
{
    SetFileName({});
    return Load(TRUE);
}

BOOL CStkDrawObjects::Save()
{
    if (!DrawFile().Save([&](CArchive& ar) { Serialize(ar); }))
        return FALSE;
    m_bModified = 0;
    return TRUE;
}

BOOL CStkDrawObjects::ExportLists(const std::string& path, const std::vector<CChartDrawObjects*>& lists) const
{
    CUserDataFile file(path, kFileTypeDraw, CUserDataFile::Options{.versionName = kDrawFileLabel, .noBackup = true});
    return file.Save([&](CArchive& ar) {
        // This must stay the same layout as Serialize writes, since OpenForImport reads exported
        // files through Serialize.
        ar << kVersion << m_nReserved << static_cast<int>(lists.size());
        for (CChartDrawObjects* list : lists)
            list->Serialize(ar);
    }) ? TRUE : FALSE;
}

void CStkDrawObjects::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_nReserved << static_cast<int>(m_arrCharts.size());
        for (const auto& list : m_arrCharts)
            list->Serialize(ar);
        return;
    }
    UINT version = 0;
    int reserved = 0;
    ar >> version >> reserved;
    std::vector<std::unique_ptr<CChartDrawObjects>> lists;
    ReadLists(ar, lists);
    m_nReserved = reserved;
    for (auto& list : lists)
        AdoptLoadedList(std::move(list));
}

void CStkDrawObjects::ReadLists(CArchive& ar, std::vector<std::unique_ptr<CChartDrawObjects>>& lists)
{
    const int count = ReadDrawCount(ar, INT_MAX);
    for (int i = 0; i < count; ++i) {
        auto list = std::make_unique<CChartDrawObjects>();
        list->Serialize(ar);
        lists.push_back(std::move(list));
    }
}

void CStkDrawObjects::AdoptLoadedList(std::unique_ptr<CChartDrawObjects> list)
{
    // The empty check comes first because IsOutdatedIntraday looks at the first drawing.
    if (list->GetCount() == 0 || IsOutdatedIntraday(*list))
        return;
    const CStkData* store = StkData();
    if (!store || !list->ResolveStock(*store)) {
        // An unresolved list is dropped only when its market already has securities. Otherwise it
        // stays without one, so that OfferNewLabels can resolve it once its label arrives. The
        // flag set on a drop makes SaveModified write the file without that list.
        if (IsMarketLoaded(*list)) {
            // The security is gone from its market: its drawings go with it.
            m_bModified = 1;
            return;
        }
    }
    // Must follow ResolveStock, as a list with a security is compared by security and not by key
    // label. The list that was there first stays.
    if (FindSameList(*list))
        return;
    m_arrCharts.push_back(std::move(list));
}

bool CStkDrawObjects::IsOutdatedIntraday(const CChartDrawObjects& list) const
{
    if (std::find(std::begin(kIntradayPeriods), std::end(kIntradayPeriods), list.m_nPeriod) == std::end(kIntradayPeriods))
        return false;
    // The first point of the first drawing decides for the whole list, and a first drawing without
    // points keeps it. GetAt(0) needs a list that is not empty, which AdoptLoadedList checks.
    const CDrawObject& first = *list.GetAt(0);
    return first.m_nPoints > 0 && CompareTimeInCycle(first.m_tTime[0], Time32Now(), kDayCycle, 0) < 0;
}

bool CStkDrawObjects::IsMarketLoaded(const CChartDrawObjects& list) const
{
    const CStkData* store = StkData();
    const CStkMarket* market = store ? store->FindMarket(GetStkMarket(list.m_id)) : nullptr;
    return market && market->GetStkCount() > 0;
}

// ---- DrawParam.DPR

BOOL CStkDrawObjects::LoadParams()
{
    if (!CanOpen(GetParamFilePath()))
        return FALSE;
    RemoveAllParams();
    std::vector<std::unique_ptr<CDrawParam>> params;
    // On failure the callback empties the partly read records, so the defaults end up empty rather
    // than half read.
    const auto result = ParamFile().Load([&](CArchive& ar) { ReadParams(ar, params); }, [&] { params.clear(); });
    m_arrParams = std::move(params);
    return result == CUserDataFile::LoadResult::Loaded;
}

void CStkDrawObjects::ReadParams(CArchive& ar, std::vector<std::unique_ptr<CDrawParam>>& params)
{
    const int count = ReadDrawCount(ar, INT_MAX);
    // Records past kMaxDrawParamRecords stay unread, so even a huge count in the file gives no
    // more than that many.
    for (int i = 0; i < std::min(count, kMaxDrawParamRecords); ++i) {
        auto param = std::make_unique<CDrawParam>();
        param->Serialize(ar);
        params.push_back(std::move(param));
    }
}

BOOL CStkDrawObjects::SaveParams()
{
    const bool written = ParamFile().Save([&](CArchive& ar) {
        // The count comes first and the records after it, the order ReadParams expects.
        ar << static_cast<int>(m_arrParams.size());
        for (const auto& param : m_arrParams)
            param->Serialize(ar);
    });
    if (!written)
        return FALSE;
    m_bParamsModified = 0;
    return TRUE;
}
