// CRuzoZideKeyWnd: the window the time-pipe add-on's typing goes through. The add-on's view is
// not one of ours, so this hidden window stands in as the window typed in: the keyboard wizard
// collects the characters against it and opens on the empty character it posts here, as for any
// view. A security chosen there goes to the receiver of the last character typed.
// User-interface thread.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "platform/ui/Wnd.h"

class CRuzoZideKeyWnd : public CWnd {
public:
    using StkChosen = std::function<void(StkHandle)>;

    // True when the wizard took the character (key flags as a WM_CHAR's high word); made on
    // first use.
    bool OfferChar(UINT nChar, UINT nFlags, StkChosen chosen);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    bool Offer(UINT nChar, UINT nRepCnt, UINT nFlags);

    StkChosen m_chosen;
};
