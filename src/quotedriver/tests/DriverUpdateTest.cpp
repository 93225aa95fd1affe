/*
 * Checks how a waiting driver update replaces the installed driver, working on real files in a
 * temporary install folder. The fixture lays down an old driver and an update beside it but no
 * checksum, so each test decides which checksum file the update has, if there is one. Two tests
 * call CDriverUpdate::Apply directly; the last goes through the link, which finds the folder by
 * asking its host.
 */
#include "quotedriver/DriverUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FakeDriverLink.h"
#include "LinkTestSupport.h"
#include "quotedriver/STKDRV.h"

namespace {

namespace fs = std::filesystem;

// The SHA-256 of the three bytes "abc", which SetUp writes as the update's content. Changing that
// content means changing this digest and its upper-case copy in the last test.
constexpr const char* kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class DriverUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(m_install / "System");
        WriteWholeFile(Driver(), "old driver");
        WriteWholeFile(Driver() + ".!!!", "abc");
    }
    std::string Driver() const { return m_install / "System/ZVSTKDRV.EXE"; }
    std::string Checksum() const { return Driver() + ".!!!.sha256"; }
    bool Exists(const std::string& suffix) const { return fs::exists(Driver() + suffix); }

    CLinkTempFolder m_install;
};

TEST_F(DriverUpdateTest, AnUpdateWithAMatchingChecksumTakesTheDriversPlace)
{
    // The digest is followed by a file name, as sha256sum writes it; the last test uses the bare
    // digest in capitals, and both forms must be accepted.
    WriteWholeFile(Checksum(), std::string(kAbcDigest) + "  ZVSTKDRV.EXE.!!!\n");
    EXPECT_EQ(CDriverUpdate::Apply(m_install / "System"), CDriverUpdate::applied);
    EXPECT_EQ(ReadWholeFile(Driver()), "abc");
    EXPECT_EQ(ReadWholeFile(Driver() + ".BAK"), "old driver");
    EXPECT_FALSE(Exists(".!!!"));
    EXPECT_FALSE(Exists(".!!!.sha256"));
    // The update was written as an ordinary file without execute permission, so Apply has to grant
    // it.
    EXPECT_NE(fs::status(Driver()).permissions() & fs::perms::owner_exec, fs::perms::none);
    // The first call used up the update, so a second one finds nothing to do.
    EXPECT_EQ(CDriverUpdate::Apply(m_install / "System"), CDriverUpdate::noUpdate);
}

TEST_F(DriverUpdateTest, AnUpdateWithoutAMatchingChecksumIsLeftAlone)
{
    const struct {
        const char* what;
        const char* checksum;  // null: no checksum file
    } cases[] = {
        {"no checksum file", nullptr},
        {"another file's digest", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"not a digest", "ba7816bf"},
        {"an empty checksum file", ""},
    };
    for (const auto& c : cases) {
        // Clears what the previous case wrote; removing a file that does not exist is no error.
        fs::remove(Checksum());
        if (c.checksum)
            WriteWholeFile(Checksum(), c.checksum);
        EXPECT_EQ(CDriverUpdate::Apply(m_install / "System"), CDriverUpdate::refused) << c.what;
        EXPECT_EQ(ReadWholeFile(Driver()), "old driver") << c.what;
        EXPECT_EQ(ReadWholeFile(Driver() + ".!!!"), "abc") << c.what;
        EXPECT_FALSE(Exists(".BAK")) << c.what;
    }
}

TEST_F(DriverUpdateTest, TheLinkSwapsOnlyWhenConnectingToTheDriverProcess)
{
    WriteWholeFile(Checksum(), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    CFakeDriverHost host;
    host.m_strInstallDir = m_install.Path();
    GetStkDrv().SetHost(&host);
    // Both calls return 1, so the result does not tell whether a swap took place; the driver's
    // content does.
    EXPECT_EQ(GetStkDrv().UpdateDriverExe(0), 1);
    EXPECT_EQ(ReadWholeFile(Driver()), "old driver");
    EXPECT_EQ(GetStkDrv().UpdateDriverExe(1), 1);
    EXPECT_EQ(ReadWholeFile(Driver()), "abc");
    EXPECT_EQ(GetStkDrv().GetDriverExePath(), Driver());
    // The link outlives this test while the host is a local object, so the link must let go of it
    // first.
    GetStkDrv().SetHost(nullptr);
}

}  // namespace
