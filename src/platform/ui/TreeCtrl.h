// CTreeCtrl: the tree view, drawn by the layer: items with texts, images (normal and selected),
// item data, check boxes (TVS_CHECKBOXES), lines and buttons; expanding and collapsing
// (TVN_ITEMEXPANDING, a nonzero answer refuses; TVN_ITEMEXPANDED), selection (TVN_SELCHANGING,
// a nonzero answer refuses; TVN_SELCHANGED), a drop-highlighted item for drags (TVN_BEGINDRAG
// when the user drags an item), label editing in place (TVS_EDITLABELS or EditLabel:
// TVN_BEGINLABELEDIT, TVN_ENDLABELEDIT whose nonzero answer takes the new text), clicks,
// double clicks (which also expand and collapse), keys (TVN_KEYDOWN) and NM_CUSTOMDRAW. An
// HTREEITEM is an id of the tree's table: a deleted item's handle finds nothing. Texts may come
// from the owner (LPSTR_TEXTCALLBACK, TVN_GETDISPINFO). User-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Point.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/Wnd.h"

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    CTreeCtrl();
    ~CTreeCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- items
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                         LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Also deletes the item's children (TVN_DELETEITEM for each).
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    std::string GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL GetCheck(HTREEITEM hItem) const;
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    UINT GetCount() const;

    // ---- walking
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;

    // ---- state
    // TVE_EXPAND, TVE_COLLAPSE, TVE_TOGGLE; the parent is told and may refuse.
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL SelectItem(HTREEITEM hItem);
    // TVGN_CARET, TVGN_DROPHILITE or TVGN_FIRSTVISIBLE.
    BOOL Select(HTREEITEM hItem, UINT nCode);
    BOOL SelectDropTarget(HTREEITEM hItem);
    BOOL SelectSetFirstVisible(HTREEITEM hItem);
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);
    BOOL SortChildrenCB(LPTVSORTCB pSort);

    // ---- geometry
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;
    UINT GetVisibleCount() const;
    UINT GetIndent() const;
    void SetIndent(UINT nIndent);
    SHORT GetItemHeight() const;
    SHORT SetItemHeight(SHORT cyHeight);

    // ---- look
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    COLORREF SetBkColor(COLORREF clr);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF clr);
    COLORREF GetTextColor() const;

    // ---- labels
    CEdit* EditLabel(HTREEITEM hItem);
    CEdit* GetEditControl() const;
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side: the label editor finished (bCancel: Escape).
    void LabelEditDone(bool bCancel);

private:
    struct Node {
        UINT id = 0;
        UINT parent = 0;  // 0: the root
        std::vector<UINT> children;
        std::string text;
        bool bCallback = false;
        int iImage = 0;
        int iSelectedImage = 0;
        int cChildren = 0;
        UINT state = 0;
        LPARAM lParam = 0;
    };
    struct Press {
        UINT id = 0;
        CPoint pt{0, 0};
        bool bDragged = false;
        bool bWasSelected = false;
    };

    Node* Find(HTREEITEM hItem);
    const Node* Find(HTREEITEM hItem) const;
    static HTREEITEM Handle(UINT id);
    std::vector<UINT>& ChildrenOf(UINT parent);
    const std::vector<UINT>& ChildrenOf(UINT parent) const;
    int Level(const Node& node) const;
    bool IsExpanded(const Node& node) const;
    bool HasChildren(const Node& node) const;
    std::string TextOf(const Node& node) const;
    const std::vector<UINT>& Visible() const;
    void Changed();
    int RowOf(UINT id) const;
    int RowHeight() const;
    int RowsPerPage() const;
    int LeftOf(const Node& node) const;
    // The state image's place before the icon: every item of a check-box tree, and an item
    // with a state image of a tree given a state image list.
    bool HasStateSlot(const Node& node) const;
    // The control's font, or its bold form for a TVIS_BOLD item.
    CFont* LabelFont(const Node& node) const;
    CRect LabelRect(const Node& node, int nRow) const;
    void Layout();
    void SetTop(int nTop);

    void FillTreeView(TVITEM& item, const Node* pNode) const;
    LRESULT NotifyTree(UINT nCode, UINT action, const Node* pOld, const Node* pNew, CPoint pt);
    bool ChangeSelection(UINT id, UINT action);
    bool ExpandNode(Node& node, UINT nCode, bool bNotify);
    void RemoveNode(UINT id);
    void SortNodes(std::vector<UINT>& ids, PFNTVCOMPARE pfnCompare, LPARAM lParam, bool bByText);

    void Paint();
    void PaintRow(CDC& dc, const Node& node, int nRow, LRESULT prePaint);
    void OnButtonDown(CPoint pt, bool bRight);
    void OnButtonUp(CPoint pt, bool bRight);
    void OnMoved(CPoint pt);
    void OnKey(UINT vk);
    void OnScroll(int nBar, UINT nCode);

    std::map<UINT, Node> m_nodes;
    std::vector<UINT> m_roots;
    UINT m_nNextId = 1;
    UINT m_nSelected = 0;
    UINT m_nDropHilite = 0;
    UINT m_nEditing = 0;
    CImageList* m_pImages[3] = {nullptr, nullptr, nullptr};
    int m_nTop = 0;
    int m_xScroll = 0;
    int m_nIndent = 19;
    int m_cyItem = 0;
    COLORREF m_crBk = CLR_DEFAULT;
    COLORREF m_crText = CLR_DEFAULT;
    Press m_press;
    // The tree owns its label editors: the one open, and the finished ones, whose handlers may
    // still be running; those go at the next turn of the message loop or with the tree.
    std::unique_ptr<CEdit> m_pEdit;
    std::vector<std::unique_ptr<CEdit>> m_finishedEdits;
    mutable std::vector<UINT> m_visible;
    mutable std::unique_ptr<CFont> m_pBoldFont;
    mutable bool m_bVisibleStale = true;
};
