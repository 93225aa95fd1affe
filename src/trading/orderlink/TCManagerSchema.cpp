// The opening of tc.db and its schema: version, drops of outdated tables, creation of the
// missing ones and the mending of layouts older files carry.
#include "trading/orderlink/TCManager.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "foundation/FileHelpers.h"
#include "foundation/SetAsideFile.h"
#include "foundation/SqliteResultSet.h"
#include "platform/base/File.h"
#include "platform/base/FileException.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/TcSchema.h"
#include "trading/orderlink/TradeCommandTable.h"

namespace {

// What a damaged file takes with it, as its message says.
constexpr const char* kDamagedLost = "條件單、成交與部位紀錄";
// The first bytes of every SQLite 3 database file.
constexpr char kSqliteMark[] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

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

// False when the file could not be opened, or was another kind of file (set aside). A damaged
// one is set aside, told, and a new one made.
bool CTCManager::OpenDatabaseFile()
{
    const std::string path = DatabasePath();
    const std::string head = ReadHead(path);
    const bool exists = CFile::Exists(path);
    std::string error;
    if (!m_db.Open(path, error))
        return false;
    // An empty file would open as a new database: what it held is lost all the same.
    if (!head.empty() && IsDatabase())
        return true;
    m_db.Close();
    const bool otherKind = !head.empty() && std::string_view(kSqliteMark, head.size()) != head;
    // One that cannot be set aside is left as it is: nothing is written into it.
    if (exists && !SetAsideDatabase(path, !otherKind))
        return false;
    return m_db.Open(path, error) && !otherKind;
}

std::string CTCManager::ReadHead(const std::string& path)
{
    std::string head(sizeof(kSqliteMark), '\0');
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return {};
    try {
        head.resize(file.Read(head.data(), static_cast<UINT>(head.size())));
    } catch (const CFileException&) {
        head.clear();
    }
    return head;
}

// The engine's quick check of every page: a cut file or damaged pages fail it.
bool CTCManager::IsDatabase()
{
    CSqliteResultSet rows;
    std::string error;
    m_db.GetTable(rows, "pragma quick_check", error);
    CSqliteRow row;
    if (!error.empty() || !rows.MoveNext(row))
        return false;
    const CSqliteField verdict = row.GetField(0);
    return verdict.GetText() != nullptr && std::string_view(verdict.GetText()) == "ok";
}

// Kept for the user to recover and never written over; a damaged database is told once. Its
// journal goes with it.
bool CTCManager::SetAsideDatabase(const std::string& path, bool damaged)
{
    const std::string aside = damaged ? SetAsideDamagedFile(path, kDamagedLost) : SetAsideFile(path);
    if (aside.empty()) return false;
    for (const char* side : {"-journal", "-wal", "-shm"})
        if (CFile::Exists(path + side)) CFile::Rename(path + side, aside + side, true);
    return true;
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
