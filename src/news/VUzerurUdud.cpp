/*
 * Turns an address into one GET request and follows its socket to a single end result. Download
 * reads the address into the host, port and scheme members, has FormatRequestHeader build the text
 * in m_szRequest, retires the old socket and connects; the port members must be set before the
 * text is built, because the Host line depends on them. From then on LoopProcess decides on each
 * tick whether the connection has closed, run out of time or has a send to retry, and Finish hands
 * the result to OnFinished. CloseSocket and Abort end a download outside that path, leaving the
 * closed socket in m_retired for the next tick to delete.
 */
#include "news/VUzerurUdud.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "news/DownloadGuard.h"
#include "news/HttpDlg.h"
#include "news/HttpSocket.h"
#include "platform/base/Clock.h"
#include "platform/sys/TlsContext.h"

namespace {

struct tagHTTP_URL {
    std::string strScheme;  // lower case
    std::string strHost;    // an IPv6 address without its brackets
    int nPort = 0;
    std::string strObject;  // path and query, "/" at least
};

bool IsUrlByte(char c)
{
    // Compared as unsigned: bytes from 0x80 up, such as UTF-8 in a path, pass, where a signed char
    // would make them negative and refuse them.
    return static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
}

// The port after a host, "" when none is given; false when it is no port number.
bool ParsePort(const std::string& text, int nDefault, int& port)
{
    port = nDefault;
    if (text.empty()) return true;
    // The length is checked before std::stoi, which throws on a number too large for an int. Five
    // digits give at most 99999, and the range check below then refuses 0 and all above 65535.
    if (text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

// scheme "://" [login "@"] host [":" port] [path]; spaces and control bytes refused, since
// they would end the request line. Any scheme is taken; https is the only one with port 443.
bool ParseUrl(const std::string& url, tagHTTP_URL& out)
{
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0 || !std::all_of(url.begin(), url.end(), IsUrlByte))
        return false;
    out.strScheme = url.substr(0, schemeEnd);
    std::transform(out.strScheme.begin(), out.strScheme.end(), out.strScheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t authorityStart = schemeEnd + 3;
    std::size_t objectStart = url.find_first_of("/?#", authorityStart);
    if (objectStart == std::string::npos) objectStart = url.size();
    std::string authority = url.substr(authorityStart, objectStart - authorityStart);
    // Cuts at the last '@', so a login that holds an '@' itself goes whole: "a@b@host" leaves
    // "host".
    authority.erase(0, authority.rfind('@') == std::string::npos ? 0 : authority.rfind('@') + 1);
    std::string port;
    // The colons inside the brackets belong to the address, so the port is looked for only after
    // the closing one: "[::1]:8080" gives the host "::1" and the port "8080". Anything but a colon
    // after the bracket is refused.
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos || (close + 1 < authority.size() && authority[close + 1] != ':')) return false;
        out.strHost = authority.substr(1, close - 1);
        port = close + 1 < authority.size() ? authority.substr(close + 2) : std::string();
    } else {
        const std::size_t colon = authority.find(':');
        out.strHost = authority.substr(0, colon);
        port = colon == std::string::npos ? std::string() : authority.substr(colon + 1);
    }
    // The fragment after '#' stays out of the request. Without one, find gives npos and substr
    // takes the rest of the address.
    out.strObject = url.substr(objectStart, url.find('#', objectStart) - objectStart);
    if (out.strObject.empty() || out.strObject[0] != '/') out.strObject.insert(0, "/");
    return !out.strHost.empty() && ParsePort(port, out.strScheme == "https" ? 443 : 80, out.nPort);
}

}  // namespace

VUzerurUdud::VUzerurUdud() = default;

VUzerurUdud::~VUzerurUdud()
{
    // The window that ticks goes first, so no tick can reach LoopProcess while the sockets are
    // being taken down.
    m_pTimerWnd.reset();
    CloseSocket();
    m_retired.clear();
}

BOOL VUzerurUdud::SetCaFile(const std::string& strCaFile)
{
    // Built and checked aside, so a file that fails leaves the earlier context in place.
    auto trust = std::make_unique<CTlsContext>(strCaFile);
    if (!trust->IsValid()) return FALSE;
    m_pTrust = std::move(trust);
    return TRUE;
}

BOOL VUzerurUdud::Download(const char* pUrl)
{
    return GuardedCall("VUzerurUdud::Download", FALSE, [&] {
        // One window serves all downloads of this object. It is kept only once Create has
        // succeeded, so after a failure the next call tries again.
        if (!m_pTimerWnd) {
            auto wnd = std::make_unique<CHttpDlg>(*this);
            if (!wnd->Create()) return FALSE;
            m_pTimerWnd = std::move(wnd);
        }
        tagHTTP_URL url;
        if (pUrl == nullptr || !ParseUrl(pUrl, url)) return FALSE;
        if (m_bRequireTls && url.strScheme != "https") return FALSE;
        // A host of 255 bytes still fits with its ending zero. A longer one would be cut by
        // snprintf and name another host.
        if (url.strHost.size() >= sizeof(m_szHost)) return FALSE;
        std::snprintf(m_szHost, sizeof(m_szHost), "%s", url.strHost.c_str());
        m_nPort = url.nPort;
        m_bTls = url.strScheme == "https" ? TRUE : FALSE;
        m_nSchemePort = m_bTls ? 443 : 80;
        int nLength = 0;
        if (FormatRequestHeader(m_szHost, url.strObject.c_str(), nLength, nullptr, nullptr, 0, 0) == nullptr)
            return FALSE;
        m_nRequestLength = nLength;
        // The old connection is closed only after the new address was read and its request built;
        // a refused address returns before this and leaves the running download connected.
        CloseSocket();
        return StartConnect();
    });
}

const char* VUzerurUdud::FormatRequestHeader(const char* pHost, const char* pObject, int& nLength,
                                             const char* pCookie, const char* pReferer, int nRangeStart,
                                             int nRangeEnd)
{
    return GuardedCall("VUzerurUdud::FormatRequestHeader", static_cast<const char*>(nullptr), [&]() -> const char* {
        // A colon can only come from an IPv6 address, whose brackets ParseUrl removed; the Host
        // line needs them back. Host "::1" with port 8080 on plain http gives "Host:[::1]:8080",
        // while port 80 would be left out as the scheme's own.
        const bool bBareIPv6 = std::strchr(pHost, ':') != nullptr;
        std::string host = bBareIPv6 ? "[" + std::string(pHost) + "]" : std::string(pHost);
        if (m_nPort != m_nSchemePort) host += ":" + std::to_string(m_nPort);
        std::string text = "GET " + std::string(pObject) + " HTTP/1.1\r\n";
        text += "Host:" + host + "\r\n";
        if (pReferer != nullptr) text += "Referer:" + std::string(pReferer) + "\r\n";
        text += "Accept:*/*\r\n";
        text += "User-Agent:" + std::string(kUserAgent) + "\r\n";
        text += "Connection:Keep-Alive\r\n";
        if (pCookie != nullptr) text += "Cookie: " + std::string(pCookie) + "\r\n";
        // Start 100 with end 199 gives "bytes=100-199"; with an end of 100 or less it gives the
        // open "bytes=100-". A start of 0 sends no Range line, whatever the end is.
        if (nRangeStart > 0) {
            text += "Range: bytes=" + std::to_string(nRangeStart) + "-";
            if (nRangeStart < nRangeEnd) text += std::to_string(nRangeEnd);
            text += "\r\n";
        }
        text += "\r\n";
        // Equal size is refused too, since the ending zero needs a byte. The check precedes the
        // copy, so a text that does not fit leaves the buffer as it was.
        if (text.size() >= sizeof(m_szRequest)) return nullptr;
        std::memcpy(m_szRequest, text.c_str(), text.size() + 1);
        nLength = static_cast<int>(text.size());
        return m_szRequest;
    });
}

void VUzerurUdud::CloseSocket()
{
    GuardedCall("VUzerurUdud::CloseSocket", [&] {
        if (!m_pSocket) return;
        m_pSocket->MyClose();
        // The move leaves m_pSocket null, which is why the next tick finds no connection and
        // reports nothing.
        m_retired.push_back(std::move(m_pSocket));
    });
}

BOOL VUzerurUdud::StartConnect()
{
    return GuardedCall("VUzerurUdud::StartConnect", FALSE, [&] {
        // This assignment would delete a socket still held here at once, so CloseSocket has to
        // retire it first, as Download does.
        m_pSocket = std::make_unique<CHttpSocket>(*this);
        const CTlsContext* trust = m_pTrust ? m_pTrust.get() : &CTlsContext::System();
        // TLS is set up before Connect starts. WSAEWOULDBLOCK is the usual answer of a connect
        // that does not block, and counts as started; the outcome comes later with FD_CONNECT.
        const bool bStarted = m_pSocket->Create(FD_READ | FD_CONNECT) &&
                              (!m_bTls || m_pSocket->StartTls(m_szHost, trust)) &&
                              (m_pSocket->Connect(m_szHost, static_cast<UINT>(m_nPort)) ||
                               CAsyncSocket::GetLastError() == WSAEWOULDBLOCK);
        if (bStarted) return TRUE;
        m_pSocket->MyClose();  // the next tick reports the download cut short
        return FALSE;
    });
}

BOOL VUzerurUdud::SendRequest(const void* pBytes, int nLength)
{
    return GuardedCall("VUzerurUdud::SendRequest", FALSE, [&] {
        if (!m_pSocket || !m_pSocket->IsOpen()) return FALSE;
        const char* pText = pBytes != nullptr ? static_cast<const char*>(pBytes) : m_szRequest;
        // Bytes of the caller's own with length 0 are measured up to their first zero, so binary
        // data needs its length given.
        if (nLength == 0) nLength = pBytes != nullptr ? static_cast<int>(std::strlen(pText)) : m_nRequestLength;
        m_pSocket->AsyncWrite(pText, static_cast<unsigned>(nLength));
        return TRUE;
    });
}

void VUzerurUdud::LoopProcess()
{
    GuardedCall("VUzerurUdud::LoopProcess", [&] {
        m_retired.clear();
        if (!m_pSocket) return;
        if (!m_pSocket->IsOpen()) {
            Finish(ResultOfClose());
            return;
        }
        const ULONGLONG elapsed = GetTickCount64() - m_pSocket->GetStartTime();
        if (m_nTimeout > 0 && elapsed > static_cast<ULONGLONG>(m_nTimeout) * 1000) {
            // A server that keeps the connection alive may send the whole body and never close.
            // Reaching the limit with every announced byte received is therefore a complete
            // download; without a known length it is a time-out.
            const bool bAll = m_pSocket->GetContentLength() > 0 &&
                              m_pSocket->GetReceived() >= m_pSocket->GetContentLength();
            Finish(bAll ? kComplete : kTimedOut);
            return;
        }
        if (m_pSocket->IsSendBlocked()) m_pSocket->AsyncSend();
    });
}

int VUzerurUdud::ResultOfClose() const
{
    // A connection that ended before its header block is no answer at all.
    if (!m_pSocket->IsHeaderComplete()) return kCutShort;
    // 400 of 1000 announced bytes is cut short. A length of 0 is never above the count received,
    // so such an answer is complete once its header block is.
    return m_pSocket->GetContentLength() > m_pSocket->GetReceived() ? kCutShort : kComplete;
}

// The connection goes first, so the hook may start the next download.
void VUzerurUdud::Finish(int nResult)
{
    // Because the member is already null when the hook runs, GetReceivedBytes and GetContentLength
    // give 0 and GetHeaderField gives -1 inside OnFinished; a subclass must note what it needs in
    // the earlier hooks.
    std::unique_ptr<CHttpSocket> socket = std::move(m_pSocket);
    if (socket->IsOpen()) socket->MyClose();
    socket.reset();
    OnFinished(nResult);
}

void VUzerurUdud::Abort()
{
    // Retired, not deleted, since a hook called by this very socket may be what aborts. The result
    // is reported even when there was no connection.
    CloseSocket();
    OnFinished(kAborted);
}

long long VUzerurUdud::GetReceivedBytes() const
{
    return m_pSocket ? m_pSocket->GetReceived() : 0;
}

long long VUzerurUdud::GetContentLength() const
{
    return m_pSocket ? m_pSocket->GetContentLength() : 0;
}

int VUzerurUdud::GetHeaderField(const char* pName, char* pOut, int nSize) const
{
    std::string value;
    if (!m_pSocket || !m_pSocket->IsHeaderComplete() || nSize <= 0 ||
        !CHttpSocket::FindHeaderValue(m_pSocket->GetHeaderText(), pName, value))
        return -1;
    // A value of 10 bytes with nSize 5 copies 4 and returns 10, so a result of nSize or more tells
    // the caller the text was cut. On -1 pOut is not written.
    const std::size_t nCopied = std::min(value.size(), static_cast<std::size_t>(nSize - 1));
    std::memcpy(pOut, value.data(), nCopied);
    pOut[nCopied] = '\0';
    return static_cast<int>(value.size());
}
