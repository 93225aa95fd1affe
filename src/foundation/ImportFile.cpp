/*
 * Serves reads from a buffered window of the file that begins at m_nBufferStart, while m_nPos is
 * the caller's position and moves independently of the disk file's own. When the position leaves
 * the window, Buffered reports 0 and the next Fill or ReadDirect seeks if needed. RunImport opens
 * such a file, hands it to an importer and turns file exceptions into a message.
 */
#include "foundation/ImportFile.h"

#include <algorithm>
#include <cstring>

#include "foundation/FileMessages.h"
#include "platform/base/CodePage.h"

bool CImportFile::Open(const std::string& path)
{
    m_strPath = path;
    if (!m_file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    m_nLength = m_file.GetLength();
    // An empty window makes the first read fill the buffer.
    m_nPos = m_nBufferStart = 0;
    m_nBuffered = 0;
    m_buffer.resize(kBufferBytes);
    return true;
}

size_t CImportFile::Buffered() const
{
    if (m_nPos < m_nBufferStart || m_nPos >= m_nBufferStart + m_nBuffered)
        return 0;
    return static_cast<size_t>(m_nBufferStart + m_nBuffered - m_nPos);
}

void CImportFile::Fill()
{
    // Skip, or a Peek that refills early, leaves the disk file elsewhere than m_nPos.
    if (m_file.GetPosition() != m_nPos)
        m_file.Seek(static_cast<LONGLONG>(m_nPos), CFile::begin);
    m_nBufferStart = m_nPos;
    m_nBuffered = m_file.Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    // A file cut while it is read: nothing more will come.
    if (m_nBuffered == 0)
        throw CFileException(CFileException::endOfFile, -1, m_strPath);
}

void CImportFile::ReadDirect(char* to, size_t count)
{
    if (m_file.GetPosition() != m_nPos)
        m_file.Seek(static_cast<LONGLONG>(m_nPos), CFile::begin);
    // A file cut while it is read: what it lacks will not come.
    if (m_file.Read(to, static_cast<UINT>(count)) != count)
        throw CFileException(CFileException::endOfFile, -1, m_strPath);
    m_nPos += count;
}

bool CImportFile::Read(void* buffer, size_t count)
{
    if (count > Left())
        return false;
    char* to = static_cast<char*>(buffer);
    while (count > 0) {
        // Buffered bytes are used up first: with 1000 buffered, a read of 100000 copies those and
        // takes 99000 directly. The upper limit keeps the count within the UINT that ReadDirect
        // casts to.
        if (Buffered() == 0 && count >= m_buffer.size() && count <= 0x7FFFFFFF) {
            // A block of a buffer's size or more goes straight where it is wanted, not through the buffer.
            ReadDirect(to, count);
            return true;
        }
        if (Buffered() == 0)
            Fill();
        const size_t n = std::min(count, Buffered());
        std::memcpy(to, Current(), n);
        to += n;
        count -= n;
        m_nPos += n;
    }
    return true;
}

bool CImportFile::Peek(void* buffer, size_t count)
{
    if (count > Left() || count > m_buffer.size())
        return false;
    // Fill restarts the window at m_nPos without moving it, so bytes already buffered are read
    // again.
    if (Buffered() < count)
        Fill();
    if (Buffered() < count)
        return false;
    std::memcpy(buffer, Current(), count);
    return true;
}

bool CImportFile::Skip(ULONGLONG count)
{
    const bool inside = count <= Left();
    // Only the position moves; the disk is not touched until the next read.
    m_nPos += std::min(count, Left());
    return inside;
}

bool CImportFile::ReadTextLine(std::string& line)
{
    line.clear();
    if (AtEnd())
        return false;
    std::string bytes;
    while (!AtEnd()) {
        if (Buffered() == 0)
            Fill();
        const size_t n = Buffered();
        const char* at = Current();
        const char* end = static_cast<const char*>(std::memchr(at, '\n', n));
        const size_t taken = end ? static_cast<size_t>(end - at) : n;
        // Once the line is full the room left is 0 and nothing is appended, yet the position still
        // advances to the line's end.
        bytes.append(at, std::min(taken, kMaxLineBytes - std::min(bytes.size(), kMaxLineBytes)));
        m_nPos += taken + (end ? 1 : 0);
        if (end)
            break;
    }
    // CR and LF, or the two bytes of one character, may fall into different fills, so trimming and
    // conversion wait for the whole line.
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    line = Cp950ToUtf8(bytes);
    return true;
}

int RunImport(const std::string& path, const std::function<void(CImportFile&, int& count)>& read)
{
    CImportFile file;
    if (!file.Open(path))
        return 0;
    int count = 0;
    try {
        // count is passed by reference, so what was counted before an exception survives it. Other
        // exception types pass to the caller.
        read(file, count);
    } catch (const CFileException& e) {
        ShowFileException(e, path);
    }
    return count;
}
