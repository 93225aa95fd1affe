// A TCP server on 127.0.0.1 that plays one script on every connection it accepts: write these
// bytes, read so many, read until the client ends, wait for the test to open the gate, reset.
// The connection closes when its script ends. It records what each connection read and how far
// its script got, so a test can wait for a step before acting. The destructor opens every gate
// and ends the connections still open.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CLoopbackConnection;

class CScriptedTcpServer {
public:
    struct tagSTEP {
        enum class Kind { kWrite, kRead, kReadToEnd, kWaitForGate, kReset };
        Kind kind;
        std::string bytes;      // kWrite
        std::size_t nSize = 0;  // kRead
    };
    static tagSTEP Write(std::string bytes) { return {tagSTEP::Kind::kWrite, std::move(bytes), 0}; }
    static tagSTEP Read(std::size_t nSize) { return {tagSTEP::Kind::kRead, {}, nSize}; }
    static tagSTEP ReadToEnd() { return {tagSTEP::Kind::kReadToEnd, {}, 0}; }
    static tagSTEP WaitForGate() { return {tagSTEP::Kind::kWaitForGate, {}, 0}; }
    static tagSTEP Reset() { return {tagSTEP::Kind::kReset, {}, 0}; }

    // nReceiveBuffer: as CLoopbackTcpServer's, so that a script that stops reading soon stalls
    // its client.
    explicit CScriptedTcpServer(std::vector<tagSTEP> script, int nReceiveBuffer = 0);
    ~CScriptedTcpServer();
    CScriptedTcpServer(const CScriptedTcpServer&) = delete;
    CScriptedTcpServer& operator=(const CScriptedTcpServer&) = delete;

    int Port() const { return m_server.Port(); }
    std::size_t Accepted() const { return m_server.Accepted(); }
    bool WaitForAccepted(std::size_t nCount) const { return m_server.WaitForAccepted(nCount); }

    // Lets every connection past its gates, now and later.
    void OpenGate();
    // Connections count from 0 in the order their scripts started. Each wait has a generous
    // limit and says whether the condition came.
    bool WaitForSteps(std::size_t nConnection, std::size_t nSteps) const;
    // How many steps that connection has finished so far (0 before it starts), without waiting.
    std::size_t StepsDone(std::size_t nConnection) const;
    bool WaitForReceived(std::size_t nConnection, std::size_t nSize) const;
    std::string Received(std::size_t nConnection) const;

private:
    struct tagPLAY {
        std::string received;
        std::size_t nStepsDone = 0;
    };

    void Play(CLoopbackConnection& connection);
    bool PlayStep(CLoopbackConnection& connection, const tagSTEP& step, std::size_t nIndex);
    bool ReadToEnd(CLoopbackConnection& connection, std::size_t nIndex);
    void Record(std::size_t nIndex, const std::string& bytes);
    bool WaitFor(std::size_t nConnection, const std::function<bool(const tagPLAY&)>& done) const;

    const std::vector<tagSTEP> m_script;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<tagPLAY> m_plays;
    bool m_bGateOpen = false;
    bool m_bStopping = false;
    CLoopbackTcpServer m_server;  // last: its handlers use everything above
};
