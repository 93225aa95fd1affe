#include "app/RuzoZideKeyWnd.h"

#include <utility>

#include "BaseObject/KeyboardWizard.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

BEGIN_MESSAGE_MAP(CRuzoZideKeyWnd, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

bool CRuzoZideKeyWnd::OfferChar(UINT nChar, UINT nFlags, StkChosen chosen)
{
    if (GetSafeHwnd() == nullptr && !CreateEx(0, nullptr, "RuzoZide", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0))
        return false;
    if (nChar != 0)
        m_chosen = std::move(chosen);
    return Offer(nChar, 1, nFlags);
}

void CRuzoZideKeyWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    Offer(nChar, nRepCnt, nFlags);
}

bool CRuzoZideKeyWnd::Offer(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, KBD_STK, TRUE, choice))
        return false;
    if (choice.nKind == KBD_STK && choice.stk && m_chosen)
        m_chosen(std::move(choice.stk));
    return true;
}
