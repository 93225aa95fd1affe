// CMktClassCfg: one class of securities in a market configuration block: the codes it takes (a
// regular expression matched against the whole code), their kind, trading session ids, price
// decimals and fractional price format. A value type; const use is thread-safe.
#pragma once

#include <optional>
#include <regex>
#include <set>
#include <string>

#include "platform/base/WinTypes.h"

class CMktClassCfg {
public:
    // Compiles the expression; false (the class then matches nothing) when it is not valid.
    bool SetRegex(const std::string& text);
    bool Matches(const std::string& code) const;
    // "x/d": fractional with denominator d; for 32, x must be 1, 0.5, 0.25 or 0.125 (giving
    // sub-step 0..3) or the class is not fractional. False for a text it refuses.
    bool SetFormat(const std::string& text);
    // The special session on its weekdays of the date (yyyymmdd, 0 for none), else the normal one.
    BYTE GetSessionId(int yyyymmdd) const;

    // The kind of a class "type" text (5 stock, 7 futures, 10 options, ... 8 for others).
    static int KindFromTypeText(const std::string& text);

    BYTE m_id = 0;
    std::string m_regexText;
    std::optional<std::regex> m_regex;
    std::string m_name;
    std::string m_typeText;
    BYTE m_sessionId = 0;
    BYTE m_decimals = 0;
    BYTE m_strikeEnlarge = 1;
    BYTE m_specialSessionId = 1;
    std::set<BYTE> m_specialWeekdays;  // 0 Sunday .. 6 Saturday
    std::string m_formatText;
    BYTE m_fractional = 0;
    int m_denominator = 1;
    int m_subStep = 0;  // the fraction is counted in 10^-m_subStep parts of 1/m_denominator
    std::string m_numeratorText;
    int m_kind = 5;
};
