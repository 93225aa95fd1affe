#include "news/SMTP.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "news/MIMEMessage.h"

namespace {

CURL* Handle(void* curl) { return static_cast<CURL*>(curl); }

// Stand-ins for the verb once the login or the mail's data went out.
constexpr const char* kLoggedIn = "AUTH235";
constexpr const char* kEndOfData = "EOD";

// The text between "<" and ">", empty without them.
std::string Bracketed(const std::string& line)
{
    const std::size_t open = line.find('<');
    const std::size_t close = line.find('>', open == std::string::npos ? 0 : open);
    return open == std::string::npos || close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

bool IsAuthFailure(int code) { return code == 535 || code == 534 || code == 530 || code == 454; }

}  // namespace

CSMTP::CSMTP(const std::string& server) : m_strHost(server)
{
    const std::size_t colon = server.rfind(':');
    if (colon != std::string::npos && colon + 1 < server.size() &&
        server.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
        m_strHost = server.substr(0, colon);
        m_nPort = std::atoi(server.c_str() + colon + 1);
    }
    m_bImplicitTls = m_nPort == kImplicitTlsPort;
}

CSMTP::~CSMTP()
{
    Quit();
    if (m_pCurl) curl_easy_cleanup(Handle(m_pCurl));
}

bool CSMTP::Prepare()
{
    if (m_pCurl) return true;
    m_pCurl = curl_easy_init();
    if (!m_pCurl) {
        m_strLastError = "Not enough memory";
        return false;
    }
    CURL* curl = Handle(m_pCurl);
    const bool implicitTls = m_bImplicitTls;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + m_strHost + ":" + std::to_string(m_nPort);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without a login STARTTLS is taken whenever offered; a login needs TLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, m_strUserName.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_strCaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, m_strCaFile.c_str());
    if (!m_strUserName.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_strUserName.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_strPassword.c_str());
        curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_nReplyTimeout));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(m_nReplyTimeout));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &CSMTP::OnDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CSMTP::OnWrite);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &CSMTP::OnRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CSMTP::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    return true;
}

bool CSMTP::Connect()
{
    if (m_bConnected) return true;
    if (!Prepare()) return false;
    // A NOOP without recipients makes curl greet, secure and log in, and keep the connection.
    CURL* curl = Handle(m_pCurl);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const int result = Perform();
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    if (result != CURLE_OK) {
        Failed(result);
        curl_easy_cleanup(curl);
        m_pCurl = nullptr;
        return false;
    }
    m_bConnected = true;
    return true;
}

bool CSMTP::Send(const CMIMEMessage& message)
{
    if (!m_bConnected) {
        m_strLastError = "Must be connected";
        return false;
    }
    if (message.GetNumRecipients(CMIMEMessage::kTo) == 0) {
        m_strLastError = "No Recipients";
        return false;
    }
    curl_slist* recipients = nullptr;
    for (int kind = CMIMEMessage::kTo; kind < CMIMEMessage::kKinds; ++kind)
        for (int i = 0; i < message.GetNumRecipients(CMIMEMessage::ERecipientKind(kind)); ++i)
            recipients = curl_slist_append(
                recipients, ("<" + message.GetRecipient(i, CMIMEMessage::ERecipientKind(kind)) + ">").c_str());
    CURL* curl = Handle(m_pCurl);
    const std::string from = "<" + message.GetSender() + ">";
    m_strUpload = message.Format(Time32Now());
    m_nUploaded = 0;
    m_refused.clear();
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const int result = Perform();
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(recipients);
    m_strUpload.clear();
    if (result == CURLE_OK) return true;
    Failed(result);
    // A connection that broke or went silent is made again by the next Connect.
    if (m_trace.nCode == 0 || result == CURLE_OPERATION_TIMEDOUT || result == CURLE_ABORTED_BY_CALLBACK) {
        m_bConnected = false;
        curl_easy_cleanup(curl);
        m_pCurl = nullptr;
    }
    return false;
}

bool CSMTP::Quit()
{
    if (!m_bConnected) return true;
    m_bConnected = false;
    m_trace = {};
    // A closing program does not wait on a silent server.
    if (m_bAbort) curl_easy_setopt(Handle(m_pCurl), CURLOPT_SERVER_RESPONSE_TIMEOUT, 1L);
    // Cleaning the handle sends QUIT on the cached connection and awaits its reply.
    curl_easy_cleanup(Handle(m_pCurl));
    m_pCurl = nullptr;
    return !m_trace.bQuitting || m_trace.nQuitCode == 221;
}

int CSMTP::Perform()
{
    m_trace = {};
    return curl_easy_perform(Handle(m_pCurl));
}

void CSMTP::Failed(int result)
{
    m_strLastError = FailureText(result);
    const bool lost = result == CURLE_OPERATION_TIMEDOUT || result == CURLE_ABORTED_BY_CALLBACK ||
                      result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST;
    m_bPermanent = !lost && m_trace.nCode >= 500 && m_trace.nCode < 600;
}

std::string CSMTP::ReplyText(const char* row) const { return std::to_string(m_trace.nCode) + ":" + row; }

std::string CSMTP::FailureText(int result) const
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return "Unable to connect to server";
    case CURLE_USE_SSL_FAILED: return kNoTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR: return kUntrusted;
    case CURLE_OPERATION_TIMEDOUT: return m_trace.strVerb.empty() ? "Server didn't respond." : "Socket Error";
    case CURLE_LOGIN_DENIED: return m_trace.nAuthLines <= 2 ? kBadUser : kBadPassword;
    case CURLE_ABORTED_BY_CALLBACK: return "Socket Error";
    default: break;
    }
    if (m_trace.nCode == 0) return "Socket Error";
    if (m_trace.strVerb.empty()) return ReplyText("SMTP server not available");
    if (m_trace.strVerb == "AUTH" && IsAuthFailure(m_trace.nCode)) return m_trace.nAuthLines <= 2 ? kBadUser : kBadPassword;
    if (m_trace.strVerb == "DATA") return ReplyText("SMTP server not ready for data");
    return ReplyText("SMTP server error");
}

void CSMTP::Trace(int type, const char* data, std::size_t size)
{
    if (type == CURLINFO_HEADER_OUT) {
        if (m_trace.strVerb == "AUTH" && m_trace.nAuthLines > 0) {
            ++m_trace.nAuthLines;  // a login line: its text is not looked at
            return;
        }
        if (size >= 4 && std::string(data, 4) == "QUIT") {
            m_trace.bQuitting = true;  // curl ends a failed conversation: the failure's reply stays
            return;
        }
        std::size_t n = 0;
        while (n < size && std::isalpha(static_cast<unsigned char>(data[n]))) ++n;
        m_trace.strVerb.assign(data, n);
        for (char& c : m_trace.strVerb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        m_trace.nAuthLines = m_trace.strVerb == "AUTH" ? 1 : 0;
        if (m_trace.strVerb == "RCPT") m_trace.strRecipient = Bracketed(std::string(data, size));
    } else if (type == CURLINFO_HEADER_IN && size >= 3 && std::isdigit(static_cast<unsigned char>(data[0]))) {
        const int code = (data[0] - '0') * 100 + (data[1] - '0') * 10 + (data[2] - '0');
        if (m_trace.bQuitting) {
            m_trace.nQuitCode = code;
            return;
        }
        m_trace.nCode = code;
        if (m_trace.strVerb == "AUTH" && m_trace.nCode == 235) m_trace.strVerb = kLoggedIn;
        // A reply of several lines counts once: its last line ends in CR LF after a blank.
        const bool last = size < 4 || data[3] != '-';
        if (m_trace.strVerb == "RCPT" && last && code >= 400) m_refused.push_back({m_trace.strRecipient, code});
    } else if (type == CURLINFO_DATA_OUT) {
        m_trace.strVerb = kEndOfData;  // the reply that comes next ends the mail
    }
}

int CSMTP::OnDebug(void*, int type, char* data, std::size_t size, void* client)
{
    static_cast<CSMTP*>(client)->Trace(type, data, size);
    return 0;
}

std::size_t CSMTP::OnRead(char* data, std::size_t size, std::size_t count, void* client)
{
    CSMTP& smtp = *static_cast<CSMTP*>(client);
    const std::size_t n = std::min(size * count, smtp.m_strUpload.size() - smtp.m_nUploaded);
    std::memcpy(data, smtp.m_strUpload.data() + smtp.m_nUploaded, n);
    smtp.m_nUploaded += n;
    return n;
}

std::size_t CSMTP::OnWrite(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int CSMTP::OnProgress(void* client, long long, long long, long long, long long)
{
    return static_cast<CSMTP*>(client)->m_bAbort.load() ? 1 : 0;
}
