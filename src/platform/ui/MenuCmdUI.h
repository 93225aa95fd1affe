// CMenuCmdUI: the update of one menu item before its pop-up opens: Enable, SetCheck, SetRadio and
// SetText change the item in the menu (by position). Lives for one update.
#pragma once

#include "platform/sys/CmdUI.h"

class CMenu;

class CMenuCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCSTR lpszText) override;

    CMenu* m_pMenu = nullptr;
};
