// CSelfDataManage: the series the quote driver supplies.
#include "datamanager/SelfDataManage.h"

#include "foundation/DebugOutput.h"
#include "platform/base/File.h"

namespace {

constexpr int kMinuteGranularity = 3;

}  // namespace

bool CSelfDataManage::FindSystemSeries(const std::string& name, const StkHandle& stk, time32_t& lastPoint)
{
    // When the set is not found, lastPoint keeps whatever the caller had in it.
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    CSelfDataDefine* set = FindByName(name, CSelfDataDefine::kSeries);
    if (set == nullptr)
        return false;
    set->m_Series.SetKind(kMinuteGranularity);
    // A series that already holds points is not read again, so the time reported below comes from
    // memory.
    if (set->m_Series.GetCount() == 0)
        set->LoadData(stk);
    const int count = set->m_Series.GetCount();
    lastPoint = count > 0 ? set->m_Series.GetTimeAt(count - 1) : 0;
    return true;
}

bool CSelfDataManage::AddSystemSeries(const std::string& name, const std::string& description)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // CreateSet does not refuse a name in use, so the check is made here, under the same lock as
    // the creation.
    if (FindByName(name, CSelfDataDefine::kSeries) != nullptr)
        return false;
    CSelfDataDefine* set = CreateSet(name, CSelfDataDefine::kSeries);
    if (set == nullptr)
        return false;
    // The definition is changed in memory only; it reaches the definitions file with the next
    // Save().
    set->m_strDescription = description;
    set->m_nLink = CSelfDataDefine::kNoLink;
    set->m_Series.SetKind(kMinuteGranularity);
    return true;
}

bool CSelfDataManage::StoreSystemSeries(const std::string& name, const StkHandle& stk,
                                        const std::vector<tagESTDATA>& points)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    CSelfDataDefine* set = FindByName(name, CSelfDataDefine::kSeries);
    if (set == nullptr)
        return false;
    // A file that could not be read is not written over with the new points alone.
    if (!set->LoadData(stk) && CFile::Exists(set->GetFilePath(stk.get()))) {
        // Reached only when the load failed although the file exists. With no file yet, a first
        // store carries on and writes one.
        OutputDebugLine("Self-defined data: the series " + name + " keeps its unreadable file; new points dropped");
        return false;
    }
    // The points are laid over the loaded ones in memory, and the file is then written once for
    // all of them.
    for (const tagESTDATA& point : points) set->SetSeriesValue(point.time, point.value, true, false);
    return set->SaveData(stk);
}
