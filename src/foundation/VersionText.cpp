#include "foundation/VersionText.h"

#include <cstdint>

namespace {

// The value of the component starting at pos, and pos moved past it and its separator.
// Components too long for 64 bits saturate.
std::uint64_t NextComponent(std::string_view text, size_t& pos)
{
    std::uint64_t value = 0;
    size_t at = pos;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
        ++at;
    }
    const size_t dot = text.find('.', at);
    pos = dot == std::string_view::npos ? text.size() : dot + 1;
    return value;
}

}  // namespace

int CompareVersionText(std::string_view a, std::string_view b)
{
    size_t posA = 0, posB = 0;
    while (posA < a.size() || posB < b.size()) {
        const std::uint64_t left = NextComponent(a, posA);
        const std::uint64_t right = NextComponent(b, posB);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}
