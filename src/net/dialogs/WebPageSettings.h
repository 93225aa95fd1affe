// CWebPageSettings: the web pages' deployment settings in the program's INI file, section
// "WebPages": the chat host "ChatHost" and the club member pages "ClubUrl" and "VipClubUrl".
// None has a default. Read from the file at each use, so an edit takes effect at once.
#pragma once

#include <string>

class CWebPageSettings {
public:
    static constexpr const char* kSection = "WebPages";
    static constexpr const char* kChatHost = "ChatHost";
    static constexpr const char* kClubUrl = "ClubUrl";
    static constexpr const char* kVipClubUrl = "VipClubUrl";

    // Empty when the program has no paths, or the file or the value is missing.
    static std::string Read(const char* name);
    // The chat host when it is a host name with an optional port, else empty, so the setting
    // can change nothing of the address but its host.
    static std::string ChatHost();
    // The page's address when it is an https one, else empty.
    static std::string HttpsPage(const char* name);

private:
    static bool IsHostName(const std::string& host);
};
