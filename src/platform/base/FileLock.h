// CFileLock: an advisory lock (flock) of a whole existing file between processes, held from a
// successful Lock to the destruction. The lock is taken on the file the path names when it is
// granted: a file renamed over the path while waiting is locked instead of the replaced one, so
// writers that replace files by renaming over them take turns. Not thread-safe; no copies.
#pragma once

#include <string_view>

class CFileLock {
public:
    static constexpr unsigned kDefaultWaitMs = 5000;

    CFileLock() = default;
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // false when the path names no regular file, it cannot be opened, or another holder kept
    // it longer than waitMs.
    bool Lock(std::string_view path, unsigned waitMs = kDefaultWaitMs);
    void Unlock();
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
