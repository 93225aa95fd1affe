// CToolBoxBar: the toolbox pane ("工具箱"). Its pages of tools come with the pane's own parts;
// until then it is empty.
#pragma once

#include "platform/ui/DockablePane.h"

class CToolBoxBar : public CDockablePane {
    DECLARE_DYNAMIC(CToolBoxBar)
};
