// CTestCmdUI: asks a command's update handler only whether the command is enabled (before a menu
// command or accelerator runs); the other settings are ignored. Lives for one query.
#pragma once

#include "platform/sys/CmdUI.h"

class CTestCmdUI : public CCmdUI {
public:
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};
