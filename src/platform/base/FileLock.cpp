#include "platform/base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/base/PathMap.h"

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(20);

// Whether the descriptor still is the file the path names (not one renamed away meanwhile).
bool NamesSameFile(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool IsRegularFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

CFileLock::~CFileLock()
{
    Unlock();
}

bool CFileLock::Lock(std::string_view path, unsigned waitMs)
{
    Unlock();
    const std::string mapped = MapPath(path);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const int fd = ::open(mapped.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (!IsRegularFile(fd)) {
            ::close(fd);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (NamesSameFile(fd, mapped)) {
                m_fd = fd;
                return true;
            }
            ::close(fd);  // replaced while we waited: lock the new file
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

void CFileLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // releases the lock
    m_fd = -1;
}
