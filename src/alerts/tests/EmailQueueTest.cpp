/*
 * Checks a mail queue and a sending history that share one SQLite file, each test in a temporary
 * folder of its own. The tests drive CEmailQueue through its calls, then look at the file from
 * outside, either over a second connection (Sql) or as raw bytes (ReadAll). The fixture does not
 * open the queue itself: a test calls Open when it is ready, so it can first put an older or an
 * unusable file in place. Logins take a separate path from the rest of a mail, staying with the
 * queue object while the texts go to the file.
 */
#include "alerts/EmailQueue.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on the file as another program would, outside the store.
std::string Sql(const std::string& path, const std::string& sql)
{
    // A connection of its own, which also creates the file if there is none. In the result each
    // column ends with "|" and each row with a line feed, and NULL reads as empty text, so one row
    // of two empty columns gives "||\n".
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string out;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* text, int columns, char** values, char**) {
            auto& result = *static_cast<std::string*>(text);
            for (int i = 0; i < columns; ++i) result += std::string(values[i] ? values[i] : "") + "|";
            result += "\n";
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

// Account and password are striking words that occur in no other field, so a search of the file's
// bytes for them is conclusive. Cc and Bcc stay empty unless a test sets them.
tagQUEUED_MAIL Mail(const std::string& subject)
{
    tagQUEUED_MAIL mail;
    mail.strSubject = subject;
    mail.strContent = "body of " + subject;
    mail.strSmtpServer = "mail.example.com";
    mail.strSender = "me@example.com";
    mail.strReceiver = "you@example.com";
    mail.strAccount = "account-name";
    mail.strPwd = "pa55-secret";
    mail.nSmtpNeedAuth = 1;
    return mail;
}

class EmailQueueTest : public testing::Test {
protected:
    std::string File() const { return m_dir.Path() + "/email.db"; }
    // Returns void because ASSERT_TRUE can only be used in such a function.
    void Open()
    {
        std::string error;
        ASSERT_TRUE(m_queue.Open(File(), error)) << error;
    }

    // Declared before the queue, so the queue is destroyed first and does not outlive its folder
    // object.
    CTestFolder m_dir;
    CEmailQueue m_queue;
};

TEST_F(EmailQueueTest, NewFileHoldsTheThreeTablesAsCreatedAndVersionOneForItsOwnerOnly)
{
    Open();
    m_queue.Close();
    // SQLite keeps a statement as given, only its first two words in capitals.
    const auto kept = [](const char* sql) { return "CREATE TABLE" + std::string(sql).substr(12) + "|\n"; };
    // substr(12) cuts off the 12 characters of "create table", which SQLite stores in capitals.
    // Ordering by rowid gives the tables in the order they were created.
    EXPECT_EQ(Sql(File(), "select sql from sqlite_master where type='table' order by rowid"),
              kept(CEmailQueue::kCreateConfig) + kept(CEmailQueue::kCreateQueue) + kept(CEmailQueue::kCreateHistory));
    EXPECT_EQ(Sql(File(), "select version from config"), "1|\n");
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    // The mask leaves only the permission bits: reading and writing for the owner, nothing for
    // group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(EmailQueueTest, VersionZeroIsRaisedToOne)
{
    // An older file with nothing but the config table. Open has to raise the version and also add
    // the tables that are not there yet.
    Sql(File(), std::string(CEmailQueue::kCreateConfig) + "; insert into config values(0);");
    Open();
    m_queue.Close();
    EXPECT_EQ(Sql(File(), "select version from config"), "1|\n");
    EXPECT_EQ(Sql(File(), "select count(*) from sqlite_master where name='emailHis'"), "1|\n");
}

TEST_F(EmailQueueTest, TextsComeBackAsTheyWentInAndLoginsNeverReachTheFile)
{
    Open();
    // Quotes, a semicolon and $ names would end or alter a statement if the text were pasted into
    // it, so they must come back unchanged.
    tagQUEUED_MAIL mail = Mail("it's $account; drop table emailQueue");
    mail.strContent = "line 1\r\n'quoted' $pwd\r\n";
    mail.strCc = "c@example.com";
    mail.strBcc = "b@example.com";
    const int id = m_queue.Enqueue(mail);
    ASSERT_GT(id, 0);
    tagQUEUED_MAIL back;
    ASSERT_TRUE(m_queue.ReadById(id, back));
    EXPECT_EQ(back.strSubject, mail.strSubject);
    EXPECT_EQ(back.strContent, mail.strContent);
    EXPECT_EQ(back.strSmtpServer, mail.strSmtpServer);
    EXPECT_EQ(back.strSender, mail.strSender);
    EXPECT_EQ(back.strReceiver, mail.strReceiver);
    EXPECT_EQ(back.strCc, mail.strCc);
    EXPECT_EQ(back.strBcc, mail.strBcc);
    EXPECT_EQ(back.nSmtpNeedAuth, 1);
    // The login is read back although its columns in the file are empty: the queue object keeps it
    // in memory, under the mail's id.
    EXPECT_EQ(back.strAccount, "account-name");
    EXPECT_EQ(back.strPwd, "pa55-secret");
    EXPECT_EQ(Sql(File(), "select account, pwd from emailQueue"), "||\n");
    m_queue.Close();
    // Searching the whole file after Close also covers places that a query does not show.
    const std::string bytes = ReadAll(File());
    EXPECT_EQ(bytes.find("pa55-secret"), std::string::npos);
    EXPECT_EQ(bytes.find("account-name"), std::string::npos);
}

TEST_F(EmailQueueTest, IdsRiseAndAreWalkedInOrderThenZeroAndMinusOneWhenEmpty)
{
    Open();
    EXPECT_EQ(m_queue.GetFirstId(), -1);
    const int a = m_queue.Enqueue(Mail("a")), b = m_queue.Enqueue(Mail("b")), c = m_queue.Enqueue(Mail("c"));
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(m_queue.GetFirstId(), a);
    EXPECT_EQ(m_queue.GetNextId(a), b);
    EXPECT_EQ(m_queue.GetNextId(b), c);
    // Two different ends: 0 after the last mail while the queue still holds some, -1 when it holds
    // none, even if the id asked about has just been deleted.
    EXPECT_EQ(m_queue.GetNextId(c), 0);
    tagQUEUED_MAIL none;
    EXPECT_FALSE(m_queue.ReadById(0, none));
    for (int id : {a, b, c}) m_queue.DeleteById(id);
    EXPECT_EQ(m_queue.GetFirstId(), -1);
    EXPECT_EQ(m_queue.GetNextId(a), -1);
}

TEST_F(EmailQueueTest, MailsOfAnEarlierRunAreDroppedAtOpenAndCounted)
{
    Open();
    m_queue.Enqueue(Mail("a"));
    m_queue.Enqueue(Mail("b"));
    m_queue.Close();
    // A second object on the same file plays the next run. Both mails are gone after Open, and
    // their number is kept for the caller.
    CEmailQueue next;
    std::string error;
    ASSERT_TRUE(next.Open(File(), error));
    EXPECT_EQ(next.DroppedAtOpen(), 2);
    EXPECT_EQ(next.GetFirstId(), -1);
}

TEST_F(EmailQueueTest, HistoryKeepsTodayOnlyAndLoadsInOrder)
{
    CFixedClock clock;
    clock.SetLocal(2026, 12, 28, 10, 0, 0);
    Open();
    const EMAIL_LOG yesterday{"TW2330", 1, "old", 8, LocalTime(2026, 12, 27, 13, 30, 0), "c0"};
    // Midnight exactly is the earliest moment that counts as today, so this entry stays while the
    // one from 13:30 the day before goes.
    const EMAIL_LOG morning{"TW2330", 2, "it's", 5, LocalTime(2026, 12, 28, 0, 0, 0), "c1"};
    const EMAIL_LOG later{"TW1101", 0, "$label", 8, LocalTime(2026, 12, 28, 9, 5, 0), "c2"};
    for (const EMAIL_LOG& log : {yesterday, morning, later}) m_queue.AddHistory(log);
    std::vector<EMAIL_LOG> logs;
    ASSERT_TRUE(m_queue.LoadHistory(logs));
    ASSERT_EQ(logs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const EMAIL_LOG& want = i == 0 ? morning : later;
        EXPECT_EQ(logs[i].strLabel, want.strLabel);
        EXPECT_EQ(logs[i].nFmlType, want.nFmlType);
        EXPECT_EQ(logs[i].strFmlName, want.strFmlName);
        EXPECT_EQ(logs[i].nDataPeriod, want.nDataPeriod);
        EXPECT_EQ(logs[i].kLineTime, want.kLineTime);
        EXPECT_EQ(logs[i].strChecksum, want.strChecksum);
    }
    m_queue.Close();
    // Two rows in the file itself: the old entry is not merely filtered out when loading.
    EXPECT_EQ(Sql(File(), "select count(*) from emailHis"), "2|\n");
}

TEST_F(EmailQueueTest, AFileThatIsNoDatabaseFailsToOpenAndIsLeftAlone)
{
    {
        std::ofstream out(File(), std::ios::binary);
        out << "not a database, but the user's bytes";
    }
    std::string error;
    EXPECT_FALSE(m_queue.Open(File(), error));
    EXPECT_FALSE(error.empty());
    // After a failed Open the calls answer -1 as they do for an empty queue, and the user's bytes
    // stay untouched.
    EXPECT_EQ(m_queue.Enqueue(Mail("a")), -1);
    EXPECT_EQ(m_queue.GetFirstId(), -1);
    EXPECT_EQ(ReadAll(File()), "not a database, but the user's bytes");
}

}  // namespace
