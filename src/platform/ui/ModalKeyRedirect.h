// CModalKeyRedirect: while a modal dialog runs, keys that reach a window the dialog disabled go to
// the dialog's focus, or to the control the program last put the focus on when Qt has none yet.
// A window manager activates a new dialog a moment after it is shown; the keys typed in between
// still arrive at the owner, and on Windows they would have gone to the dialog.
#pragma once

#include <QObject>

// The window property that names (by handle) the control a window's last SetFocus asked for.
inline constexpr const char* kAskedFocusProperty = "lwAskedFocus";

class CModalKeyRedirect : public QObject {
public:
    CModalKeyRedirect();
    ~CModalKeyRedirect() override;
    CModalKeyRedirect(const CModalKeyRedirect&) = delete;
    CModalKeyRedirect& operator=(const CModalKeyRedirect&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
