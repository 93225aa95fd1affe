/*
 * Fills two entries of the formula tree's hook table with functions that open the screening
 * dialogs, and installs a block updater as the program's CAutoBlockUpdater. Joining and leaving
 * both copy the table, change just these two entries and write it back, so hooks set by others
 * survive. After leaving, both entries are empty.
 */
#include "screening/explore/ExplorationHooks.h"

#include "formulas/FmlTreeWnd.h"
#include "platform/ui/WinApp.h"
#include "screening/CombineCondition.h"
#include "platform/sys/MsgBoxTypes.h"
#include "screening/explore/ConditionGroupDlg.h"
#include "screening/explore/ExplAutoBlockUpdater.h"
#include "screening/explore/ExplorationDlg.h"

namespace {

void ScreenWith(CFormula* formula, const std::shared_ptr<CCombineCondition>& condition,
                const std::shared_ptr<CPattern>& pattern)
{
    CExplorationDlg* dlg = CExplorationDlg::Open(AfxGetMainWnd());
    if (dlg == nullptr) return;
    // The first non-null argument wins: formula, then condition, then pattern.
    if (formula != nullptr)
        dlg->SetTempFormula(formula, TRUE);
    else if (condition != nullptr)
        dlg->SetCombined(*condition);
    else if (pattern != nullptr)
        dlg->SetPattern(pattern.get());
}

CExplAutoBlockUpdater& Updater()
{
    // Built on the first call and kept until the program ends, so Install and Remove get the same
    // address.
    static CExplAutoBlockUpdater updater;
    return updater;
}

BOOL EditCombined(CCombineCondition& condition, CWnd* parent)
{
    CConditionGroupDlg dlg(parent);
    dlg.SetCondition(condition);
    return dlg.DoModal() == IDOK;
}

}  // namespace

void JoinExplorationHooks()
{
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.screening = ScreenWith;
    hooks.editCombined = EditCombined;
    CFmlTreeWnd::SetHooks(std::move(hooks));
    CProgramObject<CAutoBlockUpdater>::Install(&Updater());
}

void LeaveExplorationHooks()
{
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.screening = nullptr;
    hooks.editCombined = nullptr;
    CFmlTreeWnd::SetHooks(std::move(hooks));
    CProgramObject<CAutoBlockUpdater>::Remove(&Updater());
}
