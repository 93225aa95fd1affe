// What the internet quote connection tests put around the sockets: an owner that records the
// replies, and a window that records the messages it is sent or posted.
#pragma once

#include <string>
#include <vector>

#include "net/ClientSocket.h"
#include "net/InetQuoteOwner.h"
#include "platform/sys/MsgWnd.h"

struct tagREPLY {
    int nType;
    std::string strPayload;
};

class CRecordingOwner : public CInetQuoteOwner {
public:
    void OnReply(const CClientSocket&, int nType, const BYTE* pPayload, int nLength) override
    {
        replies.push_back({nType, std::string(reinterpret_cast<const char*>(pPayload), static_cast<std::size_t>(nLength))});
    }
    void OnSocketWritable(const CClientSocket&) override { ++nWritable; }
    HWND GetReceiverWnd() const override { return hReceiver; }

    std::vector<tagREPLY> replies;
    int nWritable = 0;
    HWND hReceiver = nullptr;
};

struct tagMESSAGE {
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
};

class CRecordingWnd : public CMsgWnd {
public:
    CRecordingWnd() { CreateEx(0, nullptr, "Recorder", 0, 0, 0, 0, 0, nullptr, 0); }
    ~CRecordingWnd() override { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER)
            messages.push_back({message, wParam, lParam});
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    std::size_t Count(UINT nMessage) const
    {
        std::size_t n = 0;
        for (const tagMESSAGE& m : messages)
            n += m.nMessage == nMessage ? 1 : 0;
        return n;
    }

    std::vector<tagMESSAGE> messages;
};
