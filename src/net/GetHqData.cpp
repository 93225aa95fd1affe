/*
 * Turns the replies of an internet quote server into driver blocks for a receiver window.
 * CreateSocket starts a link, and OnReply sends each reply to the handler for its type. A text
 * reply is matched by socket and sequence number to its waiting request, converted into the one
 * shared block, announced to the window and then taken off the queue. The block is reused, so its
 * content holds only until the next StartBlock.
 */
#include "net/GetHqData.h"

#include <cctype>
#include <cstring>
#include <string>

#include "foundation/DebugOutput.h"
#include "net/ClientSocket.h"
#include "net/InetBytes.h"
#include "net/InetIndexCodes.h"
#include "net/InetMessages.h"
#include "net/ProxyHandshake.h"
#include "net/RequestQueue.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/DriverProtocol.h"

namespace {

// The order is the meaning of the server's proxy setting: 0 is SOCKS5 and 3 is HTTP11. A setting
// outside 0 to 3 gives PROXYTYPE_NOPROXY.
constexpr int kProxyTypes[] = {PROXYTYPE_SOCKS5, PROXYTYPE_SOCKS4, PROXYTYPE_SOCKS4A, PROXYTYPE_HTTP11};

int ProxyTypeOf(int nSetting)
{
    return nSetting >= 0 && nSetting < 4 ? kProxyTypes[nSetting] : PROXYTYPE_NOPROXY;
}

bool SetProxyOf(CClientSocket& socket, const tagInetServer& server)
{
    if (!server.bUseProxy)
        return socket.SetProxy(PROXYTYPE_NOPROXY) != FALSE;
    const int type = ProxyTypeOf(server.nProxyType);
    if (server.strProxyUser.empty())
        return socket.SetProxy(type, server.strProxyAddress, server.nProxyPort) != FALSE;
    return socket.SetProxy(type, server.strProxyAddress, server.nProxyPort, server.strProxyUser,
                           server.strProxyPassword) != FALSE;
}

// The variant (1 to 3) a server code's second character names.
int VariantOf(const char* pCode)
{
    const unsigned char c = static_cast<unsigned char>(pCode[1]);
    // A second character that is no letter gives 1, 'A' gives 2, and any other letter, lower-case
    // 'a' included, gives 3.
    if (std::isalpha(c) == 0)
        return 1;
    return c == 'A' ? 2 : 3;
}

// The code becomes part of a file name in CopyText, so separators, dots and zero bytes must not
// get through. The test for 0x80 keeps the locale from adding letters.
bool IsFileCode(const char* pCode)
{
    for (int i = 0; i < 6; ++i) {
        const unsigned char c = static_cast<unsigned char>(pCode[i]);
        if (c >= 0x80 || std::isalnum(c) == 0)
            return false;
    }
    return true;
}

}  // namespace

CGetHqData& TheHqData()
{
    static CGetHqData data;
    return data;
}

CGetHqData::CGetHqData() : m_pBlock(std::make_unique<BYTE[]>(kInetDrvBlockSize))
{
    Block().nDataOffset = kInetDrvRecordsOffset;
}

CGetHqData::~CGetHqData() = default;

std::unique_ptr<CClientSocket> CGetHqData::CreateSocket(BOOL bFollowUp, const tagInetServer& server)
{
    auto pSocket = std::make_unique<CClientSocket>(this, !bFollowUp);
    pSocket->GetWriter().SetFollowUp(bFollowUp);
    pSocket->GetWriter().SetLogin(server.login);
    if (!pSocket->Create() || !SetProxyOf(*pSocket, server) || !pSocket->AsyncSelect(FD_READ | FD_CONNECT))
        return nullptr;
    // A non-blocking connect normally fails with WSAEWOULDBLOCK, which means it is under way; the
    // result comes later with the connect notice.
    if (!pSocket->Connect(server.strAddress.c_str(), server.nPort) && CAsyncSocket::GetLastError() != WSAEWOULDBLOCK)
        return nullptr;
    return pSocket;
}

// The low twelve bits of a reply's type name the request it answers; bar replies carry their
// kind in bits 4 to 7, and the login answer brings the security list.
void CGetHqData::OnReply(const CClientSocket& socket, int nType, const BYTE* pPayload, int nLength)
{
    // MatchRequest reads the sequence number from the head without a check of its own and relies
    // on this one.
    if (nLength < static_cast<int>(sizeof(tagInetReplyHead)))
        return;
    m_bSkipLogged = false;
    // For example, type 0x1923 leaves 0x923: the 9 marks a bar reply and the 2 is its kind.
    const int code = nType & 0x0FFF;
    if ((code & 0x0F00) == 0x0900) {
        OnBars(socket, pPayload, nLength);
        return;
    }
    switch (code) {
    case kInetReplyLoggedIn: OnSecurityList(pPayload, nLength); break;
    case kInetReplyQuoteList: OnQuoteList(pPayload, nLength); break;
    case kInetReplyQuotes: OnQuotes(socket, pPayload, nLength); break;
    case INET_REQ_TICKS: OnTicks(socket, pPayload, nLength); break;
    case INET_REQ_INDEX_DATA: OnIndexTicks(socket, pPayload, nLength); break;
    case INET_REQ_MINUTES: OnMinutes(socket, pPayload, nLength); break;
    case INET_REQ_BY_ITEM: OnMinutesAndDays(socket, pPayload, nLength); break;
    case INET_REQ_TEXT_SH:
    case INET_REQ_TEXT_SZ:
    case INET_REQ_TEXT_F10: OnTextFile(socket, pPayload, nLength); break;
    default: break;  // needs no conversion: its request stays queued
    }
}

void CGetHqData::OnSocketWritable(const CClientSocket& socket)
{
    if (m_onWritable)
        m_onWritable(socket);
}

const tagInetListRecord* CGetHqData::GetListRecords() const
{
    // The records lie directly behind the list head in one buffer, so the pointer goes stale when
    // that buffer is replaced.
    return m_nListCount > 0 ? reinterpret_cast<const tagInetListRecord*>(m_securityList.data() + kInetListHeadSize)
                            : nullptr;
}

const tagInetListHead* CGetHqData::GetListHead() const
{
    return m_nListCount > 0 ? reinterpret_cast<const tagInetListHead*>(m_securityList.data()) : nullptr;
}

void CGetHqData::StartBlock(int nDataKind)
{
    // Clears the head only. Bytes of an earlier reply remain in the record area, so a handler must
    // write all it announces.
    std::memset(m_pBlock.get(), 0, kInetDrvRecordsOffset);
    Block().nDataKind = nDataKind;
    Block().nDataOffset = kInetDrvRecordsOffset;
}

void CGetHqData::Announce(WPARAM nKind, const tagInetStockItem* pItem)
{
    // SendMessage returns only after the receiver has handled the message, so pItem may point to a
    // caller's local variable.
    if (m_hReceiverWnd != nullptr)
        ::SendMessage(m_hReceiverWnd, WM_INET_DATA_READY, nKind, reinterpret_cast<LPARAM>(pItem));
}

// Once per reply: a damaged reply should not flood the log.
void CGetHqData::LogSkipped(const char* szWhat)
{
    if (m_bSkipLogged)
        return;
    m_bSkipLogged = true;
    OutputDebugLine(std::string("internet quotes: entries outside the reply or its request skipped: ") + szWhat);
}

CGetHqData::tagSpan CGetHqData::Entries(const BYTE* pPayload, int nLength, int nOffset, int nCount, int nSize)
{
    // Entries that fit whole: with 100 bytes, offset 40 and size 16, room is 60 / 16 = 3, so a
    // stated count of 5 is cut to 3. With no entries the span points at the payload's start, never
    // past its end.
    const int room = nLength > nOffset ? (nLength - nOffset) / nSize : 0;
    const int count = nCount < 0 ? 0 : (nCount > room ? room : nCount);
    return {count > 0 ? pPayload + nOffset : pPayload, count};
}

CGetHqData::tagSpan CGetHqData::CheckedEntries(const BYTE* pPayload, int nLength, int nOffset, int nCount, int nSize)
{
    const tagSpan span = Entries(pPayload, nLength, nOffset, nCount, nSize);
    if (span.nCount < nCount)
        LogSkipped("entries past the reply's end");
    return span;
}

void CGetHqData::MapIndexCode(char* pDest, const char* pSource, BOOL bTowardsDriver)
{
    std::memcpy(pDest, pSource, 6);
    if (bTowardsDriver) {
        // Towards the driver the target needs seven bytes; the other way six are written and no
        // terminator. A code that is not in the table is copied unchanged.
        pDest[6] = '\0';
        const int variant = VariantOf(pSource);
        for (const tagInetIndexCode& code : kInetIndexCodes) {
            if (std::memcmp(pSource, code.szVariant[variant - 1], 6) == 0) {
                std::memcpy(pDest, code.szDriver, 6);
                // The way back uses the variant matched last, so until one has matched, codes go
                // to the server as they are.
                m_nIndexVariant = variant;
                return;
            }
        }
        return;
    }
    if (m_nIndexVariant == 0)
        return;
    for (const tagInetIndexCode& code : kInetIndexCodes) {
        if (std::memcmp(pSource, code.szDriver, 6) == 0) {
            std::memcpy(pDest, code.szVariant[m_nIndexVariant - 1], 6);
            return;
        }
    }
}

BOOL CGetHqData::IsTradingTime() const
{
    const time32_t now = Time32Now();
    // Each session is widened by 120 seconds at both ends: one from 9:30 to 11:30 counts from 9:28
    // to 11:32.
    const auto within = [now](time32_t from, time32_t to) { return now >= from - 120 && now <= to + 120; };
    return within(m_tMorningOpen, m_tMorningClose) || within(m_tAfternoonOpen, m_tAfternoonClose);
}

// Older requests still waiting are kept unless they have waited too long: a slow answer may
// still come for them.
int CGetHqData::FindRequest(const CClientSocket* pSocket, int nSequence)
{
    CRequestQueue& queue = GetRequestQueue();
    int found = -1;
    // Searches from the newest, so if two waiting requests share a number and socket, the later
    // one is found.
    for (int i = static_cast<int>(queue.size()) - 1; i >= 0 && found < 0; --i) {
        const CRequestItem& item = *queue[static_cast<std::size_t>(i)];
        if (item.m_nSequence == nSequence && item.m_pSocket == pSocket)
            found = i;
    }
    if (found < 0)
        return -1;
    const time32_t now = Time32Now();
    // Going down keeps i valid after an erase, and each erase moves the match one place forward:
    // found at 4 with entries 1 and 3 too old, it ends at 2.
    for (int i = found - 1; i >= 0; --i) {
        if (now - queue[static_cast<std::size_t>(i)]->m_tSentAt > kRequestWaitLimit) {
            queue.erase(queue.begin() + i);
            --found;
        }
    }
    return found;
}

void CGetHqData::FinishRequest(const CClientSocket* pSocket, int nSequence)
{
    // Looks the request up afresh, because the queue may have changed since the match; if it is
    // gone, nothing happens.
    const int index = FindRequest(pSocket, nSequence);
    if (index >= 0)
        GetRequestQueue().erase(GetRequestQueue().begin() + index);
}

CRequestItem* CGetHqData::MatchRequest(const CClientSocket& socket, const BYTE* pPayload)
{
    const int index = FindRequest(&socket, ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence)));
    // The queue keeps ownership, so the pointer is good only until this request is erased.
    return index < 0 ? nullptr : GetRequestQueue()[static_cast<std::size_t>(index)].get();
}

void CGetHqData::OnTextFile(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    CRequestItem* pRequest = MatchRequest(socket, pPayload);
    if (pRequest == nullptr)
        return;
    const WORD code = pRequest->m_wCode;
    const WORD sequence = ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence));
    // Code, sequence and item are copied because Announce runs the receiver's code, after which
    // pRequest may no longer be valid.
    const tagInetStockItem item = *pRequest->GetItem(0);
    const bool company = code == INET_REQ_TEXT_F10;
    if (company && !IsFileCode(item.szCode)) {
        LogSkipped("a company text of a code that names no file");
        FinishRequest(&socket, sequence);
        return;
    }
    m_bDataProduced = FALSE;
    // Stays 0 when the payload is too short to hold a text, which fails the range check below. The
    // copy avoids an unaligned read.
    std::int32_t length = 0;
    if (nLength >= kInetTextOffset)
        std::memcpy(&length, pPayload + kInetTextLengthOffset, sizeof length);
    // The stated length must fit both the limit and the bytes received: 120 stated with 100
    // present copies nothing. The receiver is still told, with m_bDataProduced left FALSE.
    if (length >= 1 && length <= kInetMaxTextLength && length <= nLength - kInetTextOffset)
        CopyText(code, item, pPayload + kInetTextOffset, length);
    if (company)
        Announce(5, &item);
    else
        Announce(code, nullptr);
    FinishRequest(&socket, sequence);
}

void CGetHqData::CopyText(WORD wCode, const tagInetStockItem& item, const BYTE* pText, int nLength)
{
    const bool company = wCode == INET_REQ_TEXT_F10;
    StartBlock(company ? INET_DRV_COMPANY_TEXT : INET_DRV_NEWS_TEXT);
    std::string name;
    if (company) {
        Block().nAttributes = (item.bFlags & INET_MARKET_SH) != 0 ? kInetDrvMarketSH : kInetDrvMarketSZ;
        // The code field is taken as exactly six characters, without relying on a terminator.
        name = std::string(item.szCode, 6) + ".txt";
    } else {
        const char* folder = wCode == INET_REQ_TEXT_SH   ? "上交所公告"
                             : wCode == INET_REQ_TEXT_SZ ? "深交所公告"
                                                         : "財經報道";
        name = std::string(folder) + "\\" + std::to_string(m_nDateSH) + ".txt";
    }
    WriteCp950Field(Block().szFileName, name);
    // Nothing is checked here: the caller must have limited nLength to 1 up to kInetMaxTextLength.
    std::memcpy(Records(), pText, static_cast<std::size_t>(nLength));
    // The last byte is copied but not counted: 500 bytes give 499, and 1 gives 0.
    Block().nFileLength = nLength - 1;
    m_bDataProduced = TRUE;
}
