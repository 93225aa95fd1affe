// CStatusCmdUI: the idle update of one status bar pane: SetText sets its text, Enable hides or
// shows it, SetCheck makes it pop out. Lives for one update.
#pragma once

#include "platform/sys/CmdUI.h"

class CStatusBar;

class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCSTR lpszText) override;

    CStatusBar* m_pStatusBar = nullptr;
};
