// CFncLexer: turns formula source (UTF-8) into tokens. It classifies names that need no symbol
// table (function words, keywords, attribute words); parameters and variables are the parser's.
// Byte classes apply to UTF-8 bytes as they stand, so every byte of a multi-byte character is a
// name character. One lexer per parser; not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Wfl/FncToken.h"

// Character classes.
enum : int {
    CC_NAME = 0,
    CC_DIGIT = 1,
    CC_OTHER = 2,
    CC_QUOTE = 3,  // the apostrophe of a string literal
    CC_END = 4,
};

struct tagFNC_TOKEN {
    int nCode = TK_END;
    int nFunc = 0;          // TK_FUNCTION: the function id
    int nSym = 0;           // TK_PARAM, TK_VARIABLE: symbol index; TK_STRING: literal index
    float fValue = 0.0f;    // the number register: literals and attribute values
    std::string strText;    // upper-case name; literal, raw name or script text
};

class CFncLexer {
public:
    // Everything Peek must put back.
    struct tagSTATE {
        int nRead;
        int nPos;
        int nLineStart;
        int nLine;
        int nCol;
        unsigned char cCur;
    };

    static int ClassOf(unsigned char c);
    // Names and keywords compare after upper-casing ASCII letters; other bytes stay.
    static std::string UpperAscii(std::string text);
    // Function id of a name (upper case) by name, title or alias, first row in table order,
    // callable rows only; -1 when none.
    static int FindFunctionWord(const std::string& name);
    // Keyword id or attribute token of an upper-case name, 0 when it is neither. Outside
    // reference mode the period words MIN1..MULTISEC are not keywords. *value gets the value
    // of an attribute word.
    static int ClassifyKeyword(const std::string& name, bool refMode, float* value);
    // The words of the keyword table, in table order (what editors colour as keywords).
    static std::vector<std::string> KeywordWords();

    void SetText(const std::string& source);
    void SetRefMode(bool on) { m_bRefMode = on; }
    bool IsRefMode() const { return m_bRefMode; }

    void Next(tagFNC_TOKEN& tok);
    // The raw name of a reference: every character up to ".", a quotation mark, "#", "@", "$",
    // an apostrophe or ";", leading blanks skipped. False (error 3) when it is too long or the
    // text ends first.
    bool ReadRawName(tagFNC_TOKEN& tok);
    // The first lexical error since the last call, or 0.
    int TakeError();

    tagSTATE Save() const { return {m_nRead, m_nPos, m_nLineStart, m_nLine, m_nCol, m_cCur}; }
    void Restore(const tagSTATE& s);

    const std::string& GetText() const { return m_strText; }
    int GetReadOffset() const { return m_nRead; }  // the byte after the current character
    int GetPos() const { return m_nPos; }           // byte offset of the current character
    int GetLineStart() const { return m_nLineStart; }
    int GetLine() const { return m_nLine; }
    int GetCol() const { return m_nCol; }

private:
    unsigned char Peek(int ahead) const;
    void Consume();           // takes the byte at the read offset, tracking line and column
    void ReadChar();          // the next character: comments and white space become a space
    void SkipBlanks();
    void SetError(int code);
    void ReadName(tagFNC_TOKEN& tok);
    void ReadNumber(tagFNC_TOKEN& tok);
    void ReadHex(tagFNC_TOKEN& tok);
    void ReadString(tagFNC_TOKEN& tok);
    void ReadScript(tagFNC_TOKEN& tok);
    void ReadPunct(tagFNC_TOKEN& tok);

    std::string m_strText;    // the source followed by zero bytes
    int m_nRead = 0;
    int m_nPos = 0;
    int m_nLineStart = 0;
    int m_nLine = 0;
    int m_nCol = 0;
    unsigned char m_cCur = ' ';
    bool m_bRefMode = false;
    int m_nError = 0;
};
