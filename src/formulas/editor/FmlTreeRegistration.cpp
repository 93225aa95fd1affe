// The formula tree's place in the shell: the management pane's first tab holds it as the
// program's main formula tree (type 1), which the other trees refresh after changing the
// library. The program keeps this object through the symbol below (this folder's CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "formulas/FmlTreeWnd.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_WORKSPACE_FORMULAS = 3;

std::unique_ptr<CWnd> CreateFormulaTree(CWnd& parent)
{
    auto tree = std::make_unique<CFmlTreeWnd>();
    CRect client;
    parent.GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS;
    if (!tree->Create(style, client, &parent, IDC_WORKSPACE_FORMULAS)) return nullptr;
    tree->InitTree(1);
    CFmlTreeWnd::SetMainTree(tree.get());
    return tree;
}

}  // namespace

extern "C" const bool lanwisp_formula_tree_registration = [] {
    CWindowRegistry::RegisterWorkspaceTree(EWorkspaceTree::formulas, CreateFormulaTree);
    return true;
}();
