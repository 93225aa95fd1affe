/*
 * Holds the list of resource modules behind one mutex and looks records up by kind and id. The
 * typed finders all go through one template, which walks a snapshot of the search order.
 */
#include "platform/res/ResModule.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct ModuleList {
    std::mutex mutex;
    const tagRES_MODULE* builtIn = nullptr;
    std::vector<const tagRES_MODULE*> added;  // newest last
};

// Created on first use, so modules can also be added while other static objects are being
// initialised.
ModuleList& Modules()
{
    static ModuleList list;
    return list;
}

// The modules in search order: the added ones newest first, then the built-in one.
std::vector<const tagRES_MODULE*> SearchOrder(bool builtIn)
{
    // Returns a copy, so the lock is held just while the pointers are collected and the search
    // itself runs without it.
    ModuleList& list = Modules();
    std::lock_guard lock(list.mutex);
    std::vector<const tagRES_MODULE*> order(list.added.rbegin(), list.added.rend());
    if (builtIn && list.builtIn != nullptr)
        order.push_back(list.builtIn);
    return order;
}

// The member pointer picks which table of a module is searched, so one loop serves all kinds. The
// result points into the module and is valid as long as that table lives.
template <typename Record, typename Member>
const Record* FindIn(Member member, UINT id, bool builtIn = true)
{
    for (const tagRES_MODULE* module : SearchOrder(builtIn)) {
        for (const Record& record : module->*member) {
            if (record.id == id)
                return &record;
        }
    }
    return nullptr;
}

}  // namespace

void AddResourceModule(const tagRES_MODULE* module)
{
    if (module == nullptr)
        return;
    std::lock_guard lock(Modules().mutex);
    Modules().added.push_back(module);
}

void RemoveResourceModule(const tagRES_MODULE* module)
{
    std::lock_guard lock(Modules().mutex);
    auto& added = Modules().added;
    // Takes out every entry of this module, so one call undoes several additions.
    added.erase(std::remove(added.begin(), added.end(), module), added.end());
}

const tagRES_MODULE* SetBuiltInResources(const tagRES_MODULE* module)
{
    std::lock_guard lock(Modules().mutex);
    return std::exchange(Modules().builtIn, module);
}

const tagRES_MODULE& GetBuiltInResources()
{
    // Static, because callers get a reference that must outlive the call.
    static const tagRES_MODULE none{"none", {}, {}, {}, {}, {}, {}, {}};
    std::lock_guard lock(Modules().mutex);
    return Modules().builtIn != nullptr ? *Modules().builtIn : none;
}

const tagMENU_RES* FindMenuResource(UINT id)
{
    return FindIn<tagMENU_RES>(&tagRES_MODULE::menus, id);
}

const tagACCEL_RES* FindAcceleratorResource(UINT id)
{
    return FindIn<tagACCEL_RES>(&tagRES_MODULE::accelerators, id);
}

const tagTOOLBAR_RES* FindToolBarResource(UINT id)
{
    return FindIn<tagTOOLBAR_RES>(&tagRES_MODULE::toolbars, id);
}

const tagBITMAP_RES* FindBitmapResource(UINT id)
{
    return FindIn<tagBITMAP_RES>(&tagRES_MODULE::bitmaps, id);
}

const tagBITMAP_RES* FindIconResource(UINT id)
{
    return FindIn<tagBITMAP_RES>(&tagRES_MODULE::icons, id);
}

const tagCURSOR_RES* FindCursorResource(UINT id)
{
    return FindIn<tagCURSOR_RES>(&tagRES_MODULE::cursors, id);
}

const char* FindModuleString(UINT id)
{
    // The built-in module is left out: LoadString asks for the program's strings separately,
    // through ResString.
    const tagRES_STRING* entry = FindIn<tagRES_STRING>(&tagRES_MODULE::strings, id, false);
    return entry != nullptr ? entry->text : nullptr;
}
