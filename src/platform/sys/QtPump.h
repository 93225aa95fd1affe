// Ties the message queue of the Qt application's thread to Qt's event loop: whenever the queue
// receives something, Qt's loop runs Drain, which dispatches what waits and re-arms a Qt timer
// for the next window timer. Lives as a child of the application object and dies with it.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class CThreadQueue;

class CQtPump : public QObject {
public:
    // Attaches a pump to the queue when the calling thread is the Qt application's thread and
    // the queue has none yet.
    static void AttachIfAppThread(const std::shared_ptr<CThreadQueue>& queue);

    ~CQtPump() override;

    // Any thread (called under the queue's lock): asks Qt's loop to run Drain.
    void Wake();

private:
    explicit CQtPump(const std::shared_ptr<CThreadQueue>& queue);
    void Drain();
    void ArmTimer(CThreadQueue& queue);

    std::weak_ptr<CThreadQueue> m_queue;
    QTimer m_timer;
};
