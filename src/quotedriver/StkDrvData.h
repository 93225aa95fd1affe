// CStkDrvData: the driver link's packet window. It carries each payload of the driver channel to
// the user-interface thread, checks it against its received size (a bad packet is logged and
// dropped, never trusted) and acts on it by packet type; data records, packages and back-fill go
// to the host (CDriverLinkHost). It also builds and sends every command. One instance for the
// run (GetStkDrvData), made after the link and destroyed before it; Initialize, Release and
// everything but the queue's SendData on the thread that starts the link.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "foundation/DataWnd.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/DriverLinkHost.h"

class CStkDrvData : public CDataWnd {
public:
    // Sees every command with whether the channel took it (diagnostics and tests); a command
    // that waits for the driver is seen when it goes out.
    using CommandTap = std::function<void(const DriverBytes& command, BOOL sent)>;
    // The frame's command "斷開行情伺服器(&Q)", posted when the driver reports its download state.
    static constexpr UINT kDisconnectCommand = 33178;
    // Commands kept for a driver that has not reported ready; beyond, the oldest goes.
    static constexpr std::size_t kMaxWaiting = 4096;

    ~CStkDrvData() override;

    // The greeting for a driver that reported ready: commands 109, 101, 102, 103 and 2.
    void SendHello();
    // The link has started a driver, whose slot takes nothing until it reports ready: every
    // command but the stop waits until then and goes out after the greeting, in order.
    void AwaitDriver();
    // The link stops: the commands still waiting for the driver are dropped.
    void StopAwaiting();
    std::size_t GetWaitingCount() const { return m_waiting.size(); }
    // Idle time: hands the oldest deferred tick back-fill entry to the host; 0 when none waits.
    int DrainBackfill();
    // Forgets the deferred back-fill entries of a market.
    void DropBackfill(const std::string& market);
    std::size_t GetBackfillCount() const { return m_backfill.size(); }
    int GetHelloCount() const { return m_nHelloCount; }

    // Command senders, each to every other slot of the channel; 0 when the channel refused it
    // (a command that waits for the driver counts as taken).
    int SendStop();
    int SendShowDriver();
    int SendMarketCleared(const std::string& market);
    int SendPackagesWanted(const BYTE* body, int length);
    int SendBackfillFrom(const BYTE* body, int length);
    int SendBackfillPoll(const BYTE* body, int length);
    int SendDownloadQuery();
    int SendRequest(int kind, const void* payload, int extra, int length);
    int SendResendRequest(int kind, const void* payload, int extra, int length);
    int SendTextRequest(const std::string& text);
    int SendQuoteRegistration(const std::string& code, int value, int key);

    void SetCommandTap(CommandTap tap) { m_tap = std::move(tap); }

    // A checked data packet (types 302 to 307) as the host is handed it: its header and records
    // spans, the header's record offset written in (data is the entry's own copy).
    static tagDRV_PACKET MakePacket(BYTE* data, int length);

protected:
    // One packet; `code` (the sender's slot) is not looked at.
    void OnData(int code, int length, const void* data) override;
    void OnTimerTick() override {}

private:
    int SendCommand(const DriverBytes& command);
    int Deliver(const DriverBytes& command);
    void OnDriverReady();
    void HandlePacket(BYTE* data, int length);
    void HandOn(BYTE* data, int length);
    void HandleBatch(BYTE* data, int length);
    void HandleStkReset(const BYTE* data);

    std::deque<DriverBytes> m_backfill;
    bool m_bAwaitingDriver = false;
    std::deque<DriverBytes> m_waiting;
    int m_nHelloCount = 0;
    CommandTap m_tap;
};

// The program's packet window (made by the application context); only while it lives.
CStkDrvData& GetStkDrvData();
