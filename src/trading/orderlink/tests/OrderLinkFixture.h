// The order link's tests: an installation folder of their own with the tests' cipher module
// and a per-user registry store holding the push key, the trading data's account slots, a
// wall clock that stands still and the layer's tick clock in the test's hands (the links'
// own timers are dropped: ticks are the test's to send). Servers are the project's order
// server, started as children on loopback with a script each.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/Process.h"
#include "trading/orderlink/TrustData.h"

class COrderSocket;

constexpr const char* kTestPushKey = "20240315";
constexpr const char* kTestSessionKey = "session-key-1";

// One order server process and what it recorded.
class CTestOrderServer {
public:
    CTestOrderServer(const std::string& strFolder, const std::string& strName, const std::string& strScript);
    ~CTestOrderServer();
    CTestOrderServer(const CTestOrderServer&) = delete;
    CTestOrderServer& operator=(const CTestOrderServer&) = delete;

    int Port() const { return m_nPort; }
    // The record's lines so far.
    std::vector<std::string> Lines() const;
    // The lines that begin with the word (and a blank).
    std::vector<std::string> Lines(const std::string& strWord) const;

private:
    std::string m_strBase;
    CProcess m_process;
    int m_nPort = 0;
};

// One answer as a link saw it.
struct tagSEEN_ANSWER {
    int nFunction;
    int nSerial;
    std::string strText;
};

inline bool operator==(const tagSEEN_ANSWER& a, const tagSEEN_ANSWER& b)
{
    return a.nFunction == b.nFunction && a.nSerial == b.nSerial && a.strText == b.strText;
}

inline std::ostream& operator<<(std::ostream& out, const tagSEEN_ANSWER& a)
{
    return out << "{" << a.nFunction << ", " << a.nSerial << ", " << a.strText.size() << " bytes}";
}

// A "request N CODE SERIAL HEADHEX TEXT" line of the server's record; the text is the rest.
struct tagSERVER_REQUEST {
    int nFunction = 0;
    int nSerial = 0;
    std::string strHead;
    std::string strText;
};
tagSERVER_REQUEST ParseRequest(const std::string& line);

// Socket notices until done() holds (false after the limit); the links' timers are dropped.
bool PumpUntil(const std::function<bool()>& done, unsigned nLimitMs = 10000);
void PumpFor(unsigned nMs);
// The tick clock moves on by that much, and nothing else happens.
void AdvanceTicks(unsigned nMs);
// One second of the tick clock, then the link's timer message.
void Tick(COrderSocket& link);

class COrderLinkFixture : public ::testing::Test {
protected:
    COrderLinkFixture();
    ~COrderLinkFixture() override;

    std::unique_ptr<CTestOrderServer> StartServer(const std::string& strScript);
    void SetPushKey(const char* pKey);
    void RemoveCipherModule();
    CTrustAccount& Account(int nSlot) { return *(*m_data)->GetAccount(nSlot); }
    std::string LogBytes() const;

    CTestFolder m_folder;
    CFixedClock m_clock;
    std::unique_ptr<CInstalledObject<CTrustData>> m_data;

private:
    int m_nServers = 0;
};
