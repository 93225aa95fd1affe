/*
 * Opens sets of history files for several market codes in a temporary folder and compares the
 * files on disk, the storage map and the reported messages with what each code and setting should
 * give. Tests of a whole set go through OpenSet, which builds a fake market and its old-format
 * files and hands them to OpenMarketHisSet; FilesIn then lists the folder. Others call the folder
 * check, the renaming, the keep-days lookup or the single-storage functions directly. The
 * recording UI sink and g_TableSchemas outlive a single test, so messages are cleared before they
 * are counted and a field added to a schema is taken out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "HisTestSupport.h"
#include "history/HisFileSet.h"
#include "history/HisStorageKinds.h"
#include "history/OldHisFiles.h"
#include "history/TableSchemas.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "storage/Storage.h"

namespace fs = std::filesystem;

namespace {

// Subfolders are skipped, and through the error code a folder that cannot be opened gives an empty
// set instead of an exception.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec))
        if (item.is_regular_file())
            names.insert(item.path().filename().string());
    return names;
}

// The old files are built on a reference to the market. Members are destroyed in reverse order, so
// keep oldFiles after market; holding both by pointer keeps their addresses when the struct is
// moved.
struct Opened {
    bool ok;
    HisStorageMap map;
    std::unique_ptr<CFakeHisMarket> market;
    std::unique_ptr<COldHisFiles> oldFiles;
};

Opened OpenSet(const CTempFolder& dir, const std::string& code, bool config, const std::string& build = "230612")
{
    Opened opened;
    opened.market = std::make_unique<CFakeHisMarket>(code, std::vector<std::string>{"1101"});
    opened.oldFiles = std::make_unique<COldHisFiles>(*opened.market, dir / ("DATA/" + code));
    // The third value is the market's folder relative to the data folder. The old files above get
    // the same folder as a full path, so both kinds of file land in one place.
    tagHIS_MARKET_SET set{code, dir / "DATA", code, config, build, {}};
    opened.ok = OpenMarketHisSet(set, opened.map, *opened.oldFiles);
    return opened;
}

}  // namespace

TEST(HisFileSet, FilesOpenedPerMarket)
{
    const std::set<std::string> bars = {"min1.qdb", "min5.qdb", "day.qdb"};
    struct Case {
        const char* code;
        std::set<std::string> extra;
    };
    const Case cases[] = {
        {"TF", {"entrust.qdb", "fmit.qdb", "flgt.qdb"}},
        {"OP", {"entrust.qdb"}},
        {"SF", {}},
        {"TW",
         {"entrust.qdb", "lon.qdb", "gal.qdb", "fgn.qdb", "top.qdb", "top1.qdb", "top2.qdb", "lend.qdb",
          "depstk.qdb", "daytrading.qdb", "monrev.qdb", "opreff.qdb", "grtsch.qdb", "divdisx.qdb", "stkbasc.qdb",
          "drthdm.qdb"}},
    };
    for (const Case& c : cases) {
        CTempFolder dir;
        const Opened opened = OpenSet(dir, c.code, true);
        ASSERT_TRUE(opened.ok) << c.code << (GetRecordingUiSink().Calls().empty() ? "" : GetRecordingUiSink().Calls().back().text);
        std::set<std::string> want = bars;
        want.insert(c.extra.begin(), c.extra.end());
        // The sets must be equal, so a surplus file fails as a missing one does. For "TF" that is
        // three bar files plus three extras, six in all, with one map entry for each.
        EXPECT_EQ(FilesIn(dir / ("DATA/" + std::string(c.code))), want) << c.code;
        EXPECT_EQ(opened.map.size(), want.size()) << c.code;
        for (const auto& [kind, storage] : opened.map)
            EXPECT_EQ(storage->GetKind(), kind);
        CommitStorages(opened.map);
        // The extended day file, 4.4 MB of empty directory, is made at its first write.
        EXPECT_NE(opened.oldFiles->GetFileToWrite(COldHisFiles::kExtDayFile), nullptr) << c.code;
        want.insert("EXTDAY.HED");
        EXPECT_EQ(FilesIn(dir / ("DATA/" + std::string(c.code))), want) << c.code;
    }
}

// Without configuration the opening still succeeds but creates no table. Asking for a file to
// write is enough to create it, even if nothing is then written.
TEST(HisFileSet, MarketWithoutConfigurationKeepsOnlyBlockFiles)
{
    CTempFolder dir;
    const Opened opened = OpenSet(dir, "TW", false);
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.map.empty());
    EXPECT_TRUE(FilesIn(dir / "DATA/TW").empty()) << "each is made at its first write";
    for (int f = 0; f < COldHisFiles::kFileCount; ++f)
        EXPECT_NE(opened.oldFiles->GetFileToWrite(f), nullptr) << f;
    EXPECT_EQ(FilesIn(dir / "DATA/TW"), (std::set<std::string>{"DAY.HQD", "MIN5.HQD", "MIN1.HQD", "EXTDAY.HED",
                                                                "LON.DAT", "GAL.DAT", "FGN.DAT", "TOP.DAT"}));
}

// Build "180911" is the last that renames and "180912" the first that does not. An empty build
// counts as old, and so does "99999", which a plain text comparison would place after "180912".
TEST(HisFileSet, StgTablesRenamedOnlyAfterOldBuilds)
{
    struct Case {
        const char* build;
        bool renamed;
    };
    for (const Case c : {Case{"", true}, Case{"180911", true}, Case{"99999", true}, Case{"180912", false},
                         Case{"230612", false}}) {
        CTempFolder dir;
        WriteAll(dir / "DATA/SF/x.stg", "old");
        WriteAll(dir / "DATA/SF/day.stg", "stale");
        // A folder whose name ends in .stg must be left as it is; only files are renamed.
        fs::create_directories(dir / "DATA/SF/y.stg");
        ASSERT_TRUE(OpenSet(dir, "SF", true, c.build).ok);
        EXPECT_EQ(fs::exists(dir / "DATA/SF/x.qdb"), c.renamed) << c.build;
        EXPECT_TRUE(fs::is_directory(dir / "DATA/SF/y.stg"));
        // day.qdb already exists when the renaming runs a second time: the .stg stays.
    }
    CTempFolder dir;
    WriteAll(dir / "DATA/SF/day.qdb", "kept");
    WriteAll(dir / "DATA/SF/day.stg", "old");
    // Called directly, without a build number. With both names present, neither the existing .qdb
    // nor the .stg may be overwritten or removed.
    RenameStgTables(dir / "DATA/SF");
    EXPECT_EQ(ReadAll(dir / "DATA/SF/day.qdb"), "kept");
    EXPECT_EQ(ReadAll(dir / "DATA/SF/day.stg"), "old");
}

TEST(HisFileSet, SchemaRegistryFilledOnceByName)
{
    CTempFolder dir;
    ASSERT_TRUE(OpenSet(dir, "TW", true).ok);
    const tagTABLE_SCHEMA& depstk = g_TableSchemas.at("DEPSTK");
    EXPECT_EQ(depstk.nKind, 14);
    EXPECT_EQ(depstk.fields.at("HOLDERS_1"), 0);
    EXPECT_EQ(depstk.fields.at("HOLDRATE_17"), 50);
    EXPECT_EQ(g_TableSchemas.at("STKBASC").fields.size(), 37u);
    // A marker field shows whether opening a second market refills the registry: a rebuilt "DAY"
    // schema would lose it. It is erased afterwards because the registry is global.
    g_TableSchemas.at("DAY").fields["MARK"] = 99;
    ASSERT_TRUE(OpenSet(dir, "TO", true).ok);
    EXPECT_EQ(g_TableSchemas.at("DAY").fields.at("MARK"), 99);
    g_TableSchemas.at("DAY").fields.erase("MARK");

    std::map<std::string, int> fields;
    const char* const names[] = {"a_b", "Zz", "A_B"};
    // Names are stored in upper case with their position in the array, and a later duplicate wins:
    // "a_b" enters A_B as 0, then "A_B" makes it 2.
    AddTableFields(fields, names, 3);
    EXPECT_EQ(fields, (std::map<std::string, int>{{"A_B", 2}, {"ZZ", 1}}));
}

// For kind 7 the days depend on the market, 20 for "OP" against 130 for "TF". An empty or null
// market code must be accepted too.
TEST(HisFileSet, KeepDays)
{
    EXPECT_EQ(GetHisKeepDays(7, "OP"), 20);
    EXPECT_EQ(GetHisKeepDays(7, "TF"), 130);
    EXPECT_EQ(GetHisKeepDays(4, "OP"), 0);
    EXPECT_EQ(GetHisKeepDays(1, ""), 1);
    EXPECT_EQ(GetHisKeepDays(3, nullptr), 650);
}

TEST(HisFileSet, FolderOutsideTheDataFolderIsRefused)
{
    CTempFolder dir;
    fs::create_directories(dir / "DATA");
    std::string canonical;
    EXPECT_TRUE(ResolveMarketFolder(dir / "DATA", "TW", &canonical));
    EXPECT_EQ(canonical, dir / "DATA/TW");
    // An absolute path is accepted if it lies below the data folder, and the result is normalised:
    // the "." and "TW/.." parts drop out, leaving DATA/TO.
    EXPECT_TRUE(ResolveMarketFolder(dir / "DATA/", dir / "DATA/./TW/../TO", &canonical));
    EXPECT_EQ(canonical, dir / "DATA/TO");
    GetRecordingUiSink().Clear();
    // "DATA2" begins with the same text as "DATA" but is a sibling, so a bare prefix test would
    // let it through. "." is the data folder itself, which is no market folder. Each refusal
    // reports exactly one message.
    for (const std::string& bad : {std::string("..\\elsewhere"), dir / "DATA2", std::string("/etc"), std::string(".")})
        EXPECT_FALSE(ResolveMarketFolder(dir / "DATA", bad, &canonical)) << bad;
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 4u);

    CFakeHisMarket market{"TW", {}};
    COldHisFiles oldFiles{market, dir / "DATA/TW"};
    tagHIS_MARKET_SET set{"TW", dir / "DATA", "../out", true, "230612", {}};
    HisStorageMap map;
    EXPECT_FALSE(OpenMarketHisSet(set, map, oldFiles));
    // The refusal has to come before any folder is created.
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST(HisFileSet, GlobalTablesAndFailedOpen)
{
    CTempFolder dir;
    HisStorageMap global;
    EXPECT_TRUE(OpenGlobalStorage(global, 50, dir / "DATA", dir / "StkBlock"));
    EXPECT_TRUE(OpenGlobalStorage(global, 51, dir / "DATA", dir / "StkBlock"));
    EXPECT_TRUE(OpenGlobalStorage(global, 52, dir / "DATA", dir / "StkBlock"));
    // Kind 4 is a market's own table, so the global opener refuses it and the later lookup gives
    // null.
    EXPECT_FALSE(OpenGlobalStorage(global, 4, dir / "DATA", dir / "StkBlock"));
    EXPECT_TRUE(fs::exists(dir / "StkBlock/StkBlock.BLK"));
    EXPECT_TRUE(fs::exists(dir / "DATA/us-econ.qdb"));
    EXPECT_NE(GetHisStorage(global, 50), nullptr);
    EXPECT_EQ(GetHisStorage(global, 4), nullptr);

    GetRecordingUiSink().Clear();
    fs::create_directories(dir / "DATA/TW/day.qdb");  // a folder where the table should be
    HisStorageMap map;
    // A failed open leaves no entry in the map and reports one message; the rfind at position 0
    // below tests only how that message begins.
    EXPECT_FALSE(OpenMarketStorage(map, "TW", dir / "DATA/TW", 4));
    EXPECT_TRUE(map.empty());
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text.rfind("檔案打開或創建失敗:", 0), 0u);
    EXPECT_FALSE(OpenMarketStorage(map, "TW", dir / "DATA/TW", 99));
}
