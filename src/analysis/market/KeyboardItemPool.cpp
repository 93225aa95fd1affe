#include "analysis/market/KeyboardItemPool.h"

#include <memory>
#include <vector>

#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

constexpr size_t kPoolGrowth = 300;

std::vector<std::unique_ptr<tagKEYBD_ITEM>>& Pool()
{
    static std::vector<std::unique_ptr<tagKEYBD_ITEM>> pool;
    return pool;
}

// The pool goes after the frame and every wizard window with it.
bool JoinExit()
{
    return AddStartupStep("keyboard wizard: rows", EStartupPlace::kImageLists, [] {}, FreeKeyboardItems);
}

}  // namespace

tagKEYBD_ITEM* NewKeyboardItem(int& taken)
{
    std::vector<std::unique_ptr<tagKEYBD_ITEM>>& pool = Pool();
    if (pool.empty()) pool.reserve(kPoolGrowth);
    if (taken < 0) taken = 0;
    if (static_cast<size_t>(taken) >= pool.size()) {
        pool.push_back(std::make_unique<tagKEYBD_ITEM>());
        taken = static_cast<int>(pool.size());
        return pool.back().get();
    }
    tagKEYBD_ITEM* item = pool[static_cast<size_t>(taken++)].get();
    item->Reset();
    return item;
}

void FreeKeyboardItems()
{
    Pool().clear();
    Pool().shrink_to_fit();
}

int GetKeyboardItemPoolSize()
{
    return static_cast<int>(Pool().size());
}

// Nothing calls this part of the file at start-up: the library's link option keeps it.
extern "C" const bool lanwisp_keyboard_item_pool = JoinExit();
