#include "app/AppIni.h"

#include "InstallationTest.h"

namespace {

class AppIniTest : public CInstallationTest {};

TEST_F(AppIniTest, ReadsTheProgramsIniFile)
{
    EXPECT_FALSE(GetAppIniBool("System", "FloatingException"));  // no file
    PutFile(Path("Lanwisp.ini"), "[System]\r\nFloatingException=on\r\nTestCrash=true\r\nCrashReport=yes\r\n"
                                    "Count= 12\r\nHelp=http://example.org/help\r\n");
    EXPECT_EQ(GetAppIniPath(), m_dir.Path() + "\\Lanwisp.ini");
    EXPECT_TRUE(GetAppIniBool("System", "FloatingException"));
    EXPECT_TRUE(GetAppIniBool("System", "TestCrash"));
    EXPECT_FALSE(GetAppIniBool("System", "CrashReport"));
    EXPECT_FALSE(GetAppIniBool("System", "Missing"));
    EXPECT_EQ(GetAppIniInt("System", "Count"), 12);
    EXPECT_EQ(GetAppIniInt("Other", "Count"), 0);
    EXPECT_EQ(GetAppIniString("System", "Help"), "http://example.org/help");
}

}  // namespace
