// CReceiveWnd: the channel's hidden window "MyReceiveWnd" on its receive thread. It serves the
// window's WM_COPYDATA socket and hands each payload that its channel accepts to the channel's
// receive queue. Open, Close and destruction on the receive thread; the channel outlives it.
#pragma once

#include "platform/sys/CopyDataReceiver.h"
#include "platform/sys/MsgWnd.h"

class CProcessComm;

class CReceiveWnd : public CMsgWnd {
public:
    explicit CReceiveWnd(CProcessComm& comm) : m_comm(comm) {}
    ~CReceiveWnd() override;

    // Creates the window and starts receiving for it, from the channel's allowed peer only;
    // false when either fails.
    bool Open();
    void Close();
    // Any thread: the only process whose payloads the socket takes (0: every one of this user).
    void SetAllowedPeer(DWORD pid) { m_receiver.SetAllowedPeer(pid); }

protected:
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CProcessComm& m_comm;
    CCopyDataReceiver m_receiver;
};
