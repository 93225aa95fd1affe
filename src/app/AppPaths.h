// CAppPaths: every folder and file path of the installation, derived once at start-up from the
// installation folder and read everywhere afterwards. Folder paths end in '\' (AppDir does
// not). The program's one is made empty by the application context and built on the
// user-interface thread before any reader; read-only afterwards, except NewsDir, which the
// market settings may replace.
#pragma once

#include <string>

struct tagMARKET_INFO;

class CAppPaths {
public:
    static constexpr const char* kIniFileName = "Lanwisp.ini";
    static constexpr const char* kHelpUrl = "https://www.morvane.com/weblink.php?v=onlineHelp";

    // Sets every path from the installation folder (no trailing separator) and creates the
    // missing folders with their parents, without asking.
    void BuildInstallPaths(const std::string& appDir);
    // DATA\<code>\F10 and DATA\<code>\NOTE of each market, the custom-index market included.
    void CreateMarketDataFolders(const tagMARKET_INFO* markets, int count) const;
    // The news folder named by the settings; a separator is appended when missing. The
    // folder is not created.
    void SetNewsDirOverride(const std::string& folder);

    std::string AppDir;
    std::string IniFilePath;
    std::string DataDir;
    std::string SystemDir;
    std::string UserDir;
    std::string TradeTestDir;
    std::string TemplateDir;
    std::string SelfDataDir;
    std::string ResultDir;
    std::string SpotDir;
    std::string CorrDir;
    std::string PredictDir;
    std::string ParamDir;
    std::string PatternDir;
    std::string StkBlockDir;
    std::string NewsDir;
    std::string MemoDir;
    std::string FmlDllDir;
    std::string PluginsDir;
    std::string UpdateDir;
    std::string DataSysPath;
    std::string HelpUrl;
};
