#include "settings/pickers/SeleStkBlkDlg.h"

#include "platform/ui/WndStyles.h"
#include "res/SettingsDialogRes.h"

namespace {

constexpr int kFullTreeOption = 1;

}  // namespace

CSeleStkBlkDlg::CSeleStkBlkDlg(CWnd* pParentWnd)
    : CStkTreePickerDlg(IDD_SELE_STK_BLK, pParentWnd, CStkTreeWnd::kBlockPickerTree)
{
}

CBlockRef& CSeleStkBlkDlg::LastChosen()
{
    static CBlockRef chosen;
    return chosen;
}

void CSeleStkBlkDlg::SetTreeOption(int option)
{
    m_nTreeMode = option == kFullTreeOption ? CStkTreeWnd::kStockPickerTree : CStkTreeWnd::kBlockPickerTree;
}

BOOL CSeleStkBlkDlg::OnInitDialog()
{
    if (m_pPreselBlock == nullptr) m_pPreselBlock = LastChosen().Get();
    const BOOL result = CStkTreePickerDlg::OnInitDialog();
    if (m_bPickOnly) {
        SetWindowText("選擇板塊");
        for (int id : {IDC_PICKER_STKS_LABEL, IDC_PICKER_STKS}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    return result;
}

void CSeleStkBlkDlg::TakeWizardChoice(const tagKBD_WIZARD_CHOICE& choice)
{
    if (choice.nKind != KBD_BLOCK || !choice.pBlock) return;
    LastChosen() = CBlockRef(choice.pBlock);
    m_bChosen = true;
    EndDialog(IDOK);
}

void CSeleStkBlkDlg::OnOK()
{
    LastChosen() = CBlockRef(m_tree.GetSelectedBlock());
    m_bChosen = true;
    EndDialog(IDOK);
}
