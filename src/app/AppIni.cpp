#include "app/AppIni.h"

#include "app/AppPaths.h"
#include "app/IniFile.h"
#include "foundation/FileHelpers.h"

std::string GetAppIniPath()
{
    return GetAppDir() + "\\" + CAppPaths::kIniFileName;
}

std::string GetAppIniString(const std::string& section, const std::string& key)
{
    CIniFile ini(GetAppIniPath());
    return ini.ReadFile() ? ini.GetValue(section, key) : std::string();
}

bool GetAppIniBool(const std::string& section, const std::string& key)
{
    const std::string value = GetAppIniString(section, key);
    return value == "on" || value == "true";
}

int GetAppIniInt(const std::string& section, const std::string& key)
{
    CIniFile ini(GetAppIniPath());
    return ini.ReadFile() ? ini.GetValueI(section, key) : 0;
}
