/*
 * Looks up the program's strings by binary search, so the built-in table has to be sorted by id.
 */
#include "platform/res/ResString.h"

#include <algorithm>

#include "platform/res/ResModule.h"

namespace {

const tagRES_STRING* Find(UINT id)
{
    const auto table = GetBuiltInResources().strings;
    // Yields the first id not below the key: with 100 and 200, key 150 lands on 200, which the
    // comparison below rejects.
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const tagRES_STRING& entry, UINT key) { return entry.id < key; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

std::string LoadResString(UINT id)
{
    const tagRES_STRING* entry = Find(id);
    return entry ? std::string(entry->text) : std::string();
}

bool HasResString(UINT id)
{
    return Find(id) != nullptr;
}
