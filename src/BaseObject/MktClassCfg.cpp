/*
 * Decides which codes a class takes, which session holds on a date and how its price fraction is
 * counted. Both setters store the text before judging it, so that a caller can quote a refused
 * one, and drop the earlier result first, so that a failure leaves nothing stale behind.
 */
#include "BaseObject/MktClassCfg.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "BaseObject/SessionTime.h"

bool CMktClassCfg::SetRegex(const std::string& text)
{
    m_regexText = text;
    m_regex.reset();
    try {
        m_regex.emplace(text, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        return false;
    }
    return true;
}

bool CMktClassCfg::Matches(const std::string& code) const
{
    // Without a compiled expression the answer is false.
    return m_regex && std::regex_match(code, *m_regex);
}

bool CMktClassCfg::SetFormat(const std::string& text)
{
    m_formatText = text;
    m_fractional = 0;
    m_denominator = 1;
    m_subStep = 0;
    m_numeratorText.clear();
    const size_t slash = text.find('/');
    // Text without a slash is accepted as a plain decimal format.
    if (slash == std::string::npos)
        return true;
    const int denominator = std::atoi(text.c_str() + slash + 1);
    const std::string numerator = text.substr(0, slash);
    int subStep = 0;
    if (denominator == 32) {
        static constexpr long kSteps[] = {1000, 500, 250, 125};
        // Comparing whole thousandths avoids testing floating-point values for equality: "0.25/32"
        // gives 250 and sub-step 2, while "0.3/32" gives 300, finds no step and is refused.
        const long thousandths = std::lround(std::atof(numerator.c_str()) * 1000);
        while (subStep < 4 && kSteps[subStep] != thousandths)
            ++subStep;
        if (subStep == 4)
            return false;
    } else if (denominator < 1) {
        return false;
    }
    m_fractional = 1;
    m_denominator = denominator;
    // Stays 0 for denominators other than 32, whatever the numerator says.
    m_subStep = subStep;
    m_numeratorText = numerator;
    return true;
}

BYTE CMktClassCfg::GetSessionId(int yyyymmdd) const
{
    // Date 0 has no weekday, so it gets the normal session.
    if (yyyymmdd != 0 && !m_specialWeekdays.empty()) {
        const int weekday = WeekdayOfYmd(yyyymmdd);
        if (weekday >= 0 && m_specialWeekdays.contains(static_cast<BYTE>(weekday)))
            return m_specialSessionId;
    }
    return m_sessionId;
}

int CMktClassCfg::KindFromTypeText(const std::string& text)
{
    static const std::pair<const char*, int> kKinds[] = {
        {"指數", 0},   {"INDEX", 0},  {"信託", 3},   {"基金", 3},     {"FUND", 3},   {"債券", 4},
        {"BOND", 4},   {"股票", 5},   {"STOCK", 5},  {"外匯", 6},     {"FX", 6},     {"期貨", 7},
        {"FUTURE", 7}, {"期貨價差", 7}, {"SPREAD", 7}, {"現貨", 9},     {"SPOT", 9},   {"選擇權", 10},
        {"OPTION", 10}, {"權證", 11}, {"WARRANT", 11},
    };
    for (const auto& [name, kind] : kKinds)
        if (text == name)
            return kind;
    return 8;
}
