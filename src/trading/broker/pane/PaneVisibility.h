// Whether a docking pane of the frame was showing when the program last closed, kept where the
// frame keeps its window state ("NewFrameSettings", cleared with it), so a pane the user hid
// stays hidden at the next start.
#pragma once

#include "platform/base/WinTypes.h"

// The saved state of the pane with that bar id; bDefault before any was saved.
bool LoadPaneShown(UINT nBarId, bool bDefault);
void SavePaneShown(UINT nBarId, bool bShown);
