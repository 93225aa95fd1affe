#include "platform/sys/HandleTable.h"

#include <mutex>
#include <unordered_map>

namespace {

struct Table {
    std::mutex mutex;
    UINT_PTR lastId = 0;
    std::unordered_map<UINT_PTR, std::shared_ptr<CKernelObject>> objects;
};

Table& TheTable()
{
    static Table table;
    return table;
}

}  // namespace

HANDLE CHandleTable::Add(std::shared_ptr<CKernelObject> object)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    // Ids are never reused, so a stale copy of a closed handle cannot reach a newer object.
    const UINT_PTR id = ++t.lastId;
    t.objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

std::shared_ptr<CKernelObject> CHandleTable::Find(HANDLE handle)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<UINT_PTR>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

bool CHandleTable::Close(HANDLE handle)
{
    std::shared_ptr<CKernelObject> last;  // destroyed outside the lock
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if (it == t.objects.end())
        return false;
    last = std::move(it->second);
    t.objects.erase(it);
    return true;
}
