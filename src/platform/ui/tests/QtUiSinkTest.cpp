#include "platform/ui/QtUiSink.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "UiTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"

using namespace uitest;

namespace {

// Clicks the button with this text in the message box that opens next.
void ClickWhenOpen(const QString& text)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove('&') == text) {
                button->click();
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start(5);
}

}  // namespace

TEST(QtUiSink, MessageBoxAnswersWithTheButtonChosen)
{
    CQtUiSink sink;
    ClickWhenOpen(QMessageBox::tr("&No").remove('&'));
    EXPECT_EQ(sink.MessageBox("真的要離開嗎?", "Lanwisp", MB_YESNO | MB_ICONQUESTION), IDNO);
    ClickWhenOpen(QStringLiteral("第二"));
    EXPECT_EQ(sink.AskQuestion("選一個", "", {"第一", "第二", "第三"}, 0), 1);
}

TEST(QtUiSink, BoxAskedFromAWorkerOpensOnTheQtThread)
{
    CQtUiSink sink;
    std::atomic<int> answer{0};
    std::thread worker([&] { answer = sink.MessageBox("資料已更新", "", MB_OKCANCEL); });
    ClickWhenOpen(QMessageBox::tr("Cancel"));
    EXPECT_TRUE(PumpUntil([&] { return answer.load() != 0; }));
    worker.join();
    EXPECT_EQ(answer.load(), IDCANCEL);
}

TEST(QtUiSink, ProgressFollowsItsCallsAndReportsCancel)
{
    CQtUiSink sink;
    sink.BeginProgress("安裝中", 0, 10);
    sink.SetProgressPos(4);
    sink.StepProgress(2);
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->value(), 6);
    EXPECT_FALSE(sink.IsProgressCancelled());
    dialog->cancel();
    EXPECT_TRUE(sink.IsProgressCancelled());
    sink.EndProgress();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
