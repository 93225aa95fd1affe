/*
 * Wraps one SQLite connection, a map of parameter values and a slot for one compiled statement.
 * Statements are made by Prepare, which binds the parameter values as they are at that moment, so
 * Param must be set beforehand. ExecSQL and Query go through the slot by way of Compile, while
 * ExecCallback and GetTable keep their statement local and finalize it themselves. Errors travel
 * as text: an empty string after the call means success.
 */
#include "foundation/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <utility>
#include <vector>

#include "platform/base/File.h"
#include "platform/base/PathMap.h"

namespace {

constexpr unsigned kDatabaseFileMode = 0600;

std::string UpperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The engine would create a missing file with the umask's mode; make it the owner's only.
void CreateOwnerOnlyFile(const std::string& path)
{
    // An existing file is left alone, with the permissions it has.
    if (CFile::Exists(path))
        return;
    CFile file;
    if (file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, nullptr,
                  kDatabaseFileMode))
        file.Abort();
}

const char* ColumnText(sqlite3_stmt* statement, int column)
{
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

}  // namespace

CSqliteDatabase::~CSqliteDatabase()
{
    Close();
}

bool CSqliteDatabase::Open(const std::string& path, std::string& error)
{
    error.clear();
    // Closing first means that a failed open leaves no database open, not the previous one.
    Close();
    CreateOwnerOnlyFile(path);
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE the engine never makes the file itself, so it can only come from
    // the step above.
    const int rc = sqlite3_open_v2(MapPath(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK || !db) {
        error = db ? sqlite3_errmsg(db) : kNoDatabase;
        // SQLite may return a handle even when opening fails; it holds the message read above and
        // must still be closed.
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    return true;
}

void CSqliteDatabase::Close()
{
    FinalizeSlot();
    // A result set still holding a statement keeps the connection until it closes.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void CSqliteDatabase::FinalizeSlot()
{
    // The slot is emptied as the statement is finalized, so a second call finds null, which SQLite
    // accepts as a no-op.
    sqlite3_finalize(std::exchange(m_statement, nullptr));
}

std::string CSqliteDatabase::EngineMessage() const
{
    const char* message = m_db ? sqlite3_errmsg(m_db) : nullptr;
    return message && *message ? message : kUnknownError;
}

std::string& CSqliteDatabase::Param(const std::string& name)
{
    // Upper-casing here lets "$id" in a statement find a value set through Param("Id"). The
    // returned reference stays valid as other names are added, since map nodes do not move.
    return m_params[UpperCase(name)];
}

void CSqliteDatabase::BindParameters(sqlite3_stmt* statement)
{
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite numbers parameters from 1. Those not written with '$' are left unbound, which the
    // engine treats as NULL.
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        if (name && name[0] == '$')
            sqlite3_bind_text(statement, i, Param(name + 1).c_str(), -1, SQLITE_TRANSIENT);
    }
}

// Null with an empty error text for a text holding no statement (blanks, comments).
sqlite3_stmt* CSqliteDatabase::Prepare(const char* sql, const char** tail, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, tail) != SQLITE_OK) {
        error = EngineMessage();
        return nullptr;
    }
    if (statement)
        BindParameters(statement);
    return statement;
}

bool CSqliteDatabase::Compile(const std::string& sql, std::string& error)
{
    error.clear();
    if (!m_db) {
        error = kNoDatabase;
        return false;
    }
    FinalizeSlot();
    // No tail is asked for, so anything after the first statement is ignored.
    m_statement = Prepare(sql.c_str(), nullptr, error);
    return error.empty();
}

bool CSqliteDatabase::ExecSQL(const std::string& sql, std::string& error)
{
    if (!Compile(sql, error))
        return false;
    // Takes the statement out of the slot, which leaves this function to finalize it.
    sqlite3_stmt* statement = std::exchange(m_statement, nullptr);
    if (!statement)
        return true;
    // A single step completes a statement that returns no rows; for one that does, the first row
    // counts as success and the rest are not fetched.
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        error = EngineMessage();
    // The message is read before this call, while it still belongs to the failed step.
    sqlite3_finalize(statement);
    return error.empty();
}

bool CSqliteDatabase::BeginTransaction(std::string& error)
{
    ExecSQL("BEGIN", error);
    return error.empty();
}

bool CSqliteDatabase::CommitTransaction(std::string& error)
{
    ExecSQL("COMMIT", error);
    return error.empty();
}

bool CSqliteDatabase::RollbackTransaction(std::string& error)
{
    ExecSQL("ROLLBACK", error);
    return error.empty();
}

bool CSqliteDatabase::ExecCallback(const std::string& sql, RowCallback callback, void* argument,
                                   std::string& error)
{
    error.clear();
    if (!m_db) {
        error = kNoDatabaseForCallback;
        return false;
    }
    for (const char* rest = sql.c_str(); *rest;) {
        const char* tail = nullptr;
        sqlite3_stmt* statement = Prepare(rest, &tail, error);
        if (!error.empty())
            return false;
        // Moves on before the null check, so that a comment or a stray semicolon is passed over
        // and the loop still ends.
        rest = tail;
        if (!statement)
            continue;
        const int columns = sqlite3_column_count(statement);
        std::vector<char*> names(static_cast<size_t>(columns));
        std::vector<char*> values(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            names[static_cast<size_t>(i)] = const_cast<char*>(sqlite3_column_name(statement, i));
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // The pointers are the engine's own and hold only until the next step, so a callback
            // must copy what it keeps. An SQL NULL arrives as a null pointer.
            for (int i = 0; i < columns; ++i)
                values[static_cast<size_t>(i)] = const_cast<char*>(ColumnText(statement, i));
            if (callback && callback(argument, columns, values.data(), names.data()) != 0) {
                error = kUserAborted;
                break;
            }
        }
        // After an abort the text is already set and rc is still SQLITE_ROW, so the engine's
        // message must not replace it.
        if (error.empty() && rc != SQLITE_DONE)
            error = EngineMessage();
        sqlite3_finalize(statement);
        if (!error.empty())
            return false;
    }
    return true;
}

bool CSqliteDatabase::GetTable(CSqliteResultSet& result, const std::string& sql, std::string& error)
{
    error.clear();
    if (!m_db) {
        error = kNoDatabase;
        return false;
    }
    sqlite3_stmt* statement = Prepare(sql.c_str(), nullptr, error);
    if (!statement) {
        if (error.empty())
            result.AttachTable({}, 0, 0);  // no statement: no rows
        return error.empty();
    }
    const int columns = sqlite3_column_count(statement);
    CSqliteResultSet::Cells cells;
    // The column names form the first row of cells: 2 rows of 3 columns give 9 cells, with rows
    // still 2.
    for (int i = 0; i < columns; ++i)
        cells.emplace_back(sqlite3_column_name(statement, i));
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            const char* text = ColumnText(statement, i);
            // Keeps an SQL NULL apart from an empty text.
            cells.push_back(text ? std::optional<std::string>(text) : std::nullopt);
        }
        ++rows;
    }
    if (rc != SQLITE_DONE)
        error = EngineMessage();
    sqlite3_finalize(statement);
    if (!error.empty())
        return false;
    // Attached only after the last step succeeded, so a failure on the way leaves the caller's
    // result as it was.
    result.AttachTable(std::move(cells), rows, columns);
    return true;
}

bool CSqliteDatabase::Query(CSqliteResultSet& result, const std::string& sql, std::string& error)
{
    CSqliteResultSet count;
    // The text is placed inside parentheses, so it must be a query that can stand there, without a
    // closing semicolon. It runs once for the count and again as the rows are stepped through, so
    // the count can differ if the data changes in between.
    if (!GetTable(count, "select count(*) from (" + sql + ")", error))
        return false;
    if (!Compile(sql, error))
        return false;
    CSqliteRow row;
    const int rows = count.MoveNext(row) ? row.GetField(0).AsInt() : 0;
    // Emptying the slot keeps a later Compile or Close from finalizing the statement that the
    // result set now steps through.
    result.AttachStatement(std::exchange(m_statement, nullptr), rows);
    return true;
}

LONGLONG CSqliteDatabase::LastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}
