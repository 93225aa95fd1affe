/*
 * Checks on disk and through the message sink how CUserDataFile saves and loads a small
 * collection. The tests write a sample, change its raw bytes or the files beside it, then load or
 * save again and compare the result code, the item count, the bytes and the messages shown. The
 * sample's byte layout is fixed by the first test, and the offsets used later (4, 8, 16, 20)
 * depend on it. Side files matter as much as the main one: ".tmp" for a save under way, ".BAK" for
 * the previous file, ".err" for one that could not be read.
 */
#include "foundation/UserDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFolder.h"
#include "foundation/BaseArray.h"
#include "foundation/FileMessages.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

// The kind of file and its version, stored as the first eight bytes. A load refuses another kind
// and any version above this one.
constexpr tagFILE_TYPE kTestType{-99, 0x200};

class CTestItem : public CBaseObject {
public:
    CTestItem() = default;
    CTestItem(int value, std::string name) : m_nValue(value), m_strName(std::move(name)) {}

    // The file holds no field names, so both branches must take the fields in the same order.
    void Serialize(CArchive& ar) override
    {
        CBaseObject::Serialize(ar);
        if (ar.IsStoring())
            ar << m_nValue << m_strName;
        else
            ar >> m_nValue >> m_strName;
    }

    int m_nValue = 0;
    std::string m_strName;
};

class CTestItems : public CBaseArray {
public:
    // The collection's own version, written right after the file head and independent of the file
    // version 0x200.
    static constexpr UINT kVersion = 0x101;

    void Serialize(CArchive& ar) override
    {
        CBaseArray::Serialize(ar);
        // Loading needs a blank item to read each stored one into; the version is ignored because
        // the items have a single layout.
        SerializeItems(ar, kVersion, [](UINT) { return new CTestItem; });
    }

    // The cast is unchecked, so these collections may hold nothing but CTestItem.
    CTestItem* Item(int index) const { return static_cast<CTestItem*>(GetAt(index)); }
};

class UserDataFileTest : public ::testing::Test {
protected:
    // The sink outlives a single test, so messages from an earlier one would spoil the counts.
    void SetUp() override { GetRecordingUiSink().Clear(); }

    std::vector<CRecordingUiSink::Call> Messages() const { return GetRecordingUiSink().Calls(); }

    // The sample takes 35 bytes: 8 of head, 4 of collection version, 4 of count, then 11 for the
    // first item (4 + 1 + 6) and 8 for the second (4 + 1 + 3).
    void SaveSample(const std::string& path)
    {
        CTestItems items;
        items.Add(new CTestItem(7, "台積電"));
        items.Add(new CTestItem(-1, "abc"));
        CUserDataFile file(path, kTestType);
        ASSERT_TRUE(file.Save(items));
    }

    // Must stay declared before m_path, whose initialiser uses it.
    CTestFolder m_folder;
    std::string m_path = m_folder / "Test.dat";
};

// Lowest byte first: 0x200 becomes 00 02 00 00. The braces build the string from four characters,
// so zero bytes are kept.
std::string Le32(uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

TEST_F(UserDataFileTest, WritesHeadVersionCountAndItems)
{
    SaveSample(m_path);
    // Strings are stored as a length byte and then double-byte text, so three characters give
    // length 6. "\x03" stands apart from "abc" because a hex escape would swallow the letters that
    // follow it.
    const std::string expected = Le32(uint32_t(-99)) + Le32(0x200) + Le32(0x101) + Le32(2)
        + Le32(7) + "\x06" + "\xA5\x78\xBF\x6E\xB9\x71" + Le32(uint32_t(-1)) + "\x03" + "abc";
    EXPECT_EQ(ReadBytes(m_path), expected);
    EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
}

TEST_F(UserDataFileTest, SaveLoadSaveIsByteIdentical)
{
    SaveSample(m_path);
    const std::string first = ReadBytes(m_path);

    CTestItems items;
    CUserDataFile file(m_path, kTestType);
    ASSERT_EQ(file.Load(items), CUserDataFile::LoadResult::Loaded);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items.Item(0)->m_strName, "台積電");
    EXPECT_EQ(items.Item(1)->m_nValue, -1);
    EXPECT_EQ(file.GetLoadedVersion(), 0x200u);

    ASSERT_TRUE(file.Save(items));
    EXPECT_EQ(ReadBytes(m_path), first);
    // The second save moved the first save's bytes to the backup, and as nothing changed in
    // between both files are equal.
    EXPECT_EQ(ReadBytes(m_path + ".BAK"), first);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UserDataFileTest, OlderAndEqualVersionsLoadNewerShowsTheVersionMessage)
{
    SaveSample(m_path);
    const std::string bytes = ReadBytes(m_path);
    struct Case { UINT version; CUserDataFile::LoadResult result; int items; };
    // The limit is 0x200: an older version and the same one load, while one step above it is
    // refused with the collection left empty.
    const Case cases[] = {
        {0x100, CUserDataFile::LoadResult::Loaded, 2},
        {0x200, CUserDataFile::LoadResult::Loaded, 2},
        {0x201, CUserDataFile::LoadResult::NewerVersion, 0},
    };
    for (const auto& c : cases) {
        GetRecordingUiSink().Clear();
        // Swaps bytes 4 to 7, the version, and leaves the kind and the items as saved.
        WriteBytes(m_path, bytes.substr(0, 4) + Le32(c.version) + bytes.substr(8));
        CTestItems items;
        CUserDataFile file(m_path, kTestType);
        EXPECT_EQ(file.Load(items), c.result) << c.version;
        EXPECT_EQ(items.GetSize(), c.items) << c.version;
        const auto calls = Messages();
        if (c.result == CUserDataFile::LoadResult::NewerVersion) {
            ASSERT_EQ(calls.size(), 1u);
            // Without a versionName the message falls back to the file's name without its folder.
            EXPECT_EQ(calls[0].text, "Test.dat檔案版本比軟體版本高,無法讀取,請升級軟體");
            EXPECT_EQ(calls[0].type, MB_OK);
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(UserDataFileTest, VersionMessageNamesTheDataKindWhenGiven)
{
    SaveSample(m_path);
    CTestItems items;
    // The sample carries 0x200, so a limit of 0x1FF makes it the newer one.
    CUserDataFile file(m_path, {-99, 0x1FF}, {.versionName = "預警"});
    EXPECT_EQ(file.Load(items), CUserDataFile::LoadResult::NewerVersion);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "預警檔案版本比軟體版本高,無法讀取,請升級軟體");
}

TEST_F(UserDataFileTest, AnotherKindAndAMissingFileAreSilent)
{
    SaveSample(m_path);
    CTestItems items;
    // Differs from the sample in the kind alone; the version would have been accepted.
    EXPECT_EQ(CUserDataFile(m_path, {-98, 0x200}).Load(items), CUserDataFile::LoadResult::OtherKind);
    EXPECT_EQ(CUserDataFile(m_folder / "none.dat", kTestType).Load(items), CUserDataFile::LoadResult::Missing);
    EXPECT_EQ(items.GetSize(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UserDataFileTest, TruncatedFileEmptiesTheCollectionAndReportsTheFile)
{
    SaveSample(m_path);
    const std::string bytes = ReadBytes(m_path);
    // Cuts inside the head (3), after a count that promises two items (16), and one byte before
    // the end (34).
    for (size_t cut : {size_t(3), size_t(16), bytes.size() - 1}) {
        GetRecordingUiSink().Clear();
        WriteBytes(m_path, bytes.substr(0, cut));
        CTestItems items;
        CUserDataFile file(m_path, kTestType);
        EXPECT_EQ(file.Load(items), CUserDataFile::LoadResult::Damaged) << cut;
        // At 34 bytes the first item is complete, yet it is dropped too: a load gives the whole
        // collection or nothing.
        EXPECT_EQ(items.GetSize(), 0) << cut;
        const auto calls = Messages();
        ASSERT_EQ(calls.size(), 1u) << cut;
        // rfind with position 0 matches at the start only, so this tests the prefix. The cause
        // that follows is merely required to be present.
        EXPECT_EQ(calls[0].text.rfind("操作" + m_path + "檔案出錯: ", 0), 0u) << calls[0].text;
        EXPECT_GT(calls[0].text.size(), ("操作" + m_path + "檔案出錯: ").size());
    }
}

TEST_F(UserDataFileTest, SaveSetsAsideAFileThatFailedToLoad)
{
    SaveSample(m_path);
    // 20 bytes end after the first item's number, where its string should begin.
    const std::string damaged = ReadBytes(m_path).substr(0, 20);
    WriteBytes(m_path, damaged);
    WriteBytes(m_path + ".BAK", "previous good copy");

    CTestItems items;
    CUserDataFile file(m_path, kTestType);
    ASSERT_EQ(file.Load(items), CUserDataFile::LoadResult::Damaged);
    items.Add(new CTestItem(1, "x"));
    ASSERT_TRUE(file.Save(items));

    EXPECT_EQ(ReadBytes(m_path + ".err"), damaged);
    // The damaged file went to ".err" and not to ".BAK", so a bad file cannot push out the last
    // readable copy.
    EXPECT_EQ(ReadBytes(m_path + ".BAK"), "previous good copy");
    CTestItems again;
    EXPECT_EQ(CUserDataFile(m_path, kTestType).Load(again), CUserDataFile::LoadResult::Loaded);
    EXPECT_EQ(again.GetSize(), 1);
}

// Cut, empty, and random bytes behind the right head: the load sets the file aside at once, with
// one message that names the file, what was lost and the name it went to; an older ".err" stays.
TEST_F(UserDataFileTest, TheLoadSetsADamagedFileAsideAtOnceWithOneMessage)
{
    SaveSample(m_path);
    const std::string good = ReadBytes(m_path);
    std::string random = good.substr(0, 8);
    // A fixed sequence that looks random, so a failure repeats: 0x9E, 0xC3, 0xE8 and so on,
    // wrapping at a byte. It stands where the collection version, count and items belong.
    for (int i = 0; i < 64; ++i) random += static_cast<char>(0x9E + i * 37);
    const std::string cases[] = {good.substr(0, good.size() - 2), std::string(), random};
    for (const std::string& damaged : cases) {
        GetRecordingUiSink().Clear();
        // Each round must find this name free, or the file would not be set aside under the name
        // checked below.
        std::filesystem::remove(m_path + ".1.err");
        // Occupies the first choice of name, which forces the numbered one.
        WriteBytes(m_path + ".err", "an older damaged file");
        WriteBytes(m_path, damaged);
        CTestItems items;
        CUserDataFile file(m_path, kTestType, {.versionName = "預警"});
        EXPECT_EQ(file.Load(items), CUserDataFile::LoadResult::Damaged);
        EXPECT_FALSE(std::filesystem::exists(m_path));
        EXPECT_EQ(ReadBytes(m_path + ".1.err"), damaged);
        EXPECT_EQ(ReadBytes(m_path + ".err"), "an older damaged file");
        const auto calls = Messages();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text.rfind("操作" + m_path + "檔案出錯: ", 0), 0u) << calls[0].text;
        // The second line of the message uses versionName for the lost data and gives both file
        // names without their folder.
        EXPECT_NE(calls[0].text.find("\nTest.dat 檔案損壞，預警資料未能讀入，原檔已另存為 Test.dat.1.err"),
                  std::string::npos)
            << calls[0].text;
        // The exit's save makes a new file and leaves the damaged one as it was.
        items.Add(new CTestItem(3, "new"));
        ASSERT_TRUE(file.Save(items));
        EXPECT_EQ(ReadBytes(m_path + ".1.err"), damaged);
        EXPECT_EQ(Messages().size(), 1u);
    }
}

// The ".tmp" a kill left behind: a whole save is taken and finished, anything else is deleted and
// the file loads as it was.
TEST_F(UserDataFileTest, ALoadFinishesAWholeInterruptedSaveAndDeletesAnyOtherTemporary)
{
    SaveSample(m_path);
    const std::string older = ReadBytes(m_path);
    {
        // Saved under another name to get the bytes of a complete save, which the cases then plant
        // as the ".tmp" of m_path.
        CTestItems newer;
        newer.Add(new CTestItem(42, "newer"));
        CUserDataFile file(m_folder / "newer.dat", kTestType);
        ASSERT_TRUE(file.Save(newer));
    }
    const std::string whole = ReadBytes(m_folder / "newer.dat");
    struct Case {
        std::string temporary;
        bool taken;
    };
    // The complete file is 26 bytes. One byte less, one more, none at all, another kind or a
    // version above 0x200 each disqualify it, so the last two show that the head is checked as
    // well as the length.
    const Case cases[] = {
        {whole, true},
        {whole.substr(0, whole.size() - 1), false},
        {whole + "x", false},
        {std::string(), false},
        {Le32(uint32_t(-98)) + whole.substr(4), false},
        {whole.substr(0, 4) + Le32(0x300) + whole.substr(8), false},
    };
    for (const Case& c : cases) {
        GetRecordingUiSink().Clear();
        WriteBytes(m_path, older);
        // A backup left by the previous round would hide whether this load made one.
        std::filesystem::remove(m_path + ".BAK");
        WriteBytes(m_path + ".tmp", c.temporary);
        WriteBytes(m_path + ".BAK.tmp", "a backup's copy cut short");
        CTestItems items;
        CUserDataFile file(m_path, kTestType);
        EXPECT_EQ(file.Load(items), CUserDataFile::LoadResult::Loaded) << c.temporary.size();
        ASSERT_EQ(items.GetSize(), c.taken ? 1 : 2) << c.temporary.size();
        EXPECT_EQ(items.Item(0)->m_nValue, c.taken ? 42 : 7);
        EXPECT_EQ(ReadBytes(m_path), c.taken ? whole : older);
        // Finishing the save replaces the main file, so the older one becomes the backup; a
        // rejected temporary leaves the main file alone and makes none.
        EXPECT_EQ(std::filesystem::exists(m_path + ".BAK"), c.taken);
        if (c.taken) EXPECT_EQ(ReadBytes(m_path + ".BAK"), older);
        EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
        EXPECT_FALSE(std::filesystem::exists(m_path + ".BAK.tmp"));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(UserDataFileTest, SaveKeepsANewerVersionAside)
{
    SaveSample(m_path);
    std::string newer = ReadBytes(m_path);
    newer.replace(4, 4, Le32(0x300));
    WriteBytes(m_path, newer);

    CTestItems items;
    CUserDataFile file(m_path, kTestType);
    ASSERT_EQ(file.Load(items), CUserDataFile::LoadResult::NewerVersion);
    ASSERT_TRUE(file.Save(items));
    // The empty collection was saved over a file this version cannot read, so the newer data
    // survives under ".err".
    EXPECT_EQ(ReadBytes(m_path + ".err"), newer);
}

TEST_F(UserDataFileTest, SecondBackupRotatesTheFirst)
{
    // Neither text is a valid data file and nothing is loaded first: Save backs up whatever bytes
    // it finds.
    WriteBytes(m_path, "current");
    WriteBytes(m_path + ".BAK", "older");
    CTestItems items;
    CUserDataFile file(m_path, kTestType, {.keepSecondBackup = true});
    ASSERT_TRUE(file.Save(items));
    EXPECT_EQ(ReadBytes(m_path + ".BAK"), "current");
    EXPECT_EQ(ReadBytes(m_path + ".BAK1"), "older");
}

TEST_F(UserDataFileTest, ThePrivateFilesBackupIsAsPrivateAsTheFile)
{
    namespace fs = std::filesystem;
    WriteBytes(m_path, "current");
    WriteBytes(m_path + ".BAK", "older");
    // The old backup is readable by everyone, so a save that wrote into it and kept its mode would
    // fail the check below.
    fs::permissions(m_path + ".BAK", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                        | fs::perms::others_read);
    CTestItems items;
    CUserDataFile file(m_path, kTestType, {.createMode = 0600});
    ASSERT_TRUE(file.Save(items));
    EXPECT_EQ(ReadBytes(m_path + ".BAK"), "current");
    const fs::perms noneForOthers = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(m_path).permissions() & noneForOthers, fs::perms::none);
    EXPECT_EQ(fs::status(m_path + ".BAK").permissions() & noneForOthers, fs::perms::none);
    EXPECT_FALSE(fs::exists(m_path + ".BAK.tmp"));
}

TEST_F(UserDataFileTest, WriteVersionCanDifferFromTheVersionRead)
{
    CTestItems items;
    // Loads accept up to 0x201, while the head of a saved file says 0x200.
    CUserDataFile file(m_path, {-84, 0x201}, {.writeVersion = 0x200});
    ASSERT_TRUE(file.Save(items));
    EXPECT_EQ(ReadBytes(m_path).substr(0, 8), Le32(uint32_t(-84)) + Le32(0x200));
}

TEST_F(UserDataFileTest, FileThatCannotBeCreatedShowsTheWriteMessage)
{
    // The folder does not exist and Save does not create it, so opening the file for writing
    // fails.
    const std::string path = m_folder / "missing/Test.dat";
    CTestItems items;
    EXPECT_FALSE(CUserDataFile(path, kTestType).Save(items));
    const auto calls = Messages();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "寫檔案失敗: " + path + "\"");
}

}  // namespace
