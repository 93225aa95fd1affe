// The other process of the channel tests. Modes:
//   echo <pid> <slot>               joins the table of process <pid> in <slot> and sends every
//                                   payload back to the slot it came from, until it gets
//                                   kPeerQuit (leaves the channel in order) or kPeerDie (ends at
//                                   once, leaving its slot behind), or <pid> is gone
//   forge <pid> <slot> <claimed>    sends one payload to the window of <slot> claiming to come
//                                   from slot <claimed>; 0 when the receiver answered
#include <cstdlib>
#include <cstring>
#include <string>

#include "CommPeerProtocol.h"
#include "platform/base/Clock.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/Event.h"
#include "platform/sys/Optex.h"
#include "platform/sys/Process.h"
#include "platform/sys/SharedMemory.h"
#include "quotedriver/ProcessComm.h"

namespace {

constexpr int kUsage = 64;
constexpr ULONGLONG kLifetimeMs = 30000;

class CEchoComm : public CProcessComm {
public:
    ~CEchoComm() override { MyRelease(); }

    CEvent m_quit{FALSE, TRUE};
    bool m_bDie = false;

protected:
    void OnData(const void* data, int length, int senderSlot) override
    {
        if (IsOrder(data, length, kPeerQuit) || IsOrder(data, length, kPeerDie)) {
            m_bDie = IsOrder(data, length, kPeerDie);
            m_quit.SetEvent();
            return;
        }
        SendData(data, length, senderSlot);
    }
    void OnPeerChanged(int) override {}

private:
    static bool IsOrder(const void* data, int length, const char* order)
    {
        return length == kPeerOrderBytes && std::memcmp(data, order, kPeerOrderBytes) == 0;
    }
};

int Echo(DWORD parent, int slot)
{
    CEchoComm comm;
    comm.SetAllowedPeer(parent);
    if (!comm.MyInit(ProcessTableName(parent), ProcessLockName(parent), slot))
        return 3;
    const ULONGLONG until = GetTickCount64() + kLifetimeMs;
    while (!comm.m_quit.Lock(50)) {
        if (!CProcess::IsAlive(parent) || GetTickCount64() > until)
            return 4;
    }
    if (comm.m_bDie)
        std::_Exit(0);
    comm.MyRelease();
    return 0;
}

int Forge(DWORD parent, int slot, int claimed)
{
    CSharedMemory memory;
    COptex lock;
    if (!memory.Open(ProcessTableName(parent)) || !lock.Create(ProcessLockName(parent)) || !lock.Lock(5000))
        return 3;
    tagPROCESS_TABLE table {};
    std::memcpy(&table, memory.Data(), sizeof table);
    lock.Unlock();
    const tagPROCESS_SLOT& target = table.slots[slot];
    char forged[] = "forged";
    COPYDATASTRUCT cds {static_cast<DWORD_PTR>(claimed), sizeof forged, forged};
    return CCopyDataSender::Send(target.dwPid, HWNDFromId(target.dwWnd), static_cast<WPARAM>(claimed), cds, 10000) ? 0
                                                                                                                  : 5;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "echo" && argc == 4)
        return Echo(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]));
    if (mode == "forge" && argc == 5)
        return Forge(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]), std::atoi(argv[4]));
    return kUsage;
}
