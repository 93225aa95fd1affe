/*
 * Implements menus as plain data behind handles and shows pop-ups through a temporary QMenu. A
 * CMenu holds only a handle and looks up its CMenuData on each call, so a handle whose data is
 * gone makes the call fail instead of leaving a stale pointer. Item finds an entry by command or
 * position for the methods that read or change one, and MakeItem builds the entries for both code
 * and resources. Submenus are handles stored in their parent's items, so removing an item and
 * destroying its submenu are separate acts.
 */
#include "platform/ui/Menu.h"

#include <QMenu>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/res/ResModule.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MenuRenderer.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);
// Flags that say how to find an item, not what it is.
constexpr UINT kLookupFlags = MF_BYPOSITION;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// For a pop-up, nIDNewItem carries the submenu's handle instead of a command id. A separator
// returns early and keeps neither id nor text.
tagMENU_ITEM MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    tagMENU_ITEM item;
    item.nFlags = nFlags & ~kLookupFlags;
    if ((nFlags & MF_SEPARATOR) != 0)
        return item;
    if ((nFlags & MF_POPUP) != 0) {
        item.hSubMenu = reinterpret_cast<HMENU>(nIDNewItem);
        // A menu made by CreateMenu becomes a pop-up once it is hung under an item.
        if (CMenuData* sub = CMenuData::Find(item.hSubMenu))
            sub->bPopup = true;
    } else {
        item.nID = static_cast<UINT>(nIDNewItem);
    }
    item.strText = lpszNewItem != nullptr ? lpszNewItem : "";
    return item;
}

// Builds a menu from the flat resource list: each pop-up's items follow it, one level deeper.
void BuildFromResource(CMenuData& root, const tagMENU_RES& res)
{
    // The last element is the menu now being filled. For File (level 0), Open (level 1), Edit
    // (level 0): File pushes its submenu, Open goes into that, and Edit cuts the list back to the
    // root.
    std::vector<CMenuData*> levels{&root};
    for (const tagMENU_RES_ITEM& entry : res.items) {
        if (entry.level >= levels.size())
            continue;  // a level without a pop-up above it
        levels.resize(entry.level + 1u);
        CMenuData* parent = levels.back();
        UINT_PTR id = entry.id;
        if ((entry.flags & MF_POPUP) != 0)
            id = reinterpret_cast<UINT_PTR>(CMenuData::Create(true));
        parent->items.push_back(MakeItem(entry.flags, id, entry.text));
        if ((entry.flags & MF_POPUP) != 0)
            levels.push_back(CMenuData::Find(reinterpret_cast<HMENU>(id)));
    }
}

}  // namespace

CMenu::~CMenu()
{
    // A wrapper that does not own its menu leaves it alive.
    if (m_bOwnsMenu && m_hMenu != nullptr)
        DestroyMenu();
}

CMenuData* CMenu::Data() const
{
    return CMenuData::Find(m_hMenu);
}

// Returns null when this menu has no data or the item is not found, and then leaves the out
// parameters untouched. The pointer goes into the owner's item vector, so adding or removing items
// there makes it invalid.
tagMENU_ITEM* CMenu::Item(UINT nItem, UINT nFlags, CMenuData** ppOwner, int* pIndex) const
{
    CMenuData* data = Data();
    CMenuData* owner = nullptr;
    const int index = data != nullptr ? data->Locate(nItem, nFlags, &owner) : -1;
    if (index < 0)
        return nullptr;
    if (ppOwner != nullptr)
        *ppOwner = owner;
    if (pIndex != nullptr)
        *pIndex = index;
    return &owner->items[static_cast<size_t>(index)];
}

// Changes only the bits in mask and returns their former values. A missing item gives kNoItem,
// which callers must tell apart from a former state of 0.
UINT CMenu::ChangeFlags(UINT nItem, UINT nFlags, UINT mask)
{
    tagMENU_ITEM* item = Item(nItem, nFlags, nullptr, nullptr);
    if (item == nullptr)
        return kNoItem;
    const UINT previous = item->nFlags & mask;
    item->nFlags = (item->nFlags & ~mask) | (nFlags & mask);
    return previous;
}

BOOL CMenu::CreateMenu()
{
    return Attach(CMenuData::Create(false));
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(CMenuData::Create(true));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const tagMENU_RES* res = FindMenuResource(nIDResource);
    if (res == nullptr)
        return FALSE;
    const HMENU hMenu = CMenuData::Create(false);
    // The new menu is complete before Attach destroys one already owned, and a missing resource
    // has returned earlier, so a failed load keeps the current menu.
    BuildFromResource(*CMenuData::Find(hMenu), *res);
    return Attach(hMenu);
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    const HMENU hMenu = m_hMenu;
    // Cleared first, so this object no longer holds the handle whatever Destroy returns.
    m_hMenu = nullptr;
    return CMenuData::Destroy(hMenu) ? TRUE : FALSE;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == nullptr || CMenuData::Find(hMenu) == nullptr)
        return FALSE;
    // Attaching the handle already held must not destroy it, hence the last comparison.
    if (m_bOwnsMenu && m_hMenu != nullptr && m_hMenu != hMenu)
        DestroyMenu();
    m_hMenu = hMenu;
    return TRUE;
}

// Gives up the handle without destroying the menu; from here on the caller has to see to it.
HMENU CMenu::Detach()
{
    const HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    return hMenu;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    CMenuData* data = CMenuData::Find(hMenu);
    return data != nullptr ? data->Wrapper() : nullptr;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    CMenuData* data = Data();
    if (data == nullptr)
        return FALSE;
    data->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    CMenuData* data = Data();
    if (data == nullptr)
        return FALSE;
    // A position at or past the end appends: position 5 in a menu of three items adds a fourth. A
    // command id that is not found fails instead.
    if ((nFlags & MF_BYPOSITION) != 0 && nPosition >= data->items.size()) {
        data->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
        return TRUE;
    }
    CMenuData* owner = nullptr;
    const int index = data->Locate(nPosition, nFlags, &owner);
    if (index < 0)
        return FALSE;
    // The new item goes before the found one, in the menu that Locate reports as its owner.
    owner->items.insert(owner->items.begin() + index, MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    tagMENU_ITEM* item = Item(nPosition, nFlags, nullptr, nullptr);
    if (item == nullptr)
        return FALSE;
    // The old submenu's handle is saved because the assignment overwrites it. It is destroyed only
    // if the new item does not carry the same one.
    const HMENU hOldSub = item->hSubMenu;
    *item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    if (hOldSub != nullptr && hOldSub != item->hSubMenu)
        CMenuData::Destroy(hOldSub);
    return TRUE;
}

// Takes the item out but leaves its submenu alive, so the caller can still use the handle;
// DeleteMenu destroys it as well.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    CMenuData* owner = nullptr;
    int index = -1;
    if (Item(nPosition, nFlags, &owner, &index) == nullptr)
        return FALSE;
    owner->items.erase(owner->items.begin() + index);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    const tagMENU_ITEM* item = Item(nPosition, nFlags, nullptr, nullptr);
    // Read before RemoveMenu, which erases the item that this pointer refers to.
    const HMENU hSub = item != nullptr ? item->hSubMenu : nullptr;
    if (!RemoveMenu(nPosition, nFlags))
        return FALSE;
    if (hSub != nullptr)
        CMenuData::Destroy(hSub);
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ChangeFlags(nIDCheckItem, nCheck, MF_CHECKED);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ChangeFlags(nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

// Marks one item of a range and clears the others. With ids 10 to 12 and 11 chosen, 11 gets the
// check and the radio mark while 10 and 12 lose both. Items outside the range and those with
// submenus are left alone.
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    CMenuData* data = Data();
    CMenuData* owner = nullptr;
    if (data == nullptr || data->Locate(nIDItem, nFlags, &owner) < 0)
        return FALSE;
    for (size_t i = 0; i < owner->items.size(); ++i) {
        tagMENU_ITEM& item = owner->items[i];
        // The range is compared with positions or with ids, as nFlags says, so all three bounds
        // must be of the same kind.
        const UINT key = (nFlags & MF_BYPOSITION) != 0 ? static_cast<UINT>(i) : item.nID;
        if (key < nIDFirst || key > nIDLast || item.hSubMenu != nullptr)
            continue;
        const bool on = key == nIDItem;
        item.nFlags = (item.nFlags & ~(MF_CHECKED | MFT_RADIOCHECK)) | (on ? MF_CHECKED | MFT_RADIOCHECK : 0);
    }
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    const CMenuData* data = Data();
    return data != nullptr ? static_cast<int>(data->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    const CMenuData* data = Data();
    if (data == nullptr || nPos < 0 || nPos >= static_cast<int>(data->items.size()))
        return kNoItem;
    const tagMENU_ITEM& item = data->items[static_cast<size_t>(nPos)];
    // An item with a submenu has no command id, while a separator gives 0.
    if (item.hSubMenu != nullptr)
        return kNoItem;
    return (item.nFlags & MF_SEPARATOR) != 0 ? 0 : item.nID;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const tagMENU_ITEM* item = Item(nID, nFlags, nullptr, nullptr);
    if (item == nullptr)
        return kNoItem;
    // For a submenu the item count sits above the low byte: three items under a checked entry give
    // 0x318, that is 0x300, MF_POPUP 0x10 and MF_CHECKED 0x8.
    if (const CMenuData* sub = CMenuData::Find(item->hSubMenu))
        return (static_cast<UINT>(sub->items.size()) << 8) | (item->nFlags & 0xFF) | MF_POPUP;
    return item->nFlags;
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    std::string text;
    const int length = GetMenuString(nIDItem, text, nFlags);
    // Without a usable buffer this returns the full length, so a caller can ask for the size first
    // and add one for the terminator.
    if (lpString == nullptr || nMaxCount <= 0)
        return length;
    // One place is kept for the terminator: "Open" with nMaxCount 3 copies "Op" and returns 2.
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(nMaxCount - 1));
    std::memcpy(lpString, text.data(), n);
    lpString[n] = '\0';
    return static_cast<int>(n);
}

int CMenu::GetMenuString(UINT nIDItem, std::string& rString, UINT nFlags) const
{
    const tagMENU_ITEM* item = Item(nIDItem, nFlags, nullptr, nullptr);
    rString = item != nullptr ? item->strText : std::string();
    return static_cast<int>(rString.size());
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    const CMenuData* data = Data();
    if (data == nullptr || nPos < 0 || nPos >= static_cast<int>(data->items.size()))
        return nullptr;
    return FromHandle(data->items[static_cast<size_t>(nPos)].hSubMenu);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}

// Runs the menu until it closes. With TPM_RETURNCMD the result is the chosen command, 0 if none;
// otherwise it only says that the menu was shown, and the command is posted to hWnd.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, LPCRECT)
{
    if (CMenuData::Find(hMenu) == nullptr)
        return FALSE;
    const bool notify = (uFlags & TPM_NONOTIFY) == 0;
    if (notify)
        ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    // The window may change or destroy the menu while handling WM_INITMENUPOPUP, so the handle is
    // looked up again before the menu is filled.
    if (CMenuData::Find(hMenu) == nullptr)
        return FALSE;
    QMenu menu;
    CMenuRenderer::Fill(&menu, hMenu, hWnd, nullptr, notify);
    // The size is known only after filling, and the alignment needs it: right-aligned at x = 500,
    // a menu 120 wide starts at 380.
    const QSize size = menu.sizeHint();
    QPoint pos(x, y);
    if ((uFlags & TPM_RIGHTALIGN) != 0)
        pos.rx() -= size.width();
    else if ((uFlags & TPM_CENTERALIGN) != 0)
        pos.rx() -= size.width() / 2;
    if ((uFlags & TPM_BOTTOMALIGN) != 0)
        pos.ry() -= size.height();
    else if ((uFlags & TPM_VCENTERALIGN) != 0)
        pos.ry() -= size.height() / 2;
    // An item chosen by its action (not by a click) reaches exec's caller through triggered().
    const QAction* triggered = nullptr;
    QObject::connect(&menu, &QMenu::triggered, &menu, [&triggered](QAction* action) { triggered = action; });
    const QAction* chosen = menu.exec(pos);
    if (chosen == nullptr)
        chosen = triggered;
    const UINT nID = chosen != nullptr ? CMenuRenderer::CommandOf(chosen) : 0;
    if ((uFlags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(nID);
    // Posted, not sent, so the command runs from the message queue after this call has moved on,
    // not inside it. TPM_NONOTIFY suppresses it along with WM_INITMENUPOPUP.
    if (nID != 0 && notify)
        ::PostMessage(hWnd, WM_COMMAND, nID, 0);
    return TRUE;
}
