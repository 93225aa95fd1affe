#include "foundation/XmlEncoding.h"

#include <algorithm>
#include <cctype>

#include "platform/base/CodePage.h"

namespace {

// The encoding name of an XML declaration, lower-case; empty when there is none.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return {};
    std::string head(bytes.substr(0, bytes.find("?>")));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t at = head.find("encoding");
    const size_t open = at == std::string::npos ? at : head.find_first_of("\"'", at);
    const size_t close = open == std::string::npos ? open : head.find(head[open], open + 1);
    return close == std::string::npos ? std::string() : head.substr(open + 1, close - open - 1);
}

bool IsUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

}  // namespace

UINT DeclaredXmlCodePage(std::string_view bytes)
{
    const std::string name = DeclaredEncoding(bytes);
    for (const char* big5 : {"big5", "x-big5", "big5-hkscs", "cp950", "ms950", "windows-950"})
        if (name == big5)
            return 950;
    for (const char* gb : {"gb2312", "gbk", "cp936", "ms936", "windows-936", "gb18030"})
        if (name == gb)
            return 936;
    return 0;
}

std::string XmlFileToUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (const UINT codePage = DeclaredXmlCodePage(bytes))
        return ConvertCodePage(bytes, codePage, CP_UTF8);
    if (DeclaredEncoding(bytes).empty() && !IsUtf8(bytes))
        return Cp950ToUtf8(bytes);
    return std::string(bytes);
}
