// The system option sheet's place in the shell: the main frame's "系統選項" runs it and redoes
// what the confirmed changes ask for. The program keeps this object through the symbol below
// (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "settings/OptionSheet.h"

namespace {

tagOPTION_SHEET_RESULT RunOptionSheet(CWnd* parent)
{
    COptionSheet sheet(parent);
    tagOPTION_SHEET_RESULT result;
    result.bOk = sheet.DoModal() == IDOK;
    if (result.bOk) {
        const tagOPTION_CHANGES& changes = sheet.GetChanges();
        result.bDataChanged = changes.bData;
        result.bLookChanged = changes.bColors || changes.bFonts;
    }
    return result;
}

}  // namespace

extern "C" const bool lanwisp_option_sheet_registration = [] {
    CWindowRegistry::SetOptionSheet(RunOptionSheet);
    return true;
}();
