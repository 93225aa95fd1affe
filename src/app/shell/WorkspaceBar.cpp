#include "app/shell/WorkspaceBar.h"

IMPLEMENT_DYNAMIC(CWorkspaceBar, CDockablePane)
