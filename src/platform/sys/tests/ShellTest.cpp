/*
 * Checks what ShellExecute passes to the desktop and what it refuses, with a recording opener in
 * place of the real one so that nothing is launched. Web addresses must arrive unchanged and files
 * as absolute paths, while other requests must end in an error code without reaching the opener.
 * As in Win32, a result above 32 means success.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "IpcTestSupport.h"
#include "platform/sys/Shell.h"

namespace {

// Replaces the desktop's opener with one that records what it was given.
class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener captures this fixture, so TearDown must take it out before the fixture is
        // destroyed.
        CShell::SetOpener([this](const std::string& target) {
            m_opened.push_back(target);
            return true;
        });
        std::ofstream(m_dir / "F10Title.ini") << "x";
        std::filesystem::create_directory(m_dir / "Sub");
    }
    void TearDown() override { CShell::SetOpener(nullptr); }

    CIpcTempDir m_dir;
    std::vector<std::string> m_opened;
};

TEST_F(ShellOpen, WebAddressesGoToTheOpenerUnchanged)
{
    // The last address shows that the scheme is matched in either case but not rewritten.
    for (const char* url : {"http://example.com/a?b=c&d", "https://example.com", "HTTPS://Example.com/x"}) {
        m_opened.clear();
        EXPECT_GT(ShellExecute(nullptr, "open", url, nullptr, nullptr, 5), 32) << url;
        EXPECT_EQ(m_opened, std::vector<std::string> {url});
    }
}

TEST_F(ShellOpen, ExistingFilesGoToTheOpenerAsAbsolutePaths)
{
    // Canonical paths are expected because the temporary folder itself may lie behind a symbolic
    // link.
    std::string file = std::filesystem::canonical(m_dir / "F10Title.ini").string();
    std::string folder = std::filesystem::canonical(m_dir.Path()).string();
    // A relative file is resolved against the folder argument. Sub\..\F10Title.ini shows that
    // backslashes separate and that .. is followed, which is why SetUp creates Sub. A folder can
    // be opened like a file.
    struct Case {
        std::string file;
        std::string dir;
        std::string opened;
    } cases[] = {
        {m_dir / "F10Title.ini", "", file},
        {m_dir / "f10title.INI", "", file},  // found whatever its case
        {"F10Title.ini", m_dir.Path(), file},
        {"Sub\\..\\F10Title.ini", m_dir.Path(), file},
        {m_dir.Path(), "", folder},
    };
    for (const Case& c : cases) {
        m_opened.clear();
        // A null verb means open, and empty parameters count as none.
        EXPECT_GT(ShellExecute(nullptr, nullptr, c.file.c_str(), "", c.dir.c_str(), 1), 32) << c.file;
        EXPECT_EQ(m_opened, std::vector<std::string> {c.opened}) << c.file;
    }
}

TEST_F(ShellOpen, EverythingElseIsRefusedWithoutStartingAnything)
{
    std::string file = m_dir / "F10Title.ini";
    // The codes tell the reasons apart: an unsupported scheme, malformed address, other verb or
    // extra parameter gives SE_ERR_NOASSOC, a missing file SE_ERR_FNF, and something that exists
    // but is neither file nor folder, here a device, SE_ERR_ACCESSDENIED.
    struct Case {
        const char* verb;
        std::string file;
        const char* params;
        INT_PTR result;
    } cases[] = {
        {"open", "mailto:someone@example.com", nullptr, SE_ERR_NOASSOC},
        {"open", "file:///etc/passwd", nullptr, SE_ERR_NOASSOC},
        {"open", "javascript:alert(1)", nullptr, SE_ERR_NOASSOC},
        {"open", "ftp://example.com/x", nullptr, SE_ERR_NOASSOC},
        {"open", "http://", nullptr, SE_ERR_NOASSOC},
        {"open", "http://example.com/a b", nullptr, SE_ERR_NOASSOC},
        {"open", "https://example.com/\n--help", nullptr, SE_ERR_NOASSOC},
        {"open", "", nullptr, SE_ERR_NOASSOC},
        {"open", m_dir / "missing.txt", nullptr, SE_ERR_FNF},
        {"open", "/dev/null", nullptr, SE_ERR_ACCESSDENIED},
        {"edit", file, nullptr, SE_ERR_NOASSOC},
        {"print", file, nullptr, SE_ERR_NOASSOC},
        {"runas", file, nullptr, SE_ERR_NOASSOC},
        {"open", file, "--extra", SE_ERR_NOASSOC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellExecute(nullptr, c.verb, c.file.c_str(), c.params, nullptr, 1), c.result) << c.file;
    EXPECT_EQ(ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, 1), SE_ERR_NOASSOC);
    // Checked once after the loop, so a single leak from any case fails the test.
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(ShellOpen, AnOpenerThatFailsIsReported)
{
    // Replaces the recording opener for this test. The address is acceptable, so the failure can
    // only come from the opener.
    CShell::SetOpener([](const std::string&) { return false; });
    EXPECT_LE(ShellExecute(nullptr, "open", "https://example.com", nullptr, nullptr, 1), 32);
}

}  // namespace
