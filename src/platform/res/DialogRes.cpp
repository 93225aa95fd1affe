/*
 * Keeps the registered dialog tables in one mutex-guarded list and finds a template by id, in the
 * added tables from the newest back and then in the built-in one. The tables are not copied, so a
 * template that was found points into its owner's memory.
 */
#include "platform/res/DialogRes.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct TableList {
    std::mutex mutex;
    std::span<const tagDIALOG_RES> builtIn;
    std::vector<std::span<const tagDIALOG_RES>> added;  // newest last
};

TableList& Tables()
{
    static TableList list;
    return list;
}

// A linear search: the table needs no order, and the first of two equal ids wins.
const tagDIALOG_RES* FindIn(std::span<const tagDIALOG_RES> table, UINT id)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const tagDIALOG_RES& dlg) { return dlg.id == id; });
    return it != table.end() ? &*it : nullptr;
}

}  // namespace

void AddDialogResources(std::span<const tagDIALOG_RES> table)
{
    std::lock_guard lock(Tables().mutex);
    Tables().added.push_back(table);
}

void RemoveDialogResources(std::span<const tagDIALOG_RES> table)
{
    std::lock_guard lock(Tables().mutex);
    auto& added = Tables().added;
    // Spans have no comparison of their own, so address and size identify the table. Searching
    // from the back takes out the newest of several equal registrations.
    const auto it = std::find_if(added.rbegin(), added.rend(), [&](const auto& t) {
        return t.data() == table.data() && t.size() == table.size();
    });
    if (it != added.rend())
        added.erase(std::next(it).base());
}

std::span<const tagDIALOG_RES> SetBuiltInDialogs(std::span<const tagDIALOG_RES> table)
{
    std::lock_guard lock(Tables().mutex);
    return std::exchange(Tables().builtIn, table);
}

const tagDIALOG_RES* FindDialogResource(UINT id)
{
    std::lock_guard lock(Tables().mutex);
    for (auto it = Tables().added.rbegin(); it != Tables().added.rend(); ++it) {
        if (const tagDIALOG_RES* dlg = FindIn(*it, id))
            return dlg;
    }
    return FindIn(Tables().builtIn, id);
}
