/*
 * Lists the groups of the formula's type and hands the chosen name back to the caller. The formula
 * itself is not changed here; the caller moves it after IDOK.
 */
#include "formulas/FmlModifyDlg.h"

#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

namespace {

constexpr UINT IDS_SAME_GROUP = 64364;  // "與原來同公式組"

}  // namespace

CFmlModifyDlg::CFmlModifyDlg(CWnd* pParent) : COkCancelDlg(IDD_FML_MODIFY, pParent) {}

void CFmlModifyDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FML_MODIFY_GROUP, m_groups);
}

BOOL CFmlModifyDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    // Without a library, a formula or a known type the list stays empty, and OnOK then finds no
    // choice and does nothing.
    const CFormulaType* type = library != nullptr && m_pFormula != nullptr ? library->GetType(m_pFormula->m_nType) : nullptr;
    if (type != nullptr) {
        for (const std::string& group : type->m_aGroups) {
            const int index = m_groups.AddString(group.c_str());
            // The formula's present group is preselected, so pressing OK at once brings the
            // message and not a move.
            if (group == m_pFormula->m_strGroup)
                m_groups.SetCurSel(index);
        }
    }
    return TRUE;
}

void CFmlModifyDlg::OnOK()
{
    const int index = m_groups.GetCurSel();
    if (index < 0 || m_pFormula == nullptr)
        return;
    std::string group;
    m_groups.GetLBText(index, group);
    if (group == m_pFormula->m_strGroup) {
        AfxMessageBox(LoadResString(IDS_SAME_GROUP), MB_OK | MB_ICONINFORMATION);
        // Returning without EndDialog keeps the dialog open for another choice.
        return;
    }
    m_strGroup = group;
    EndDialog(IDOK);
}
