// CTextInput: what the one-line input dialog asks for and gives back: its caption, prompt and
// text, whether the text is a password, and whether it must name a file. A plain value.
#pragma once

#include <string>

#include "settings/FieldFault.h"

class CTextInput {
public:
    enum Field { kNoField, kText };

    // With name checking: refuses an empty text (64407) and one that cannot name a file or
    // that code page 950 cannot hold (64408).
    tagFIELD_FAULT Check() const;
    // A name that a stored file can carry: a valid file name whose every character code page
    // 950 holds.
    static bool IsStorableName(const std::string& name);

    std::string m_strTitle;
    std::string m_strPrompt;
    std::string m_strText;
    bool m_bPassword = false;
    bool m_bNameCheck = false;
};
