// One connection of the test order server: plays the script's connect actions, then reads
// requests, records each, and plays the actions of its function code. Runs on the connection's
// own thread until the peer leaves, the script closes it or the server stops.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "OrderScript.h"

class CLoopbackConnection;
class COrderServerCodec;
class COrderServerRecord;

struct tagORDER_SERVER_SETUP {
    const COrderServerCodec* pCodec = nullptr;
    const COrderScript* pScript = nullptr;
    COrderServerRecord* pRecord = nullptr;
    std::string strPushKey;
    std::string strSessionKey;
    const std::atomic<bool>* pStopping = nullptr;
};

class COrderServerSession {
public:
    COrderServerSession(CLoopbackConnection& connection, const tagORDER_SERVER_SETUP& setup, int nNumber);

    void Run();

private:
    struct tagREQUEST {
        int nFunction = 0;
        std::uint16_t nSerial = 0;
        std::string strText;  // UTF-8
    };

    // False once the connection is to end.
    bool Play(const ScriptActions& actions, const tagREQUEST& request);
    bool PlayOne(const tagSCRIPT_ACTION& action, const tagREQUEST& request);
    bool Flush(int nPieces);
    void Add(int nFunction, std::uint16_t nSerial, const std::string& strText);
    static std::string LoginAnswer(const tagSCRIPT_ACTION& action, const tagREQUEST& request);
    // The order verbs: order, refuse, fill, cancel.
    void PlayOrder(const tagSCRIPT_ACTION& action, const tagREQUEST& request);
    bool ReadRequest(tagREQUEST& rRequest);
    void Hold();

    CLoopbackConnection& m_connection;
    const tagORDER_SERVER_SETUP& m_setup;
    int m_nNumber;
    std::string m_strKey;  // the key this connection last pushed
    std::string m_pending;
    std::string m_strLastPacket;  // encoded, for "again"
    std::string m_strOrder;       // the last order number given
};
