/*
 * Turns a typed text into a chart command by finding its unit and its number. ReadTypedPeriod
 * upper-cases a copy, picks the unit and passes the text or its number to one reader, which checks
 * the range before it writes to multi. A unit may be a word after the number or a single letter
 * before it.
 */
#include "analysis/market/TypedPeriod.h"

#include <string>

#include "BaseObject/PeriodKind.h"
#include "app/SettingsRecords.h"

namespace {

constexpr UINT kTwoHourCommand = 33283;
constexpr UINT kFourHourCommand = 33284;
constexpr int kSolarCalendar = 0;
constexpr int kSolarUnits = 2;  // a number of units
constexpr int kDayUnit = 0;
constexpr int kMinuteUnit = 0;
constexpr int kHourUnit = 1;

// The leading digits, as atoi reads them (no sign: a typed period has none).
int LeadingNumber(std::string_view text)
{
    // Stops once n is above 100000, so the value stays at or below 1000009 and can't overflow; the
    // callers refuse numbers that large anyway.
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || n > 100000) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A word counts from the second character on: "DAY" alone is no day count.
bool HasWordAfterFirst(const std::string& text, const char* word)
{
    return text.find(word, 1) != std::string::npos;
}

UINT ReadDays(const std::string& text, tagMULTIDAY_OPTION& multi)
{
    // "5DAY" is read from its start, "D5" from its second character. "DAY" alone also comes here
    // by its D, reads "AY" as 0 and is refused.
    const int n = HasWordAfterFirst(text, "DAY") ? LeadingNumber(text) : LeadingNumber(text.substr(1));
    if (n <= 1 || n >= 1000) return 0;
    multi.nCalendar = kSolarCalendar;
    multi.nSolarKind = kSolarUnits;
    multi.nSolarUnit = kDayUnit;
    multi.nSolarCount = n;
    return PeriodCommand(PERIOD_MULTI_DAY);
}

UINT ReadSeconds(const std::string& text, tagMULTIDAY_OPTION& multi)
{
    // The last reader tried, so a text of no known unit ends here with 0. The text must not be
    // empty.
    const bool word = HasWordAfterFirst(text, "SEC");
    if (!word && text[0] != 'S') return 0;
    const int n = word ? LeadingNumber(text) : LeadingNumber(text.substr(1));
    if (n <= 0 || n >= 600) return 0;
    multi.nMultiSeconds = n;
    return PeriodCommand(PERIOD_MULTI_SEC);
}

UINT ReadMinutes(int n, bool hours, tagMULTIDAY_OPTION& multi)
{
    // The limit is on the number as typed, before the unit is applied.
    if (n <= 0 || n >= 721) return 0;
    if (!hours) {
        switch (n) {
        case 1: return PeriodCommand(PERIOD_MIN1);
        case 5: return PeriodCommand(PERIOD_MIN5);
        case 15: return PeriodCommand(PERIOD_MIN15);
        case 30: return PeriodCommand(PERIOD_MIN30);
        case 60: return PeriodCommand(PERIOD_MIN60);
        default: break;
        }
    } else if (n == 2 || n == 4) {
        // Periods with a command of their own leave multi alone: "H2" returns here, while "H3"
        // goes on and stores 3 with the hour unit.
        return n == 2 ? kTwoHourCommand : kFourHourCommand;
    }
    multi.nMultiMinutes = n;
    multi.nMinuteUnit = hours ? kHourUnit : kMinuteUnit;
    return PeriodCommand(PERIOD_MULTI_MIN);
}

}  // namespace

UINT ReadTypedPeriod(std::string_view typed, tagMULTIDAY_OPTION& multi)
{
    std::string text(typed);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (text.empty()) return 0;
    // Words are looked for before the single letters M and H, as their numbers stand at opposite
    // ends.
    if (HasWordAfterFirst(text, "DAY") || text[0] == 'D') return ReadDays(text, multi);
    if (HasWordAfterFirst(text, "HOUR")) return ReadMinutes(LeadingNumber(text), true, multi);
    if (HasWordAfterFirst(text, "MIN")) return ReadMinutes(LeadingNumber(text), false, multi);
    if (text[0] == 'M' || text[0] == 'H') return ReadMinutes(LeadingNumber(text.substr(1)), text[0] == 'H', multi);
    return ReadSeconds(text, multi);
}
