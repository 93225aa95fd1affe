/*
 * Enters tables in the registry, the first of a name winning, with field names folded to upper
 * case, so a field must be looked up in upper case.
 */
#include "history/TableSchemas.h"

std::map<std::string, tagTABLE_SCHEMA> g_TableSchemas;

void AddTableFields(std::map<std::string, int>& fields, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        std::string name = names[i];
        for (char& c : name)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        fields[name] = i;
    }
}

bool AddTableSchema(const std::string& table, int kind, const char* const* names, int count)
{
    // Tested before operator[], which would create the entry itself.
    if (g_TableSchemas.count(table))
        return false;
    tagTABLE_SCHEMA& schema = g_TableSchemas[table];
    schema.nKind = kind;
    AddTableFields(schema.fields, names, count);
    return true;
}
