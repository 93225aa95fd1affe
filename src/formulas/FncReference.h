// The function reference's content: the entries of a category of the built-in function table
// (one per constant argument for the functions listed that way), their descriptions and the text
// each inserts into a formula. Reads the engine's table and the string table; stateless.
#pragma once

#include <string>
#include <vector>

struct tagINNER_FNC;

constexpr int kFncReferenceCategories = 23;  // categories 0 .. 22 are offered

struct tagFNC_ENTRY {
    const tagINNER_FNC* pRow = nullptr;
    std::string strName;     // the list's first column
    std::string strMeaning;  // the list's second column
    std::string strNote;     // an expanded entry's meaning alone; empty for a plain row
    int nArgument = -1;      // an expanded entry's constant argument
};

// Category 0 is every row but those of categories 23 and 24.
std::vector<tagFNC_ENTRY> GetFncEntries(int category);
// "所有函數" .. "投資管理帳戶"; empty outside the table.
std::string GetFncCategoryName(int category);
// The description shown for the entry.
std::string DescribeFncEntry(const tagFNC_ENTRY& entry);
// What the entry inserts: an expanded entry its name (with chineseNames the function's title in
// place of its name), any other row its name or title and "(" n - 1 commas ")" for n arguments.
std::string GetFncInsertText(const tagFNC_ENTRY& entry, bool chineseNames);
