/*
 * Keeps the blocks in one process-wide table and looks each handle up there instead of using it as
 * an address. The mutex guards the table, not the bytes, so threads that share a block must agree
 * on its use themselves.
 */
#include "platform/ui/GlobalMemory.h"

#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<UINT_PTR, std::unique_ptr<std::vector<BYTE>>> blocks;
    // Starts at 1, since id 0 would read as the null handle that means failure.
    UINT_PTR next = 1;
};

Table& Get()
{
    static Table table;
    return table;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t dwBytes)
{
    if (dwBytes == 0)
        return nullptr;
    std::unique_ptr<std::vector<BYTE>> block;
    try {
        // Made before the lock is taken, so zeroing a large block holds up no other thread.
        block = std::make_unique<std::vector<BYTE>>(dwBytes, BYTE{0});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    Table& table = Get();
    std::lock_guard lock(table.mutex);
    const UINT_PTR id = table.next++;
    table.blocks[id] = std::move(block);
    return reinterpret_cast<HGLOBAL>(id);
}

LPVOID GlobalLock(HGLOBAL hMem)
{
    Table& table = Get();
    std::lock_guard lock(table.mutex);
    const auto it = table.blocks.find(reinterpret_cast<UINT_PTR>(hMem));
    return it != table.blocks.end() ? it->second->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    // Locks are not counted; the answer tells whether the handle is known.
    return GlobalLock(hMem) != nullptr;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    Table& table = Get();
    std::lock_guard lock(table.mutex);
    return table.blocks.erase(reinterpret_cast<UINT_PTR>(hMem)) > 0 ? nullptr : hMem;
}

size_t GlobalSize(HGLOBAL hMem)
{
    Table& table = Get();
    std::lock_guard lock(table.mutex);
    const auto it = table.blocks.find(reinterpret_cast<UINT_PTR>(hMem));
    return it != table.blocks.end() ? it->second->size() : 0;
}
