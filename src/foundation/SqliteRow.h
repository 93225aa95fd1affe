// CSqliteRow: the row CSqliteResultSet::MoveNext hands out: the column texts, borrowed from the
// result set until its next MoveNext or Close. While keep-NULL is set (the default) a NULL
// column gives a field without text; cleared, it gives an empty text.
#pragma once

#include "foundation/SqliteField.h"

class CSqliteRow {
public:
    // A field without text for a row not yet handed out or an index outside the row.
    CSqliteField GetField(int index) const;
    int GetColumnCount() const { return m_columns; }
    void SetKeepNull(bool keep) { m_keepNull = keep; }

private:
    friend class CSqliteResultSet;
    void Attach(const char* const* texts, int columns);

    const char* const* m_texts = nullptr;
    int m_columns = 0;
    bool m_keepNull = true;
};
