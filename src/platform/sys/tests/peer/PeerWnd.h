// The peer's receiving window: checks that payloads arrive numbered 0, 1, 2 ... with the
// contents PeerProtocol.h gives, from the expected process, and answers each with peer::Answer.
#pragma once

#include "platform/sys/MsgWnd.h"

class CPeerWnd : public CMsgWnd {
public:
    explicit CPeerWnd(DWORD expectedSender) : m_expectedSender(expectedSender) {}

    bool AllGood() const { return !m_failed; }
    DWORD Received() const { return m_next; }

protected:
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_expectedSender;
    DWORD m_next = 0;
    bool m_failed = false;
};
