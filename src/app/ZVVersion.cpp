#include "app/ZVVersion.h"

#include "app/GlobalSettings.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/VersionText.h"
#include "net/WebClient.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kListFormat = 1;
constexpr size_t kRecordItems = 6;

bool IsNewer(const tagZVVersion& listed, const tagZVVersion& current)
{
    const int version = CompareVersionText(listed.strVersion, current.strVersion);
    return version > 0 || (version == 0 && CompareVersionText(listed.strBuild, current.strBuild) > 0);
}

bool RanksBelow(const tagZVVersion& a, const tagZVVersion& b)
{
    if (a.strName != b.strName)
        return a.strName < b.strName;
    const int version = CompareVersionText(a.strVersion, b.strVersion);
    return version != 0 ? version < 0 : CompareVersionText(a.strBuild, b.strBuild) < 0;
}

void SwapTexts(tagZVVersion& a, tagZVVersion& b)
{
    tagZVVersion held;
    CZVVersion::CopyVersionTexts(held, a);
    CZVVersion::CopyVersionTexts(a, b);
    CZVVersion::CopyVersionTexts(b, held);
}

}  // namespace

tagZVVersion CZVVersion::RunningProgram()
{
    tagZVVersion running;
    running.nProduct = CGlobalSettings::kProductId;
    running.strName = std::string(CGlobalSettings::kProduct) + " v" + CGlobalSettings::kVersion;
    running.strVersion = CGlobalSettings::kVersion;
    running.strBuild = CGlobalSettings::kBuildStamp;
    return running;
}

bool CZVVersion::FetchVersionList(const std::string& address, CWebClient& web)
{
    if (address.empty())
        return false;
    std::string body;
    int error = 0;
    std::string errorText;
    if (!web.Get(address, body, error, errorText))
        return false;
    return ParseVersionList(Cp950ToUtf8(body));
}

bool CZVVersion::ParseVersionList(const std::string& body)
{
    std::vector<std::string> fields;
    SplitString(body, fields, "|");
    if (fields.empty())
        return false;
    const int format = StrToIntBase(fields[0].c_str(), 10);
    if (format < kListFormat)
        return false;
    if (format != kListFormat)
        return true;
    std::vector<std::string> items;
    for (size_t i = 2; i < fields.size(); ++i) {
        SplitString(fields[i], items, ",");
        if (items.size() < kRecordItems || StrToIntBase(items[0].c_str(), 10) != CGlobalSettings::kProductId)
            continue;
        if (!m_strProductFilter.empty() && m_strProductFilter != items[1])
            continue;
        m_versions.push_back({CGlobalSettings::kProductId, items[1], items[2], items[3], items[4], items[5]});
    }
    return true;
}

bool CZVVersion::FindNewer(tagZVVersion& current, int product) const
{
    bool found = false;
    for (const tagZVVersion& listed : m_versions)
        if (listed.nProduct == product && IsNewer(listed, current)) {
            CopyVersionTexts(current, listed);
            found = true;
        }
    return found;
}

void CZVVersion::SortVersions(bool newestFirst)
{
    const size_t count = m_versions.size();
    for (size_t pass = 0; pass < count; ++pass)
        for (size_t j = 1; j + pass < count; ++j) {
            const bool below = RanksBelow(m_versions[j - 1], m_versions[j]);
            if (newestFirst ? below : !below)
                SwapTexts(m_versions[j - 1], m_versions[j]);
        }
}

void CZVVersion::CopyVersionTexts(tagZVVersion& target, const tagZVVersion& source)
{
    target.strName = source.strName;
    target.strVersion = source.strVersion;
    target.strBuild = source.strBuild;
    target.strText5 = source.strText5;
    target.strText6 = source.strText6;
}
