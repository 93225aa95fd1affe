// A link to one test server that keeps every answer it is handed, with its head's code and
// serial; otherwise the real link.
#pragma once

#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "trading/orderlink/OrderSocket.h"

class CRecordingOrderSocket : public COrderSocket {
public:
    explicit CRecordingOrderSocket(int nPort) : COrderSocket(0)
    {
        SetPushKey(kTestPushKey);
        SetReconnectPolicy(kHostRoundRobin, kNoLimit);
        AddHost("127.0.0.1", nPort);
    }

    bool ConnectAndWait()
    {
        return StartConnection() && PumpUntil([this] { return IsConnected(); });
    }
    bool WaitForAnswers(std::size_t nCount)
    {
        return PumpUntil([&] { return answers.size() >= nCount; });
    }

    std::vector<tagSEEN_ANSWER> answers;

protected:
    void OnAnswer(const std::string& strText) override
    {
        answers.push_back({GetCurrentHead().function, GetCurrentHead().serial, strText});
    }
};
