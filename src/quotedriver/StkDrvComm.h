// CStkDrvComm: the driver channel, slot 0 of the program's process table. Every payload the
// driver sends goes, with the sender's slot as its code, to the packet window's queue
// (GetStkDrvData), which carries it to the user-interface thread. One instance for the run,
// made after the packet window and destroyed before it.
#pragma once

#include "quotedriver/ProcessComm.h"

class CStkDrvComm : public CProcessComm {
public:
    ~CStkDrvComm() override;

protected:
    void OnData(const void* data, int length, int senderSlot) override;
    void OnPeerChanged(int) override {}
};

// The program's driver channel (made by the application context); only while it lives.
CStkDrvComm& GetStkDrvComm();
