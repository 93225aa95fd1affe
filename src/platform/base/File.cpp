#include "platform/base/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <vector>

#include "platform/base/PathMap.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int OpenFlagsToPosix(UINT openFlags)
{
    int flags = O_CLOEXEC;
    switch (openFlags & 3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
        if (openFlags & CFile::modeCreateNew) flags |= O_EXCL;
    }
    return flags;
}

std::string ParentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string LastComponent(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Renames without replacing an existing target, also on file systems without RENAME_NOREPLACE.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
    if (errno != EPERM) return false;  // a folder: no hard links
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Forces a folder's entries to disk, so that a rename in it survives a power cut.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool SyncFoldersAfter(bool renamed, const std::string& from, const std::string& to)
{
    if (!renamed) return false;
    SyncFolder(ParentOf(to));
    if (ParentOf(from) != ParentOf(to)) SyncFolder(ParentOf(from));
    return true;
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(int hFile) : m_hFile(hFile)
{
}

CFile::CFile(std::string_view path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error)) throw error;
}

CFile::~CFile()
{
    if (IsOpen() && m_bCloseOnDelete) ::close(m_hFile);
}

bool CFile::Open(std::string_view path, UINT openFlags, CFileException* pError, unsigned createMode)
{
    Abort();
    m_strFileName = std::string(path);
    const std::string onDisk = MapPath(path);
    int fd = ::open(onDisk.c_str(), OpenFlagsToPosix(openFlags), static_cast<mode_t>(createMode));
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        errno = EISDIR;
    }
    if (fd < 0) {
        if (pError) *pError = CFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
        m_strFileName.clear();
        return false;
    }
    m_hFile = fd;
    m_bCloseOnDelete = true;
    m_bSyncOnFlush = (openFlags & osWriteThrough) != 0;
    return true;
}

// Transfers until count bytes went (a read also stops at the end of the file), going on after a
// signal; transfer(at, length, done) moves length bytes at at, done bytes into the transfer.
template <class Buffer, class Transfer>
UINT CFile::TransferAll(Buffer* buffer, UINT count, bool reading, Transfer transfer)
{
    UINT done = 0;
    while (done < count) {
        const ssize_t n = transfer(buffer + done, count - done, done);
        if (n == 0 && reading) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError();
        }
        if (n == 0) throw CFileException(CFileException::diskFull, ENOSPC, m_strFileName);
        done += static_cast<UINT>(n);
    }
    return done;
}

UINT CFile::Read(void* buffer, UINT count)
{
    return TransferAll(static_cast<char*>(buffer), count, true,
                       [this](char* at, UINT length, UINT) { return ::read(m_hFile, at, length); });
}

void CFile::Write(const void* buffer, UINT count)
{
    TransferAll(static_cast<const char*>(buffer), count, false,
                [this](const char* at, UINT length, UINT) { return ::write(m_hFile, at, length); });
}

UINT CFile::ReadAt(void* buffer, UINT count, ULONGLONG offset)
{
    return TransferAll(static_cast<char*>(buffer), count, true, [this, offset](char* at, UINT length, UINT done) {
        return ::pread(m_hFile, at, length, static_cast<off_t>(offset + done));
    });
}

void CFile::WriteAt(const void* buffer, UINT count, ULONGLONG offset)
{
    TransferAll(static_cast<const char*>(buffer), count, false, [this, offset](const char* at, UINT length, UINT done) {
        return ::pwrite(m_hFile, at, length, static_cast<off_t>(offset + done));
    });
}

void CFile::WriteAtGathered(const tagPiece* pieces, size_t count, ULONGLONG offset)
{
    constexpr size_t kMaxPieces = 1024;  // IOV_MAX on Linux
    std::vector<iovec> left;
    left.reserve(std::min(count, kMaxPieces));
    size_t next = 0;
    ULONGLONG at = offset;
    while (next < count || !left.empty()) {
        while (next < count && left.size() < kMaxPieces) {
            if (pieces[next].nLength > 0)
                left.push_back(iovec{const_cast<void*>(pieces[next].pData), pieces[next].nLength});
            ++next;
        }
        if (left.empty()) break;
        const ssize_t n = ::pwritev(m_hFile, left.data(), static_cast<int>(left.size()), static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError();
        }
        if (n == 0) throw CFileException(CFileException::diskFull, ENOSPC, m_strFileName);
        at += static_cast<ULONGLONG>(n);
        // Drop what went; a piece written in part goes on from where it stopped.
        size_t written = static_cast<size_t>(n);
        size_t done = 0;
        while (done < left.size() && written >= left[done].iov_len) written -= left[done++].iov_len;
        left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(done));
        if (!left.empty() && written > 0) {
            left.front().iov_base = static_cast<char*>(left.front().iov_base) + written;
            left.front().iov_len -= written;
        }
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t pos = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (pos < 0) ThrowLastError();
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0) ThrowLastError();
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (::fstat(m_hFile, &st) != 0) ThrowLastError();
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    Seek(static_cast<LONGLONG>(newLength), begin);
    if (::ftruncate(m_hFile, static_cast<off_t>(newLength)) != 0) ThrowLastError();
}

void CFile::Flush()
{
    if (!IsOpen()) return;
    if (m_bSyncOnFlush && ::fdatasync(m_hFile) != 0) ThrowLastError();
}

void CFile::Close()
{
    if (!IsOpen()) return;
    const int fd = m_hFile;
    const bool owned = m_bCloseOnDelete;
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
    if (owned && ::close(fd) != 0 && errno != EINTR) ThrowLastError();
    m_strFileName.clear();
}

void CFile::Abort()
{
    if (IsOpen() && m_bCloseOnDelete) ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
    m_strFileName.clear();
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(errno, m_strFileName);
}

bool CFile::Rename(std::string_view oldName, std::string_view newName, bool replaceExisting)
{
    const std::string from = MapPath(oldName);
    std::string to = MapPath(newName);
    if (from == to) {
        // The same file: at most its case changes.
        to = ParentOf(to) + LastComponent(newName);
        return from == to || SyncFoldersAfter(::rename(from.c_str(), to.c_str()) == 0, from, to);
    }
    if (replaceExisting) return SyncFoldersAfter(::rename(from.c_str(), to.c_str()) == 0, from, to);
    return SyncFoldersAfter(RenameNoReplace(from, to), from, to);
}

bool CFile::Remove(std::string_view path)
{
    return ::unlink(MapPath(path).c_str()) == 0;
}

bool CFile::Exists(std::string_view path)
{
    struct stat st;
    return ::stat(MapPath(path).c_str(), &st) == 0;
}

bool CFile::IsWritableByOthers(std::string_view path)
{
    struct stat st;
    return ::stat(MapPath(path).c_str(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool CFile::ReadAll(std::string_view path, std::string& bytes, ULONGLONG maxBytes)
{
    CFile file;
    if (!file.Open(path, modeRead | shareDenyNone))
        return false;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > maxBytes)
            return false;
        bytes.resize(static_cast<size_t>(length));
        bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
