// CStatusPanes: the status bar as the frame's timers and handlers change it: the clock pane and
// the receive indicator. The status bar implements it; the frame core works without one.
// User-interface thread only.
#pragma once

#include <string>

class CStatusPanes {
public:
    virtual ~CStatusPanes() = default;

    // Pane 4: the local time "HH:MM:SS", repainted.
    virtual void ShowClock(const std::string& text) = 0;
    // Pane 2: the idle image, or while quotes arrive receive image 0 or 1 over a repainted bar.
    virtual void ShowReceiveState(bool receiving, int image) = 0;
};
