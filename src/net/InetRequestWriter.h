// Frames and sends what a quote server connection asks: the login first, then requests whose
// sequence is the low 16 bits of the connection's counter (0 on every new connection). Each
// request sent is recorded until its answer comes: in the request queue, or, for the quote
// socket's quote sweep, in the one quote request. A frame the socket takes only in part is
// finished, from the socket's write notice, before any later frame goes. With the follow-up
// option request 0x101 goes once 300 ms have passed after the login, from a timer of its own
// hidden window, never by blocking the thread. Lives inside its CClientSocket.
#pragma once

#include <memory>
#include <vector>

#include "net/InetFrame.h"
#include "net/InetLogin.h"
#include "platform/sys/WndHandle.h"

class CClientSocket;
class CInetFollowUpWnd;

// Bars and single-item requests that name the security by its parts.
#pragma pack(push, 1)
struct tagInetItemParts {
    DWORD dwPart1;
    WORD wPart2;
    BYTE bPart3;
};
#pragma pack(pop)
static_assert(sizeof(tagInetItemParts) == sizeof(tagInetStockItem));

class CInetRequestWriter {
public:
    static constexpr DWORD kFollowUpDelayMs = 300;
    static constexpr UINT_PTR kFollowUpTimer = 1;

    CInetRequestWriter(CClientSocket* pSocket, BOOL bQuoteConnection);
    ~CInetRequestWriter();
    CInetRequestWriter(const CInetRequestWriter&) = delete;
    CInetRequestWriter& operator=(const CInetRequestWriter&) = delete;

    void SetLogin(tagInetLogin login);
    void SetFollowUp(BOOL bFollowUp) { m_bFollowUpOnLogin = bFollowUp; }
    BOOL IsQuoteConnection() const { return m_bQuoteConnection; }

    // FALSE when the login cannot be framed (a user or password too long) or the send failed.
    BOOL SendLogin();
    // A request body of at least 13 bytes: the frame's size when sent or kept to be finished,
    // SOCKET_ERROR when the socket refused it (nothing is then recorded).
    int SendRequest(const BYTE* pRequest, int nLength);

    // 0, sending nothing, for a count of 0 or less (or beyond the count field's reach).
    int RequestQuotes(const tagInetStockItem* pItems, int nCount);
    int RequestTicks(const tagInetStockItem& item);
    int RequestIndexData(const tagInetStockItem& item);
    int RequestMinutes(const tagInetStockItem& item);
    int RequestFiveMinuteBars(const tagInetStockItem& item, int nBars);
    int RequestDayBars(const tagInetStockItem& item, int nBars);
    int RequestBarsBefore(const tagInetItemParts& parts, int nBars);
    int RequestByItem(const tagInetItemParts& parts);
    // 0xB05 names the security; the exchange announcements name none.
    int RequestText(WORD wCode, const tagInetStockItem& item);
    int SendAfterLogin();

    // Sends what is left of a frame taken in part; FALSE when the socket failed.
    BOOL SendPending();
    bool HasPending() const { return !m_pending.empty(); }

    int GetRequestCounter() const { return m_nRequestCounter; }
    // The follow-up's timer window, once a login asked for it; null before.
    HWND GetFollowUpWnd() const;
    // The follow-up window's timer: sends 0x101 once the delay has passed.
    void OnFollowUpTimer();

private:
    int SendSingle(WORD wCode, int nCount, const tagInetStockItem* pItem);
    int SendFrame(const BYTE* pFrame, int nSize);
    bool Record(const BYTE* pRequest, int nLength);
    void StartFollowUp();

    tagInetRequest m_request = {};
    int m_nRequestCounter = 0;
    BOOL m_bFollowUpOnLogin = FALSE;
    BOOL m_bQuoteConnection;
    CClientSocket* m_pSocket;
    std::unique_ptr<BYTE[]> m_pEncode;
    int m_nPrevLength = 0;
    std::vector<BYTE> m_pending;
    tagInetLogin m_login;
    std::unique_ptr<CInetFollowUpWnd> m_pFollowUpWnd;
    ULONGLONG m_tLoginSent = 0;
    bool m_bFollowUpDue = false;
};
