#include "settings/pickers/StkTreePickerDlg.h"

#include "BaseObject/StkBlock.h"
#include "quotelist/QuoteListMessages.h"
#include "res/SettingsDialogRes.h"

BEGIN_MESSAGE_MAP(CStkTreePickerDlg, COkCancelDlg)
    ON_MESSAGE(WM_STKTREE_SELCHANGE, OnStkTreeSelChange)
END_MESSAGE_MAP()

CStkTreePickerDlg::CStkTreePickerDlg(UINT nIDTemplate, CWnd* pParentWnd, int treeMode)
    : COkCancelDlg(nIDTemplate, pParentWnd), m_nTreeMode(treeMode)
{
}

BOOL CStkTreePickerDlg::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    if (HasControl(IDC_PICKER_STKS)) m_blockStks.AddColumns();
    m_tree.SetNotifyWnd(GetSafeHwnd());
    m_tree.SetPreselBlock(m_pPreselBlock);
    m_tree.Init(m_nTreeMode, m_nBlockFilter);
    return result;
}

void CStkTreePickerDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PICKER_TREE, m_tree);
    if (HasControl(IDC_PICKER_STKS)) DDX_Control(pDX, IDC_PICKER_STKS, m_blockStks);
    if (HasControl(IDC_PICKER_ADD)) DDX_Control(pDX, IDC_PICKER_ADD, m_btnAdd);
    if (HasControl(IDC_PICKER_REMOVE)) DDX_Control(pDX, IDC_PICKER_REMOVE, m_btnRemove);
}

void CStkTreePickerDlg::OnTreeSelection()
{
    if (!HasControl(IDC_PICKER_STKS)) return;
    const CStkBlock* block = m_tree.GetSelectedBlock();
    m_blockStks.ShowStks(block != nullptr ? block->GetStks() : StkArray{});
}

LRESULT CStkTreePickerDlg::OnStkTreeSelChange(WPARAM, LPARAM)
{
    OnTreeSelection();
    return 0;
}

BOOL CStkTreePickerDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && WizardKinds() != 0) {
        tagKBD_WIZARD_CHOICE choice;
        if (KeyboardWizardOnChar(*this, static_cast<UINT>(pMsg->wParam), LOWORD(pMsg->lParam), HIWORD(pMsg->lParam),
                                 WizardKinds(), TRUE, choice)) {
            if (choice.nKind != 0)
                TakeWizardChoice(choice);
            return TRUE;
        }
    }
    return COkCancelDlg::PreTranslateMessage(pMsg);
}
