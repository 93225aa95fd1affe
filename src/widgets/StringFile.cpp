#include "widgets/StringFile.h"

#include <cstdio>

#include "platform/sys/UiService.h"

namespace {

bool IsLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

CStringFile::CStringFile(UINT nBufSize) : m_nBufSize(nBufSize > 0 ? nBufSize : 1), m_buffer(m_nBufSize) {}

CStringFile::~CStringFile() = default;

BOOL CStringFile::Open(LPCTSTR lpszPath, CFileException* pError)
{
    Close();
    return lpszPath && m_file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite, pError) ? TRUE : FALSE;
}

void CStringFile::Clear()
{
    m_nInBuffer = 0;
    m_nPos = 0;
    m_nLine = 0;
}

void CStringFile::Close()
{
    if (m_file.IsOpen()) m_file.Abort();
    Clear();
}

void CStringFile::Reset()
{
    if (m_file.IsOpen()) m_file.SeekToBegin();
    Clear();
}

int CStringFile::Peek()
{
    if (m_nPos < m_nInBuffer) return static_cast<unsigned char>(m_buffer[m_nPos]);
    m_nPos = 0;
    m_nInBuffer = 0;
    if (!m_file.IsOpen()) return -1;
    try {
        m_nInBuffer = m_file.Read(m_buffer.data(), m_nBufSize);
    } catch (const CFileException& e) {
        m_strLastMessage = "read error: " + e.GetErrorMessage();
    }
    return m_nInBuffer > 0 ? static_cast<unsigned char>(m_buffer[0]) : -1;
}

DWORD CStringFile::GetNextLine(LPTSTR lpszLine, UINT nMaxSize)
{
    if (!lpszLine || nMaxSize < 2) return 0;
    UINT length = 0;
    lpszLine[0] = 0;
    for (;;) {
        const int c = Peek();
        if (c < 0) {
            if (length == 0) return m_nLine = 0;
            lpszLine[length] = 0;
            return ++m_nLine;
        }
        if (length + 1 >= nMaxSize) {
            char text[96];
            std::snprintf(text, sizeof text, "m_pBuffer overflow in line %u (line length over %d chars)",
                          unsigned(m_nLine + 1), int(nMaxSize));
            m_strLastMessage = text;
            MessageBox(nullptr, text, "Warning !", MB_OK | MB_ICONWARNING);
            lpszLine[length] = 0;
            return ++m_nLine;
        }
        Skip();
        if (!IsLineEnd(c)) {
            lpszLine[length++] = static_cast<char>(c);
            continue;
        }
        if (IsLineEnd(Peek())) {
            Skip();
            if (length == 0) ++m_nLine;  // an empty line of its own
        }
        if (length > 0) {
            lpszLine[length] = 0;
            return ++m_nLine;
        }
    }
}

DWORD CStringFile::GetNextLine(std::string& line)
{
    std::vector<char> work(m_nBufSize);
    const DWORD number = GetNextLine(work.data(), static_cast<UINT>(work.size()));
    line = work.data();
    return number;
}
