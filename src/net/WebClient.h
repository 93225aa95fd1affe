// CWebClient: a small blocking web and FTP client. A caller makes one on the stack, sets its
// public fields, calls one operation, reads the result and destroys it; every operation blocks
// until its transfer ends, so callers that must keep the user interface responsive call it on a
// worker thread. Every transfer returns TRUE on success and fills an error code (the enum below,
// or errFileBase plus a file error's cause) and its text. HTTPS only, with the server's
// certificate and name verified, unless the caller allows plain http; FTP over explicit TLS
// unless the caller allows plain FTP for an anonymous login. Credentials never travel in the
// clear. Objects share nothing: any thread may use its own client.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/WinTypes.h"

class CCurlTransfer;

class CWebClient {
public:
    // The error codes of a transfer; ErrorText gives their messages.
    enum {
        errNone = 0,
        errBadUrl = 1,        // cannot be parsed, or of a scheme not allowed
        errBadArgument = 2,   // an empty argument, or a text over its limit
        errConnect = 3,       // no connection or answer, or a status of 400 or more not below
        errTimeout = 4,
        errNotFound = 5,      // status 404; FTP: the server refused the file or its folder
        errUnauthorized = 6,  // status 403 or 407; FTP: login refused; credentials not safe to send
        errDisk = 7,          // FTP download: the local file cannot be made
        errFileBase = 100,    // plus the cause of a file error writing or reading a local file
    };
    static constexpr int kMaxHeaders = 100;
    // The longest "user:password" text that is encoded, and the longest form text sent.
    static constexpr std::size_t kMaxCredentialsText = 255;
    static constexpr std::size_t kMaxFormText = 1023;

    // The login and server that an FTP server text names.
    struct tagFTP_SERVER {
        std::string strUser;
        std::string strPassword;
        std::string strServer;  // host, with ":port" when given
    };

    CWebClient() = default;
    virtual ~CWebClient() = default;

    // Fetches the address with a GET and returns the answer's body (its bytes as sent). On
    // failure the body is empty and error and errorText say why. Completes an address without
    // a scheme (CompleteUrl); a scheme not allowed is refused with errBadUrl before any connection.
    virtual BOOL Get(const std::string& url, std::string& body, int& error, std::string& errorText);
    // The body into a local file, replaced only when the whole transfer ended well.
    BOOL GetToFile(const std::string& url, const std::string& localPath, int& error, std::string& errorText);
    // A HEAD request: text is empty on success, the answer's headers for a status of 400 or more.
    BOOL Head(const std::string& url, std::string& text, int& error, std::string& errorText);
    // A HEAD request whose headers (CR LF lines) are kept as last headers and split into the
    // header arrays, also when the status fails the call.
    BOOL GetHeaders(const std::string& url, std::string& headers, int& error, std::string& errorText);
    // The value of the last headers' first entry of that name (any case, one ":" after it ignored).
    BOOL GetHeaderValue(const std::string& name, std::string& value) const;
    // POSTs a form text (application/x-www-form-urlencoded, at most kMaxFormText bytes).
    BOOL PostForm(const std::string& url, const std::string& form, std::string& body, int& error,
                  std::string& errorText);
    BOOL PostFormToFile(const std::string& url, const std::string& form, const std::string& localPath,
                        int& error, std::string& errorText);
    // server is a host ("host:port", "ftp://user:password@host"); without a login in it the
    // client's user and password are used, and none means an anonymous login.
    BOOL FtpDownload(const std::string& server, const std::string& remoteFolder, const std::string& remoteName,
                     const std::string& localPath, int& error, std::string& errorText);
    BOOL FtpUpload(const std::string& server, const std::string& remoteFolder, const std::string& localPath,
                   const std::string& remoteName, int& error, std::string& errorText);

    // 1 when the robots rules forbid the address's folder to this client's agent, else 0.
    int IsDisallowed(const std::string& rules, const std::string& url) const;
    // Whether the rules hold a section for name; answer is then 1 when it forbids folder.
    static bool MatchRobotsSection(const std::string& rules, const std::string& name, const std::string& folder,
                                   int& answer);

    // The request's header lines, ending in an empty line; FALSE when a user and password
    // text is over kMaxCredentialsText bytes.
    BOOL BuildRequestHeaders(std::string& headers) const;
    static std::string Base64(const std::string& bytes);
    static tagFTP_SERVER ParseFtpServer(const std::string& server, const std::string& user,
                                        const std::string& password);
    static BOOL ParseStatusLine(const std::string& text, int& status, std::string& statusText);
    static std::string GetUrlHost(const std::string& url);
    static std::string GetUrlDirectory(const std::string& url);

    // Trimmed; with no ":" at all, "https:" goes before an address beginning with "/" and
    // "https://" before any other.
    static std::string CompleteUrl(const std::string& url);
    // The error code of an answer's status: errNone below 400.
    static int ErrorOfStatus(long status);
    static std::string ErrorText(int error);
    static std::string StatusText(int status);

    // The user agent given to every request, and the name the robots rules are read for.
    std::string m_strAgent = "Mozilla";
    // The Accept header of every request.
    std::string m_strAccept = "*/*";
    // "basic" (exactly) sends the proxy user and password to a proxy.
    std::string m_strAuthScheme;
    std::string m_strProxyUser;
    std::string m_strProxyPassword;
    // The server's user and password (HTTP Basic over https; the FTP login).
    std::string m_strUser;
    std::string m_strPassword;
    // FALSE: every request asks for a fresh copy (no cached answer from a proxy).
    BOOL m_bUseCache = FALSE;
    // TRUE also takes plain http addresses, for a server the user configured so.
    BOOL m_bAllowHttp = FALSE;
    // TRUE lets an anonymous FTP login go without TLS, for a server the user configured so.
    BOOL m_bAllowFtp = FALSE;
    // FALSE: a redirect's answer is the body, its target is never asked for.
    BOOL m_bFollowRedirects = TRUE;
    // A transfer that moves nothing for this long is abandoned (errTimeout).
    int m_nStallSeconds = 60;
    // CA certificates (PEM) to trust instead of the system's; empty: the system's.
    std::string m_strCaFile;
    // Asked while the transfer runs; true abandons it (errConnect).
    std::function<bool()> m_fnCancel;

    // Raised by 1 before each Get and GetToFile.
    int m_nRequestCount = 0;
    // What the last GetHeaders received.
    std::string m_strLastHeaders;
    int m_nHeaderCount = 0;
    std::string m_arrHeaderNames[kMaxHeaders];
    std::string m_arrHeaderValues[kMaxHeaders];

private:
    struct tagHTTP_CALL {
        std::string strUrl;
        const std::string* pForm = nullptr;  // a POST of this form when set
        bool bHead = false;
        bool bReferrer = false;              // the server's name as the referrer
        std::string* pBody = nullptr;        // the body into this text,
        std::string strLocalPath;            // or into this file
        std::string* pHeaders = nullptr;     // the answer's headers
    };
    struct tagFTP_CALL {
        std::string strServer;
        std::string strFolder;
        std::string strName;
        std::string strLocalPath;
        bool bUpload = false;
    };

    BOOL Finish(int code, int& error, std::string& errorText) const;
    // The error code that refuses the call before anything is sent, errNone when it may go.
    int CheckHttpCall(const tagHTTP_CALL& call, const std::string& url, std::string& headers) const;
    void PrepareHttp(CCurlTransfer& transfer, const tagHTTP_CALL& call, const std::string& url,
                     const std::string& headers) const;
    int HttpTransfer(const tagHTTP_CALL& call);
    int FtpTransfer(const tagFTP_CALL& call);
    int FtpDownloadTo(const std::string& url, const tagFTP_SERVER& login, const std::string& localPath);
    int FtpUploadFrom(const std::string& url, const tagFTP_SERVER& login, const std::string& localPath);
    void KeepHeaders(const std::string& headers);
};
