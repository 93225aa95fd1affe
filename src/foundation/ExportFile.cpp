/*
 * Gathers an export's bytes in memory and hands them to the disk in large writes. RunExport drives
 * the order: Create, the caller's writes, then Close, with a file error turned into a message and
 * the result 0. While the file is written, m_nWritten counts the bytes on disk and m_buffer holds
 * those that follow them, so each write must keep the two in step.
 */
#include "foundation/ExportFile.h"

#include "foundation/DebugOutput.h"
#include "foundation/FileMessages.h"
#include "platform/base/CodePage.h"

CExportFile::~CExportFile()
{
    // Abort closes without throwing, which matters when this runs while an exception unwinds;
    // bytes still buffered are dropped.
    if (m_file.IsOpen())
        m_file.Abort();
}

bool CExportFile::Create(const std::string& path, EOpen how)
{
    m_strPath = path;
    m_buffer.clear();
    UINT flags = CFile::modeCreate | CFile::modeWrite;
    if (how == EOpen::append)
        flags |= CFile::modeNoTruncate;
    if (how == EOpen::createNew)
        flags |= CFile::modeCreateNew;
    if (!m_file.Open(path, flags))
        return false;
    try {
        // Appending starts the count at the old length: 100 bytes on disk and 20 buffered give a
        // GetLength of 120.
        m_nWritten = how == EOpen::append ? m_file.SeekToEnd() : 0;
    } catch (const CFileException&) {
        m_file.Abort();
        return false;
    }
    m_buffer.reserve(kBufferBytes);
    return true;
}

void CExportFile::Write(const void* bytes, size_t count)
{
    // Earlier bytes must go out first, or a large block written directly below would overtake
    // them.
    if (m_buffer.size() + count > kBufferBytes)
        FlushBuffer();
    if (count >= kBufferBytes) {
        m_file.Write(bytes, static_cast<UINT>(count));
        m_nWritten += count;
        return;
    }
    m_buffer.append(static_cast<const char*>(bytes), count);
}

void CExportFile::WriteText(std::string_view utf8)
{
    bool lossy = false;
    const std::string cp950 = Utf8ToCp950(utf8, &lossy);
    if (lossy && !m_bLossLogged) {
        OutputDebugLine(m_strPath + ": text that code page 950 lacks was written as '?'");
        m_bLossLogged = true;
    }
    Write(cp950.data(), cp950.size());
}

void CExportFile::WriteAt(ULONGLONG offset, const void* bytes, size_t count)
{
    // The bytes to be replaced may still be in the buffer, so they must reach the file first.
    FlushBuffer();
    m_file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
    m_file.Write(bytes, static_cast<UINT>(count));
    // Back to the end, so that the next flush appends instead of overwriting what follows the
    // patched bytes.
    m_nWritten = m_file.SeekToEnd();
}

void CExportFile::Close()
{
    FlushBuffer();
    m_file.Close();
}

void CExportFile::FlushBuffer()
{
    if (m_buffer.empty())
        return;
    m_file.Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    m_nWritten += m_buffer.size();
    m_buffer.clear();
}

int RunExport(const std::string& path, CExportFile::EOpen how, const std::function<int(CExportFile&)>& write)
{
    CExportFile file;
    if (!file.Create(path, how))
        return 0;
    try {
        // An exception other than CFileException passes through to the caller, and the destructor
        // abandons the file.
        const int written = write(file);
        file.Close();
        return written;
    } catch (const CFileException& e) {
        ShowFileException(e, path);
        return 0;
    }
}
