// CPluginComm: the channel to the order client, slot 2 of the program's process table
// (the driver link's table, named after the program's process id); the client joins slot 3.
// A payload is taken only from the client process the manager started (AcceptClient; none
// before), and only one of code 1001 whose text fits it and stays under 300 bytes: the process
// thread queues its text for the user-interface thread (SetReceiver). The manager owns it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "quotedriver/ProcessComm.h"

class CDataWnd;

// The head of a payload in either direction; an outgoing one has kSlackBytes after its text.
#pragma pack(push, 1)
struct tagORDER_CLIENT_HEAD {
    std::int32_t nCode;
    char reserved[4];
    std::int32_t nLength;  // text bytes, without a terminator
};
#pragma pack(pop)
static_assert(sizeof(tagORDER_CLIENT_HEAD) == 12 && offsetof(tagORDER_CLIENT_HEAD, nLength) == 8);

class CPluginComm : public CProcessComm {
public:
    static constexpr int kClientSlot = 3;
    static constexpr int kSlackBytes = 300;
    // A received text of this many bytes or more is dropped.
    static constexpr int kMaxTextBytes = 300;

    CPluginComm() { SetAllowedPeer(kNoPeer); }
    ~CPluginComm() override;
    CPluginComm(const CPluginComm&) = delete;
    CPluginComm& operator=(const CPluginComm&) = delete;

    // Joins the table of the program of process `pid` in slot 2; true when up (also before).
    bool Open(DWORD pid);
    // Payloads are taken from that process only.
    void AcceptClient(DWORD pid) { SetAllowedPeer(pid); }
    // Where received texts are queued (code 1001, the text's CP950 bytes).
    void SetReceiver(CDataWnd* receiver) { m_pReceiver = receiver; }
    // The payload of a text (CP950 bytes) for the client.
    static std::string MakePayload(int code, const std::string& cp950);
    // The text of a received payload; false when it is to be dropped.
    static bool ReadPayload(const void* data, int length, std::string& cp950);

protected:
    void OnData(const void* data, int length, int senderSlot) override;
    void OnPeerChanged(int) override {}

private:
    CDataWnd* m_pReceiver = nullptr;
};
