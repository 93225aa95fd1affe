// CIdleDriver: the idle step of the application's loop (platform side). After each message the
// loop handles, idle starts over at count 0; while nothing waits, OnIdle(count++) is called as
// long as it returns TRUE. A modal dialog or an open menu holds idle back, as the program's own
// modal loops do. Lives while the application's Run is on the stack.
#pragma once

#include <QObject>

#include "platform/base/WinTypes.h"

class CWinApp;

class CIdleDriver : public QObject {
public:
    explicit CIdleDriver(CWinApp* pApp);
    ~CIdleDriver() override;

    // A message was handled: idle processing starts again at count 0.
    static void NoteActivity();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Arm(int interval);

    CWinApp* m_pApp;
    int m_nTimer = 0;
    int m_nInterval = 0;
    LONG m_lCount = 0;
    bool m_bActivity = false;
};
