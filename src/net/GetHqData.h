// CGetHqData turns the internet quote server's replies into what the quote driver delivers:
// quote records, series with their head records and text files, in one output block that each
// conversion fills in place and announces to the receiver window with WM_INET_DATA_READY
// (sent: the block holds the result while the window handles it). It keeps the day's security
// list, trading dates and hours, matches replies with the requests waiting for them, and maps
// Shenzhen index codes between the server's numberings and the driver's. Every count and index
// a server sends is checked against the reply's length and the request's items. One instance
// lives for the run (TheHqData); user-interface thread only.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "net/InetDrvRecords.h"
#include "net/InetQuoteOwner.h"
#include "net/InetReplies.h"
#include "net/InetServer.h"

class CRequestItem;

class CGetHqData : public CInetQuoteOwner {
public:
    static constexpr int kRequestWaitLimit = 30;  // seconds an unanswered older request is kept

    CGetHqData();
    ~CGetHqData() override;
    CGetHqData(const CGetHqData&) = delete;
    CGetHqData& operator=(const CGetHqData&) = delete;

    // A new connection to the server, or null when it could not be started.
    std::unique_ptr<CClientSocket> CreateSocket(BOOL bFollowUp, const tagInetServer& server);

    void OnReply(const CClientSocket& socket, int nType, const BYTE* pPayload, int nLength) override;
    void OnSocketWritable(const CClientSocket& socket) override;
    HWND GetReceiverWnd() const override { return m_hReceiverWnd; }

    void SetReceiverWnd(HWND hWnd) { m_hReceiverWnd = hWnd; }
    // The receiver window's reconnect counts start over on a write notice.
    void SetWritableHandler(std::function<void(const CClientSocket&)> handler) { m_onWritable = std::move(handler); }
    void SetAmountsFromServer(BOOL bFromServer) { m_bAmountsFromServer = bFromServer; }

    const tagInetDrvBlock& GetBlock() const { return *reinterpret_cast<const tagInetDrvBlock*>(m_pBlock.get()); }
    const BYTE* GetRecords() const { return m_pBlock.get() + kInetDrvRecordsOffset; }
    BOOL IsDataProduced() const { return m_bDataProduced; }
    int GetListCount() const { return m_nListCount; }
    const tagInetListRecord* GetListRecords() const;
    // The head of the day's security list (dates and groups); null without a list.
    const tagInetListHead* GetListHead() const;
    int GetDateSZ() const { return m_nDateSZ; }
    time32_t GetMorningOpen() const { return m_tMorningOpen; }

    // Towards the driver: pDest gets the six characters and a 0, a server index code replaced
    // by its 399 code. Backwards: pDest gets six characters, a 399 code replaced by the
    // numbering the server used last.
    void MapIndexCode(char* pDest, const char* pSource, BOOL bTowardsDriver);
    BOOL IsTradingTime() const;
    // The queue index of the socket's request of that sequence, or -1.
    int FindRequest(const CClientSocket* pSocket, int nSequence);
    void FinishRequest(const CClientSocket* pSocket, int nSequence);

private:
    // One conversion per reply kind; nLength is the whole reply's, at least its head.
    void OnSecurityList(const BYTE* pPayload, int nLength);
    void OnQuoteList(const BYTE* pPayload, int nLength);
    void OnQuotes(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnTicks(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnIndexTicks(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnMinutes(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnMinutesAndDays(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnBars(const CClientSocket& socket, const BYTE* pPayload, int nLength);
    void OnTextFile(const CClientSocket& socket, const BYTE* pPayload, int nLength);

    struct tagSpan {
        const BYTE* pData;
        int nCount;  // entries that lie inside the reply
    };

    tagInetDrvBlock& Block() { return *reinterpret_cast<tagInetDrvBlock*>(m_pBlock.get()); }
    BYTE* Records() { return m_pBlock.get() + kInetDrvRecordsOffset; }
    static int RecordRoom(int nSize) { return (kInetDrvBlockSize - kInetDrvRecordsOffset) / nSize; }
    void StartBlock(int nDataKind);
    void Announce(WPARAM nKind, const tagInetStockItem* pItem);
    CRequestItem* MatchRequest(const CClientSocket& socket, const BYTE* pPayload);
    static tagSpan Entries(const BYTE* pPayload, int nLength, int nOffset, int nCount, int nSize);
    // Entries, logging once when some run past the reply.
    tagSpan CheckedEntries(const BYTE* pPayload, int nLength, int nOffset, int nCount, int nSize);
    template <typename Convert>
    void ConvertForRequest(const CClientSocket& socket, const BYTE* pPayload, WPARAM nKind, Convert convert);
    void LogSkipped(const char* szWhat);

    void CopyText(WORD wCode, const tagInetStockItem& item, const BYTE* pText, int nLength);
    void ReadTradingHours(const tagInetListHead& head);
    void ConvertSecurityList();
    // A market code ("SH" or "SZ") and the driver's code of the item.
    WORD MarketAndCode(const tagInetStockItem& item, char* pCode);
    int ConvertQuote(const tagInetStockItem& item, const tagInetQuote& quote, int nMinute, tagInetDrvReport& record);
    time32_t QuoteTimeNow(const tagInetStockItem& item) const;
    time32_t MinuteTime(const tagInetStockItem& item, int nMinute) const;
    void WriteSeriesHead(const tagInetStockItem& item, int nRecordSize);

    void ConvertTicks(const tagInetStockItem& item, tagSpan ticks);
    void ConvertIndexTicks(const tagInetStockItem& item, tagSpan minutes);
    void ConvertMinutes(const tagInetStockItem& item, tagSpan minutes);
    // amounts: the server's amount of each bar, those that lie inside the reply.
    void ConvertBars(const tagInetStockItem& item, int nDataKind, tagSpan bars, tagSpan amounts);
    time32_t BarTime(int nDataKind, int nTime) const;

    HWND m_hReceiverWnd = nullptr;
    std::unique_ptr<BYTE[]> m_pBlock;
    BOOL m_bDataProduced = FALSE;
    BOOL m_bAmountsFromServer = FALSE;
    std::vector<BYTE> m_securityList;
    int m_nListCount = 0;
    int m_nDateSH = 0;
    int m_nDateSZ = 0;
    std::tm m_calendarSH = {};
    std::tm m_calendarSZ = {};
    time32_t m_tMorningOpen = 0;
    time32_t m_tMorningClose = 0;
    time32_t m_tAfternoonOpen = 0;
    time32_t m_tAfternoonClose = 0;
    int m_nIndexVariant = 0;  // of the last code mapped towards the driver; 0 none
    std::function<void(const CClientSocket&)> m_onWritable;
    bool m_bSkipLogged = false;  // entries of the reply being handled were skipped
};

CGetHqData& TheHqData();
