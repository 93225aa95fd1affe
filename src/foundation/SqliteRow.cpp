/*
 * Turns one borrowed column text into a field, a null pointer standing for a NULL column.
 */
#include "foundation/SqliteRow.h"

CSqliteField CSqliteRow::GetField(int index) const
{
    if (!m_texts || index < 0 || index >= m_columns)
        return CSqliteField();
    const char* text = m_texts[index];
    return CSqliteField(text || m_keepNull ? text : "");
}

void CSqliteRow::Attach(const char* const* texts, int columns)
{
    m_texts = texts;
    m_columns = columns;
}
