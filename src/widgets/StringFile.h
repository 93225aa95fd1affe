// CStringFile: reads a text file line by line through a read buffer of the user's size, skips
// empty lines and gives each line's number in the file. Lines end with CR, LF or CR LF in any
// mix; two line-end characters in a row count as one line end, so with CR LF ends every line is
// counted and with LF ends the first empty line after a text line is not. A line longer than the
// caller's buffer comes in pieces, each with its own number and a warning. The results do not
// depend on where the read buffer ends. Owns its file; not copyable.
#pragma once

#include <string>
#include <vector>

#include "platform/base/File.h"

class CStringFile {
public:
    explicit CStringFile(UINT nBufSize = 4096);
    virtual ~CStringFile();
    CStringFile(const CStringFile&) = delete;
    CStringFile& operator=(const CStringFile&) = delete;

    BOOL Open(LPCTSTR lpszPath, CFileException* pError = nullptr);
    // The next non-empty line without its end, zero-terminated in lpszLine (nMaxSize bytes),
    // and its number; 0 at the end of the file (and on every later call until Reset).
    DWORD GetNextLine(LPTSTR lpszLine, UINT nMaxSize);
    // The same through a buffer of the object's size; the line is empty at the end.
    DWORD GetNextLine(std::string& line);
    // Back to the start of the file.
    void Reset();
    void Close();
    // The last warning (an over-long line, a read error).
    void GetLastMessage(std::string& text) const { text = m_strLastMessage; }

private:
    // The next character, -1 at the end of the file.
    int Peek();
    void Skip() { ++m_nPos; }
    void Clear();

    UINT m_nBufSize;
    std::string m_strLastMessage;
    UINT m_nInBuffer = 0;
    DWORD m_nLine = 0;
    UINT m_nPos = 0;
    std::vector<char> m_buffer;
    CFile m_file;
};
