/*
 * Turns a security's codes into a note file path or a web search address, checking them for the
 * path and escaping them for the address.
 */
#include "chartview/ChartSecurityLinks.h"

#include <algorithm>

#include "foundation/TextHelpers.h"

namespace {

constexpr const char* kSearchPage = "https://www.google.com.tw/search";

bool IsPlainCodeChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

bool IsPlainSecurityCode(const std::string& code)
{
    // Refuses "." and "..", which a path reads as folders, while "1.A" passes.
    return !code.empty() && std::all_of(code.begin(), code.end(), IsPlainCodeChar) &&
           code.find_first_not_of('.') != std::string::npos;
}

std::string SecurityNotePath(const std::string& dataFolder, const std::string& market, const std::string& code)
{
    if (!IsPlainSecurityCode(market) || !IsPlainSecurityCode(code))
        return {};
    // dataFolder must end with its separator, as none is added here.
    return dataFolder + market + "\\NOTE\\" + code + ".wri";
}

std::string SecuritySearchAddress(const std::string& code)
{
    return std::string(kSearchPage) + "?hl=zh-TW&ie=UTF-8&q=" + UrlEscapeUtf8QueryValue(code) + "&lr=lang_zh-TW";
}
