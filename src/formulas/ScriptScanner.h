// CScriptScanner: the token classes of formula source text as the script edit control colours
// it: comments (block comments between the open and close characters, line comments), numbers,
// quoted strings and runs, script blocks, and words of the built-in function and keyword sets.
// Text is UTF-16, one unit per position of the control (line breaks a single '\r'). The word sets
// are process-wide, built once on first use; a scanner is a plain value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum ScriptTokenClass : int {
    SCRIPT_PLAIN = 0,
    SCRIPT_FUNCTION = 1,  // names, aliases and titles of built-in functions
    SCRIPT_KEYWORD = 2,
    SCRIPT_COMMENT = 3,
    SCRIPT_NUMBER = 4,    // numbers and single-quoted runs
    SCRIPT_STRING = 5,    // double-quoted strings
    SCRIPT_BLOCK = 6,     // script text between "<%" and "%>"
};

struct tagSCRIPT_TOKEN {
    int nStart;   // in the scanned text
    int nLength;
    int nClass;   // a ScriptTokenClass other than SCRIPT_PLAIN
};

struct tagCOMMENT_MARKER {
    int nPosition;
    char16_t chMark;  // the open or the close character
};

class CScriptScanner {
public:
    explicit CScriptScanner(bool caseSensitive = false, char16_t open = u'{', char16_t close = u'}');

    // The coloured tokens of text, which starts at the given comment depth (1: inside a block
    // comment); depth becomes the depth at its end. Markers are relative to the text's start.
    void Scan(std::u16string_view text, int& depth, std::vector<tagSCRIPT_TOKEN>& tokens,
              std::vector<tagCOMMENT_MARKER>& markers) const;

    bool IsFunctionWord(std::u16string_view word) const;
    bool IsKeywordWord(std::u16string_view word) const;
    char16_t OpenChar() const { return m_chOpen; }
    char16_t CloseChar() const { return m_chClose; }

    static std::u16string ToUtf16(std::string_view utf8);

private:
    // Each returns the length of the token at i.
    int BlockComment(std::u16string_view text, size_t i, int& depth, std::vector<tagCOMMENT_MARKER>& markers,
                     bool opened) const;
    int Word(std::u16string_view text, size_t i, int& wordClass) const;
    static int Number(std::u16string_view text, size_t i);
    std::u16string Folded(std::u16string_view word) const;

    bool m_bCaseSensitive;
    char16_t m_chOpen;
    char16_t m_chClose;
};
