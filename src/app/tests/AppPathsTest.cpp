#include "app/AppPaths.h"

#include "InstallationTest.h"
#include "app/MarketInfo.h"

namespace {

class AppPathsTest : public CInstallationTest {};

TEST_F(AppPathsTest, BuildsEveryPathAndCreatesTheFolders)
{
    const std::string app = m_dir.Path();
    CAppPaths paths;
    paths.BuildInstallPaths(app);
    EXPECT_EQ(paths.AppDir, app);
    EXPECT_EQ(paths.IniFilePath, app + "\\Lanwisp.ini");
    EXPECT_EQ(paths.DataDir, app + "\\DATA\\");
    EXPECT_EQ(paths.TradeTestDir, app + "\\User\\TradeTest\\");
    EXPECT_EQ(paths.UpdateDir, app + "\\Update\\");
    EXPECT_EQ(paths.DataSysPath, app);
    EXPECT_NE(paths.HelpUrl.find("weblink.php?v=onlineHelp"), std::string::npos);
    for (const char* folder : {"DATA", "System", "User", "User/TradeTest", "User/Template", "User/SelfData",
                               "User/Result", "User/Spot", "User/Corr", "User/Predict", "User/Param",
                               "User/Pattern", "StkBlock", "News", "Memo", "FmlDLL", "Plugins", "Update", "StkInfo"})
        EXPECT_TRUE(std::filesystem::is_directory(Path(folder))) << folder;

    std::filesystem::remove_all(Path("User"));
    paths.BuildInstallPaths(app);
    EXPECT_TRUE(std::filesystem::is_directory(Path("User/Pattern")));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());  // nothing was asked
}

TEST_F(AppPathsTest, NewsFolderOverrideGetsItsSeparator)
{
    CAppPaths paths;
    paths.SetNewsDirOverride("D:\\news");
    EXPECT_EQ(paths.NewsDir, "D:\\news\\");
    paths.SetNewsDirOverride("D:\\news2\\");
    EXPECT_EQ(paths.NewsDir, "D:\\news2\\");
    EXPECT_FALSE(Exists("D:\\news2\\"));
}

TEST_F(AppPathsTest, EveryMarketGetsItsTextAndNoteFolders)
{
    CAppPaths paths;
    paths.BuildInstallPaths(m_dir.Path());
    tagMARKET_INFO markets[2];
    markets[0].strCode = "TD";
    markets[1].strCode = "UI";
    paths.CreateMarketDataFolders(markets, 2);
    for (const char* folder : {"DATA/TD/F10", "DATA/TD/NOTE", "DATA/UI/F10", "DATA/UI/NOTE"})
        EXPECT_TRUE(std::filesystem::is_directory(Path(folder))) << folder;
}

}  // namespace
