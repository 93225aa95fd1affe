// The close procedure of a frame's print preview. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CFrameWnd;

// Closes the print preview of the view in the frame's first pane; 0 always.
BOOL ClosePreviewPane(CFrameWnd* pFrame);
