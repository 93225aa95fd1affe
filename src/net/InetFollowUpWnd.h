// The hidden window whose timer sends a connection's follow-up request after its login.
#pragma once

#include "platform/sys/MsgWnd.h"

class CInetRequestWriter;

class CInetFollowUpWnd : public CMsgWnd {
public:
    explicit CInetFollowUpWnd(CInetRequestWriter* pWriter) : m_pWriter(pWriter) {}
    ~CInetFollowUpWnd() override;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CInetRequestWriter* m_pWriter;
};
