// Backup and restore of the installation's parts: what each box copies, links left alone, nothing
// written outside the folder written to, and the folders the store holds open staged for the
// next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/DataBackup.h"

namespace fs = std::filesystem;

namespace {

class DataBackupTest : public ::testing::Test {
protected:
    DataBackupTest()
    {
        for (const char* file : {"User/a.fml", "User/Invest/acct.dat", "System/opt.ini", "StkBlock/self.blk",
                                 "DATA/TW/day.qdb", "DATA/TW/min5.qdb", "DATA/TW/MIN1.QDB", "DATA/TW/tick20240305.qdb",
                                 "DATA/TW/EXTDAY.HED", "DATA/TW/NOTE/2330.txt"})
            PutFile(install + "/" + file, file);
    }
    static CDataBackup::Items Only(std::initializer_list<CDataBackup::EItem> ticked)
    {
        CDataBackup::Items items{};
        for (CDataBackup::EItem item : ticked) items[item] = true;
        return items;
    }
    // The files under the folder, relative, sorted.
    static std::vector<std::string> FilesUnder(const std::string& folder)
    {
        std::vector<std::string> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (!fs::is_symlink(it->symlink_status()) && fs::is_regular_file(it->symlink_status()))
                files.push_back(it->path().lexically_relative(folder).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    CTempFolder temp;
    std::string install = temp / "Lanwisp";
    std::string backup = temp / "Lanwisp/BACKUP";
};

}  // namespace

TEST_F(DataBackupTest, EachBoxBacksUpItsFolderOrFileKindKeepingRelativePaths)
{
    using V = std::vector<std::string>;
    using E = CDataBackup::EItem;
    struct Case {
        E item;
        V files;
    } const cases[] = {
        {E::user, {"User/Invest/acct.dat", "User/a.fml"}},
        {E::system, {"System/opt.ini"}},
        {E::data,
         {"DATA/TW/EXTDAY.HED", "DATA/TW/MIN1.QDB", "DATA/TW/NOTE/2330.txt", "DATA/TW/day.qdb", "DATA/TW/min5.qdb",
          "DATA/TW/tick20240305.qdb"}},
        {E::invest, {"User/Invest/acct.dat"}},
        {E::blocks, {"StkBlock/self.blk"}},
        {E::dayBars, {"DATA/TW/day.qdb"}},
        {E::min5Bars, {"DATA/TW/min5.qdb"}},
        {E::min1Bars, {"DATA/TW/MIN1.QDB"}},
        {E::ticks, {"DATA/TW/tick20240305.qdb"}},
        {E::extended, {"DATA/TW/EXTDAY.HED"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(backup);
        const CDataBackup::tagRESULT result = CDataBackup::Backup(install, backup, Only({c.item}));
        EXPECT_EQ(FilesUnder(backup), c.files) << c.item;
        EXPECT_EQ(result.nCopied, static_cast<int>(c.files.size())) << c.item;
        EXPECT_EQ(result.nFailed, 0) << c.item;
    }
    EXPECT_EQ(ReadBytes(backup + "/DATA/TW/EXTDAY.HED"), "DATA/TW/EXTDAY.HED");
}

TEST_F(DataBackupTest, LinksAreNeitherBackedUpNorFollowed)
{
    const std::string outside = temp / "outside";
    PutFile(outside + "/secret.txt", "secret");
    fs::create_directory_symlink(outside, install + "/User/linked");
    fs::create_symlink(outside + "/secret.txt", install + "/User/secret.txt");
    CDataBackup::Backup(install, backup, Only({CDataBackup::user}));
    EXPECT_EQ(FilesUnder(backup), (std::vector<std::string>{"User/Invest/acct.dat", "User/a.fml"}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup + "/User/linked")));
}

TEST_F(DataBackupTest, RestoreWritesOnlyInsideTheInstallationAndStagesWhatTheStoreHoldsOpen)
{
    CDataBackup::Backup(install, backup, Only({CDataBackup::user, CDataBackup::dayBars}));
    WriteBytes(backup + "/User/a.fml", "backed up");
    WriteBytes(backup + "/DATA/TW/day.qdb", "backed up day");
    // A link in the installation pointing out of it is not written through.
    const std::string outside = temp / "outside";
    fs::create_directories(outside);
    PutFile(backup + "/User/Spot/x.txt", "x");
    fs::create_directory_symlink(outside, install + "/User/Spot");

    const CDataBackup::tagRESULT result = CDataBackup::Restore(install, backup, Only({CDataBackup::user, CDataBackup::dayBars}));
    EXPECT_EQ(ReadBytes(install + "/User/a.fml"), "backed up");
    EXPECT_TRUE(FilesUnder(outside).empty());
    EXPECT_EQ(result.nFailed, 1);
    EXPECT_EQ(result.nStaged, 1);
    EXPECT_EQ(ReadBytes(install + "/DATA/TW/day.qdb"), "DATA/TW/day.qdb");  // held open: not yet
    EXPECT_TRUE(FilesUnder(install + "/DATA").size() == 6u);
    EXPECT_FALSE(Exists(install + "/User/a.fml.lwtmp"));

    EXPECT_EQ(CDataBackup::ApplyStaged(install), 1);
    EXPECT_EQ(ReadBytes(install + "/DATA/TW/day.qdb"), "backed up day");
    EXPECT_FALSE(Exists(install + "/" + CDataBackup::kStagingFolder));
    EXPECT_EQ(CDataBackup::ApplyStaged(install), 0);
}
