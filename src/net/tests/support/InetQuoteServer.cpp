/*
 * Plays the server side of the protocol for a client under test. Each accepted connection runs
 * Serve, which takes the next slot in m_peers, reads one login, then alternates between writing
 * queued pushes and answering requests until a read or write fails or the server stops. The test's
 * calls and the handlers meet in m_scripts, m_peers and m_bStopping, which are touched under
 * m_lock; reads and writes on a connection run without it, so a slow client does not block the
 * test.
 */
#include "net/tests/support/InetQuoteServer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "net/InetFrame.h"
#include "net/InetReplies.h"
#include "platform/sys/tests/support/LoopbackConnection.h"

namespace {

// Four marker bytes, eight length digits and one closing byte.
constexpr std::size_t kHeaderSize = 13;
constexpr char kMarker = '\xFD';
constexpr int kLoginRaise = 0x2D;
constexpr int kPollMs = 5;

bool HasMarker(const std::string& header)
{
    return header.compare(0, 4, std::string(4, kMarker)) == 0;
}

}  // namespace

CInetQuoteServer::CInetQuoteServer(bool bAnswerLogin)
    : m_bAnswerLogin(bAnswerLogin), m_server([this](CLoopbackConnection& c) { Serve(c); })
{
}

CInetQuoteServer::~CInetQuoteServer()
{
    // The guard ends with this body, before m_server is destroyed, so a handler can still take the
    // lock and see the flag in its next WritePushes.
    const std::lock_guard<std::mutex> guard(m_lock);
    m_bStopping = true;
}

void CInetQuoteServer::SetScript(WORD wCode, Script script, int nPauseMs)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_scripts[wCode] = {std::move(script), nPauseMs};
}

void CInetQuoteServer::Push(std::size_t nIndex, const std::string& bytes)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    // Bytes for a connection not yet accepted are dropped, so a test must first see Connections()
    // exceed nIndex.
    if (nIndex < m_peers.size())
        m_peers[nIndex].pushes.push_back(bytes);
}

std::size_t CInetQuoteServer::Connections() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_peers.size();
}

std::vector<CInetQuoteServer::tagFRAME> CInetQuoteServer::Frames(std::size_t nIndex) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return nIndex < m_peers.size() ? m_peers[nIndex].frames : std::vector<tagFRAME>{};
}

bool CInetQuoteServer::WaitForFrames(std::size_t nIndex, std::size_t nCount) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    // The login counts as a frame: a login and two requests satisfy a count of 3. False means ten
    // seconds passed first.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
        return nIndex < m_peers.size() && m_peers[nIndex].frames.size() >= nCount;
    });
}

std::string CInetQuoteServer::Frame(const std::string& strBody)
{
    char length[16];
    // A body of 26 bytes gives "0000001a".
    std::snprintf(length, sizeof length, "%08lx", static_cast<unsigned long>(strBody.size()));
    return std::string(4, kMarker) + std::string(length, 8) + std::string(1, '\0') + strBody;
}

std::string CInetQuoteServer::ReplyHead(WORD wType, WORD wSequence, std::int16_t nCount)
{
    tagInetReplyHead head = {};
    head.wType = wType;
    head.wSequence = wSequence;
    head.nCount = nCount;
    return std::string(reinterpret_cast<const char*>(&head), sizeof head);
}

void CInetQuoteServer::Serve(CLoopbackConnection& connection)
{
    std::size_t index = 0;
    {
        // The slot is taken before the login is read, so a connection with a bad login still
        // counts. Slots are not removed, so the index stays good; a reference would not, since the
        // vector moves its elements as it grows.
        const std::lock_guard<std::mutex> guard(m_lock);
        index = m_peers.size();
        m_peers.emplace_back();
    }
    tagFRAME login;
    if (!ReadLogin(connection, login))
        return;
    // Recorded before the reply is written, so a test that has seen the reply also finds the
    // frame.
    Record(index, login);
    if (m_bAnswerLogin && !connection.Write(Frame(ReplyHead(0x102, 0, 0))))
        return;
    for (;;) {
        // Runs on every round, idle or not; this is also where the loop learns that the server is
        // stopping.
        if (!WritePushes(connection, index))
            return;
        if (!connection.WaitReadable(kPollMs))
            continue;
        tagFRAME request;
        if (!ReadRequest(connection, request))
            return;
        Record(index, request);
        Answer(connection, request);
    }
}

// The login's length field is decimal; a short one of a type other than 0 has its last digit
// raised.
bool CInetQuoteServer::ReadLogin(CLoopbackConnection& connection, tagFRAME& frame)
{
    if (!connection.ReadExact(kHeaderSize, frame.strRaw) || !HasMarker(frame.strRaw))
        return false;
    std::string digits = frame.strRaw.substr(4, 8);
    // A raised digit lies above '9': '3' (0x33) arrives as 0x60 and is lowered again, so "0000001"
    // followed by 0x60 reads as 13.
    if (digits[7] > '9')
        digits[7] = static_cast<char>(digits[7] - kLoginRaise);
    const std::size_t n = std::strtoul(digits.c_str(), nullptr, 10);
    // The body is six bytes longer than the field says, 19 for a field of 13. The bound is tested
    // first, so an oversized length is not read.
    if (n > static_cast<std::size_t>(kInetMaxFrameLength) || !connection.ReadExact(n + 6, frame.strBody))
        return false;
    frame.bLogin = true;
    frame.strRaw += frame.strBody;
    return true;
}

// A 0x00 follows every third consecutive 0xFD of a request body and is not counted.
bool CInetQuoteServer::ReadRequest(CLoopbackConnection& connection, tagFRAME& frame)
{
    if (!connection.ReadExact(kHeaderSize, frame.strRaw) || !HasMarker(frame.strRaw))
        return false;
    const std::size_t length = std::strtoul(frame.strRaw.substr(4, 8).c_str(), nullptr, 16);
    if (length > static_cast<std::size_t>(kInetMaxFrameLength))
        return false;
    int run = 0;
    std::string byte;
    // Read byte by byte, as the header does not tell how many stuffing bytes will come. A body FD
    // FD FD 41 has length 4 but arrives as FD FD FD 00 41.
    while (frame.strBody.size() < length) {
        if (!connection.ReadExact(1, byte))
            return false;
        frame.strRaw += byte;
        frame.strBody += byte;
        run = byte[0] == kMarker ? run + 1 : 0;
        // Tested before the loop looks at the length again, so the 0x00 after a body that ends in
        // three markers is consumed too and does not begin the next header.
        if (run == 3) {
            if (!connection.ReadExact(1, byte) || byte[0] != '\0')
                return false;
            frame.strRaw += byte;
            run = 0;
        }
    }
    return true;
}

void CInetQuoteServer::Answer(CLoopbackConnection& connection, const tagFRAME& frame)
{
    WORD code = 0;
    std::memcpy(&code, frame.strBody.data(), sizeof code);
    tagSCRIPT script;
    {
        // The script is copied so that it runs and pauses without the lock; it may itself call
        // Push or SetScript. A code without a script leaves the request recorded but unanswered.
        const std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_scripts.find(code);
        if (found == m_scripts.end())
            return;
        script = found->second;
    }
    for (const std::string& piece : script.script(frame.strBody)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(script.nPauseMs));
        if (!connection.Write(piece))
            return;
    }
}

bool CInetQuoteServer::WritePushes(CLoopbackConnection& connection, std::size_t nIndex)
{
    std::deque<std::string> pushes;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopping)
            return false;
        // Takes the whole queue at once; bytes pushed during the writing go out in the next round,
        // in order.
        pushes.swap(m_peers[nIndex].pushes);
    }
    for (const std::string& bytes : pushes) {
        if (!connection.Write(bytes))
            return false;
    }
    return true;
}

void CInetQuoteServer::Record(std::size_t nIndex, tagFRAME frame)
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_peers[nIndex].frames.push_back(std::move(frame));
    }
    // Waiters may be waiting for different connections or counts, so all are woken to test their
    // own condition.
    m_changed.notify_all();
}
