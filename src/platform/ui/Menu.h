// CMenu: a menu bar or pop-up menu, loaded from the resource tables or built by hand, with the
// Windows menu calls (items by position or by command; "&" marks mnemonics, "\t" starts the
// accelerator text). The object destroys the menu it created or loaded, unless detached;
// FromHandle gives a wrapper that owns nothing. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiTypes.h"

class CWnd;
class CMenuData;
struct tagMENU_ITEM;

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)

public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // The menu resource of that number; FALSE when there is none.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // Null for an unknown handle.
    static CMenu* FromHandle(HMENU hMenu);

    // nIDNewItem is the pop-up's HMENU for MF_POPUP.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // RemoveMenu keeps a removed pop-up alive (the caller owns it); DeleteMenu destroys it.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // The previous MF_CHECKED / MF_GRAYED state, or (UINT)-1 when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);

    int GetMenuItemCount() const;
    // 0 for a separator, (UINT)-1 for a pop-up or a position past the end.
    UINT GetMenuItemID(int nPos) const;
    // The item's MF_* flags (a pop-up's with its item count in the high byte); (UINT)-1 when none.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, std::string& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;

    // Shows the pop-up at (x, y) on the screen (TPM_* alignment) and waits for the choice: the
    // command is posted to pWnd as WM_COMMAND, or returned with TPM_RETURNCMD (0 when
    // cancelled). pWnd gets WM_INITMENUPOPUP for each pop-up before it opens (not with
    // TPM_NONOTIFY).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    HMENU m_hMenu = nullptr;

private:
    friend class CMenuData;
    CMenuData* Data() const;
    // The item by position or command (in the pop-ups too), with the menu that holds it.
    tagMENU_ITEM* Item(UINT nItem, UINT nFlags, CMenuData** ppOwner, int* pIndex) const;
    // Sets the bits of mask from nFlags; the bits before, or (UINT)-1 when there is no item.
    UINT ChangeFlags(UINT nItem, UINT nFlags, UINT mask);
    bool m_bOwnsMenu = true;
};

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, LPCRECT prcRect);
