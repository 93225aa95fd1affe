// COptionExchange: moves the values of an option record between the option file held in memory
// (CIniFile) and the record, in the manner of dialog data exchange: one call per key names the
// key, the member and the correction that loading applies. Loading reads the keys that are
// present: a text that is no number, or a number outside the key's range, takes the range's
// fallback, else the member's value before the call (its default). Saving writes every key and
// keeps the stored text wherever it still reads as the member's value, so a file saved without
// changes stays byte for byte as it was. One thread at a time; the file must outlive the object.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CIniFile;

// The values loading accepts (inclusive) and what takes the place of the others.
struct tagOPTION_RANGE {
    double dLow = -std::numeric_limits<double>::infinity();
    double dHigh = std::numeric_limits<double>::infinity();
    std::optional<double> fallback;  // empty: the member's default
    bool bRefuseZero = false;        // 0 takes the fallback too
};

constexpr tagOPTION_RANGE Within(double low, double high)
{
    return {low, high, std::nullopt};
}
constexpr tagOPTION_RANGE Within(double low, double high, double fallback)
{
    return {low, high, fallback};
}
constexpr tagOPTION_RANGE AtLeast(double low, double fallback)
{
    return {low, std::numeric_limits<double>::infinity(), fallback};
}
// Any value but 0, which stands for the fallback.
constexpr tagOPTION_RANGE NotZero(double fallback)
{
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), fallback, true};
}

class COptionExchange {
public:
    COptionExchange(CIniFile& ini, bool saving) : m_ini(ini), m_bSaving(saving) {}
    COptionExchange(const COptionExchange&) = delete;
    COptionExchange& operator=(const COptionExchange&) = delete;

    bool IsSaving() const { return m_bSaving; }
    void SetSection(std::string name) { m_section = std::move(name); }
    const std::string& GetSection() const { return m_section; }
    // Pairs the file holds in the current section (0 when it has none).
    int CountStoredValues() const;

    // Written "%d"; a stored number with a fraction is truncated toward zero.
    void Int(const char* key, int& value, tagOPTION_RANGE range = {});
    void Dword(const char* key, DWORD& value);
    // Written with the fewest decimals, 0 to 4, that represent it.
    void Float(const char* key, float& value, tagOPTION_RANGE range = {});
    // At most maxBytes bytes in code page 950, cut at a character boundary; line breaks are
    // written as blanks, since they would end the pair.
    void Text(const char* key, std::string& value, size_t maxBytes);
    // Text of a key that older files lack: while it is empty and absent nothing is written, so
    // such a file saves as it was read.
    void OptionalText(const char* key, std::string& value, size_t maxBytes);
    // count values, each written followed by ";". A list with fewer values fills the leading
    // members only; each value is corrected on its own.
    void IntList(const char* key, int* values, int count, tagOPTION_RANGE range = {});
    void FloatList(const char* key, float* values, int count, tagOPTION_RANGE range = {});
    // Texts each written followed by ";".
    void TextList(const char* key, std::vector<std::string>& values);

private:
    std::optional<std::string> Stored(const char* key) const;
    void Put(const char* key, const std::string& text);

    CIniFile& m_ini;
    bool m_bSaving;
    std::string m_section;
};
