/*
 * Runs real child programs and checks how they are started, waited for and reported on. Most tests
 * start a peer program that exits with a given code, waits, or writes its arguments, folder,
 * environment value and open descriptors to a file, which the test compares with what it passed
 * in. Short shell commands serve for reading a program's output.
 */
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "IpcTestSupport.h"
#include "platform/sys/Process.h"

namespace {

constexpr DWORD kGenerousMs = 20000;

TEST(Process, ExitCodeAndPid)
{
    for (int code : {0, 3, 255}) {
        CProcess child;
        ASSERT_TRUE(child.Start(PeerArgs({"exit", std::to_string(code)}))) << child.LastError();
        EXPECT_NE(child.GetPid(), 0u);
        EXPECT_NE(child.GetPid(), static_cast<DWORD>(getpid()));
        ASSERT_TRUE(child.Wait(kGenerousMs));
        EXPECT_EQ(child.GetExitCode(), static_cast<DWORD>(code));
        EXPECT_FALSE(child.IsRunning());
    }
}

// Arguments reach the program exactly as given: no shell ever sees them.
TEST(Process, ArgumentsWorkingFolderAndEnvironment)
{
    CIpcTempDir dir;
    std::string out = dir / "out.txt";
    // Spaces, quotes, a command substitution and wildcards: a shell would change or run them. The
    // substitution would leave a file behind, which the last check looks for.
    std::vector<std::string> args {"a b", "$(touch " + dir.Path() + "/pwned)", "; rm -rf x", "'\"", "", "*"};
    std::vector<std::string> argv = PeerArgs({"args", out});
    argv.insert(argv.end(), args.begin(), args.end());
    CProcess child;
    ASSERT_TRUE(child.Start(argv, dir.Path(), std::vector<std::string> {"LWPEER_VALUE=x y"}));
    ASSERT_TRUE(child.Wait(kGenerousMs));
    ASSERT_EQ(child.GetExitCode(), 0u);
    std::string expected = "cwd=" + dir.Path() + "\nenv=x y\n";
    for (const std::string& arg : args)
        expected += "arg=" + arg + "\n";
    expected += "fds=0,1,2\n";
    EXPECT_EQ(ReadWholeFile(out), expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

// A descriptor this process left inheritable does not reach the child.
TEST(Process, ChildInheritsOnlyStandardDescriptors)
{
    CIpcTempDir dir;
    // Opened without O_CLOEXEC, so it would survive into the child unless the start closes it. It
    // must be 3 or higher to differ from the standard descriptors.
    int leaked = open(dir.Path().c_str(), O_RDONLY);
    ASSERT_GE(leaked, 3);
    CProcess child;
    ASSERT_TRUE(child.Start(PeerArgs({"args", dir / "out.txt"})));
    ASSERT_TRUE(child.Wait(kGenerousMs));
    close(leaked);
    EXPECT_NE(ReadWholeFile(dir / "out.txt").find("fds=0,1,2\n"), std::string::npos);
}

TEST(Process, WaitTimesOutWhileRunningAndReportsTheSignal)
{
    CProcess child;
    ASSERT_TRUE(child.Start(PeerArgs({"wait"})));
    EXPECT_FALSE(child.Wait(0));
    EXPECT_FALSE(child.Wait(30));
    EXPECT_TRUE(child.IsRunning());
    EXPECT_TRUE(CProcess::IsAlive(child.GetPid()));
    EXPECT_EQ(child.GetExitCode(), STILL_ACTIVE);
    ASSERT_EQ(kill(static_cast<pid_t>(child.GetPid()), SIGKILL), 0);
    ASSERT_TRUE(child.Wait(kGenerousMs));
    // An end by signal is reported as 128 plus the signal number, 137 for SIGKILL.
    EXPECT_EQ(child.GetExitCode(), 128u + SIGKILL);
}

TEST(Process, StartFailures)
{
    CIpcTempDir dir;
    CProcess child;
    EXPECT_FALSE(child.Start({}));
    EXPECT_FALSE(child.Start({dir / "no-such-program"}));
    EXPECT_FALSE(child.LastError().empty());
    EXPECT_FALSE(child.Start(PeerArgs({"exit", "0"}), dir / "no-such-folder"));
    EXPECT_FALSE(child.Wait(0));
    // After failed starts the object holds no child, so there is nothing to wait for and no pid.
    EXPECT_EQ(child.GetPid(), 0u);
}

TEST(Process, IsAlive)
{
    EXPECT_TRUE(CProcess::IsAlive(static_cast<DWORD>(getpid())));
    EXPECT_FALSE(CProcess::IsAlive(0));
    CProcess child;
    ASSERT_TRUE(child.Start(PeerArgs({"exit", "0"})));
    DWORD pid = child.GetPid();
    // Ended but not yet waited for (a zombie) already counts as gone.
    siginfo_t info {};
    // WNOWAIT waits for the end but leaves the child uncollected, so that Wait below can still
    // fetch its status.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(CProcess::IsAlive(pid));
    ASSERT_TRUE(child.Wait(kGenerousMs));
    EXPECT_FALSE(CProcess::IsAlive(pid));
}

// A short question's answer: the whole output of a program that ends; one that goes silent is
// ended and its answer refused.
TEST(Process, ReadOutputTakesTheAnswerOfAProgramThatEnds)
{
    // A null output marks the endless program, where only the amount read is checked. In the
    // silent one, exec replaces the shell, so the started process itself is the one sleeping.
    const struct {
        std::vector<std::string> argv;
        bool answered;
        const char* output;
    } cases[] = {
        {{"/bin/sh", "-c", "echo 3.0.50.0"}, true, "3.0.50.0\n"},
        {{"/bin/sh", "-c", "printf 'a'; printf 'b' >&2"}, true, "a"},
        {{"/bin/sh", "-c", "echo early; exec sleep 30"}, false, "early\n"},
        {{"/bin/sh", "-c", "exec yes"}, false, nullptr},  // endless: cut off
        {{"/nonexistent/program"}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that old content is replaced, even when the program cannot be
        // started.
        std::string output = "left over";
        // The limit is far shorter than the sleep of 30 seconds; the text that came before the
        // silence is still handed over.
        EXPECT_EQ(CProcess::ReadOutput(c.argv, output, 300), c.answered) << c.argv.size();
        if (c.output) EXPECT_EQ(output, c.output);
        else EXPECT_GT(output.size(), CProcess::kMaxAnswerBytes);
    }
}

TEST(Process, TheOwnPathIsTheRunningTestProgram)
{
    const std::string own = CProcess::GetOwnPath();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(std::filesystem::path(own).filename(), "lwsys_tests");
}

}  // namespace
