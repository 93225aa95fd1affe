// CMenuData: the items of one menu behind an HMENU (a menu bar or a pop-up). Menus are our own
// model, turned into Qt menus only when shown, so the program can change them freely until then.
// A handle is an id in a table; a stale one finds nothing. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiTypes.h"

class CMenu;

struct tagMENU_ITEM {
    UINT nFlags = 0;  // MF_* state and type bits (MF_POPUP, MF_SEPARATOR, MF_CHECKED, ...)
    UINT nID = 0;
    std::string strText;
    HMENU hSubMenu = nullptr;
};

class CMenuData {
public:
    static HMENU Create(bool bPopup);
    // Null for an unknown handle.
    static CMenuData* Find(HMENU hMenu);
    // Destroys the menu and its pop-ups; false for an unknown handle.
    static bool Destroy(HMENU hMenu);

    // The index of the item: by position, or by command (searched in the pop-ups too, where
    // *ppOwner tells which menu holds it). -1 when there is none.
    int Locate(UINT nItem, UINT nFlags, CMenuData** ppOwner);

    // A wrapper that lasts as long as the menu and owns nothing.
    CMenu* Wrapper();

    std::vector<tagMENU_ITEM> items;
    bool bPopup = false;
    HMENU hMenu = nullptr;

private:
    std::unique_ptr<CMenu> m_pWrapper;
};
