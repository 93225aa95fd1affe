/*
 * Holds two replaceable callbacks in function-local statics, so they exist before their first use,
 * and forwards characters and the pending query to them. Both setters hand back the old callback,
 * which lets a caller restore it.
 */
#include "BaseObject/KeyboardWizard.h"

#include <utility>

namespace {

KeyboardWizardFn& Installed()
{
    static KeyboardWizardFn wizard;
    return wizard;
}

KeyboardPendingFn& Pending()
{
    static KeyboardPendingFn pending;
    return pending;
}

}  // namespace

KeyboardPendingFn SetKeyboardPending(KeyboardPendingFn pending)
{
    return std::exchange(Pending(), std::move(pending));
}

bool IsKeyboardTypingPending()
{
    const KeyboardPendingFn& pending = Pending();
    return pending && pending();
}

KeyboardWizardFn SetKeyboardWizard(KeyboardWizardFn wizard)
{
    return std::exchange(Installed(), std::move(wizard));
}

BOOL KeyboardWizardOnChar(CWnd& wnd, UINT nChar, UINT nRepCnt, UINT nFlags, int nAcceptedKinds, BOOL bDigits,
                          tagKBD_WIZARD_CHOICE& choice)
{
    // Cleared first, so an earlier choice does not survive when no wizard is installed.
    choice = tagKBD_WIZARD_CHOICE{};
    const KeyboardWizardFn& wizard = Installed();
    return wizard && wizard(wnd, nChar, nRepCnt, nFlags, nAcceptedKinds, bDigits, choice) ? TRUE : FALSE;
}
