// The drawing store's files as found in the user folder: the first byte picks Draw.DRW (even) or
// DrawParam.DPR (odd), the rest is the file. What reads is saved and read back by a new store with
// the same tool defaults, or the same lists of a period kind (a list of none is saved as its head
// only, so its drawings do not come back).
#include "FuzzEntries.h"
#include "drawing/ChartDrawObjects.h"
#include "drawing/StkDrawObjects.h"

namespace {

// Period kind and drawing count of each list a save keeps whole.
std::vector<std::pair<int, int>> KeptLists(const CStkDrawObjects& store)
{
    std::vector<std::pair<int, int>> lists;
    for (int i = 0; i < store.GetListCount(); ++i)
        if (const CChartDrawObjects* list = store.GetList(i); list->m_nPeriod >= 1)
            lists.emplace_back(list->m_nPeriod, list->GetCount());
    return lists;
}

}  // namespace

int FuzzDrawingFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    InstallDefaultSettings();
    const bool params = (data[0] & 1) != 0;
    const std::string folder = FuzzFolder() + "/drawings/";
    CStkDrawObjects first;
    first.SetFolder(folder);
    PutFuzzFile(params ? first.GetParamFilePath() : first.GetFilePath(), data + 1, size - 1);
    if (params ? first.LoadParams() : first.Load(TRUE)) {
        FuzzCheck((params ? first.SaveParams() : first.Save()) == TRUE, "drawings that were read cannot be saved");
        CStkDrawObjects second;
        second.SetFolder(folder);
        FuzzCheck((params ? second.LoadParams() : second.Load(TRUE)) == TRUE, "saved drawings cannot be read");
        FuzzCheck(params ? second.m_arrParams.size() == first.m_arrParams.size()
                         : KeptLists(second) == KeptLists(first),
                  "saved drawings read back otherwise");
    }
    ForgetUiCalls();
    return 0;
}
