// CTradeHttp: the trading login's downloader of the newer server list. It fetches one address
// on a worker thread with CWebClient (HTTPS only, the certificate chain and host name checked)
// and posts the window's message when the transfer ended; the body is taken on the
// user-interface thread. A transfer that moves nothing for the idle time-out is abandoned, and
// so is one still running when the downloader is destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sys/WndHandle.h"

class CTradeHttp {
public:
    static constexpr int kIdleSeconds = 10;

    CTradeHttp() = default;
    ~CTradeHttp();
    CTradeHttp(const CTradeHttp&) = delete;
    CTradeHttp& operator=(const CTradeHttp&) = delete;

    // Starts fetching url and posts message to hNotify at its end; false, nothing started, for
    // an empty address or while a transfer runs.
    bool Download(const std::string& url, HWND hNotify, UINT message);
    // At the message: true with the body when the whole body arrived, false after a failure
    // (refused address, certificate, status, time-out), when errorText says why.
    bool TakeResult(std::string& body, std::string& errorText);
    bool IsRunning() const;

    // CA certificates (PEM) trusted instead of the system's; empty: the system's.
    std::string m_strCaFile;

private:
    struct tagRESULT {
        std::mutex lock;
        bool bDone = false;
        bool bOk = false;
        std::string strBody;
        std::string strError;
    };

    void Join();

    std::thread m_worker;
    std::shared_ptr<tagRESULT> m_result;
    std::shared_ptr<std::atomic<bool>> m_cancel;
};
