/*
 * Runs the real mail sender against SMTP servers on the loopback address, with certificates from a
 * test authority and a queue file in a temporary folder. A test points m_settings at a server and
 * queues mails; the sender works on a thread of its own, and its outcomes come back through a
 * callback into m_reports, guarded by m_lock. Because of that thread, tests wait for a state with
 * a limit instead of expecting it at once. Those about retries replace the tick source with
 * CTestTicks, so that waits of minutes pass in moments.
 */
#include "news/EMail.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "alerts/EmailQueue.h"
#include "foundation/TimeHelpers.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "news/MIMEMessage.h"
#include "platform/sys/tests/support/LoopbackSmtpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"
#include "settings/OptionRecords.h"

namespace {

using Server = CLoopbackSmtpServer;

// The sender thread's retry clock, moved by the test.
class CTestTicks {
public:
    // Swaps the tick source for as long as the object lives; the destructor gives it back, so a
    // test that ends early by a failed assertion does not leave the clock standing for the next
    // one.
    CTestTicks() { SetTickSource(Now); }
    ~CTestTicks() { SetTickSource(nullptr); }
    static void Advance(ULONGLONG ms) { Ms() += ms; }

private:
    static std::atomic<ULONGLONG>& Ms()
    {
        // Atomic because the sender thread reads it while the test moves it. The count is shared
        // by all tests and only grows, so tests may rely on differences, not on its value.
        static std::atomic<ULONGLONG> ms{1000};
        return ms;
    }
    static ULONGLONG Now() { return Ms().load(); }
};

// One call of the sender's callback, kept for comparison. An empty strFailure stands for a mail
// that went out.
struct tagREPORT {
    std::string strSubject;
    std::string strFailure;
    std::string strRefused;
};

// The header's lines (continuations apart) and the body of a mail as the server took it.
struct tagRECEIVED {
    std::vector<std::string> lines;
    std::string strBody;

    // Splits at the first empty line. The loop runs to end + 2 because the first line break of the
    // blank-line pair still closes the last header line. With "A: 1", "B: 2" and the body "hi",
    // end is 10, lines start at 0 and 6, the loop stops at 12 and the body starts at 14.
    explicit tagRECEIVED(const std::string& data)
    {
        const std::size_t end = data.find("\r\n\r\n");
        for (std::size_t at = 0; at < end + 2;) {
            const std::size_t next = data.find("\r\n", at);
            lines.push_back(data.substr(at, next - at));
            at = next + 2;
        }
        strBody = data.substr(end + 4);
    }
    // The field's value, its continuation lines joined as they came.
    std::string Field(const std::string& name) const
    {
        // Joins continuation lines with a line feed after taking off one leading blank, so
        // DecodedWords can tell the encoded words apart again. The name is matched with its case;
        // if a field came twice, the later one would win.
        std::string value;
        bool in = false;
        for (const std::string& line : lines) {
            if (line.rfind(name + ": ", 0) == 0) {
                value = line.substr(name.size() + 2);
                in = true;
            } else if (in && !line.empty() && line[0] == ' ') {
                value += "\n" + line.substr(1);
            } else {
                in = false;
            }
        }
        return value;
    }
};

// The text of a subject field's encoded words, each checked to be UTF-8 base64.
std::string DecodedWords(const std::string& field)
{
    std::string text;
    std::size_t at = 0;
    while (at < field.size()) {
        const std::size_t end = field.find('\n', at);
        const std::string word = field.substr(at, end == std::string::npos ? std::string::npos : end - at);
        EXPECT_LE(word.size(), 75u) << word;
        EXPECT_EQ(word.rfind("=?UTF-8?B?", 0), 0u) << word;
        // The mark in front takes 10 characters and the closing "?=" two more: a word of 24
        // characters holds 12 of base64. The decoded bytes are joined before anything compares
        // them.
        text += DecodeBase64(word.substr(10, word.size() - 12));
        at = end == std::string::npos ? field.size() : end + 1;
    }
    return text;
}

class EMailTest : public testing::Test {
protected:
    EMailTest()
    {
        std::string error;
        // EXPECT, not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_queue.Open(m_dir.Path() + "/email.db", error)) << error;
        m_settings.strFrom = "me@example.com";
        m_settings.strTo = "you@example.com";
        m_settings.bFmlSendMail = 1;
    }
    CEMail& Mailer()
    {
        // Made on first use, and again after a test resets it, which is how a restart is played.
        // Tests change m_settings after this and expect the next mail to follow them.
        if (!m_pMailer) {
            m_pMailer = std::make_unique<CEMail>(
                m_queue, m_settings,
                [this](const tagQUEUED_MAIL& mail, const std::string& failure, const std::string& refused) {
                    // Called while the test thread may be reading the list in Reports, so both
                    // sides take the lock.
                    std::lock_guard<std::mutex> hold(m_lock);
                    m_reports.push_back({mail.strSubject, failure, refused});
                });
            // Set before a mail can be queued: the servers' certificates come from the test
            // authority, which the system does not know.
            m_pMailer->m_channel.m_strCaFile = m_ca.CaFile();
        }
        return *m_pMailer;
    }
    Server::tagOPTIONS Options()
    {
        // Issued for the loopback address, the name the client checks when it connects.
        const CTestCertificateAuthority::tagISSUED issued = m_ca.Issue({"127.0.0.1"});
        Server::tagOPTIONS options;
        options.bOfferStartTls = true;
        options.strCertFile = issued.strCertFile;
        options.strKeyFile = issued.strKeyFile;
        return options;
    }
    bool Queue(const std::string& subject, const std::string& server)
    {
        // The server has to be in the settings before MailOfSettings builds the mail from them.
        m_settings.strSmtp = server;
        return Mailer().QueueMail(Mailer().MailOfSettings(subject, "body", false));
    }
    std::vector<tagREPORT> Reports()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_reports;
    }
    static std::vector<std::string> Subjects(const std::vector<Server::tagMAIL>& mails)
    {
        std::vector<std::string> subjects;
        for (const Server::tagMAIL& mail : mails) {
            // Takes the raw text of the Subject line up to its first line break, still encoded.
            // Expected values go through Encoded, and this suits only subjects short enough for
            // one line.
            const std::size_t at = mail.strData.find("Subject: ") + 9;
            subjects.push_back(mail.strData.substr(at, mail.strData.find("\r\n", at) - at));
        }
        return subjects;
    }
    static std::string Encoded(const char* subject) { return CMIMEMessage::EncodeSubject(subject); }
    bool WaitUntil(const std::function<bool()>& done)
    {
        // Up to 2000 looks with 10 ms between them, so about 20 seconds before giving up. The
        // condition is asked once more at the end, and that answer is the result.
        for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    // The mailer is declared last and so destroyed first, while the queue, settings, lock and
    // report list it was given still exist.
    CTestFolder m_dir;
    CTestCertificateAuthority m_ca;
    CEmailQueue m_queue;
    tagEMAIL_OPTIONS m_settings;
    std::mutex m_lock;
    std::vector<tagREPORT> m_reports;
    std::unique_ptr<CEMail> m_pMailer;
};

TEST_F(EMailTest, QueuedMailsGoInOrderOverOneConnectionThatEndsWithQuit)
{
    Server server(Options());
    for (const char* subject : {"one", "two", "three"}) ASSERT_TRUE(Queue(subject, server.Address()));
    ASSERT_TRUE(server.WaitForMails(3));
    // The server has the third mail before the sender has taken it off the queue, so the empty
    // queue is waited for separately; -1 is the answer for an empty one. Stop then ends the sender
    // before the sessions are read, so that the closing QUIT has been noted.
    ASSERT_TRUE(WaitUntil([&] { return m_queue.GetFirstId() == -1; }));
    m_pMailer->Stop();
    const std::vector<Server::tagSESSION> sessions = server.Sessions();
    // The first mail may leave alone before the others are queued; the passes the later wakes
    // start find the queue empty and connect nowhere.
    ASSERT_LE(sessions.size(), 2u);
    EXPECT_EQ(Subjects(server.Mails()), (std::vector<std::string>{Encoded("one"), Encoded("two"), Encoded("three")}));
    for (const Server::tagSESSION& session : sessions) EXPECT_TRUE(session.bQuit);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(EMailTest, AMailQueuedDuringAPassGoesInThatPass)
{
    Server::tagOPTIONS options = Options();
    Server server(options);
    ASSERT_TRUE(Queue("first", server.Address()));
    ASSERT_TRUE(Queue("second", server.Address()));
    ASSERT_TRUE(server.WaitForMails(1));
    // Queued once the first mail has reached the server, when the sender may still be busy with
    // the second. At most two sessions in all shows that mails do not each get a connection of
    // their own.
    ASSERT_TRUE(Queue("third", server.Address()));
    ASSERT_TRUE(server.WaitForMails(3));
    m_pMailer->Stop();
    EXPECT_EQ(Subjects(server.Mails()), (std::vector<std::string>{Encoded("first"), Encoded("second"), Encoded("third")}));
    EXPECT_LE(server.Sessions().size(), 2u);
}

TEST_F(EMailTest, IncompleteOrUnsafeMailsAreRefusedAndNothingIsQueued)
{
    Server server(Options());
    // Every case starts from a mail that would be accepted and spoils one thing, so a refusal can
    // only be due to that. The addresses with a line break matter most: passed on as they are, the
    // rest of the text would reach the server as a command of its own.
    struct tagCASE {
        const char* what;
        std::function<void(tagQUEUED_MAIL&)> change;
    } const kCases[] = {
        {"no server", [](tagQUEUED_MAIL& m) { m.strSmtpServer.clear(); }},
        {"no To", [](tagQUEUED_MAIL& m) { m.strReceiver.clear(); }},
        {"only blanks in To", [](tagQUEUED_MAIL& m) { m.strReceiver = " ; "; }},
        {"neither subject nor body", [](tagQUEUED_MAIL& m) { m.strSubject.clear(), m.strContent.clear(); }},
        {"command in a recipient", [](tagQUEUED_MAIL& m) { m.strReceiver = "a@b>\r\nRCPT TO:<c@d"; }},
        {"command in a Bcc", [](tagQUEUED_MAIL& m) { m.strBcc = "ok@b;a@b>\r\nRCPT TO:<c@d"; }},
        {"sender not plain", [](tagQUEUED_MAIL& m) { m.strSender = "Me <me@example.com>"; }},
    };
    m_settings.strSmtp = server.Address();
    for (const tagCASE& c : kCases) {
        tagQUEUED_MAIL mail = Mailer().MailOfSettings("s", "b", false);
        c.change(mail);
        EXPECT_FALSE(Mailer().QueueMail(mail)) << c.what;
    }
    EXPECT_EQ(m_queue.GetFirstId(), -1);
    // Refused mails must not even cause a connection.
    EXPECT_EQ(server.Sessions().size(), 0u);
}

TEST_F(EMailTest, AServerThatRefusesIsRetriedAtHalfASecondThenDoubleAndGetsTheKeptMailsInOrder)
{
    EXPECT_EQ(CEmailThread::RetryDelay(1), 500u);
    EXPECT_EQ(CEmailThread::RetryDelay(2), 1000u);
    EXPECT_EQ(CEmailThread::RetryDelay(3), 2000u);
    // Doubling from 500 ms would make the twentieth wait 262144000 ms; the delay stops at 300000
    // ms, five minutes.
    EXPECT_EQ(CEmailThread::RetryDelay(20), 300000u);
    CTestTicks ticks;
    Server::tagOPTIONS options = Options();
    options.nRefuseFirst = 2;
    Server server(options);
    for (const char* subject : {"a", "b", "c"}) ASSERT_TRUE(Queue(subject, server.Address()));
    ASSERT_TRUE(server.WaitForSessions(1));
    // The clock stands still until the client has surely read the refusal and set its wait.
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    // For the 500 ms wait the clock goes 499 ms on, and a real pause gives the sender time to act
    // wrongly; no new session may appear. One more millisecond has to bring it. The same follows
    // with 999 and 1 for the second wait, after which the server has used up its two refusals and
    // takes the mails.
    for (const ULONGLONG wait : {500, 1000}) {
        const std::size_t before = server.Sessions().size();
        settle();
        CTestTicks::Advance(wait - 1);
        settle();
        EXPECT_EQ(server.Sessions().size(), before) << "retried before " << wait << " ms";
        CTestTicks::Advance(1);
        ASSERT_TRUE(server.WaitForSessions(before + 1));
    }
    ASSERT_TRUE(server.WaitForMails(3));
    EXPECT_EQ(Subjects(server.Mails()), (std::vector<std::string>{Encoded("a"), Encoded("b"), Encoded("c")}));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(EMailTest, AfterTheTenthFailureTheMailStaysMarkedAndIsReportedOnce)
{
    CTestTicks ticks;
    // Nothing is expected to listen on this port, so every try fails while connecting.
    ASSERT_TRUE(Queue("kept", "127.0.0.1:1"));
    ASSERT_TRUE(WaitUntil([&] {
        // Each look moves the clock by the longest wait there is, so whatever delay the sender has
        // set is over and the ten failures follow one another quickly.
        CTestTicks::Advance(CEmailThread::kLongestRetryMs);
        return !Reports().empty();
    }));
    // Five more jumps, each with real time for the thread to act, would bring out a second report
    // or another round of tries.
    for (int i = 0; i < 5; ++i) {
        CTestTicks::Advance(CEmailThread::kLongestRetryMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].strSubject, "kept");
    EXPECT_EQ(Reports()[0].strFailure, "Unable to connect to server");
    EXPECT_GT(m_queue.GetFirstId(), 0) << "the failed mail stays queued";
}

TEST_F(EMailTest, ALongChineseSubjectGoesToTheAcceptedRecipientAndTheRefusedOneIsReported)
{
    CFixedClock clock;
    clock.SetLocal(2026, 12, 28, 10, 0, 0);  // 02:00 UTC
    const std::string subject = "台積電(2330)價格突破季線且成交量放大三倍以上，請留意風險控管與停損設定";
    // Bare line feeds and a line holding a single dot, which in plain SMTP data would end the
    // mail. Both have to survive: the text arrives with full line breaks and the dot in place.
    const std::string body = "收盤價 580.5\n量增三倍\n.\n";
    // The mail has to look the same either way, base64 included, whether or not the server could
    // take 8-bit text.
    for (const bool offer8Bit : {true, false}) {
        SCOPED_TRACE(offer8Bit ? "the server offers 8BITMIME" : "the server offers no 8BITMIME");
        Server::tagOPTIONS options = Options();
        options.bOffer8BitMime = offer8Bit;
        options.refused = {"gone@example.com"};
        Server server(options);
        m_settings.strSmtp = server.Address();
        m_settings.strTo = "you@example.com; gone@example.com";
        ASSERT_TRUE(Mailer().QueueMail(Mailer().MailOfSettings(subject, body, false)));
        ASSERT_TRUE(server.WaitForMails(1));
        ASSERT_TRUE(WaitUntil([&] { return Reports().size() == 1; }));
        // The sender goes first, so its thread can add no report while the list is emptied without
        // the lock. The next round then starts with a mailer of its own.
        m_pMailer.reset();
        m_reports.clear();

        const Server::tagMAIL mail = server.Mails().at(0);
        // The refused address is missing among the accepted recipients, while the To field below
        // still names both: the header shows whom the mail was meant for.
        EXPECT_EQ(mail.recipients, std::vector<std::string>{"you@example.com"});
        const tagRECEIVED received(mail.strData);
        for (const std::string& line : received.lines) EXPECT_LE(line.size(), 76u) << line;
        EXPECT_EQ(received.Field("Date"), "Mon, 28 Dec 2026 02:00:00 +0000");
        const std::string id = received.Field("Message-ID");
        // One "<", 32 hex digits and the 13 characters of "@example.com>" make 46. The search from
        // position 1 must therefore stop at 33, where the sender's domain begins.
        EXPECT_EQ(id.size(), 46u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 1), 33u) << id;
        EXPECT_EQ(id.substr(33), "@example.com>") << id;
        EXPECT_EQ(received.Field("From"), "<me@example.com>");
        EXPECT_EQ(received.Field("To"), "<you@example.com>,\n<gone@example.com>");
        EXPECT_EQ(DecodedWords(received.Field("Subject")), subject);
        EXPECT_EQ(received.Field("MIME-Version"), "1.0");
        EXPECT_EQ(received.Field("Content-Type"), "text/plain; charset=UTF-8");
        EXPECT_EQ(received.Field("Content-Transfer-Encoding"), "base64");
        std::string decoded;
        for (std::size_t at = 0; at < received.strBody.size();) {
            const std::size_t end = received.strBody.find("\r\n", at);
            // A full line of 76 base64 characters holds 57 whole bytes, so the lines can be
            // decoded one by one; a character split between two lines is whole again once they are
            // joined.
            EXPECT_LE(end - at, 76u);
            decoded += DecodeBase64(received.strBody.substr(at, end - at));
            at = end + 2;
        }
        EXPECT_EQ(decoded, "收盤價 580.5\r\n量增三倍\r\n.\r\n");
    }
}

TEST_F(EMailTest, AMailEveryRecipientOfWhichIsRefusedIsReportedAtOnceAndNotTriedAgain)
{
    CTestTicks ticks;  // stands still: a retry would never come
    Server::tagOPTIONS options = Options();
    options.refused = {"you@example.com"};
    Server server(options);
    ASSERT_TRUE(Queue("nobody takes it", server.Address()));
    ASSERT_TRUE(WaitUntil([&] { return !Reports().empty(); }));
    EXPECT_EQ(Reports()[0].strFailure, "550:SMTP server error");
    EXPECT_EQ(Reports()[0].strRefused, "收件人被拒絕: you@example.com (550)");
    // Waited for, because the report may arrive before the mail is taken off the queue. This is
    // the difference to a server that cannot be reached, where the mail stays.
    EXPECT_TRUE(WaitUntil([&] { return m_queue.GetFirstId() == -1; })) << "the refused mail is deleted";
    // Far enough for a retry of any delay. Still one session and one report show that the refusal
    // was taken as final.
    CTestTicks::Advance(CEmailThread::kLongestRetryMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Sessions().size(), 1u);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(EMailTest, TwoServersTwoConnections)
{
    Server one(Options()), two(Options());
    m_settings.strSmtp = one.Address();
    tagQUEUED_MAIL a = Mailer().MailOfSettings("to one", "b", false);
    // A copy that differs in server and subject only, so the server named in the mail itself
    // decides where it goes, not the one in the settings.
    tagQUEUED_MAIL b = a;
    b.strSmtpServer = two.Address();
    b.strSubject = "to two";
    ASSERT_TRUE(Mailer().QueueMail(a));
    ASSERT_TRUE(Mailer().QueueMail(b));
    ASSERT_TRUE(one.WaitForMails(1));
    ASSERT_TRUE(two.WaitForMails(1));
    EXPECT_EQ(Subjects(one.Mails()), std::vector<std::string>{Encoded("to one")});
    EXPECT_EQ(Subjects(two.Mails()), std::vector<std::string>{Encoded("to two")});
}

TEST_F(EMailTest, StopEndsTheWaitOnASilentServerSoon)
{
    Server::tagOPTIONS options = Options();
    options.bSilentOnMail = true;
    Server server(options);
    ASSERT_TRUE(Queue("never answered", server.Address()));
    ASSERT_TRUE(server.WaitForSessions(1));
    // Gives the sender time to get past the greeting and into the wait for the answer to its mail
    // command, which is the wait Stop has to break off.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    m_pMailer->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(EMailTest, TheWaitingSenderHearsTheOutcomeOnce)
{
    Server server(Options());
    m_settings.strSmtp = server.Address();
    // The last argument marks a mail whose sender waits for the outcome. Success is reported too,
    // with an empty failure, while the other tests expect no report for a mail that went out.
    ASSERT_TRUE(Mailer().QueueMail(Mailer().MailOfSettings("test", "b", true)));
    tagQUEUED_MAIL bad = Mailer().MailOfSettings("test to nowhere", "b", true);
    bad.strSmtpServer = "127.0.0.1:1";
    ASSERT_TRUE(Mailer().QueueMail(bad));
    ASSERT_TRUE(WaitUntil([&] { return Reports().size() == 2; }));
    EXPECT_EQ(Reports()[0].strSubject, "test");
    EXPECT_EQ(Reports()[0].strFailure, "");
    // Reported after the first failure: ten tries would need nine waits of 255.5 seconds in all,
    // far more than WaitUntil allows. The failed mail also leaves the queue, unlike one nobody
    // waits for.
    EXPECT_EQ(Reports()[1].strFailure, "Unable to connect to server");
    EXPECT_TRUE(WaitUntil([&] { return m_queue.GetFirstId() == -1; }));
}

TEST_F(EMailTest, AFormulaMailOfOneBarAndTextGoesOnceAlsoAfterARestart)
{
    CFixedClock clock;
    clock.SetLocal(2026, 12, 28, 10, 0, 0);
    Server server(Options());
    m_settings.strSmtp = server.Address();
    const time32_t bar = LocalTime(2026, 12, 28, 9, 0, 0);
    const time32_t sameDay = LocalTime(2026, 12, 28, 13, 0, 0);
    const time32_t nextDay = LocalTime(2026, 12, 29, 9, 0, 0);
    struct tagCASE {
        const char* what;
        std::string subject;
        int fmlType;
        const char* fml;
        time32_t barTime;
        int period;
        bool queued;
    } const kCases[] = {
        {"first", "price up", 1, "MA", bar, 8, true},
        {"same bar and text", "price up", 1, "MA", bar, 8, false},
        {"same day bar", "price up", 1, "MA", sameDay, 8, false},
        {"one character", "price up!", 1, "MA", bar, 8, true},
        {"another bar period", "price up", 1, "MA", nextDay, 8, true},
        {"another formula", "price up", 1, "KD", bar, 8, true},
        {"another formula type", "price up", 2, "MA", bar, 8, true},
        {"another data period", "price up", 1, "MA", bar, 9, true},
    };
    for (const tagCASE& c : kCases)
        EXPECT_EQ(Mailer().SendAlertMail(c.subject, "TW2330", "TW2330", c.fmlType, c.fml, c.barTime, c.period, false), c.queued)
            << c.what;
    // The mailer must be gone before the queue it works on is opened anew. Opening the same file
    // again stands for a restart, so the refusal below can only come from what was written to
    // disk.
    m_pMailer.reset();
    std::string error;
    ASSERT_TRUE(m_queue.Open(m_dir.Path() + "/email.db", error));
    EXPECT_FALSE(Mailer().SendAlertMail("price up", "TW2330", "TW2330", 1, "MA", bar, 8, false)) << "after a restart";
    EXPECT_TRUE(Mailer().SendAlertMail("price up", "TW2330", "TW1101", 1, "MA", bar, 8, false)) << "another security";
}

TEST_F(EMailTest, ARefusedFormulaMailLeavesNoTraceSoItGoesOnceTheSettingsAreMended)
{
    Server server(Options());
    // Without a receiver the mail is refused. Had that call left its mark, the identical one after
    // the address is filled in would be turned away as a repeat.
    m_settings.strTo.clear();
    m_settings.strSmtp = server.Address();
    EXPECT_FALSE(Mailer().SendAlertMail("s", "b", "TW2330", 0, "MA", 1767000000, 8, false));
    m_settings.strTo = "you@example.com";
    EXPECT_TRUE(Mailer().SendAlertMail("s", "b", "TW2330", 0, "MA", 1767000000, 8, false));
    EXPECT_TRUE(server.WaitForMails(1));
}

}  // namespace
