/*
 * Checks what opening the manager does to the database file: a missing one is created, one with an
 * older version or older keys is brought to the current layout, and one that cannot be read is set
 * aside. Most tests prepare a file, open and close the manager, then compare the result with
 * kLayout through ExpectCurrentLayout(). Columns() and Indexes() turn SQLite's own description of
 * a table into the notation of kLayout, so a change of layout has to be made in that list as well.
 * Messages to the user are read from the recording sink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TcFixture.h"
#include "platform/base/File.h"

namespace {

// The layout of every table: its columns (name, declared type, place in the primary key) and
// its own indexes ("unique " when unique, the columns in order).
struct TableLayout {
    const char* name;
    // Joined by commas without blanks, exactly as Columns() builds it, and compared without regard
    // to case.
    const char* columns;
    // Must be sorted by index name, the order in which Indexes() returns them; this comparison
    // does respect case.
    std::vector<std::string> indexes;
};

const TableLayout kLayout[] = {
    {"commands",
     "idx INTEGER pk1,companyID varchar(12),clientID varchar(12),jysdm varchar(2),label varchar(20),"
     "command varchar(2),action varchar(2),wtjg float,wtsl INTEGER,dynaIndex varchar(2),cmpDirect varchar(1),"
     "trigerPrice float,productDay varchar(8),sourceHtxh varchar(10),execHtxh varchar(10),stat varchar(2),"
     "jybm varchar(10)",
     {"idx_cc_id(companyID,clientID)"}},
    {"tcLog",
     "timeStamp INTEGER,idx INTEGER,companyID varchar(12),clientID varchar(12),jysdm varchar(2),label varchar(20),"
     "command varchar(2),action varchar(2),wtjg float,wtsl INTEGER,dynaIndex varchar(2),cmpDirect varchar(1),"
     "trigerPrice float,productDay varchar(8),sourceHtxh varchar(10),execHtxh varchar(10),stat varchar(2),"
     "jybm varchar(10),comment varchar(255)",
     {"idx_tcLog_idx(idx)", "idx_tcLog_time(timeStamp)"}},
    {"config", "version INTEGER", {}},
    {"varietyConfig",
     "jysdm varchar(2) pk1,label varchar(20) pk2,defaultWtsl INTEGER,defaultPercentLoss float,"
     "defaultPercentSplus float,defaultLossDiff INTEGER,defaultSplusDiff INTEGER,closeMode INTEGER,priceDiff INTEGER",
     {}},
    {"varietyInfo",
     "jysdm varchar(4),jysmc varchar(10),label varchar(20),vName varchar(10),unit INTEGER,touJi float,"
     "baoZhi float,lastDate INTEGER,wispLabel varchar(20)",
     {"unique idx_varietyinfo(jysdm,label)"}},
    {"alertLog",
     "timeStamp INTEGER,companyID varchar(12),clientID varchar(12),jysdm varchar(2),label varchar(20),bs INTEGER,"
     "openClose INTEGER,wtsl INTEGER,optionWtjg float,actualWtjg float,enterType INTEGER,enterFixedVol INTEGER,"
     "enterFixedMoney INTEGER,enterAvailableRatio INTEGER,enterTotalRatio INTEGER,exitType INTEGER,"
     "exitRatio INTEGER,exitFixedVol INTEGER,maxOPI INTEGER,maxOPITotal INTEGER,isSended INTEGER,"
     "comment varchar(255),idx INTEGER pk1",
     {"idx_alertLog_client(companyID,clientID)", "idx_alertLog_time(timeStamp)"}},
    {"CjHisLog", "companyID varchar(12),clientID varchar(12),Month char(6)",
     {"unique idx_cjhisLog(companyID,clientID,Month)"}},
    {"CjHis",
     "companyID varchar(12),clientID varchar(12),day varchar(8),jysdm varchar(4),label varchar(20),htxh varchar(10),"
     "bs varchar(4),openClose varchar(4),touBao varchar(4),wtjg FLOAT,wtsl INTEGER,wtTime varchar(8),cjjg FLOAT,"
     "cjsl INTEGER,jybm varchar(10),sysNo varchar(10),cjNo varchar(10),cjTime varchar(8),sxf FLOAT,jyf FLOAT",
     {"unique idx_cjhis(companyID,clientID,day,cjNo)"}},
    {"cjk",
     "companyID varchar(12),clientID varchar(12),day varchar(8),jysdm varchar(4),label varchar(20),cjNo varchar(10),"
     "htxh varchar(10),bs varchar(4),openClose varchar(4),touBao varchar(4),cjjg FLOAT,cjsl INTEGER,"
     "jybm varchar(10),cjTime varchar(8)",
     {"unique idx_cj(companyID,clientID,day,cjNo)"}},
    {"wtcjk",
     "companyID varchar(12),clientID varchar(12),day varchar(8),jysdm varchar(4),label varchar(20),htxh varchar(10),"
     "bs varchar(4),openClose varchar(4),touBao varchar(4),wtjg FLOAT,wtsl INTEGER,wtTime varchar(8),cjjg FLOAT,"
     "cjsl INTEGER,jybm varchar(10),sysNo varchar(10),cjNo varchar(10)",
     {"unique idx_wtcj(companyID,clientID,day,htxh)"}},
    {"OneKeyWt",
     "companyID varchar(12),clientID varchar(12),jysdm varchar(4),label varchar(20),bs varchar(4),"
     "openClose varchar(4),wtsl INTEGER,jybm varchar(10)",
     {"unique idx_onekeywt(companyID,clientID,jysdm,label,bs,openClose)"}},
    {"keepingHis",
     "companyID varchar(12),clientID varchar(12),jysdm varchar(4),label varchar(20),timeStamp INTEGER,"
     "buyPos integer,sellPos integer",
     {"idx_keepingHis_cc(companyID,clientID,jysdm,label)", "idx_keepingHis_lt(label,timeStamp)"}},
    {"keepingInfo",
     "companyID varchar(12),clientID varchar(12),jysdm varchar(4),label varchar(20),buyPos integer,sellPos integer",
     {}},
};

// The constructor does not open the manager, so a test can first put an old, foreign or damaged
// file in its place.
class TcSchema : public CTcFixture {
protected:
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    static std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
    std::string Columns(const std::string& table) const
    {
        std::string text;
        for (const std::string& row :
             Rows("select name || ' ' || type || case when pk > 0 then ' pk' || pk else '' end from pragma_table_info('"
                  + table + "') order by cid"))
            text += (text.empty() ? "" : ",") + row;
        return text;
    }
    // Origin 'c' selects indexes made by CREATE INDEX and leaves out those SQLite makes itself for
    // a primary key. The word unique is quoted in the query because it is an SQL keyword.
    std::vector<std::string> Indexes(const std::string& table) const
    {
        std::vector<std::string> indexes;
        for (const std::string& row : Rows("select name, \"unique\" from pragma_index_list('" + table
                                           + "') where origin='c' order by name")) {
            // A row reads like idx_cj|1: the name ends at the bar, and the last character tells
            // whether the index is unique.
            const std::string name = row.substr(0, row.find('|'));
            std::string columns;
            for (const std::string& column :
                 Rows("select name from pragma_index_info('" + name + "') order by seqno"))
                columns += (columns.empty() ? "" : ",") + column;
            indexes.push_back((row.back() == '1' ? "unique " : "") + name + "(" + columns + ")");
        }
        return indexes;
    }
    // Works in both directions: each table in kLayout must match, and the file may hold no further
    // table, index, trigger or view.
    void ExpectCurrentLayout() const
    {
        std::set<std::string> expectedNames;
        for (const TableLayout& table : kLayout) {
            // The engine reports some declared types in upper case; their case means nothing.
            EXPECT_EQ(Lower(Columns(table.name)), Lower(table.columns)) << table.name;
            EXPECT_EQ(Indexes(table.name), table.indexes) << table.name;
            expectedNames.insert(std::string("table ") + table.name);
            // Cuts the bare name out of the index text. For "unique idx_cj(...)" it starts after
            // the blank and ends before the bracket. Without a blank rfind gives npos, and the
            // unsigned sums wrap round to start 0 and the full length up to the bracket. This
            // relies on there being no blank inside the brackets.
            for (const std::string& index : table.indexes)
                expectedNames.insert("index " + index.substr(index.rfind(' ') + 1, index.find('(') - index.rfind(' ') - 1));
        }
        // The sqlite_autoindex entries belong to SQLite and back keys such as the one of
        // varietyConfig, so they are not part of the expected names.
        const std::vector<std::string> stored =
            Rows("select type || ' ' || name from sqlite_master where name not like 'sqlite_autoindex%'");
        EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), expectedNames);
        // One row and no more: a second version row would fail here too.
        EXPECT_EQ(Rows("select * from config"), std::vector<std::string>{"12"});
    }
    // Every row of every table, for comparing two states of the file.
    std::map<std::string, std::vector<std::string>> Contents() const
    {
        // Keys are object names for the stored SQL and "rows " plus the table name for the data,
        // so the two kinds cannot collide.
        std::map<std::string, std::vector<std::string>> contents;
        for (const std::string& name : Rows("select name from sqlite_master order by name"))
            contents[name] = Rows("select sql from sqlite_master where name='" + name + "'");
        for (const TableLayout& table : kLayout)
            contents[std::string("rows ") + table.name] = Rows(std::string("select * from ") + table.name);
        return contents;
    }
};

TEST_F(TcSchema, ANewFileHoldsEveryTableVersion12AndTheDefaultVarietyRow)
{
    OpenManager();
    CloseManager();
    ExpectCurrentLayout();
    // The default row has an empty variety and label as its key, followed by 1 lot, 10 percent for
    // loss and for profit, differences of 0, close mode 1 and price difference 2.
    EXPECT_EQ(Rows("select * from varietyConfig"), std::vector<std::string>{"||1|10.0|10.0|0|0|1|2"});
    EXPECT_TRUE(MessageBoxes().empty());
    // Only its owner reads it: it holds the account's orders.
    EXPECT_EQ(std::filesystem::status(DbPath()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Opening a current file must change nothing, neither the stored SQL nor the rows; a second
    // default or version row would show here.
    const auto before = Contents();
    OpenManager();
    CloseManager();
    EXPECT_EQ(Contents(), before);
}

// One starting version and what the next opening must do to a file that carries it.
struct VersionCase {
    const char* what;
    const char* setVersion;  // run on a current file with a row in every table
    std::set<std::string> emptied;
    const char* versionAfter;
};

// The losses add up with the age of the file. Version 8 loses alertLog but version 9 keeps it;
// version 9 loses cjk and keepingHis but version 11 keeps them; version 11 still loses the two
// history tables and version 12 loses nothing. A file without a readable version is treated like
// the oldest. Version 13 keeps both its rows and its number, so a newer file is not marked down to
// 12.
TEST_F(TcSchema, AnOlderVersionLosesTheRowsOfTheTablesItOutdated)
{
    const std::set<std::string> belowNine = {"alertLog", "cjk", "keepingHis", "CjHisLog", "CjHis"};
    const VersionCase cases[] = {
        {"version 1", "update config set version = 1", belowNine, "12"},
        {"version 8", "update config set version = 8", belowNine, "12"},
        {"version 9", "update config set version = 9", {"cjk", "keepingHis", "CjHisLog", "CjHis"}, "12"},
        {"version 11", "update config set version = 11", {"CjHisLog", "CjHis"}, "12"},
        {"version 12", "update config set version = 12", {}, "12"},
        {"version 13", "update config set version = 13", {}, "13"},
        {"no config table", "drop table config", belowNine, "12"},
        {"config without its row", "delete from config", belowNine, "12"},
    };
    for (const VersionCase& c : cases) {
        // Every case starts from a newly made file, because the one before may have been emptied
        // or renumbered.
        std::filesystem::remove(DbPath());
        OpenManager();
        CloseManager();
        for (const TableLayout& table : kLayout) {
            // Only the row count is looked at, so a row of default values is enough. The config
            // table already has its single row and must not get another.
            if (std::string(table.name) != "config")
                Execute(std::string("insert into ") + table.name + " default values");
        }
        // The layout is already current and only the version differs, so the number alone must
        // cause the rows to be dropped.
        Execute(c.setVersion);

        OpenManager();
        CloseManager();
        for (const TableLayout& table : kLayout) {
            if (std::string(table.name) == "config")
                continue;
            const bool kept = Value(std::string("select count(*) from ") + table.name) != "0";
            // A table must have rows exactly when it is not listed as emptied. The message names
            // case and table because the loop checks many pairs.
            EXPECT_EQ(kept, !c.emptied.count(table.name)) << c.what << ": " << table.name;
        }
        EXPECT_EQ(Rows("select * from config"), std::vector<std::string>{c.versionAfter}) << c.what;
    }
}

TEST_F(TcSchema, AFileMissingItsCommandOrVarietyTableGetsThemBack)
{
    OpenManager();
    CloseManager();
    // The config table still says 12, so the missing tables have to be noticed by themselves and
    // not through the version.
    Execute("drop table commands");
    Execute("drop table varietyConfig");
    OpenManager();
    CTradeCommand command;
    command.label = "TXFC4";
    // Saving right after the opening shows that the restored table can be used in the same
    // session.
    EXPECT_EQ(Manager().SaveCommand(command), 0);
    CloseManager();
    ExpectCurrentLayout();
    // The variety table comes back together with its default row, not empty.
    EXPECT_EQ(Rows("select * from varietyConfig"), std::vector<std::string>{"||1|10.0|10.0|0|0|1|2"});
    EXPECT_EQ(Value("select label from commands"), "TXFC4");
}

TEST_F(TcSchema, AFileKeyedAsBeforeKeepsItsLogAndPositionRowsInTheCurrentLayout)
{
    // With timeStamp as the primary key this table can hold one log row per second for all
    // commands together. SQLite cannot drop a primary key in place, so the rows have to be carried
    // over into a table of the current form.
    Execute("create table tcLog( timeStamp INTEGER PRIMARY KEY, idx INTEGER, companyID varchar(12), "
            "clientID varchar(12), jysdm varchar(2), label varchar(20), command varchar(2), action varchar(2), "
            "wtjg float, wtsl INTEGER, dynaIndex varchar(2), cmpDirect varchar(1), trigerPrice float, "
            "productDay varchar(8), sourceHtxh varchar(10), execHtxh varchar(10), stat varchar(2), "
            "jybm varchar(10), comment varchar(255) )");
    Execute("create index idx_tcLog_idx on tcLog(idx)");
    Execute("insert into tcLog(timeStamp, idx, comment) values(1710468000, 7, '新增')");
    Execute("insert into tcLog(timeStamp, idx, comment) values(1710468005, 7, '狀態改變')");
    Execute("create table keepingHis( companyID varchar(12), clientID varchar(12), jysdm varchar(4), "
            "label varchar(20), timeStamp INTEGER, buyPos integer, sellPos integer )");
    Execute("create index idx_keepingHis_cc on keepingHis(companyID,clientID,jysdm,label)");
    // Unique over label and second, without the account: two accounts whose position in one label
    // changes in the same second would collide.
    Execute("create unique index idx_keepingHis_lt on keepingHis(label,timeStamp)");
    Execute("insert into keepingHis values('F1','A1','TF','TXFC4',1710468000,3,0)");
    Execute("create table config( version INTEGER )");
    // The version is already current, so the old keys must be recognised from the tables
    // themselves.
    Execute("insert into config values(12)");

    OpenManager();
    CloseManager();
    ExpectCurrentLayout();
    EXPECT_EQ(Rows("select timeStamp, idx, comment from tcLog order by timeStamp"),
              (std::vector<std::string>{"1710468000|7|新增", "1710468005|7|狀態改變"}));
    // Same label and second as the row of F1, but another account. The unique index would refuse
    // it, so a count of 2 proves that the index was replaced.
    Execute("insert into keepingHis values('F2','B2','TF','TXFC4',1710468000,0,1)");
    EXPECT_EQ(Value("select count(*) from keepingHis"), "2");
}

TEST_F(TcSchema, AFileThatIsNoDatabaseIsSetAsideAndANewOneMade)
{
    const std::string text = "not a database, just some text the user saved under that name\n";
    WriteBytes(DbPath(), text);
    OpenManager();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"系統錯誤TCMDB"});
    CTradeCommand command;
    // The new database must be usable at once, in the session that set the old file aside.
    EXPECT_EQ(Manager().SaveCommand(command), 0);
    CloseManager();
    // The user's file has to survive byte for byte under the .err name.
    EXPECT_EQ(ReadBytes(DbPath() + ".err"), text);
    ExpectCurrentLayout();
}

// Empty, cut, or pages of random bytes behind the right head: the database is set aside at the
// open with one message naming it and what it held, and a new one takes its place.
TEST_F(TcSchema, ADamagedDatabaseIsSetAsideWithOneMessageAndANewOneMade)
{
    OpenManager();
    CloseManager();
    const std::string good = ReadBytes(DbPath());
    // More than 4096 bytes ensures that the half kept by the "cut" case and the overwritten part
    // are of real size.
    ASSERT_GT(good.size(), 4096u);
    // The first 100 bytes are the SQLite file header, so this file passes for a database until its
    // pages are read.
    std::string random = good.substr(0, 100);
    // The bytes come from a fixed formula, so each run tests the same damage.
    for (size_t i = 100; i < good.size(); ++i) random += static_cast<char>((i * 131) ^ (i >> 3));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", std::string()}, {"cut", good.substr(0, good.size() / 2)}, {"random pages", random}};
    // The empty case is special: SQLite itself accepts a file of no bytes as an empty database, so
    // the manager has to tell it from a file that does not exist, which is created without a
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        // Without this the copy from the case before could satisfy the comparison below.
        std::filesystem::remove(DbPath() + ".err");
        WriteBytes(DbPath(), c.bytes);
        OpenManager();
        EXPECT_EQ(MessageBoxes(),
                  std::vector<std::string>{"tc.db 檔案損壞，條件單、成交與部位紀錄未能讀入，原檔已另存為 tc.db.err"});
        CloseManager();
        // Compared inside EXPECT_TRUE, so a failure does not print the whole binary content.
        EXPECT_TRUE(ReadBytes(DbPath() + ".err") == c.bytes);
        ExpectCurrentLayout();
    }
}

TEST_F(TcSchema, AFolderThatCannotHoldTheFileIsToldAndNothingClaimsToBeStored)
{
    std::filesystem::remove_all(FolderPath("DATA"));
    OpenManager();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"系統錯誤TCMDB"});
    CTradeCommand command;
    // A return of -1 alone does not prove failure, as saving a command already held returns it
    // too; the idx of -1 tells that no number was given.
    EXPECT_EQ(Manager().SaveCommand(command), -1);
    EXPECT_EQ(command.idx, -1);
    // The command must appear neither in the table on screen nor under the number -1, or the user
    // would take it for stored.
    EXPECT_EQ(Table().GetSize(), 0);
    EXPECT_EQ(Manager().FindCommand(-1), nullptr);
    // Numbering still works without a database and starts at -1.
    EXPECT_EQ(Manager().NewLocalSourceNumber(), "-1");
}

}  // namespace
