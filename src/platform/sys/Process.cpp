/*
 * Spawns programs with clean signal settings and descriptors, and collects how they end. Start
 * keeps the process id and a process descriptor; Wait and IsRunning use them to reap the child
 * once and store its exit code, after which m_reaped stops any further waitpid on that id. Release
 * hands an unreaped child to a background thread before the object is reused or destroyed.
 * ReadOutput is separate: it spawns, reads and reaps its own child within one call.
 */
#include "platform/sys/Process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/sys/SyncApi.h"

extern char** environ;

namespace {


// The result points into the given strings, so they must outlive it and stay unchanged. The
// closing null is what ends an argument or environment list for the spawn call.
std::vector<char*> ToArgv(const std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (const std::string& s : strings)
        result.push_back(const_cast<char*>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

// The child starts with default signal handling and nothing blocked, whatever this process set.
bool PrepareAttributes(posix_spawnattr_t& attr)
{
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    // The two signal sets take effect only through these flags.
    return posix_spawnattr_setsigdefault(&attr, &all) == 0 && posix_spawnattr_setsigmask(&attr, &none) == 0 &&
           posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
}

bool PrepareActions(posix_spawn_file_actions_t& actions, const std::string& workDir)
{
    // Closes everything from descriptor 3 up in the child. Actions run in the order they were
    // added, so a dup2 from a higher descriptor has to be added before this.
    if (posix_spawn_file_actions_addclosefrom_np(&actions, 3) != 0)
        return false;
    return workDir.empty() || posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str()) == 0;
}

}  // namespace

CProcess::~CProcess()
{
    Release();
}

// A child nobody waits for any more is reaped by a thread of its own, so it leaves no zombie.
void CProcess::Release()
{
    if (m_pid != 0 && !m_reaped) {
        pid_t pid = static_cast<pid_t>(m_pid);
        // The thread gets the id by value, because the object may be gone before the child ends.
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    if (m_pidFd >= 0)
        close(m_pidFd);
    m_pidFd = -1;
    m_pid = 0;
    m_reaped = false;
    m_exitCode = STILL_ACTIVE;
}

bool CProcess::Start(const std::vector<std::string>& argv, const std::string& workDir,
                     const std::optional<std::vector<std::string>>& env)
{
    Release();
    m_error.clear();
    if (argv.empty() || argv[0].empty()) {
        m_error = "no program given";
        return false;
    }
    std::vector<char*> args = ToArgv(argv);
    std::vector<char*> envp = env ? ToArgv(*env) : std::vector<char*>();
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    // Stays EINVAL when the preparation fails, so that case is reported like a failed spawn.
    int rc = EINVAL;
    pid_t pid = 0;
    if (PrepareAttributes(attr) && PrepareActions(actions, workDir)) {
        // A name without a slash is searched in PATH; anything else is taken as a path.
        auto spawn = argv[0].find('/') == std::string::npos ? posix_spawnp : posix_spawn;
        rc = spawn(&pid, args[0], &actions, &attr, args.data(), env ? envp.data() : environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        m_error = argv[0] + ": " + std::strerror(rc);
        return false;
    }
    m_pid = static_cast<DWORD>(pid);
    // May be -1 where the system call is not available; Wait copes with that.
    m_pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    return true;
}

std::string CProcess::GetOwnPath()
{
    std::error_code ec;
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : own.string();
}

bool CProcess::ReadOutput(const std::vector<std::string>& argv, std::string& output, DWORD silenceMs)
{
    output.clear();
    if (argv.empty() || argv[0].empty())
        return false;
    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of programs started meanwhile by other threads; the dup2 copy
    // on descriptor 1 does not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    std::vector<char*> args = ToArgv(argv);
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    pid_t pid = 0;
    int rc = EINVAL;
    if (PrepareAttributes(attr) && posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1) == 0 &&
        PrepareActions(actions, {})) {
        auto spawn = argv[0].find('/') == std::string::npos ? posix_spawnp : posix_spawn;
        rc = spawn(&pid, args[0], &actions, &attr, args.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The parent's write end must go before reading, or the pipe would never report its end.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    bool ended = false;
    for (;;) {
        pollfd wait{pipeFds[0], POLLIN, 0};
        // The silence time starts anew for each chunk, so it limits the gaps in the output and not
        // the whole run.
        const int ready = poll(&wait, 1, static_cast<int>(silenceMs));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[512];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended = true;
            break;
        }
        output.append(buffer, static_cast<size_t>(n));
        if (output.size() > kMaxAnswerBytes) break;  // no short answer: ended like a silent one
    }
    close(pipeFds[0]);
    // The child has not been reaped yet, so its id cannot have passed to another process.
    if (!ended)
        kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return ended;
}

void CProcess::Reap(int status)
{
    m_reaped = true;
    // A child that returns 3 gives 3; one ended by SIGKILL (9) gives 128 + 9 = 137.
    if (WIFEXITED(status))
        m_exitCode = static_cast<DWORD>(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        m_exitCode = 128 + static_cast<DWORD>(WTERMSIG(status));
}

bool CProcess::WaitPid(int options)
{
    int status = 0;
    pid_t rc;
    do
        rc = waitpid(static_cast<pid_t>(m_pid), &status, options);
    while (rc < 0 && errno == EINTR);
    // With WNOHANG, waitpid gives 0 while the child still runs, which lands here as false.
    if (rc != static_cast<pid_t>(m_pid))
        return false;
    Reap(status);
    return true;
}

bool CProcess::Wait(DWORD timeoutMs)
{
    if (m_pid == 0)
        return false;
    if (m_reaped)
        return true;
    if (timeoutMs == INFINITE)
        return WaitPid(0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (WaitPid(WNOHANG))
            return true;
        // Rounding up matters: with 0.4 ms left, rounding down would give 0 and end the wait
        // early, while this polls for 1 ms more.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Without a process descriptor the wait falls back to looking every few milliseconds.
        pollfd p {m_pidFd, POLLIN, 0};
        // The process descriptor becomes readable when the child ends, so the poll can use all the
        // time left, capped to what an int holds.
        int ms = static_cast<int>(std::min<long long>(left.count(), m_pidFd >= 0 ? 0x7FFFFFFF : 10));
        poll(&p, m_pidFd >= 0 ? 1 : 0, ms);
    }
}

bool CProcess::IsRunning()
{
    // The zero wait reaps a child that has ended, so this call can also set the exit code.
    return m_pid != 0 && !Wait(0);
}

bool CProcess::IsAlive(DWORD pid)
{
    // For kill, 0 and negative ids mean process groups, and ids above 0x7FFFFFFF would turn
    // negative in pid_t.
    if (pid == 0 || pid > 0x7FFFFFFF)
        return false;
    // Signal 0 tests for existence without sending anything; EPERM means the process exists but
    // belongs to someone else.
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // "pid (name) S ...": the state follows the last ')'.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The name may itself contain ')'. In "12 (a) b) Z 1" the last one is at index 7, so the state
    // is at index 9, a zombie.
    std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}
