#include "platform/base/Exception.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)

std::string CException::GetErrorMessage() const
{
    return {};
}

bool CException::GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    if (!buffer || maxChars == 0) return false;
    const std::string text = GetErrorMessage();
    size_t n = std::min<size_t>(text.size(), maxChars - 1);
    // Never end inside a UTF-8 sequence: back up over continuation bytes.
    while (n > 0 && n < text.size() && (static_cast<BYTE>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return !text.empty();
}

const char* CException::what() const noexcept
{
    try {
        m_what = GetErrorMessage();
    } catch (...) {
        m_what.clear();
    }
    return m_what.c_str();
}

std::string CException::FormatWithName(const char* format, const std::string& name)
{
    const int n = std::snprintf(nullptr, 0, format, name.c_str());
    if (n <= 0) return {};
    std::string text(static_cast<size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, format, name.c_str());
    return text;
}
