// The block tree's place in the shell: the management pane holds it in mode 1, so that a click
// on a block shows it in the quote list. The program keeps this object through the symbol below
// (this folder's CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/tree/StkTreeWnd.h"

namespace {

constexpr UINT IDC_WORKSPACE_TREE = 1589;

std::unique_ptr<CWnd> CreateWorkspaceTree(CWnd& parent)
{
    auto tree = std::make_unique<CStkTreeWnd>();
    CRect client;
    parent.GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!tree->Create(style, client, &parent, IDC_WORKSPACE_TREE)) return nullptr;
    tree->Init(CStkTreeWnd::kWorkspaceTree, 0);
    return tree;
}

}  // namespace

extern "C" const bool lanwisp_workspace_tree_registration = [] {
    CWindowRegistry::RegisterWorkspaceTree(EWorkspaceTree::blocks, CreateWorkspaceTree);
    return true;
}();
