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

#include "platform/sys/WndHandle.h"
#include "platform/ui/TreeCtrl.h"

class CStkBlock;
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

protected:
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void HandleSelection(HTREEITEM hItem);
    void ShowInList() const;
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

    static inline CStkTreeWnd* s_pWorkspaceTree = nullptr;
};
