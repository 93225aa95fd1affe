/*
 * Relies on std::to_chars and std::from_chars, which do not consult the locale, so no global
 * setting changes the result.
 */
#include "foundation/PlainNumber.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kMaxDecimals = 17;

}  // namespace

std::string FormatFixedPlain(double value, int decimals)
{
    // Room for the largest double written out in full.
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

double ParsePlainNumber(std::string_view text)
{
    size_t at = text.find_first_not_of(" \t\r\n\v\f");
    if (at == std::string_view::npos)
        return 0;
    // from_chars takes a leading '-' but not a '+'.
    if (text[at] == '+')
        ++at;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A number too large for a double gives 0, not infinity.
    return error == std::errc() ? value : 0;
}
