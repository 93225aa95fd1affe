// CDriverComm: the driver's end of the program's channel. Every command the program sends goes,
// with the sender's slot as its code, to the session's queue, which hands it to the main thread.
// The queue must outlive the channel's threads (MyRelease, also in the destructor).
#pragma once

#include "foundation/DataWnd.h"
#include "quotedriver/ProcessComm.h"

class CDriverComm : public CProcessComm {
public:
    explicit CDriverComm(CDataWnd& commands) : m_commands(commands) {}
    ~CDriverComm() override;

protected:
    void OnData(const void* data, int length, int senderSlot) override;
    void OnPeerChanged(int) override {}

private:
    CDataWnd& m_commands;
};
