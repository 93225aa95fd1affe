/*
 * Passes fixed settings to the base formula dialog in the constructor and adds no handlers of its
 * own.
 */
#include "screening/explore/ExplFmlPage.h"

#include "res/ScreeningDialogRes.h"

namespace {

constexpr int kEveryConditionKind = 512;  // the tree with combined conditions

}  // namespace

CExplFmlPage::CExplFmlPage(CWnd* pParent) : CSeleFormulaDlg(IDD_EXPL_FML_PAGE, pParent)
{
    SetKindFilter(kEveryConditionKind, 0);
    SetStartNotices(true);
}
