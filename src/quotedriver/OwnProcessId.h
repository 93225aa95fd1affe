// The id of the running process, which the channel puts into its slot and its table names.
// Read once from the system's process folder; 0 when it cannot be had. Thread-safe.
#pragma once

#include "platform/base/WinTypes.h"

DWORD GetOwnProcessId();
