// What web and mail servers answer, from a real server on the loopback that sends the input's
// bytes as its answer. The first byte picks: 0, an HTTP answer to the web client's page fetch;
// 1, to its download into a file (kept only when whole); 2, to its header request, whose
// headers it splits; 3, robots rules the client reads for its agent; 4, the replies of a mail
// server to the mail client's conversation (greeting, EHLO, MAIL, RCPT, DATA, QUIT).
#include <filesystem>
#include <string>

#include "FuzzEntries.h"
#include "net/WebClient.h"
#include "news/MIMEMessage.h"
#include "news/SMTP.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"

namespace {

enum EKind { kPage, kDownload, kHeaders, kRobots, kMail, kKinds };

// Answers every connection with the bytes: after the request's head for HTTP, at once for SMTP;
// then ends its sending side and waits for the client to go.
class CAnsweringServer {
public:
    CAnsweringServer(std::string answer, bool speaksFirst)
        : m_answer(std::move(answer)), m_bSpeaksFirst(speaksFirst),
          m_server([this](CLoopbackConnection& connection) { Serve(connection); })
    {
    }
    std::string Address() const { return CLoopbackTcpServer::Host() + ":" + std::to_string(m_server.Port()); }

private:
    void Serve(CLoopbackConnection& connection) const
    {
        std::string request;
        if (!m_bSpeaksFirst) connection.ReadUntil("\r\n\r\n", request);
        connection.Write(m_answer);
        connection.ShutdownWrite();
        connection.ReadToEnd();
    }

    const std::string m_answer;
    const bool m_bSpeaksFirst;
    CLoopbackTcpServer m_server;  // last: its handler uses the fields above
};

CWebClient Client()
{
    CWebClient client;
    client.m_bAllowHttp = TRUE;
    client.m_bFollowRedirects = FALSE;
    client.m_nStallSeconds = 5;
    return client;
}

void Fetch(int kind, const std::string& answer)
{
    const CAnsweringServer server(answer, false);
    const std::string url = "http://" + server.Address() + "/list.xml";
    CWebClient client = Client();
    std::string body, text;
    int error = 0;
    if (kind == kPage) {
        client.Get(url, body, error, text);
    } else if (kind == kDownload) {
        const std::string path = FuzzFolder() + "/web/download.xml";
        std::filesystem::create_directories(FuzzFolder() + "/web");
        if (client.GetToFile(url, path, error, text)) FuzzCheck(std::filesystem::exists(path), "a download told whole is missing");
        std::filesystem::remove(path);
    } else {
        client.GetHeaders(url, body, error, text);
        std::string value;
        client.GetHeaderValue("Content-Length", value);
    }
}

void Converse(const std::string& replies)
{
    const CAnsweringServer server(replies, true);
    CSMTP mail(server.Address());
    mail.m_nReplyTimeout = 5;
    if (!mail.Connect()) return;
    CMIMEMessage message;
    message.SetSender("alert@example.tw");
    message.AddRecipient("trader@example.tw", CMIMEMessage::kTo);
    message.SetSubject("預警");
    message.SetBody("台積電 600");
    mail.Send(message);
    mail.Quit();
}

}  // namespace

int FuzzWebReplies(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || data[0] >= kKinds) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] == kRobots) {
        const CWebClient client = Client();
        client.IsDisallowed(bytes, "http://127.0.0.1/data/list.xml");
    } else if (data[0] == kMail) {
        Converse(bytes);
    } else {
        Fetch(data[0], bytes);
    }
    ForgetUiCalls();
    return 0;
}
