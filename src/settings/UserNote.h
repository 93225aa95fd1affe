// CUserNote: a user's note on a security in the information mine, as the note dialog edits it:
// the time it concerns (now unless the caller gives one), its title and its text. The store
// that keeps notes gives the dialog a writer; a note it refuses stays in the dialog. A plain
// value.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Clock.h"

class CStk;

class CUserNote {
public:
    // The title field of the information-mine record holds 68 bytes of code page 950 text.
    static constexpr int kMaxTitle = 68;

    // True when the store kept the note; a store that refuses says why itself.
    using Writer = std::function<bool(const CUserNote& note)>;

    CUserNote() : m_tTime(Time32Now()) {}

    time32_t m_tTime;
    std::shared_ptr<CStk> m_pStk;
    std::string m_strTitle;
    std::string m_strText;
};
