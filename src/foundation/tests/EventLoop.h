// Runs the Qt event loop of the tests' main thread (which serves that thread's windows and
// timers) until done() holds or timeoutMs pass; the time-out is a safety net only. Returns done().
#pragma once

#include <functional>

bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000);
