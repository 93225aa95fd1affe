#include "platform/sys/QtPump.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "platform/sys/ThreadQueue.h"
#include "platform/sys/WinThread.h"

namespace {

// Messages handled per turn of Qt's loop, so that Qt's own events are not starved.
constexpr int kBatch = 64;

}  // namespace

void CQtPump::AttachIfAppThread(const std::shared_ptr<CThreadQueue>& queue)
{
    // Only the process's main thread (whose id is the process id) is asked for its QThread, so
    // that other threads do not get one made for them. Every message call comes here, so the
    // id is asked of the system once (children are spawned, never forked).
    static const DWORD s_processId = static_cast<DWORD>(::getpid());
    if (queue->ThreadId() != s_processId)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread() || queue->HasPump())
        return;
    queue->AttachPump(new CQtPump(queue));  // owned by the application object
}

CQtPump::CQtPump(const std::shared_ptr<CThreadQueue>& queue)
    : QObject(QCoreApplication::instance()), m_queue(queue)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Drain(); });
}

CQtPump::~CQtPump()
{
    if (auto queue = m_queue.lock())
        queue->DetachPump(this);
}

void CQtPump::Wake()
{
    QMetaObject::invokeMethod(this, [this] { Drain(); }, Qt::QueuedConnection);
}

void CQtPump::Drain()
{
    auto queue = m_queue.lock();
    if (!queue)
        return;
    queue->ClearWakePending();
    int handled = 0;
    MSG msg;
    while (queue->Peek(&msg, nullptr, 0, 0, true)) {
        if (msg.message == WM_QUIT) {
            QCoreApplication::exit(static_cast<int>(msg.wParam));
            break;
        }
        CWinThread::DispatchForCurrentThread(msg);
        if (++handled == kBatch) {
            QMetaObject::invokeMethod(this, [this] { Drain(); }, Qt::QueuedConnection);
            break;
        }
    }
    ArmTimer(*queue);
}

void CQtPump::ArmTimer(CThreadQueue& queue)
{
    auto due = queue.NextTimerDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - CThreadQueue::Clock::now());
    m_timer.start(static_cast<int>(std::max<long long>(0, wait.count())));
}
