/*
 * Serves the rows of a query from one of two sources behind a single MoveNext: a live statement
 * stepped on demand, or a table of cells already in memory. Attaching a source closes the former
 * one first, so at most one is held. Both paths fill m_rowTexts with borrowed pointers and lend
 * that array to the row, so refilling or clearing it changes what an earlier row sees.
 */
#include "foundation/SqliteResultSet.h"

#include <sqlite3.h>

CSqliteResultSet::~CSqliteResultSet()
{
    Close();
}

void CSqliteResultSet::Close()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_table.clear();
    m_hasTable = false;
    m_rowCount = m_columnCount = m_currentRow = -1;
    m_columnNames.clear();
    m_rowTexts.clear();
}

void CSqliteResultSet::AttachStatement(sqlite3_stmt* statement, int rowCount)
{
    Close();
    // From here on the set owns the statement, and Close finalizes it.
    m_statement = statement;
    m_rowCount = rowCount;
    m_columnCount = sqlite3_column_count(statement);
    for (int i = 0; i < m_columnCount; ++i)
        m_columnNames.emplace_back(sqlite3_column_name(statement, i));
}

void CSqliteResultSet::AttachTable(Cells cells, int rowCount, int columnCount)
{
    Close();
    m_table = std::move(cells);
    m_hasTable = true;
    m_rowCount = rowCount;
    m_columnCount = columnCount;
    m_currentRow = 1;
    for (int i = 0; i < columnCount; ++i)
        m_columnNames.push_back(m_table[static_cast<size_t>(i)].value_or(""));
}

bool CSqliteResultSet::MoveNext(CSqliteRow& row)
{
    if (m_statement)
        return StepStatement(row);
    if (m_hasTable)
        return NextTableRow(row);
    return false;
}

bool CSqliteResultSet::StepStatement(CSqliteRow& row)
{
    // An error ends the rows just as SQLITE_DONE does; the caller sees false for both.
    if (sqlite3_step(m_statement) != SQLITE_ROW)
        return false;
    m_rowTexts.resize(static_cast<size_t>(m_columnCount));
    for (int i = 0; i < m_columnCount; ++i)
        m_rowTexts[static_cast<size_t>(i)] = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
    row.Attach(m_rowTexts.data(), m_columnCount);
    return true;
}

bool CSqliteResultSet::NextTableRow(CSqliteRow& row)
{
    // Row 0 is not counted in m_rowCount: with a count of 2, rows 1 and 2 are served.
    if (m_currentRow > m_rowCount)
        return false;
    m_rowTexts.resize(static_cast<size_t>(m_columnCount));
    // The cells lie row after row: with 3 columns, row 2 starts at cell 6.
    const size_t first = static_cast<size_t>(m_currentRow) * static_cast<size_t>(m_columnCount);
    for (size_t i = 0; i < m_rowTexts.size(); ++i) {
        const std::optional<std::string>& cell = m_table[first + i];
        m_rowTexts[i] = cell ? cell->c_str() : nullptr;
    }
    row.Attach(m_rowTexts.data(), m_columnCount);
    ++m_currentRow;
    return true;
}
