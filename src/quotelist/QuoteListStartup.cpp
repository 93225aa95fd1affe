// The quote list joins the program's start-up once the windows can be opened: the formula
// tree's "指標排序" activates the list, takes the indicator as the one its picker opens on and
// runs the list's new indicator-sort column (32715). The exit takes the hook away.
#include "app/WindowOpeners.h"
#include "formulas/FmlTreeWnd.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/StkListView.h"

namespace {

constexpr UINT kNewSortColumnCommand = 32715;

void SortByIndicator(CFormula& indicator)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (openers == nullptr) return;
    openers->ActivateQuoteList();
    auto* view = dynamic_cast<CStkListView*>(openers->FindQuoteListView());
    if (view == nullptr || view->GetFormulaColumns() == nullptr) return;
    view->GetFormulaColumns()->SetLastFormula(&indicator);
    view->PostMessage(WM_COMMAND, kNewSortColumnCommand, 0);
}

void SetSortHook(std::function<void(CFormula&)> sort)
{
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.sortQuoteList = std::move(sort);
    CFmlTreeWnd::SetHooks(std::move(hooks));
}

bool JoinStartup()
{
    return AddStartupStep(
        "quote list: the formula tree's indicator sort", EStartupPlace::kDocument, [] { SetSortHook(SortByIndicator); },
        [] { SetSortHook(nullptr); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_quote_list_startup = JoinStartup();
