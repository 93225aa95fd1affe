// The lunar calendar in the shell: the frame's "陰陽日曆" (the menu, the toolbox and the clock
// pane of the status bar) opens it modally. The program keeps this object through the symbol
// below (this folder's CMakeLists.txt).
#include "analysis/market/dialogs/CalendarDlg.h"
#include "app/WindowRegistry.h"
#include "res/AnalysisToolsRes.h"

namespace {

void OpenCalendar(CWnd& frame)
{
    CCalendarDlg dlg(&frame);
    dlg.DoModal();
}

}  // namespace

extern "C" const bool lanwisp_lunar_calendar_registration = [] {
    CWindowRegistry::RegisterCommand(ID_LUNAR_CALENDAR, {OpenCalendar, {}, {}, {}});
    return true;
}();
