// The drawing tree's place in the shell: the management pane's third tab holds it as the
// program's drawing tree (CDrawTreeCtrl::GetWorkspaceTree), filled from the program's drawing
// store, and filled again whenever the store's lists change. The program keeps this object
// through the symbol below (this folder's CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "drawing/DrawTreeCtrl.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_WORKSPACE_DRAWINGS = 4;

std::unique_ptr<CWnd> CreateDrawingTree(CWnd& parent)
{
    auto tree = std::make_unique<CDrawTreeCtrl>();
    CRect client;
    parent.GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!tree->Create(style, client, &parent, IDC_WORKSPACE_DRAWINGS)) return nullptr;
    tree->Init();
    CDrawTreeCtrl::SetWorkspaceTree(tree.get());
    // Its items point at the store's lists: every added or removed list has it look again.
    if (CStkDrawObjects* store = CProgramObject<CStkDrawObjects>::Get())
        store->SetListsChanged([] {
            if (CDrawTreeCtrl* shown = CDrawTreeCtrl::GetWorkspaceTree()) shown->RefreshLater();
        });
    return tree;
}

}  // namespace

extern "C" const bool lanwisp_drawing_tree_registration = [] {
    CWindowRegistry::RegisterWorkspaceTree(EWorkspaceTree::drawings, CreateDrawingTree);
    return true;
}();
