#include "platform/sys/tests/support/LoopbackSmtpServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/sys/tests/support/LoopbackConnection.h"

namespace {

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Between(const std::string& line, char open, char close)
{
    const std::size_t start = line.find(open);
    const std::size_t end = line.find(close, start == std::string::npos ? 0 : start);
    if (start == std::string::npos || end == std::string::npos) return {};
    return line.substr(start + 1, end - start - 1);
}

// The data lines with the stuffed dots taken off, without the final "." line.
std::string Unstuff(const std::string& data)
{
    std::string out;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find("\r\n", start);
        end = end == std::string::npos ? data.size() : end + 2;
        std::string line = data.substr(start, end - start);
        start = end;
        if (line == ".\r\n") break;
        if (!line.empty() && line[0] == '.') line.erase(0, 1);
        out += line;
    }
    return out;
}

}  // namespace

std::string DecodeBase64(const std::string& text)
{
    std::string out(text.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return {};
    // The block decoder counts the padding as zero bytes.
    const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    out.resize(static_cast<std::size_t>(length) - std::min<std::size_t>(padding, static_cast<std::size_t>(length)));
    return out;
}

// One client's conversation.
class CLoopbackSmtpServer::CSession {
public:
    CSession(CLoopbackSmtpServer& server, CLoopbackConnection& connection, std::size_t nIndex)
        : m_server(server), m_connection(connection), m_nIndex(nIndex), m_options(server.m_options)
    {
    }

    void Play()
    {
        if (m_options.bRefuseAll || m_nIndex < static_cast<std::size_t>(m_options.nRefuseFirst)) {
            m_connection.Write("554 no service\r\n");
            return;
        }
        if (m_options.bImplicitTls && !StartTls()) return;
        m_server.Update(m_nIndex, m_record);
        if (!m_connection.Write("220 localhost ESMTP test\r\n")) return;
        std::string line;
        while (ReadLine(line) && Answer(line)) {
        }
        m_server.Update(m_nIndex, m_record);
    }

private:
    bool ReadLine(std::string& line)
    {
        if (!m_connection.ReadUntil("\r\n", line)) return false;
        line.resize(line.size() - 2);
        return true;
    }

    bool Reply(const std::string& text)
    {
        m_server.Update(m_nIndex, m_record);
        return m_connection.Write(text);
    }

    bool StartTls()
    {
        m_bTls = m_connection.StartTls(m_options.strCertFile, m_options.strKeyFile);
        return m_bTls;
    }

    bool Answer(const std::string& line)
    {
        m_record.commands.push_back({line, m_bTls});
        const std::string verb = Upper(line.substr(0, line.find(' ')));
        if (verb == "EHLO" || verb == "HELO") return Reply(Capabilities());
        if (verb == "STARTTLS" && m_options.bOfferStartTls && !m_bTls) return Reply("220 go ahead\r\n") && StartTls();
        if (verb == "AUTH") return Login();
        if (verb == "MAIL") return MailFrom(line);
        if (verb == "RCPT") return Recipient(line);
        if (verb == "DATA") return Data();
        if (verb == "NOOP" || verb == "RSET") return Reply("250 ok\r\n");
        if (verb == "QUIT") {
            m_record.bQuit = true;
            Reply("221 bye\r\n");
            return false;
        }
        return Reply("502 not implemented\r\n");
    }

    std::string Capabilities() const
    {
        std::string text = "250-localhost\r\n";
        if (m_options.bOfferStartTls && !m_bTls) text += "250-STARTTLS\r\n";
        return text + (m_options.bOffer8BitMime ? "250-AUTH LOGIN\r\n250 8BITMIME\r\n" : "250 AUTH LOGIN\r\n");
    }

    bool Login()
    {
        std::string user, password;
        if (!Reply("334 VXNlcm5hbWU6\r\n") || !ReadLine(user)) return false;
        user = DecodeBase64(user);
        if (user != m_options.strUser) return Reply("535 no such user\r\n");
        if (!Reply("334 UGFzc3dvcmQ6\r\n") || !ReadLine(password)) return false;
        password = DecodeBase64(password);
        m_record.logins.push_back(user + ":" + password);
        m_record.loginsOverTls.push_back(m_bTls);
        return Reply(password == m_options.strPassword ? "235 welcome\r\n" : "535 wrong password\r\n");
    }

    bool MailFrom(const std::string& line)
    {
        if (m_options.bSilentOnMail) {
            m_server.Update(m_nIndex, m_record);
            m_connection.ReadToEnd();
            return false;
        }
        m_mail = {};
        m_mail.strFrom = Between(line, '<', '>');
        return Reply("250 sender ok\r\n");
    }

    bool Recipient(const std::string& line)
    {
        const std::string address = Between(line, '<', '>');
        if (m_options.refused.count(address)) return Reply("550 no such mailbox\r\n");
        m_mail.recipients.push_back(address);
        return Reply("250 recipient ok\r\n");
    }

    bool Data()
    {
        if (m_mail.recipients.empty()) return Reply("554 no valid recipients\r\n");
        std::string data;
        if (!Reply("354 go on\r\n") || !m_connection.ReadUntil("\r\n.\r\n", data, 1 << 20)) return false;
        m_mail.strData = Unstuff(data);
        m_record.mails.push_back(m_mail);
        return Reply("250 queued\r\n");
    }

    CLoopbackSmtpServer& m_server;
    CLoopbackConnection& m_connection;
    const std::size_t m_nIndex;
    const tagOPTIONS& m_options;
    tagSESSION m_record;
    tagMAIL m_mail;
    bool m_bTls = false;
};

CLoopbackSmtpServer::CLoopbackSmtpServer(tagOPTIONS options)
    : m_options(std::move(options)),
      m_server(std::make_unique<CLoopbackTcpServer>([this](CLoopbackConnection& connection) { Serve(connection); }))
{
}

CLoopbackSmtpServer::~CLoopbackSmtpServer() { m_server.reset(); }

std::string CLoopbackSmtpServer::Address() const { return CLoopbackTcpServer::Host() + ":" + std::to_string(Port()); }

void CLoopbackSmtpServer::Serve(CLoopbackConnection& connection)
{
    std::size_t index;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        index = m_sessions.size();
        m_sessions.emplace_back();
    }
    CSession(*this, connection, index).Play();
    m_changed.notify_all();
}

void CLoopbackSmtpServer::Update(std::size_t nIndex, const tagSESSION& session)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_sessions[nIndex] = session;
    }
    m_changed.notify_all();
}

std::vector<CLoopbackSmtpServer::tagSESSION> CLoopbackSmtpServer::Sessions() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sessions;
}

std::vector<CLoopbackSmtpServer::tagMAIL> CLoopbackSmtpServer::Mails() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    std::vector<tagMAIL> mails;
    for (const tagSESSION& session : m_sessions) mails.insert(mails.end(), session.mails.begin(), session.mails.end());
    return mails;
}

bool CLoopbackSmtpServer::WaitFor(const std::function<bool()>& done) const
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, std::chrono::seconds(20), done);
}

bool CLoopbackSmtpServer::WaitForMails(std::size_t nCount) const
{
    return WaitFor([&] {
        std::size_t n = 0;
        for (const tagSESSION& session : m_sessions) n += session.mails.size();
        return n >= nCount;
    });
}

bool CLoopbackSmtpServer::WaitForSessions(std::size_t nCount) const
{
    return WaitFor([&] { return m_sessions.size() >= nCount; });
}
