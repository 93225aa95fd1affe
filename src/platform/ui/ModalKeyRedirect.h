// CModalKeyRedirect: while a modal dialog runs, keys that reach a window the dialog disabled go to
// the dialog. A window manager activates a new dialog a moment after it is shown; the keys typed
// in between still arrive at the owner, and on Windows they would have gone to the dialog.
#pragma once

#include <QObject>

class CModalKeyRedirect : public QObject {
public:
    CModalKeyRedirect();
    ~CModalKeyRedirect() override;
    CModalKeyRedirect(const CModalKeyRedirect&) = delete;
    CModalKeyRedirect& operator=(const CModalKeyRedirect&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
