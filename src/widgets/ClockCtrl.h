// CClockCtrl: an analogue clock drawn in a child window that takes the place of a placeholder
// control of a dialog: twelve hour marks, and hour and minute hands as filled quadrilaterals; the
// second hand is a line drawn with R2_NOTXORPEN on the window's image, so drawing it again
// erases it. SetTime redraws only what changed and paints nothing more. User-interface thread.
#pragma once

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Static.h"

class CClockCtrl : public CStatic {
public:
    static constexpr COLORREF kHandColor = RGB(0, 128, 255);

    CClockCtrl();

    // Destroys the dialog's control nID and takes its place, text, style and id; FALSE when the
    // dialog has no such control.
    BOOL CreateFromControl(CWnd* pDialog, UINT nID);
    // The hour counts modulo 12, the minute and the second modulo 60; -1 shows no hand.
    void SetTime(int hour, int minute, int second);

    CPoint GetCentre() const { return m_ptCentre; }
    int GetRadius() const { return m_nRadius; }
    int GetMarkSize() const { return m_nMarkSize; }
    int GetHour() const { return m_nHour; }
    int GetMinute() const { return m_nMinute; }
    int GetSecond() const { return m_nSecond; }

    // The point at dial position p (0 at twelve, 60 a turn clockwise) at distance d.
    CPoint DialPoint(int p, int d) const;

protected:
    // A window of its own drawing, not the layer's label.
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    // The dial lies on the button face, the colour an erased hand takes.
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    DECLARE_MESSAGE_MAP()

    void DrawMarks(CDC& dc) const;
    // Shows the hand at that position, or erases it in the button face.
    void DrawHand(CDC& dc, int position, int percent, bool show) const;
    void DrawHourAndMinute(CDC& dc, bool show) const;
    void ToggleSecond(CDC& dc) const;

    COLORREF m_crMarks;
    CPoint m_ptCentre{0, 0};
    int m_nMarkSize = 0;
    int m_nRadius = 0;
    int m_nHour = -1;
    int m_nMinute = -1;
    int m_nSecond = -1;
};
