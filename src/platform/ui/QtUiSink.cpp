/*
 * Carries out each dialog service as a job that OnUiThread runs on the Qt thread; the lambdas
 * capture the caller's arguments and result by reference, which works because the caller waits for
 * the job to end. The progress calls share m_pProgress: BeginProgress makes the dialog,
 * EndProgress drops it, and updates outside that span do nothing. Pumping alone stays on the
 * calling thread.
 */
#include "platform/ui/QtUiSink.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>

#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/ProgressDlg.h"
#include "platform/ui/QuestionDlg.h"
#include "platform/ui/UiPump.h"

namespace {

bool OnQtThread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs fn on the Qt thread and waits for it.
void OnUiThread(const std::function<void()>& fn)
{
    // A blocking queued call to one's own thread would deadlock, so the Qt thread runs the job
    // directly, as does a program without an application object.
    if (OnQtThread() || QCoreApplication::instance() == nullptr) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}

}  // namespace

CQtUiSink::CQtUiSink() = default;
CQtUiSink::~CQtUiSink() = default;

int CQtUiSink::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    // Stands as the answer when the dialog returns zero or less, as after a failure to open.
    int answer = IDCANCEL;
    OnUiThread([&] {
        CMessageBoxDlg box(text, caption, type);
        const INT_PTR result = box.DoModal();
        if (result > 0)
            answer = static_cast<int>(result);
    });
    return answer;
}

int CQtUiSink::AskQuestion(const std::string& text, const std::string& caption,
                           const std::vector<std::string>& buttons, int defaultButton)
{
    int answer = -1;
    OnUiThread([&] {
        CQuestionDlg question(text, caption, buttons, defaultButton);
        answer = static_cast<int>(question.DoModal());
    });
    return answer;
}

void CQtUiSink::BeginProgress(const std::string& text, int lower, int upper)
{
    OnUiThread([&] {
        m_pProgress = std::make_unique<CProgressDlg>();
        m_pProgress->Begin(text, lower, upper);
    });
}

void CQtUiSink::SetProgressPos(int pos)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->SetPos(pos);
    });
}

void CQtUiSink::StepProgress(int delta)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->Step(delta);
    });
}

void CQtUiSink::SetProgressText(const std::string& text)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->SetText(text);
    });
}

bool CQtUiSink::IsProgressCancelled()
{
    bool cancelled = false;
    OnUiThread([&] { cancelled = m_pProgress && m_pProgress->IsCancelled(); });
    return cancelled;
}

void CQtUiSink::EndProgress()
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->End();
        m_pProgress.reset();
    });
}

void CQtUiSink::PumpWaitingMessages()
{
    // The plain message loop runs only when PumpUiEvents reports false.
    if (!PumpUiEvents())
        ::DispatchWaitingMessages();
}
