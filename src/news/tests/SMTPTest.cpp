/*
 * Runs the SMTP client against a loopback server and checks both ends: the client's results and
 * error texts, and the sessions, commands and mails the server recorded. The fixture issues the
 * server's certificate from one test authority and keeps a second authority whose file makes that
 * certificate untrusted. A typical test prepares options, builds the server, takes a client from
 * the fixture, then runs Connect, Send and Quit before reading the server's records. The message
 * class tests at the end need no server and cover addresses and subject encoding.
 */
#include "news/SMTP.h"

#include <gtest/gtest.h>

#include "news/MIMEMessage.h"
#include "platform/sys/tests/support/LoopbackSmtpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"

namespace {

using Server = CLoopbackSmtpServer;

// The smallest message that Send accepts: a sender and one To recipient. Tests add further
// recipients where they need them.
CMIMEMessage Message(const std::string& subject, const std::string& body)
{
    CMIMEMessage message;
    message.SetSender("me@example.com");
    message.AddRecipient("you@example.com", CMIMEMessage::kTo);
    message.SetSubject(subject);
    message.SetBody(body);
    return message;
}

class SMTPTest : public testing::Test {
protected:
    // The certificate covers both the address and localhost, so the trust cases depend on the
    // issuing authority and not on the host name. Its files are set even without STARTTLS, because
    // implicit TLS needs them too.
    Server::tagOPTIONS Options(bool startTls)
    {
        Server::tagOPTIONS options;
        const CTestCertificateAuthority::tagISSUED issued = m_ca.Issue({"127.0.0.1", "localhost"});
        options.bOfferStartTls = startTls;
        options.strCertFile = issued.strCertFile;
        options.strKeyFile = issued.strKeyFile;
        options.strUser = "trader";
        options.strPassword = "s3cret-pw";
        return options;
    }
    // Each call destroys the client made by the call before, so an earlier reference must not be
    // used afterwards. Settings changed through the returned reference have to be in place before
    // Connect.
    CSMTP& Client(const Server& server, bool login, const std::string& caFile)
    {
        m_client = std::make_unique<CSMTP>(server.Address());
        if (login) {
            m_client->m_strUserName = "trader";
            m_client->m_strPassword = "s3cret-pw";
        }
        m_client->m_strCaFile = caFile;
        return *m_client;
    }

    CTestCertificateAuthority m_ca;
    CTestCertificateAuthority m_stranger;  // issues nothing the client trusts
    std::unique_ptr<CSMTP> m_client;
};

TEST_F(SMTPTest, TlsAndLoginFollowWhatTheServerOffersAndWhetherItIsTrusted)
{
    // TLS is used whenever it is offered, login or not. An untrusted certificate fails the mail
    // instead of falling back to clear text. Without TLS a plain mail still goes out, but a login
    // is refused with kNoTls.
    struct tagCASE {
        bool login, startTls, trusted;
        bool sent;
        bool tls;            // the mail went under TLS
        const char* error;   // when not sent
    } const kCases[] = {
        {false, false, true, true, false, ""},
        {false, true, true, true, true, ""},
        {false, true, false, false, false, CSMTP::kUntrusted},
        {true, false, true, false, false, CSMTP::kNoTls},
        {true, true, true, true, true, ""},
        {true, true, false, false, false, CSMTP::kUntrusted},
    };
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << "login " << c.login << " starttls " << c.startTls << " trusted " << c.trusted);
        Server server(Options(c.startTls));
        CSMTP& smtp = Client(server, c.login, c.trusted ? m_ca.CaFile() : m_stranger.CaFile());
        // Send runs only if Connect succeeded, so the error text checked below belongs to
        // whichever step failed first.
        const bool sent = smtp.Connect() && smtp.Send(Message("s", "b"));
        EXPECT_EQ(sent, c.sent) << smtp.GetLastErrorText();
        if (!c.sent) {
            EXPECT_EQ(smtp.GetLastErrorText(), c.error);
        }
        smtp.Quit();
        const std::vector<Server::tagSESSION> sessions = server.Sessions();
        ASSERT_FALSE(sessions.empty());
        // The server notes for each command whether it came under TLS. The AUTH check also covers
        // the failed cases, where the password must not have been sent in clear before the client
        // gave up.
        bool mailUnderTls = false, authInClear = false;
        for (const Server::tagCOMMAND& command : sessions.back().commands) {
            if (command.strLine.rfind("MAIL", 0) == 0) mailUnderTls = command.bTls;
            if (command.strLine.rfind("AUTH", 0) == 0 && !command.bTls) authInClear = true;
        }
        EXPECT_FALSE(authInClear);
        if (c.sent) {
            EXPECT_EQ(mailUnderTls, c.tls);
        }
        // The condition groups as (sent && login) ? 1 : 0, so a mail sent without login expects no
        // logins.
        EXPECT_EQ(sessions.back().logins.size(), c.sent && c.login ? 1u : 0u);
        EXPECT_EQ(server.Mails().size(), c.sent ? 1u : 0u);
    }
}

TEST_F(SMTPTest, PortFourSixFiveSpeaksTlsFromTheGreetingOn)
{
    // Port 465 in the address switches implicit TLS on; an address without a port means 25 and no
    // implicit TLS.
    EXPECT_EQ(CSMTP("mail.example.com:465").GetPort(), 465);
    EXPECT_TRUE(CSMTP("mail.example.com:465").m_bImplicitTls);
    EXPECT_FALSE(CSMTP("mail.example.com").m_bImplicitTls);
    EXPECT_EQ(CSMTP("mail.example.com").GetPort(), 25);
    Server::tagOPTIONS options = Options(false);
    options.bImplicitTls = true;
    Server server(options);
    CSMTP& smtp = Client(server, true, m_ca.CaFile());
    // Setting the flag by hand, before Connect, lets the test use whatever port the loopback
    // server has. STARTTLS is not offered here, so a login over TLS can only come from the
    // implicit mode.
    smtp.m_bImplicitTls = true;
    ASSERT_TRUE(smtp.Connect()) << smtp.GetLastErrorText();
    ASSERT_TRUE(smtp.Send(Message("s", "b"))) << smtp.GetLastErrorText();
    smtp.Quit();
    ASSERT_EQ(server.Sessions().size(), 1u);
    EXPECT_TRUE(server.Sessions()[0].loginsOverTls.at(0));
}

TEST_F(SMTPTest, RecipientsGoToInCcBccOrderAndBccStaysOutOfTheHeader)
{
    Server server(Options(false));
    CSMTP& smtp = Client(server, false, m_ca.CaFile());
    CMIMEMessage message = Message("s", "b");
    message.AddRecipient("cc@example.com", CMIMEMessage::kCc);
    message.AddRecipient("bcc@example.com", CMIMEMessage::kBcc);
    // Added last but expected second: recipients are grouped by kind first and keep the order of
    // adding only within a kind.
    message.AddRecipient("two@example.com", CMIMEMessage::kTo);
    ASSERT_TRUE(smtp.Connect());
    ASSERT_TRUE(smtp.Send(message)) << smtp.GetLastErrorText();
    smtp.Quit();
    const Server::tagMAIL mail = server.Mails().at(0);
    EXPECT_EQ(mail.strFrom, "me@example.com");
    EXPECT_EQ(mail.recipients,
              (std::vector<std::string>{"you@example.com", "two@example.com", "cc@example.com", "bcc@example.com"}));
    EXPECT_NE(mail.strData.find("Cc: <cc@example.com>"), std::string::npos);
    // The search covers the whole data, header and body, so the Bcc address may appear only in the
    // envelope recipients.
    EXPECT_EQ(mail.strData.find("bcc@"), std::string::npos);
    EXPECT_TRUE(server.Sessions()[0].bQuit);
}

TEST_F(SMTPTest, BodyLinesArriveUnchangedWhateverTheirDotsAndBreaks)
{
    Server server(Options(false));
    CSMTP& smtp = Client(server, false, m_ca.CaFile());
    ASSERT_TRUE(smtp.Connect());
    // Mixes a bare LF, a CRLF and a bare CR, which all arrive as CRLF, and the last line gains one
    // too. A lone dot ends the mail in SMTP, so leading dots must be doubled on the way out and
    // restored by the receiver.
    ASSERT_TRUE(smtp.Send(Message("s", ".\n.x\r\n..\rlast")));
    smtp.Quit();
    const std::string data = server.Mails().at(0).strData;
    const std::string body = data.substr(data.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, ".\r\n.x\r\n..\r\nlast\r\n");
}

TEST_F(SMTPTest, TheSubjectCannotAddAHeader)
{
    Server server(Options(false));
    CSMTP& smtp = Client(server, false, m_ca.CaFile());
    ASSERT_TRUE(smtp.Connect());
    ASSERT_TRUE(smtp.Send(Message("x\r\nBcc: a@b", "b")));
    smtp.Quit();
    const Server::tagMAIL mail = server.Mails().at(0);
    // The + 2 keeps the CRLF of the last header line, so the searches below also match when the
    // line they look for comes last.
    const std::string header = mail.strData.substr(0, mail.strData.find("\r\n\r\n") + 2);
    EXPECT_EQ(header.find("\r\nBcc:"), std::string::npos);
    EXPECT_NE(header.find("Subject: =?UTF-8?B?eCAgQmNjOiBhQGI=?=\r\n"), std::string::npos);
    EXPECT_EQ(mail.recipients, std::vector<std::string>{"you@example.com"});
}

TEST_F(SMTPTest, RefusedRecipientsAreSkippedAndAllRefusedFailsTheMailButNotTheNext)
{
    Server::tagOPTIONS options = Options(false);
    options.refused = {"gone@example.com", "you@example.com"};
    Server server(options);
    CSMTP& smtp = Client(server, false, m_ca.CaFile());
    ASSERT_TRUE(smtp.Connect());
    EXPECT_FALSE(smtp.Send(Message("all refused", "b")));
    EXPECT_EQ(smtp.GetLastErrorText(), "550:SMTP server error");
    CMIMEMessage some = Message("some refused", "b");
    some.AddRecipient("gone@example.com", CMIMEMessage::kTo);
    some.AddRecipient("here@example.com", CMIMEMessage::kCc);
    EXPECT_TRUE(smtp.Send(some)) << smtp.GetLastErrorText();
    smtp.Quit();
    ASSERT_EQ(server.Mails().size(), 1u);
    EXPECT_EQ(server.Mails()[0].recipients, std::vector<std::string>{"here@example.com"});
}

TEST_F(SMTPTest, FailuresLeaveTheirTexts)
{
    Server server(Options(true));
    CSMTP& smtp = Client(server, true, m_ca.CaFile());
    // Login happens inside Connect, so a wrong name or password already fails there and leaves the
    // client unconnected.
    smtp.m_strUserName = "nobody";
    EXPECT_FALSE(smtp.Connect());
    EXPECT_EQ(smtp.GetLastErrorText(), CSMTP::kBadUser);
    EXPECT_FALSE(smtp.IsConnected());
    CSMTP& wrong = Client(server, true, m_ca.CaFile());
    wrong.m_strPassword = "guess";
    EXPECT_FALSE(wrong.Connect());
    EXPECT_EQ(wrong.GetLastErrorText(), CSMTP::kBadPassword);
    CSMTP& idle = Client(server, false, m_ca.CaFile());
    EXPECT_FALSE(idle.Send(Message("s", "b")));
    EXPECT_EQ(idle.GetLastErrorText(), "Must be connected");
    ASSERT_TRUE(idle.Connect());
    // One Cc recipient is not enough: without a To recipient, Send reports that there are none.
    CMIMEMessage ccOnly;
    ccOnly.SetSender("me@example.com");
    ccOnly.AddRecipient("cc@example.com", CMIMEMessage::kCc);
    EXPECT_FALSE(idle.Send(ccOnly));
    EXPECT_EQ(idle.GetLastErrorText(), "No Recipients");
    idle.Quit();
    Server::tagOPTIONS closed = Options(false);
    // Here the server is reached and answers with 554, whose code leads the error text; in the
    // case after it no connection comes about at all, so there is no code.
    closed.bRefuseAll = true;
    Server refusing(closed);
    CSMTP& refused = Client(refusing, false, m_ca.CaFile());
    EXPECT_FALSE(refused.Connect());
    EXPECT_EQ(refused.GetLastErrorText(), "554:SMTP server not available");
    CSMTP nowhere("127.0.0.1:1");
    EXPECT_FALSE(nowhere.Connect());
    EXPECT_EQ(nowhere.GetLastErrorText(), "Unable to connect to server");
}

TEST_F(SMTPTest, ASilentServerFailsTheMailAfterTheReplyWait)
{
    EXPECT_EQ(CSMTP("h").m_nReplyTimeout, 30);
    Server::tagOPTIONS options = Options(false);
    options.bSilentOnMail = true;
    Server server(options);
    CSMTP& smtp = Client(server, false, m_ca.CaFile());
    // Lowered from the default of 30 so that the test does not sit through the full wait.
    smtp.m_nReplyTimeout = 1;
    ASSERT_TRUE(smtp.Connect());
    EXPECT_FALSE(smtp.Send(Message("s", "b")));
    EXPECT_EQ(smtp.GetLastErrorText(), "Socket Error");
    // Running out of time also ends the connection, so another mail needs a new Connect.
    EXPECT_FALSE(smtp.IsConnected());
}

TEST(MIMEMessageTest, OnlyPlainAddressesAreTaken)
{
    // An address needs exactly one @ with text on both sides, and no blanks, angle brackets,
    // commas or line breaks. A line break would end the RCPT command early and turn the rest into
    // a command of its own.
    const struct {
        const char* address;
        bool plain;
    } kCases[] = {
        {"a@b", true},          {"first.last+tag@mail.example.com", true},
        {"", false},            {"ab", false},
        {"@b", false},          {"a@", false},
        {"a@b@c", false},       {"a b@c", false},
        {"a@b>\r\nRCPT TO:<c@d", false}, {"a@b\n", false},
        {"<a@b>", false},       {"a@b,c@d", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(CMIMEMessage::IsPlainAddress(c.address), c.plain) << c.address;
    // Semicolons separate the addresses; blanks around them are trimmed and empty pieces dropped.
    EXPECT_EQ(CMIMEMessage::SplitAddresses(" a@b ;c@d;; "), (std::vector<std::string>{"a@b", "c@d"}));
}

TEST(MIMEMessageTest, LongSubjectsFoldIntoWordsThatKeepCharactersWhole)
{
    // In UTF-8 this is 12 + 20 + 45 = 77 bytes. A 75-character word has 63 left for Base64, which
    // means 60 usable characters or 45 bytes, so at least two words are needed. The later
    // characters start at bytes 32, 35, 38, 41 and 44, so a cut at 45 would split one; the word
    // has to stop at 44 or sooner.
    const std::string subject = "價格突破" + std::string(20, 'x') + "漲停板提醒漲停板提醒漲停板提醒";
    const std::string encoded = CMIMEMessage::EncodeSubject(subject);
    std::string decoded;
    std::size_t start = 0;
    while (start < encoded.size()) {
        const std::size_t end = encoded.find("?=", start) + 2;
        const std::string word = encoded.substr(start, end - start);
        EXPECT_LE(word.size(), 75u);
        EXPECT_EQ(word.rfind("=?UTF-8?B?", 0), 0u);
        // The prefix takes 10 characters and the closing ?= another 2, hence 10 and 12.
        const std::string bytes = DecodeBase64(word.substr(10, word.size() - 12));
        ASSERT_FALSE(bytes.empty());
        // UTF-8 continuation bytes have 10 as their top two bits, so a word starting with one
        // would begin in the middle of a character.
        EXPECT_NE(static_cast<unsigned char>(bytes[0]) & 0xC0, 0x80) << "a character cut in two";
        decoded += bytes;
        start = end + (end < encoded.size() ? 3 : 0);  // "\r\n "
    }
    EXPECT_EQ(decoded, subject);
}

}  // namespace
