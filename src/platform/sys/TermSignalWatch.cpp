/*
 * Carries a signal to a window through a pipe: the handler only writes one byte, and a watcher
 * thread blocks in read and does the posting, which is not work for a signal handler. The pipe and
 * the saved handlers are file-wide because a handler gets no pointer to an object.
 */
#include "platform/sys/TermSignalWatch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/sys/MessageApi.h"

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr char kStopByte = 0;  // the destructor's; any other byte is a signal number

int g_pipe[2] = {-1, -1};
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

void OnSignal(int signal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

CTermSignalWatch::CTermSignalWatch(HWND target, UINT message)
{
    // An open pipe means another watch is alive; this one then stays inactive and its destructor
    // does nothing.
    if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC) != 0) return;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
    m_bWatching = true;
    m_thread = std::thread([this, target, message] { Watch(target, message); });
}

CTermSignalWatch::~CTermSignalWatch()
{
    if (!m_bWatching) return;
    // The old handlers go back first, then the stop byte ends the thread; the descriptors close
    // only after the join, when the thread no longer reads them.
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &kStopByte, 1);
    m_thread.join();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CTermSignalWatch::Watch(HWND target, UINT message)
{
    for (;;) {
        char byte = kStopByte;
        const ssize_t n = read(g_pipe[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || byte == kStopByte) return;
        // Asking again while the first request is under way is harmless: the close runs once.
        ::PostMessage(target, message, 0, 0);
    }
}
