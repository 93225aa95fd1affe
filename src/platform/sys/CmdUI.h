// The state of one command's user-interface item (menu item, tool button) being updated:
// DoUpdate asks the target's ON_UPDATE_COMMAND_UI handler to fill it. This base keeps the state;
// platform/ui derives the forms that change real menu items and buttons. Lives for one update.
#pragma once

#include <string>

#include "platform/sys/CmdTarget.h"

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // Calls the target's update handler for m_nID. Without one, and when bDisableIfNoHandler is
    // set and no command handler exists either, disables the item. TRUE when a handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bRadio = FALSE;
    std::string m_strText;
};
