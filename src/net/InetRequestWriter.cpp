#include "net/InetRequestWriter.h"

#include <openssl/crypto.h>

#include <cstring>
#include <limits>
#include <new>

#include "net/ClientSocket.h"
#include "net/InetFollowUpWnd.h"
#include "net/RequestQueue.h"
#include "platform/base/Clock.h"

namespace {

// Frees login bytes, which hold the password, without leaving them in the heap.
void Wipe(std::vector<BYTE>& bytes)
{
    if (!bytes.empty())
        OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}

}  // namespace

CInetRequestWriter::CInetRequestWriter(CClientSocket* pSocket, BOOL bQuoteConnection)
    : m_bQuoteConnection(bQuoteConnection), m_pSocket(pSocket)
{
}

CInetRequestWriter::~CInetRequestWriter()
{
    Wipe(m_pending);
    if (!m_login.strPassword.empty())
        OPENSSL_cleanse(m_login.strPassword.data(), m_login.strPassword.size());
}

void CInetRequestWriter::SetLogin(tagInetLogin login)
{
    if (!m_login.strPassword.empty())
        OPENSSL_cleanse(m_login.strPassword.data(), m_login.strPassword.size());
    m_login = std::move(login);
}

BOOL CInetRequestWriter::SendLogin()
{
    std::vector<BYTE> frame = BuildLoginFrame(m_login.nInterfaceType, m_login.strUser, m_login.strPassword);
    const bool sent = !frame.empty() && SendFrame(frame.data(), static_cast<int>(frame.size())) != SOCKET_ERROR;
    Wipe(frame);
    if (sent && m_bFollowUpOnLogin)
        StartFollowUp();
    return sent ? TRUE : FALSE;
}

void CInetRequestWriter::StartFollowUp()
{
    if (m_pFollowUpWnd == nullptr) {
        auto pWnd = std::make_unique<CInetFollowUpWnd>(this);
        if (!pWnd->CreateEx(0, nullptr, "InetFollowUpWnd", 0, 0, 0, 0, 0, nullptr, 0))
            return;
        m_pFollowUpWnd = std::move(pWnd);
    }
    m_tLoginSent = GetTickCount64();
    m_bFollowUpDue = true;
    m_pFollowUpWnd->SetTimer(kFollowUpTimer, kFollowUpDelayMs);
}

HWND CInetRequestWriter::GetFollowUpWnd() const
{
    return m_pFollowUpWnd != nullptr ? m_pFollowUpWnd->GetSafeHwnd() : nullptr;
}

// Timers may come early or be sent by hand: the delay counts on the layer's clock.
void CInetRequestWriter::OnFollowUpTimer()
{
    if (!m_bFollowUpDue || GetTickCount64() - m_tLoginSent < kFollowUpDelayMs)
        return;
    m_bFollowUpDue = false;
    m_pFollowUpWnd->KillTimer(kFollowUpTimer);
    SendAfterLogin();
}

int CInetRequestWriter::SendRequest(const BYTE* pRequest, int nLength)
{
    if (pRequest == nullptr || nLength < kInetRequestSize || nLength > std::numeric_limits<int>::max() / 4 - 14) {
        WSASetLastError(WSAEINVAL);
        return SOCKET_ERROR;
    }
    if (nLength > m_nPrevLength || m_pEncode == nullptr) {
        m_pEncode.reset(new (std::nothrow) BYTE[static_cast<std::size_t>(nLength * 4 / 3 + 14)]);
        if (m_pEncode == nullptr) {
            m_nPrevLength = 0;
            WSASetLastError(WSAENOBUFS);
            return SOCKET_ERROR;
        }
    }
    m_nPrevLength = nLength;
    const int size = EncodeInetFrame(pRequest, nLength, m_pEncode.get());
    const int result = SendFrame(m_pEncode.get(), size);
    if (result == SOCKET_ERROR)
        return SOCKET_ERROR;
    m_pSocket->NoteSend();
    Record(pRequest, nLength);
    ++m_nRequestCounter;
    return result;
}

// The quote socket's quote sweeps replace one another; everything else waits in the queue.
bool CInetRequestWriter::Record(const BYTE* pRequest, int nLength)
{
    WORD code = 0;
    std::memcpy(&code, pRequest, sizeof code);
    if (code == INET_REQ_QUOTES && m_bQuoteConnection)
        return GetQuoteRequest().Record(pRequest, nLength, m_pSocket);
    auto pItem = std::make_unique<CRequestItem>();
    if (!pItem->Record(pRequest, nLength, m_pSocket))
        return false;
    GetRequestQueue().push_back(std::move(pItem));
    return true;
}

int CInetRequestWriter::SendFrame(const BYTE* pFrame, int nSize)
{
    if (!m_pending.empty()) {
        m_pending.insert(m_pending.end(), pFrame, pFrame + nSize);
        return nSize;
    }
    const int sent = m_pSocket->Send(pFrame, nSize);
    if (sent == nSize)
        return nSize;
    if (sent == SOCKET_ERROR && CAsyncSocket::GetLastError() != WSAEWOULDBLOCK)
        return SOCKET_ERROR;
    const int taken = sent > 0 ? sent : 0;
    m_pending.assign(pFrame + taken, pFrame + nSize);
    m_pSocket->WaitUntilWritable();
    return nSize;
}

BOOL CInetRequestWriter::SendPending()
{
    if (m_pending.empty())
        return TRUE;
    const int sent = m_pSocket->Send(m_pending.data(), static_cast<int>(m_pending.size()));
    if (sent == SOCKET_ERROR)
        return CAsyncSocket::GetLastError() == WSAEWOULDBLOCK ? TRUE : FALSE;
    std::vector<BYTE> rest(m_pending.begin() + sent, m_pending.end());
    Wipe(m_pending);
    m_pending = std::move(rest);
    if (!m_pending.empty())
        m_pSocket->WaitUntilWritable();
    return TRUE;
}

int CInetRequestWriter::RequestQuotes(const tagInetStockItem* pItems, int nCount)
{
    if (nCount <= 0 || nCount > std::numeric_limits<std::int16_t>::max())
        return 0;
    const std::size_t length = offsetof(tagInetRequest, item) + sizeof(tagInetStockItem) * static_cast<std::size_t>(nCount);
    std::unique_ptr<BYTE[]> pBody(new (std::nothrow) BYTE[length]);
    if (pBody == nullptr)
        return 0;
    tagInetRequest head = {INET_REQ_QUOTES, static_cast<WORD>(m_nRequestCounter & 0xFFFF),
                           static_cast<std::int16_t>(nCount), {}};
    std::memcpy(pBody.get(), &head, offsetof(tagInetRequest, item));
    std::memcpy(pBody.get() + offsetof(tagInetRequest, item), pItems, length - offsetof(tagInetRequest, item));
    return SendRequest(pBody.get(), static_cast<int>(length));
}

int CInetRequestWriter::SendSingle(WORD wCode, int nCount, const tagInetStockItem* pItem)
{
    m_request.wCode = wCode;
    m_request.wSequence = static_cast<WORD>(m_nRequestCounter & 0xFFFF);
    m_request.nCount = static_cast<std::int16_t>(nCount);
    if (pItem != nullptr)
        m_request.item = *pItem;
    else
        m_request.item = {};
    return SendRequest(reinterpret_cast<const BYTE*>(&m_request), kInetRequestSize);
}

int CInetRequestWriter::RequestTicks(const tagInetStockItem& item)
{
    return SendSingle(INET_REQ_TICKS, 1, &item);
}

int CInetRequestWriter::RequestIndexData(const tagInetStockItem& item)
{
    return SendSingle(INET_REQ_INDEX_DATA, 1, &item);
}

int CInetRequestWriter::RequestMinutes(const tagInetStockItem& item)
{
    return SendSingle(INET_REQ_MINUTES, 1, &item);
}

int CInetRequestWriter::RequestFiveMinuteBars(const tagInetStockItem& item, int nBars)
{
    return SendSingle(INET_REQ_FIVE_MINUTE_BARS, -nBars, &item);
}

int CInetRequestWriter::RequestDayBars(const tagInetStockItem& item, int nBars)
{
    return SendSingle(INET_REQ_DAY_BARS, -nBars, &item);
}

int CInetRequestWriter::RequestBarsBefore(const tagInetItemParts& parts, int nBars)
{
    tagInetStockItem item;
    std::memcpy(&item, &parts, sizeof item);
    return SendSingle(INET_REQ_BARS_BEFORE, -nBars, &item);
}

int CInetRequestWriter::RequestByItem(const tagInetItemParts& parts)
{
    tagInetStockItem item;
    std::memcpy(&item, &parts, sizeof item);
    return SendSingle(INET_REQ_BY_ITEM, 1, &item);
}

int CInetRequestWriter::RequestText(WORD wCode, const tagInetStockItem& item)
{
    if (wCode == INET_REQ_TEXT_F10)
        return SendSingle(wCode, 1, &item);
    return SendSingle(wCode, 0, nullptr);
}

int CInetRequestWriter::SendAfterLogin()
{
    return SendSingle(INET_REQ_FOLLOW_UP, 1, nullptr);
}
