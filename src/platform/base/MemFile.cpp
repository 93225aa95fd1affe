#include "platform/base/MemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    Attach(buffer, bufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    FreeOwned();
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT nGrowBytes)
{
    FreeOwned();
    m_lpBuffer = buffer;
    m_nBufferSize = buffer ? bufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
    m_nPosition = 0;
    m_bAutoDelete = nGrowBytes > 0;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
    return buffer;
}

bool CMemFile::Open(std::string_view path, UINT, CFileException* pError, unsigned)
{
    if (pError) *pError = CFileException(CFileException::genericException, EINVAL, std::string(path));
    return false;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_nPosition >= m_nFileSize || count == 0) return 0;
    const ULONGLONG n = std::min<ULONGLONG>(count, m_nFileSize - m_nPosition);
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0) return;
    const ULONGLONG newEnd = m_nPosition + count;
    if (newEnd > m_nBufferSize) GrowTo(newEnd);
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = newEnd;
    if (newEnd > m_nFileSize) m_nFileSize = newEnd;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG base = from == current ? static_cast<LONGLONG>(m_nPosition)
                          : from == end   ? static_cast<LONGLONG>(m_nFileSize)
                                          : 0;
    const LONGLONG target = base + offset;
    if (target < 0) throw CFileException(CFileException::badSeek, EINVAL);
    m_nPosition = static_cast<ULONGLONG>(target);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > m_nBufferSize) GrowTo(newLength);
    if (newLength > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, newLength - m_nFileSize);
    m_nFileSize = newLength;
    if (m_nPosition > newLength) m_nPosition = newLength;
}

void CMemFile::Close()
{
    FreeOwned();
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
}

// Rounds the room up to whole growth steps; a fixed buffer cannot grow.
void CMemFile::GrowTo(ULONGLONG newSize)
{
    if (!m_bAutoDelete || m_nGrowBytes == 0) throw CFileException(CFileException::diskFull, ENOSPC);
    const ULONGLONG steps = (newSize + m_nGrowBytes - 1) / m_nGrowBytes;
    const ULONGLONG room = steps * m_nGrowBytes;
    void* grown = std::realloc(m_lpBuffer, room);
    if (!grown) throw CFileException(CFileException::diskFull, ENOMEM);
    m_lpBuffer = static_cast<BYTE*>(grown);
    m_nBufferSize = room;
}

void CMemFile::FreeOwned()
{
    if (m_bAutoDelete) std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
}
