/*
 * Runs the script as the handler of a CLoopbackTcpServer, so several connections can be at
 * different steps at the same time. Each run owns one entry of m_plays, found by index, and
 * reports bytes and finished steps there under m_lock. Every change signals m_changed, which wakes
 * the test's waits and the scripts held at a gate alike.
 */
#include "platform/sys/tests/support/ScriptedTcpServer.h"

#include <chrono>

#include "platform/sys/tests/support/LoopbackConnection.h"

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(30);
// Bounds how long ReadToEnd takes to notice that the server is stopping while its client is
// silent.
constexpr int kReadPollMs = 50;

}  // namespace

CScriptedTcpServer::CScriptedTcpServer(std::vector<tagSTEP> script, int nReceiveBuffer)
    : m_script(std::move(script)), m_server([this](CLoopbackConnection& connection) { Play(connection); }, nReceiveBuffer)
{
}

CScriptedTcpServer::~CScriptedTcpServer()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Must happen before m_server is destroyed, right after this body: its destructor joins
        // the handlers, and one still waiting at a gate would never return.
        m_bStopping = true;
    }
    m_changed.notify_all();
}

void CScriptedTcpServer::OpenGate()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Stays set, so a later gate step passes without waiting.
        m_bGateOpen = true;
    }
    m_changed.notify_all();
}

void CScriptedTcpServer::Play(CLoopbackConnection& connection)
{
    std::size_t index = 0;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // The index is kept rather than a reference, because another connection's emplace_back may
        // move the entries.
        index = m_plays.size();
        m_plays.emplace_back();
    }
    for (const tagSTEP& step : m_script) {
        if (!PlayStep(connection, step, index))
            return;
        const std::lock_guard<std::mutex> guard(m_lock);
        // Counts finished steps only. With the script Write, Read(5), WaitForGate the count is 2
        // while the gate is shut; a step that fails ends the script uncounted.
        ++m_plays[index].nStepsDone;
        m_changed.notify_all();
    }
}

bool CScriptedTcpServer::PlayStep(CLoopbackConnection& connection, const tagSTEP& step, std::size_t nIndex)
{
    switch (step.kind) {
    case tagSTEP::Kind::kWrite: return connection.Write(step.bytes);
    case tagSTEP::Kind::kRead: {
        std::string bytes;
        const bool read = connection.ReadExact(step.nSize, bytes);
        // Recorded before the result is returned, so what a failed read left in bytes can still be
        // seen by the test.
        Record(nIndex, bytes);
        return read;
    }
    case tagSTEP::Kind::kReadToEnd: return ReadToEnd(connection, nIndex);
    case tagSTEP::Kind::kWaitForGate: {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_bGateOpen || m_bStopping; });
        // Stopping wins over an open gate: the script ends here instead of going on to its next
        // step.
        return !m_bStopping;
    }
    case tagSTEP::Kind::kReset: connection.Reset(); return true;
    }
    return false;
}

// Reads without the connection's own time-out, so a silent client is held as long as the test
// runs.
bool CScriptedTcpServer::ReadToEnd(CLoopbackConnection& connection, std::size_t nIndex)
{
    for (;;) {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_bStopping)
                return false;
        }
        if (!connection.WaitReadable(kReadPollMs))
            continue;
        const std::string bytes = connection.ReadSome();
        // An empty read is taken as the client's end and finishes the step successfully, so the
        // script goes on.
        if (bytes.empty())
            return true;
        Record(nIndex, bytes);
    }
}

void CScriptedTcpServer::Record(std::size_t nIndex, const std::string& bytes)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_plays[nIndex].received += bytes;
    m_changed.notify_all();
}

// A connection whose script hasn't started counts as not done, so the wait also covers its
// arrival. The condition runs with m_lock held and must not call the public methods, which take
// the same lock.
bool CScriptedTcpServer::WaitFor(std::size_t nConnection, const std::function<bool(const tagPLAY&)>& done) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, kWaitLimit,
                              [&] { return nConnection < m_plays.size() && done(m_plays[nConnection]); });
}

bool CScriptedTcpServer::WaitForSteps(std::size_t nConnection, std::size_t nSteps) const
{
    // With nSteps 0 this waits just for the script to start.
    return WaitFor(nConnection, [&](const tagPLAY& play) { return play.nStepsDone >= nSteps; });
}

std::size_t CScriptedTcpServer::StepsDone(std::size_t nConnection) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return nConnection < m_plays.size() ? m_plays[nConnection].nStepsDone : 0;
}

bool CScriptedTcpServer::WaitForReceived(std::size_t nConnection, std::size_t nSize) const
{
    return WaitFor(nConnection, [&](const tagPLAY& play) { return play.received.size() >= nSize; });
}

std::string CScriptedTcpServer::Received(std::size_t nConnection) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return nConnection < m_plays.size() ? m_plays[nConnection].received : std::string();
}
