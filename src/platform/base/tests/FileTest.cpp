/*
 * Runs CFile and MapPath against real files in a temporary folder that each test gets for itself.
 * Most checks write through one route and read back through another: ReadAll and WriteAll use
 * plain streams, which take a path exactly as spelled, so they show what is really on disk when
 * CFile has matched a name in another case. The tests on letter case need a file system that tells
 * case apart. Failures are checked in both forms, a false result with a filled CFileException and
 * a thrown one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"

namespace {

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// alike here.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class FileTest : public ::testing::Test {
protected:
    // Lives in the fixture, so it is destroyed after the locals of the test body and the files
    // opened there are closed before their folder goes.
    CTempDir m_dir;
};

}  // namespace

TEST_F(FileTest, CreateWriteReadAndLength)
{
    const std::string path = m_dir / "a.dat";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
        EXPECT_EQ(file.GetFilePath(), path);
        file.Close();
        EXPECT_FALSE(file.IsOpen());
    }
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    char buf[32] = {};
    EXPECT_EQ(file.Seek(6, CFile::begin), 6u);
    // 11 bytes less the 6 skipped leave 5; the zeroed buffer supplies the terminator for the
    // string comparison.
    EXPECT_EQ(file.Read(buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
    EXPECT_EQ(file.SeekToEnd(), 11u);
    EXPECT_THROW(file.Write("x", 1), CFileException);  // opened for reading only
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncate)
{
    const std::string path = m_dir / "t.dat";
    WriteAll(path, "0123456789");
    {
        CFile keep(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(keep.GetLength(), 10u);
    }
    EXPECT_EQ(ReadAll(path), "0123456789");
    {
        CFile fresh(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(fresh.GetLength(), 0u);
    }
    // A new file only: an existing name, a link among them, is refused.
    CFile only;
    EXPECT_FALSE(only.Open(path, CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite));
    // The link points at an existing file, so an open that followed it would find something to
    // write to; the name itself already counts as taken.
    ASSERT_EQ(::symlink(path.c_str(), (m_dir / "link.dat").c_str()), 0);
    EXPECT_FALSE(only.Open(m_dir / "link.dat", CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_TRUE(only.Open(m_dir / "new.dat", CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite));
}

TEST_F(FileTest, NewFilesGetMode0644UnlessAsked)
{
    // umask can only be read by setting it, so it is set to 0 and put back at once. The expected
    // modes depend on it: with a mask of 022 the default stays 0644, with 077 it becomes 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    CFile file;
    ASSERT_TRUE(file.Open(m_dir / "m.dat", CFile::modeCreate | CFile::modeWrite));
    // The object still has m.dat open here, and Open must succeed all the same.
    ASSERT_TRUE(file.Open(m_dir / "p.dat", CFile::modeCreate | CFile::modeWrite, nullptr, 0600));
    file.Close();
    struct stat st;
    ASSERT_EQ(::stat((m_dir / "m.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
    ASSERT_EQ(::stat((m_dir / "p.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u & ~mask);
}

TEST_F(FileTest, FailedOpenReportsCauseErrnoAndName)
{
    CFile file;
    CFileException error;
    const std::string missing = m_dir / "none.dat";
    EXPECT_FALSE(file.Open(missing, CFile::modeRead, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ENOENT);
    EXPECT_EQ(error.m_strFileName, missing);
    EXPECT_NE(error.GetErrorMessage().find(missing), std::string::npos);

    EXPECT_FALSE(file.Open(m_dir.Path(), CFile::modeRead, &error));  // a folder is no file
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);

    try {
        CFile thrower(missing, CFile::modeRead);
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        // Room for 7 characters and the terminator, far less than the message with its path, so
        // the text has to be cut and still terminated.
        char text[8];
        EXPECT_TRUE(e.GetErrorMessage(text, sizeof text));
        EXPECT_LT(std::strlen(text), sizeof text);
    }
}

TEST_F(FileTest, SeekPastFourGigabytesInASparseFile)
{
    const std::string path = m_dir / "huge.qdb";
    // 5 GB does not fit in 32 bits, so a position cut to a DWORD anywhere would come back as 1 GB.
    // Only the tail is written, which leaves the rest a hole on file systems with sparse files.
    constexpr ULONGLONG kFar = 5ULL << 30;
    CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(file.Seek(static_cast<LONGLONG>(kFar), CFile::begin), kFar);
    file.Write("tail", 4);
    EXPECT_EQ(file.GetLength(), kFar + 4);
    EXPECT_EQ(file.GetPosition(), kFar + 4);
    EXPECT_EQ(file.Seek(-4, CFile::current), kFar);
    char buf[4];
    EXPECT_EQ(file.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "tail");
    EXPECT_EQ(file.Seek(-4, CFile::end), kFar);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);

    // The length drops below the current position, and the position must end up at the new end.
    file.SetLength(kFar - 1);
    EXPECT_EQ(file.GetLength(), kFar - 1);
    EXPECT_EQ(file.GetPosition(), kFar - 1);
}

TEST_F(FileTest, ReadAtAndWriteAtLeaveThePositionAlone)
{
    const std::string path = m_dir / "at.dat";
    CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
    file.Write("0123456789", 10);
    file.Seek(3, CFile::begin);
    file.WriteAt("ab", 2, 8);
    // The file now holds 01234567ab, two zero bytes and xyz, 15 bytes in all. Reading from offset
    // 6 therefore gives 9 of the 16 asked for. The position stays at 3, which the later Read of 34
    // confirms.
    file.WriteAt("xyz", 3, 12);  // past the end: the gap reads as zeros
    EXPECT_EQ(file.GetPosition(), 3u);
    char buf[16] = {};
    EXPECT_EQ(file.ReadAt(buf, sizeof buf, 6), 9u);  // fewer at the end of the file
    // The length is given because the text contains zero bytes, where a plain literal would end.
    EXPECT_EQ(std::string(buf, 9), std::string("67ab\0\0xyz", 9));
    EXPECT_EQ(file.ReadAt(buf, 4, 40), 0u);
    EXPECT_EQ(file.GetPosition(), 3u);
    EXPECT_EQ(file.Read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "34");

    CFile readOnly(path, CFile::modeRead);
    EXPECT_THROW(readOnly.WriteAt("x", 1, 0), CFileException);
}

TEST_F(FileTest, PathsInAnotherCaseAndWithBackslashesFindTheFile)
{
    std::filesystem::create_directories(m_dir / "Data/TW");
    WriteAll(m_dir / "Data/TW/DAY.HQD", "bars");

    EXPECT_EQ(MapPath(m_dir.Path() + "\\data\\tw\\day.hqd"), m_dir / "Data/TW/DAY.HQD");
    // Folders that exist take their spelling on disk, and the last name, which matches nothing,
    // stays as given. In the next check the missing folder leaves the remainder untouched too.
    EXPECT_EQ(MapPath(m_dir.Path() + "/DATA/tw/new.dat"), m_dir / "Data/TW/new.dat");  // new names as written
    EXPECT_EQ(MapPath(m_dir.Path() + "/none/Day.hqd"), m_dir / "none/Day.hqd");

    CFile file(m_dir.Path() + "\\data\\Tw\\day.hqd", CFile::modeRead);
    char buf[4];
    EXPECT_EQ(file.Read(buf, 4), 4u);
    EXPECT_TRUE(CFile::Exists(m_dir / "DATA/TW/Day.Hqd"));
    EXPECT_FALSE(CFile::Exists(m_dir / "DATA/TW/Week.Hqd"));

    // Writing through another case changes the existing file, never makes a second one.
    {
        CFile writer(m_dir / "data/tw/day.hqd", CFile::modeCreate | CFile::modeWrite);
        writer.Write("new", 3);
    }
    EXPECT_EQ(ReadAll(m_dir / "Data/TW/DAY.HQD"), "new");
    // A second tree named data would mean that the create had skipped the lookup and used the path
    // as spelled.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data"));
}

TEST_F(FileTest, AnExactNameWinsOverOtherCases)
{
    WriteAll(m_dir / "a.txt", "lower");
    WriteAll(m_dir / "A.TXT", "upper");
    EXPECT_EQ(MapPath(m_dir / "A.TXT"), m_dir / "A.TXT");
    // Neither file is spelled a.Txt, so both match equally. Capitals sort before small letters in
    // ASCII, which makes A.TXT the smaller name and the result independent of directory order.
    EXPECT_EQ(MapPath(m_dir / "a.Txt"), m_dir / "A.TXT");  // the smallest name, whatever the folder order
}

TEST_F(FileTest, RenameDoesNotReplaceUnlessAsked)
{
    WriteAll(m_dir / "old.dat", "old");
    WriteAll(m_dir / "Target.dat", "target");

    // The target is spelled differently from Target.dat but names the same file, so it counts as
    // existing and blocks the rename.
    EXPECT_FALSE(CFile::Rename(m_dir / "old.dat", m_dir / "TARGET.DAT"));
    EXPECT_EQ(ReadAll(m_dir / "Target.dat"), "target");
    EXPECT_TRUE(CFile::Exists(m_dir / "old.dat"));

    EXPECT_TRUE(CFile::Rename(m_dir / "OLD.dat", m_dir / "TARGET.DAT", true));
    // The replaced file keeps its spelling on disk; ReadAll would find nothing under Target.dat if
    // the rename had created TARGET.DAT.
    EXPECT_EQ(ReadAll(m_dir / "Target.dat"), "old");
    EXPECT_FALSE(CFile::Exists(m_dir / "old.dat"));

    EXPECT_TRUE(CFile::Rename(m_dir / "target.dat", m_dir / "moved.dat.err"));
    EXPECT_EQ(ReadAll(m_dir / "moved.dat.err"), "old");

    // Looked up without regard to case, the new name finds the source file itself. That must not
    // count as an existing target, and the new spelling must reach the disk.
    EXPECT_TRUE(CFile::Rename(m_dir / "moved.dat.err", m_dir / "Moved.DAT.err"));  // a change of case only
    EXPECT_TRUE(std::filesystem::exists(m_dir / "Moved.DAT.err"));
    EXPECT_FALSE(CFile::Rename(m_dir / "none", m_dir / "other"));
}

TEST_F(FileTest, RemoveDeletesFilesOnly)
{
    WriteAll(m_dir / "Gone.dat", "x");
    EXPECT_TRUE(CFile::Remove(m_dir / "gone.DAT"));
    EXPECT_FALSE(CFile::Exists(m_dir / "Gone.dat"));
    EXPECT_FALSE(CFile::Remove(m_dir / "Gone.dat"));
    EXPECT_FALSE(CFile::Remove(m_dir.Path()));
}

TEST_F(FileTest, AdoptedHandleIsNotClosed)
{
    CFile owner(m_dir / "h.dat", CFile::modeCreate | CFile::modeReadWrite | CFile::osWriteThrough);
    {
        CFile adopted(owner.GetHandle());
        adopted.Write("ab", 2);
        adopted.Flush();
    }
    // This write works only if the end of adopted left the handle open. Both objects share one
    // file offset, so c lands after ab; at offset 0 it would overwrite and the length would be 2.
    owner.Write("c", 1);
    owner.Flush();
    EXPECT_EQ(owner.GetLength(), 3u);
}
