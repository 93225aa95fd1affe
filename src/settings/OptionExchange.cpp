#include "settings/OptionExchange.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/IniFile.h"
#include "foundation/NumberText.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"

namespace {

// The file's reader drops the blanks around a value: a text is kept as it will read back, so
// that a cut that ends on a blank saves the same bytes every time.
std::string AsReadBack(const std::string& text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    return std::string(first, last);
}

// The leading decimal number of a stored text in the "C" form; empty when it begins with none.
std::optional<double> ParseNumber(const std::string& text)
{
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first < last && *first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double Corrected(std::optional<double> stored, double initial, const tagOPTION_RANGE& range)
{
    if (!stored)
        return range.fallback.value_or(initial);
    if (*stored < range.dLow || *stored > range.dHigh || (range.bRefuseZero && *stored == 0))
        return range.fallback.value_or(initial);
    return *stored;
}

// Truncated toward zero when the number has an int value, else the default.
int ToInt(double number, int initial)
{
    const double whole = std::trunc(number);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return initial;
    return static_cast<int>(whole);
}

std::optional<double> ParseListItem(const std::vector<std::string>& items, size_t i)
{
    return i < items.size() ? ParseNumber(items[i]) : std::nullopt;
}

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    SplitString(text, items, ";");
    return items;
}

std::string WithoutLineBreaks(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

}  // namespace

int COptionExchange::CountStoredValues() const
{
    return std::max(m_ini.GetNumValues(m_section), 0);
}

std::optional<std::string> COptionExchange::Stored(const char* key) const
{
    const int section = m_ini.FindKey(m_section);
    if (m_ini.FindValue(section, key) < 0)
        return std::nullopt;
    return m_ini.GetValue(m_section, key);
}

void COptionExchange::Put(const char* key, const std::string& text)
{
    m_ini.SetValue(m_section, key, text);
}

void COptionExchange::Int(const char* key, int& value, tagOPTION_RANGE range)
{
    const std::optional<std::string> stored = Stored(key);
    if (m_bSaving) {
        const std::optional<double> number = stored ? ParseNumber(*stored) : std::nullopt;
        if (!number || std::trunc(*number) != value)
            Put(key, std::to_string(value));
    } else if (stored) {
        value = ToInt(Corrected(ParseNumber(*stored), value, range), value);
    }
}

void COptionExchange::Dword(const char* key, DWORD& value)
{
    const std::optional<std::string> stored = Stored(key);
    const std::optional<double> number = stored ? ParseNumber(*stored) : std::nullopt;
    const bool fits = number && *number >= 0 && *number <= 4294967295.0;
    if (m_bSaving) {
        if (!fits || static_cast<DWORD>(*number) != value)
            Put(key, std::to_string(value));
    } else if (fits) {
        value = static_cast<DWORD>(*number);
    }
}

void COptionExchange::Float(const char* key, float& value, tagOPTION_RANGE range)
{
    const std::optional<std::string> stored = Stored(key);
    if (m_bSaving) {
        const std::optional<double> number = stored ? ParseNumber(*stored) : std::nullopt;
        if (!number || static_cast<float>(*number) != value)
            Put(key, FormatFloatAuto(value));
    } else if (stored) {
        value = static_cast<float>(Corrected(ParseNumber(*stored), value, range));
    }
}

void COptionExchange::Text(const char* key, std::string& value, size_t maxBytes)
{
    const std::optional<std::string> stored = Stored(key);
    if (m_bSaving) {
        const std::string text = AsReadBack(WithoutLineBreaks(CutToCp950Length(value, maxBytes)));
        if (stored != text)
            Put(key, text);
    } else if (stored) {
        value = AsReadBack(CutToCp950Length(*stored, maxBytes));
    }
}

void COptionExchange::OptionalText(const char* key, std::string& value, size_t maxBytes)
{
    if (m_bSaving && value.empty() && !Stored(key)) return;
    Text(key, value, maxBytes);
}

namespace {

// Saving keeps the stored list when it reads as the values; loading corrects each value.
template <class T, class Parse, class Format, class Put>
void ExchangeList(bool saving, const std::optional<std::string>& stored, T* values, int count,
                  const tagOPTION_RANGE& range, Parse parse, Format format, Put put)
{
    if (saving) {
        if (!stored || parse(*stored, count) != std::vector<T>(values, values + count))
            put(format(values, count));
        return;
    }
    if (!stored)
        return;
    const std::vector<std::string> items = SplitList(*stored);
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
        const double value = Corrected(ParseListItem(items, i), values[i], range);
        values[i] = std::is_integral_v<T> ? ToInt(value, values[i]) : static_cast<T>(value);
    }
}

}  // namespace

void COptionExchange::IntList(const char* key, int* values, int count, tagOPTION_RANGE range)
{
    ExchangeList(m_bSaving, Stored(key), values, count, range, ParseIntList, FormatIntList,
                 [&](const std::string& text) { Put(key, text); });
}

void COptionExchange::FloatList(const char* key, float* values, int count, tagOPTION_RANGE range)
{
    ExchangeList(m_bSaving, Stored(key), values, count, range, ParseFloatList, FormatFloatListText,
                 [&](const std::string& text) { Put(key, text); });
}

void COptionExchange::TextList(const char* key, std::vector<std::string>& values)
{
    const std::optional<std::string> stored = Stored(key);
    if (m_bSaving) {
        std::vector<std::string> items;
        for (const std::string& value : values)
            items.push_back(WithoutLineBreaks(value));
        if (!stored || SplitList(*stored) != items) {
            std::string text;
            JoinStrings(text, items, ";");
            Put(key, text);
        }
    } else if (stored) {
        values = SplitList(*stored);
    }
}
