// The order client of the tests. Started as the program starts its client (the program's
// process id its only argument, its own folder the working folder), it joins slot 3 of that
// program's table (or the slot a second argument names), hearing only that program, and plays
// "script.txt" of its working folder:
//   send <text>    sends the text as a client message (code 1001)
//   raw <code> <declared length> <text>   sends a payload with that head
//   wait <n>       waits until n payloads have arrived
//   die            ends at once, leaving its slot behind
//   exit           leaves the channel in order and ends
// Every payload it gets is appended to "received.txt" as "<code> <length> <text>" (the text as
// it came, CP950). It ends on "quit msg!", when the program is gone, or after half a minute.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/sys/Event.h"
#include "platform/sys/Process.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/ProcessComm.h"
#include "trading/orderlink/PluginComm.h"
#include "trading/orderlink/OrderClientMessages.h"

namespace {

constexpr ULONGLONG kLifetimeMs = 30000;
constexpr int kProgramSlot = 2;

class CScriptClient : public CProcessComm {
public:
    ~CScriptClient() override { MyRelease(); }

    CEvent m_quit{FALSE, TRUE};
    std::atomic<int> m_nReceived{0};

protected:
    void OnData(const void* data, int length, int) override
    {
        tagORDER_CLIENT_HEAD head{};
        if (length >= static_cast<int>(sizeof head))
            std::memcpy(&head, data, sizeof head);
        const int textBytes = std::max(0, std::min(head.nLength, length - static_cast<int>(sizeof head)));
        const std::string text(static_cast<const char*>(data) + sizeof head, static_cast<std::size_t>(textBytes));
        {
            std::lock_guard guard(m_lock);
            std::ofstream("received.txt", std::ios::app | std::ios::binary)
                << head.nCode << ' ' << length << ' ' << text << '\n';
        }
        ++m_nReceived;
        if (head.nCode == kQuitCode && text == kQuitText)
            m_quit.SetEvent();
    }
    void OnPeerChanged(int) override {}

private:
    std::mutex m_lock;
};

bool Alive(DWORD parent, ULONGLONG until)
{
    return CProcess::IsAlive(parent) && GetTickCount64() < until;
}

int Play(CScriptClient& client, DWORD parent, ULONGLONG until)
{
    std::ifstream script("script.txt");
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (verb == "send") {
            const std::string payload = CPluginComm::MakePayload(kClientMessageCode, rest);
            client.SendData(payload.data(), static_cast<int>(payload.size()), kProgramSlot);
        } else if (verb == "raw") {
            std::istringstream fields(rest);
            tagORDER_CLIENT_HEAD head{};
            fields >> head.nCode >> head.nLength;
            std::string text;
            std::getline(fields >> std::ws, text);
            std::string payload(reinterpret_cast<const char*>(&head), sizeof head);
            payload += text;
            client.SendData(payload.data(), static_cast<int>(payload.size()), kProgramSlot);
        } else if (verb == "wait") {
            const int count = std::atoi(rest.c_str());
            while (client.m_nReceived < count)
                if (!Alive(parent, until) || client.m_quit.Lock(20))
                    return 4;
        } else if (verb == "die") {
            std::_Exit(0);
        } else if (verb == "exit") {
            client.m_quit.SetEvent();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return 64;
    const int slot = argc == 3 ? std::atoi(argv[2]) : CPluginComm::kClientSlot;
    const auto parent = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10));
    CScriptClient client;
    client.SetAllowedPeer(parent);
    if (!client.MyInit(ProcessTableName(parent), ProcessLockName(parent), slot))
        return 3;
    const ULONGLONG until = GetTickCount64() + kLifetimeMs;
    if (const int failed = Play(client, parent, until))
        return failed;
    while (!client.m_quit.Lock(50))
        if (!Alive(parent, until))
            return 4;
    client.MyRelease();
    return 0;
}
