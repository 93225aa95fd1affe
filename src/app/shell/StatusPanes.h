// CStatusPanes: the status bar as the frame's timers and handlers change it: the board of pane
// 0, the alert and receive indicators, the status text with its progress bar, and the clock.
// The status bar implements it; the frame core works without one. User-interface thread only.
#pragma once

#include <string>

class CStatusPanes {
public:
    virtual ~CStatusPanes() = default;

    // Pane 0 repaints (its status texts or a board security changed).
    virtual void RepaintBoard() = 0;
    // Pane 1: blinking image 0 or 1, or the idle image (-1).
    virtual void ShowAlertImage(int image) = 0;
    // Pane 2: the idle image, or while quotes arrive receive image 0 or 1 over a repainted bar.
    virtual void ShowReceiveState(bool receiving, int image) = 0;
    // Pane 3: the last updated security in the colour of its change (1 rise, -1 fall, 0 flat).
    virtual void ShowLastChange(const std::string& text, int sign) = 0;
    // Pane 3's progress bar at position of total; a position at the total ends it.
    virtual void ShowProgress(int position, int total) = 0;
    // Pane 4: the local time "HH:MM:SS".
    virtual void ShowClock(const std::string& text) = 0;
};
