// CTransparentWnd: the assistant sprite "精靈助手" that the status window folds into: a frameless,
// topmost 35 x 31 pop-up whose outline follows its picture (the picture's top-left colour is left
// out). Idle, it refreshes its still picture and, when the option "精靈助手操作提示" is on, shows
// a random line of Tips.TXT (installation folder) in a balloon every twelve seconds; dragged, it
// follows the pointer with a ten-frame hop; a click (or double click) posts the main window's
// command that reopens the status window, and the sprite goes. Its owner, the status window,
// sets m_pOwner before Create and hears of every move. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/Wnd.h"
#include "widgets/TipWnd.h"

class CStatusInfoDlg;

class CTransparentWnd : public CWnd {
public:
    static constexpr UINT_PTR kIdleTimer = 1;
    static constexpr UINT_PTR kDragTimer = 2;
    static constexpr UINT kFirstIdleMs = 20;
    static constexpr UINT kIdleMs = 6000;
    static constexpr UINT kDragMs = 100;
    static constexpr int kCounterWrap = 80;
    static constexpr UINT kTipShowMs = 8000;
    static constexpr const char* kNoTips = "tips.txt不存在或為空";

    // Reads the tips.
    CTransparentWnd();

    BOOL Create(LPCTSTR lpszTitle, const RECT& rect);

    // The picture shown (a bitmap resource id), the counter and the last tip shown.
    UINT GetPicture() const { return m_nPicture; }
    int GetCounter() const { return m_nCounter; }
    const std::string& GetLastTip() const { return m_strLastTip; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CStatusInfoDlg* m_pOwner = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMove(int x, int y);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void OnIdleTick();
    void OnDragTick();
    void ShowPicture(UINT nID);
    // The window's region: the picture without the pixels of its top-left colour.
    void UpdateShape();
    void ShowTip();
    // Posts the command that brings the status window back, and goes.
    void GiveBack();

    CBitmap m_picture;
    UINT m_nPicture = 0;
    int m_nCounter = 0;
    BOOL m_bDragging = FALSE;
    CPoint m_ptGrab{0, 0};
    CPoint m_ptPress{0, 0};
    CTipWnd m_tip;
    std::vector<std::string> m_tips;
    std::string m_strLastTip;
};
