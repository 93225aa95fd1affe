/*
 * Queues received data with its sender's slot, and releases the channel on destruction.
 */
#include "DriverComm.h"

CDriverComm::~CDriverComm()
{
    MyRelease();
}

void CDriverComm::OnData(const void* data, int length, int senderSlot)
{
    m_commands.SendData(senderSlot, length, data);
}
