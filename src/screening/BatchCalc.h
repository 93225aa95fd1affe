// Whether a batch calculation (a screening, a back-test, an optimisation) runs on its thread:
// those threads set and clear it; the main frame greys the commands that would start another
// one, and the quote list refuses to close meanwhile. Any thread.
#pragma once

#include <atomic>

std::atomic<bool>& BatchCalcRunning();
