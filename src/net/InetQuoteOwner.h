// What an internet quote connection reports to the object that made it (the converter): the
// complete replies, the socket writable again, and the window told of lost links.
#pragma once

#include "platform/sys/WndHandle.h"

class CClientSocket;

class CInetQuoteOwner {
public:
    virtual ~CInetQuoteOwner() = default;

    // A complete reply of a type other than 0 on that socket (both connections number their
    // requests from 0); pPayload is valid during the call. The socket must outlive the call.
    virtual void OnReply(const CClientSocket& socket, int nType, const BYTE* pPayload, int nLength) = 0;
    // The socket could send again: its reconnect count (the quote socket's when
    // GetWriter().IsQuoteConnection()) starts over.
    virtual void OnSocketWritable(const CClientSocket& socket) = 0;
    // Receives WM_INET_SEND_FAILED and WM_INET_SOCKET_CLOSED; null for none.
    virtual HWND GetReceiverWnd() const = 0;
};
