// CMyTipWnd: the tip that views, lists and charts show beside the pointer once it has rested on a
// spot of theirs. The owner makes it (Create with itself), and on every mouse move calls HideTip,
// works out the text for the point and, when there is one, Enable(TRUE) and TrackPoint. The tip
// times the rest, then shows its lines (separated by "\r\n"; with more than one, the first is a
// title on a coloured band) and holds the mouse until the pointer leaves the rest square, a
// button is pressed or any key is struck. One tip at most shows in the whole program.
// The tip's font is the chart font of the chart look provider (the first display font), the
// stock GUI font while none is installed. User-interface thread only; the owner must outlive it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/HookApi.h"
#include "platform/ui/Wnd.h"

class CMyTipWnd : public CWnd {
public:
    static constexpr UINT_PTR kRestTimer = 1010;
    static constexpr COLORREF kTitleBand = 0xE0E030;

    CMyTipWnd();
    ~CMyTipWnd() override;
    CMyTipWnd(const CMyTipWnd&) = delete;
    CMyTipWnd& operator=(const CMyTipWnd&) = delete;

    // A hidden pop-up owned by pOwner; FALSE when it cannot be made.
    virtual BOOL Create(CWnd* pOwner);
    // The distance from the pointer to the tip, (10, 5) unless set.
    void SetOffset(int cx, int cy);
    // The rest, in milliseconds, before any tip shows (shared by all; 500 at start).
    static void SetShowDelay(int nMilliseconds);
    void Enable(BOOL bEnable);
    // point: in the owner's client coordinates. A new point starts the rest over; the same one
    // lets the rest run on.
    void TrackPoint(CPoint point, const std::string& text);
    void HideTip();
    // The tip shown now, or null.
    static CMyTipWnd* GetCurrentTip() { return s_pCurrent; }

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

private:
    DECLARE_MESSAGE_MAP()

    void ShowTip();
    std::vector<std::string> Lines() const;
    static void SelectTipFont(CDC& dc);
    static LRESULT KeyboardHook(int code, WPARAM wParam, LPARAM lParam);

    CWnd* m_pOwner = nullptr;
    std::string m_strText;
    CPoint m_ptOffset;
    CRect m_rcRest;
    CPoint m_ptRest{0, 0};
    BOOL m_bCreated = FALSE;
    BOOL m_bEnabled = FALSE;
    UINT_PTR m_nTimer = 0;

    static int s_nInstances;
    static int s_nShowDelay;
    static HHOOK s_hHook;
    static CMyTipWnd* s_pCurrent;
};
