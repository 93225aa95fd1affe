// CNativeCtrl: base of the controls that a Qt widget draws (buttons, edits, list and combo
// boxes, pickers). The widget is the whole window; text, font and typed characters reach it
// through the window's default processing, so a program class that handles WM_CHAR or
// WM_SETTEXT first can refuse them as on Windows. Input-method text goes straight to the widget.
// Platform side; user-interface thread only; the object owns its widget like any CWnd.
#pragma once

#include "platform/ui/Wnd.h"

class QObject;
class QEvent;

// Draws a control's client area into the context of wParam: what its widget shows.
constexpr UINT WM_PRINTCLIENT = 0x0318;
constexpr LPARAM PRF_CLIENT = 0x0004;

class CNativeCtrl : public CWnd {
    DECLARE_DYNAMIC(CNativeCtrl)

public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side, for the hosted widget: TRUE when the program used up a character of the key
    // press being delivered (it must not reach the widget). Ends the key press.
    bool TakeRefusedKey();
    // Asks the parent for the control's colours (WM_CTLCOLOR*) and gives them to the widget.
    void ApplyParentColors();
    // The control of a widget's window, when it is a native control.
    static CNativeCtrl* FromHandleNative(HWND hWnd);
    // Platform side: called after the widget painted, with a context over a transparent layer
    // laid on the widget (client coordinates), when WantsPaintOver.
    void PaintOverWidget(QWidget* pWidget);

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    // Makes the widget of the control (a child of nothing yet).
    virtual QWidget* MakeWidget(const CREATESTRUCT& cs) = 0;
    // The window text changed through WM_SETTEXT: show it.
    void OnTextChanged() override;
    virtual void ShowText(const std::string& text);
    // A program class that draws over what the widget painted (a border of its own) says so and
    // draws in PaintOver.
    virtual bool WantsPaintOver() const { return false; }
    virtual void PaintOver(CDC* pDC);
    // The colour query this control sends (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, ...).
    virtual UINT CtlColorMessage() const;
    // Keeps the window text in step with what the user typed into the widget.
    void NoteWidgetText(const std::string& text);
    // A widget inside the control's own (a combo box's edit, a picker's field): its focus changes
    // become the control's WM_SETFOCUS / WM_KILLFOCUS, and Tab, Enter and Escape pressed in it
    // pass PreTranslateMessage first (the dialog around it).
    void RelayInnerWidget(QWidget* pInner);

private:
    friend class CNativeKeyWatch;
    LRESULT PrintWidget(HDC hDC);
    void InstallKeyWatch();
    // The key press on its way to the widget: its WM_CHARs and how many reached the default.
    struct KeyRun {
        bool bActive = false;
        int nChars = 0;
        int nDefault = 0;
    };
    KeyRun m_keyRun;
    bool m_bSyncingText = false;
};
