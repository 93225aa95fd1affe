// The download log's lines and trimming, and the cleaning of the download folder.
#include "PackageInstallerFixture.h"

#include <regex>

namespace fs = std::filesystem;

namespace {

// The last argument of WriteLog is the lowest setting at which the line is written: at setting 1
// the failure (1) appears and the success (2) does not, and at 0 neither does.
TEST_F(PackageInstallerTest, LogLevelsChooseTheLinesAndNamesTakeTwentyEightCharacters)
{
    struct tagCASE {
        int level;
        size_t failures;
        size_t successes;
    };
    for (const tagCASE& c : {tagCASE {0, 0, 0}, tagCASE {1, 1, 0}, tagCASE {2, 1, 1}}) {
        SCOPED_TRACE(c.level);
        fs::remove(m_download / "log.txt");
        CDownloadImporter importer(Settings(c.level));
        importer.WriteLog("x/TW-DAY-15.zip", "匯入失敗, 錯誤碼:-4", 1);
        importer.WriteLog("x/TW-DAY-16.zip", "匯入成功,移除zip成功!", 2);
        EXPECT_EQ(LogCount("匯入失敗"), c.failures);
        EXPECT_EQ(LogCount("匯入成功"), c.successes);
    }
    CDownloadImporter importer(Settings(2));
    fs::remove(m_download / "log.txt");
    // Folders are cut off at either kind of slash. The first name has 13 characters and gets 15
    // spaces; the second has 35 and loses its last seven, extension included.
    importer.WriteLog("C:\\dl\\TW-DAY-15.zip", "A", 1);
    importer.WriteLog("dl/TW-SGRP-A1234567890123456789012.zip", "B", 1);
    // An empty name and text write the dashed rule instead of a dated line.
    importer.WriteLog({}, {}, 1);
    const std::string log = Log();
    const std::regex line("\r\n[0-9]{8}-[0-9]{2}:[0-9]{2}:[0-9]{2} (.{28})\t([AB])");
    std::vector<std::string> names;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) names.push_back((*it)[1]);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "TW-DAY-15.zip" + std::string(15, ' '));
    EXPECT_EQ(names[1], std::string("TW-SGRP-A1234567890123456789012.zip").substr(0, 28));
    EXPECT_TRUE(log.ends_with("\r\n" + std::string(77, '-')));
}

TEST_F(PackageInstallerTest, ALogAboveTwoHundredKilobytesLosesItsFirstHundredUpToALineEnd)
{
    // One byte over 200 * 1024 = 204800 triggers the trim. The cut at 102400 moves on to the next
    // line end, at 102410, and that character is kept as the first. The later one at 150000 must
    // not be chosen.
    std::string old(204801, 'x');
    old[102410] = '\n';
    old[150000] = '\n';
    WriteBytes(m_download / "log.txt", old);
    CDownloadImporter importer(Settings(1));
    importer.WriteLog({}, {}, 1);
    const std::string log = Log();
    EXPECT_EQ(log, old.substr(102410) + "\r\n" + std::string(77, '-'));
    EXPECT_EQ(log.front(), '\n');
}

TEST_F(PackageInstallerTest, CleaningKeepsTheLogAndPackagesNewerThanTheirTable)
{
    struct tagCASE {
        const char* name;
        long long tableStamp;
        bool kept;
    };
    // A package stays only if the number in its name is above the table's stamp, with or without
    // the letter A: 15 against 10 stays, 15 against 15 goes. The log stays in either letter case.
    const tagCASE cases[] = {
        {"TW-DAY-A15.zip", 10, true}, {"TW-DAY-A15.zip", 20, false}, {"TW-DAY-15.zip", 10, true},
        {"TW-DAY-15.zip", 15, false}, {"XX-DAY-15.zip", 10, false},  {"TW-TICK-15.zip", 10, false},
        {"TW-DAY.qdb", 10, false},    {"TW-DAY-15.dat", 10, false},  {"readme.txt", 10, false},
        {"log.txt", 10, true},        {"LOG.TXT", 10, true},         {"TW-DAY-1x.zip", 10, false},
    };
    CDownloadImporter importer(Settings());
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.tableStamp));
        m_live[kDayKind]->SetUserValue(c.tableStamp);
        WriteBytes(m_download / c.name, "x");
        importer.CleanDownloadFolder();
        EXPECT_EQ(fs::exists(m_download / c.name), c.kept);
        // A kept file has to go before the next case, since all cases use the same folder.
        fs::remove(m_download / c.name);
    }
}

}  // namespace
