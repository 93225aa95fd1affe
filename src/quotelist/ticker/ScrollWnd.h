// CScrollWnd: the ticker window "跑馬燈", a small frame without a caption that stays above the
// other windows: the settings button at its left edge and the scrolling strip beside it. Its
// body drags the window, the pointer over it pauses the strip, a right click shows "設定" and
// "關閉". It keeps its size and place in the "ScrollMsg" options and tells its parent (the main
// frame) with WM_TICKER_NOTIFY when the user closes it. The program keeps one object for the
// run (Instance) whose window exists only while shown. User-interface thread only.
#pragma once

#include "platform/base/Point.h"
#include "quotelist/ticker/ScrollCtrl.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

class CFont;

class CScrollWnd : public CModelessDialog {
public:
    explicit CScrollWnd(CWnd* pParent);

    // The program's window object, made with the main frame as its parent on first use.
    static CScrollWnd* GetInstance();
    static CScrollWnd& Instance(CWnd* pMainWnd);
    static void ReleaseInstance();
    // The program-wide font of the ticker text.
    static CFont& TickerFont();

    // The frame's command: closes a shown window, else shows it without taking the focus;
    // "Show" follows.
    void Toggle();
    bool IsShown() const;
    // The content, direction and interval of the options into the strip.
    void ApplyOptions();
    CScrollCtrl& GetTicker() { return m_ticker; }

    BOOL OnInitDialog() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnDestroy();
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSettings();
    void OnCloseTicker();

private:
    DECLARE_MESSAGE_MAP()

    // Topmost without activation, size (width cut to the screen) and place, moved left so that
    // it ends on the screen.
    void PlaceOnScreen(int left, int top, int width, int height);
    CRect TickerRect() const;

    CMyButton m_btnOptions;
    CScrollCtrl m_ticker;
    bool m_bTrackPlace = false;
    bool m_bLeaveAsked = false;
};
