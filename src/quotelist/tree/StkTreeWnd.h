// CStkTreeWnd: the block tree: the market store's categories with their blocks, user categories
// under one root item. It serves the workspace pane (mode 1), the security picker (mode 2) and
// the block picker (mode 4, without the market categories and with the custom category open).
// A block filter above 0 keeps only the custom category and, unless it is 1, the system category
// with its blocks of kind 0 (filter 2) or 2 (filter 3). Every selection it handles is told to
// the notify window (WM_STKTREE_SELCHANGE); in mode 1 a block's selection also has the quote
// list show it, and the tree is the program's workspace tree (GetWorkspaceTree) until it is
// destroyed. Items hold the store's categories and blocks, so the
// tree must be filled again when the store's lists change. User-interface thread only.
#pragma once

#include <string>

#include "platform/sys/WndHandle.h"
#include "platform/ui/TreeCtrl.h"

class CMenu;
class CStkBlock;
class CStkData;
class CStkType;

class CStkTreeWnd : public CTreeCtrl {
    DECLARE_DYNCREATE(CStkTreeWnd)

public:
    enum Mode { kWorkspaceTree = 1, kStockPickerTree = 2, kBlockPickerTree = 4 };
    // What an item is (GetTreeKind).
    enum TreeKind {
        kNoItem = 0,
        kMarketType = 2,        // a top-level category of kind 30
        kCustomIndexType = 3,   // the category of kind 31
        kOtherType = 4,         // any other top-level category (the system blocks and the rest)
        kCustomType = 5,        // the custom-block category
        kUserType = 6,          // a category under the user-category root
        kUserRoot = 7,
        kMarketBlock = 8,
        kCustomIndexBlock = 9,  // a block of the kind-31 category whose kind is 32
        kCustomIndexOther = 10, // any other block of that category
        kOtherBlock = 11,
        kCustomBlock = 12,
        kUserBlock = 13,
    };

    CStkTreeWnd() = default;
    ~CStkTreeWnd() override;

    // The workspace pane's tree (the last one initialised in mode 1); null when there is none.
    static CStkTreeWnd* GetWorkspaceTree() { return s_pWorkspaceTree; }

    // Before Init: the block to select after filling, and the window told of selections.
    void SetPreselBlock(CStkBlock* block) { m_pPreselBlock = block; }
    void SetNotifyWnd(HWND hWnd) { m_hNotifyWnd = hWnd; }

    // Fills the tree; when nothing was preselected, the first root item is selected.
    void Init(int mode, int blockFilter);
    void FillTree();

    // The category and block of the selection last handled; null when it named none.
    CStkType* GetSelectedType() const { return m_pSelType; }
    CStkBlock* GetSelectedBlock() const { return m_pSelBlock; }
    int GetTreeKind(HTREEITEM hItem) const;

    // The items of categories and blocks the store or another window made after filling.
    HTREEITEM AddTypeItem(CStkType* type);
    HTREEITEM AddBlockItem(CStkType* type, CStkBlock* block);
    HTREEITEM InsertBlockUnder(CStkType* type, CStkBlock* block);
    HTREEITEM FindTypeItem(const CStkType* type) const;
    HTREEITEM FindBlockItem(const CStkType* type, const CStkBlock* block) const;
    void SelectBlockItem(CStkType* type, CStkBlock* block);

    // The context menu of the item (mode 1; null for items without one): the pop-up of the
    // block tree menu with its items greyed and worded for the item. The menu owns it.
    CMenu* PrepareItemMenu(CMenu& menu, HTREEITEM hItem);

    // One security label and "\r\n" a line, in the block's order; false when the file cannot
    // be created (the shared write-error message is shown).
    static bool ExportText(const CStkBlock& block, const std::string& path);

protected:
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnDestroy();
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    void HandleSelection(HTREEITEM hItem);
    void ShowInList() const;
    void OnNewType();
    void OnRemoveType();
    void OnRenameType();
    void OnNewBlock();
    void OnRenameBlock();
    void OnShortCode();
    void OnRemoveBlock();
    void OnToggleHot();
    void OnClearBlock();
    void OnImportText();
    void OnExportText();
    void OnBlockMemo();
    void OnUpdateAutoBlock();
    void OnUpdateAllAutoBlocks();
    void OnNewCustomIndex();
    static int MarketCategoryBound(const CStkData& store);
    CStkBlock* CurrentBlock() const;
    void Forget();
    bool ShowsType(const CStkType& type, int position) const;
    bool ShowsBlock(const CStkType& type, const CStkBlock& block) const;
    HTREEITEM Insert(const char* text, int image, LPARAM data, HTREEITEM hParent, bool bold);
    HTREEITEM UserRoot();
    CStkType* TypeOf(HTREEITEM hItem) const;

    int m_nTreeMode = kWorkspaceTree;
    int m_nBlockFilter = 0;
    CStkBlock* m_pPreselBlock = nullptr;
    HWND m_hNotifyWnd = nullptr;
    CStkType* m_pSelType = nullptr;
    CStkBlock* m_pSelBlock = nullptr;
    HTREEITEM m_hUserRoot = nullptr;
    HTREEITEM m_hCustomItem = nullptr;
    HTREEITEM m_hToSelect = nullptr;  // found while filling
    HTREEITEM m_hCurItem = nullptr;   // the item last selected or right-clicked

    static inline CStkTreeWnd* s_pWorkspaceTree = nullptr;
};
