// The extended-data manager's actions in the running program: the definition dialog, the
// computation over the shared document's recall, the removal of every market's extended-data
// files and the reload broadcast to the views. User-interface thread only.
#pragma once

#include "datamanager/dialogs/ExtDataManageModel.h"

class CWnd;

tagEXTDATA_ACTIONS ProgramExtDataActions(CWnd* parent);
