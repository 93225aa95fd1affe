// The opening of tc.db and its schema: version, drops of outdated tables, creation of the
// missing ones and the mending of layouts older files carry.
#include "trading/orderlink/TCManager.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "foundation/FileHelpers.h"
#include "foundation/SqliteResultSet.h"
#include "platform/base/File.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/TcSchema.h"
#include "trading/orderlink/TradeCommandTable.h"

namespace {

// The engine's texts for a file that is no database, or one whose structure is damaged.
constexpr const char* kNotDatabaseText = "file is not a database";
constexpr const char* kMalformedText = "database disk image is malformed";

const tagTC_TABLE& TcTable(std::string_view name)
{
    return *std::find_if(std::begin(kTcTables), std::end(kTcTables),
                         [&](const tagTC_TABLE& table) { return table.name == name; });
}

}  // namespace

std::string CTCManager::DatabasePath()
{
    return GetAppDir() + "\\DATA\\" + kDatabaseName;
}

void CTCManager::OpenDatabase()
{
    bool opened = false;
    {
        CSingleLock lock(&GetLock(), TRUE);
        opened = OpenDatabaseFile();
        UpgradeSchema();
    }
    // Told outside the lock: the box waits for the user.
    if (!opened)
        AfxMessageBox(kOpenErrorText, MB_OK);
}

// False when the file could not be opened or was set aside.
bool CTCManager::OpenDatabaseFile()
{
    const std::string path = DatabasePath();
    std::string error;
    if (!m_db.Open(path, error))
        return false;
    if (IsDatabase())
        return true;
    m_db.Close();
    SetAsideDamagedFile(path);
    m_db.Open(path, error);
    return false;
}

bool CTCManager::IsDatabase()
{
    CSqliteResultSet rows;
    std::string error;
    m_db.GetTable(rows, "select count(*) from sqlite_master", error);
    return error.find(kNotDatabaseText) == std::string::npos && error.find(kMalformedText) == std::string::npos;
}

// Kept for the user to recover, never written over; its journal goes with it.
void CTCManager::SetAsideDamagedFile(const std::string& path)
{
    CFile::Rename(path, path + ".err", true);
    if (CFile::Exists(path + "-journal"))
        CFile::Rename(path + "-journal", path + ".err-journal", true);
}

void CTCManager::Exec(const std::string& sql)
{
    std::string error;
    m_db.ExecSQL(sql, error);
}

// One transaction: a run stopped halfway leaves the file as it was.
void CTCManager::UpgradeSchema()
{
    std::string error;
    m_db.BeginTransaction(error);
    const int version = ReadSchemaVersion();
    for (const tagTC_DROP& drop : kTcDrops) {
        if (version < drop.below)
            Exec(std::string("drop table if exists ") + drop.table);
    }
    CreateMissingTables();
    MendOldLayouts();
    m_db.CommitTransaction(error);
}

// The stored version, 0 for a file without config or without its row, which both get the
// current version; an older one is brought to the current.
int CTCManager::ReadSchemaVersion()
{
    const std::string current = std::to_string(kTcSchemaVersion);
    if (!HasTable("config")) {
        Exec(kTcCreateConfig);
        Exec("insert into config values(" + current + ")");
        return 0;
    }
    CSqliteResultSet rows;
    CSqliteRow row;
    std::string error;
    if (!m_db.GetTable(rows, "select version from config", error) || !rows.MoveNext(row)) {
        Exec("insert into config values(" + current + ")");
        return 0;
    }
    const int version = row.GetField(0).AsInt();
    if (version < kTcSchemaVersion)
        Exec("update config set version = " + current);
    return version;
}

bool CTCManager::HasTable(const char* name)
{
    m_db.Param("tableName") = name;
    return QueryInt("select count(*) from sqlite_master where type='table' and name=$tableName collate nocase") > 0;
}

void CTCManager::CreateMissingTables()
{
    for (const tagTC_TABLE& table : kTcTables) {
        if (HasTable(table.name))
            continue;
        Exec(table.create);
        CreateIndexes(table);
        if (table.seedRow)
            Exec(table.seedRow);
    }
}

// An index the table has already fails quietly.
void CTCManager::CreateIndexes(const tagTC_TABLE& table)
{
    for (const char* index : table.indexes) {
        if (index)
            Exec(index);
    }
}

// Files of earlier versions key tcLog by its time and keepingHis uniquely by label and time,
// which loses a second entry within one second; they get the current layout with their rows.
void CTCManager::MendOldLayouts()
{
    if (QueryInt("select pk from pragma_table_info('tcLog') where name='timeStamp'") != 0) {
        Exec("alter table tcLog rename to tcLog_keyed");
        Exec("drop index if exists idx_tcLog_idx");
        Exec(TcTable("tcLog").create);
        CreateIndexes(TcTable("tcLog"));
        Exec("insert into tcLog select * from tcLog_keyed");
        Exec("drop table tcLog_keyed");
    }
    if (QueryInt("select \"unique\" from pragma_index_list('keepingHis') where name='idx_keepingHis_lt'") != 0) {
        Exec("drop index idx_keepingHis_lt");
        CreateIndexes(TcTable("keepingHis"));
    }
}

int CTCManager::QueryInt(const std::string& sql)
{
    CSqliteResultSet rows;
    CSqliteRow row;
    std::string error;
    return m_db.GetTable(rows, sql, error) && rows.MoveNext(row) ? row.GetField(0).AsInt() : 0;
}
