// CHisExchangeProgress: one export or import run stepping over its securities or blocks. The data
// manager's pages share two values with every run: the progress bar to drive (null: none) and
// the stop flag they raise when the user cancels. User-interface thread.
#pragma once

#include "platform/sys/WndHandle.h"

void SetHisExchangeProgressBar(HWND bar);
HWND GetHisExchangeProgressBar();
void SetHisExchangeStop(bool stop);
bool IsHisExchangeStopped();

class CHisExchangeProgress {
public:
    // Sets the bar's range to 0 .. count (16 bits) and its position to 0.
    explicit CHisExchangeProgress(int count);
    CHisExchangeProgress(const CHisExchangeProgress&) = delete;
    CHisExchangeProgress& operator=(const CHisExchangeProgress&) = delete;

    // After each security or block: steps the bar, lets waiting messages through; false once the
    // stop flag is raised.
    bool Step();

private:
    HWND m_hBar;
};
