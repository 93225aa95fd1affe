// CSqliteDatabase: one SQLite 3 database file with named statement parameters. "$name" in a
// statement is bound, as text, to the value of Param("name") (names compare in upper case), so
// a value is always data and never changes the statement. A new database file is made readable
// and writable by its owner only. Every operation that takes an error text empties it first and
// leaves the engine's message, or one of the texts below, in it on failure. One thread at a
// time; no copies.
#pragma once

#include <map>
#include <string>

#include "foundation/SqliteResultSet.h"
#include "platform/base/WinTypes.h"

struct sqlite3;

class CSqliteDatabase {
public:
    static constexpr const char* kNoDatabase = "m_hDb is NULL";
    static constexpr const char* kNoDatabaseForCallback = "m_hDB is NULL";
    static constexpr const char* kUserAborted = "User aborted";
    static constexpr const char* kUnknownError = "Unknow error";

    // A row of ExecCallback: non-zero stops the statement.
    using RowCallback = int (*)(void* argument, int columns, char** values, char** names);

    CSqliteDatabase() = default;
    virtual ~CSqliteDatabase();
    CSqliteDatabase(const CSqliteDatabase&) = delete;
    CSqliteDatabase& operator=(const CSqliteDatabase&) = delete;

    // Opens the file, creating it when missing; a database open before is closed first.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    // Runs the first statement of the text.
    bool ExecSQL(const std::string& sql, std::string& error);
    // True exactly when the error text stays empty.
    bool BeginTransaction(std::string& error);
    bool CommitTransaction(std::string& error);
    bool RollbackTransaction(std::string& error);
    // Runs every statement of the text, calling back once per result row.
    bool ExecCallback(const std::string& sql, RowCallback callback, void* argument, std::string& error);
    // A statement to step through, with its row count (counted first) and its columns.
    bool Query(CSqliteResultSet& result, const std::string& sql, std::string& error);
    // The whole result of the first statement as a table.
    bool GetTable(CSqliteResultSet& result, const std::string& sql, std::string& error);
    // Prepares the statement and binds its parameters; it waits in the statement slot, which
    // ExecSQL runs and Query hands to its result set.
    bool Compile(const std::string& sql, std::string& error);

    // The value of the parameter; a name not set before is added with an empty text.
    std::string& Param(const std::string& name);
    LONGLONG LastInsertRowId() const;

private:
    sqlite3_stmt* Prepare(const char* sql, const char** tail, std::string& error);
    void BindParameters(sqlite3_stmt* statement);
    std::string EngineMessage() const;
    void FinalizeSlot();

    std::map<std::string, std::string> m_params;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};
