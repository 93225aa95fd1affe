#include "settings/pickers/SeleFmlDlg.h"

#include "res/FormulaDialogRes.h"

CSeleFmlDlg::CSeleFmlDlg(CWnd* pParent) : CSeleFormulaDlg(IDD_SELE_FML, pParent) {}

void CSeleFmlDlg::OnOK()
{
    if (SaveCondition(true))
        EndDialog(IDOK);
}
