// The information-mine store over its files: the record layout, the two sides, the changes
// written back byte for byte, and the manager's shared and private stores.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/ProgressDefs.h"

namespace fs = std::filesystem;

namespace {

constexpr time32_t kDay = 86400;
constexpr time32_t kJan2 = 1704153600;  // 2024-01-02 08:00 in Taipei

struct tagFIXTURE {
    time32_t tInfo;
    const char* title;
    const char* text;
};

tagINFOMINE_RECORD Record(const tagFIXTURE& item, std::int32_t offset, const char* category)
{
    tagINFOMINE_RECORD rec{};
    rec.tEntry = item.tInfo - 100;
    rec.nTextOffset = offset;
    rec.nTextLength = static_cast<std::int32_t>(Utf8ToCp950(item.text).size());
    rec.tInfo = item.tInfo;
    WriteCp950Field(rec.szCategory, category);
    WriteCp950Field(rec.szType, "A");
    WriteCp950Field(rec.szTitle, item.title);
    WriteCp950Field(rec.szLabel, "TW2330");
    return rec;
}

// The index and text bytes of items stored one after the other.
struct tagPAIR {
    std::string lst;
    std::string dat;
};

tagPAIR Pair(const std::vector<tagFIXTURE>& items, const char* category = "公告")
{
    tagPAIR pair;
    for (size_t i = 0; i < items.size(); ++i) {
        const tagINFOMINE_RECORD rec = Record(items[i], static_cast<std::int32_t>(pair.dat.size()), category);
        pair.lst.append(reinterpret_cast<const char*>(&rec), sizeof rec);
        pair.dat += Utf8ToCp950(items[i].text);
    }
    return pair;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class InfoMineFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Info());
        fs::create_directories(Note());
        manager.SetRoots(Info().c_str(), (Note() + "\\").c_str());
    }
    std::string Info() const { return m_dir / "StkInfo"; }
    std::string Note() const { return m_dir / "Memo"; }
    void Install(const std::string& base, const tagPAIR& pair)
    {
        WriteBytes(base + ".lst", pair.lst);
        WriteBytes(base + ".dat", pair.dat);
    }
    tagPAIR Files(const std::string& base) { return {ReadBytes(base + ".lst"), ReadBytes(base + ".dat")}; }
    static std::vector<std::string> Titles(const CInfoMine& mine)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < mine.GetCount(); ++i)
            titles.push_back(std::to_string(mine.GetEntry(i).nKind) + ":" + ReadCp950Field(mine.GetEntry(i).rec.szTitle));
        return titles;
    }

    CTempDir m_dir;
    CInfoMineManage manager;
};

void ExpectSamePair(const tagPAIR& actual, const tagPAIR& expected)
{
    EXPECT_EQ(actual.lst.size(), expected.lst.size());
    EXPECT_TRUE(actual.lst == expected.lst) << "index bytes differ";
    EXPECT_EQ(Cp950ToUtf8(actual.dat), Cp950ToUtf8(expected.dat));
}

}  // namespace

TEST(InfoMineRecord, ANotesBytesLieWhereTheIndexFileKeepsThem)
{
    const tagINFOMINE_ENTRY entry = CInfoMine::NewNote(0x65930A70, "法說會", "TW2330");
    BYTE bytes[sizeof entry];
    std::memcpy(bytes, &entry, sizeof entry);
    EXPECT_EQ(bytes[0], MINE_USER_NOTE);
    const BYTE time[] = {0x70, 0x0A, 0x93, 0x65};
    EXPECT_EQ(std::memcmp(bytes + 1 + 12, time, 4), 0) << "the information time at byte 12 of the record";
    const std::string category = Utf8ToCp950("用戶備註");
    EXPECT_EQ(std::memcmp(bytes + 1 + 24, category.c_str(), category.size() + 1), 0);
    EXPECT_EQ(std::memcmp(bytes + 1 + 33, " ", 2), 0);
    const std::string title = Utf8ToCp950("法說會");
    EXPECT_EQ(std::memcmp(bytes + 1 + 50, title.c_str(), title.size() + 1), 0);
    EXPECT_EQ(std::memcmp(bytes + 1 + 119, "TW2330", 7), 0);
    for (const int reserved : {16, 17, 18, 19, 20, 21, 22, 23, 42, 43, 44, 45, 46, 47, 48, 49})
        EXPECT_EQ(bytes[1 + reserved], 0) << reserved;
    for (const int offsetByte : {4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(bytes[1 + offsetByte], 0) << "no text placed yet";
}

TEST_F(InfoMineFiles, AddModifyAndDeleteLeaveTheFilesAsTheWindowsProgramDoes)
{
    const std::vector<tagFIXTURE> info = {{kJan2, "甲", "aa"}, {kJan2 + kDay, "乙", "bbb"}, {kJan2 + 2 * kDay, "丙", "c"}};
    const std::vector<tagFIXTURE> notes = {{kJan2, "記", "note"}};
    Install(Info() + "/TW2330", Pair(info));
    Install(Note() + "/TW2330", Pair(notes, "用戶備註"));
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    ASSERT_EQ(mine->GetCount(), 4);
    EXPECT_EQ(mine->GetInfoCount(), 3);
    EXPECT_EQ(mine->GetNoteCount(), 1);
    ASSERT_TRUE(mine->ReadTextAt(2));
    EXPECT_EQ(mine->GetText(), "bbb");

    // The changed item moves to the end of both files; the others close up.
    tagINFOMINE_ENTRY changed = mine->GetEntry(2);
    changed.rec.tEntry = 2000;
    changed.rec.tInfo = kJan2 + 5 * kDay;
    WriteCp950Field(changed.rec.szTitle, "乙改");
    mine->ModifyItem(2, changed, "新內容");
    tagPAIR expected = Pair({info[0], info[2]});
    const tagFIXTURE moved{kJan2 + 5 * kDay, "乙改", "新內容"};
    tagINFOMINE_RECORD last = Record(moved, static_cast<std::int32_t>(expected.dat.size()), "公告");
    last.tEntry = 2000;
    expected.lst.append(reinterpret_cast<const char*>(&last), sizeof last);
    expected.dat += Utf8ToCp950(moved.text);
    ExpectSamePair(Files(Info() + "/TW2330"), expected);
    EXPECT_EQ(Titles(*mine), (std::vector<std::string>{"2:甲", "1:記", "2:丙", "2:乙改"}));

    // Removing the first packs the texts from 0 again.
    mine->DeleteItem(0);
    tagPAIR packed = Pair({info[2]});
    last.nTextOffset = 1;
    packed.lst.append(reinterpret_cast<const char*>(&last), sizeof last);
    packed.dat += Utf8ToCp950(moved.text);
    ExpectSamePair(Files(Info() + "/TW2330"), packed);

    // A new note goes after the existing one, its record carrying where its text lies.
    tagINFOMINE_ENTRY note = CInfoMine::NewNote(kJan2 + kDay, "新記", "TW2330");
    note.rec.tEntry = 1001;
    ASSERT_TRUE(manager.AddItem(mine, note, "文字"));
    tagPAIR notesExpected = Pair({notes[0]}, "用戶備註");
    tagINFOMINE_RECORD added = note.rec;
    added.nTextOffset = 4;
    added.nTextLength = 4;
    notesExpected.lst.append(reinterpret_cast<const char*>(&added), sizeof added);
    notesExpected.dat += Utf8ToCp950("文字");
    ExpectSamePair(Files(Note() + "/TW2330"), notesExpected);
    EXPECT_EQ(Titles(*mine), (std::vector<std::string>{"1:記", "1:新記", "2:丙", "2:乙改"}));
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, AnIndexWithAShortTailYieldsItsWholeRecordsAndLosesTheTailAtTheNextChange)
{
    tagPAIR pair = Pair({{kJan2, "甲", "aa"}, {kJan2 + kDay, "乙", "b"}});
    pair.lst += std::string(44, '\x7F');
    ASSERT_EQ(pair.lst.size(), 300u);
    Install(Info() + "/TW2330", pair);
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    EXPECT_EQ(mine->GetCount(), 2);
    tagINFOMINE_ENTRY item{};
    item.nKind = MINE_INFO;
    item.rec.tInfo = kJan2 + 2 * kDay;
    ASSERT_TRUE(mine->AddItem(item, "x"));
    const std::string lst = ReadBytes(Info() + "/TW2330.lst");
    ASSERT_EQ(lst.size(), 384u);
    EXPECT_EQ(lst.substr(0, 256), pair.lst.substr(0, 256));
    tagINFOMINE_RECORD rec;
    std::memcpy(&rec, lst.data() + 256, sizeof rec);
    EXPECT_EQ(std::int32_t{rec.nTextOffset}, 3);
    EXPECT_EQ(std::int32_t{rec.nTextLength}, 1);
    EXPECT_EQ(mine->GetCount(), 3);
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, EqualTimesKeepInformationFirstThenNotesEachInFileOrder)
{
    Install(Info() + "/TW2330", Pair({{kJan2, "i1", "x"}, {kJan2 - kDay, "i0", "x"}, {kJan2, "i2", "x"}}));
    Install(Note() + "/TW2330", Pair({{kJan2, "n1", "x"}, {kJan2 - kDay, "n0", "x"}, {kJan2, "n2", "x"}}, "用戶備註"));
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    EXPECT_EQ(Titles(*mine), (std::vector<std::string>{"2:i0", "1:n0", "2:i1", "2:i2", "1:n1", "1:n2"}));
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, WhereTheInformationFilesAreFoundAndWhereANewItemGoes)
{
    fs::create_directories(Info() + "/SH");
    Install(Info() + "/SH/SH000001", Pair({{kJan2, "指數", "x"}}));
    Install(Info() + "/SH/SH600000", Pair({{kJan2, "浦發", "x"}}));
    CInfoMine* index = manager.OpenMine("SH1A0001", 3, TRUE);
    EXPECT_EQ(Titles(*index), std::vector<std::string>{"2:指數"});
    EXPECT_EQ(index->GetLabel(), "SH1A0001") << "the note side gives the label back";
    manager.ReleaseMine(index);

    tagINFOMINE_ENTRY item{};
    item.nKind = MINE_INFO;
    item.rec.tInfo = kJan2 + kDay;
    CInfoMine* sub = manager.OpenMine("SH600000", 3, TRUE);
    ASSERT_TRUE(sub->AddItem(item, "yy"));
    EXPECT_EQ(ReadBytes(Info() + "/SH/SH600000.lst").size(), 256u) << "appended in the market subfolder";
    EXPECT_FALSE(fs::exists(Info() + "/SH600000.lst"));
    manager.ReleaseMine(sub);

    CInfoMine* none = manager.OpenMine("SH600001", 3, TRUE);
    ASSERT_TRUE(none->AddItem(item, "zz"));
    EXPECT_EQ(ReadBytes(Info() + "/SH600001.lst").size(), 128u) << "new files in the flat form";
    EXPECT_EQ(ReadBytes(Info() + "/SH600001.dat"), "zz");
    manager.ReleaseMine(none);
}

TEST_F(InfoMineFiles, DeletingTheLastNoteRemovesBothNoteFilesAndTheNextNoteMakesThemAgain)
{
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    ASSERT_TRUE(mine->AddItem(CInfoMine::NewNote(kJan2, "記", "TW2330"), "text"));
    ASSERT_TRUE(fs::exists(Note() + "/TW2330.lst"));
    ASSERT_EQ(mine->GetNoteCount(), 1);
    mine->DeleteEntry(mine->GetEntries());
    EXPECT_EQ(mine->GetCount(), 0);
    EXPECT_FALSE(fs::exists(Note() + "/TW2330.lst"));
    EXPECT_FALSE(fs::exists(Note() + "/TW2330.dat"));
    ASSERT_TRUE(mine->AddItem(CInfoMine::NewNote(kJan2, "再記", "TW2330"), "again"));
    EXPECT_EQ(ReadBytes(Note() + "/TW2330.dat"), "again");
    ASSERT_TRUE(mine->ReadTextAt(0));
    EXPECT_EQ(mine->GetText(), "again");
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, LabelsThatAreNoFileNamesOpenNothing)
{
    Install(m_dir.Path() + "/x", Pair({{kJan2, "外", "x"}}));
    Install(Info() + "/a", Pair({{kJan2, "短", "x"}}));
    for (const char* label : {"../x", "SH\\x", "SH/x", "..", "", "a", "TW 2330", "ABCDEFGHIJKLMNOPQRS"}) {
        SCOPED_TRACE(label);
        CInfoMine* mine = manager.OpenMine(label, 3, TRUE);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->GetCount(), 0);
        EXPECT_FALSE(mine->AddItem(CInfoMine::NewNote(kJan2, "記", label), "text"));
        manager.ReleaseMine(mine);
    }
    EXPECT_TRUE(CInfoMine::IsFileLabel("TW2330"));
    EXPECT_TRUE(CInfoMine::IsFileLabel("FI+TX_1-A"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Note()), fs::directory_iterator()), 0);
}

TEST_F(InfoMineFiles, ARecordPointingOutsideItsTextReadsAsAnEmptyText)
{
    tagPAIR pair = Pair({{kJan2, "好", "good"}, {kJan2 + kDay, "壞", "bad"}, {kJan2 + 2 * kDay, "長", "x"}});
    tagINFOMINE_RECORD rec;
    std::memcpy(&rec, pair.lst.data() + 128, sizeof rec);
    rec.nTextOffset = 6;  // 6 + 3 > 8 bytes of text
    std::memcpy(pair.lst.data() + 128, &rec, sizeof rec);
    std::memcpy(&rec, pair.lst.data() + 256, sizeof rec);
    rec.nTextOffset = -4;
    std::memcpy(pair.lst.data() + 256, &rec, sizeof rec);
    Install(Info() + "/TW2330", pair);
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    ASSERT_EQ(mine->GetCount(), 3);
    EXPECT_TRUE(mine->ReadTextAt(0));
    EXPECT_EQ(mine->GetText(), "good");
    for (const int i : {1, 2}) {
        EXPECT_FALSE(mine->ReadTextAt(i));
        EXPECT_EQ(mine->GetText(), "");
    }
    EXPECT_FALSE(mine->ReadTextAt(3));
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, ARewriteKeepsWhatAnotherWriterAppendedSinceTheStoreOpened)
{
    Install(Info() + "/TW2330", Pair({{kJan2, "甲", "aa"}, {kJan2 + kDay, "乙", "bb"}}));
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    CInfoMine* other = manager.OpenMine("TW2330", MINE_INFO, FALSE);
    tagINFOMINE_ENTRY item{};
    item.nKind = MINE_INFO;
    item.rec.tInfo = kJan2 + 3 * kDay;
    WriteCp950Field(item.rec.szTitle, "外來");
    ASSERT_TRUE(other->AddItem(item, "from afar"));
    manager.ReleaseMine(other);
    ASSERT_EQ(mine->GetCount(), 2) << "not seen before the next load";

    mine->DeleteItem(0);
    EXPECT_EQ(Titles(*mine), (std::vector<std::string>{"2:乙", "2:外來"}));
    ASSERT_TRUE(mine->ReadTextAt(1));
    EXPECT_EQ(mine->GetText(), "from afar");
    EXPECT_EQ(ReadBytes(Info() + "/TW2330.dat"), "bbfrom afar");
    manager.ReleaseMine(mine);
}

// Each step of a rewrite that can fail: making a new file, setting the old text aside.
TEST_F(InfoMineFiles, AFailedRewriteLeavesBothFilesAsTheyWere)
{
    const tagPAIR pair = Pair({{kJan2, "甲", "aa"}, {kJan2 + kDay, "乙", "bb"}});
    for (const char* blocked : {"TW2330.dat.tmp", "TW2330.lst.tmp", "TW2330.dat.old"}) {
        SCOPED_TRACE(blocked);
        Install(Info() + "/TW2330", pair);
        fs::create_directories(Info() + "/" + blocked + "/in-the-way");
        CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
        EXPECT_THROW(mine->DeleteItem(0), CFileException);
        EXPECT_EQ(mine->GetCount(), 2) << "the store is loaded again from the old files";
        ExpectSamePair(Files(Info() + "/TW2330"), pair);
        EXPECT_TRUE(mine->ReadTextAt(1));
        EXPECT_EQ(mine->GetText(), "bb");
        tagINFOMINE_ENTRY changed = mine->GetEntry(1);
        EXPECT_THROW(mine->ModifyItem(1, changed, "new"), CFileException);
        ExpectSamePair(Files(Info() + "/TW2330"), pair);
        manager.ReleaseMine(mine);
        fs::remove_all(Info() + "/" + blocked);
    }
}

TEST_F(InfoMineFiles, AnItemWhoseFilesCannotBeMadeIsNotKept)
{
    fs::create_directories(Note() + "/TW2330.lst");  // a folder where the index would go
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    EXPECT_FALSE(mine->AddItem(CInfoMine::NewNote(kJan2, "記", "TW2330"), "text"));
    EXPECT_EQ(mine->GetCount(), 0);
    manager.ReleaseMine(mine);
}

TEST_F(InfoMineFiles, SharedStoresAreCountedAndPrivateOnesAreDeletedByTheirRelease)
{
    Install(Info() + "/TW2330", Pair({{kJan2, "甲", "aa"}}));
    Install(Note() + "/TW2330", Pair({{kJan2, "記", "n"}}, "用戶備註"));
    CInfoMine* first = manager.OpenMine("TW2330", 3, TRUE);
    CInfoMine* second = manager.OpenMine("TW2330", MINE_USER_NOTE, TRUE);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetCount(), 2) << "the sides of a second open are not looked at";
    EXPECT_EQ(manager.FindMine("TW2330"), first);
    EXPECT_EQ(manager.GetOpenCount(), 1);

    CInfoMine* privateNotes = manager.OpenMine("TW2330", MINE_USER_NOTE, FALSE);
    EXPECT_NE(privateNotes, first);
    EXPECT_EQ(privateNotes->GetCount(), 1);
    EXPECT_EQ(manager.GetOpenCount(), 1) << "private stores are never shared";
    EXPECT_TRUE(manager.ReleaseMine(privateNotes));
    EXPECT_TRUE(manager.ReleaseMine(privateNotes)) << "released once too often: ignored";

    manager.ReleaseMine(first);
    EXPECT_EQ(manager.FindMine("TW2330"), first);
    manager.ReleaseByLabel("TW2330");
    EXPECT_EQ(manager.FindMine("TW2330"), nullptr);
    EXPECT_TRUE(manager.ReleaseMine(nullptr));
    EXPECT_TRUE(manager.ReleaseByLabel("TW0000"));
    // The manager deletes what is still open with itself.
    manager.OpenMine("TW2330", 3, TRUE);
    manager.OpenMine("TW2317", 3, FALSE);
}

TEST_F(InfoMineFiles, SetRootsTakesFoldersShorterThanTheLimitAndHandsThemToSharedStores)
{
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    EXPECT_EQ(manager.SetRoots(std::string(260, 'a').c_str(), nullptr), 1);
    EXPECT_EQ(manager.GetInfoRoot(), Info());
    EXPECT_EQ(manager.GetNoteRoot(), Note()) << "one trailing backslash dropped";
    const std::string longest = "/" + std::string(257, 'b');  // 259 characters with the backslash
    manager.SetRoots(nullptr, (longest + "\\").c_str());
    EXPECT_EQ(manager.GetNoteRoot(), longest);
    manager.SetRoots(nullptr, Note().c_str());
    manager.ReleaseMine(mine);
}

namespace {

// A progress bar's messages, recorded.
class CProgressRecorder : public CMsgWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= PBM_SETRANGE && message <= PBM_SETRANGE32)
            messages.push_back({message, wParam, lParam});
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> messages;
};

}  // namespace

TEST_F(InfoMineFiles, PurgeByDateRemovesTheChosenLocalDaysOfEverySecurityOfTheChosenFolders)
{
    // 2024-01-02 23:30 and 2024-01-03 00:30 in Taipei: one hour apart, on two local days.
    const time32_t lateJan2 = kJan2 + 15 * 3600 + 1800;
    const time32_t earlyJan3 = lateJan2 + 3600;
    Install(Info() + "/TW2330", Pair({{lateJan2, "留", "a"}, {earlyJan3, "去", "b"}}));
    Install(Info() + "/TW2317", Pair({{earlyJan3 + 3600, "去", "c"}, {earlyJan3 + kDay, "留", "d"}}));
    Install(Note() + "/TW2330", Pair({{earlyJan3, "記", "n"}}, "用戶備註"));
    CProgressRecorder progress;
    ASSERT_TRUE(progress.CreateEx(0, "", "", 0, 0, 0, 0, 0, nullptr, 0));
    manager.PurgeByDate(earlyJan3, earlyJan3 + 3600, progress.GetSafeHwnd(), MINE_INFO);
    using Message = std::tuple<UINT, WPARAM, LPARAM>;
    EXPECT_EQ(progress.messages, (std::vector<Message>{{PBM_SETRANGE32, 0, 2}, {PBM_SETSTEP, 1, 0}, {PBM_STEPIT, 0, 0}, {PBM_STEPIT, 0, 0}}));
    CInfoMine* mine = manager.OpenMine("TW2330", 3, TRUE);
    EXPECT_EQ(Titles(*mine), (std::vector<std::string>{"2:留", "1:記"})) << "the notes were not chosen";
    manager.ReleaseMine(mine);
    mine = manager.OpenMine("TW2317", 3, TRUE);
    EXPECT_EQ(Titles(*mine), std::vector<std::string>{"2:留"});
    manager.ReleaseMine(mine);
    EXPECT_EQ(ReadBytes(Info() + "/TW2317.dat"), "d");
    progress.DestroyWindow();
}
