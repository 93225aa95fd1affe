// CStkListCtrl: the context menu, the sheet tabs' block menus and the block chosen from them.
#include <string>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "quotelist/QuoteListTools.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/SheetAlpha.h"
#include "quotelist/SheetNotify.h"
#include "quotelist/StkListCtrl.h"
#include "res/QuoteListRes.h"

namespace {

// Blocks of these kinds stand in for others in the menus and are never listed.
constexpr int kHiddenBlockKinds[] = {12, 13};
constexpr int kMenuColumn = 20;         // a menu column's items
constexpr int kLongTypeColumn = 30;     // ... in a type of many blocks, until its first group
// Compared with greater than: a type of 100 blocks still has the short columns, one of 101 the
// long ones.
constexpr int kLongTypeBlocks = 100;

void Grey(CMenu& popup, std::initializer_list<UINT> ids)
{
    for (UINT id : ids) popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

bool IsHiddenBlock(const CStkBlock& block)
{
    for (int kind : kHiddenBlockKinds)
        if (block.GetKind() == kind) return true;
    return false;
}

// The flag that starts a new menu column before every entry whose number divides evenly: with 20
// to a column, before entries 20, 40 and 60, counted from zero. Entry 0 is excluded, as it would
// otherwise break before the first item.
UINT BreakAt(int entry, int column)
{
    return entry > 0 && entry % column == 0 ? MF_MENUBREAK : 0;
}

}  // namespace

CStkType* CStkListCtrl::ShownNode() const
{
    return m_pTable != nullptr ? m_pTable->GetShownNode() : nullptr;
}

CStkBlock* CStkListCtrl::ShownBlock() const
{
    return m_pTable != nullptr ? m_pTable->GetShownBlock() : nullptr;
}

// With no table or no shown node the answer is -1, so callers can compare kinds without testing a
// pointer first.
int CStkListCtrl::ShownNodeKind() const
{
    const CStkType* node = ShownNode();
    return node != nullptr ? node->GetKind() : -1;
}

int CStkListCtrl::ShownBlockKind() const
{
    const CStkBlock* block = ShownBlock();
    return block != nullptr ? block->GetKind() : -1;
}

// Blocks whose members the user keeps by hand: the categories, system and custom blocks.
bool CStkListCtrl::IsEditableKind(int kind)
{
    // The lower bound matters: it keeps out the -1 that stands for no shown block.
    return (kind >= 0 && kind <= 3) || kind == STK_TYPE_SYSTEM || kind == STK_TYPE_CUSTOM;
}

// The first and the third block of the system type hold screening results.
bool CStkListCtrl::IsScreeningBlock(const CStkBlock* block) const
{
    const CStkData* store = GetStkData();
    const CStkType* system = store != nullptr ? store->GetSystemType() : nullptr;
    // Blocks are compared by address, not by kind. The null test comes first, because a missing
    // system block would otherwise equal a missing shown block.
    return block != nullptr && system != nullptr && (system->GetBlock(0) == block || system->GetBlock(2) == block);
}

// The menu is loaded afresh for each call, so the removals, new texts and greying below start from
// the resource each time. The popup is a part of the given menu, which must therefore outlive the
// tracking.
CMenu* CStkListCtrl::PrepareContextMenu(CMenu& menu)
{
    if (!menu.LoadMenu(IDR_QUOTE_LIST_MENU)) return nullptr;
    const int blockKind = ShownBlockKind();
    // The reverse of what OnCommand does with these ids: column set 2 checks the item
    // ID_LIST_COLUMN_SET_FIRST + 2.
    const UINT setItem = ID_LIST_COLUMN_SET_FIRST + static_cast<UINT>(m_pTable != nullptr ? m_pTable->GetColumnSet() : 0);
    if (blockKind == STK_TYPE_CUSTOM_INDEX || blockKind == STK_TYPE_CUSTOM_INDEX_OTHER) {
        CMenu* popup = menu.GetSubMenu(kQuoteListIndexMenu);
        popup->CheckMenuItem(setItem, MF_BYCOMMAND | MF_CHECKED);
        if (!CQuoteListTools::Get().editCustomIndex) Grey(*popup, {ID_LIST_EDIT_INDEX});
        return popup;
    }
    CMenu* popup = menu.GetSubMenu(kQuoteListBlockMenu);
    const CQuoteListTools& tools = CQuoteListTools::Get();
    // The finance and issue tools have no other way in: offered once their owners installed them.
    if (!tools.importF10Finance) popup->RemoveMenu(ID_LIST_IMPORT_F10, MF_BYCOMMAND);
    if (!tools.editIssuePrice) popup->RemoveMenu(ID_LIST_ISSUE_PRICE, MF_BYCOMMAND);
    if (!tools.editFinance) popup->RemoveMenu(ID_LIST_EDIT_FINANCE, MF_BYCOMMAND);
    const int nodeKind = ShownNodeKind();
    if (nodeKind == STK_TYPE_MARKET) {
        Grey(*popup, {ID_LIST_WIZARD_ADDS, ID_LIST_MOVE_TOP});
        // ModifyMenu replaces the item's state along with its text, so the grey flag has to be
        // given here again.
        popup->ModifyMenu(ID_LIST_REMOVE, MF_BYCOMMAND | MF_STRING | MF_GRAYED, ID_LIST_REMOVE, "移除股票");
    } else {
        // This call leaves the item enabled, so the greying below must come after it.
        popup->ModifyMenu(ID_LIST_REMOVE, MF_BYCOMMAND | MF_STRING, ID_LIST_REMOVE, "從板塊中移除股票");
        // The node is tested beside the block, since IsEditableKind sees only the block's kind.
        // RemoveSelected refuses category nodes too, so menu and command agree.
        if (nodeKind == STK_TYPE_CATEGORY || !IsEditableKind(blockKind))
            Grey(*popup, {ID_LIST_WIZARD_ADDS, ID_LIST_MOVE_TOP, ID_LIST_REMOVE});
    }
    if (m_bWizardAdds) popup->CheckMenuItem(ID_LIST_WIZARD_ADDS, MF_BYCOMMAND | MF_CHECKED);
    const CStkBlock* block = ShownBlock();
    // The text names what a click will do, not the present state: a hot block offers to be taken
    // off, as ToggleHotBlock reverses the flag.
    popup->ModifyMenu(ID_LIST_TOGGLE_HOT, MF_BYCOMMAND | MF_STRING, ID_LIST_TOGGLE_HOT,
                      block != nullptr && block->IsHot() ? "取消常用板塊" : "設為常用板塊");
    if (!IsScreeningBlock(block)) Grey(*popup, {ID_LIST_SAVE_RESULT});
    popup->CheckMenuItem(setItem, MF_BYCOMMAND | MF_CHECKED);
    if (!tools.showBlockLinks) Grey(*popup, {ID_LIST_BLOCK_LINKS});
    if (!tools.analyseSample) Grey(*popup, {ID_LIST_SAMPLE_ANALYSIS});
    return popup;
}

void CStkListCtrl::OnContextMenu(CWnd*, CPoint pos)
{
    CPoint client = pos;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    CRect header;
    GetSpHeader().GetWindowRect(&header);
    // The header's height measures both edges. In a client area 400 high with a header of 20, a
    // click above 20 opens nothing, one below 380 belongs to the sheet tabs, and the rest gets the
    // list's menu.
    const int band = header.Height();
    if (client.y < band) return;
    if (client.y > rect.bottom - band) {
        CSheetAlpha* sheets = GetSheetsWnd();
        // HitTest wants the strip's own coordinates, while the menu is placed by the screen
        // position, so a copy is converted and pos stays as it was.
        CPoint inStrip = pos;
        sheets->ScreenToClient(&inStrip);
        const int tab = sheets->HitTest(inStrip);
        CMenu menu;
        // Aligned at its bottom, the menu opens upwards from the strip at the lower edge. Its
        // commands come back to this window's OnCommand.
        if (tab >= 0 && BuildBlockMenu(menu, tab)) menu.TrackPopupMenu(TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
        return;
    }
    CMenu menu;
    if (CMenu* popup = PrepareContextMenu(menu)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
}

// A click on a tab's edge opens the same block menu as a right click on the tab. The position
// arrives in screen coordinates, so nothing is converted; other notifications are ignored.
LRESULT CStkListCtrl::OnSheetBlockSelect(WPARAM, LPARAM lParam)
{
    const auto* notify = reinterpret_cast<const SheetNotify*>(lParam);
    if (notify == nullptr || notify->hdr.code != SHEET_TAB_EDGE_CLICK) return 0;
    CMenu menu;
    if (BuildBlockMenu(menu, notify->nNewIndex))
        menu.TrackPopupMenu(TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, notify->ptScreen.x, notify->ptScreen.y, this);
    return 0;
}

// The type a tab stands for; null for the trailing and the other-markets tab.
CStkType* CStkListCtrl::TypeOfTab(int tab) const
{
    const CStkData* store = GetStkData();
    if (store == nullptr || m_pTable == nullptr || tab >= m_pTable->GetTrailingTab()) return nullptr;
    const int others = store->GetOtherMarketCount();
    const int othersTab = m_pTable->GetOtherMarketsTab();
    if (others > 0 && othersTab >= 0) {
        if (tab == othersTab) return nullptr;
        // The other markets share one tab, so later tabs lag behind the type numbers. With 3 other
        // markets on tab 2, that tab stands for types 2 to 4, and tab 3 for type 3 + 3 - 1 = 5.
        if (tab > othersTab) return store->GetType(tab + others - 1);
    }
    return store->GetType(tab);
}

bool CStkListCtrl::BuildBlockMenu(CMenu& menu, int tab)
{
    // Remembered because a chosen command carries only a number: ShowChosenBlock needs the tab to
    // know which type, and which way of numbering, it belongs to.
    m_nSheetMenuTab = tab;
    const CStkData* store = GetStkData();
    if (store == nullptr || m_pTable == nullptr || !menu.CreatePopupMenu()) return false;
    const int markets = store->GetMarketCount();
    const int others = store->GetOtherMarketCount();
    if (tab == m_pTable->GetTrailingTab()) {
        // The trailing tab gathers the types after the markets and the extra types: with 5
        // markets, 4 extra types and 12 types in all, types 9 to 11.
        for (int t = markets + store->GetExtraTypeCount(); t < store->GetTypeCount(); ++t) AppendTypeMenu(menu, *store->GetType(t));
    } else if (others > 0 && tab == m_pTable->GetOtherMarketsTab()) {
        // The other markets are the last of the markets: 3 others among 5 markets are types 2 to
        // 4.
        for (int t = markets - others; t < markets; ++t) AppendTypeMenu(menu, *store->GetType(t));
    } else if (const CStkType* type = TypeOfTab(tab)) {
        int listed = 0;
        for (int b = 0; b < type->GetBlockCount(); ++b) {
            const CStkBlock* block = type->GetBlock(b);
            if (IsHiddenBlock(*block)) continue;
            // Two counters on purpose: the column breaks follow the items listed, the id the
            // block's place in the type. A hidden block thus leaves a gap in the ids, and
            // ShowChosenBlock still finds the right block by its place.
            menu.AppendMenu(MF_STRING | BreakAt(listed++, kMenuColumn), ID_LIST_BLOCK_FIRST + static_cast<UINT>(b),
                            block->GetName().c_str());
        }
    }
    // An empty menu counts as failure, so callers don't track one without items.
    return menu.GetMenuItemCount() > 0;
}

// The type's blocks in order, by their serials (unique over the types of one menu);
// neighbours of one group name go into a submenu of that name.
void CStkListCtrl::AppendTypeMenu(CMenu& menu, const CStkType& type) const
{
    auto* sub = new CMenu;
    sub->CreatePopupMenu();
    // Fixed for the whole type; the column length can still change once, when the first group
    // appears.
    const bool longType = type.GetBlockCount() > kLongTypeBlocks;
    bool grouped = false;
    CMenu* group = nullptr;
    std::string groupName;
    int entry = 0;
    for (int b = 0; b < type.GetBlockCount(); ++b) {
        const CStkBlock* block = type.GetBlock(b);
        const UINT id = ID_LIST_BLOCK_FIRST + static_cast<UINT>(block->GetSerial());
        if (!block->m_strGroup.empty()) {
            // Only neighbours share a submenu. Blocks grouped A, A, none, A give two submenus
            // named A with an item between them, because an ungrouped block closes the open group.
            if (group == nullptr || block->m_strGroup != groupName) {
                grouped = true;
                group = new CMenu;
                group->CreatePopupMenu();
                groupName = block->m_strGroup;
                // The empty submenu is attached first and filled afterwards. Detach leaves its
                // handle to the parent menu, so deleting the wrapper doesn't destroy it.
                sub->AppendMenu(MF_POPUP | BreakAt(entry++, kMenuColumn), reinterpret_cast<UINT_PTR>(group->Detach()),
                                groupName.c_str());
                delete group;
                // Fetched back from the parent, which owns it: from here on the pointer must not
                // be deleted. The group is the item just appended, hence the last one.
                group = sub->GetSubMenu(sub->GetMenuItemCount() - 1);
            }
            // Items inside a group get no column breaks and aren't counted; the whole group is a
            // single entry of the type's menu.
            group->AppendMenu(MF_STRING, id, block->GetName().c_str());
            continue;
        }
        group = nullptr;
        // With 120 ungrouped blocks the columns break at entries 30, 60 and 90. Once a group has
        // appeared, the following entries break at multiples of 20.
        const int column = longType && !grouped ? kLongTypeColumn : kMenuColumn;
        sub->AppendMenu(MF_STRING | BreakAt(entry++, column), id, block->GetName().c_str());
    }
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub->Detach()), type.GetName().c_str());
    delete sub;
}

// The number means what BuildBlockMenu put into the ids for the remembered tab: a serial for the
// two tabs that gather several types, a block's place for a tab of one type. The two must be
// changed together.
void CStkListCtrl::ShowChosenBlock(int index)
{
    CStkData* store = GetStkData();
    if (store == nullptr || m_pTable == nullptr) return;
    CStkType* type = nullptr;
    CStkBlock* block = nullptr;
    const bool trailing = m_nSheetMenuTab == m_pTable->GetTrailingTab();
    const bool others = store->GetOtherMarketCount() > 0 && m_nSheetMenuTab == m_pTable->GetOtherMarketsTab();
    if (trailing || others)
        store->FindBlockBySerial(index, others, type, block);
    else if ((type = TypeOfTab(m_nSheetMenuTab)) != nullptr)
        block = type->GetBlock(index);
    // A number that leads to no type or no block leaves the table showing what it did.
    if (type != nullptr && block != nullptr) m_pTable->SelectBlock(type, block);
}
