// CPlayBar: the sound player's own small bar where the system's multimedia window stood: a
// play/stop button at its left and the file's progress beside it, redrawn twice a second. A click
// on the button stops a playing file (a stop by the user, not an end) or plays it again.
// User-interface thread only.
#pragma once

#include "platform/ui/Wnd.h"

class IMediaBackend;

class CPlayBar : public CWnd {
public:
    static constexpr int kWidth = 370;
    static constexpr int kHeight = 23;

    // A child of the parent at its place; the player is not owned and may change (SetPlayer).
    BOOL Create(CWnd* pParent, IMediaBackend* pPlayer);
    void SetPlayer(IMediaBackend* pPlayer) { m_pPlayer = pPlayer; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

private:
    DECLARE_MESSAGE_MAP()

    IMediaBackend* m_pPlayer = nullptr;
};
