// CCurlTransfer: one libcurl transfer as CWebClient makes it: the client's agent, limits and
// cancel check, TLS with the peer's certificate and name verified, redirects kept on https, and
// the outcome as a web-client error code. The only user of curl's headers. Owns the curl handle
// and its header lists; the client, sink and upload source must outlive Perform. One thread.
#pragma once

#include <functional>
#include <string>

#include "platform/base/WinTypes.h"

class CFile;
class CWebClient;
struct curl_slist;

class CCurlTransfer {
public:
    // Takes the bytes of the answer's body; false stops the transfer.
    using Sink = std::function<bool(const char* data, size_t size)>;

    explicit CCurlTransfer(const CWebClient& client);
    ~CCurlTransfer();
    CCurlTransfer(const CCurlTransfer&) = delete;
    CCurlTransfer& operator=(const CCurlTransfer&) = delete;

    // protocols: what the address and the redirects may use ("https", "https,http", "ftp").
    void SetUrl(const std::string& url, const char* protocols);
    // A header line of the request (no CR LF), or one only a proxy is sent.
    void AddHeader(const std::string& line);
    void AddProxyHeader(const std::string& line);
    void SetHead();
    void SetPost(const std::string& form, const std::string& referrer);
    // FTP: the login (empty: anonymous) and whether both links must be TLS.
    void SetFtpLogin(const std::string& user, const std::string& password, bool requireTls);
    void SetUpload(CFile& source, ULONGLONG length);
    void SetSink(Sink sink);

    // Runs the transfer: the error code of its outcome (an HTTP status of 400 or more fails).
    int Perform();
    // The header lines of the last answer (CR LF ended).
    const std::string& Headers() const { return m_strHeaders; }

    // The address's scheme in lower case; empty when it does not parse.
    static std::string SchemeOf(const std::string& url);
    // True when the address carries a user or password.
    static bool HasLogin(const std::string& url);
    // The address's path without its query; "" when it does not parse.
    static std::string PathOf(const std::string& url);
    static std::string HostOf(const std::string& url);
    // Percent-encoded for a path segment.
    static std::string Escape(const std::string& text);

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* transfer);
    static size_t OnHeader(char* data, size_t size, size_t count, void* transfer);
    static size_t OnRead(char* data, size_t size, size_t count, void* source);
    int ErrorOfFailure(int result) const;

    void* m_pCurl = nullptr;
    curl_slist* m_pHeaders = nullptr;
    curl_slist* m_pProxyHeaders = nullptr;
    std::string m_strUrl;
    std::string m_strForm;
    std::string m_strHeaders;
    Sink m_sink;
    bool m_bHttp = true;
    bool m_bLogin = false;
};
