/*
 * Keeps the menus in one table keyed by a number that itself serves as the HMENU. An item refers
 * to its pop-up only by handle, so Destroy and Locate go down a menu tree by looking each handle
 * up in the table again.
 */
#include "platform/ui/MenuData.h"

#include <unordered_map>

#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"

namespace {

struct Table {
    std::unordered_map<UINT_PTR, std::unique_ptr<CMenuData>> menus;
    // Starts at 1 so that no handle is null, and only counts up, so the handle of a destroyed menu
    // is not given out again.
    UINT_PTR next = 1;
};

Table& Get()
{
    static Table table;
    return table;
}

}  // namespace

HMENU CMenuData::Create(bool bPopup)
{
    Table& table = Get();
    const UINT_PTR id = table.next++;
    auto data = std::make_unique<CMenuData>();
    data->bPopup = bPopup;
    data->hMenu = reinterpret_cast<HMENU>(id);
    table.menus[id] = std::move(data);
    return reinterpret_cast<HMENU>(id);
}

CMenuData* CMenuData::Find(HMENU hMenu)
{
    const auto& menus = Get().menus;
    const auto it = menus.find(reinterpret_cast<UINT_PTR>(hMenu));
    return it != menus.end() ? it->second.get() : nullptr;
}

bool CMenuData::Destroy(HMENU hMenu)
{
    auto& menus = Get().menus;
    const auto it = menus.find(reinterpret_cast<UINT_PTR>(hMenu));
    if (it == menus.end())
        return false;
    // Taken out of the table before the pop-ups go: the recursive calls erase from the same map,
    // and a menu reached a second time is no longer found, which ends the recursion.
    std::unique_ptr<CMenuData> data = std::move(it->second);
    menus.erase(it);
    for (const tagMENU_ITEM& item : data->items) {
        if (item.hSubMenu != nullptr)
            Destroy(item.hSubMenu);
    }
    // The wrapper is deleted together with data, so its handle is cleared first and it does not
    // end holding a menu already gone.
    if (data->m_pWrapper)
        data->m_pWrapper->m_hMenu = nullptr;
    return true;
}

int CMenuData::Locate(UINT nItem, UINT nFlags, CMenuData** ppOwner)
{
    *ppOwner = this;
    if ((nFlags & MF_BYPOSITION) != 0)
        return nItem < items.size() ? static_cast<int>(nItem) : -1;
    // This menu's own commands win over those in its pop-ups. Separators and pop-up items are
    // passed over, so ID 0 does not match a separator.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].hSubMenu == nullptr && (items[i].nFlags & MF_SEPARATOR) == 0 && items[i].nID == nItem)
            return static_cast<int>(i);
    }
    for (const tagMENU_ITEM& item : items) {
        CMenuData* sub = item.hSubMenu != nullptr ? Find(item.hSubMenu) : nullptr;
        if (sub == nullptr)
            continue;
        // A failed search leaves *ppOwner at the pop-up, which is why it is set back after the
        // loop.
        const int index = sub->Locate(nItem, nFlags, ppOwner);
        if (index >= 0)
            return index;
    }
    *ppOwner = this;
    return -1;
}

CMenu* CMenuData::Wrapper()
{
    if (!m_pWrapper) {
        m_pWrapper = std::make_unique<CMenu>();
        m_pWrapper->m_hMenu = hMenu;
        m_pWrapper->m_bOwnsMenu = false;
    }
    return m_pWrapper.get();
}
