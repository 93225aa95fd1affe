// A child process started straight from an argument vector (never through a shell). The object
// owns the child until it has been waited for; a child still running when the object goes keeps
// running and is reaped in the background. Not for concurrent use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/WinThread.h"  // STILL_ACTIVE

class CProcess {
public:
    CProcess() = default;
    ~CProcess();
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // Starts argv[0] (a path, or a name looked up in PATH) with the arguments as given, in
    // `workDir` when it is not empty and with `env` ("NAME=value" entries) in place of this
    // process's environment when given. The child inherits no descriptor beyond 0, 1 and 2.
    bool Start(const std::vector<std::string>& argv, const std::string& workDir = {},
               const std::optional<std::vector<std::string>>& env = std::nullopt);

    DWORD GetPid() const { return m_pid; }
    // Waits at most timeoutMs (INFINITE: until it ends); true once the process has ended.
    bool Wait(DWORD timeoutMs = INFINITE);
    bool IsRunning();
    // The exit status; 128 + the signal number for a process a signal ended; STILL_ACTIVE while
    // it runs or before it has been waited for.
    DWORD GetExitCode() const { return m_exitCode; }
    // The error of the last failed Start.
    const std::string& LastError() const { return m_error; }

    // True when a process of that id exists and has not ended (a zombie counts as ended).
    static bool IsAlive(DWORD pid);
    // The running program's own file, with links resolved; empty when it cannot be told.
    static std::string GetOwnPath();
    // Runs the program and takes what it writes to its standard output until it ends: true with
    // the output, false when it could not start, wrote nothing for silenceMs or more than
    // kMaxAnswerBytes (it is then ended with a kill; this is for short questions such as a version).
    static constexpr size_t kMaxAnswerBytes = 64 * 1024;
    static bool ReadOutput(const std::vector<std::string>& argv, std::string& output, DWORD silenceMs);

private:
    bool WaitPid(int options);
    void Reap(int status);
    void Release();

    DWORD m_pid = 0;
    int m_pidFd = -1;
    bool m_reaped = false;
    DWORD m_exitCode = STILL_ACTIVE;
    std::string m_error;
};
