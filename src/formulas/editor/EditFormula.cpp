#include "formulas/editor/EditFormula.h"

#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaTree.h"
#include "formulas/editor/FncEditDlg.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_SYSTEM_FORMULA_WARNING = 65184;  // "系統指標, 建議不要隨便改動算法!\n是否繼續?"

}  // namespace

BOOL EditFormula(CFormula* formula, BOOL askForSystem, BOOL save, CWnd* pParent)
{
    if (formula == nullptr)
        return FALSE;
    if (askForSystem && formula->m_bSystem != 0
        && AfxMessageBox(LoadResString(IDS_SYSTEM_FORMULA_WARNING), MB_YESNO) == IDNO)
        return FALSE;
    if (!AskFormulaPassword(formula))
        return FALSE;
    CFncEditDlg editor(pParent);
    editor.SetFormula(formula);
    if (editor.DoModal() != IDOK)
        return FALSE;

    if (CFmlTreeWnd* tree = CFmlTreeWnd::GetMainTree()) {
        if (HTREEITEM item = tree->FindFormulaItem(formula))
            tree->SetFormulaItemText(item, *formula);
    }
    CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (library == nullptr)
        return TRUE;
    if (formula->m_bSystem != 0)
        library->m_bSysModified = TRUE;
    else
        library->m_bUserModified = TRUE;
    if (save)
        library->SaveFormulaFiles();
    return TRUE;
}
