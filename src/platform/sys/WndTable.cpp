#include "platform/sys/WndTable.h"

#include <mutex>
#include <unordered_map>

#include "platform/sys/ThreadQueue.h"

namespace {

struct Table {
    std::mutex mutex;
    DWORD lastId = 0;
    std::unordered_map<DWORD, CWndTable::Entry> windows;
};

Table& TheTable()
{
    static Table table;
    return table;
}

}  // namespace

HWND CWndTable::Add(CMsgWnd* pWnd, std::shared_ptr<CThreadQueue> queue)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    do {
        ++t.lastId;  // 0 is the null handle; after 2^32 windows the oldest live ids are skipped
    } while (t.lastId == 0 || t.windows.count(t.lastId) != 0);
    t.windows.emplace(t.lastId, Entry{pWnd, std::move(queue)});
    return HWNDFromId(t.lastId);
}

bool CWndTable::Remove(HWND hWnd)
{
    std::shared_ptr<CThreadQueue> last;  // released outside the lock
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.windows.find(HWNDToId(hWnd));
    if (it == t.windows.end())
        return false;
    last = std::move(it->second.queue);
    t.windows.erase(it);
    return true;
}

bool CWndTable::Find(HWND hWnd, Entry* out)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.windows.find(HWNDToId(hWnd));
    if (it == t.windows.end())
        return false;
    *out = it->second;
    return true;
}

CMsgWnd* CWndTable::FindOnThread(HWND hWnd, const CThreadQueue* queue)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.windows.find(HWNDToId(hWnd));
    if (it == t.windows.end() || it->second.queue.get() != queue)
        return nullptr;
    return it->second.pWnd;
}

std::vector<HWND> CWndTable::RemoveAllOf(const CThreadQueue* queue)
{
    std::vector<std::shared_ptr<CThreadQueue>> last;
    std::vector<HWND> removed;
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    for (auto it = t.windows.begin(); it != t.windows.end();) {
        if (it->second.queue.get() == queue) {
            removed.push_back(HWNDFromId(it->first));
            last.push_back(std::move(it->second.queue));
            it = t.windows.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}
