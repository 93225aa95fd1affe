// CNewsText: what the news window's text view shows: the file chosen in the list, read as the
// news search reads it, and the occurrence of the search text selected in it. Positions are
// bytes of the code page 950 text; the view takes the selection in characters. User-interface
// thread only.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CNewsText {
public:
    static constexpr const char* kTitle = "公告新聞";

    // The file becomes the current file; a file that cannot be read leaves the text empty
    // (false). With a search text its first occurrence is selected.
    bool LoadFile(const std::string& path, const std::string* searchCp950);
    // The next occurrence of the code page 950 text from the find position, starting on a
    // character boundary: selected, and the find position moves past it.
    BOOL FindNext(const std::string& textCp950);

    const std::string& GetCurrentFile() const { return m_strCurrentFile; }
    const std::string& GetFullText() const { return m_strFullText; }
    std::string GetDisplayText() const;
    // The window's caption: the title, "-" and the current file's path as it is on disk, with
    // one separator.
    std::string GetCaption() const;
    size_t GetFindPos() const { return m_nFindPos; }
    bool HasSelection() const { return m_nSelEnd > m_nSelStart; }
    // The selection in characters of the display text (UTF-16 units, as the edit counts).
    void GetSelection(long& nStartChar, long& nEndChar) const;

private:
    std::string m_strFullText;
    std::string m_strCurrentFile;
    size_t m_nFindPos = 0;
    size_t m_nSelStart = 0;
    size_t m_nSelEnd = 0;
};
