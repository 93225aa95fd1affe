/*
 * Supplies the runtime class data that CWinAppEx's dynamic declaration needs.
 */
#include "platform/ui/WinAppEx.h"

IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)
