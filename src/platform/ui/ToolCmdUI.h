// CToolCmdUI: the idle update of one toolbar button: Enable and SetCheck change its state.
// Lives for one update.
#pragma once

#include "platform/sys/CmdUI.h"

class CToolBar;

class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCSTR) override {}

    CToolBar* m_pToolBar = nullptr;
};
