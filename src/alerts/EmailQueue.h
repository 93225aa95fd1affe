// CEmailQueue: the e-mail queue store "email.db" (SQLite 3, readable by its owner only): the
// mails waiting for the sender thread (emailQueue) and today's formula mails (emailHis). Logins
// never reach the file: a row keeps empty account and pwd, and each row's login stays in this
// object's memory by row id. Every operation holds the store's lock, so the producers and the
// sender thread share one object.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "alerts/EmailLog.h"
#include "alerts/QueuedMail.h"
#include "foundation/SqliteDatabase.h"

class CEmailQueue {
public:
    static constexpr const char* kFileName = "email.db";
    static constexpr int kVersion = 1;
    static constexpr const char* kCreateConfig = "create table config( version INTEGER )";
    static constexpr const char* kCreateQueue =
        "create table emailQueue(id integer PRIMARY KEY,account varchar(80),pwd varchar(80),"
        "smtp_need_auth integer,smtpServer varchar(80),sender varchar(80),reciver varchar(80),"
        "cc varchar(80),bcc varchar(80),subject varchar(80),content varchar(80))";
    static constexpr const char* kCreateHistory =
        "create table emailHis(id integer primary key,dataPeriod integer,kLineTime integer,"
        "label varchar(22),fmlType integer,fmlName varchar(30),checksum varchar(8))";

    CEmailQueue() = default;
    CEmailQueue(const CEmailQueue&) = delete;
    CEmailQueue& operator=(const CEmailQueue&) = delete;

    // Opens (or makes) the file, brings its tables to the current version and empties the
    // queue: mails of an earlier run are not sent. False with the reason in error.
    bool Open(const std::string& path, std::string& error);
    void Close();
    // How many rows the last Open dropped.
    int DroppedAtOpen() const { return m_nDroppedAtOpen; }

    // The new row's id; -1 when it could not be stored.
    int Enqueue(const tagQUEUED_MAIL& mail);
    // The smallest id; -1 when the queue is empty or cannot be read.
    int GetFirstId();
    // The smallest id above id; 0 when there is none, -1 when the queue is empty or unreadable.
    int GetNextId(int id);
    bool ReadById(int id, tagQUEUED_MAIL& mail);
    void DeleteById(int id);
    void ClearQueue();

    void AddHistory(const EMAIL_LOG& log);
    // Drops the history of earlier days, then reads today's; false when it cannot be read.
    bool LoadHistory(std::vector<EMAIL_LOG>& logs);

    std::string LastError();

private:
    bool Run(const std::string& sql);
    bool QueryInt(const std::string& sql, int& value);
    bool HasTable(const char* name);
    bool CreateTables();
    int CountRows();

    std::mutex m_lock;
    CSqliteDatabase m_db;
    std::string m_strError;
    std::map<int, tagQUEUED_MAIL> m_logins;  // account, pwd and show result of each row
    int m_nDroppedAtOpen = 0;
};

// The program's store, opened by the mail sender's start-up step.
CEmailQueue& GetEmailQueue();
