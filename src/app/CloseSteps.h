// tagCLOSE_STEPS: the frame's close sequence as the subsystems join it. After receiving has
// stopped and the close of day, while the windows and the store still stand, the saves run (the
// window layout as the last exit's, and what a subsystem keeps of its windows), joined under
// their names at their start-up places (EStartupPlace) and run in the reverse order of those;
// then the store is released, the modified stores are saved and closeWindow closes the frame
// window (without it the core's window is destroyed). The frame core installs its steps as the
// program's tagCLOSE_STEPS while it lives. User-interface thread only.
#pragma once

#include <functional>

#include "foundation/JoinList.h"

struct tagCLOSE_STEPS {
    CJoinList<void()> saves;
    std::function<void()> closeWindow;  // the frame's own
};
