// The registry of daily tables by name, through which formulas address a table's fields: the
// table's storage kind and its upper-cased field names with their columns. Process-wide; filled
// while the file sets open at start-up and only read afterwards (no lock).
#pragma once

#include <map>
#include <string>

struct tagTABLE_SCHEMA {
    int nKind = 0;
    std::map<std::string, int> fields;  // upper-cased name -> column from 0
};

extern std::map<std::string, tagTABLE_SCHEMA> g_TableSchemas;

// names[i] upper-cased (a..z only) maps to i; a name met twice keeps its later column.
void AddTableFields(std::map<std::string, int>& fields, const char* const* names, int count);
// Enters a table unless one of that name exists; false when it existed.
bool AddTableSchema(const std::string& table, int kind, const char* const* names, int count);
