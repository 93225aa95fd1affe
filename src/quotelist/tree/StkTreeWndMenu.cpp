// The workspace tree's right button (the item's context menu, greyed and worded for the item) and
// the colours of its blocks.
#include "BaseObject/AutoBlockUpdater.h"
#include "BaseObject/CustomIndexEditor.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "platform/gdi/SysColor.h"
#include "platform/res/ResString.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/BlockTreeRes.h"

namespace {

// Kind 35 blocks are kept by screening and the fixed blocks (no serial) by the store: neither
// is edited by hand; only the custom kind takes imports and clearing there.
constexpr int kNoEditBlockKind = 35;
// Used below to let a custom block without a serial keep its import and clear items.
constexpr int kCustomBlockKind = 34;

// Gives the position of the pop-up inside the block tree menu. Kinds without a menu, among them
// the user root, market categories and kNoItem, give -1, which PrepareItemMenu turns into null.
int PopupOfKind(int kind)
{
    switch (kind) {
    case CStkTreeWnd::kMarketBlock: return kBlockTreeMarketMenu;
    case CStkTreeWnd::kCustomIndexOther: return kBlockTreeCustomIndexMenu;
    case CStkTreeWnd::kCustomType: return kBlockTreeCustomMenu;
    case CStkTreeWnd::kOtherBlock:
    case CStkTreeWnd::kCustomBlock:
    case CStkTreeWnd::kUserBlock: return kBlockTreeBlockMenu;
    case CStkTreeWnd::kUserType: return kBlockTreeTypeMenu;
    default: return -1;
    }
}

void Grey(CMenu& popup, std::initializer_list<UINT> ids)
{
    for (UINT id : ids) popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

}  // namespace

CMenu* CStkTreeWnd::PrepareItemMenu(CMenu& menu, HTREEITEM hItem)
{
    const int kind = GetTreeKind(hItem);
    // Trees in the other modes get no menu whatever the item is. A null item has kind 0 and so
    // also leaves at the next line, before its data is read.
    const int position = m_nTreeMode == kWorkspaceTree ? PopupOfKind(kind) : -1;
    if (position < 0 || !menu.LoadMenu(IDR_BLOCK_TREE_MENU)) return nullptr;
    CMenu* popup = menu.GetSubMenu(position);
    // From here on the block is non-null whenever the position is kBlockTreeBlockMenu, because
    // only block kinds map to it.
    const auto* block = kind >= kMarketBlock ? reinterpret_cast<const CStkBlock*>(GetItemData(hItem)) : nullptr;
    // No block of a market has a member list of its own to remove.
    if (kind == kMarketBlock) Grey(*popup, {ID_TREE_REMOVE_BLOCK});
    if (position == kBlockTreeBlockMenu) {
        // For example, a block of kind 34 with serial 0 loses rename, short code, remove and memo
        // but keeps import and clear; one of kind 35 loses all six.
        if (block->GetSerial() == 0 || block->GetKind() == kNoEditBlockKind) {
            Grey(*popup, {ID_TREE_RENAME_BLOCK, ID_TREE_SHORT_CODE, ID_TREE_REMOVE_BLOCK, ID_TREE_BLOCK_MEMO});
            if (block->GetKind() != kCustomBlockKind) Grey(*popup, {ID_TREE_IMPORT_TEXT, ID_TREE_CLEAR_BLOCK});
        }
        // Screening refills automatic blocks; without its updater neither command can run.
        const CAutoBlockUpdater* updater = CAutoBlockUpdater::Get();
        // The null test must come first, as the flags are read through the updater. A block with
        // no update flags loses only the single update, not the update of all blocks.
        if (updater == nullptr || updater->GetAutoUpdateFlags(*block) == 0) Grey(*popup, {ID_TREE_UPDATE_AUTO});
        if (updater == nullptr) Grey(*popup, {ID_TREE_UPDATE_ALL_AUTO});
    }
    if (position == kBlockTreeTypeMenu) Grey(*popup, {ID_TREE_NEW_TYPE, ID_TREE_RENAME_TYPE, ID_TREE_REMOVE_TYPE, ID_TREE_NEW_BLOCK});
    if (position == kBlockTreeCustomIndexMenu && CCustomIndexEditor::Get() == nullptr)
        Grey(*popup, {ID_TREE_NEW_CUSTOM_INDEX});
    // The custom-index pop-up is left out although its item is a block too. The command id stays
    // the same and only the wording follows the block's present mark.
    if (block != nullptr && (position == kBlockTreeMarketMenu || position == kBlockTreeBlockMenu))
        popup->ModifyMenu(ID_TREE_TOGGLE_HOT, MF_BYCOMMAND | MF_STRING, ID_TREE_TOGGLE_HOT,
                          LoadResString(block->IsHot() ? IDS_TREE_UNSET_HOT : IDS_TREE_SET_HOT).c_str());
    return popup;
}

void CStkTreeWnd::OnRButtonDown(UINT, CPoint point)
{
    // Selecting on the press runs HandleSelection through TVN_SELCHANGED, so in the workspace tree
    // a right click also shows the block in the list.
    if (const HTREEITEM hItem = HitTest(point)) SelectItem(hItem);
    Default();
}

void CStkTreeWnd::OnRButtonUp(UINT, CPoint point)
{
    const HTREEITEM hItem = HitTest(point);
    // The released item must be the selected one, so pressing on one item and letting go over
    // another opens no menu.
    if (m_nTreeMode == kWorkspaceTree && hItem != nullptr && hItem == GetSelectedItem()) {
        // Set before the menu opens, because the command handlers act on m_hCurItem, not on the
        // item under the mouse.
        m_hCurItem = hItem;
        CMenu menu;
        if (CMenu* popup = PrepareItemMenu(menu, hItem)) {
            CPoint screen = point;
            ClientToScreen(&screen);
            // The tree is the menu's owner window, so the chosen command reaches its own message
            // map. TrackPopupMenu needs screen coordinates, hence the conversion.
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
    }
    Default();
}

namespace {

// COLORREF stores its bytes as 0x00BBGGRR, so the high byte here is blue and the low byte of the
// next value is red.
constexpr COLORREF kScreeningColor = 0xFF0000;  // blue
constexpr COLORREF kHotColor = 0x0000FF;        // red
constexpr COLORREF kMarkedBack = 0xD9D9D9;
constexpr COLORREF kNoColor = CLR_NONE;

// Screening results carry their condition; the frequently used blocks come next.
COLORREF BlockColor(const CStkBlock& block)
{
    // The two names are tested before the mark, so a block with one of them stays blue even when
    // it is marked as frequently used.
    if (block.GetName() == kSystemBlockNames[0] || block.GetName() == kSystemBlockNames[1]) return kScreeningColor;
    return block.IsHot() ? kHotColor : kNoColor;
}

}  // namespace

void CStkTreeWnd::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Without CDRF_NOTIFYITEMDRAW at this stage the control sends no per-item notifications, and
    // no block would be coloured.
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    // An item with data 0 is the user root, which keeps the default drawing.
    if (cd->nmcd.dwDrawStage != CDDS_ITEMPREPAINT || cd->nmcd.lItemlParam == 0) return;
    const auto hItem = reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec);
    // The kind is checked before the data is read as a block, because a category's item holds a
    // CStkType pointer in the same field.
    const bool isBlock = GetTreeKind(hItem) >= kMarketBlock;
    const COLORREF color = isBlock ? BlockColor(*reinterpret_cast<const CStkBlock*>(cd->nmcd.lItemlParam)) : kNoColor;
    const bool marked = cd->nmcd.uItemState != 0;
    // A highlight background tells a fully highlighted item from one that merely has some state
    // set.
    const bool highlighted = cd->clrTextBk == GetSysColor(COLOR_HIGHLIGHT);
    // Traced for a frequently used block: with no state its text is red; highlighted, its
    // background turns red; with a state but no highlight, its background is grey.
    if (color != kNoColor) {
        if (marked)
            cd->clrTextBk = highlighted ? color : kMarkedBack;
        else
            cd->clrText = color;
        *pResult = CDRF_NEWFONT;
    } else if (marked && !highlighted) {
        // Items without a colour of their own change only when they have a state but no highlight
        // background; otherwise the control's colours stand.
        cd->clrTextBk = kMarkedBack;
        *pResult = CDRF_NEWFONT;
    }
}
