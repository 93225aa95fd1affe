/*
 * Connects the formula tree windows to concrete dialogs through a table of callbacks, so the tree
 * code needs no knowledge of them. Installing copies the current hooks, fills in its own entries
 * and sets the whole table back; removing does the same with null entries. Both must cover the
 * same fields, or a callback would outlive its removal.
 */
#include "formulas/editor/FormulaTreeDialogs.h"

#include "analysis/market/InputTextsDlg.h"
#include "formulas/FmlModifyDlg.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/editor/EditFormula.h"
#include "formulas/editor/FncEditDlg.h"
#include "formulas/editor/FncPortDlg.h"
#include "settings/InputDlg.h"

void InstallFormulaTreeDialogs(std::function<void()> formulasChanged)
{
    // Starting from the current table keeps any entry that is not assigned here.
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.editNew = [](CFormula& formula, CWnd* parent) {
        CFncEditDlg editor(parent);
        editor.SetFormula(&formula);
        return editor.DoModal() == IDOK ? TRUE : FALSE;
    };
    hooks.edit = [](CFormula& formula, CWnd* parent) { return EditFormula(&formula, TRUE, TRUE, parent); };
    hooks.askText = [](const std::string& title, const std::string& prompt, std::string& text, CWnd* parent) {
        CInputDlg input(FALSE, parent);
        input.SetTitle(title);
        input.SetPrompt(prompt);
        input.SetText(text);
        // On Cancel the caller's text stays untouched.
        if (input.DoModal() != IDOK)
            return false;
        text = input.GetText();
        return true;
    };
    hooks.chooseGroup = [](CFormula& formula, std::string& group, CWnd* parent) {
        CFmlModifyDlg chooser(parent);
        chooser.SetFormula(&formula);
        if (chooser.DoModal() != IDOK)
            return false;
        group = chooser.GetGroup();
        return true;
    };
    hooks.showUsage = [](const CFormula& formula, CWnd* parent) {
        CInputTextsDlg notes(parent);
        notes.ShowFormulaUsage(formula);
        notes.m_bReadOnly = TRUE;
        notes.DoModal();
    };
    hooks.importDialog = [](CFormulaTree& source, BOOL forThisRun, CWnd* parent) {
        CFncPortDlg port(CFncPortDlg::Import, source, parent);
        port.m_bForThisRun = forThisRun;
        // IDOK alone is not enough: the dialog also closes with IDOK when nothing was checked, and
        // then m_bImported is still FALSE.
        return port.DoModal() == IDOK && port.m_bImported ? TRUE : FALSE;
    };
    hooks.exportDialog = [](CFormulaTree& source, const std::string& fileName, BOOL selection, int viewMode,
                            CWnd* parent) {
        CFncPortDlg port(CFncPortDlg::Export, source, parent);
        if (!fileName.empty())
            port.m_strFileName = fileName;
        // These fields must be set before DoModal, because the dialog fills its tree while it
        // initializes.
        port.m_bCheckAll = selection;
        port.m_nViewFilter = viewMode;
        port.DoModal();
    };
    hooks.formulasChanged = std::move(formulasChanged);
    CFmlTreeWnd::SetHooks(std::move(hooks));
}

void RemoveFormulaTreeDialogs()
{
    // Callers have to test an entry before calling it, as CTranFmlDlg::OnImport does, since
    // calling an empty std::function throws.
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.editNew = nullptr;
    hooks.edit = nullptr;
    hooks.askText = nullptr;
    hooks.chooseGroup = nullptr;
    hooks.showUsage = nullptr;
    hooks.importDialog = nullptr;
    hooks.exportDialog = nullptr;
    hooks.formulasChanged = nullptr;
    CFmlTreeWnd::SetHooks(std::move(hooks));
}
