/*
 * Hosts a formula tree and turns button clicks into command ids that the tree handles itself, so
 * no formula logic lives here.
 */
#include "formulas/FmlManageDlg.h"

#include <array>
#include <utility>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

namespace {

// Button → tree command.
constexpr std::array<std::pair<int, UINT>, 5> kForwarded = {{
    {IDC_FML_MANAGE_NEW, 34011},
    {IDC_FML_MANAGE_MODIFY, 1631},
    {IDC_FML_MANAGE_REMOVE, 34013},
    {IDC_FML_MANAGE_EXPORT, 32938},
    {IDC_FML_MANAGE_IMPORT, 32937},
}};

}  // namespace

CFmlManageDlg::CFmlManageDlg(CWnd* pParent) : CDialog(IDD_FML_MANAGE, pParent) {}

void CFmlManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FML_MANAGE_TREE, m_tree);
}

BOOL CFmlManageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The base call comes first because its data exchange attaches the tree window that InitTree
    // works on.
    m_tree.InitTree(2);
    return TRUE;
}

BOOL CFmlManageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    for (const auto& [button, command] : kForwarded) {
        // Only clicks are forwarded; other notifications of these buttons go to the base class
        // with the remaining commands.
        if (id == button && HIWORD(wParam) == BN_CLICKED) {
            m_tree.SendMessage(WM_COMMAND, command, 0);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
