// The other process of the sys tests. Modes:
//   exit <code>                      ends with that code
//   args <file> <arg>...             writes its folder, $LWPEER_VALUE, its arguments and open
//                                    descriptors to <file>
//   wait                             waits until it is killed
//   shm <name> <size>                checks the block's pattern, then marks its first byte
//   lock-try <name>                  0 when the lock could be taken at once, 1 when not
//   lock-die <name>                  takes the lock and ends without giving it back
//   echo <pid> <hwnd>                receives numbered payloads from <pid> until told to stop,
//                                    after telling that window its own window's id
//   send <pid> <hwnd> <value>        sends one payload claiming <value>; 0 when it was handled
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "PeerProtocol.h"
#include "PeerWnd.h"
#include "platform/sys/CopyDataReceiver.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/Optex.h"
#include "platform/sys/SharedMemory.h"

namespace {

constexpr int kUsage = 64;
constexpr DWORD kSendTimeoutMs = 10000;

DWORD ToDword(const char* text)
{
    return static_cast<DWORD>(std::strtoul(text, nullptr, 10));
}

std::string OpenDescriptors()
{
    std::string list;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return "?";
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(dir))
            list += std::string(list.empty() ? "" : ",") + entry->d_name;
    }
    closedir(dir);
    return list;
}

int WriteArgs(int argc, char** argv)
{
    std::string descriptors = OpenDescriptors();
    std::ofstream out(argv[2]);
    char cwd[4096];
    const char* value = std::getenv("LWPEER_VALUE");
    out << "cwd=" << (getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
    out << "env=" << (value ? value : "(unset)") << "\n";
    for (int i = 3; i < argc; ++i)
        out << "arg=" << argv[i] << "\n";
    out << "fds=" << descriptors << "\n";
    return out ? 0 : 1;
}

int CheckShared(const char* name, std::size_t size)
{
    CSharedMemory block;
    if (!block.Open(name) || block.Size() < size || block.IsCreator())
        return 3;
    auto* bytes = static_cast<unsigned char*>(block.Data());
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != static_cast<unsigned char>(i * 7))
            return 2;
    }
    bytes[0] = 0x5A;
    return 0;
}

int TryLock(const char* name)
{
    COptex lock;
    if (!lock.Create(name))
        return 3;
    if (!lock.TryLock())
        return 1;
    lock.Unlock();
    return 0;
}

int LockAndDie(const char* name)
{
    COptex lock;
    if (!lock.Create(name) || !lock.Lock())
        return 3;
    _exit(0);
}

int Echo(DWORD parentPid, HWND parentWnd)
{
    CPeerWnd wnd(parentPid);
    CCopyDataReceiver receiver;
    if (!wnd.CreateEx(0, nullptr, "peer", 0, 0, 0, 0, 0, nullptr, 0) || !receiver.Open(wnd.m_hWnd))
        return 3;
    receiver.SetAllowedPeer(parentPid);
    DWORD id = HWNDToId(wnd.m_hWnd);
    COPYDATASTRUCT hello {peer::kHello, sizeof id, &id};
    if (!CCopyDataSender::Send(parentPid, parentWnd, 0, hello, kSendTimeoutMs))
        return 4;
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        DispatchMessage(&msg);
    receiver.Close();
    wnd.DestroyWindow();
    return wnd.AllGood() ? 0 : 5;
}

int SendOne(DWORD pid, HWND hWnd, DWORD claimed)
{
    COPYDATASTRUCT cds {claimed, sizeof claimed, &claimed};
    return CCopyDataSender::Send(pid, hWnd, claimed, cds, kSendTimeoutMs) ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "exit" && argc == 3)
        return std::atoi(argv[2]);
    if (mode == "args" && argc >= 3)
        return WriteArgs(argc, argv);
    if (mode == "wait") {
        for (;;)
            pause();
    }
    if (mode == "shm" && argc == 4)
        return CheckShared(argv[2], ToDword(argv[3]));
    if (mode == "lock-try" && argc == 3)
        return TryLock(argv[2]);
    if (mode == "lock-die" && argc == 3)
        return LockAndDie(argv[2]);
    if (mode == "echo" && argc == 4)
        return Echo(ToDword(argv[2]), HWNDFromId(ToDword(argv[3])));
    if (mode == "send" && argc == 5)
        return SendOne(ToDword(argv[2]), HWNDFromId(ToDword(argv[3])), ToDword(argv[4]));
    return kUsage;
}
