#include "net/WebClient.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "net/CurlTransfer.h"
#include "foundation/StdStringHelpers.h"
#include "net/DownloadFile.h"
#include "platform/base/File.h"

namespace {

constexpr const char* kBlanks = " \t\r\n";
constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// The http address as GetUrlHost and GetUrlDirectory read it.
std::string HttpUrl(const std::string& url)
{
    if (url.find(':') != std::string::npos)
        return url;
    return "http:" + (url[0] == '/' ? url : "//" + url);
}

// A host name or address with an optional port, nothing that could change the address.
bool IsServerName(const std::string& server)
{
    return !server.empty() && std::all_of(server.begin(), server.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
    });
}

// ftp://server/folder/name, each segment of the folder and the name percent-encoded.
std::string FtpUrl(const std::string& server, std::string folder, const std::string& name)
{
    std::string url = "ftp://" + server + "/";
    if (!folder.empty() && folder[0] == '/')
        folder.erase(0, 1);
    for (size_t start = 0; start < folder.size();) {
        const size_t end = std::min(folder.find('/', start), folder.size());
        if (end > start)
            url += CCurlTransfer::Escape(folder.substr(start, end - start)) + "/";
        start = end + 1;
    }
    return url + CCurlTransfer::Escape(name);
}

// What robots rule a "disallow:" at that place of a section sets; "" for an empty one.
std::string RobotsRule(const std::string& section, size_t start)
{
    const size_t next = std::min(section.find("disallow:", start), section.size());
    const std::string value = section.substr(start, next - start);
    std::string rule = TrimWhiteStd(value.substr(0, value.find_first_of("\r\n")));
    if (!rule.empty() && rule.back() != '/')
        rule += '/';
    return rule;
}

// The request's header lines go to the server, the proxy's only to a proxy, and the
// server's credentials only over TLS.
void AddRequestHeaders(CCurlTransfer& transfer, const std::string& headers, bool secure, bool useCache)
{
    std::vector<std::string> lines;
    SplitStdString(headers, "\r\n", lines);
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (StartsWithNoCase(line, "Proxy-authorization:"))
            transfer.AddProxyHeader(line);
        else if (!StartsWithNoCase(line, "Authorization:") || secure)
            transfer.AddHeader(line);
    }
    if (!useCache) {
        transfer.AddHeader("Cache-Control: no-cache");
        transfer.AddHeader("Pragma: no-cache");
    }
}

CCurlTransfer::Sink FileSink(CDownloadFile& file)
{
    return [&file](const char* data, size_t size) { return file.Write(data, size); };
}

// The outcome of a transfer into a file, once the file is put in place or dropped.
int Conclude(int code, CDownloadFile& file)
{
    if (file.HasFailed() || (code == CWebClient::errNone && !file.Commit()))
        return CWebClient::errFileBase + file.Cause();
    return code;
}

}  // namespace

BOOL CWebClient::Get(const std::string& url, std::string& body, int& error, std::string& errorText)
{
    ++m_nRequestCount;
    body.clear();
    tagHTTP_CALL call;
    call.strUrl = url;
    call.pBody = &body;
    return Finish(HttpTransfer(call), error, errorText);
}

BOOL CWebClient::GetToFile(const std::string& url, const std::string& localPath, int& error,
                           std::string& errorText)
{
    ++m_nRequestCount;
    tagHTTP_CALL call;
    call.strUrl = url;
    call.strLocalPath = localPath;
    return Finish(localPath.empty() ? errBadArgument : HttpTransfer(call), error, errorText);
}

BOOL CWebClient::Head(const std::string& url, std::string& text, int& error, std::string& errorText)
{
    std::string headers;
    tagHTTP_CALL call;
    call.strUrl = url;
    call.bHead = true;
    call.pHeaders = &headers;
    const int code = HttpTransfer(call);
    text = code == errNone ? std::string() : headers;
    return Finish(code, error, errorText);
}

BOOL CWebClient::GetHeaders(const std::string& url, std::string& headers, int& error, std::string& errorText)
{
    m_nHeaderCount = 0;
    headers.clear();
    tagHTTP_CALL call;
    call.strUrl = url;
    call.bHead = true;
    call.pHeaders = &headers;
    const int code = HttpTransfer(call);
    if (!headers.empty())
        KeepHeaders(headers);
    return Finish(code, error, errorText);
}

BOOL CWebClient::PostForm(const std::string& url, const std::string& form, std::string& body, int& error,
                          std::string& errorText)
{
    body.clear();
    tagHTTP_CALL call;
    call.strUrl = url;
    call.pForm = &form;
    call.bReferrer = true;
    call.pBody = &body;
    return Finish(HttpTransfer(call), error, errorText);
}

BOOL CWebClient::PostFormToFile(const std::string& url, const std::string& form, const std::string& localPath,
                                int& error, std::string& errorText)
{
    tagHTTP_CALL call;
    call.strUrl = url;
    call.pForm = &form;
    call.strLocalPath = localPath;
    return Finish(localPath.empty() ? errBadArgument : HttpTransfer(call), error, errorText);
}

BOOL CWebClient::FtpDownload(const std::string& server, const std::string& remoteFolder,
                             const std::string& remoteName, const std::string& localPath, int& error,
                             std::string& errorText)
{
    return Finish(FtpTransfer({server, remoteFolder, remoteName, localPath, false}), error, errorText);
}

BOOL CWebClient::FtpUpload(const std::string& server, const std::string& remoteFolder,
                           const std::string& localPath, const std::string& remoteName, int& error,
                           std::string& errorText)
{
    return Finish(FtpTransfer({server, remoteFolder, remoteName, localPath, true}), error, errorText);
}

BOOL CWebClient::Finish(int code, int& error, std::string& errorText) const
{
    error = code;
    errorText = ErrorText(code);
    return code == errNone ? TRUE : FALSE;
}

int CWebClient::CheckHttpCall(const tagHTTP_CALL& call, const std::string& url, std::string& headers) const
{
    if (call.strUrl.empty() || !BuildRequestHeaders(headers) ||
        (call.pForm != nullptr && call.pForm->size() > kMaxFormText))
        return errBadArgument;
    const std::string scheme = CCurlTransfer::SchemeOf(url);
    if (scheme != "https" && !(m_bAllowHttp && scheme == "http"))
        return errBadUrl;
    // Credentials never go in the clear: over plain http nothing is sent.
    if (scheme != "https" && (!m_strUser.empty() || CCurlTransfer::HasLogin(url)))
        return errUnauthorized;
    return errNone;
}

void CWebClient::PrepareHttp(CCurlTransfer& transfer, const tagHTTP_CALL& call, const std::string& url,
                             const std::string& headers) const
{
    transfer.SetUrl(url, m_bAllowHttp ? "https,http" : "https");
    AddRequestHeaders(transfer, headers, CCurlTransfer::SchemeOf(url) == "https", m_bUseCache);
    if (call.bHead)
        transfer.SetHead();
    if (call.pForm != nullptr) {
        transfer.AddHeader(kFormType);
        transfer.SetPost(*call.pForm, call.bReferrer ? CCurlTransfer::HostOf(url) : std::string());
    }
}

int CWebClient::HttpTransfer(const tagHTTP_CALL& call)
{
    const std::string url = CompleteUrl(call.strUrl);
    std::string headers;
    if (const int refused = CheckHttpCall(call, url, headers); refused != errNone)
        return refused;
    CDownloadFile file;
    const bool toFile = call.pBody == nullptr && !call.strLocalPath.empty();
    if (toFile && !file.Open(call.strLocalPath))
        return errFileBase + file.Cause();
    CCurlTransfer transfer(*this);
    PrepareHttp(transfer, call, url, headers);
    if (toFile)
        transfer.SetSink(FileSink(file));
    else if (call.pBody != nullptr)
        transfer.SetSink([body = call.pBody](const char* data, size_t size) {
            body->append(data, size);
            return true;
        });
    const int code = transfer.Perform();
    if (call.pHeaders != nullptr)
        *call.pHeaders = transfer.Headers();
    if (toFile)
        return Conclude(code, file);
    if (code != errNone && call.pBody != nullptr)
        call.pBody->clear();
    return code;
}

int CWebClient::FtpTransfer(const tagFTP_CALL& call)
{
    const std::string server = TrimWhiteStd(call.strServer);
    if (server.empty() || call.strLocalPath.empty() || call.strName.empty())
        return errBadArgument;
    const tagFTP_SERVER login = ParseFtpServer(server, m_strUser, m_strPassword);
    if (login.strUser.size() + 1 + login.strPassword.size() > kMaxCredentialsText)
        return errBadArgument;
    if (!IsServerName(login.strServer))
        return errBadUrl;
    const std::string url = FtpUrl(login.strServer, call.strFolder, call.strName);
    return call.bUpload ? FtpUploadFrom(url, login, call.strLocalPath)
                        : FtpDownloadTo(url, login, call.strLocalPath);
}

int CWebClient::FtpDownloadTo(const std::string& url, const tagFTP_SERVER& login, const std::string& localPath)
{
    CDownloadFile file;
    if (!file.Open(localPath))
        return errDisk;
    CCurlTransfer transfer(*this);
    transfer.SetUrl(url, "ftp");
    transfer.SetFtpLogin(login.strUser, login.strPassword, !login.strUser.empty() || !m_bAllowFtp);
    transfer.SetSink(FileSink(file));
    return Conclude(transfer.Perform(), file);
}

int CWebClient::FtpUploadFrom(const std::string& url, const tagFTP_SERVER& login, const std::string& localPath)
{
    CFile source;
    if (!source.Open(localPath, CFile::modeRead))
        return errNotFound;
    CCurlTransfer transfer(*this);
    transfer.SetUrl(url, "ftp");
    transfer.SetFtpLogin(login.strUser, login.strPassword, !login.strUser.empty() || !m_bAllowFtp);
    transfer.SetUpload(source, source.GetLength());
    return transfer.Perform();
}

void CWebClient::KeepHeaders(const std::string& headers)
{
    m_strLastHeaders = headers;
    m_nHeaderCount = 0;
    std::string text = headers;
    if (text.empty() || text.back() != '\n')
        text += '\n';
    for (size_t start = 0; start < text.size() && m_nHeaderCount < kMaxHeaders;) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        m_arrHeaderNames[m_nHeaderCount] = line.substr(0, colon);
        m_arrHeaderValues[m_nHeaderCount] = TrimWhiteStd(line.substr(colon + 1));
        ++m_nHeaderCount;
    }
}

BOOL CWebClient::GetHeaderValue(const std::string& name, std::string& value) const
{
    std::string wanted = Lower(name);
    if (!wanted.empty() && wanted.back() == ':')
        wanted.pop_back();
    for (int i = 0; i < m_nHeaderCount; ++i)
        if (Lower(m_arrHeaderNames[i]) == wanted) {
            value = m_arrHeaderValues[i];
            return TRUE;
        }
    value.clear();
    return FALSE;
}

BOOL CWebClient::BuildRequestHeaders(std::string& headers) const
{
    headers = "Accept: " + m_strAccept + "\r\n";
    if (m_strAuthScheme == "basic" && !m_strProxyUser.empty()) {
        const std::string login = m_strProxyUser + ":" + m_strProxyPassword;
        if (login.size() > kMaxCredentialsText)
            return FALSE;
        headers += "Proxy-authorization: Basic " + Base64(login) + "\r\n";
    }
    if (!m_strUser.empty()) {
        const std::string login = m_strUser + ":" + m_strPassword;
        if (login.size() > kMaxCredentialsText)
            return FALSE;
        headers += "Authorization: Basic " + Base64(login) + "\r\n";
    }
    headers += "\r\n";
    return TRUE;
}

std::string CWebClient::Base64(const std::string& bytes)
{
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(length));
    return encoded;
}

CWebClient::tagFTP_SERVER CWebClient::ParseFtpServer(const std::string& server, const std::string& user,
                                                     const std::string& password)
{
    std::string text = TrimWhiteStd(server);
    if (StartsWithNoCase(text, "ftp:"))
        text.erase(0, 4);
    if (text.rfind("//", 0) == 0)
        text.erase(0, 2);
    const size_t at = text.find('@');
    const size_t colon = text.find(':');
    if (at != std::string::npos && colon != std::string::npos && colon > 0 && colon < at)
        return {text.substr(0, colon), text.substr(colon + 1, at - colon - 1), text.substr(at + 1)};
    return {user, password, text};
}

BOOL CWebClient::ParseStatusLine(const std::string& text, int& status, std::string& statusText)
{
    // HTTP/1.1 answers are read too: they are what servers send today.
    size_t at = text.find("HTTP/1.0 ");
    if (at == std::string::npos)
        at = text.find("HTTP/1.1 ");
    if (at != std::string::npos)
        at += 9;
    else if ((at = text.find("HTTP Error ")) != std::string::npos)
        at += 11;
    const std::string digits = at == std::string::npos ? std::string() : text.substr(at, 3);
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
        status = 0;
        statusText.clear();
        return FALSE;
    }
    status = std::stoi(digits);
    statusText = StatusText(status);
    return TRUE;
}

std::string CWebClient::GetUrlHost(const std::string& url)
{
    return url.empty() ? std::string() : CCurlTransfer::HostOf(HttpUrl(url));
}

std::string CWebClient::GetUrlDirectory(const std::string& url)
{
    std::string path = url.empty() ? std::string() : CCurlTransfer::PathOf(HttpUrl(url));
    if (path.empty())
        path = "/";
    if (path.find('.') != std::string::npos)
        path.erase(path.rfind('/') + 1);
    if (path.back() != '/')
        path += '/';
    return path;
}

int CWebClient::IsDisallowed(const std::string& rules, const std::string& url) const
{
    const std::string folder = GetUrlDirectory(url);
    int answer = 0;
    if (!m_strAgent.empty() && MatchRobotsSection(rules, m_strAgent, folder, answer))
        return answer;
    return MatchRobotsSection(rules, "*", folder, answer) ? answer : 0;
}

bool CWebClient::MatchRobotsSection(const std::string& rules, const std::string& name, const std::string& folder,
                                    int& answer)
{
    static const std::string agentKey = "user-agent:";
    static const std::string disallowKey = "disallow:";
    const std::string text = Lower(rules);
    const std::string wanted = Lower(name);
    const std::string where = Lower(folder);
    for (size_t at = text.find(agentKey); at != std::string::npos; at = text.find(agentKey, at)) {
        at = text.find_first_not_of(kBlanks, at + agentKey.size());
        if (at == std::string::npos)
            return false;
        if (text.compare(at, wanted.size(), wanted) != 0)
            continue;
        const std::string section = text.substr(at, text.find(agentKey, at) - at);
        answer = 0;
        for (size_t rule = section.find(disallowKey); rule != std::string::npos;
             rule = section.find(disallowKey, rule)) {
            rule += disallowKey.size();
            const std::string prefix = RobotsRule(section, rule);
            if (!prefix.empty() && where.rfind(prefix, 0) == 0) {
                answer = 1;
                break;
            }
        }
        return true;
    }
    return false;
}

std::string CWebClient::CompleteUrl(const std::string& url)
{
    const std::string trimmed = TrimWhiteStd(url);
    if (trimmed.empty() || trimmed.find(':') != std::string::npos)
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

std::string CWebClient::StatusText(int status)
{
    switch (status) {
    case 200: return "OK, request succeeded";
    case 201: return "OK, new resource created.";
    case 202: return "Request accepted but processing not completed.";
    case 204: return "OK, but no content to return.";
    case 301: return "Requested resource has been assigned a new permanent URL.";
    case 302: return "Requested resource resides temporarily under a different URL.";
    case 304: return "Document has not been modified.";
    case 400: return "Bad request.";
    case 401: return "Unauthorized; request requires user authentication.";
    case 403: return "Forbidden for unspecified reason.";
    case 404: return "Not Found.";
    case 407: return "Unauthorized; reject by proxy server.";
    case 500: return "伺服器錯誤";
    case 501: return "Not implemented.";
    case 502: return "Bad gateway; invalid response from gateway or upstream server.";
    case 503: return "Service temporarily unavailable.";
    default: return "Error " + std::to_string(status);
    }
}
