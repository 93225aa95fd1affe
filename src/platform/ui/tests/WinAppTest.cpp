/*
 * Tests an application's message loop, the way it stores its command line, and the lock file that
 * tells a first running instance from a second. The loop is driven by a subclass that records its
 * idle counts and itself posts the message and the quit that steer Run(). The lock tests use files
 * in temporary folders and cover a held lock, a released one and a folder that does not exist.
 */
#include "platform/ui/WinApp.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/InstanceChecker.h"

namespace {

// Idle steps: asks for more until count 3, posts a window message at its first count 1 (which
// starts idle over) and ends the loop at the second count 3.
class CIdleApp : public CWinApp {
public:
    CIdleApp() : CWinApp("idle") {}

    BOOL OnIdle(LONG lCount) override
    {
        counts.push_back(lCount);
        // The posted flag keeps this to one message; without it the second count 1 would start
        // idle over again and count 3 would not be reached.
        if (lCount == 1 && !posted) {
            posted = true;
            window.PostMessage(WM_APP + 5);
        }
        if (lCount == 3) {
            ::PostQuitMessage(7);
            return FALSE;
        }
        return TRUE;
    }

    std::vector<LONG> counts;
    bool posted = false;
    CMsgWnd window;
};

}  // namespace

TEST(WinApp, IdleRunsWhileTheQueueIsEmptyAndStartsOverAfterAMessage)
{
    CIdleApp app;
    ASSERT_TRUE(app.window.CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(app.Run(), 7);
    // Counts 0 and 1 come first, the posted message resets the count, then 0, 1, 2 and 3 follow.
    // Run() returns the 7 given to PostQuitMessage.
    const std::vector<LONG> expected{0, 1, 0, 1, 2, 3};
    EXPECT_EQ(app.counts, expected);
}

TEST(WinApp, CommandLineKeepsTheArguments)
{
    CWinApp app("cmd");
    char arg0[] = "lanwisp";
    char arg1[] = "/noreceive";
    char arg2[] = "-shortcut";
    char* argv[] = {arg0, arg1, arg2};
    app.SetCommandLine(3, argv);
    EXPECT_EQ(app.m_args.size(), 3u);
    // The program name counts in m_args but is left out of the joined line.
    EXPECT_STREQ(app.m_lpCmdLine, "/noreceive -shortcut");
    EXPECT_STREQ(app.m_pszAppName, "cmd");
}

TEST(InstanceChecker, SecondInstanceInOneFolderIsRefused)
{
    uitest::CGrabDir folder;
    uitest::CGrabDir otherFolder;
    // The backslash here and the slash used by the second checker must lead to the same lock file.
    const std::string lockFile = folder.Path() + "\\running.instance";
    CInstanceChecker first(lockFile);
    ASSERT_TRUE(first.TrackFirstInstanceRunning());
    EXPECT_TRUE(first.TrackFirstInstanceRunning());  // holding it already
    CInstanceChecker second(folder.Path() + "/running.instance");
    EXPECT_TRUE(second.PreviousInstanceRunning());
    EXPECT_FALSE(second.TrackFirstInstanceRunning());
    CInstanceChecker elsewhere(otherFolder.Path() + "/running.instance");
    EXPECT_TRUE(elsewhere.TrackFirstInstanceRunning());
    // Another process finds the lock taken too.
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (!flock.isEmpty()) {
        // With -n flock gives up at once on a held lock; on a free one it would run true and exit
        // with 0.
        const int code = QProcess::execute(flock, {QStringLiteral("-n"), QString::fromStdString(folder.Path() + "/running.instance"),
                                                   QStringLiteral("true")});
        EXPECT_NE(code, 0);
    }
}

TEST(InstanceChecker, LockGoesWithTheInstance)
{
    uitest::CGrabDir folder;
    const std::string lockFile = folder.Path() + "/running.instance";
    {
        CInstanceChecker first(lockFile);
        ASSERT_TRUE(first.TrackFirstInstanceRunning());
    }
    CInstanceChecker next(lockFile);
    EXPECT_FALSE(next.PreviousInstanceRunning());
    EXPECT_TRUE(next.TrackFirstInstanceRunning());
}

TEST(InstanceChecker, MissingFolderIsNotAFirstInstance)
{
    CInstanceChecker checker("/nonexistent-lanwisp-folder/x/running.instance");
    EXPECT_FALSE(checker.TrackFirstInstanceRunning());
}
