/*
 * Queues each driver payload for the packet window under its sender's slot, and releases the
 * channel on destruction.
 */
#include "quotedriver/StkDrvComm.h"

#include "foundation/ProgramObject.h"
#include "quotedriver/StkDrvData.h"

CStkDrvComm::~CStkDrvComm()
{
    MyRelease();
}

void CStkDrvComm::OnData(const void* data, int length, int senderSlot)
{
    GetStkDrvData().SendData(senderSlot, length, data);
}

CStkDrvComm& GetStkDrvComm()
{
    return *CProgramObject<CStkDrvComm>::Get();
}
