/*
 * Drives a tree control inside a host window and checks the items, the notifications to the parent
 * and the answers the parent gives back. User actions and calls on the tree reach the host as
 * WM_NOTIFY codes, which its message map sends to handlers that record them or reply through
 * pResult. The fixture builds the same four items for each test: one root with two children and a
 * second root. Two flags on the host let a test refuse a collapse or a new label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_TREE = 1589;

// Stands in for the dialog that owns a tree. A handler's reply means different things by code:
// TRUE refuses an expansion or collapse, but accepts an edited label.
class CTreeHost : public CWnd {
public:
    std::vector<std::string> selected;  // texts of TVN_SELCHANGED's new items
    std::vector<UINT> codes;
    bool refuseCollapse = false;
    bool acceptLabel = true;

protected:
    void OnSelChanged(NMHDR* pNMHDR, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        // The header carries just the sender's window handle, so the control object is looked up
        // from it before the item's text can be read.
        auto* pTree = static_cast<CTreeCtrl*>(FromHandle(nm->hdr.hwndFrom));
        selected.push_back(pTree->GetItemText(nm->itemNew.hItem));
    }
    void OnExpanding(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        // The code is recorded before the reply is chosen, so a refused collapse leaves an entry
        // as well. Refusal applies to TVE_COLLAPSE; expanding is let through.
        codes.push_back(TVN_ITEMEXPANDING);
        *pResult = refuseCollapse && nm->action == TVE_COLLAPSE ? TRUE : FALSE;
    }
    void OnExpanded(NMHDR*, LRESULT*) { codes.push_back(TVN_ITEMEXPANDED); }
    void OnEndLabel(NMHDR*, LRESULT* pResult) { *pResult = acceptLabel ? TRUE : FALSE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeHost, CWnd)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_TREE, OnExpanding)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_TREE, OnExpanded)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, OnEndLabel)
END_MESSAGE_MAP()

class TreeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
        // TVS_EDITLABELS is what allows EditLabel to open its edit box, and TVS_HASBUTTONS with
        // TVS_LINESATROOT gives the root items the button that the click test presses.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS,
                                CRect(0, 0, 280, 280), &host, IDC_TREE));
        host.ShowWindow(SW_SHOW);
        market = tree.InsertItem("上市");
        stock = tree.InsertItem("水泥", market);
        tree.InsertItem("食品", market);
        otc = tree.InsertItem("上櫃");
        tree.SetItemData(stock, 1101);
    }
    void TearDown() override
    {
        // Destroying the host takes the child tree with it; Settle then runs what was queued, so
        // that nothing is left for the next test.
        host.DestroyWindow();
        uitest::Settle();
    }

    // Members are destroyed in reverse order, so the tree object goes before the host that was its
    // parent.
    CTreeHost host;
    CTreeCtrl tree;
    HTREEITEM market = nullptr;
    HTREEITEM stock = nullptr;
    HTREEITEM otc = nullptr;
};

TEST_F(TreeCtrlTest, FillsExpandsAndReportsSelection)
{
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), market);
    EXPECT_EQ(tree.GetChildItem(market), stock);
    EXPECT_EQ(tree.GetParentItem(stock), market);
    EXPECT_EQ(tree.GetNextSiblingItem(market), otc);
    EXPECT_EQ(tree.GetItemData(stock), 1101u);
    EXPECT_TRUE(tree.ItemHasChildren(market));
    // Collapsed, the children do not show.
    EXPECT_EQ(tree.GetNextVisibleItem(market), otc);

    EXPECT_TRUE(tree.Expand(market, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(market, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_EQ(tree.GetNextVisibleItem(market), stock);
    EXPECT_EQ(host.codes, (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));

    EXPECT_TRUE(tree.SelectItem(stock));
    EXPECT_EQ(tree.GetSelectedItem(), stock);
    // Exactly one entry also shows that neither inserting the items nor expanding the root had
    // reported a selection.
    ASSERT_EQ(host.selected.size(), 1u);
    EXPECT_EQ(host.selected[0], "水泥");

    // Collapsing the parent of the selection moves the selection to the parent.
    EXPECT_TRUE(tree.Expand(market, TVE_COLLAPSE));
    EXPECT_EQ(tree.GetSelectedItem(), market);
    EXPECT_EQ(host.selected.back(), "上市");

    // The parent may refuse a collapse.
    tree.Expand(market, TVE_EXPAND);
    // The flag is set after the expansion, so the item is open when the collapse is refused.
    // Expand must return FALSE and the expanded state must stay.
    host.refuseCollapse = true;
    EXPECT_FALSE(tree.Expand(market, TVE_COLLAPSE));
    EXPECT_EQ(tree.GetItemState(market, TVIS_EXPANDED), TVIS_EXPANDED);
}

TEST_F(TreeCtrlTest, ClickOnButtonExpandsAndClickOnLabelSelects)
{
    tree.UpdateWindow();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(market, &label, TRUE));
    QWidget* client = tree.GetClientWidget();
    // The label's rectangle starts after the button, so the point is found backwards from it: half
    // an indent and 8 pixels to the left. With an indent of 20 that is 18 pixels before the label,
    // at half its height.
    const QPoint button(label.left - static_cast<int>(tree.GetIndent()) / 2 - 8, label.top + label.Height() / 2);
    uitest::SendMouse(client, QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(tree.GetItemState(market, TVIS_EXPANDED), TVIS_EXPANDED);

    CRect child;
    // The child's rectangle can be asked for now because the click above opened its parent; a
    // collapsed child is not shown.
    ASSERT_TRUE(tree.GetItemRect(stock, &child, TRUE));
    const QPoint at(child.left + 4, child.top + 2);
    uitest::SendMouse(client, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(tree.GetSelectedItem(), stock);
}

TEST_F(TreeCtrlTest, LabelEditTakesTheTextWhenTheParentAgrees)
{
    CEdit* edit = tree.EditLabel(otc);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("興櫃");
    // FALSE means the edit is not cancelled: the new text is offered to the parent through
    // TVN_ENDLABELEDIT, and the host's reply decides whether the item takes it.
    tree.EndEditLabelNow(FALSE);
    EXPECT_EQ(tree.GetItemText(otc), "興櫃");

    host.acceptLabel = false;
    edit = tree.EditLabel(otc);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("不要");
    tree.EndEditLabelNow(FALSE);
    // The earlier accepted text must still stand, not the refused one.
    EXPECT_EQ(tree.GetItemText(otc), "興櫃");
}

// Without check boxes, an item with a state image (of a given state list) has its place before
// the label, and a bold item's label is measured in the bold font.
TEST_F(TreeCtrlTest, StateImagesAndBoldLabelsTakeTheirRoom)
{
    CImageList states;
    ASSERT_TRUE(states.Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 1));
    tree.SetImageList(&states, TVSIL_STATE);
    CRect plain, marked, bold;
    tree.GetItemRect(otc, &plain, TRUE);
    // The macro puts the image index into the state bits, and the mask limits the change to those
    // bits. Index 1 is the first that shows a picture, since 0 means no state image.
    tree.SetItemState(otc, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    tree.GetItemRect(otc, &marked, TRUE);
    EXPECT_GT(marked.left, plain.left);
    // The picture moves the label to the right but must not make it narrower or wider.
    EXPECT_EQ(marked.Width(), plain.Width());
    UINT flags = 0;
    // Four pixels left of the label lies within the place the state image took, so the hit belongs
    // to the same item but with the icon's flag.
    EXPECT_EQ(tree.HitTest(CPoint(marked.left - 4, marked.CenterPoint().y), &flags), otc);
    EXPECT_NE(flags & TVHT_ONITEMSTATEICON, 0u);
    tree.SetItemState(otc, TVIS_BOLD, TVIS_BOLD);
    tree.GetItemRect(otc, &bold, TRUE);
    // Equal widths are allowed, as a bold font need not be wider for this text.
    EXPECT_GE(bold.Width(), marked.Width());
    // The image list is a local of this test, while the tree lives until TearDown, so the tree
    // lets go of it first.
    tree.SetImageList(nullptr, TVSIL_STATE);
}

TEST_F(TreeCtrlTest, DeletedItemsHandlesFindNothing)
{
    tree.SelectItem(stock);
    // Deleting a root takes its two children along, so of four items just otc is left. The
    // selected item was among the deleted, and the selection must move to the one that remains.
    EXPECT_TRUE(tree.DeleteItem(market));
    EXPECT_EQ(tree.GetCount(), 1u);
    // The variable still holds the handle of a deleted item. Looking it up must fail quietly, with
    // an empty text and FALSE, and not reach into freed memory.
    EXPECT_EQ(tree.GetItemText(stock), "");
    EXPECT_FALSE(tree.SetItemText(stock, "x"));
    EXPECT_EQ(tree.GetSelectedItem(), otc);
}

}  // namespace
