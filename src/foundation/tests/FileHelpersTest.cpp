/*
 * Checks path splitting, file-name rules, the application folder, folder creation and deletion,
 * and the replacement of end marks in a file. The path tests are tables of inputs and expected
 * results and touch no folder. The folder tests run in a scratch folder and share a fixture that
 * clears the recording UI sink first, so a message box is answered by the sink and read back
 * afterwards as a recorded call. What a helper did on disk is checked through std::filesystem or
 * by reading the bytes back, besides its return value.
 */
#include "foundation/FileHelpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "TestFolder.h"
#include "platform/base/File.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace fs = std::filesystem;

namespace {

struct tagPATH_CASE {
    const char* path;
    const char* dir;
    const char* name;
};

TEST(PathPieces, DirAndNameOfPaths)
{
    // A path without a separator is returned whole as both folder and name. A trailing separator
    // leaves no name behind it, so both pieces become the path without it: "C:\a\" gives "C:\a"
    // twice.
    const tagPATH_CASE cases[] = {
        {"C:\\a\\b.txt", "C:\\a", "b.txt"},
        {"b.txt", "b.txt", "b.txt"},
        {"C:\\a\\", "C:\\a", "C:\\a"},
        {"/home/u/lanwisp\\User\\a.lyt", "/home/u/lanwisp\\User", "a.lyt"},
        {"/srv/data/day.qdb", "/srv/data", "day.qdb"},
        {"許功蓋\\檔案.txt", "許功蓋", "檔案.txt"},  // code page 950 trail bytes 0x5C fool no search
    };
    for (const tagPATH_CASE& c : cases) {
        EXPECT_EQ(GetFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(GetFileNameOfPath(c.path), c.name) << c.path;
    }
    EXPECT_EQ(GetFileDir(nullptr), "");
}

TEST(PathPieces, ExtensionAfterTheLastDot)
{
    EXPECT_EQ(GetFileExt("a.b.TXT"), "TXT");
    EXPECT_EQ(GetFileExt("abc"), "");
    // A last dot with nothing behind it gives the same empty result as no dot at all.
    EXPECT_EQ(GetFileExt("abc."), "");
}

TEST(PathPieces, ValidFileNames)
{
    // A blank is fine inside a name but not at either end, and the same ends refuse a dot or a
    // tab. Empty and null names are invalid too, without an error.
    const std::pair<const char*, int> cases[] = {
        {"公式 一.alg", 1}, {"a", 1}, {"", 0}, {".a", 0}, {"a.", 0}, {" a", 0}, {"a ", 0},
        {"\ta", 0}, {"a\t", 0}, {"a:b", 0}, {"a\"b", 0}, {"a*b", 0}, {"a/b", 0}, {"a<b", 0},
        {"a>b", 0}, {"a?b", 0}, {"a\\b", 0}, {"a|b", 0},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(IsValidFileName(name), valid) << '"' << name << '"';
    EXPECT_EQ(IsValidFileName(nullptr), 0);
}

// A formula's name as a suggested file name: whatever could leave the folder or name no file is
// cut away, and what remains always passes the file-name check.
TEST(FileNames, BareFileNameCutsAwayWhatCouldLeaveTheFolder)
{
    // In "../../etc/passwd" the slashes go and the dots left in front are trimmed, which leaves
    // "etcpasswd". Dots and blanks at the ends go in whatever order they are mixed, and a run of
    // dots inside shrinks to one. A text of dots alone ends up empty.
    const std::pair<const char*, const char*> cases[] = {
        {"MACD", "MACD"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\sys\\KDJ", "sysKDJ"},
        {"C:趨勢|線?", "C趨勢線"},
        {"a\x01" "b\tc\x7f", "abc"},
        {" .均線. ", "均線"},
        {"a...b", "a.b"},
        {"..", ""},
        {"", ""},
    };
    for (const auto& [text, bare] : cases) {
        EXPECT_EQ(BareFileName(text), bare) << '"' << text << '"';
        // An empty result is no valid file name, so it is left out here; a caller has to handle it
        // before using the name.
        if (*bare)
            EXPECT_EQ(IsValidFileName(BareFileName(text).c_str()), 1) << '"' << text << '"';
    }
}

TEST(AppDir, SetFolderWinsOverTheProgramFolder)
{
    SetAppDir("/opt/lanwisp/");
    EXPECT_EQ(GetAppDir(), "/opt/lanwisp");
    // An empty folder takes the setting back, so the program folder is used again and the value
    // set above does not reach later tests.
    SetAppDir("");
    const std::string programFolder = GetAppDir();
    EXPECT_FALSE(programFolder.empty());
    EXPECT_TRUE(fs::is_directory(programFolder));
}

class Folders : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sink.Clear();
        // With 0 set, a Yes/No question comes out as yes; the test of creation after a yes relies
        // on this. TearDown sets 0 again because the sink outlives the fixture, and an IDNO left
        // behind would refuse folders in other tests.
        m_sink.SetMessageBoxAnswer(0);
    }
    void TearDown() override { m_sink.SetMessageBoxAnswer(0); }

    std::vector<CRecordingUiSink::Call> Boxes() const { return m_sink.Calls(); }

    CTestFolder m_dir;
    CRecordingUiSink& m_sink = GetRecordingUiSink();
};

TEST_F(Folders, CreateDirTreeMakesParentsFirstAndReportsTheLastOne)
{
    // The backslashes must act as separators on every platform; otherwise one folder with
    // backslashes in its name would appear instead of a/b/c.
    const std::string path = m_dir.Path() + "\\a\\b\\c";
    EXPECT_NE(CreateDirTree(path), 0);
    EXPECT_TRUE(fs::is_directory(m_dir / "a/b/c"));
    // Zero means only that the last folder was not made by this call. It is no sign of failure
    // when the folder is already there.
    EXPECT_EQ(CreateDirTree(path), 0);  // existed already
}

TEST_F(Folders, CreateDirTreeUsesAFolderOfAnotherCase)
{
    fs::create_directory(m_dir / "data");
    // "DATA" is matched to the existing "data" and TW is made inside it. On a case-sensitive file
    // system a plain create would start a second tree beside the first.
    EXPECT_NE(CreateDirTree(m_dir.Path() + "\\DATA\\TW"), 0);
    EXPECT_TRUE(fs::is_directory(m_dir / "data/TW"));
    EXPECT_FALSE(fs::exists(m_dir / "DATA"));
}

TEST_F(Folders, EnsureDirExistsOfAnExistingFolderAsksNothing)
{
    EXPECT_EQ(EnsureDirExists(m_dir.Path(), 1), 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Folders, EnsureDirExistsCreatesAfterAYes)
{
    const std::string path = m_dir / "x/y";
    // Two levels are missing here, yet one question covers both.
    EXPECT_EQ(EnsureDirExists(path, 1), 1);
    EXPECT_TRUE(fs::is_directory(path));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, path + "目錄不存在,是否創建?");
    // The mask leaves only the button set, so icon and default-button flags may change without
    // failing this.
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNO);
}

TEST_F(Folders, EnsureDirExistsRefusedCreatesNothing)
{
    // The answer must be set before the call, since the box is answered while the call runs.
    m_sink.SetMessageBoxAnswer(IDNO);
    EXPECT_EQ(EnsureDirExists(m_dir / "x", 1), 0);
    EXPECT_FALSE(fs::exists(m_dir / "x"));
}

TEST_F(Folders, EnsureDirExistsWithoutAskingCreatesSilently)
{
    EXPECT_EQ(EnsureDirExists(m_dir / "p/q/r", 0), 1);
    EXPECT_TRUE(fs::is_directory(m_dir / "p/q/r"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Folders, EnsureDirExistsOverAFileAsksThenShowsTheError)
{
    const std::string path = m_dir / "taken";
    WriteBytes(path, "x");
    EXPECT_EQ(EnsureDirExists(path, 1), 0);
    const auto boxes = Boxes();
    // A file is not a folder, so the question comes first; creation then fails and the second box
    // reports it.
    ASSERT_EQ(boxes.size(), 2u);
    // The error number stands directly before the path: with EEXIST 17, as on Linux, the text
    // reads "17" and then the path.
    EXPECT_EQ(boxes[1].text, "創建目錄失敗,錯誤號:" + std::to_string(EEXIST) + path);
    EXPECT_EQ(boxes[1].type & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(ReadBytes(path), "x");
}

TEST_F(Folders, EnsureDirExistsRefusesAnInvalidLastName)
{
    EXPECT_EQ(EnsureDirExists(m_dir.Path() + "/bad:name", 1), 0);
    // This folder exists and is still refused. The name taken from a path with a trailing slash is
    // the whole path, and its slashes fail the name check, so callers pass folders without the
    // slash.
    EXPECT_EQ(EnsureDirExists(m_dir.Path() + "/", 1), 0);  // the name is then the whole path
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Folders, DeleteDirTreeRemovesEverythingBelow)
{
    fs::create_directories(m_dir / "t/a/b");
    WriteBytes(m_dir / "t/a/b/f.txt", "1");
    WriteBytes(m_dir / "t/g.txt", "2");
    EXPECT_EQ(DeleteDirTree(m_dir.Path() + "\\t"), 1);
    EXPECT_FALSE(fs::exists(m_dir / "t"));
    EXPECT_EQ(DeleteDirTree(m_dir.Path() + "\\t"), 1);  // nothing left: still 1
}

TEST_F(Folders, DeleteDirTreeLeavesFilesAndLinkedFoldersAlone)
{
    WriteBytes(m_dir / "file", "1");
    fs::create_directory(m_dir / "target");
    WriteBytes(m_dir / "target/keep", "2");
    // Following this link would delete target/keep, so the link's target is what the test watches.
    fs::create_directory_symlink(m_dir / "target", m_dir / "link");
    DeleteDirTree(m_dir / "file");
    DeleteDirTree(m_dir / "link");
    EXPECT_EQ(ReadBytes(m_dir / "file"), "1");
    EXPECT_EQ(ReadBytes(m_dir / "target/keep"), "2");
}

TEST(ReplaceCtrlZ, EveryEndMarkBecomesABlankAndTheFileIsRewound)
{
    CTestFolder dir;
    std::string bytes(70000, 'a');
    // The marks sit on the first and last byte and on both sides of 65536, so a mark missed at a
    // 64 KiB block edge would show.
    bytes[0] = bytes[65535] = bytes[65536] = bytes[69999] = '\x1A';
    WriteBytes(dir / "t.txt", bytes);
    CFile file(dir / "t.txt", CFile::modeReadWrite);
    // Starting at 100 shows that the position on entry does not matter: the mark at byte 0 has to
    // be replaced as well.
    file.Seek(100, CFile::begin);
    EXPECT_TRUE(ReplaceCtrlZ(file));
    EXPECT_EQ(file.GetPosition(), 0u);
    file.Close();
    std::string expected(70000, 'a');
    expected[0] = expected[65535] = expected[65536] = expected[69999] = ' ';
    EXPECT_EQ(ReadBytes(dir / "t.txt"), expected);
}

TEST(ReplaceCtrlZ, AFileOpenForReadingOnlyFailsUnchanged)
{
    CTestFolder dir;
    // The mark gives the helper something to write, and that write is what a file opened for
    // reading refuses.
    WriteBytes(dir / "t.txt", "a\x1A");
    CFile file(dir / "t.txt", CFile::modeRead);
    EXPECT_FALSE(ReplaceCtrlZ(file));
    file.Close();
    EXPECT_EQ(ReadBytes(dir / "t.txt"), "a\x1A");
}

}  // namespace
