#include "net/ProxyHandshake.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

constexpr UINT kMaxPort = 65535;
constexpr std::size_t kMaxSocksField = 255;
constexpr std::size_t kMaxStatusText = 80;
const std::string kHeaderEnd = "\r\n\r\n";

BYTE At(const std::string& bytes, std::size_t index)
{
    return static_cast<BYTE>(bytes[index]);
}

std::string PortBytes(UINT nPort)
{
    return {static_cast<char>((nPort >> 8) & 0xFF), static_cast<char>(nPort & 0xFF)};
}

std::string AddressBytes(const tagSOCKET_ADDRESS& address)
{
    return std::string(reinterpret_cast<const char*>(address.bytes), address.bIPv6 ? 16 : 4);
}

// A name the proxy can be told without it changing the request: no blanks, no control bytes.
bool IsSendableHost(const std::string& strHost)
{
    return !strHost.empty() && strHost.size() <= kMaxSocksField &&
           std::none_of(strHost.begin(), strHost.end(), [](char c) {
               const auto byte = static_cast<BYTE>(c);
               return byte <= 0x20 || byte == 0x7F;
           });
}

std::string Base64(const std::string& text)
{
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    encoded.resize(static_cast<std::size_t>(std::max(n, 0)));
    return encoded;
}

// The status line as it may be shown: printable bytes only, cut short.
std::string ShownStatus(const std::string& line)
{
    std::string shown;
    for (char c : line.substr(0, kMaxStatusText))
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return shown;
}

const char* Socks5ReplyText(BYTE code)
{
    static const char* const kTexts[] = {"succeeded",
                                         "general failure",
                                         "not allowed by its rules",
                                         "network unreachable",
                                         "host unreachable",
                                         "connection refused",
                                         "TTL expired",
                                         "command not supported",
                                         "address type not supported"};
    return code < std::size(kTexts) ? kTexts[code] : "unknown reply";
}

}  // namespace

CProxyHandshake::CProxyHandshake(int nType, const std::string& strHost, UINT nPort,
                                 const std::string& strUser, const std::string& strPassword)
    : m_nType(nType), m_strHost(strHost), m_nPort(nPort), m_strUser(strUser), m_strPassword(strPassword)
{
    CheckDestination();
}

void CProxyHandshake::CheckDestination()
{
    m_bHostIsAddress = tagSOCKET_ADDRESS::Parse(m_strHost, m_address);
    m_bHaveAddress = m_bHostIsAddress;
    const char* refusal = nullptr;
    const bool socks4 = m_nType == PROXYTYPE_SOCKS4 || m_nType == PROXYTYPE_SOCKS4A;
    if (m_nType < PROXYTYPE_SOCKS4 || m_nType > PROXYTYPE_HTTP11)
        refusal = "unknown proxy type";
    else if (!IsSendableHost(m_strHost) || m_nPort == 0 || m_nPort > kMaxPort)
        refusal = "the destination cannot be sent to the proxy";
    else if (socks4 && m_bHostIsAddress && m_address.bIPv6)
        refusal = "a SOCKS 4 proxy takes IPv4 addresses only";
    else if (socks4 && (m_strUser.size() > kMaxSocksField || m_strUser.find('\0') != std::string::npos))
        refusal = "the user name cannot be sent to a SOCKS 4 proxy";
    else if (m_nType == PROXYTYPE_SOCKS5 && !m_strUser.empty() &&
             (m_strUser.size() > kMaxSocksField || m_strPassword.size() > kMaxSocksField))
        refusal = "user name or password longer than 255 bytes";
    else if (m_nType == PROXYTYPE_HTTP11 && m_strUser.find(':') != std::string::npos)
        refusal = "an HTTP proxy's user name cannot hold a colon";
    if (refusal != nullptr)
        Failed(PROXYERROR_DESTINATION, refusal);
}

bool CProxyHandshake::NeedsAddress() const
{
    return m_nType == PROXYTYPE_SOCKS4 && !m_bHaveAddress;
}

void CProxyHandshake::SetAddress(const tagSOCKET_ADDRESS& address)
{
    if (address.bIPv6) {
        Failed(PROXYERROR_DESTINATION, "a SOCKS 4 proxy takes IPv4 addresses only");
        return;
    }
    m_address = address;
    m_bHaveAddress = true;
}

void CProxyHandshake::Fail(int nError, const std::string& strText)
{
    Failed(nError, strText);
}

CProxyHandshake::Result CProxyHandshake::Failed(int nError, const std::string& strText)
{
    if (m_nError == PROXYERROR_NOERROR) {
        m_nError = nError;
        m_strError = strText;
    }
    return Result::kFailed;
}

std::string CProxyHandshake::Begin()
{
    m_nStep = 1;
    switch (m_nType) {
    case PROXYTYPE_SOCKS4:
    case PROXYTYPE_SOCKS4A: return Socks4Request();
    case PROXYTYPE_SOCKS5: return Socks5Greeting();
    default: return HttpRequest();
    }
}

std::string CProxyHandshake::Socks4Request() const
{
    // SOCKS 4A marks a name to be looked up by the proxy with the address 0.0.0.1.
    const bool named = !m_bHaveAddress;
    std::string request = {4, 1};
    request += PortBytes(m_nPort);
    request += named ? std::string({0, 0, 0, 1}) : AddressBytes(m_address);
    request += m_strUser + '\0';
    if (named)
        request += m_strHost + '\0';
    return request;
}

std::string CProxyHandshake::Socks5Greeting() const
{
    return m_strUser.empty() ? std::string({5, 1, 0}) : std::string({5, 2, 0, 2});
}

std::string CProxyHandshake::Socks5Credentials() const
{
    return std::string(1, 1) + static_cast<char>(m_strUser.size()) + m_strUser +
           static_cast<char>(m_strPassword.size()) + m_strPassword;
}

std::string CProxyHandshake::Socks5Request() const
{
    std::string request = {5, 1, 0};
    if (m_bHostIsAddress)
        request += std::string(1, m_address.bIPv6 ? 4 : 1) + AddressBytes(m_address);
    else
        request += std::string(1, 3) + static_cast<char>(m_strHost.size()) + m_strHost;
    return request + PortBytes(m_nPort);
}

std::string CProxyHandshake::HttpRequest() const
{
    const bool ipv6 = m_bHostIsAddress && m_address.bIPv6;
    const std::string authority = (ipv6 ? "[" + m_strHost + "]" : m_strHost) + ":" + std::to_string(m_nPort);
    std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
    if (!m_strUser.empty())
        request += "Proxy-Authorization: Basic " + Base64(m_strUser + ":" + m_strPassword) + "\r\n";
    return request + "\r\n";
}

CProxyHandshake::Result CProxyHandshake::Take(const BYTE* data, int nSize, int* pConsumed, std::string* pNext)
{
    *pConsumed = nSize;
    if (m_nError != PROXYERROR_NOERROR)
        return Result::kFailed;
    const std::size_t had = m_reply.size();
    m_reply.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(nSize));
    Result result = Result::kMore;
    std::string next;
    std::size_t used = 0;
    switch (m_nType) {
    case PROXYTYPE_SOCKS4:
    case PROXYTYPE_SOCKS4A: used = TakeSocks4(result); break;
    case PROXYTYPE_SOCKS5: used = TakeSocks5(result, next); break;
    default: used = TakeHttp(result); break;
    }
    if (result != Result::kSend && result != Result::kDone)
        return result;
    // Whatever came behind this answer is the caller's to hand again: the next answer's, or
    // after kDone the tunnel's.
    *pConsumed = static_cast<int>(used - had);
    m_reply.clear();
    if (result == Result::kDone)
        m_nStep = 0;
    else
        *pNext = next;
    return result;
}

std::size_t CProxyHandshake::TakeSocks4(Result& result)
{
    constexpr std::size_t kReplySize = 8;
    if (m_reply.size() < kReplySize)
        return 0;
    const BYTE code = At(m_reply, 1);
    if (At(m_reply, 0) != 0 || code < 90 || code > 93)
        result = Failed(PROXYERROR_MALFORMED, "malformed SOCKS 4 reply");
    else if (code == 90)
        result = Result::kDone;
    else if (code == 91)
        result = Failed(PROXYERROR_REFUSED, "the SOCKS 4 proxy refused the connection (91)");
    else
        result = Failed(PROXYERROR_AUTHENTICATION, "the SOCKS 4 proxy refused the user (" + std::to_string(code) + ")");
    return kReplySize;
}

std::size_t CProxyHandshake::TakeSocks5(Result& result, std::string& next)
{
    if (m_nStep == 3)
        return TakeSocks5Reply(result);
    if (m_reply.size() < 2)
        return 0;
    const BYTE version = At(m_reply, 0);
    const BYTE answer = At(m_reply, 1);
    if (m_nStep == 1 && version == 5 && (answer == 0 || (answer == 2 && !m_strUser.empty()))) {
        next = answer == 0 ? Socks5Request() : Socks5Credentials();
        m_nStep = answer == 0 ? 3 : 2;
        result = Result::kSend;
    } else if (m_nStep == 1 && version == 5 && answer == 0xFF) {
        result = Failed(PROXYERROR_AUTHENTICATION, m_strUser.empty()
                                                       ? "the SOCKS 5 proxy asks for a user name and password"
                                                       : "the SOCKS 5 proxy takes none of the offered log-ins");
    } else if (m_nStep == 2 && version == 1) {
        if (answer == 0) {
            next = Socks5Request();
            m_nStep = 3;
            result = Result::kSend;
        } else {
            result = Failed(PROXYERROR_AUTHENTICATION, "the SOCKS 5 proxy refused the user name or password");
        }
    } else {
        result = Failed(PROXYERROR_MALFORMED, "malformed SOCKS 5 reply");
    }
    return 2;
}

// VER REP RSV ATYP, the bound address (4, 1 + length or 16 bytes) and port: a refusal is judged
// on its first two bytes, so a proxy that hangs up after them is still understood.
std::size_t CProxyHandshake::TakeSocks5Reply(Result& result)
{
    if (m_reply.size() < 2)
        return 0;
    if (At(m_reply, 0) != 5) {
        result = Failed(PROXYERROR_MALFORMED, "malformed SOCKS 5 reply");
        return 0;
    }
    const BYTE code = At(m_reply, 1);
    if (code != 0) {
        result = Failed(PROXYERROR_REFUSED, std::string("the SOCKS 5 proxy refused the connection: ") +
                                                Socks5ReplyText(code) + " (" + std::to_string(code) + ")");
        return 0;
    }
    if (m_reply.size() < 5)
        return 0;
    std::size_t addressSize = 0;
    switch (At(m_reply, 3)) {
    case 1: addressSize = 4; break;
    case 3: addressSize = 1 + At(m_reply, 4); break;
    case 4: addressSize = 16; break;
    default: result = Failed(PROXYERROR_MALFORMED, "malformed SOCKS 5 reply"); return 0;
    }
    const std::size_t replySize = 4 + addressSize + 2;
    if (m_reply.size() < replySize)
        return 0;
    result = Result::kDone;
    return replySize;
}

std::size_t CProxyHandshake::TakeHttp(Result& result)
{
    const std::size_t end = m_reply.find(kHeaderEnd);
    if (end == std::string::npos || end + kHeaderEnd.size() > kMaxHttpHeaders) {
        if (m_reply.size() >= kMaxHttpHeaders)
            result = Failed(PROXYERROR_TOOLONG, "the HTTP proxy's answer has more than 8 KiB of headers");
        return 0;
    }
    const std::string status = m_reply.substr(0, m_reply.find("\r\n"));
    const bool wellFormed = status.size() >= 12 && status.compare(0, 7, "HTTP/1.") == 0 &&
                            std::isdigit(At(status, 7)) && status[8] == ' ' &&
                            std::all_of(status.begin() + 9, status.begin() + 12,
                                        [](char c) { return std::isdigit(static_cast<BYTE>(c)); }) &&
                            (status.size() == 12 || status[12] == ' ');
    if (!wellFormed) {
        result = Failed(PROXYERROR_MALFORMED, "malformed HTTP proxy answer");
        return 0;
    }
    const int code = std::stoi(status.substr(9, 3));
    if (code >= 200 && code < 300)
        result = Result::kDone;
    else if (code == 407)
        result = Failed(PROXYERROR_AUTHENTICATION, m_strUser.empty()
                                                       ? "the HTTP proxy asks for a user name and password (407)"
                                                       : "the HTTP proxy refused the user name or password (407)");
    else
        result = Failed(PROXYERROR_REFUSED, "the HTTP proxy refused the connection: " + ShownStatus(status));
    return end + kHeaderEnd.size();
}
