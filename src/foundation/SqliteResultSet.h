// CSqliteResultSet: the rows of a query, either stepped from a prepared statement or fetched
// whole as a table. Owns what it holds and hands it back on Close and destruction; it may
// outlive its database object. One thread at a time; no copies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/SqliteRow.h"

struct sqlite3_stmt;

class CSqliteResultSet {
public:
    CSqliteResultSet() = default;
    virtual ~CSqliteResultSet();
    CSqliteResultSet(const CSqliteResultSet&) = delete;
    CSqliteResultSet& operator=(const CSqliteResultSet&) = delete;

    void Close();
    // The next row into `row`; false when there is none.
    bool MoveNext(CSqliteRow& row);

    // -1 until a query has filled the set.
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    const std::vector<std::string>& GetColumnNames() const { return m_columnNames; }

private:
    friend class CSqliteDatabase;
    using Cells = std::vector<std::optional<std::string>>;

    void AttachStatement(sqlite3_stmt* statement, int rowCount);
    // Row 0 holds the column names, rows 1 to rowCount the values.
    void AttachTable(Cells cells, int rowCount, int columnCount);
    bool StepStatement(CSqliteRow& row);
    bool NextTableRow(CSqliteRow& row);

    sqlite3_stmt* m_statement = nullptr;
    Cells m_table;
    bool m_hasTable = false;
    int m_rowCount = -1;
    int m_columnCount = -1;
    int m_currentRow = -1;
    std::vector<std::string> m_columnNames;
    std::vector<const char*> m_rowTexts;
};
