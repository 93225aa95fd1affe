// A quote server on 127.0.0.1 speaking the internet quote protocol, for tests of the client.
// Each connection's first frame is read as the login and answered with a 0x102 reply; every
// later frame as a request (its stuffing removed) and answered as the test scripted for its
// code: pieces of bytes written one after another with a pause before each, so replies can be
// split anywhere, joined or delayed. It records every frame each connection sent, with its raw
// bytes, and takes bytes to write at once from the test. A frame longer than the protocol's
// bound (kInetMaxFrameLength) ends its connection before its body is read.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CInetQuoteServer {
public:
    struct tagFRAME {
        bool bLogin = false;
        std::string strRaw;   // as it came, header and stuffing included
        std::string strBody;  // without the stuffing
    };
    // The pieces to write for a request, from its body.
    using Script = std::function<std::vector<std::string>(const std::string& strBody)>;

    explicit CInetQuoteServer(bool bAnswerLogin = true);
    ~CInetQuoteServer();
    CInetQuoteServer(const CInetQuoteServer&) = delete;
    CInetQuoteServer& operator=(const CInetQuoteServer&) = delete;

    int Port() const { return m_server.Port(); }
    void SetScript(WORD wCode, Script script, int nPauseMs = 0);
    // Written on connection nIndex (0 the first accepted) by its handler, soon.
    void Push(std::size_t nIndex, const std::string& bytes);

    std::size_t Connections() const;
    std::vector<tagFRAME> Frames(std::size_t nIndex) const;
    bool WaitForFrames(std::size_t nIndex, std::size_t nCount) const;

    // A server frame: marker, the length as "%08lx", 0x00, the body.
    static std::string Frame(const std::string& strBody);
    // The 30 bytes that begin a reply: type, sequence, 24 unread bytes, the entry count.
    static std::string ReplyHead(WORD wType, WORD wSequence, std::int16_t nCount);

private:
    struct tagSCRIPT {
        Script script;
        int nPauseMs = 0;
    };
    struct tagPEER {
        std::vector<tagFRAME> frames;
        std::deque<std::string> pushes;
    };

    void Serve(CLoopbackConnection& connection);
    bool ReadLogin(CLoopbackConnection& connection, tagFRAME& frame);
    bool ReadRequest(CLoopbackConnection& connection, tagFRAME& frame);
    void Answer(CLoopbackConnection& connection, const tagFRAME& frame);
    bool WritePushes(CLoopbackConnection& connection, std::size_t nIndex);
    void Record(std::size_t nIndex, tagFRAME frame);

    const bool m_bAnswerLogin;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::map<WORD, tagSCRIPT> m_scripts;
    std::vector<tagPEER> m_peers;
    bool m_bStopping = false;
    CLoopbackTcpServer m_server;  // last: its handlers use everything above
};
