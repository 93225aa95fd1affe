// Test helper: a socket that records its notices (event, error, thread) into a log it does not
// own, so the log survives the socket, and reads once per read notice as the program's clients
// do. What a send notice does is up to the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sys/AsyncSocket.h"
#include "platform/sys/SyncApi.h"

struct tagSOCKET_LOG {
    struct tagNOTICE {
        long lEvent;
        int nError;
        DWORD threadId;
    };
    std::vector<tagNOTICE> notices;
    std::string received;
    bool bEnded = false;  // a Receive gave 0

    int Count(long lEvent) const
    {
        int count = 0;
        for (const tagNOTICE& notice : notices)
            count += notice.lEvent == lEvent ? 1 : 0;
        return count;
    }
    // The error of the first notice of that event; -1 when none came.
    int ErrorOf(long lEvent) const
    {
        for (const tagNOTICE& notice : notices) {
            if (notice.lEvent == lEvent)
                return notice.nError;
        }
        return -1;
    }
};

class CRecordingSocket : public CAsyncSocket {
public:
    explicit CRecordingSocket(tagSOCKET_LOG& log) : m_log(log) {}

    std::function<void()> fnOnSend;

protected:
    void OnReceive(int nErrorCode) override
    {
        Note(FD_READ, nErrorCode);
        char buffer[1024];
        const int n = Receive(buffer, sizeof buffer);
        if (n > 0)
            m_log.received.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            m_log.bEnded = true;
    }
    void OnSend(int nErrorCode) override
    {
        Note(FD_WRITE, nErrorCode);
        if (fnOnSend)
            fnOnSend();
    }
    void OnConnect(int nErrorCode) override { Note(FD_CONNECT, nErrorCode); }
    void OnClose(int nErrorCode) override { Note(FD_CLOSE, nErrorCode); }

private:
    void Note(long lEvent, int nErrorCode)
    {
        m_log.notices.push_back({lEvent, nErrorCode, ::GetCurrentThreadId()});
    }

    tagSOCKET_LOG& m_log;
};
