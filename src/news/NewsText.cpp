/*
 * Holds one file's bytes with a find position and a selection, both byte offsets into them.
 * LoadFile starts these over and FindNext moves them on; conversion to display text and character
 * counts happens on request.
 */
#include "news/NewsText.h"

#include "news/NewsTextFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"

bool CNewsText::LoadFile(const std::string& path, const std::string* searchCp950)
{
    const bool loaded = ReadNewsText(path, m_strFullText);
    m_strCurrentFile = path;
    m_nFindPos = m_nSelStart = m_nSelEnd = 0;
    if (searchCp950) FindNext(*searchCp950);
    return loaded;
}

// A miss changes nothing, so the last selection stays. Occurrences do not overlap: "aa" in "aaaa"
// is found at 0, then at 2.
BOOL CNewsText::FindNext(const std::string& textCp950)
{
    const size_t found = FindCp950Text(m_strFullText, textCp950, m_nFindPos);
    if (found == std::string::npos) return FALSE;
    m_nSelStart = found;
    m_nSelEnd = m_nFindPos = found + textCp950.size();
    return TRUE;
}

std::string CNewsText::GetDisplayText() const
{
    return Cp950ToUtf8(m_strFullText);
}

std::string CNewsText::GetCaption() const
{
    // As the file stands on disk: the news folder's "\" and the installation's "/" would mix.
    return std::string(kTitle) + "-" + MapPath(m_strCurrentFile);
}

void CNewsText::GetSelection(long& nStartChar, long& nEndChar) const
{
    nStartChar = CountTextChars(m_strFullText, m_nSelStart);
    nEndChar = CountTextChars(m_strFullText, m_nSelEnd);
}
