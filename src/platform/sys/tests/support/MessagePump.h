// Runs the calling thread's window messages until a condition holds, for tests that wait for
// socket notices; gives up after the limit. Works on any thread, the Qt application's too.
#pragma once

#include <functional>

#include "platform/base/WinTypes.h"

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD nLimitMs = 10000);
// Runs what arrives during nMs, for a test that shows nothing more comes.
void PumpMessagesFor(DWORD nMs);
