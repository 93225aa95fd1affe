/*
 * Decides who is first by a non-blocking flock; m_fd stays -1 until this object owns the lock.
 */
#include "platform/ui/InstanceChecker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/PathMap.h"

namespace {

int OpenLockFile(const std::string& path)
{
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

}  // namespace

CInstanceChecker::CInstanceChecker(std::string lockFilePath) : m_path(MapPath(lockFilePath)) {}

CInstanceChecker::~CInstanceChecker()
{
    if (m_fd >= 0)
        ::close(m_fd);  // releases the lock
}

BOOL CInstanceChecker::TrackFirstInstanceRunning()
{
    if (m_fd >= 0)
        return TRUE;
    const int fd = OpenLockFile(m_path);
    if (fd < 0)
        return FALSE;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

BOOL CInstanceChecker::PreviousInstanceRunning()
{
    // A second open of the file conflicts even within one process, so our own lock would look like
    // another instance's.
    if (m_fd >= 0)
        return FALSE;
    const int fd = OpenLockFile(m_path);
    if (fd < 0)
        return FALSE;
    // errno is read before close can change it. If the lock was free, this probe takes it briefly
    // and close gives it back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held ? TRUE : FALSE;
}
