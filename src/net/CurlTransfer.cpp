/*
 * Wraps one libcurl easy handle from set-up to outcome. The constructor sets the options taken
 * from the client, SetUrl and the other setters add what the request needs, and Perform, called
 * after them, blocks until the transfer ends. Meanwhile curl calls back into OnBody, OnHeader,
 * OnRead and AskCancel, which hand on the body, collect headers, read the upload and poll for
 * cancellation. The address helpers use curl's URL parser instead of searching the text by hand.
 */
#include "net/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "foundation/DebugOutput.h"
#include "net/WebClient.h"
#include "platform/base/File.h"

namespace {

constexpr const char* kSecureScheme = "https";
constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
// A transfer slower than this many bytes a second for the whole stall window counts as stalled.
constexpr long kStallBytesPerSecond = 1;

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrlPtr = std::unique_ptr<CURLU, CurlUrlDeleter>;

void InitCurlOnce()
{
    // The global set-up has to precede the first handle; call_once keeps constructors that run on
    // several threads at once from starting it twice.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlUrlPtr ParseUrl(const std::string& url)
{
    CurlUrlPtr parsed(curl_url());
    // The flag lets schemes parse that this curl cannot transfer. An address without a scheme
    // still fails, and null stands for every failure.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return nullptr;
    return parsed;
}

// Empty means that the address does not parse or that it lacks this part; callers cannot tell
// which. With flags 0 the text stays percent-encoded, and a port that is not written out is not
// filled in.
std::string UrlPart(const std::string& url, CURLUPart part)
{
    const CurlUrlPtr parsed = ParseUrl(url);
    char* text = nullptr;
    if (!parsed || curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return std::string();
    std::string value(text);
    curl_free(text);
    return value;
}

// The address as a log may show it: no login, query or fragment.
std::string LoggableUrl(const std::string& url)
{
    const std::string port = UrlPart(url, CURLUPART_PORT);
    // Only the parts named here can reach the log. Given a login, port 8443, path /a and a query,
    // what remains is scheme, host, :8443 and /a; an address that does not parse is logged as a
    // bare "://".
    return UrlPart(url, CURLUPART_SCHEME) + "://" + UrlPart(url, CURLUPART_HOST) + (port.empty() ? "" : ":" + port) +
           UrlPart(url, CURLUPART_PATH);
}

int AskCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result of 1 makes curl abort. ErrorOfFailure has no case for that, so a cancelled transfer
    // gets no error code of its own.
    return (*static_cast<const std::function<bool()>*>(cancel))() ? 1 : 0;
}

void SetCommonOptions(CURL* curl, const CWebClient& client)
{
    // Holds whatever protocols SetUrl allows for the first address: http may redirect to https,
    // but a redirect to http fails the transfer.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kSecureScheme);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, client.m_bFollowRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (client.m_fnCancel) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AskCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &client.m_fnCancel);
        // curl leaves the progress callback uncalled while NOPROGRESS has its default of 1, so
        // without this line cancelling would do nothing.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host. Together with the peer check, a mismatch
    // fails the transfer before any request is sent.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!client.m_strCaFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, client.m_strCaFile.c_str());
    // Stops curl from using signals for its time-outs, which do not work in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // A stall and a slow connect both end as errTimeout. The total time has no limit, so a long
    // download may run on as long as bytes keep coming.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(client.m_nStallSeconds));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, client.m_strAgent.c_str());
}

}  // namespace

CCurlTransfer::CCurlTransfer(const CWebClient& client)
{
    InitCurlOnce();
    m_pCurl = curl_easy_init();
    if (m_pCurl == nullptr)
        return;
    SetCommonOptions(m_pCurl, client);
    curl_easy_setopt(m_pCurl, CURLOPT_WRITEFUNCTION, &CCurlTransfer::OnBody);
    // curl keeps this pointer for its callbacks, so the object must stay where it is; that is one
    // reason it cannot be copied.
    curl_easy_setopt(m_pCurl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_pCurl, CURLOPT_HEADERFUNCTION, &CCurlTransfer::OnHeader);
    curl_easy_setopt(m_pCurl, CURLOPT_HEADERDATA, this);
}

CCurlTransfer::~CCurlTransfer()
{
    // The handle goes first because it still refers to the two lists, which curl does not copy.
    if (m_pCurl != nullptr)
        curl_easy_cleanup(m_pCurl);
    curl_slist_free_all(m_pHeaders);
    curl_slist_free_all(m_pProxyHeaders);
}

void CCurlTransfer::SetUrl(const std::string& url, const char* protocols)
{
    m_strUrl = url;
    // The parser gives the scheme in lower case, so one comparison is enough. Anything but ftp
    // counts as HTTP, and Perform then judges the status too.
    m_bHttp = SchemeOf(url) != "ftp";
    curl_easy_setopt(m_pCurl, CURLOPT_URL, m_strUrl.c_str());
    curl_easy_setopt(m_pCurl, CURLOPT_PROTOCOLS_STR, protocols);
}

void CCurlTransfer::AddHeader(const std::string& line)
{
    // Append returns the head of the list, which is new on the first call, so the option is set
    // again each time.
    m_pHeaders = curl_slist_append(m_pHeaders, line.c_str());
    curl_easy_setopt(m_pCurl, CURLOPT_HTTPHEADER, m_pHeaders);
}

void CCurlTransfer::AddProxyHeader(const std::string& line)
{
    m_pProxyHeaders = curl_slist_append(m_pProxyHeaders, line.c_str());
    curl_easy_setopt(m_pCurl, CURLOPT_PROXYHEADER, m_pProxyHeaders);
}

void CCurlTransfer::SetHead()
{
    curl_easy_setopt(m_pCurl, CURLOPT_NOBODY, 1L);
}

void CCurlTransfer::SetPost(const std::string& form, const std::string& referrer)
{
    // curl does not copy POSTFIELDS; the member keeps the bytes alive until Perform. The referrer,
    // in contrast, is copied.
    m_strForm = form;
    curl_easy_setopt(m_pCurl, CURLOPT_POSTFIELDS, m_strForm.data());
    curl_easy_setopt(m_pCurl, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_strForm.size()));
    if (!referrer.empty())
        curl_easy_setopt(m_pCurl, CURLOPT_REFERER, referrer.c_str());
}

void CCurlTransfer::SetFtpLogin(const std::string& user, const std::string& password, bool requireTls)
{
    // Remembered for ErrorOfFailure: a server without TLS is reported as errUnauthorized when a
    // login was to be sent, otherwise as errConnect.
    m_bLogin = !user.empty();
    if (m_bLogin) {
        curl_easy_setopt(m_pCurl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(m_pCurl, CURLOPT_PASSWORD, password.c_str());
    }
    curl_easy_setopt(m_pCurl, CURLOPT_USE_SSL, requireTls ? static_cast<long>(CURLUSESSL_ALL)
                                                          : static_cast<long>(CURLUSESSL_NONE));
    curl_easy_setopt(m_pCurl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
}

void CCurlTransfer::SetUpload(CFile& source, ULONGLONG length)
{
    curl_easy_setopt(m_pCurl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_pCurl, CURLOPT_READFUNCTION, &CCurlTransfer::OnRead);
    // The upload starts at the file's current position, since OnRead simply reads on from there.
    curl_easy_setopt(m_pCurl, CURLOPT_READDATA, &source);
    curl_easy_setopt(m_pCurl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(length));
}

void CCurlTransfer::SetSink(Sink sink)
{
    m_sink = std::move(sink);
}

int CCurlTransfer::Perform()
{
    if (m_pCurl == nullptr)
        return CWebClient::errConnect;
    const CURLcode result = curl_easy_perform(m_pCurl);
    if (result != CURLE_OK) {
        OutputDebugLine("CWebClient " + LoggableUrl(m_strUrl) + ": " + curl_easy_strerror(result));
        return ErrorOfFailure(result);
    }
    // An FTP reply code is not an HTTP status, so for FTP curl's own success is the answer.
    if (!m_bHttp)
        return CWebClient::errNone;
    long status = 0;
    curl_easy_getinfo(m_pCurl, CURLINFO_RESPONSE_CODE, &status);
    // curl counts a 404 as a finished transfer, so the error page's body has already gone to the
    // sink by the time this turns it into an error.
    return CWebClient::ErrorOfStatus(status);
}

int CCurlTransfer::ErrorOfFailure(int result) const
{
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return CWebClient::errTimeout;
    case CURLE_URL_MALFORMAT: return CWebClient::errBadUrl;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED: return CWebClient::errNotFound;
    case CURLE_LOGIN_DENIED: return CWebClient::errUnauthorized;
    // The server would not speak TLS: a login must not go without it.
    case CURLE_USE_SSL_FAILED: return m_bLogin ? CWebClient::errUnauthorized : CWebClient::errConnect;
    default: break;
    }
    // A proxy that refused the tunnel answers with a status of its own.
    long proxyStatus = 0;
    // With a proxy answer of 407 the error is that of status 407; with 200, or 0 when there was no
    // tunnel, it is errConnect.
    curl_easy_getinfo(m_pCurl, CURLINFO_HTTP_CONNECTCODE, &proxyStatus);
    return proxyStatus >= 400 ? CWebClient::ErrorOfStatus(proxyStatus) : CWebClient::errConnect;
}

size_t CCurlTransfer::OnBody(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    // Taking fewer bytes than offered makes curl stop with a write error.
    if (self->m_sink && !self->m_sink(data, size * count))
        return 0;
    return size * count;
}

size_t CCurlTransfer::OnHeader(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    const std::string line(data, size * count);
    // Each answer of a redirect chain starts afresh: the last one's headers are kept.
    if (line.rfind("HTTP/", 0) == 0)
        self->m_strHeaders.clear();
    self->m_strHeaders += line;
    return size * count;
}

size_t CCurlTransfer::OnRead(char* data, size_t size, size_t count, void* source)
{
    // An exception must not pass through curl's C code, so a failed read becomes the abort value.
    // A read of 0 bytes ends the upload.
    try {
        return static_cast<CFile*>(source)->Read(data, static_cast<UINT>(size * count));
    } catch (const CFileException&) {
        return CURL_READFUNC_ABORT;
    }
}

std::string CCurlTransfer::SchemeOf(const std::string& url)
{
    return UrlPart(url, CURLUPART_SCHEME);
}

bool CCurlTransfer::HasLogin(const std::string& url)
{
    return !UrlPart(url, CURLUPART_USER).empty() || !UrlPart(url, CURLUPART_PASSWORD).empty();
}

std::string CCurlTransfer::PathOf(const std::string& url)
{
    return UrlPart(url, CURLUPART_PATH);
}

std::string CCurlTransfer::HostOf(const std::string& url)
{
    return UrlPart(url, CURLUPART_HOST);
}

std::string CCurlTransfer::Escape(const std::string& text)
{
    // The slash is encoded too ("a b/c" gives "a%20b%2Fc"), so a path has to be escaped one
    // segment at a time.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr)
        return std::string();
    std::string value(escaped);
    curl_free(escaped);
    return value;
}
