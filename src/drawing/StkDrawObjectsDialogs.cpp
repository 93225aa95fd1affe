// The file dialogs of the drawing tree's commands.
#include "drawing/StkDrawObjects.h"

#include "platform/ui/FileDialog.h"

namespace {

// Lets the user pick a drawing file, makes it the store's file in use and then loads or saves it.
// Cancelling returns FALSE before the name or the lists are touched.
constexpr const char* kDrawExt = "DRW";

}  // namespace

BOOL CStkDrawObjects::OpenFile()
{
    CFileDialog dialog(TRUE, kDrawExt, GetFilePath().c_str(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kDrawFileFilter);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Set first, because Load reads the file in use.
    SetFileName(dialog.GetPathName());
    return Load(TRUE);
}

BOOL CStkDrawObjects::SaveAs()
{
    CFileDialog dialog(FALSE, kDrawExt, GetFilePath().c_str(), OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       kDrawFileFilter);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    SetFileName(dialog.GetPathName());
    return Save();
}
