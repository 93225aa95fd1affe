#include "app/AppPaths.h"

#include <utility>

#include "app/MarketInfo.h"
#include "foundation/FileHelpers.h"

namespace {

void EnsureFolder(const std::string& folder)
{
    EnsureDirExists(GetFileDir(folder.c_str()), 0);
}

}  // namespace

void CAppPaths::BuildInstallPaths(const std::string& appDir)
{
    AppDir = appDir;
    HelpUrl = kHelpUrl;
    IniFilePath = AppDir + "\\" + kIniFileName;
    const std::pair<std::string*, std::string> folders[] = {
        {&DataDir, AppDir + "\\DATA\\"},
        {&SystemDir, AppDir + "\\System\\"},
        {&UserDir, AppDir + "\\User\\"},
        {&TradeTestDir, AppDir + "\\User\\TradeTest\\"},
        {&TemplateDir, AppDir + "\\User\\Template\\"},
        {&SelfDataDir, AppDir + "\\User\\SelfData\\"},
        {&ResultDir, AppDir + "\\User\\Result\\"},
        {&SpotDir, AppDir + "\\User\\Spot\\"},
        {&CorrDir, AppDir + "\\User\\Corr\\"},
        {&PredictDir, AppDir + "\\User\\Predict\\"},
        {&ParamDir, AppDir + "\\User\\Param\\"},
        {&PatternDir, AppDir + "\\User\\Pattern\\"},
        {&StkBlockDir, AppDir + "\\StkBlock\\"},
        {&NewsDir, AppDir + "\\News\\"},
        {&MemoDir, AppDir + "\\Memo\\"},
        {&FmlDllDir, AppDir + "\\FmlDLL\\"},
        {&PluginsDir, AppDir + "\\Plugins\\"},
        {&UpdateDir, AppDir + "\\Update\\"},
    };
    for (const auto& [global, path] : folders) {
        *global = path;
        EnsureFolder(path);
    }
    EnsureDirExists(AppDir + "\\StkInfo", 0);
    DataSysPath = AppDir;
}

void CAppPaths::CreateMarketDataFolders(const tagMARKET_INFO* markets, int count) const
{
    for (int i = 0; i < count; ++i) {
        const std::string folder = DataDir + markets[i].strCode;
        CreateDirTree(folder + "\\F10");
        EnsureDirExists(folder + "\\NOTE", 0);
    }
}

void CAppPaths::SetNewsDirOverride(const std::string& folder)
{
    NewsDir = folder;
    if (!NewsDir.empty() && NewsDir.back() != '\\')
        NewsDir += '\\';
}
