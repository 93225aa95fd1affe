#include "platform/ui/QtUiSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <functional>

#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/WinApp.h"

namespace {

bool OnQtThread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs fn on the Qt thread and waits for it.
void OnUiThread(const std::function<void()>& fn)
{
    if (OnQtThread() || QCoreApplication::instance() == nullptr) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}

QString Caption(const std::string& caption)
{
    if (!caption.empty())
        return QString::fromStdString(caption);
    CWinApp* pApp = AfxGetApp();
    return QString::fromUtf8(pApp != nullptr ? pApp->m_pszAppName : "");
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The buttons of a box type with the ID* each answers, in order.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

}  // namespace

CQtUiSink::CQtUiSink() = default;
CQtUiSink::~CQtUiSink() = default;

int CQtUiSink::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    int answer = IDCANCEL;
    OnUiThread([&] {
        QMessageBox box(IconOf(type), Caption(caption), QString::fromStdString(text));
        const auto buttons = ButtonsOf(type);
        for (const auto& [button, id] : buttons)
            box.addButton(button);
        const size_t defaultIndex = ((type & MB_DEFMASK) >> 8) < buttons.size() ? ((type & MB_DEFMASK) >> 8) : 0;
        box.setDefaultButton(buttons[defaultIndex].first);
        const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
        answer = buttons.back().second;  // closing the box answers with its last button
        for (const auto& [button, id] : buttons) {
            if (button == chosen)
                answer = id;
        }
    });
    return answer;
}

int CQtUiSink::AskQuestion(const std::string& text, const std::string& caption,
                           const std::vector<std::string>& buttons, int defaultButton)
{
    int answer = -1;
    OnUiThread([&] {
        QMessageBox box(QMessageBox::Question, Caption(caption), QString::fromStdString(text));
        std::vector<QPushButton*> pushes;
        for (const std::string& label : buttons)
            pushes.push_back(box.addButton(QString::fromStdString(label), QMessageBox::ActionRole));
        if (defaultButton >= 0 && defaultButton < static_cast<int>(pushes.size()))
            box.setDefaultButton(pushes[static_cast<size_t>(defaultButton)]);
        box.exec();
        for (size_t i = 0; i < pushes.size(); ++i) {
            if (box.clickedButton() == pushes[i])
                answer = static_cast<int>(i);
        }
    });
    return answer;
}

void CQtUiSink::BeginProgress(const std::string& text, int lower, int upper)
{
    OnUiThread([&] {
        m_pProgress = std::make_unique<QProgressDialog>(QString::fromStdString(text), QStringLiteral("取消"), lower, upper);
        m_pProgress->setWindowModality(Qt::ApplicationModal);
        m_pProgress->setMinimumDuration(0);
        m_pProgress->setAutoReset(false);
        m_pProgress->setAutoClose(false);
        m_pProgress->setValue(lower);
    });
}

void CQtUiSink::SetProgressPos(int pos)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->setValue(pos);
    });
}

void CQtUiSink::StepProgress(int delta)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->setValue(m_pProgress->value() + delta);
    });
}

void CQtUiSink::SetProgressText(const std::string& text)
{
    OnUiThread([&] {
        if (m_pProgress)
            m_pProgress->setLabelText(QString::fromStdString(text));
    });
}

bool CQtUiSink::IsProgressCancelled()
{
    bool cancelled = false;
    OnUiThread([&] { cancelled = m_pProgress && m_pProgress->wasCanceled(); });
    return cancelled;
}

void CQtUiSink::EndProgress()
{
    OnUiThread([&] { m_pProgress.reset(); });
}

void CQtUiSink::PumpWaitingMessages()
{
    if (OnQtThread())
        QCoreApplication::processEvents();
    ::DispatchWaitingMessages();
}
