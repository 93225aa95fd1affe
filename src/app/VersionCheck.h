// The online version check: asks the version server named in the program's INI file whether a
// newer release of the running program exists. Section "Upgrade": "VersionURL" the list's
// address (no address: no check), "InfoURL" the upgrade information page, "SendUserInfo"
// ("on" or "true") the user's consent to name themselves to the server. Blocks while it asks,
// so callers run it on a worker thread.
#pragma once

#include <string>

#include "app/ZVVersion.h"

class CWebClient;

constexpr const char* kUpgradeSection = "Upgrade";
constexpr const char* kVersionUrlKey = "VersionURL";
constexpr const char* kInfoUrlKey = "InfoURL";
constexpr const char* kSendUserInfoKey = "SendUserInfo";

// Who the check may name to the server; sent only with the user's consent.
struct tagUPDATE_IDENTITY {
    std::string strUserId;     // the user identification that the driver hello also sends
    std::string strUserName;   // the user name the application holds
    std::string strLoginName;  // the name the last successful login reported
};

// Updates current to the newest listed release newer than it; current stays as it was when
// nothing newer is listed or the list cannot be had. infoPage becomes the upgrade information
// page (the INI file's, else the maker's page of the product). Always 0.
int CheckForUpdate(tagZVVersion& current, const tagUPDATE_IDENTITY& identity, CWebClient& web,
                   std::string& infoPage);
