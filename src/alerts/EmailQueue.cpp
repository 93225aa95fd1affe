/*
 * Keeps waiting mails and the formula-mail history in SQLite, with the logins in a map beside it.
 * A mail goes in through Enqueue, is reached by GetFirstId and GetNextId, put together again by
 * ReadById and removed by DeleteById; its row and its login share one id. The public operations
 * here take m_lock and then call private helpers that expect it held. Open has to come first,
 * since it makes the tables the others use.
 */
#include "alerts/EmailQueue.h"

#include <ctime>

#include "foundation/SqliteResultSet.h"
#include "foundation/SqliteRow.h"

namespace {

// A null text becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string Text(const CSqliteRow& row, int column)
{
    const CSqliteField field = row.GetField(column);  // owns the text
    const char* text = field.GetText();
    return text ? text : "";
}

time32_t StartOfToday()
{
    std::tm local{};
    if (!LocalTime32(Time32Now(), &local)) return 0;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Leaves it to the conversion to find out whether daylight saving applies at midnight, which
    // can differ from now on the day of a change.
    local.tm_isdst = -1;
    return MkTime32(&local);
}

}  // namespace

bool CEmailQueue::Open(const std::string& path, std::string& error)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_logins.clear();
    if (!m_db.Open(path, error)) return false;
    if (!CreateTables()) {
        error = m_strError;
        return false;
    }
    // Counted before the rows go. Rows of an earlier run have no login any more, since logins live
    // only in this object's memory.
    m_nDroppedAtOpen = CountRows();
    Run("delete from emailQueue");
    return true;
}

void CEmailQueue::Close()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_db.Close();
    m_logins.clear();
}

// Makes the tables that are missing and raises an older version number; a newer one is left as it
// is. Like the other private helpers it takes no lock: m_lock is not recursive, so locking it
// again under Open would hang.
bool CEmailQueue::CreateTables()
{
    if (!HasTable("config")) {
        if (!Run(kCreateConfig) || !Run("insert into config values(" + std::to_string(kVersion) + ")")) return false;
    } else {
        int version = 0;
        if (!QueryInt("select version from config", version)) return false;
        if (version < kVersion && !Run("update config set version = " + std::to_string(kVersion))) return false;
    }
    return (HasTable("emailQueue") || Run(kCreateQueue)) && (HasTable("emailHis") || Run(kCreateHistory));
}

bool CEmailQueue::HasTable(const char* name)
{
    int count = 0;
    m_db.Param("name") = name;
    return QueryInt("select count(*) from sqlite_master where type='table' and name=$name", count) && count > 0;
}

int CEmailQueue::CountRows()
{
    int count = 0;
    return QueryInt("select count(*) from emailQueue", count) ? count : 0;
}

bool CEmailQueue::Run(const std::string& sql) { return m_db.ExecSQL(sql, m_strError); }

// False means that the query failed, with the reason in m_strError; a result without rows succeeds
// with 0.
bool CEmailQueue::QueryInt(const std::string& sql, int& value)
{
    CSqliteResultSet result;
    CSqliteRow row;
    if (!m_db.Query(result, sql, m_strError)) return false;
    value = result.MoveNext(row) ? row.GetField(0).AsInt() : 0;
    return true;
}

int CEmailQueue::Enqueue(const tagQUEUED_MAIL& mail)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // The values are bound as parameters, so a quote in a subject or body cannot break the
    // statement. Account and password are bound empty to keep the login out of the file.
    m_db.Param("account") = "";
    m_db.Param("pwd") = "";
    m_db.Param("smtpNeedAuth") = std::to_string(mail.nSmtpNeedAuth);
    m_db.Param("smtpServer") = mail.strSmtpServer;
    m_db.Param("sender") = mail.strSender;
    m_db.Param("reciever") = mail.strReceiver;
    m_db.Param("cc") = mail.strCc;
    m_db.Param("bcc") = mail.strBcc;
    m_db.Param("subject") = mail.strSubject;
    m_db.Param("content") = mail.strContent;
    if (!Run("insert into emailQueue values(NULL,$account,$pwd,$smtpNeedAuth,$smtpServer,$sender,$reciever,$cc,$bcc,"
             "$subject,$content)"))
        return -1;
    // Read under the same lock as the insert, so another producer's row cannot come between.
    // SQLite chose the id because the insert passes NULL for it.
    const int id = static_cast<int>(m_db.LastInsertRowId());
    tagQUEUED_MAIL& kept = m_logins[id];
    kept.strAccount = mail.strAccount;
    kept.strPwd = mail.strPwd;
    kept.bShowResult = mail.bShowResult;
    return id;
}

int CEmailQueue::GetFirstId()
{
    std::lock_guard<std::mutex> hold(m_lock);
    int count = 0, id = 0;
    // The count tells an empty queue apart, since min(id) over no rows still returns one row,
    // holding NULL.
    if (!QueryInt("select count(*) from emailQueue", count) || count <= 0) return -1;
    return QueryInt("select min(id) from emailQueue", id) ? id : -1;
}

// The row with the given id need not exist any more, so the sender can delete a mail and go on
// from its id. With rows 3, 5 and 9, an id of 5 gives 9, and 9 gives 0.
int CEmailQueue::GetNextId(int id)
{
    std::lock_guard<std::mutex> hold(m_lock);
    int count = 0, next = 0;
    if (!QueryInt("select count(*) from emailQueue", count) || count <= 0) return -1;
    m_db.Param("id") = std::to_string(id);
    return QueryInt("select min(id) from emailQueue where id>$id", next) ? next : -1;
}

bool CEmailQueue::ReadById(int id, tagQUEUED_MAIL& mail)
{
    std::lock_guard<std::mutex> hold(m_lock);
    CSqliteResultSet result;
    CSqliteRow row;
    m_db.Param("id") = std::to_string(id);
    if (!m_db.Query(result, "select * from emailQueue where id=$id", m_strError) || !result.MoveNext(row)) return false;
    const auto login = m_logins.find(id);
    // The login comes first because this assignment replaces the whole mail; the row's columns are
    // then laid over it. Their numbers follow the order in kCreateQueue, where 1 and 2 are the
    // empty account and password.
    mail = login != m_logins.end() ? login->second : tagQUEUED_MAIL{};
    mail.nSmtpNeedAuth = row.GetField(3).AsInt();
    mail.strSmtpServer = Text(row, 4);
    mail.strSender = Text(row, 5);
    mail.strReceiver = Text(row, 6);
    mail.strCc = Text(row, 7);
    mail.strBcc = Text(row, 8);
    mail.strSubject = Text(row, 9);
    mail.strContent = Text(row, 10);
    return true;
}

void CEmailQueue::DeleteById(int id)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_db.Param("id") = std::to_string(id);
    Run("delete from emailQueue where id=$id");
    // The login must go with its row: SQLite may give the id out again. If 7 was the highest id
    // and is deleted, the next insert can get 7.
    m_logins.erase(id);
}

void CEmailQueue::ClearQueue()
{
    std::lock_guard<std::mutex> hold(m_lock);
    Run("delete from emailQueue");
    m_logins.clear();
}

void CEmailQueue::AddHistory(const EMAIL_LOG& log)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_db.Param("dataPeriod") = std::to_string(log.nDataPeriod);
    m_db.Param("kLineTime") = std::to_string(log.kLineTime);
    m_db.Param("label") = log.strLabel;
    m_db.Param("fmlType") = std::to_string(log.nFmlType);
    m_db.Param("fmlName") = log.strFmlName;
    m_db.Param("checksum") = log.strChecksum;
    Run("insert into emailHis values( NULL, $dataPeriod, $kLineTime, $label, $fmlType, $fmlName, $checksum )");
}

bool CEmailQueue::LoadHistory(std::vector<EMAIL_LOG>& logs)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Compared with the signal bar's time, not with the time of queueing: a mail queued today for
    // yesterday's bar is dropped here.
    m_db.Param("kLineTime") = std::to_string(StartOfToday());
    Run("delete from emailHis where kLineTime<$kLineTime");
    CSqliteResultSet result;
    CSqliteRow row;
    if (!m_db.Query(result, "select * from emailHis order by id", m_strError)) return false;
    // Emptied only after the query has succeeded, so a failure leaves the caller's list as it was.
    logs.clear();
    while (result.MoveNext(row)) {
        EMAIL_LOG log;
        log.nDataPeriod = row.GetField(1).AsInt();
        log.kLineTime = row.GetField(2).AsInt();
        log.strLabel = Text(row, 3);
        log.nFmlType = row.GetField(4).AsInt();
        log.strFmlName = Text(row, 5);
        log.strChecksum = Text(row, 6);
        logs.push_back(log);
    }
    return true;
}

std::string CEmailQueue::LastError()
{
    // Returns a copy made under the lock, since another thread's operation may be rewriting the
    // text.
    std::lock_guard<std::mutex> hold(m_lock);
    return m_strError;
}

CEmailQueue& GetEmailQueue()
{
    // Made on the first call; C++ guarantees one construction even when several threads call at
    // once.
    static CEmailQueue queue;
    return queue;
}
