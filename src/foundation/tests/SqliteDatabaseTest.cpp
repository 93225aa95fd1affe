/*
 * Runs the database wrapper against real SQLite files in temporary folders. Values set through
 * Param are bound to the $name places of later statements, and queries fill a result set that is
 * stepped row by row. Failures come back as false together with an error text. The last tests
 * cover a database that was never opened, cannot be created or is not a database file.
 */
#include "foundation/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// The folder is declared before the database, so it is destroyed after it and the file is closed
// by then.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.Open(Path(), m_error)) << m_error;
        Exec("create table emailHis (id integer primary key, kLineTime integer, body text)");
    }
    std::string Path() const { return m_dir / "email.db"; }
    // ASSERT needs a function returning void, and on failure it leaves only Exec: the calling test
    // goes on.
    void Exec(const std::string& sql)
    {
        ASSERT_TRUE(m_db.ExecSQL(sql, m_error)) << sql << ": " << m_error;
    }
    // Every row of the query, NULLs as "<null>".
    std::vector<std::vector<std::string>> QueryRows(const std::string& sql)
    {
        CSqliteResultSet result;
        EXPECT_TRUE(m_db.Query(result, sql, m_error)) << m_error;
        std::vector<std::vector<std::string>> rows;
        CSqliteRow row;
        while (result.MoveNext(row)) {
            rows.emplace_back();
            for (int i = 0; i < row.GetColumnCount(); ++i) {
                const CSqliteField field = row.GetField(i);
                // A null text pointer marks an SQL NULL, which keeps it apart from an empty
                // string.
                rows.back().push_back(field.GetText() ? field.GetText() : "<null>");
            }
        }
        // After stepping to the end, the reported count must match the rows actually seen.
        EXPECT_EQ(result.GetRowCount(), static_cast<int>(rows.size()));
        return rows;
    }

    CTestFolder m_dir;
    CSqliteDatabase m_db;
    std::string m_error;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(SqliteDatabaseTest, ANewDatabaseFileIsTheOwnersOnly)
{
    // The mask keeps the permission bits of owner, group and others, so equality means the latter
    // two have none.
    EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SqliteDatabaseTest, BoundValuesStayData)
{
    const std::string hostile = "it's $x'); drop table emailHis; --";
    m_db.Param("body") = hostile;
    // The text bound to body contains $x. Setting x as well would expose a second round of
    // replacement, since "never used" would turn up in the stored row.
    m_db.Param("x") = "never used";
    Exec("insert into emailHis (kLineTime, body) values (1, $body)");
    EXPECT_EQ(QueryRows("select body from emailHis"), (Rows{{hostile}}));
    // A lone quote pasted into the statement would break its syntax; bound, it is just a value
    // that no row has.
    m_db.Param("body") = "'";
    EXPECT_EQ(QueryRows("select count(*) from emailHis where body = $body"), (Rows{{"0"}}));
}

TEST_F(SqliteDatabaseTest, ParameterNamesIgnoreCase)
{
    m_db.Param("clientID") = "C1";
    EXPECT_EQ(QueryRows("select $clientId, $CLIENTID"), (Rows{{"C1", "C1"}}));
}

TEST_F(SqliteDatabaseTest, AParameterNeverSetIsAnEmptyTextAndJoinsTheMap)
{
    // The unset name is bound as empty text and not as NULL, so "is null" yields 0.
    EXPECT_EQ(QueryRows("select $never is null, $never"), (Rows{{"0", ""}}));
    EXPECT_EQ(m_db.Param("NEVER"), "");
}

TEST_F(SqliteDatabaseTest, AParameterComparesWithANumericColumn)
{
    for (const char* time : {"20240101", "20240105", "20240110"})
        Exec(std::string("insert into emailHis (kLineTime, body) values (") + time + ", 'b')");
    // The value is bound as text, but SQLite converts it for the comparison because the column is
    // an integer one. So 20240101 is deleted and the equal 20240105 stays. Without that conversion
    // every integer would sort below the text and all three rows would go.
    m_db.Param("kLineTime") = "20240105";
    Exec("delete from emailHis where kLineTime<$kLineTime");
    EXPECT_EQ(QueryRows("select kLineTime from emailHis order by kLineTime"), (Rows{{"20240105"}, {"20240110"}}));
}

TEST_F(SqliteDatabaseTest, ALoneDollarIsAnErrorNotASubstitution)
{
    EXPECT_FALSE(m_db.ExecSQL("select $ 1", m_error));
    EXPECT_FALSE(m_error.empty());
}

TEST_F(SqliteDatabaseTest, AQueryWithoutRowsReportsItsColumns)
{
    CSqliteResultSet result;
    ASSERT_TRUE(m_db.Query(result, "select id, body from emailHis", m_error)) << m_error;
    EXPECT_EQ(result.GetRowCount(), 0);
    EXPECT_EQ(result.GetColumnCount(), 2);
    // Column names come from the statement itself, so they are there even without a row.
    EXPECT_EQ(result.GetColumnNames(), (std::vector<std::string>{"id", "body"}));
    CSqliteRow row;
    EXPECT_FALSE(result.MoveNext(row));
}

TEST_F(SqliteDatabaseTest, AQueryCountsAndStepsItsRows)
{
    for (int i = 1; i <= 3; ++i)
        Exec("insert into emailHis (kLineTime, body) values (" + std::to_string(i) + ", null)");
    EXPECT_EQ(QueryRows("select kLineTime, body from emailHis order by id"),
              (Rows{{"1", "<null>"}, {"2", "<null>"}, {"3", "<null>"}}));
}

TEST_F(SqliteDatabaseTest, ANullColumnHoldsNoTextUnlessAskedForEmptyText)
{
    Exec("insert into emailHis (kLineTime, body) values (null, null)");
    CSqliteResultSet result;
    ASSERT_TRUE(m_db.Query(result, "select kLineTime, body from emailHis", m_error));
    CSqliteRow row;
    ASSERT_TRUE(result.MoveNext(row));
    // A NULL reads as the number 0; only the text tells it from a stored zero.
    EXPECT_EQ(row.GetField(0).AsInt(), 0);
    EXPECT_EQ(row.GetField(0).GetText(), nullptr);
    EXPECT_EQ(row.GetField(2).GetText(), nullptr);  // past the row
    // The setting acts on the row already fetched: the same NULL field now gives "".
    row.SetKeepNull(false);
    ASSERT_NE(row.GetField(1).GetText(), nullptr);
    EXPECT_STREQ(row.GetField(1).GetText(), "");
}

TEST_F(SqliteDatabaseTest, GetTableFetchesTheWholeResult)
{
    Exec("insert into emailHis (kLineTime, body) values (7, '台灣')");
    Exec("insert into emailHis (kLineTime, body) values (8, null)");
    CSqliteResultSet result;
    ASSERT_TRUE(m_db.GetTable(result, "select kLineTime, body from emailHis order by id", m_error));
    EXPECT_EQ(result.GetRowCount(), 2);
    EXPECT_EQ(result.GetColumnNames(), (std::vector<std::string>{"kLineTime", "body"}));
    CSqliteRow row;
    ASSERT_TRUE(result.MoveNext(row));
    EXPECT_EQ(row.GetField(0).AsInt(), 7);
    EXPECT_STREQ(row.GetField(1).GetText(), "台灣");
    ASSERT_TRUE(result.MoveNext(row));
    EXPECT_EQ(row.GetField(1).GetText(), nullptr);
    EXPECT_FALSE(result.MoveNext(row));

    // The result set is filled again without a Close in between, and must drop the earlier rows
    // and columns.
    ASSERT_TRUE(m_db.GetTable(result, "select body from emailHis where 0=1", m_error));
    EXPECT_EQ(result.GetRowCount(), 0);
    EXPECT_EQ(result.GetColumnNames(), std::vector<std::string>{"body"});
    EXPECT_FALSE(result.MoveNext(row));
}

TEST_F(SqliteDatabaseTest, EngineErrorsCarryTheEnginesMessage)
{
    EXPECT_FALSE(m_db.ExecSQL("select * from tcLog", m_error));
    EXPECT_NE(m_error.find("no such table"), std::string::npos) << m_error;
    CSqliteResultSet result;
    EXPECT_FALSE(m_db.Query(result, "select * from tcLog", m_error));
    EXPECT_NE(m_error.find("no such table"), std::string::npos) << m_error;
    // The second insert repeats id 1 and would fail if it ran. ExecSQL succeeds because it stops
    // after the first statement.
    EXPECT_TRUE(m_db.ExecSQL("insert into emailHis (id) values (1); insert into emailHis (id) values (1)", m_error));
    EXPECT_EQ(QueryRows("select count(*) from emailHis"), (Rows{{"1"}}));  // only the first statement ran
    // The same insert on its own does run, and now hits the existing id.
    EXPECT_FALSE(m_db.ExecSQL("insert into emailHis (id) values (1)", m_error));
    EXPECT_NE(m_error.find("UNIQUE"), std::string::npos) << m_error;
}

TEST_F(SqliteDatabaseTest, TransactionsCommitAndRollBack)
{
    EXPECT_TRUE(m_db.BeginTransaction(m_error));
    Exec("insert into emailHis (kLineTime) values (1)");
    // Row 1 is undone here, so only row 2, committed below, is found at the end.
    EXPECT_TRUE(m_db.RollbackTransaction(m_error));
    EXPECT_TRUE(m_db.BeginTransaction(m_error));
    Exec("insert into emailHis (kLineTime) values (2)");
    EXPECT_TRUE(m_db.CommitTransaction(m_error));
    EXPECT_EQ(QueryRows("select kLineTime from emailHis"), (Rows{{"2"}}));
    EXPECT_FALSE(m_db.CommitTransaction(m_error));  // none open
    EXPECT_FALSE(m_error.empty());
}

TEST_F(SqliteDatabaseTest, LastInsertRowIdIsTheNewRow)
{
    Exec("insert into emailHis (id, kLineTime) values (41, 1)");
    EXPECT_EQ(m_db.LastInsertRowId(), 41);
    // The integer primary key is SQLite's row id, so an insert without an id takes the largest
    // plus one: 41 gives 42.
    Exec("insert into emailHis (kLineTime) values (1)");
    EXPECT_EQ(m_db.LastInsertRowId(), 42);
}

// The default limit lies far above the row counts used here, so a callback stops early only when a
// test lowers it.
struct tagCALLBACK_LOG {
    std::vector<std::string> lines;
    size_t stopAfter = 100;
};

// Called once per row with the column texts and names, where a null value means SQL NULL. A return
// value other than 0 tells SQLite to stop.
int LogRow(void* argument, int columns, char** values, char** names)
{
    auto* log = static_cast<tagCALLBACK_LOG*>(argument);
    std::string line;
    for (int i = 0; i < columns; ++i)
        line += std::string(names[i]) + "=" + (values[i] ? values[i] : "<null>") + ";";
    log->lines.push_back(line);
    return log->lines.size() >= log->stopAfter ? 1 : 0;
}

TEST_F(SqliteDatabaseTest, ExecCallbackRunsEveryStatementAndCallsBackPerRow)
{
    tagCALLBACK_LOG log;
    m_db.Param("b") = "x";
    // Unlike ExecSQL, this runs all three statements. The inserts yield no rows, so only the
    // select's two rows reach the callback.
    ASSERT_TRUE(m_db.ExecCallback("insert into emailHis (kLineTime, body) values (1, $b);"
                                  "insert into emailHis (kLineTime) values (2);"
                                  "select kLineTime, body from emailHis order by id;",
                                  LogRow, &log, m_error)) << m_error;
    EXPECT_EQ(log.lines, (std::vector<std::string>{"kLineTime=1;body=x;", "kLineTime=2;body=<null>;"}));
}

TEST_F(SqliteDatabaseTest, ACallbackThatStopsAbortsTheStatement)
{
    Exec("insert into emailHis (kLineTime) values (1)");
    Exec("insert into emailHis (kLineTime) values (2)");
    tagCALLBACK_LOG log;
    log.stopAfter = 1;
    // The callback returns 1 on the first row, which ends the whole call: the delete is never
    // reached and both rows remain.
    EXPECT_FALSE(m_db.ExecCallback("select kLineTime from emailHis; delete from emailHis", LogRow, &log, m_error));
    EXPECT_EQ(m_error, "User aborted");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(QueryRows("select count(*) from emailHis"), (Rows{{"2"}}));
}

TEST_F(SqliteDatabaseTest, AResultSetMayOutliveItsDatabase)
{
    Exec("insert into emailHis (kLineTime) values (5)");
    // Declared outside the inner block, so the first row is fetched only after the database object
    // that ran the query is gone.
    CSqliteResultSet result;
    {
        CSqliteDatabase other;
        ASSERT_TRUE(other.Open(Path(), m_error));
        ASSERT_TRUE(other.Query(result, "select kLineTime from emailHis", m_error));
    }
    CSqliteRow row;
    ASSERT_TRUE(result.MoveNext(row));
    EXPECT_EQ(row.GetField(0).AsInt(), 5);
    result.Close();
}

TEST(SqliteDatabaseClosed, EveryOperationReportsTheMissingDatabase)
{
    CSqliteDatabase db;
    // The old text must be replaced, which shows that each failing call sets its own message.
    std::string error = "old";
    CSqliteResultSet result;
    EXPECT_FALSE(db.ExecSQL("select 1", error));
    EXPECT_EQ(error, "m_hDb is NULL");
    EXPECT_FALSE(db.Query(result, "select 1", error));
    EXPECT_EQ(error, "m_hDb is NULL");
    EXPECT_FALSE(db.GetTable(result, "select 1", error));
    EXPECT_EQ(error, "m_hDb is NULL");
    EXPECT_FALSE(db.BeginTransaction(error));
    EXPECT_EQ(error, "m_hDb is NULL");
    EXPECT_FALSE(db.ExecCallback("select 1", nullptr, nullptr, error));
    // This message is spelled m_hDB, the others m_hDb; callers comparing the text have to allow
    // for both.
    EXPECT_EQ(error, "m_hDB is NULL");
    EXPECT_EQ(db.LastInsertRowId(), 0);
}

TEST(SqliteDatabaseClosed, OpeningWhereNoFileCanBeMadeFails)
{
    CTestFolder dir;
    CSqliteDatabase db;
    std::string error;
    // SQLite creates a missing file but not the folders above it.
    EXPECT_FALSE(db.Open(dir / "missing/folder/tc.db", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(db.IsOpen());
}

TEST(SqliteDatabaseClosed, AFileThatIsNoDatabaseFailsOnFirstUse)
{
    CTestFolder dir;
    WriteBytes(dir / "tc.db", std::string(4096, 'x'));
    CSqliteDatabase db;
    std::string error;
    // SQLite does not check a file's header on opening, so the error appears only with the first
    // statement that reads it.
    ASSERT_TRUE(db.Open(dir / "tc.db", error));
    EXPECT_FALSE(db.ExecSQL("select * from sqlite_master", error));
    EXPECT_NE(error.find("not a database"), std::string::npos) << error;
    // The failed use must leave the foreign file exactly as it was.
    EXPECT_EQ(ReadBytes(dir / "tc.db"), std::string(4096, 'x'));
}

}  // namespace
