#include "foundation/DiskIO.h"

#include <filesystem>
#include <system_error>

#include "platform/base/PathMap.h"

namespace {

constexpr UINT kOpenForWriting = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate;

void CreateFolderOf(std::string_view path)
{
    const std::filesystem::path folder = std::filesystem::path(MapPath(path)).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

}  // namespace

CDiskIO::CDiskIO(std::string_view path) : CDiskIO(path, false, false)
{
}

CDiskIO::CDiskIO(std::string_view path, bool preRead, bool unbuffered)
    : m_strPath(path), m_bUnbuffered(unbuffered), m_bPreRead(preRead)
{
    if (m_bPreRead) m_preReadBits.assign(kPreReadBlocks / 8, 0);
}

CDiskIO::~CDiskIO()
{
    Close();
}

bool CDiskIO::Open(bool exclusive, bool readOnly)
{
    (void)exclusive;
    if (IsOpen()) return true;
    if (!readOnly) CreateFolderOf(m_strPath);
    return OpenFile(readOnly ? CFile::modeRead : kOpenForWriting);
}

bool CDiskIO::OpenExisting(bool exclusive, bool readOnly)
{
    (void)exclusive;
    if (IsOpen()) return true;
    return OpenFile(readOnly ? CFile::modeRead : CFile::modeReadWrite);
}

bool CDiskIO::OpenFile(UINT openFlags)
{
    // Write-through on the base file only makes Flush force the data; forcing stays ours to ask.
    if (!m_file.Open(m_strPath, openFlags | CFile::osWriteThrough)) return false;
    m_bUnsynced = false;
    m_nPreReads = 0;
    return true;
}

void CDiskIO::Close()
{
    if (!IsOpen()) return;
    MakeGrowth();
    Flush(true);
    m_file.Abort();
    if (m_bPreRead) m_preReadBits.assign(m_preReadBits.size(), 0);
}

void CDiskIO::Flush(bool force)
{
    if (!IsOpen() || !force || !m_bUnsynced) return;
    MakeGrowth();
    try {
        m_file.Flush();
        m_bUnsynced = false;
        ++m_ullSyncs;
    } catch (const CFileException&) {
        // The next write or read reports a failing disk.
    }
}

bool CDiskIO::GetSize(ULONGLONG* size)
{
    if (!IsOpen() || !MakeGrowth()) return false;
    try {
        *size = m_file.GetLength();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

// A growth waits for the next write, which mostly is the write of the page that the file grew
// for, and makes it by itself: one system call a page instead of two. Any other access makes the
// growth first. Only what the file would have been before the growth can be seen on the disk in
// between, a state that it passed through anyway.
bool CDiskIO::SetSize(ULONGLONG length)
{
    if (!IsOpen()) return false;
    try {
        m_bUnsynced = true;
        const ULONGLONG size = m_ullGrowTo != 0 ? m_ullGrowTo : m_file.GetLength();
        if (length > size) {
            m_ullGrowTo = length;
            m_file.Seek(static_cast<LONGLONG>(length), CFile::begin);
            return true;
        }
        m_ullGrowTo = 0;
        m_file.SetLength(length);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

bool CDiskIO::MakeGrowth()
{
    if (m_ullGrowTo == 0) return true;
    try {
        const ULONGLONG position = m_file.GetPosition();
        m_file.SetLength(m_ullGrowTo);
        m_file.Seek(static_cast<LONGLONG>(position), CFile::begin);
        m_ullGrowTo = 0;
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

bool CDiskIO::GrowsBy(ULONGLONG end)
{
    if (m_ullGrowTo == 0) return true;
    if (end >= m_ullGrowTo) return true;
    return MakeGrowth();
}

bool CDiskIO::Seek(ULONGLONG offset)
{
    if (!IsOpen()) return false;
    try {
        return m_file.Seek(static_cast<LONGLONG>(offset), CFile::begin) == offset;
    } catch (const CFileException&) {
        return false;
    }
}

UINT CDiskIO::ReadNext(void* buffer, UINT length)
{
    if (!IsOpen() || !MakeGrowth()) return 0;
    try {
        return m_file.Read(buffer, length);
    } catch (const CFileException&) {
        return 0;
    }
}

void CDiskIO::PreRead(ULONGLONG offset)
{
    const ULONGLONG block = offset / kPreReadBlockSize;
    if (block >= kPreReadBlocks) return;
    BYTE& bits = m_preReadBits[block / 8];
    const BYTE bit = static_cast<BYTE>(1u << (block % 8));
    if (bits & bit) return;
    m_preReadBuffer.resize(kPreReadBlockSize);
    ReadAt(m_preReadBuffer.data(), block * kPreReadBlockSize, static_cast<UINT>(kPreReadBlockSize));
    bits |= bit;
    ++m_nPreReads;
}

UINT CDiskIO::ReadAt(void* buffer, ULONGLONG offset, UINT length)
{
    if (!IsOpen()) return 0;
    try {
        return m_file.ReadAt(buffer, length, offset);
    } catch (const CFileException&) {
        return 0;
    }
}

UINT CDiskIO::Read(void* buffer, ULONGLONG offset, UINT length)
{
    if (!MakeGrowth()) return 0;
    if (m_bPreRead) PreRead(offset);
    return ReadAt(buffer, offset, length);
}

bool CDiskIO::Write(const void* buffer, ULONGLONG offset, UINT length)
{
    if (!IsOpen() || !GrowsBy(offset + length)) return false;
    m_bUnsynced = true;
    ++m_ullWrites;
    m_ullBytesWritten += length;
    try {
        m_file.WriteAt(buffer, length, offset);
    } catch (const CFileException&) {
        return false;
    }
    m_ullGrowTo = 0;  // the file reaches the write's end, past any growth waiting
    if (m_bUnbuffered) Flush(true);
    return true;
}

bool CDiskIO::WriteGathered(const CFile::tagPiece* pieces, size_t count, ULONGLONG offset)
{
    ULONGLONG bytes = 0;
    for (size_t i = 0; i < count; ++i) bytes += pieces[i].nLength;
    if (!IsOpen() || !GrowsBy(offset + bytes)) return false;
    m_bUnsynced = true;
    ++m_ullWrites;
    m_ullBytesWritten += bytes;
    try {
        m_file.WriteAtGathered(pieces, count, offset);
    } catch (const CFileException&) {
        return false;
    }
    m_ullGrowTo = 0;  // the file reaches the write's end, past any growth waiting
    if (m_bUnbuffered) Flush(true);
    return true;
}

ULONGLONG CDiskIO::GetPosition()
{
    if (!IsOpen()) return 0;
    try {
        return m_file.GetPosition();
    } catch (const CFileException&) {
        return 0;
    }
}
