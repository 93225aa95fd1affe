// CSelfDataDefine: the definition record, the files' names and the values in memory.
#include "datamanager/SelfDataDefine.h"

#include <algorithm>
#include <filesystem>

#include "BaseObject/Stk.h"
#include "Wfl/ValueType.h"
#include "datamanager/DaySeriesOnBars.h"
#include "foundation/FileHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"

IMPLEMENT_SERIAL(CSelfDataDefine, CExtDataDefine, 1)

namespace {

constexpr int kDayGranularity = 8;

bool IsLink(const std::string& path)
{
    // symlink_status looks at the link itself, where status would follow it to its target. A path
    // that does not exist counts as no link.
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(MapPath(path), ec));
}

}  // namespace

CSelfDataDefine::CSelfDataDefine() : m_Series(sizeof(tagESTDATA), kSeriesRoom * static_cast<int>(sizeof(tagESTDATA)))
{
    // The inherited source index holds the set's kind; GetKind and SetKind work on it.
    m_nSourceIndex = kNumber;
    m_Series.SetKind(kDayGranularity);
}

CSelfDataDefine::~CSelfDataDefine() = default;

void CSelfDataDefine::Serialize(CArchive& ar)
{
    // Calls CBaseObject directly, passing over CExtDataDefine, whose fields are stored only for an
    // indicator link. Kind and link must be read first, because HasIndicatorLink decides from them
    // whether more follows in the archive.
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_strName << m_nSourceIndex << m_strDescription << m_nLink;
    } else {
        UINT version = 0;
        ar >> version >> m_strName >> m_nSourceIndex >> m_strDescription >> m_nLink;
    }
    if (!HasIndicatorLink())
        return;
    // The link's record names the set again; the set's own name is the one that counts.
    const std::string name = m_strName;
    CExtDataDefine::Serialize(ar);
    m_strName = name;
}

std::string CSelfDataDefine::GetFilePath(const CStk* stk) const
{
    if (!IsValidFileName(m_strName.c_str()))
        return {};
    const std::string base = m_strFolder + m_strName;
    switch (GetKind()) {
    case kNumber: return base + ".DDT";
    case kText: return base + ".SDT";
    case kSeries: return base + ".ADT";
    case kStkSeries: {
        // DeleteFiles and SaveData ask without a security to get the subfolder itself.
        if (stk == nullptr)
            return base;
        const std::string label = stk->GetStkLabel();
        return IsValidFileName(label.c_str()) ? base + "\\" + label + ".ADT" : std::string();
    }
    default: return {};
    }
}

bool CSelfDataDefine::DeleteFiles(const CStk* stk)
{
    const std::string path = GetFilePath(stk);
    if (path.empty())
        return false;
    if (GetKind() != kStkSeries)
        return CFile::Remove(path);
    // A subfolder that is a link leads out of the SelfData folder: nothing is deleted through it.
    const std::string folder = GetFilePath(nullptr);
    if (IsLink(folder))
        return false;
    if (stk != nullptr)
        return CFile::Remove(path);
    DeleteDirTree(folder);
    // Success is judged by the folder being gone, so a folder that never existed also counts as
    // deleted.
    return !CFile::Exists(folder);
}

// Empties only the container of the current kind and leaves m_bLoaded as it is; LoadData clears
// that flag itself before calling this.
void CSelfDataDefine::ClearData()
{
    switch (GetKind()) {
    case kNumber: m_aNumbers.clear(); break;
    case kText: m_aTexts.clear(); break;
    default: m_Series.SetCount(0); break;
    }
}

// Compares object addresses, not labels, so the caller must pass the same object the entry holds.
int CSelfDataDefine::FindEntry(const CStk& stk) const
{
    auto index = [&stk](const auto& entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].stk.get() == &stk)
                return static_cast<int>(i);
        return -1;
    };
    if (GetKind() == kNumber)
        return index(m_aNumbers);
    return GetKind() == kText ? index(m_aTexts) : -1;
}

int CSelfDataDefine::FindEntry(time32_t t, bool floor) const
{
    return m_Series.FindTime(t, floor ? 1 : 0, 0);
}

// With records at 09:00 and 15:00 of one day and t at 12:00, the search gives index 0 and the loop
// moves on to 1. No time there equals t, so the record goes in between. With sameDay the loop is
// skipped, index 0 matches by date, and replace decides between overwriting it and returning -1.
int CSelfDataDefine::SetSeriesValue(time32_t t, float v, bool replace, bool sameDay)
{
    const tagESTDATA record{t, v};
    int i = FindEntry(t, false);
    // Nothing lies on or after t, so the new record is the latest and goes to the end.
    if (i < 0)
        return m_Series.InsertAt(m_Series.GetCount(), &record, 1);
    // The search stops at the first record of t's period: earlier ones of that period stay
    // before the new record, so the series keeps its time order.
    if (!sameDay)
        while (i < m_Series.GetCount() && m_Series.GetTimeAt(i) < t) ++i;
    const bool matches = i < m_Series.GetCount()
                         && (sameDay ? TimeToDateInt(m_Series.GetTimeAt(i), 1) == TimeToDateInt(t, 1)
                                     : m_Series.GetTimeAt(i) == t);
    if (!matches)
        return m_Series.InsertAt(i, &record, 1);
    if (!replace)
        return -1;
    // The whole record is replaced, its time included, so a sameDay match takes over t as well.
    return m_Series.SetRecords(i, &record, 1);
}

void CSelfDataDefine::SortByStock()
{
    // Entries without a security compare as an empty label and come first; the stable sort keeps
    // entries of equal label in their previous order.
    auto byLabel = [](const auto& a, const auto& b) {
        return (a.stk != nullptr ? a.stk->GetStkLabel() : std::string())
               < (b.stk != nullptr ? b.stk->GetStkLabel() : std::string());
    };
    std::stable_sort(m_aNumbers.begin(), m_aNumbers.end(), byLabel);
    std::stable_sort(m_aTexts.begin(), m_aTexts.end(), byLabel);
}

std::string CSelfDataDefine::GetStockText(const CStk& stk)
{
    if (GetKind() != kText)
        return {};
    // A text set has one file for all securities, so none is needed to load it. The result can be
    // ignored: a failed load leaves no texts, and the search then finds nothing.
    LoadData(nullptr);
    const int i = FindEntry(stk);
    return i < 0 ? std::string() : m_aTexts[static_cast<size_t>(i)].text;
}

int CSelfDataDefine::FillFormulaArray(float* values, const tagHISDATA* bars, int barCount, const StkHandle& stk)
{
    if (GetKind() == kText || values == nullptr || bars == nullptr || barCount <= 0 || stk == nullptr)
        return -1;
    LoadData(stk);
    // A failed load leaves the series empty, which gives -1 here.
    if (GetKind() != kNumber)
        return m_Series.GetCount() > 0 ? LaySeriesOnBarsByDay(m_Series, values, bars, barCount) : -1;
    const int i = FindEntry(*stk);
    // A stored kNoValue counts like a missing entry, and the output array is left untouched.
    if (i < 0 || m_aNumbers[static_cast<size_t>(i)].value == kNoValue)
        return -1;
    std::fill(values, values + barCount, m_aNumbers[static_cast<size_t>(i)].value);
    return 0;
}
