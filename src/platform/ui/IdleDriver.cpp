#include "platform/ui/IdleDriver.h"

#include <QApplication>
#include <QTimerEvent>

#include "platform/sys/MessageApi.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"

namespace {

CIdleDriver* g_pCurrent = nullptr;
// How often a held-back idle step looks again while a modal loop runs.
constexpr int kModalRetryMs = 50;

}  // namespace

CIdleDriver::CIdleDriver(CWinApp* pApp) : m_pApp(pApp)
{
    g_pCurrent = this;
    Arm(0);
}

CIdleDriver::~CIdleDriver()
{
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
}

void CIdleDriver::NoteActivity()
{
    if (g_pCurrent == nullptr)
        return;
    g_pCurrent->m_lCount = 0;
    g_pCurrent->m_bActivity = true;
    g_pCurrent->Arm(0);
}

void CIdleDriver::Arm(int interval)
{
    if (m_nTimer != 0 && m_nInterval == interval)
        return;
    if (m_nTimer != 0)
        killTimer(m_nTimer);
    m_nInterval = interval;
    m_nTimer = startTimer(interval, Qt::PreciseTimer);
}

void CIdleDriver::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimer)
        return;
    if (CDialog::IsInModalLoop() || QApplication::activeModalWidget() != nullptr
        || QApplication::activePopupWidget() != nullptr) {
        Arm(kModalRetryMs);
        return;
    }
    Arm(0);
    // Messages go first; the pump hands them out and idle starts over after them.
    MSG peek;
    if (::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE))
        return;
    m_bActivity = false;
    const BOOL bMore = m_pApp->OnIdle(m_lCount++);
    // A message handled inside OnIdle starts the idle steps over.
    if (!bMore && !m_bActivity && m_nTimer != 0) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
}
