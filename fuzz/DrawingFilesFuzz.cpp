// The drawing store's files as found in the user folder: the first byte picks Draw.DRW (even) or
// DrawParam.DPR (odd), the rest is the file. What reads is saved and read back by a new store with
// as many lists (or tool defaults) as the first read.
#include "FuzzEntries.h"
#include "drawing/StkDrawObjects.h"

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
                         : second.GetListCount() == first.GetListCount(),
                  "saved drawings read back otherwise");
    }
    ForgetUiCalls();
    return 0;
}
