#include "net/WebClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "foundation/DebugOutput.h"

namespace {

constexpr const char* kScheme = "https";
constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
// A transfer slower than this many bytes a second for the whole window counts as stalled.
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 60;

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <class T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// True when the address parses and names the https scheme (or http, when allowed).
bool IsAllowedUrl(const std::string& url, BOOL allowHttp)
{
    CurlPtr<CURLU> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return false;
    const std::string name(scheme);
    curl_free(scheme);
    return name == kScheme || (allowHttp && name == "http");
}

size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

curl_slist* RequestHeaders(const CWebClient& client)
{
    curl_slist* headers = curl_slist_append(nullptr, ("Accept: " + client.m_strAccept).c_str());
    if (!client.m_bUseCache) {
        headers = curl_slist_append(headers, "Cache-Control: no-cache");
        headers = curl_slist_append(headers, "Pragma: no-cache");
    }
    return headers;
}

int AskCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const std::function<bool()>*>(cancel))() ? 1 : 0;
}

void SetTransferOptions(CURL* curl, const std::string& url, const CWebClient& client, curl_slist* headers,
                        std::string& body)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, client.m_bAllowHttp ? "https,http" : kScheme);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kScheme);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, client.m_bFollowRedirects ? 1L : 0L);
    if (client.m_fnCancel) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AskCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &client.m_fnCancel);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, client.m_strAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

// Runs the transfer: the error code of its outcome.
int Transfer(const std::string& url, const CWebClient& client, std::string& body)
{
    InitCurlOnce();
    CurlPtr<CURL> curl(curl_easy_init());
    CurlPtr<curl_slist> headers(RequestHeaders(client));
    if (!curl || !headers)
        return CWebClient::errConnect;
    SetTransferOptions(curl.get(), url, client, headers.get(), body);
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        OutputDebugLine("CWebClient::Get " + url + ": " + curl_easy_strerror(result));
        return CWebClient::errConnect;
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return CWebClient::ErrorOfStatus(status);
}

}  // namespace

BOOL CWebClient::Get(const std::string& url, std::string& body, int& error, std::string& errorText)
{
    body.clear();
    const std::string complete = CompleteUrl(url);
    if (url.empty())
        error = errBadArgument;
    else if (!IsAllowedUrl(complete, m_bAllowHttp))
        error = errBadUrl;
    else
        error = Transfer(complete, *this, body);
    if (error != errNone)
        body.clear();
    errorText = ErrorText(error);
    return error == errNone ? TRUE : FALSE;
}

std::string CWebClient::CompleteUrl(const std::string& url)
{
    const char* blanks = " \t\r\n";
    const size_t first = url.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const std::string trimmed = url.substr(first, url.find_last_not_of(blanks) - first + 1);
    if (trimmed.find(':') != std::string::npos)
        return trimmed;
    return (trimmed[0] == '/' ? "https:" : "https://") + trimmed;
}

int CWebClient::ErrorOfStatus(long status)
{
    if (status < 400)
        return errNone;
    if (status == 404)
        return errNotFound;
    if (status == 403 || status == 407)
        return errUnauthorized;
    return errConnect;
}

std::string CWebClient::ErrorText(int error)
{
    switch (error) {
    case errNone: return "成功";
    case errBadUrl: return "非法URL";
    case errBadArgument: return "非法參數";
    case errConnect: return "連接失敗";
    case errTimeout: return "超時";
    case errNotFound: return "未找到";
    case errUnauthorized: return "未授權";
    case errDisk: return "磁碟/檔案錯誤";
    default: return "Error: " + std::to_string(error);
    }
}
