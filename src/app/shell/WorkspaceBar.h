// CWorkspaceBar: the management pane ("管理面板"), docked at the frame's left. Its trees of
// blocks, formulas and drawings come with the pane's own parts; until then it is empty.
#pragma once

#include "platform/ui/DockablePane.h"

class CWorkspaceBar : public CDockablePane {
    DECLARE_DYNAMIC(CWorkspaceBar)
};
