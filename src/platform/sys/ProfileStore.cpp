/*
 * Maps profile sections to registry paths below one settable key and reads or writes string values
 * there. Both directions go through SectionPath, so changing the key redirects later calls and
 * moves nothing already stored.
 */
#include "platform/sys/ProfileStore.h"

#include "platform/sys/RegistryStore.h"

namespace {

std::string& ProfileKey()
{
    static std::string key;
    return key;
}

std::string SectionPath(const std::string& section)
{
    const std::string& key = ProfileKey();
    // With key "Software\App", section "Main" gives "Software\App\Main" and an empty section gives
    // the key itself.
    if (key.empty())
        return section;
    return section.empty() ? key : key + "\\" + section;
}

}  // namespace

void SetRegistryProfileKey(const std::string& key)
{
    ProfileKey() = key;
}

const std::string& GetRegistryProfileKey()
{
    return ProfileKey();
}

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& def)
{
    std::string value;
    return CRegistryStore::CurrentUser().ReadString(SectionPath(section), entry, value) ? value : def;
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    const std::string path = SectionPath(section);
    // The key is created first, and a failure there skips the write.
    return store.CreateKey(path) && store.WriteString(path, entry, value);
}
