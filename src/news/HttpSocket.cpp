/*
 * Runs one download over a non-blocking socket. Each receive notice reads one block, which fills
 * the header text first; what is left goes to the owner as body. AsyncWrite queues outgoing bytes
 * and AsyncSend pushes them out, keeping what the connection did not take. The owner's hooks may
 * close the socket in the middle of a read, so m_bOpen is looked at again after them. Failures,
 * the end of the stream and a complete body go through MyClose to OnClose, which stops the notices
 * and clears m_bOpen.
 */
#include "news/HttpSocket.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "news/DownloadGuard.h"
#include "news/VUzerurUdud.h"
#include "platform/base/Clock.h"

namespace {

// A length header's value: its leading decimal digits (at most 30 looked at), 0 without any.
long long ParseLength(const std::string& value)
{
    long long length = 0;
    const std::size_t digits = std::min<std::size_t>(value.size(), CHttpSocket::kLengthDigits);
    for (std::size_t i = 0; i < digits && value[i] >= '0' && value[i] <= '9'; ++i) {
        // Tested before the multiplication, so length stays at or below 2^53 x 10 + 9, about
        // 9.0e16, which long long holds.
        if (length > (1LL << 53)) return 0;  // no real body is this long: treat it as unannounced
        length = length * 10 + (value[i] - '0');
    }
    return length;
}

}  // namespace

CHttpSocket::CHttpSocket(VUzerurUdud& owner)
    : m_owner(owner), m_nStartTime(GetTickCount64()), m_sendBuffer(kSendBlock)
{
}

bool CHttpSocket::FindHeaderValue(const char* pHeader, const char* pName, std::string& value)
{
    const std::size_t nameLength = std::strlen(pName);
    for (const char* line = pHeader; *line != '\0';) {
        const char* end = std::strstr(line, "\r\n");
        const char* next = end != nullptr ? end + 2 : line + std::strlen(line);
        if (end == nullptr) end = next;
        // The colon must follow the name at once, so a longer header name with the same beginning
        // does not match. The length test comes first and keeps line[nameLength] inside the line.
        if (static_cast<std::size_t>(end - line) > nameLength && line[nameLength] == ':' &&
            strncasecmp(line, pName, nameLength) == 0) {
            const char* start = line + nameLength + 1;
            while (start < end && (*start == ' ' || *start == '\t')) ++start;
            value.assign(start, end);
            return true;
        }
        line = next;
    }
    return false;
}

void CHttpSocket::OnConnect(int nErrorCode)
{
    if (nErrorCode != 0) {
        MyClose();
        return;
    }
    m_owner.SendRequest(nullptr, 0);
}

void CHttpSocket::OnReceive(int nErrorCode)
{
    GuardedCall("CHttpSocket::OnReceive", [&] {
        if (nErrorCode != 0) {
            MyClose();
            return;
        }
        ReadAvailable();
    });
}

void CHttpSocket::ReadAvailable()
{
    // One byte more than a read, for a hook that ends the bytes with a zero.
    char buffer[kReadSize + 1];
    const int nRead = CAsyncSocket::Receive(buffer, kReadSize);
    if (nRead == SOCKET_ERROR) {
        // WSAEWOULDBLOCK only means that nothing can be read now; the connection stays open for
        // the next notice.
        if (GetLastError() != WSAEWOULDBLOCK) MyClose();
        return;
    }
    if (nRead == 0) {  // the server ended the stream
        MyClose();
        return;
    }
    int nTaken = 0;
    if (!m_bHeaderComplete) {
        // One read can hold the end of the header and the first body bytes: when the empty line
        // ends at byte 300 of 1024, nTaken is 300 and HandBody gets the other 724.
        nTaken = TakeHeaderBytes(buffer, nRead);
        if (!m_bHeaderComplete) return;
        OnHeaderComplete();
        if (!m_bOpen) return;  // the owner ended the download in its hook
    }
    HandBody(buffer + nTaken, nRead - nTaken);
    // A length of 0 stands for none announced; the byte count then cannot end the download, but
    // the server's end of stream does.
    if (m_bOpen && m_nContentLength != 0 && m_nReceived >= m_nContentLength) MyClose();
}

int CHttpSocket::TakeHeaderBytes(const char* pBytes, int nLength)
{
    int nTaken = 0;
    while (nTaken < nLength && !m_bHeaderComplete) {
        m_szHeader[m_nHeaderLength++] = pBytes[nTaken++];
        // The comparison runs on the stored text, so an empty line split over two reads is still
        // found. The array's last byte is never written here and keeps the text zero-ended.
        m_bHeaderComplete = m_nHeaderLength == kHeaderSize ||
                            (m_nHeaderLength >= 4 && std::memcmp(m_szHeader + m_nHeaderLength - 4, "\r\n\r\n", 4) == 0);
    }
    return nTaken;
}

void CHttpSocket::OnHeaderComplete()
{
    std::string value;
    m_nContentLength = FindHeaderValue(m_szHeader, "Content-Length", value) ? ParseLength(value) : 0;
    m_owner.OnHeaders(m_szHeader, 0);
}

void CHttpSocket::HandBody(char* pBytes, int nLength)
{
    if (nLength <= 0) return;
    m_nReceived += nLength;
    m_owner.OnData(pBytes, nLength);
}

void CHttpSocket::MyClose()
{
    GuardedCall("CHttpSocket::MyClose", [&] {
        ShutDown(sends);
        OnClose(0);
    });
}

void CHttpSocket::OnClose(int nErrorCode)
{
    GuardedCall("CHttpSocket::OnClose", [&] {
        AsyncSelect(0);
        m_bOpen = FALSE;
        CAsyncSocket::OnClose(nErrorCode);
    });
}

int CHttpSocket::AsyncWrite(const void* pBytes, unsigned nLength)
{
    return GuardedCall("CHttpSocket::AsyncWrite", -1, [&] {
        if (nLength == 0) return 0;
        // Bytes still pending stay in front of the new ones.
        std::memmove(m_sendBuffer.data(), m_sendBuffer.data() + m_nSendOffset, static_cast<std::size_t>(m_nPending));
        m_nSendOffset = 0;
        const std::size_t needed = static_cast<std::size_t>(m_nPending) + nLength;
        // With 200 bytes pending and 1900 new ones, needed is 2100: 2100 / 1024 + 1 gives 3
        // blocks, 3072 bytes. The resize keeps the pending bytes at the front.
        if (needed >= static_cast<std::size_t>(kSendBlock) && needed > m_sendBuffer.size()) {
            m_nGrownKB = static_cast<int>(needed / kSendBlock + 1);
            m_sendBuffer.resize(static_cast<std::size_t>(m_nGrownKB) * kSendBlock);
        }
        std::memcpy(m_sendBuffer.data() + m_nPending, pBytes, nLength);
        m_nPending = static_cast<int>(needed);
        return AsyncSend();
    });
}

int CHttpSocket::AsyncSend()
{
    return GuardedCall("CHttpSocket::AsyncSend", -1, [&] {
        if (m_nPending > 0) {
            const int nSent = Send(m_sendBuffer.data() + m_nSendOffset, m_nPending);
            if (nSent == SOCKET_ERROR && GetLastError() != WSAEWOULDBLOCK) {
                MyClose();  // nothing more can go out: the download ends cut short
                return -1;
            }
            // A send that would block returns SOCKET_ERROR, which counts as 0 bytes taken:
            // everything stays pending and m_bSendBlocked becomes TRUE.
            const int nTaken = std::max(nSent, 0);
            m_nSendOffset += nTaken;
            m_nPending -= nTaken;
            m_bSendBlocked = m_nPending > 0 ? TRUE : FALSE;
        }
        if (m_nPending == 0 && m_nGrownKB != 0) {
            m_sendBuffer.assign(kSendBlock, '\0');
            m_nGrownKB = 0;
            m_nSendOffset = 0;
        }
        return m_nPending;
    });
}
