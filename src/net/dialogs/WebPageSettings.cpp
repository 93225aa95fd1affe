/*
 * Reads one INI value per call and gives it out only when it passes a check. A refused value
 * becomes the same empty string that Read returns for a missing one, so callers test for empty
 * alone.
 */
#include "net/dialogs/WebPageSettings.h"

#include <cctype>

#include "app/AppPaths.h"
#include "app/IniFile.h"
#include "foundation/ProgramObject.h"
#include "platform/base/PathMap.h"
#include "platform/sys/Shell.h"

bool CWebPageSettings::IsHostName(const std::string& host)
{
    const size_t colon = host.find(':');
    // Without a colon find gives npos, and substr then takes the whole text as the name.
    const std::string name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    if (colon == std::string::npos) return true;
    // A second colon falls into this part and fails the digit test, so "a.tw:80:90" is refused.
    const std::string port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (unsigned char c : port)
        if (!std::isdigit(c)) return false;
    return true;
}

std::string CWebPageSettings::Read(const char* name)
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    if (!paths || paths->IniFilePath.empty()) return {};
    CIniFile ini(MapPath(paths->IniFilePath));
    return ini.ReadFile() ? ini.GetValue(kSection, name) : std::string();
}

std::string CWebPageSettings::ChatHost()
{
    const std::string host = Read(kChatHost);
    return IsHostName(host) ? host : std::string();
}

std::string CWebPageSettings::HttpsPage(const char* name)
{
    const std::string page = Read(name);
    // More than 8 characters, so the bare scheme is refused.
    const bool https = page.size() > 8 && page.compare(0, 8, "https://") == 0;
    return https && CShell::IsWebAddress(page) ? page : std::string();
}
