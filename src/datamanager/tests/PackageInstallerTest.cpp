// The package installer: change files, zips, the queue, whole tables, the log and the cleaning.
#include "PackageInstallerFixture.h"

#include <chrono>
#include <thread>

#include <tuple>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/ShellMessages.h"
#include "foundation/DiskIO.h"
#include "storage/RawStorage.h"
#include "storage/Storage.h"

namespace fs = std::filesystem;

namespace {

// One change file and what applying it must leave behind. The table starts with user value 3 and
// the file is applied with stamp 15, so stamped means 15 afterwards and otherwise the 3 has to
// remain.
struct tagCHANGE_CASE {
    const char* name;
    std::string bytes;
    int result;
    DWORD applied;  // records of key 2330 afterwards
    bool stamped;
};

// Records are applied one after another, so a good record ahead of a broken one stays in the table
// whatever the result. The stamp is held back in those cases, which leaves the table marked as not
// having this file.
TEST_F(PackageInstallerTest, ChangeFilesGiveTheirResultKeepEarlierRecordsAndStampOnlyWhenWhole)
{
    const std::string good = ChangeRecord("2330", SplitAdditions({10, 20}));
    const std::string cut = ChangeRecord("1101", SplitAdditions({30}));
    // A head of zeros with a length of 2, too small for the 4-byte entry value. Four bytes follow
    // it, so the record is refused for its length and not because the file runs out.
    std::string shortLength = std::string(40, '\0');
    PutValue<std::int32_t>(shortLength, 2);
    shortLength += "xyzw";
    const tagCHANGE_CASE cases[] = {
        {"format word only", ChangeFile({}), 0, 0, true},
        {"format 2", ChangeFile({good}, 2), -1, 0, false},
        {"cut header", ChangeFile({good}) + std::string(20, '\0'), -2, 2, false},
        {"length 2", ChangeFile({good, shortLength}), -3, 2, false},
        {"cut payload", ChangeFile({good, cut.substr(0, cut.size() - 3)}), -4, 2, false},
        {"refused stream", ChangeFile({good, ChangeRecord("1101", "Z")}), -5, 2, false},
        {"two records", ChangeFile({good, cut}), 0, 2, true},
    };
    for (const tagCHANGE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left. From "cut header" on each case expects two records of
        // 2330, and leftovers would meet that even if nothing were applied.
        OpenLive(kSplitKind)->Remove();
        auto live = OpenLive(kSplitKind);
        live->SetUserValue(3);
        CDownloadImporter& importer = Importer();
        const fs::path file = m_download / "change.dat";
        WriteBytes(file, c.bytes);
        // Takes any change noted by an earlier case, so that the check below speaks of this file
        // alone.
        m_progress.TakeChange();
        EXPECT_EQ(importer.ApplyChangeFile(file.string(), 15, live), c.result);
        EXPECT_EQ(CountOf(kSplitKind, "2330"), c.applied);
        EXPECT_EQ(live->GetUserValue(), c.stamped ? 15 : 3);
        // Both whole files end with 0 but differ here: the one without records must report no
        // change, the one with two records must.
        if (c.result == 0)
            EXPECT_EQ(m_progress.TakeChange(), c.applied > 0);
    }
    // The last record ends the file: its progress is the whole.
    EXPECT_EQ(m_progress.Get().nPermille, CInstallProgress::kDone);
    // ApplyChangeFile is given no request, only path, stamp and table, so the progress has to name
    // the market and kind without one.
    EXPECT_EQ(m_progress.Get().strMarket, "TW");
    EXPECT_EQ(m_progress.Get().nKind, kSplitKind);
}

// The two early ends have their own results: -6 for an installer that is stopped and -7 for a file
// that could not be opened.
TEST_F(PackageInstallerTest, AStoppedInstallerEndsAChangeFileAfterItsRecordAndAFileThatNeverOpensGivesSeven)
{
    const fs::path file = m_download / "change.dat";
    WriteBytes(file, ChangeFile({ChangeRecord("2330", SplitAdditions({10})), ChangeRecord("1101", SplitAdditions({20}))}));
    // Not started: the stopped flag is set.
    CDownloadImporter stopped(Settings());
    // The stop is looked at after a record and not before the first: 2330 is in the table and 1101
    // is not.
    EXPECT_EQ(stopped.ApplyChangeFile(file.string(), 15, m_live[kSplitKind]), -6);
    EXPECT_EQ(CountOf(kSplitKind, "2330"), 1u);
    EXPECT_EQ(CountOf(kSplitKind, "1101"), 0u);

    int opens = 0;
    tagIMPORTER_SETTINGS locked = Settings();
    // Each attempt asks for the file again and gets null, so the count tells how often the
    // installer tried before giving up.
    locked.openFile = [&opens](const std::string&) -> std::unique_ptr<CDiskIO> {
        ++opens;
        return nullptr;
    };
    EXPECT_EQ(Importer(std::move(locked)).ApplyChangeFile(file.string(), 15, m_live[kSplitKind]), -7);
    EXPECT_EQ(opens, CDownloadImporter::kOpenAttempts);
}

// The names climb out with dots, start at the root, use backslashes or climb from a subfolder. A
// single one of them makes the installer refuse all entries.
TEST_F(PackageInstallerTest, AnEntryNameThatLeavesTheFolderRefusesTheArchiveOnceAndWritesNothing)
{
    for (const char* name : {"../x.dat", "/tmp/x.dat", "a\\..\\x.dat", "sub/../../x"}) {
        SCOPED_TRACE(name);
        // A new installer for each name, because the one before has blocked this table after its
        // failure.
        CDownloadImporter& importer = Importer();
        // Removed so that the single line counted below belongs to this name.
        fs::remove(m_download / "log.txt");
        const tagIMPORT_REQUEST request = Request(kSplitKind, 20);
        const fs::path zip = m_download / (request.RequestKey() + ".zip");
        const std::string data = ChangeFile({ChangeRecord("2330", SplitAdditions({10}))});
        // The good data file comes first in the archive, and still it must not be in the folder
        // afterwards.
        ASSERT_TRUE(MakeZip(zip, {{request.RequestKey() + ".dat", data}, {name, data}}));
        importer.Install(request);
        EXPECT_EQ(LogCount("解壓縮失敗"), 1u);
        EXPECT_TRUE(fs::exists(zip));
        EXPECT_FALSE(fs::exists(m_download / (request.RequestKey() + ".dat")));
        // Where "../x.dat" would land, seen from System/download.
        EXPECT_FALSE(fs::exists(m_root / "System" / "x.dat"));
        EXPECT_FALSE(fs::exists("/tmp/x.dat"));
        EXPECT_EQ(CountOf(kSplitKind, "2330"), 0u);
        // Blocked: a newer package of the table waits.
        const tagIMPORT_REQUEST newer = Request(kSplitKind, 21);
        // Stamp 21 is sound and would install by itself; its zip stays because stamp 20 of the
        // same table has failed.
        const fs::path newerZip = PutPackage(newer, data);
        importer.Install(newer);
        EXPECT_TRUE(fs::exists(newerZip));
        fs::remove(zip);
        fs::remove(newerZip);
    }
}

TEST_F(PackageInstallerTest, AZipWithoutTheDataFileIsLoggedOnceKeptAndBlocksItsTable)
{
    CDownloadImporter& importer = Importer();
    const tagIMPORT_REQUEST request = Request(kSplitKind, 20);
    const fs::path zip = m_download / (request.RequestKey() + ".zip");
    // A sound archive, but its only entry is not named after the request.
    ASSERT_TRUE(MakeZip(zip, {{"other.dat", "x"}}));
    importer.Install(request);
    EXPECT_EQ(LogCount("解壓縮正常，但dat檔不存在"), 1u);
    EXPECT_EQ(LogCount("解壓縮失敗"), 0u);
    EXPECT_TRUE(fs::exists(zip));
    // What was in the archive must not stay behind in the download folder.
    EXPECT_FALSE(fs::exists(m_download / "other.dat"));
    const fs::path newer = PutPackage(Request(kSplitKind, 21), ChangeFile({}));
    importer.Install(Request(kSplitKind, 21));
    EXPECT_TRUE(fs::exists(newer));
}

// Each failed attempt writes its own log line, so the lines count the attempts. This differs from
// a refused entry name, which is logged once.
TEST_F(PackageInstallerTest, AnArchiveThatDoesNotOpenIsTriedSixTimes)
{
    CDownloadImporter& importer = Importer();
    const tagIMPORT_REQUEST request = Request(kSplitKind, 20);
    WriteBytes(m_download / (request.RequestKey() + ".zip"), "not a zip");
    importer.Install(request);
    EXPECT_EQ(LogCount("解壓發生意外"), static_cast<size_t>(CDownloadImporter::kUnzipAttempts));
}

TEST_F(PackageInstallerTest, TheSamePackageQueuesOnceAndAFailedStampBlocksNewerOnesUntilItComesAgain)
{
    // Never started, so nothing takes requests from the queue while they are counted.
    CDownloadImporter waiting(Settings());
    waiting.Enqueue(Request(kSplitKind, 5));
    waiting.Enqueue(Request(kSplitKind, 5));
    // The same stamp as a whole table is a different package from the change file, so three calls
    // leave two in the queue.
    waiting.Enqueue(Request(kSplitKind, 5, false));
    EXPECT_EQ(waiting.GetQueuedCount(), 2u);

    CDownloadImporter& importer = Importer();
    const std::string data = ChangeFile({ChangeRecord("2330", SplitAdditions({10}))});
    // Format 2 makes stamp 5 fail with -1, which blocks the table for stamps after it.
    PutPackage(Request(kSplitKind, 5), ChangeFile({}, 2));
    importer.Install(Request(kSplitKind, 5));
    EXPECT_EQ(LogCount("匯入失敗, 錯誤碼:-1"), 1u);
    // Kept to show that skipping stamp 6 adds no line, while its zip stays for later.
    const std::string logged = Log();
    const fs::path newer = PutPackage(Request(kSplitKind, 6), data);
    importer.Install(Request(kSplitKind, 6));
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_EQ(Log(), logged);  // skipped silently

    // The blocked stamp itself is let through when it comes again. Its success lifts the block,
    // and the zip of stamp 6, still lying there, then installs.
    const fs::path again = PutPackage(Request(kSplitKind, 5), data);
    importer.Install(Request(kSplitKind, 5));
    EXPECT_FALSE(fs::exists(again));
    EXPECT_EQ(m_live[kSplitKind]->GetUserValue(), 5);
    importer.Install(Request(kSplitKind, 6));
    EXPECT_FALSE(fs::exists(newer));
    EXPECT_EQ(m_live[kSplitKind]->GetUserValue(), 6);
    // One success line and one notice each for stamps 5 and 6. The failed try and the skipped one
    // added to neither.
    EXPECT_EQ(LogCount("匯入成功,移除zip成功!"), 2u);
    EXPECT_EQ(m_notices.size(), 2u);
}

// A whole ex-rights table of market TW (or another kind) holding the keys, as its file's bytes.
std::string WholeTable(const fs::path& folder, int kind, const std::vector<std::string>& keys)
{
    // Builds a real table file and returns its bytes. The inner scope ends the table before the
    // file is read, and the file is removed so that the next call starts from nothing.
    const fs::path path = folder / "whole.qdb";
    {
        stg::CTSStorage table;
        EXPECT_TRUE(table.Open(path.string(), "TW", static_cast<BYTE>(kind), 0, false, true));
        const std::string stream = SplitAdditions({1});
        for (const std::string& key : keys)
            table.ApplyChanges(key, 0, 1, reinterpret_cast<const BYTE*>(stream.data()),
                               static_cast<DWORD>(stream.size()), true);
        // The same stamp as the requests these bytes are packed for.
        table.SetUserValue(10);
        table.Commit(true, true);
    }
    std::string bytes = ReadBytes(path);
    fs::remove(path);
    return bytes;
}

// A whole table becomes a work file in the download folder, and later change files go into it
// rather than into the live table. The package marked complete puts the work file in place of the
// live one.
TEST_F(PackageInstallerTest, AWholeTableTakesItsChangesAndReplacesTheLiveTableOnlyWhenComplete)
{
    CDownloadImporter& importer = Importer();
    const fs::path work = m_download / "TW-SPT.qdb";
    PutPackage(Request(kSplitKind, 10, false), WholeTable(m_root, kSplitKind, {"9999"}));
    importer.Install(Request(kSplitKind, 10, false));
    EXPECT_TRUE(fs::exists(work));
    for (const std::int64_t stamp : {11, 12}) {
        // The time keys are 21 and 22, different ones, so 2330 ends with two records and not one
        // written twice.
        PutPackage(Request(kSplitKind, stamp), ChangeFile({ChangeRecord("2330", SplitAdditions({10 + stamp}))}));
        importer.Install(Request(kSplitKind, stamp));
    }
    // Read from the live table, which knows nothing yet of the whole table or of stamps 11 and 12.
    EXPECT_EQ(CountOf(kSplitKind, "2330"), 0u);
    EXPECT_TRUE(m_notices.empty());
    PutPackage(Request(kSplitKind, 13, true, true), ChangeFile({ChangeRecord("1101", SplitAdditions({5}))}));
    importer.Install(Request(kSplitKind, 13, true, true));
    EXPECT_FALSE(fs::exists(work));
    // Each count comes from another package: 9999 from the whole table, 2330 from the two changes
    // and 1101 from the last one.
    EXPECT_EQ(CountOf(kSplitKind, "9999"), 1u);
    EXPECT_EQ(CountOf(kSplitKind, "2330"), 2u);
    EXPECT_EQ(CountOf(kSplitKind, "1101"), 1u);
    // The stamp of the last change, not the 10 stored in the whole table. Four packages give one
    // notice, since the live table changed once.
    EXPECT_EQ(m_live[kSplitKind]->GetUserValue(), 13);
    EXPECT_EQ(m_notices, (std::vector<std::pair<std::string, int>>{{"TW", kSplitKind}}));
}

TEST_F(PackageInstallerTest, AWorkFileOfAnotherKindIsNeverSwappedIn)
{
    CDownloadImporter& importer = Importer();
    m_live[kSplitKind]->SetUserValue(3);
    // The request names the split table, but the bytes are those of a day table. It is marked
    // complete, so the installer goes on to the swap at once and has to notice there.
    PutPackage(Request(kSplitKind, 10, false, true), WholeTable(m_root, kDayKind, {"9999"}));
    importer.Install(Request(kSplitKind, 10, false, true));
    EXPECT_EQ(LogCount("匯入完成, 替換QDB失敗"), 1u);
    // After the refused swap the live table keeps its kind and its old stamp, and the zip is kept.
    EXPECT_EQ(m_live[kSplitKind]->GetKind(), kSplitKind);
    EXPECT_EQ(m_live[kSplitKind]->GetUserValue(), 3);
    EXPECT_TRUE(fs::exists(m_download / "TW-SPT-A10.zip"));
}

TEST_F(PackageInstallerTest, AnOldWorkFileThatCannotGoFailsTheWholeTable)
{
    CDownloadImporter& importer = Importer();
    // A folder with something in it stands where the work file belongs; a plain remove fails on
    // it.
    fs::create_directories(m_download / "TW-SPT.qdb" / "held");
    const fs::path zip = PutPackage(Request(kSplitKind, 10, false), WholeTable(m_root, kSplitKind, {"9999"}));
    importer.Install(Request(kSplitKind, 10, false));
    EXPECT_EQ(LogCount("移除之前已存在的同名QDB檔失敗:"), 1u);
    EXPECT_EQ(LogCount("匯入成功"), 0u);
    // The zip stays for another try, while the data file taken out of it is cleaned away.
    EXPECT_TRUE(fs::exists(zip));
    EXPECT_FALSE(fs::exists(m_download / "TW-SPT-A10.dat"));
}

TEST_F(PackageInstallerTest, APackageWithoutItsLiveTableIsDeletedUnlogged)
{
    CDownloadImporter& importer = Importer();
    // The fixture opens kinds 6 and 4 only, so the lookup gives null for kind 2. The log file is
    // not even created.
    const fs::path zip = PutPackage(Request(2, 10), ChangeFile({}));
    importer.Install(Request(2, 10));
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_FALSE(fs::exists(m_download / "log.txt"));
}

using Notice = std::tuple<UINT, WPARAM, LPARAM>;

// With no notify callback the installer posts its notices to the main window. An empty change file
// is enough to cause one, and kinds 5 and 7 must post none.
TEST_F(PackageInstallerTest, EachKindsInstallTellsTheMainWindowItsNotice)
{
    CTempInstall install;
    CTestStore store(install);
    const WPARAM tw = reinterpret_cast<WPARAM>(&store.Market("TW"));
    struct tagCASE {
        const char* market;
        int kind;
        std::vector<Notice> notices;
    };
    const tagCASE cases[] = {
        {"TW", 6, {{WM_PKG_SPLIT_INSTALLED, tw, 0}}},
        {"00", 50, {{WM_PKG_BLOCKS_INSTALLED, 0, 0}}},
        {"TW", 4, {{WM_PKG_BARS_INSTALLED, tw, PERIOD_DAY}}},
        {"TW", 3, {{WM_PKG_BARS_INSTALLED, tw, PERIOD_MIN5}}},
        {"TW", 5, {}},  // the market's finance loader reads its table again
        {"TW", 7, {}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        std::shared_ptr<stg::CStorage> table;
        // Kind 50 lives in a raw table, the others in time series tables.
        if (c.kind == 50)
            table = std::make_shared<stg::CRawStorage>();
        else
            table = std::make_shared<stg::CTSStorage>();
        const fs::path path = m_root / "DATA" / ("notice" + std::to_string(c.kind) + ".qdb");
        ASSERT_TRUE(table->Open(path.string(), c.market, static_cast<BYTE>(c.kind), 0, false, true));
        std::vector<Notice> posted;
        tagIMPORTER_SETTINGS settings = Settings();
        // Gives this case's table for whatever is asked, because the fixture's own lookup knows
        // only market TW.
        settings.findStorage = [&](const std::string&, int) { return table; };
        settings.notify = {};
        // Any handle that is not null will do, as the post callback below receives the messages
        // and does not use it.
        settings.hMainWnd = reinterpret_cast<HWND>(1);
        settings.post = [&posted](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            // Status messages are left out, so the comparison sees install notices only.
            if (message != WM_FRAME_STATUS) posted.emplace_back(message, wParam, lParam);
        };
        CDownloadImporter& importer = Importer(std::move(settings));
        tagIMPORT_REQUEST request = Request(c.kind, 5);
        // The market must be set before PutPackage, which names the zip after the request. Three
        // bytes take the terminator along.
        std::memcpy(request.szMarket, c.market, 3);
        const fs::path zip = PutPackage(request, ChangeFile({}));
        importer.Install(request);
        EXPECT_FALSE(fs::exists(zip));
        EXPECT_EQ(posted, c.notices);
        // The callbacks refer to posted and table of this round, so the installer must be gone
        // before they are.
        m_importer.reset();
    }
}

TEST_F(PackageInstallerTest, TheWorkerInstallsWhatWasQueuedBeforeAndAfterItsStart)
{
    // Made here and not through Importer, which would start it before anything is queued.
    auto importer = std::make_unique<CDownloadImporter>(Settings());
    const fs::path first = PutPackage(Request(kSplitKind, 5), ChangeFile({ChangeRecord("2330", SplitAdditions({10}))}));
    importer->Enqueue(Request(kSplitKind, 5));
    importer->Start();
    // A second Start, like the second Stop below, must be harmless.
    importer->Start();
    const fs::path second = PutPackage(Request(kSplitKind, 6), ChangeFile({ChangeRecord("1101", SplitAdditions({10}))}));
    importer->Enqueue(Request(kSplitKind, 6));
    // Waits up to 500 times 10 ms, five seconds, and ends early once both zips have been deleted.
    for (int i = 0; i < 500 && (fs::exists(first) || fs::exists(second)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    importer->Stop();
    importer->Stop();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    // Stamp 6 was queued last and must be the one left in the table.
    EXPECT_EQ(m_live[kSplitKind]->GetUserValue(), 6);
    EXPECT_FALSE(importer->IsRunning());
}

}  // namespace
