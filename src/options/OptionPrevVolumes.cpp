/*
 * Reads "code volume" lines into a map and carries on past those it cannot use, noting their
 * numbers. ReadPrevVolumes cuts the bytes at line feeds and trims each line; ReadLine then splits
 * it at the first blank and checks both halves.
 */
#include "options/OptionPrevVolumes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::size_t kMaxCodeBytes = 12;
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsCodeChar(char c)
{
    return c > ' ' && c < 0x7F;
}

// "code volume" with blanks between; false for anything else.
bool ReadLine(std::string_view line, std::string& code, double& volume)
{
    const std::size_t gap = line.find_first_of(kBlanks);
    if (gap == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, gap);
    const std::string_view number = Trim(line.substr(gap));
    if (name.size() > kMaxCodeBytes || !std::all_of(name.begin(), name.end(), IsCodeChar)) return false;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that does not fit, so the end test is what refuses
    // "12x" or "12 5".
    if (error != std::errc() || end != number.data() + number.size() || number.empty() || value < 0) return false;
    code.assign(name);
    volume = static_cast<double>(value);
    return true;
}

}  // namespace

bool ReadPrevVolumes(std::string_view bytes, std::map<std::string, double>& volumes, std::vector<int>& badLines)
{
    volumes.clear();
    badLines.clear();
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // With no line feed left, end is npos and substr takes the rest, so the last line needs no
        // terminator.
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        // Counted before blank lines are skipped, so badLines holds true line numbers.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty()) continue;
        std::string code;
        double volume = 0;
        // emplace leaves an existing entry alone, so the first volume of a repeated code stands.
        if (!ReadLine(line, code, volume) || !volumes.emplace(code, volume).second) badLines.push_back(number);
    }
    return !volumes.empty();
}
