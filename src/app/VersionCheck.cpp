#include "app/VersionCheck.h"

#include "app/AppIni.h"
#include "app/GlobalSettings.h"
#include "foundation/TextHelpers.h"

namespace {

std::string DefaultInfoPage()
{
    return "https://www.morvane.com/weblink.php?v=upgrade&productname=" +
           std::to_string(CGlobalSettings::kProductId);
}

// The query after the list's address; without consent the user's texts stay empty.
std::string VersionQuery(const tagUPDATE_IDENTITY& identity, bool consent)
{
    const std::string userId = consent ? identity.strUserId : std::string();
    const std::string& name = identity.strUserName.empty() ? identity.strLoginName : identity.strUserName;
    const std::string userName = consent ? name : std::string();
    return "?sn=" + UrlEscapeBytes(userId) + "&productname=" + std::to_string(CGlobalSettings::kProductId) +
           "&productversion=" + UrlEscapeBytes(CGlobalSettings::kVersion) + "&username=" + UrlEscapeBytes(userName);
}

}  // namespace

int CheckForUpdate(tagZVVersion& current, const tagUPDATE_IDENTITY& identity, CWebClient& web,
                   std::string& infoPage)
{
    infoPage = GetAppIniString(kUpgradeSection, kInfoUrlKey);
    if (infoPage.empty())
        infoPage = DefaultInfoPage();
    const std::string address = GetAppIniString(kUpgradeSection, kVersionUrlKey);
    if (address.empty())
        return 0;
    const bool consent = GetAppIniBool(kUpgradeSection, kSendUserInfoKey);
    CZVVersion versions;
    if (versions.FetchVersionList(address + VersionQuery(identity, consent), web))
        versions.FindNewer(current, current.nProduct);
    return 0;
}
