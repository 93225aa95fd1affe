// CHttpDlg: the hidden window whose timer drives a VUzerurUdud: every 500 ms it calls the
// owner's LoopProcess, with the timer stopped meanwhile, so a box shown inside it is not ticked
// again. Made by the owner's first download, on its thread; the owner must outlive it.
#pragma once

#include "platform/sys/MsgWnd.h"

class VUzerurUdud;

class CHttpDlg : public CMsgWnd {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kIntervalMs = 500;

    explicit CHttpDlg(VUzerurUdud& owner) : m_owner(owner) {}
    ~CHttpDlg() override = default;

    BOOL Create();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnTimer(UINT_PTR nIDEvent);

    VUzerurUdud& m_owner;
};
