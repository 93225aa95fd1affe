/*
 * Keeps, draws and operates a tree of items, and talks to its owner through tree view
 * notifications. Items live in m_nodes under numeric ids; m_roots and the children lists give
 * their order, and id 0 means no item or the root level. Changed marks the flat row list stale,
 * refits the scroll bar and repaints; Visible rebuilds the list on demand for painting, hit tests
 * and keys. Selection and opening run through ChangeSelection and ExpandNode. An owner may delete
 * items or the whole tree inside a notification, so ids and window handles are looked up again
 * afterwards.
 */
#include "platform/ui/TreeCtrl.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include "platform/gdi/SysColor.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/ImageListSize.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

constexpr int kButton = 9;
constexpr int kCheckSize = 13;
// Added on both sides of the text: LabelRect widens the label by twice this and PaintRow insets
// the text by it again, so the two must use the same value.
constexpr int kTextPad = 2;
// Pixels the mouse may move from the press point on either axis before OnMoved takes the press for
// a drag.
constexpr int kDragStart = 4;
// Includes the terminating zero, so a text supplied by the owner on request holds at most 1023
// characters.
constexpr int kDispTextMax = 1024;
constexpr int kWheelRows = 3;

// Turns a handle back into an id. Null, the special negative values such as TVI_ROOT and anything
// above 0x7FFFFFFF become 0, which callers treat as no item.
UINT IdOf(HTREEITEM hItem)
{
    const auto value = reinterpret_cast<INT_PTR>(hItem);
    return value > 0 && value <= 0x7FFFFFFF ? static_cast<UINT>(value) : 0;
}

// The label editor: Enter takes the text, Escape drops it, losing the focus takes it.
class CLabelEdit : public CEdit {
public:
    explicit CLabelEdit(HWND hTree) : m_hTree(hTree) {}

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            // Asks for every key, because a dialog would otherwise take Enter and Escape for its
            // default and cancel buttons before they reach the editor.
            return DLGC_WANTALLKEYS | CEdit::DefWindowProc(message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                Done(wParam == VK_ESCAPE);
                return 0;
            }
            return CEdit::DefWindowProc(message, wParam, lParam);
        case WM_KILLFOCUS: {
            // The base class handles the focus loss first, while the window is still the tree's
            // current editor; Done then ends the edit and hides it.
            const LRESULT result = CEdit::DefWindowProc(message, wParam, lParam);
            Done(false);
            return result;
        }
        default:
            return CEdit::DefWindowProc(message, wParam, lParam);
        }
    }

private:
    // Looks the tree up by handle, so an editor that outlives its tree finds nothing and does
    // nothing. A second call for the same edit is harmless, as LabelEditDone returns once
    // m_nEditing is 0.
    void Done(bool bCancel)
    {
        if (auto* pTree = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(m_hTree)))
            pTree->LabelEditDone(bCancel);
    }

    HWND m_hTree;
};

}  // namespace

CTreeCtrl::CTreeCtrl() = default;

CTreeCtrl::~CTreeCtrl()
{
    // The window is destroyed here and not left to the base class, because messages sent while it
    // goes can still reach this class's overrides. The FromHandle test leaves alone a handle that
    // no longer belongs to this object.
    if (m_hWnd != nullptr && FromHandle(m_hWnd) == this)
        DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The scroll bar styles go in before the window exists, so that Layout can set a range as soon
    // as there are items.
    if ((cs.style & TVS_NOSCROLL) == 0)
        cs.style |= static_cast<LONG>(WS_VSCROLL | WS_HSCROLL);
    return CWnd::PreCreateWindow(cs);
}

// ---- the item table

HTREEITEM CTreeCtrl::Handle(UINT id)
{
    // A handle is the id in pointer form, not an address. A handle kept after its item was deleted
    // therefore fails the lookup in Find instead of pointing at freed memory.
    return reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(id));
}

CTreeCtrl::Node* CTreeCtrl::Find(HTREEITEM hItem)
{
    const auto it = m_nodes.find(IdOf(hItem));
    return it != m_nodes.end() ? &it->second : nullptr;
}

const CTreeCtrl::Node* CTreeCtrl::Find(HTREEITEM hItem) const
{
    const auto it = m_nodes.find(IdOf(hItem));
    return it != m_nodes.end() ? &it->second : nullptr;
}

// Parent 0 selects the root list. Any other parent must exist, since at() throws for an unknown
// id; callers that take handles from outside check them first.
std::vector<UINT>& CTreeCtrl::ChildrenOf(UINT parent)
{
    return parent == 0 ? m_roots : m_nodes.at(parent).children;
}

const std::vector<UINT>& CTreeCtrl::ChildrenOf(UINT parent) const
{
    return parent == 0 ? m_roots : m_nodes.at(parent).children;
}

// A root item has level 0, its children level 1, and so on up the parent links.
int CTreeCtrl::Level(const Node& node) const
{
    int level = 0;
    for (UINT p = node.parent; p != 0; p = m_nodes.at(p).parent)
        ++level;
    return level;
}

bool CTreeCtrl::IsExpanded(const Node& node) const
{
    return (node.state & TVIS_EXPANDED) != 0;
}

bool CTreeCtrl::HasChildren(const Node& node) const
{
    // A nonzero cChildren lets the owner announce children that it has not inserted yet, so the
    // item gets a button and can be opened.
    return !node.children.empty() || node.cChildren != 0;
}

// Items inserted with LPSTR_TEXTCALLBACK store no text, so the owner is asked on each call.
// Measuring, hit testing, sorting and painting all come through here and can therefore send
// TVN_GETDISPINFO.
std::string CTreeCtrl::TextOf(const Node& node) const
{
    if (!node.bCallback)
        return node.text;
    char buffer[kDispTextMax] = {};
    NMTVDISPINFO info{};
    info.item.mask = TVIF_TEXT;
    info.item.hItem = Handle(node.id);
    info.item.pszText = buffer;
    info.item.cchTextMax = kDispTextMax;
    info.item.lParam = node.lParam;
    AfxSendNotify(const_cast<CTreeCtrl*>(this), &info.hdr, TVN_GETDISPINFO);
    // The owner may fill the buffer to its end without a terminator, so the last byte is forced to
    // zero. It may also point pszText at its own string, which is why the result is read from
    // pszText and not from buffer.
    buffer[kDispTextMax - 1] = '\0';
    return info.item.pszText != nullptr && info.item.pszText != LPSTR_TEXTCALLBACK ? info.item.pszText : "";
}

// The ids of the rows that show when every collapsed item hides its children, from top to bottom,
// including rows scrolled out of view. The list is cached; the reference stays good until the next
// rebuild changes its contents.
const std::vector<UINT>& CTreeCtrl::Visible() const
{
    if (!m_bVisibleStale)
        return m_visible;
    m_visible.clear();
    // A stack gives depth-first order without recursion, and pushing in reverse keeps siblings in
    // order. With roots 1 and 2, and 1 open with children 3 and 4, the stack starts as 2, 1;
    // taking 1 pushes 4, 3, and the rows come out as 1, 3, 4, 2.
    std::vector<UINT> stack(m_roots.rbegin(), m_roots.rend());
    while (!stack.empty()) {
        const UINT id = stack.back();
        stack.pop_back();
        m_visible.push_back(id);
        const Node& node = m_nodes.at(id);
        if (IsExpanded(node))
            stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
    }
    m_bVisibleStale = false;
    return m_visible;
}

// To be called after a change to the items, their order, their open state or the row height. The
// stale flag must be set before Layout, which counts the rows through Visible.
void CTreeCtrl::Changed()
{
    m_bVisibleStale = true;
    Layout();
    Invalidate(FALSE);
}

// Gives -1 for an id that is not among the rows, as when one of its ancestors is collapsed. The
// search is linear in the number of rows.
int CTreeCtrl::RowOf(UINT id) const
{
    const std::vector<UINT>& rows = Visible();
    const auto it = std::find(rows.begin(), rows.end(), id);
    return it != rows.end() ? static_cast<int>(it - rows.begin()) : -1;
}

int CTreeCtrl::RowHeight() const
{
    // A height set by SetItemHeight wins. Otherwise the tallest of text, icon and check box
    // decides: a font 16 high and an icon 16 high give max(18, 17, 15) = 18.
    if (m_cyItem > 0)
        return m_cyItem;
    CClientDC dc(const_cast<CTreeCtrl*>(this));
    dc.SelectObject(AfxControlFont(this));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const CSize icon = AfxGetImageListIconSize(m_pImages[TVSIL_NORMAL]);
    return std::max<int>({tm.tmHeight + 2, icon.cy + 1, kCheckSize + 2});
}

int CTreeCtrl::RowsPerPage() const
{
    CRect client;
    GetClientRect(&client);
    // Counts whole rows, so a client height of 205 with rows of 20 gives 10. At least 1 is
    // returned, which keeps paging and clamping meaningful in a tiny window.
    return std::max(1, client.Height() / std::max(1, RowHeight()));
}

// The x where the item's own content starts, to the right of its button column. With
// TVS_LINESATROOT the roots get such a column too: level 2 with an indent of 20 and no scrolling
// gives (2 + 1) * 20 = 60.
int CTreeCtrl::LeftOf(const Node& node) const
{
    const bool bRootLines = (GetStyle() & TVS_LINESATROOT) != 0;
    return (Level(node) + (bRootLines ? 1 : 0)) * m_nIndent - m_xScroll;
}

bool CTreeCtrl::HasStateSlot(const Node& node) const
{
    // With check boxes each item keeps the slot even when its state image is 0, so the labels stay
    // aligned.
    if ((GetStyle() & TVS_CHECKBOXES) != 0)
        return true;
    return m_pImages[TVSIL_STATE] != nullptr && (node.state & TVIS_STATEIMAGEMASK) != 0;
}

CFont* CTreeCtrl::LabelFont(const Node& node) const
{
    CFont* font = AfxControlFont(this);
    if ((node.state & TVIS_BOLD) == 0 || font == nullptr)
        return font;
    if (!m_pBoldFont) {
        LOGFONT lf{};
        font->GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        m_pBoldFont = std::make_unique<CFont>();
        m_pBoldFont->CreateFontIndirect(&lf);
    }
    return m_pBoldFont.get();
}

// HitTest and PaintRow add up the same slots in the same order: state slot (13 + 3 = 16), then
// icon width + 3, then label. Changing a width here without changing it there would part the
// clicks from the picture.
CRect CTreeCtrl::LabelRect(const Node& node, int nRow) const
{
    const int cy = RowHeight();
    const int top = (nRow - m_nTop) * cy;
    int x = LeftOf(node);
    if (HasStateSlot(node))
        x += kCheckSize + 3;
    if (CImageList* pImages = m_pImages[TVSIL_NORMAL])
        x += AfxGetImageListIconSize(pImages).cx + 3;
    CClientDC dc(const_cast<CTreeCtrl*>(this));
    // Measured in the item's own font, since a bold label is wider than a plain one.
    dc.SelectObject(LabelFont(node));
    const int width = static_cast<int>(dc.GetTextExtent(TextOf(node)).cx) + 2 * kTextPad;
    return CRect(x, top, x + width, top + cy);
}

void CTreeCtrl::Layout()
{
    // Items may change before the window is created or after it is gone; the stale flag is set by
    // then, so the rows are still right when they are next asked for.
    if (!::IsWindow(m_hWnd))
        return;
    const int rows = static_cast<int>(Visible().size());
    const int perPage = RowsPerPage();
    // Rows may have gone since the last call, so the top row is pulled back until the last page is
    // full. With 30 rows and 10 to a page it can be at most 20.
    m_nTop = std::clamp(m_nTop, 0, std::max(0, rows - perPage));
    // The range runs from 0 to the last row, inclusive, and the page size is taken off by the
    // scroll bar: 0 to 29 with a page of 10 lets the thumb reach 20, the same limit as the clamp
    // above.
    SCROLLINFO vert{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, rows - 1),
                    static_cast<UINT>(perPage), m_nTop, 0};
    SetScrollInfo(SB_VERT, &vert, TRUE);
}

void CTreeCtrl::SetTop(int nTop)
{
    // Callers may pass values outside the range, such as a negative row from the wheel or the row
    // count from SB_BOTTOM, and rely on this clamp.
    const int top = std::clamp(nTop, 0, std::max(0, static_cast<int>(Visible().size()) - RowsPerPage()));
    if (top == m_nTop)
        return;
    m_nTop = top;
    SetScrollPos(SB_VERT, m_nTop, TRUE);
    Invalidate(FALSE);
}

// ---- notifications

void CTreeCtrl::FillTreeView(TVITEM& item, const Node* pNode) const
{
    // Clears the whole item first, so a null node gives an empty item with mask 0. Text is left
    // out; the label editing code adds it and its mask bit afterwards.
    item = TVITEM{};
    if (pNode == nullptr)
        return;
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    item.hItem = Handle(pNode->id);
    item.state = pNode->state;
    item.stateMask = 0xFFFF;
    item.iImage = pNode->iImage;
    item.iSelectedImage = pNode->iSelectedImage;
    item.cChildren = HasChildren(*pNode) ? 1 : 0;
    item.lParam = pNode->lParam;
}

// Sends one tree notification and returns the owner's answer. For the "-ING" codes the callers
// take a nonzero answer as a refusal.
LRESULT CTreeCtrl::NotifyTree(UINT nCode, UINT action, const Node* pOld, const Node* pNew, CPoint pt)
{
    NMTREEVIEW nm{};
    nm.action = action;
    FillTreeView(nm.itemOld, pOld);
    FillTreeView(nm.itemNew, pNew);
    nm.ptDrag = pt;
    return AfxSendNotify(this, &nm.hdr, nCode);
}

// Moves the selection to id, or clears it for 0. Returns false if the owner refuses or destroys
// the tree. An item that is already selected returns true without a notification, so repeated
// calls are quiet.
bool CTreeCtrl::ChangeSelection(UINT id, UINT action)
{
    if (id == m_nSelected)
        return true;
    // The handle is copied because the owner may destroy the tree in the notification. Comparing
    // FromHandle of the copy with this then needs no member of a dead object; other methods use
    // the same test.
    const HWND hWnd = m_hWnd;
    const Node* pOld = Find(Handle(m_nSelected));
    const Node* pNew = Find(Handle(id));
    if (NotifyTree(TVN_SELCHANGING, action, pOld, pNew, CPoint(0, 0)) != 0 || FromHandle(hWnd) != this)
        return false;
    // Looked up afresh, since pOld and pNew may point to items the owner has just deleted. For the
    // same reason an id that has vanished becomes 0 below.
    if (Node* pPrevious = Find(Handle(m_nSelected)))
        pPrevious->state &= ~TVIS_SELECTED;
    const UINT oldId = m_nSelected;
    m_nSelected = Find(Handle(id)) != nullptr ? id : 0;
    if (Node* pNow = Find(Handle(m_nSelected))) {
        pNow->state |= TVIS_SELECTED;
        // The selected item's parents open, so that it shows.
        for (UINT p = pNow->parent; p != 0; p = m_nodes.at(p).parent) {
            if (!IsExpanded(m_nodes.at(p)))
                ExpandNode(m_nodes.at(p), TVE_EXPAND, true);
        }
        EnsureVisible(Handle(m_nSelected));
    }
    Invalidate(FALSE);
    // Sent last, when m_nSelected, the state bits and the scroll position already agree, so an
    // owner that queries the tree sees the new selection. If the old item is gone, itemOld is
    // empty.
    NotifyTree(TVN_SELCHANGED, action, Find(Handle(oldId)), Find(Handle(m_nSelected)), CPoint(0, 0));
    return true;
}

// Opens, closes or toggles an item. With bNotify the owner can refuse beforehand and is told
// afterwards; SetItem passes false. Returns true when the item is already as asked, and false on
// refusal or when the item or tree disappears.
bool CTreeCtrl::ExpandNode(Node& node, UINT nCode, bool bNotify)
{
    // TVE_TOGGLE covers the bits of both TVE_COLLAPSE and TVE_EXPAND, so the mask strips extra
    // flags such as TVE_COLLAPSERESET before the comparison.
    const UINT code = nCode & TVE_TOGGLE;
    const bool bExpand = code == TVE_EXPAND || (code == TVE_TOGGLE && !IsExpanded(node));
    if (bExpand == IsExpanded(node) && (nCode & TVE_COLLAPSERESET) == 0)
        return true;
    const UINT id = node.id;
    const HWND hWnd = m_hWnd;
    // Owners that load children late insert them during this notification, so it must come before
    // the expanded bit is set and the rows are rebuilt.
    if (bNotify && NotifyTree(TVN_ITEMEXPANDING, bExpand ? TVE_EXPAND : TVE_COLLAPSE, nullptr, &node, CPoint(0, 0)) != 0)
        return false;
    // The node reference passed in may be dead after the notification; from here on the item is
    // reached through its id.
    Node* pNode = FromHandle(hWnd) == this ? Find(Handle(id)) : nullptr;
    if (pNode == nullptr)
        return false;
    if (bExpand)
        pNode->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        pNode->state &= ~TVIS_EXPANDED;
    Changed();
    // A selected item that disappears gives the selection to the collapsed item.
    if (!bExpand && m_nSelected != 0) {
        // The walk starts at the parent of the selected item, so collapsing the selected item
        // itself leaves the selection where it is.
        for (UINT p = m_nodes.at(m_nSelected).parent; p != 0; p = m_nodes.at(p).parent) {
            if (p == id) {
                ChangeSelection(id, TVC_UNKNOWN);
                break;
            }
        }
    }
    // ChangeSelection above may have run owner code that deleted the item, hence one more lookup
    // before it is reported.
    if (bNotify && Find(Handle(id)) != nullptr)
        NotifyTree(TVN_ITEMEXPANDED, bExpand ? TVE_EXPAND : TVE_COLLAPSE, nullptr, Find(Handle(id)), CPoint(0, 0));
    return true;
}

// ---- items

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    if (lpInsertStruct == nullptr)
        return nullptr;
    const HTREEITEM hParent = lpInsertStruct->hParent;
    // Null and TVI_ROOT both mean the root level. An unknown parent makes the insertion fail
    // before anything is changed.
    const UINT parent = hParent == nullptr || hParent == TVI_ROOT ? 0 : IdOf(hParent);
    if (parent != 0 && m_nodes.find(parent) == m_nodes.end())
        return nullptr;
    const TVITEM& item = lpInsertStruct->item;
    Node node;
    node.id = m_nNextId++;
    node.parent = parent;
    if ((item.mask & TVIF_TEXT) != 0) {
        // LPSTR_TEXTCALLBACK is a marker value, not a string, so it must be recognised before
        // pszText is read as text.
        node.bCallback = item.pszText == LPSTR_TEXTCALLBACK;
        node.text = item.pszText != nullptr && !node.bCallback ? item.pszText : "";
    }
    if ((item.mask & TVIF_IMAGE) != 0) node.iImage = item.iImage;
    // Without an image of its own for the selected state the item uses its normal one, so
    // selecting it does not change the icon.
    node.iSelectedImage = (item.mask & TVIF_SELECTEDIMAGE) != 0 ? item.iSelectedImage : node.iImage;
    if ((item.mask & TVIF_CHILDREN) != 0) node.cChildren = item.cChildren;
    if ((item.mask & TVIF_PARAM) != 0) node.lParam = item.lParam;
    // The selected bit is dropped because the selection is kept in m_nSelected as well; setting
    // the bit alone would show two selected items.
    if ((item.mask & TVIF_STATE) != 0) node.state = item.state & item.stateMask & ~TVIS_SELECTED;
    // State image 1 is the empty check box and 2 the ticked one, so a new item starts unticked
    // unless the caller gave a state image.
    if ((GetStyle() & TVS_CHECKBOXES) != 0 && (node.state & TVIS_STATEIMAGEMASK) == 0)
        node.state |= INDEXTOSTATEIMAGEMASK(1);
    const UINT id = node.id;
    // Copied before the node is moved into the table, because the sorting below still needs the
    // text.
    const std::string text = node.text;
    m_nodes.emplace(id, std::move(node));
    std::vector<UINT>& siblings = ChildrenOf(parent);
    const HTREEITEM hAfter = lpInsertStruct->hInsertAfter;
    // The end is the default for TVI_LAST and null, and also for an hInsertAfter that is not among
    // the siblings.
    auto at = siblings.end();
    if (hAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (hAfter == TVI_SORT) {
        // Goes before the first sibling with a greater text, so equal texts keep their order of
        // insertion: with A and C present, B lands between them and a second C after the first.
        // This places the item properly only among siblings that are already sorted.
        at = std::find_if(siblings.begin(), siblings.end(), [&](UINT other) {
            return strcmp(m_nodes.at(other).text.c_str(), text.c_str()) > 0;
        });
    } else if (hAfter != TVI_LAST && hAfter != nullptr) {
        const auto after = std::find(siblings.begin(), siblings.end(), IdOf(hAfter));
        if (after != siblings.end())
            at = after + 1;
    }
    siblings.insert(at, id);
    Changed();
    return Handle(id);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                                LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Filled by position, with 0 for the text length and the child count. Fields whose mask bit is
    // missing are ignored by the insertion, so callers may pass zeros for them.
    TVINSERTSTRUCT insert{hParent, hInsertAfter,
                          TVITEM{nMask, nullptr, nState, nStateMask, const_cast<LPSTR>(lpszItem), 0, nImage, nSelectedImage, 0, lParam}};
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

// Removes an item and everything below it, children first, so the owner hears of a child's
// deletion before its parent's. It neither refreshes the rows nor moves the selection; the callers
// do that once at the end.
void CTreeCtrl::RemoveNode(UINT id)
{
    Node& node = m_nodes.at(id);
    // A copy, because each recursive call erases the child from the very list that would be
    // walked.
    const std::vector<UINT> children = node.children;
    for (UINT child : children)
        RemoveNode(child);
    // Sent while the item is still in the table, so the owner can read it and release what its
    // lParam refers to.
    NotifyTree(TVN_DELETEITEM, 0, &m_nodes.at(id), nullptr, CPoint(0, 0));
    std::vector<UINT>& siblings = ChildrenOf(m_nodes.at(id).parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    if (m_nDropHilite == id) m_nDropHilite = 0;
    // An edit of this item is cancelled before the erase, because LabelEditDone still looks the
    // item up to report the end of the edit.
    if (m_nEditing == id) EndEditLabelNow(TRUE);
    m_nodes.erase(id);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    // Null counts as the root here, so a null handle, such as the result of a failed search,
    // empties the tree.
    if (hItem == TVI_ROOT || hItem == nullptr)
        return DeleteAllItems();
    Node* pNode = Find(hItem);
    if (pNode == nullptr)
        return FALSE;
    const UINT id = pNode->id;
    // The selection moves on when the selected item goes.
    bool bSelectedGoes = false;
    // Starts at the selected item itself, so both deleting it and deleting one of its ancestors
    // count.
    for (UINT p = m_nSelected; p != 0; p = m_nodes.at(p).parent) {
        if (p == id)
            bSelectedGoes = true;
    }
    UINT next = 0;
    if (bSelectedGoes) {
        const std::vector<UINT>& siblings = ChildrenOf(pNode->parent);
        const auto it = std::find(siblings.begin(), siblings.end(), id);
        // Chosen before the removal, while the siblings are complete: the next one, else the
        // previous, else the parent. Among 4, 5 and 6, deleting 5 gives 6 and deleting 6 gives 5.
        // A lone root gives 0 and leaves nothing selected.
        next = it + 1 != siblings.end() ? *(it + 1) : it != siblings.begin() ? *(it - 1) : pNode->parent;
        // Cleared before the items go, so that m_nSelected does not name an erased id. The later
        // ChangeSelection then starts from no selection and reports an empty old item.
        m_nodes.at(m_nSelected).state &= ~TVIS_SELECTED;
        m_nSelected = 0;
    }
    RemoveNode(id);
    Changed();
    if (bSelectedGoes && next != 0)
        ChangeSelection(next, TVC_UNKNOWN);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    // A copy, since RemoveNode takes each root out of m_roots.
    const std::vector<UINT> roots = m_roots;
    for (UINT id : roots)
        RemoveNode(id);
    m_nSelected = 0;
    m_nTop = 0;
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    const Node* pNode = pItem != nullptr ? Find(pItem->hItem) : nullptr;
    if (pNode == nullptr)
        return FALSE;
    // Text goes into the caller's buffer, cut to fit with its terminator: "Folder" with cchTextMax
    // 5 copies min(6, 4) = 4 characters and gives "Fold". Without a usable buffer the text is
    // skipped and the call still succeeds.
    if ((pItem->mask & TVIF_TEXT) != 0 && pItem->pszText != nullptr && pItem->cchTextMax > 0) {
        const std::string text = TextOf(*pNode);
        const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(pItem->cchTextMax - 1));
        std::memcpy(pItem->pszText, text.data(), n);
        pItem->pszText[n] = '\0';
    }
    if ((pItem->mask & TVIF_IMAGE) != 0) pItem->iImage = pNode->iImage;
    if ((pItem->mask & TVIF_SELECTEDIMAGE) != 0) pItem->iSelectedImage = pNode->iSelectedImage;
    if ((pItem->mask & TVIF_STATE) != 0) pItem->state = pNode->state & pItem->stateMask;
    if ((pItem->mask & TVIF_PARAM) != 0) pItem->lParam = pNode->lParam;
    if ((pItem->mask & TVIF_CHILDREN) != 0) pItem->cChildren = HasChildren(*pNode) ? 1 : 0;
    return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEM* pItem)
{
    Node* pNode = pItem != nullptr ? Find(pItem->hItem) : nullptr;
    if (pNode == nullptr)
        return FALSE;
    if ((pItem->mask & TVIF_TEXT) != 0) {
        pNode->bCallback = pItem->pszText == LPSTR_TEXTCALLBACK;
        pNode->text = pItem->pszText != nullptr && !pNode->bCallback ? pItem->pszText : "";
    }
    if ((pItem->mask & TVIF_IMAGE) != 0) pNode->iImage = pItem->iImage;
    if ((pItem->mask & TVIF_SELECTEDIMAGE) != 0) pNode->iSelectedImage = pItem->iSelectedImage;
    if ((pItem->mask & TVIF_PARAM) != 0) pNode->lParam = pItem->lParam;
    if ((pItem->mask & TVIF_CHILDREN) != 0) pNode->cChildren = pItem->cChildren;
    if ((pItem->mask & TVIF_STATE) != 0) {
        // These two bits have consequences beyond the state word, namely m_nSelected and the row
        // list, so they are kept out of the plain merge and go through ExpandNode and
        // ChangeSelection below. Asking to clear the selected bit has no effect.
        const UINT mask = pItem->stateMask & ~(TVIS_SELECTED | TVIS_EXPANDED);
        pNode->state = (pNode->state & ~mask) | (pItem->state & mask);
        if ((pItem->stateMask & TVIS_EXPANDED) != 0)
            ExpandNode(*pNode, (pItem->state & TVIS_EXPANDED) != 0 ? TVE_EXPAND : TVE_COLLAPSE, false);
        if ((pItem->stateMask & TVIS_SELECTED) != 0 && (pItem->state & TVIS_SELECTED) != 0)
            ChangeSelection(pNode->id, TVC_UNKNOWN);
    }
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    TVITEM item{nMask, hItem, nState, nStateMask, const_cast<LPSTR>(lpszItem), 0, nImage, nSelectedImage, 0, lParam};
    return SetItem(&item);
}

std::string CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    const Node* pNode = Find(hItem);
    return pNode != nullptr ? TextOf(*pNode) : std::string();
}

// This and the other small setters go through SetItem with only their own mask bit, so the zeros
// in the remaining arguments are not stored.
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    const Node* pNode = Find(hItem);
    return pNode != nullptr ? static_cast<DWORD_PTR>(pNode->lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(dwData));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    const Node* pNode = Find(hItem);
    if (pNode == nullptr)
        return FALSE;
    nImage = pNode->iImage;
    nSelectedImage = pNode->iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    const Node* pNode = Find(hItem);
    return pNode != nullptr ? pNode->state & nStateMask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // The state image index sits in bits 12 to 15. Ticked is image 2: 0x2000 >> 12 = 2, less 1
    // gives 1. With no state image the unsigned subtraction wraps to a huge value and the answer
    // is FALSE.
    return ((GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) - 1) == 1;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    const Node* pNode = Find(hItem);
    return pNode != nullptr && HasChildren(*pNode);
}

UINT CTreeCtrl::GetCount() const
{
    return static_cast<UINT>(m_nodes.size());
}

// ---- walking

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    const Node* pNode = Find(hItem);
    switch (nCode) {
    case TVGN_ROOT: return m_roots.empty() ? nullptr : Handle(m_roots.front());
    case TVGN_CARET: return m_nSelected != 0 ? Handle(m_nSelected) : nullptr;
    case TVGN_DROPHILITE: return m_nDropHilite != 0 ? Handle(m_nDropHilite) : nullptr;
    case TVGN_FIRSTVISIBLE: {
        const std::vector<UINT>& rows = Visible();
        return m_nTop < static_cast<int>(rows.size()) ? Handle(rows[static_cast<size_t>(m_nTop)]) : nullptr;
    }
    // The last row of the whole open tree, which may lie far below the window, unlike
    // TVGN_FIRSTVISIBLE, which is the row at the top of the window.
    case TVGN_LASTVISIBLE: return Visible().empty() ? nullptr : Handle(Visible().back());
    case TVGN_CHILD:
        // Null and TVI_ROOT give the first root, so a recursive walk can start at the root level
        // with the same call.
        if (hItem == TVI_ROOT || hItem == nullptr) return m_roots.empty() ? nullptr : Handle(m_roots.front());
        return pNode != nullptr && !pNode->children.empty() ? Handle(pNode->children.front()) : nullptr;
    case TVGN_PARENT: return pNode != nullptr && pNode->parent != 0 ? Handle(pNode->parent) : nullptr;
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
        if (pNode == nullptr) return nullptr;
        const std::vector<UINT>& siblings = ChildrenOf(pNode->parent);
        const auto it = std::find(siblings.begin(), siblings.end(), pNode->id);
        if (nCode == TVGN_NEXT) return it + 1 != siblings.end() ? Handle(*(it + 1)) : nullptr;
        return it != siblings.begin() ? Handle(*(it - 1)) : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        // Works on rows and not on siblings, so the next row can be a child or an ancestor's
        // sibling. An item inside a collapsed parent has no row and gives null.
        const int row = pNode != nullptr ? RowOf(pNode->id) : -1;
        if (row < 0) return nullptr;
        const int next = nCode == TVGN_NEXTVISIBLE ? row + 1 : row - 1;
        const std::vector<UINT>& rows = Visible();
        return next >= 0 && next < static_cast<int>(rows.size()) ? Handle(rows[static_cast<size_t>(next)]) : nullptr;
    }
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

// ---- state

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    Node* pNode = Find(hItem);
    return pNode != nullptr && ExpandNode(*pNode, nCode, true);
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    switch (nCode) {
    case TVGN_CARET:
        return ChangeSelection(hItem == nullptr ? 0 : IdOf(hItem), TVC_UNKNOWN);
    case TVGN_DROPHILITE:
        return SelectDropTarget(hItem);
    case TVGN_FIRSTVISIBLE:
        return SelectSetFirstVisible(hItem);
    default:
        return FALSE;
    }
}

// Marks one item as drop target without touching the selection or telling the owner. Null or an
// unknown handle removes the mark.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem)
{
    if (Node* pOld = Find(Handle(m_nDropHilite)))
        pOld->state &= ~TVIS_DROPHILITED;
    m_nDropHilite = Find(hItem) != nullptr ? IdOf(hItem) : 0;
    if (Node* pNew = Find(Handle(m_nDropHilite)))
        pNew->state |= TVIS_DROPHILITED;
    Invalidate(FALSE);
    return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem)
{
    const Node* pNode = Find(hItem);
    // An item hidden under a collapsed parent has no row and fails here; no parent is opened for
    // it, unlike in EnsureVisible. Near the end of the tree SetTop stops at the last full page, so
    // the item may end up below the top.
    const int row = pNode != nullptr ? RowOf(pNode->id) : -1;
    if (row < 0)
        return FALSE;
    SetTop(row);
    return TRUE;
}

// Opens the ancestors, with notifications that let the owner refuse, and then scrolls as little as
// needed.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    Node* pNode = Find(hItem);
    if (pNode == nullptr)
        return FALSE;
    for (UINT p = pNode->parent; p != 0; p = m_nodes.at(p).parent) {
        if (!IsExpanded(m_nodes.at(p)))
            ExpandNode(m_nodes.at(p), TVE_EXPAND, true);
    }
    const int row = RowOf(IdOf(hItem));
    if (row < m_nTop)
        SetTop(row);
    else if (row >= m_nTop + RowsPerPage())
        SetTop(row - RowsPerPage() + 1);
    return TRUE;
}

// Sorts one list of siblings in place; deeper levels keep their order. The sort is stable, so
// items that compare equal stay as they were. pfnCompare may be null when bByText is set, and
// otherwise receives the lParam values of the two items.
void CTreeCtrl::SortNodes(std::vector<UINT>& ids, PFNTVCOMPARE pfnCompare, LPARAM lParam, bool bByText)
{
    std::stable_sort(ids.begin(), ids.end(), [&](UINT a, UINT b) {
        const Node& na = m_nodes.at(a);
        const Node& nb = m_nodes.at(b);
        // Uses TextOf, so callback items are compared by the text the owner supplies, which is
        // asked for again at each comparison.
        if (bByText)
            return strcmp(TextOf(na).c_str(), TextOf(nb).c_str()) < 0;
        return pfnCompare(na.lParam, nb.lParam, lParam) < 0;
    });
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    const UINT parent = hItem == nullptr || hItem == TVI_ROOT ? 0 : IdOf(hItem);
    if (parent != 0 && Find(hItem) == nullptr)
        return FALSE;
    SortNodes(ChildrenOf(parent), nullptr, 0, true);
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort)
{
    if (pSort == nullptr || pSort->lpfnCompare == nullptr)
        return FALSE;
    const UINT parent = pSort->hParent == nullptr || pSort->hParent == TVI_ROOT ? 0 : IdOf(pSort->hParent);
    if (parent != 0 && Find(pSort->hParent) == nullptr)
        return FALSE;
    SortNodes(ChildrenOf(parent), pSort->lpfnCompare, pSort->lParam, false);
    Changed();
    return TRUE;
}

// ---- geometry

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    const Node* pNode = Find(hItem);
    const int row = pNode != nullptr ? RowOf(pNode->id) : -1;
    if (row < 0 || lpRect == nullptr)
        return FALSE;
    // The rectangle is in client coordinates and is given for rows scrolled out of view too: row 2
    // with the top at row 5 and rows 18 high starts at -54.
    if (bTextOnly) {
        *lpRect = LabelRect(*pNode, row);
        return TRUE;
    }
    CRect client;
    GetClientRect(&client);
    const int cy = RowHeight();
    *lpRect = CRect(client.left, (row - m_nTop) * cy, client.right, (row - m_nTop + 1) * cy);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    if (pHitTestInfo == nullptr)
        return nullptr;
    CRect client;
    GetClientRect(&client);
    const CPoint pt(pHitTestInfo->pt);
    pHitTestInfo->hItem = nullptr;
    // Outside the client area the flags name a direction and no item is reported. The y tests come
    // first, so a point beyond a corner counts as above or below.
    if (pt.y < 0) { pHitTestInfo->flags = TVHT_ABOVE; return nullptr; }
    if (pt.y >= client.bottom) { pHitTestInfo->flags = TVHT_BELOW; return nullptr; }
    if (pt.x < 0) { pHitTestInfo->flags = TVHT_TOLEFT; return nullptr; }
    if (pt.x >= client.right) { pHitTestInfo->flags = TVHT_TORIGHT; return nullptr; }
    // With the top at row 5 and rows 18 high, y = 40 falls in row 5 + 40 / 18 = 7.
    const int row = m_nTop + pt.y / std::max(1, RowHeight());
    const std::vector<UINT>& rows = Visible();
    if (row >= static_cast<int>(rows.size())) {
        pHitTestInfo->flags = TVHT_NOWHERE;
        return nullptr;
    }
    const Node& node = m_nodes.at(rows[static_cast<size_t>(row)]);
    const CRect label = LabelRect(node, row);
    const int left = LeftOf(node);
    int x = left;
    // TVHT_ONITEMRIGHT is the answer when nothing more exact fits. The tests below run from left
    // to right and overwrite it once, each looking whether it still stands.
    UINT flags = TVHT_ONITEMRIGHT;
    if (pt.x < left) {
        // The button answers over its whole indent column, not just its box: with left 40 and an
        // indent of 20, x from 20 to 39 hits the button of an item that has children, and smaller
        // x is indent.
        flags = pt.x >= left - m_nIndent && HasChildren(node) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else {
        if (HasStateSlot(node)) {
            if (pt.x < x + kCheckSize + 3) flags = TVHT_ONITEMSTATEICON;
            x += kCheckSize + 3;
        }
        if (flags == TVHT_ONITEMRIGHT && m_pImages[TVSIL_NORMAL] != nullptr) {
            const int cx = AfxGetImageListIconSize(m_pImages[TVSIL_NORMAL]).cx + 3;
            if (pt.x >= x && pt.x < x + cx) flags = TVHT_ONITEMICON;
        }
        if (flags == TVHT_ONITEMRIGHT && pt.x >= label.left && pt.x < label.right)
            flags = TVHT_ONITEMLABEL;
    }
    pHitTestInfo->flags = flags;
    pHitTestInfo->hItem = Handle(node.id);
    return pHitTestInfo->hItem;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info{pt, 0, nullptr};
    const HTREEITEM hItem = HitTest(&info);
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return hItem;
}

UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(RowsPerPage()); }
UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(m_nIndent); }

void CTreeCtrl::SetIndent(UINT nIndent)
{
    // The lower limit of 9 + 4 = 13 leaves room for the button within its column.
    m_nIndent = std::max(static_cast<int>(nIndent), kButton + 4);
    Invalidate(FALSE);
}

SHORT CTreeCtrl::GetItemHeight() const { return static_cast<SHORT>(RowHeight()); }

SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
    const SHORT old = GetItemHeight();
    // Zero or a negative height returns to the height worked out from font and images.
    m_cyItem = cyHeight > 0 ? cyHeight : 0;
    Changed();
    return old;
}

// ---- look

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // The type is also the index into m_pImages, so other values are turned away before the array
    // is touched. The old list is handed back, not deleted.
    if (nImageListType != TVSIL_NORMAL && nImageListType != TVSIL_STATE)
        return nullptr;
    CImageList* pOld = m_pImages[nImageListType];
    m_pImages[nImageListType] = pImageList;
    AfxForgetImageListSize(pImageList);
    Changed();
    return pOld;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return nImageListType == TVSIL_NORMAL || nImageListType == TVSIL_STATE ? m_pImages[nImageListType] : nullptr;
}

COLORREF CTreeCtrl::SetBkColor(COLORREF clr)
{
    const COLORREF old = m_crBk;
    // CLR_NONE, which is -1, asks for the system colour again. GetBkColor reports the system
    // colour as -1 too, so its result can be passed back here; the text colour works the same way.
    m_crBk = clr == CLR_NONE ? CLR_DEFAULT : clr;
    Invalidate(FALSE);
    return old;
}

COLORREF CTreeCtrl::GetBkColor() const { return m_crBk == CLR_DEFAULT ? static_cast<COLORREF>(-1) : m_crBk; }

COLORREF CTreeCtrl::SetTextColor(COLORREF clr)
{
    const COLORREF old = m_crText;
    m_crText = clr == CLR_NONE ? CLR_DEFAULT : clr;
    Invalidate(FALSE);
    return old;
}

COLORREF CTreeCtrl::GetTextColor() const { return m_crText == CLR_DEFAULT ? static_cast<COLORREF>(-1) : m_crText; }

// ---- labels

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    Node* pNode = Find(hItem);
    if (pNode == nullptr)
        return nullptr;
    // An edit still open is finished first and its text offered to the owner, since there is one
    // editor and one m_nEditing.
    EndEditLabelNow(FALSE);
    EnsureVisible(hItem);
    const HWND hWnd = m_hWnd;
    NMTVDISPINFO info{};
    FillTreeView(info.item, pNode);
    const std::string text = TextOf(*pNode);
    info.item.mask |= TVIF_TEXT;
    info.item.pszText = const_cast<LPSTR>(text.c_str());
    // A nonzero answer refuses the edit. The owner may also have deleted the item or the tree, so
    // both are checked before the geometry is worked out.
    if (AfxSendNotify(this, &info.hdr, TVN_BEGINLABELEDIT) != 0 || FromHandle(hWnd) != this || Find(hItem) == nullptr)
        return nullptr;
    const int row = RowOf(IdOf(hItem));
    CRect rect = LabelRect(*Find(hItem), row);
    CRect client;
    GetClientRect(&client);
    // Leaves room for typing: a label from 10 to 40 gets max(60, 70) = 70 as its right edge, which
    // is then cut at the edge of the window.
    rect.right = std::max<LONG>(rect.right + 20, rect.left + 60);
    rect.right = std::min(rect.right, client.right);
    m_pEdit = std::make_unique<CLabelEdit>(m_hWnd);
    if (!m_pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, 1)) {
        m_pEdit.reset();
        return nullptr;
    }
    // Set once the editor exists, because LabelEditDone and EndEditLabelNow take a nonzero
    // m_nEditing for an edit in progress.
    m_nEditing = IdOf(hItem);
    m_pEdit->SetFont(AfxControlFont(this), FALSE);
    m_pEdit->SetWindowText(text.c_str());
    m_pEdit->SetFocus();
    m_pEdit->SetSel(0, -1);
    return m_pEdit.get();
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()) ? m_pEdit.get() : nullptr;
}

// Returns FALSE when nothing is being edited, so callers may use it freely before they act on the
// tree.
BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave)
{
    if (m_nEditing == 0 || m_pEdit == nullptr)
        return FALSE;
    LabelEditDone(fCancelWithoutSave != FALSE);
    return TRUE;
}

// Ends the edit: tells the owner, stores the text if it accepts, hides the editor and puts the
// focus back on the tree. Reached from the editor's keys and focus loss as well as from
// EndEditLabelNow.
void CTreeCtrl::LabelEditDone(bool bCancel)
{
    if (m_nEditing == 0 || m_pEdit == nullptr)
        return;
    const UINT id = m_nEditing;
    // Cleared before anything else, because hiding the editor or a message box of the owner's
    // takes the focus away and leads back here; that second call must stop at the test above.
    m_nEditing = 0;
    const std::string text = m_pEdit->GetWindowText();
    std::unique_ptr<CEdit> pEdit = std::move(m_pEdit);
    const HWND hWnd = m_hWnd;
    NMTVDISPINFO info{};
    FillTreeView(info.item, Find(Handle(id)));
    info.item.mask |= TVIF_TEXT;
    // A null text tells the owner that the edit was cancelled. The notification is sent in that
    // case as well.
    info.item.pszText = bCancel ? nullptr : const_cast<LPSTR>(text.c_str());
    const LRESULT accepted = Find(Handle(id)) != nullptr ? AfxSendNotify(this, &info.hdr, TVN_ENDLABELEDIT) : 0;
    if (FromHandle(hWnd) == this && !bCancel && accepted != 0) {
        if (Node* pNode = Find(Handle(id))) {
            // The typed text takes the place of a callback, so the owner is no longer asked for
            // this item's text.
            pNode->text = text;
            pNode->bCallback = false;
        }
    }
    // The editor goes once it is no longer on the call stack (this may run in its own handler).
    pEdit->ShowWindow(SW_HIDE);
    m_finishedEdits.push_back(std::move(pEdit));
    // Runs from the event loop after the current handler has returned. It holds the handle and not
    // this, so it does nothing when the tree has gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [hWnd] {
        if (auto* pTree = dynamic_cast<CTreeCtrl*>(FromHandlePermanent(hWnd))) pTree->m_finishedEdits.clear();
    });
    if (FromHandle(hWnd) == this) {
        SetFocus();
        Invalidate(FALSE);
    }
}

// ---- painting

void CTreeCtrl::PaintRow(CDC& dc, const Node& node, int nRow, LRESULT prePaint)
{
    CRect client;
    GetClientRect(&client);
    const int cy = RowHeight();
    const int top = (nRow - m_nTop) * cy;
    const bool bFocus = GetFocus() == this;
    // Without the focus the selection is hidden unless TVS_SHOWSELALWAYS is set, in which case it
    // is drawn in the button colours below. A drop target is highlighted regardless of focus.
    const bool bSelected = (node.state & TVIS_SELECTED) != 0 && (bFocus || (GetStyle() & TVS_SHOWSELALWAYS) != 0);
    const bool bDrop = (node.state & TVIS_DROPHILITED) != 0;
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = dc.GetSafeHdc();
    cd.nmcd.rc = CRect(client.left, top, client.right, top + cy);
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(node.id);
    cd.nmcd.uItemState = (bSelected || bDrop ? CDIS_SELECTED : 0u) | (bFocus && node.id == m_nSelected ? CDIS_FOCUS : 0u);
    cd.nmcd.lItemlParam = node.lParam;
    // The label's colours as the owner's custom drawing finds them: the selection's when selected.
    const COLORREF window = m_crBk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_crBk;
    cd.clrText = m_crText == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : m_crText;
    cd.clrTextBk = window;
    if (bSelected || bDrop) {
        cd.clrTextBk = GetSysColor(bFocus || bDrop ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        cd.clrText = GetSysColor(bFocus || bDrop ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    }
    // Kept because the owner writes its colours into the same structure; they are put back when
    // its answer lacks CDRF_NEWFONT.
    const COLORREF defaultText = cd.clrText;
    const COLORREF defaultBack = cd.clrTextBk;
    cd.iLevel = Level(node);
    // Saved before the owner sees the device context, so a font or colour it selects for one row
    // does not carry over into the next.
    const int saved = dc.SaveDC();
    if ((prePaint & CDRF_NOTIFYITEMDRAW) != 0) {
        const UINT id = node.id;
        const LRESULT answer = AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
        // The owner may draw the row itself, or delete the item while doing so; node must not be
        // read in either case, and the saved context is restored before leaving.
        if ((answer & CDRF_SKIPDEFAULT) != 0 || Find(Handle(id)) == nullptr) {
            dc.RestoreDC(saved);
            return;
        }
        // Colours the owner set count only when it says so.
        if ((answer & CDRF_NEWFONT) == 0) {
            cd.clrText = defaultText;
            cd.clrTextBk = defaultBack;
        }
    }
    const int left = LeftOf(node);
    const int mid = top + cy / 2;
    // Lines and the button.
    if ((GetStyle() & TVS_HASLINES) != 0 && (node.parent != 0 || (GetStyle() & TVS_LINESATROOT) != 0)) {
        CPen dots(PS_DOT, 1, GetSysColor(COLOR_BTNSHADOW));
        CPen* pOld = dc.SelectObject(&dots);
        // The vertical line runs through the middle of the item's button column: left 40 with an
        // indent of 20 gives x = 30.
        const int lx = left - m_nIndent / 2;
        dc.MoveTo(lx, mid);
        dc.LineTo(left, mid);
        const std::vector<UINT>& siblings = ChildrenOf(node.parent);
        const bool bLast = !siblings.empty() && siblings.back() == node.id;
        const bool bFirstRoot = node.parent == 0 && !siblings.empty() && siblings.front() == node.id;
        // The first root has nothing above it, so its line starts at the middle of the row; the
        // last sibling's line stops there. The rows in between draw the full height and join up.
        dc.MoveTo(lx, bFirstRoot ? mid : top);
        dc.LineTo(lx, bLast ? mid : top + cy);
        // The lines of the ancestors that have more siblings below.
        int ax = lx - m_nIndent;
        // Moves one column left for each ancestor. An ancestor that is the last of its siblings
        // needs no line through this row. Without lines at the root the roots have no column, so
        // the walk stops there.
        for (UINT p = node.parent; p != 0; p = m_nodes.at(p).parent, ax -= m_nIndent) {
            const Node& ancestor = m_nodes.at(p);
            if (ancestor.parent == 0 && (GetStyle() & TVS_LINESATROOT) == 0)
                break;
            const std::vector<UINT>& around = ChildrenOf(ancestor.parent);
            if (!around.empty() && around.back() != p) {
                dc.MoveTo(ax, top);
                dc.LineTo(ax, top + cy);
            }
        }
        dc.SelectObject(pOld);
    }
    // Drawn after the lines, so that the filled box covers the place where they cross.
    if ((GetStyle() & TVS_HASBUTTONS) != 0 && HasChildren(node) && (node.parent != 0 || (GetStyle() & TVS_LINESATROOT) != 0)) {
        // Centres the 9 pixel box on the line: with left 40 and an indent of 20, bx = 40 - 10 - 4
        // = 26, and the box spans 26 to 35 around x = 30.
        const int bx = left - m_nIndent / 2 - kButton / 2;
        const CRect box(bx, mid - kButton / 2, bx + kButton, mid - kButton / 2 + kButton);
        dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
        CBrush frame(GetSysColor(COLOR_BTNSHADOW));
        dc.FrameRect(&box, &frame);
        CPen sign(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
        CPen* pOld = dc.SelectObject(&sign);
        dc.MoveTo(box.left + 2, mid);
        dc.LineTo(box.right - 2, mid);
        // The horizontal stroke alone is a minus; the upright one makes it a plus for a collapsed
        // item.
        if (!IsExpanded(node)) {
            dc.MoveTo(box.left + kButton / 2, box.top + 2);
            dc.LineTo(box.left + kButton / 2, box.bottom - 2);
        }
        dc.SelectObject(pOld);
    }
    int x = left;
    if (HasStateSlot(node)) {
        const UINT image = (node.state & TVIS_STATEIMAGEMASK) >> 12;
        const CRect box(x + 1, mid - kCheckSize / 2, x + 1 + kCheckSize, mid - kCheckSize / 2 + kCheckSize);
        // State images count from 1, and 0 means that there is none, so the slot then stays empty.
        // An image list of the owner's takes precedence over the drawn check box, where image 2 is
        // ticked.
        if (m_pImages[TVSIL_STATE] != nullptr && image > 0) {
            m_pImages[TVSIL_STATE]->Draw(&dc, static_cast<int>(image), POINT{box.left, box.top}, ILD_TRANSPARENT);
        } else if (image > 0) {
            AfxDrawCheckBox(dc, box, image == 2);
        }
        x += kCheckSize + 3;
    }
    if (CImageList* pImages = m_pImages[TVSIL_NORMAL]) {
        const CSize size = AfxGetImageListIconSize(pImages);
        // Tests m_nSelected and not bSelected, so the selected item keeps its selected image when
        // the tree loses the focus and the highlight disappears.
        const int image = node.id == m_nSelected ? node.iSelectedImage : node.iImage;
        if (image >= 0)
            pImages->Draw(&dc, image, POINT{x, mid - size.cy / 2}, ILD_TRANSPARENT);
    }
    const CRect label = LabelRect(node, nRow);
    const COLORREF crText = cd.clrText;
    // Paint has already filled the window with this colour, so a fill is needed just for a label
    // that differs.
    if (cd.clrTextBk != window)
        dc.FillSolidRect(&label, cd.clrTextBk);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(crText);
    CRect text = label;
    text.DeflateRect(kTextPad, 0);
    CFont* pOldFont = dc.SelectObject(LabelFont(node));
    dc.DrawText(TextOf(node), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    dc.SelectObject(pOldFont);
    if (bFocus && node.id == m_nSelected) {
        CPen dotted(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT));
        CPen* pOld = dc.SelectObject(&dotted);
        // The empty brush makes Rectangle draw the outline alone; a filled one would cover the
        // label that was just drawn.
        CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(&label);
        // The old pen goes back before the local one is destroyed, as a pen must not be deleted
        // while it is selected.
        dc.SelectObject(pOld);
        dc.SelectObject(pOldBrush);
    }
    dc.RestoreDC(saved);
}

void CTreeCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.SelectObject(AfxControlFont(this));
    // Filled before the owner is asked, so an owner that answers CDRF_SKIPDEFAULT draws on a
    // cleared background.
    dc.FillSolidRect(&client, m_crBk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_crBk);
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = dc.GetSafeHdc();
    cd.nmcd.rc = client;
    const LRESULT prePaint = AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
    if ((prePaint & CDRF_SKIPDEFAULT) != 0)
        return;
    // A copy, because drawing notifies the owner, which may change the tree and rebuild the cached
    // list. Ids deleted meanwhile are skipped by the lookup in the loop.
    const std::vector<UINT> rows = Visible();
    const int cy = RowHeight();
    // The last row may be cut off by the window's edge and is still drawn; RowsPerPage does not
    // count such a row.
    for (int row = m_nTop; row < static_cast<int>(rows.size()) && (row - m_nTop) * cy < client.bottom; ++row) {
        const auto it = m_nodes.find(rows[static_cast<size_t>(row)]);
        if (it != m_nodes.end())
            PaintRow(dc, it->second, row, prePaint);
    }
    if ((prePaint & CDRF_NOTIFYPOSTPAINT) != 0) {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        AfxSendNotify(this, &cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
}

// ---- input

void CTreeCtrl::OnButtonDown(CPoint pt, bool bRight)
{
    EndEditLabelNow(FALSE);
    SetFocus();
    UINT flags = 0;
    const HTREEITEM hItem = HitTest(pt, &flags);
    // Recorded before the selection changes, since OnButtonUp must know whether the item was
    // selected before this press; otherwise a first click would already open the editor.
    m_press = Press{IdOf(hItem), pt, false, IdOf(hItem) != 0 && IdOf(hItem) == m_nSelected};
    if (hItem == nullptr || bRight)
        return;
    if ((flags & TVHT_ONITEMBUTTON) != 0) {
        Expand(hItem, TVE_TOGGLE);
        // Forgets the press, so that moving the mouse or releasing the button over the label
        // starts neither a drag nor an edit.
        m_press = Press{};
        return;
    }
    if ((flags & TVHT_ONITEMSTATEICON) != 0 && (GetStyle() & TVS_CHECKBOXES) != 0) {
        SetCheck(hItem, !GetCheck(hItem));
        m_press = Press{};
        return;
    }
    if ((flags & TVHT_ONITEM) != 0 || (GetStyle() & TVS_FULLROWSELECT) != 0) {
        ChangeSelection(IdOf(hItem), TVC_BYMOUSE);
        // With the capture, moves and the release arrive even outside the window. OnMoved takes a
        // missing capture to mean that no drag can start, which holds for presses of the right
        // button.
        SetCapture();
    }
}

void CTreeCtrl::OnMoved(CPoint pt)
{
    if (m_press.id == 0 || m_press.bDragged || GetCapture() != this)
        return;
    // Both distances must stay within 4 pixels for the press to remain a click: 4 across and 4
    // down is still one, 5 across is not.
    if (std::abs(pt.x - m_press.pt.x) <= kDragStart && std::abs(pt.y - m_press.pt.y) <= kDragStart)
        return;
    // Set even when TVS_DISABLEDRAGDROP suppresses the notification, so a press that moved this
    // far does not end as a click.
    m_press.bDragged = true;
    ReleaseCapture();
    // Reports the point of the press, not the current one, so the owner starts from where the item
    // was grabbed.
    if ((GetStyle() & TVS_DISABLEDRAGDROP) == 0)
        NotifyTree(TVN_BEGINDRAG, 0, nullptr, Find(Handle(m_press.id)), m_press.pt);
}

void CTreeCtrl::OnButtonUp(CPoint pt, bool bRight)
{
    if (GetCapture() == this)
        ReleaseCapture();
    // Taken out and reset before the owner is notified, so a handler that runs its own message
    // loop does not find an old press.
    const Press press = m_press;
    m_press = Press{};
    if (press.bDragged)
        return;
    const HWND hWnd = m_hWnd;
    NMHDR hdr{};
    AfxSendNotify(this, &hdr, bRight ? NM_RCLICK : NM_CLICK);
    if (bRight || FromHandle(hWnd) != this)
        return;
    // A click on the label of the item that was already selected edits it.
    UINT flags = 0;
    const HTREEITEM hItem = HitTest(pt, &flags);
    if ((GetStyle() & TVS_EDITLABELS) != 0 && press.bWasSelected && IdOf(hItem) == press.id && (flags & TVHT_ONITEMLABEL) != 0)
        EditLabel(hItem);
}

void CTreeCtrl::OnKey(UINT vk)
{
    const HWND hWnd = m_hWnd;
    NMTVKEYDOWN key{};
    key.wVKey = static_cast<WORD>(vk);
    AfxSendNotify(this, &key.hdr, TVN_KEYDOWN);
    if (FromHandle(hWnd) != this)
        return;
    // A copy taken after TVN_KEYDOWN, so it reflects what the owner changed there and outlasts the
    // changes that follow.
    const std::vector<UINT> rows = Visible();
    if (rows.empty())
        return;
    // With nothing selected row is -1, so Down goes to row 0, and Up is also held at row 0.
    int row = m_nSelected != 0 ? RowOf(m_nSelected) : -1;
    Node* pNode = Find(Handle(m_nSelected));
    int target = -1;
    switch (vk) {
    case VK_UP: target = std::max(0, row - 1); break;
    case VK_DOWN: target = std::min(static_cast<int>(rows.size()) - 1, row + 1); break;
    // Moves one row less than a page, so one row of the old page stays in view: from row 25 with
    // 10 to a page, Page Up goes to 16 and Page Down to 34.
    case VK_PRIOR: target = std::max(0, row - RowsPerPage() + 1); break;
    case VK_NEXT: target = std::min(static_cast<int>(rows.size()) - 1, row + RowsPerPage() - 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = static_cast<int>(rows.size()) - 1; break;
    // Left first closes an open item and, when it is closed, goes to the parent. Right mirrors
    // this: it opens the item, and on the next press goes to its first child.
    case VK_LEFT:
        if (pNode != nullptr && IsExpanded(*pNode))
            ExpandNode(*pNode, TVE_COLLAPSE, true);
        else if (pNode != nullptr && pNode->parent != 0)
            ChangeSelection(pNode->parent, TVC_BYKEYBOARD);
        return;
    case VK_RIGHT:
        if (pNode != nullptr && HasChildren(*pNode) && !IsExpanded(*pNode))
            ExpandNode(*pNode, TVE_EXPAND, true);
        else if (pNode != nullptr && !pNode->children.empty())
            ChangeSelection(pNode->children.front(), TVC_BYKEYBOARD);
        return;
    case VK_ADD:
        if (pNode != nullptr) ExpandNode(*pNode, TVE_EXPAND, true);
        return;
    case VK_SUBTRACT:
        if (pNode != nullptr) ExpandNode(*pNode, TVE_COLLAPSE, true);
        return;
    case VK_SPACE:
        if (pNode != nullptr && (GetStyle() & TVS_CHECKBOXES) != 0) SetCheck(Handle(pNode->id), !GetCheck(Handle(pNode->id)));
        return;
    case VK_F2:
        if (pNode != nullptr && (GetStyle() & TVS_EDITLABELS) != 0) EditLabel(Handle(pNode->id));
        return;
    default:
        return;
    }
    if (target >= 0)
        ChangeSelection(rows[static_cast<size_t>(target)], TVC_BYKEYBOARD);
}

void CTreeCtrl::OnScroll(int nBar, UINT nCode)
{
    if (nBar != SB_VERT)
        return;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    int top = m_nTop;
    switch (nCode) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= RowsPerPage(); break;
    case SB_PAGEDOWN: top += RowsPerPage(); break;
    case SB_TOP: top = 0; break;
    // One past the last row, which SetTop reduces to the last full page.
    case SB_BOTTOM: top = static_cast<int>(Visible().size()); break;
    case SB_THUMBTRACK:
    // Read from the scroll bar and not from the message, whose position has just 16 bits.
    case SB_THUMBPOSITION: top = info.nTrackPos; break;
    default: return;
    }
    SetTop(top);
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The casts to short keep the sign, since with the mouse captured a point can lie left of or
    // above the window: 0xFFFF becomes -1 and not 65535. The value is meaningful for mouse
    // messages alone.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, because Paint fills it; erasing here as well would
        // make the tree flicker.
        return TRUE;
    case WM_SIZE:
        Layout();
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETFONT: {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        // The base class must have stored the new font before the row height and the scroll range
        // are worked out from it.
        Changed();
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR hdr{};
        AfxSendNotify(this, &hdr, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        // The highlight colours and the dotted frame depend on the focus, so both gaining and
        // losing it repaint the tree.
        Invalidate(FALSE);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(pt, message == WM_RBUTTONDOWN);
        return 0;
    case WM_MOUSEMOVE:
        OnMoved(pt);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(pt, false);
        return 0;
    case WM_RBUTTONUP: {
        const HWND hWnd = m_hWnd;
        OnButtonUp(pt, true);
        // The base class also gets the right button's release, unless the owner destroyed the tree
        // while handling NM_RCLICK.
        return FromHandle(hWnd) == this ? CWnd::DefWindowProc(message, wParam, lParam) : 0;
    }
    case WM_LBUTTONDBLCLK: {
        const HWND hWnd = m_hWnd;
        NMHDR hdr{};
        // A nonzero answer keeps the tree from opening or closing the item.
        if (AfxSendNotify(this, &hdr, NM_DBLCLK) != 0 || FromHandle(hWnd) != this)
            return 0;
        UINT flags = 0;
        const HTREEITEM hItem = HitTest(pt, &flags);
        if (hItem != nullptr && (flags & TVHT_ONITEM) != 0)
            Expand(hItem, TVE_TOGGLE);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // One notch is 120 and moves three rows: from row 10 a delta of 120 gives 7 and a delta of
        // -240 gives 16. SetTop holds the result within the range.
        SetTop(m_nTop - static_cast<short>(HIWORD(wParam)) / 120 * kWheelRows);
        return 0;
    case WM_KEYDOWN:
        OnKey(static_cast<UINT>(wParam));
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // A zero lParam means the window's own scroll bar; otherwise it holds the handle of a
        // scroll bar control, which the base class handles.
        if (lParam == 0) {
            OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
            return 0;
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_GETDLGCODE:
        // Inside a dialog the arrow keys and characters come to the tree and do not move the focus
        // to another control.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
