// The tree view: its tree fills the view, takes the view's tree styles and tells the view.
#include "platform/ui/TreeView.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WndStyles.h"

using namespace uitest;

namespace {

// A view that asks for two tree styles and counts the selection changes it hears of. It must be
// dynamically creatable, because the frame makes it from its runtime class.
class CNotedTreeView : public CTreeView {
    DECLARE_DYNCREATE(CNotedTreeView)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The styles have to be added before the base class sees the structure; the test later
        // finds them on the inner tree, not just on the view.
        cs.style |= TVS_HASLINES | TVS_SHOWSELALWAYS;
        return CTreeView::PreCreateWindow(cs);
    }
    int selections = 0;

protected:
    void OnSelChanged(NMHDR*, LRESULT* pResult)
    {
        ++selections;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CNotedTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CNotedTreeView, CTreeView)
    ON_NOTIFY(TVN_SELCHANGED, CTreeView::kTreeId, OnSelChanged)
END_MESSAGE_MAP()

}  // namespace

TEST(TreeView, TheTreeFillsTheViewWithItsStylesAndTellsTheViewOfSelections)
{
    CCreateContext context;
    // The context tells the frame which view to create while its own window is being made, so it
    // must be filled before Create.
    context.m_pNewViewClass = RUNTIME_CLASS(CNotedTreeView);
    // The frame is made with new and ended through DestroyWindow; the test does no delete of its
    // own.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "tree", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0, &context));
    frame->InitialUpdateFrame(nullptr, TRUE);
    auto* view = dynamic_cast<CNotedTreeView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = view->GetTreeCtrl();
    EXPECT_NE(tree.GetStyle() & TVS_HASLINES, 0u);
    EXPECT_NE(tree.GetStyle() & TVS_SHOWSELALWAYS, 0u);
    // The size changes after creation, so the comparison below shows that the tree follows the
    // view. Settle lets queued resizing happen before the two rectangles are read.
    frame->MoveWindow(0, 0, 320, 240);
    Settle();
    CRect client, treeRect;
    view->GetClientRect(&client);
    tree.GetClientRect(&treeRect);
    EXPECT_EQ(treeRect.Size(), client.Size());
    HTREEITEM item = tree.InsertItem("a");
    tree.SelectItem(item);
    // One count for an insert and a select: the notification went to the view that owns the tree,
    // and it came once.
    EXPECT_EQ(view->selections, 1);
    frame->DestroyWindow();
    Settle();
}
