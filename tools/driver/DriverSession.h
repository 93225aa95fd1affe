// CDriverSession: one run of the driver program on the main thread. It joins the program's
// channel in a slot of its own, tells the program it is ready once the program's slot
// receives, answers the hello and the requests, and from the start command on sends the
// simulated market every second (or a recording at its pace). It ends when told to stop, when
// the program's process is gone or has left the channel, and after its lifetime. Only
// commands of the program's process are taken; packets go only to it. Construct, Run, destroy
// on one thread.
#pragma once

#include "DriverComm.h"
#include "DriverOptions.h"
#include "DriverPacketWriter.h"
#include "ReplayReader.h"
#include "ReplayWriter.h"
#include "SimClock.h"
#include "SimFeed.h"
#include "SimMarket.h"
#include "SimOptionFeed.h"
#include "SimOptions.h"
#include "foundation/DataWnd.h"

class CDriverSession : public CDataWnd {
public:
    static constexpr UINT kTickMs = 100;
    static constexpr ULONGLONG kStepMs = 1000;

    explicit CDriverSession(const tagDRIVER_OPTIONS& options);
    ~CDriverSession() override;

    // Joins the channel and serves until the end; the program's exit code.
    int Run();

protected:
    void OnData(int slot, int length, const void* data) override;
    void OnTimerTick() override;

private:
    bool Join();
    void WatchProgram();
    void HandleCommand(const BYTE* data, int length);
    void HandleRequest(int kind, const BYTE* payload, int length);
    void AnswerLabel(const char* label, std::size_t size, int kind);
    // heldKey: the last key of the program's table of the request's kind (0: none).
    void Answer(const std::string& market, const std::string& code, int kind, LONGLONG heldKey);
    // Bars of minutes (0: day bars) of a security, and the request-done notice.
    void AnswerBars(int sec, int minutes, LONGLONG heldKey);
    void SendTableBars(int sec, int minutes, std::uint8_t fileKind, LONGLONG heldKey);
    void SendBarRecords(int sec, int minutes);
    // Whether the installation (the folder above the driver's) configures the market.
    bool HasMarketConfig(const std::string& market) const;
    void OnStart();
    void Step();
    // The options market: its contracts, rates.xml and the previous volumes once, then its
    // quotes of every step.
    void SendOptionMarket(const tagSIM_TIME& now);
    void ListOptions(int date);
    // OP\prevol.txt of the installation's data folder, when the installation has the market.
    bool WritePrevVolumes(int date) const;
    void PlayRecording();
    void Send(const PacketBytes& packet);
    // why: what ended the driver, told on standard error; empty for the program's own stop.
    void Quit(const std::string& why);
    ULONGLONG Elapsed() const;
    tagSIM_TIME Now() const;

    tagDRIVER_OPTIONS m_options;
    CSimMarket m_market;
    CSimFeed m_feed;
    CSimOptions m_optionMarket;
    CSimOptionFeed m_optionFeed;
    CSimClock m_clock;
    CReplayReader m_replay;
    CReplayWriter m_recorder;
    std::string m_strInstallFolder;
    ULONGLONG m_nStartTick = 0;
    ULONGLONG m_nLastStep = 0;
    ULONGLONG m_nLastRecorded = 0;
    ULONGLONG m_nReplayStart = 0;
    ULONGLONG m_nNextFrameAt = 0;
    tagREPLAY_FRAME m_nextFrame;
    bool m_bFramePending = false;
    bool m_bReplayOver = false;
    bool m_bProgramSeen = false;
    bool m_bReadySent = false;
    bool m_bStarted = false;
    bool m_bOptionsListed = false;
    bool m_bQuitting = false;
    CDriverComm m_comm;  // last: its threads stop before the rest goes
};
