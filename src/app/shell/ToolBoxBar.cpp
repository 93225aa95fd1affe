#include "app/shell/ToolBoxBar.h"

IMPLEMENT_DYNAMIC(CToolBoxBar, CDockablePane)
