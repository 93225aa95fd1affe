// CAlphaBlend: makes a top-level window translucent. Switched on, the window is layered with
// the opacity level x 70 / 100 (so at most 178 of 255); switched off it is opaque again. Holds the
// window's handle only; user-interface thread only.
#pragma once

#include "platform/ui/UiTypes.h"

class CWnd;

class CAlphaBlend {
public:
    static constexpr int kMaxLevel = 255;

    CAlphaBlend() = default;
    CAlphaBlend(HWND hWnd, int nLevel);
    CAlphaBlend(CWnd* pWnd, int nLevel);
    virtual ~CAlphaBlend() = default;

    // 0, the window kept, for one that does not exist.
    BOOL SetWindow(HWND hWnd);
    BOOL SetWindow(CWnd* pWnd);
    // 0, the level kept, outside 0 to 255; applied at once when switched on.
    BOOL SetLevel(int nLevel);
    int GetLevel() const { return m_nLevel; }
    void Enable(BOOL bEnable = TRUE);
    BOOL IsEnabled() const { return m_bEnabled; }
    // SetWindow, SetLevel, then Enable; 0 when either of the first two fails.
    BOOL Apply(HWND hWnd, int nLevel, BOOL bEnable);

private:
    HWND m_hWnd = nullptr;
    int m_nLevel = 0;
    BOOL m_bEnabled = FALSE;
};
