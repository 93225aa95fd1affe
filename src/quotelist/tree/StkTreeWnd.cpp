/*
 * Builds and runs a tree control over the market store's categories and blocks, where the data of
 * an item is a raw pointer to its category or block, or 0 for the user root. FillTree rebuilds it
 * from the store through ShowsType and ShowsBlock, and GetTreeKind later works out what an item is
 * from its depth and its category's kind. Selection changes and double clicks both go through
 * HandleSelection, which records the choice, may show the block in the quote list and then tells
 * the notify window. The store's objects must outlive the items that point at them.
 */
#include "quotelist/tree/StkTreeWnd.h"

#include "BaseObject/BlockListLink.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "foundation/SharedImages.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/UiMessageMap.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockTreeRes.h"

namespace {

constexpr int kBlockImage = 1;
constexpr int kMarketTypeImage = 26;
constexpr int kOtherTypeImage = 27;
constexpr int kSelectionHandled = 1;

}  // namespace

// The market categories and the custom-index category end at the custom index market's
// position; the block picker leaves them out.
int CStkTreeWnd::MarketCategoryBound(const CStkData& store)
{
    // Positions count from 0, so with 4 markets the positions 0 to 3 are markets and 4 is the
    // custom-index category; the block picker then starts at 5.
    return store.GetMarketCount();
}

IMPLEMENT_DYNCREATE(CStkTreeWnd, CTreeCtrl)

BEGIN_MESSAGE_MAP(CStkTreeWnd, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_COMMAND(ID_TREE_NEW_TYPE, OnNewType)
    ON_COMMAND(ID_TREE_REMOVE_TYPE, OnRemoveType)
    ON_COMMAND(ID_TREE_RENAME_TYPE, OnRenameType)
    ON_COMMAND(ID_TREE_NEW_BLOCK, OnNewBlock)
    ON_COMMAND(ID_TREE_RENAME_BLOCK, OnRenameBlock)
    ON_COMMAND(ID_TREE_SHORT_CODE, OnShortCode)
    ON_COMMAND(ID_TREE_REMOVE_BLOCK, OnRemoveBlock)
    ON_COMMAND(ID_TREE_TOGGLE_HOT, OnToggleHot)
    ON_COMMAND(ID_TREE_CLEAR_BLOCK, OnClearBlock)
    ON_COMMAND(ID_TREE_IMPORT_TEXT, OnImportText)
    ON_COMMAND(ID_TREE_EXPORT_TEXT, OnExportText)
    ON_COMMAND(ID_TREE_BLOCK_MEMO, OnBlockMemo)
    ON_COMMAND(ID_TREE_UPDATE_AUTO, OnUpdateAutoBlock)
    ON_COMMAND(ID_TREE_UPDATE_ALL_AUTO, OnUpdateAllAutoBlocks)
    ON_COMMAND(ID_TREE_NEW_CUSTOM_INDEX, OnNewCustomIndex)
    ON_COMMAND(ID_TREE_REFILL, FillTree)
END_MESSAGE_MAP()

CStkTreeWnd::~CStkTreeWnd()
{
    // Covers a tree that is destroyed without having had WM_DESTROY; after OnDestroy this second
    // call changes nothing.
    Forget();
}

// The comparison matters because a later Init in mode 1 may have put another tree in the static
// pointer, and that one must stay registered.
void CStkTreeWnd::Forget()
{
    if (s_pWorkspaceTree == this) s_pWorkspaceTree = nullptr;
}

void CStkTreeWnd::OnDestroy()
{
    Forget();
    Default();
}

// Mode and filter are stored before the fill because ShowsType and ShowsBlock read them.
// SetPreselBlock has to come earlier still, as FillTree looks for that block while it inserts.
void CStkTreeWnd::Init(int mode, int blockFilter)
{
    m_nTreeMode = mode;
    if (mode == kWorkspaceTree) s_pWorkspaceTree = this;
    m_nBlockFilter = blockFilter;
    if (CImageList* images = GetSharedSmallImages()) SetImageList(images, TVSIL_NORMAL);
    FillTree();
    // SelectItem raises TVN_SELCHANGED, so this default choice passes through HandleSelection as a
    // click would. A block already selected by FillTree is left alone.
    if (GetSelectedItem() == nullptr && GetRootItem() != nullptr) SelectItem(GetRootItem());
}

// Filter 1 leaves only the custom category; 2 and 3 add the system category. In the block picker
// the position test comes first, so it applies whatever the filter is.
bool CStkTreeWnd::ShowsType(const CStkType& type, int position) const
{
    const CStkData* store = GetStkData();
    if (m_nTreeMode == kBlockPickerTree && position <= MarketCategoryBound(*store)) return false;
    if (m_nBlockFilter <= 0) return true;
    return type.GetKind() == STK_TYPE_CUSTOM || (type.GetKind() == STK_TYPE_SYSTEM && m_nBlockFilter != 1);
}

// Only system blocks are narrowed here: with filter 2 a block of kind 0 stays and one of kind 2
// goes, with filter 3 the reverse. Blocks of a custom category pass under every filter.
bool CStkTreeWnd::ShowsBlock(const CStkType& type, const CStkBlock& block) const
{
    if (m_nBlockFilter <= 0 || type.GetKind() != STK_TYPE_SYSTEM) return true;
    if (m_nBlockFilter == 2) return block.GetKind() == 0;
    if (m_nBlockFilter == 3) return block.GetKind() == 2;
    return false;
}

void CStkTreeWnd::FillTree()
{
    SetRedraw(FALSE);
    DeleteAllItems();
    // The old handles died with the items. m_hUserRoot in particular must be null, or UserRoot
    // would hand out a deleted item as parent.
    m_hUserRoot = m_hCustomItem = m_hToSelect = m_hCurItem = nullptr;
    const CStkData* store = GetStkData();
    for (int i = 0; store != nullptr && i < store->GetTypeCount(); ++i) {
        CStkType* type = store->GetType(i);
        if (!ShowsType(*type, i)) continue;
        const bool user = type->GetKind() == STK_TYPE_CATEGORY;
        const int image = type->GetKind() == STK_TYPE_MARKET ? kMarketTypeImage : kOtherTypeImage;
        const HTREEITEM hType = Insert(type->GetName().c_str(), image, reinterpret_cast<LPARAM>(type),
                                       user ? UserRoot() : TVI_ROOT, true);
        if (type->GetKind() == STK_TYPE_CUSTOM) m_hCustomItem = hType;
        for (int j = 0; j < type->GetBlockCount(); ++j) {
            CStkBlock* block = type->GetBlock(j);
            if (!ShowsBlock(*type, *block)) continue;
            const HTREEITEM hBlock = Insert(block->GetName().c_str(), kBlockImage, reinterpret_cast<LPARAM>(block), hType, false);
            // The block at the store's remembered position wins over the preselected one,
            // whichever is met first: it overwrites m_hToSelect, while the preselected block is
            // taken only when nothing has been found yet.
            if (i == store->GetRememberedTypePos() && j == store->GetRememberedBlockPos())
                m_hToSelect = hBlock;
            else if (m_hToSelect == nullptr && block == m_pPreselBlock)
                m_hToSelect = hBlock;
        }
        if (m_nTreeMode == kBlockPickerTree && hType == m_hCustomItem) Expand(hType, TVE_EXPAND);
    }
    if (m_hUserRoot != nullptr) Expand(m_hUserRoot, TVE_EXPAND);
    // The remembered block alone causes no selection; without a preselected block the choice is
    // left to the caller, and Init then takes the first root item.
    if (m_pPreselBlock != nullptr && m_hToSelect != nullptr) {
        SelectItem(m_hToSelect);
        EnsureVisible(m_hToSelect);
    }
    SetRedraw(TRUE);
}

// Created on first use, so a tree with no user category shown has no such root, and it stands
// where the first user category was met. Its data is 0, which is how GetTreeKind recognises it.
HTREEITEM CStkTreeWnd::UserRoot()
{
    if (m_hUserRoot == nullptr) {
        const CStkData* store = GetStkData();
        m_hUserRoot = Insert(store->GetCategorySection().c_str(), kMarketTypeImage, 0, TVI_ROOT, true);
    }
    return m_hUserRoot;
}

HTREEITEM CStkTreeWnd::Insert(const char* text, int image, LPARAM data, HTREEITEM hParent, bool bold)
{
    const UINT mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    // The same image is given for the normal and the selected state, so the icon doesn't change on
    // selection. TVIS_BOLD is also the state mask, so no other state bit is touched.
    return InsertItem(mask, text, image, image, bold ? TVIS_BOLD : 0, TVIS_BOLD, data, hParent, TVI_LAST);
}

CStkType* CStkTreeWnd::TypeOf(HTREEITEM hItem) const
{
    return reinterpret_cast<CStkType*>(GetItemData(hItem));
}

// Callers compare the result by range (kMarketBlock and above are blocks, kMarketType to kUserType
// are categories), so the order of the TreeKind values must be kept.
int CStkTreeWnd::GetTreeKind(HTREEITEM hItem) const
{
    if (hItem == nullptr) return kNoItem;
    const HTREEITEM hParent = GetParentItem(hItem);
    if (hParent == nullptr) {
        const CStkType* type = TypeOf(hItem);
        if (type == nullptr) return kUserRoot;
        switch (type->GetKind()) {
        case STK_TYPE_MARKET: return kMarketType;
        case STK_TYPE_CUSTOM_INDEX: return kCustomIndexType;
        case STK_TYPE_CUSTOM: return kCustomType;
        default: return kOtherType;
        }
    }
    // This test must precede the switch below: the user root's data is null, and TypeOf(hParent)
    // would be dereferenced there.
    if (hParent == m_hUserRoot) return kUserType;
    // Only user blocks lie three levels deep (root, category, block); other blocks sit directly
    // under a top-level category.
    if (GetParentItem(hParent) != nullptr) return kUserBlock;
    switch (TypeOf(hParent)->GetKind()) {
    case STK_TYPE_MARKET: return kMarketBlock;
    case STK_TYPE_CUSTOM_INDEX:
        return reinterpret_cast<CStkBlock*>(GetItemData(hItem))->GetKind() == STK_TYPE_CUSTOM_INDEX_OTHER ? kCustomIndexBlock
                                                                                                       : kCustomIndexOther;
    case STK_TYPE_CUSTOM: return kCustomBlock;
    default: return kOtherBlock;
    }
}

void CStkTreeWnd::HandleSelection(HTREEITEM hItem)
{
    const int kind = GetTreeKind(hItem);
    m_hCurItem = hItem;
    // Both are cleared first, so the user root or a null item leaves no selection behind. A block
    // sets both pointers, a category only the first.
    m_pSelType = nullptr;
    m_pSelBlock = nullptr;
    if (kind >= kMarketBlock) {
        m_pSelType = TypeOf(GetParentItem(hItem));
        m_pSelBlock = reinterpret_cast<CStkBlock*>(GetItemData(hItem));
        if (m_nTreeMode == kWorkspaceTree) ShowInList();
    } else if (kind >= kMarketType && kind <= kUserType) {
        m_pSelType = TypeOf(hItem);
    }
    // Sent last and synchronously, so the receiver can already read GetSelectedType and
    // GetSelectedBlock.
    if (m_hNotifyWnd != nullptr) ::SendMessage(m_hNotifyWnd, WM_STKTREE_SELCHANGE, 0, 0);
}

void CStkTreeWnd::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    HandleSelection(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
    *pResult = kSelectionHandled;
}

void CStkTreeWnd::OnLButtonDblClk(UINT, CPoint point)
{
    // A double click on the item already selected raises no TVN_SELCHANGED, so the selection is
    // handled here again; in the workspace tree that brings the block back into the list.
    if (const HTREEITEM hItem = HitTest(point)) HandleSelection(hItem);
    Default();
}

// The quote list comes to the front (opened when there is none) and shows the selected block.
void CStkTreeWnd::ShowInList() const
{
    // Activation comes before the link is fetched, so the link is looked up once the quote list
    // has been asked for.
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->ActivateQuoteList();
    if (CBlockListLink* list = GetBlockListLink()) list->SelectBlock(m_pSelType, m_pSelBlock);
}

HTREEITEM CStkTreeWnd::AddTypeItem(CStkType* type)
{
    const bool user = type->GetKind() == STK_TYPE_CATEGORY;
    const int image = type->GetKind() == STK_TYPE_MARKET ? kMarketTypeImage : kOtherTypeImage;
    const HTREEITEM hParent = user ? UserRoot() : TVI_ROOT;
    const HTREEITEM hType = Insert(type->GetName().c_str(), image, reinterpret_cast<LPARAM>(type), hParent, true);
    if (user) Expand(m_hUserRoot, TVE_EXPAND);
    return hType;
}

// Adds the category's item too when the tree has none for it, without asking the mode or the
// filter; InsertBlockUnder returns null in that case instead.
HTREEITEM CStkTreeWnd::AddBlockItem(CStkType* type, CStkBlock* block)
{
    HTREEITEM hType = FindTypeItem(type);
    if (hType == nullptr) hType = AddTypeItem(type);
    return Insert(block->GetName().c_str(), kBlockImage, reinterpret_cast<LPARAM>(block), hType, false);
}

HTREEITEM CStkTreeWnd::InsertBlockUnder(CStkType* type, CStkBlock* block)
{
    const HTREEITEM hType = FindTypeItem(type);
    return hType ? Insert(block->GetName().c_str(), kBlockImage, reinterpret_cast<LPARAM>(block), hType, false) : nullptr;
}

HTREEITEM CStkTreeWnd::FindTypeItem(const CStkType* type) const
{
    // User categories are searched under their own root, all others at the top level. The user
    // root among the top-level items does no harm, since its null data matches no category.
    const HTREEITEM hFirst = type->GetKind() == STK_TYPE_CATEGORY ? (m_hUserRoot ? GetChildItem(m_hUserRoot) : nullptr) : GetRootItem();
    for (HTREEITEM h = hFirst; h != nullptr; h = GetNextSiblingItem(h))
        if (TypeOf(h) == type) return h;
    return nullptr;
}

HTREEITEM CStkTreeWnd::FindBlockItem(const CStkType* type, const CStkBlock* block) const
{
    const HTREEITEM hType = FindTypeItem(type);
    for (HTREEITEM h = hType ? GetChildItem(hType) : nullptr; h != nullptr; h = GetNextSiblingItem(h))
        if (GetItemData(h) == reinterpret_cast<DWORD_PTR>(block)) return h;
    return nullptr;
}

void CStkTreeWnd::SelectBlockItem(CStkType* type, CStkBlock* block)
{
    // A block without an item, for example one filtered out, leaves the selection as it is.
    if (const HTREEITEM hItem = FindBlockItem(type, block)) SelectItem(hItem);
}
