/*
 * Keeps conditional orders in step between three places: the commands table of the database, the
 * held objects with their indexes, and the rows of the command table. A save goes to the database
 * first, and memory follows only when the statement succeeded. StoreCommand and LoadActiveCommands
 * both bring new orders in through AddCommand, which alone fills the indexes. Statement parameters
 * are set by name on the shared m_db before the statement runs, so the lock has to cover the
 * binding and the execution together. The last functions are helpers that log a failed statement
 * and wrap work in a transaction.
 */
#include "trading/orderlink/TCManager.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <tuple>

#include "foundation/DebugOutput.h"
#include "foundation/NumberText.h"
#include "foundation/SqliteResultSet.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/TcFields.h"
#include "trading/orderlink/TradeCommandTable.h"

IMPLEMENT_DYNAMIC(CTCManager, CObject)

namespace {

// Every column of commands but idx, in the table's order, bound by the name of its column.
constexpr const char* kCommandValues =
    "$companyID,$clientID,$jysdm,$label,$command,$action,$wtjg,$wtsl,$dynaIndex,$cmpDirect,$trigerPrice,"
    "$productDay,$sourceHtxh,$execHtxh,$stat,$jybm)";

bool PriceBefore(const CTradeCommand* held, const std::string& label)
{
    return held->label < label;
}

void LogFailure(const char* operation, const std::string& error)
{
    OutputDebugLine(std::string("error CTCManager::") + operation + ": " + error);
}

// The local time of the day "YYYYMMDD" at the clock time; -1 for a text that is no date or a
// time outside 1970..2038.
time32_t LocalTimeOfDay(const std::string& day, int hour, int minute, int second)
{
    // The check has to come before std::stoi, which throws on text without a number. The unsigned
    // char matters too, as isdigit is undefined for negative values.
    if (day.size() != 8 || !std::all_of(day.begin(), day.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    std::tm tm{};
    tm.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(day.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(day.substr(6, 2));
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets the library decide whether daylight saving time applies on that day.
    tm.tm_isdst = -1;
    const int month = tm.tm_mon;
    const time32_t time = MkTime32(&tm);
    // For "20230431" tm_mon goes in as 3 and comes back as 4, so the result is -1; month 13 goes
    // in as 12, comes back as 0 and is refused alike.
    return tm.tm_mon == month ? time : -1;  // a day the month lacks rolls into the next
}

using FollowKey = std::tuple<const std::string&, int>;

// Orders by source number as text, then by idx, so the commands following one order stand side by
// side. As text, "-10" comes before "-9". The key refers to the caller's string and must not
// outlive it.
bool FollowBefore(const CTradeCommand* held, const FollowKey& key)
{
    return FollowKey(held->sourceHtxh, held->idx) < key;
}

}  // namespace

CTCManager::CTCManager(CTradeCommandTable& table) : m_table(table) {}

CTCManager::~CTCManager()
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Close();
}

CCriticalSection& CTCManager::GetLock() const
{
    return m_table.GetLock();
}

int CTCManager::AddCommand(std::unique_ptr<CTradeCommand> command)
{
    if (!command)
        return 0;
    CSingleLock lock(&GetLock(), TRUE);
    // The plain pointer is taken before the move empties the unique_ptr. It stays valid in the
    // indexes because growth of m_commands moves the owning pointers, not the commands.
    CTradeCommand* held = command.get();
    if (held->command == TC_FOLLOW_FILL) {
        auto at = std::lower_bound(m_followCommands.begin(), m_followCommands.end(),
                                   FollowKey(held->sourceHtxh, held->idx), FollowBefore);
        m_followCommands.insert(at, held);
    } else {
        // The lower bound puts a new command ahead of those already held with the same label.
        auto at = std::lower_bound(m_priceCommands.begin(), m_priceCommands.end(), held->label, PriceBefore);
        m_priceCommands.insert(at, held);
    }
    m_byIdx[held->idx] = held;
    m_commands.push_back(std::move(command));
    return m_table.Add(*held);
}

CTradeCommand* CTCManager::FindCommand(int idx) const
{
    CSingleLock lock(&GetLock(), TRUE);
    auto found = m_byIdx.find(idx);
    return found == m_byIdx.end() ? nullptr : found->second;
}

int CTCManager::LowerBoundByLabel(const std::string& label) const
{
    CSingleLock lock(&GetLock(), TRUE);
    auto at = std::lower_bound(m_priceCommands.begin(), m_priceCommands.end(), label, PriceBefore);
    return static_cast<int>(at - m_priceCommands.begin());
}

int CTCManager::LowerBoundBySource(const std::string& sourceHtxh) const
{
    CSingleLock lock(&GetLock(), TRUE);
    // Idx 0 sorts before the positive ids of stored commands, so the search lands on the first one
    // of the number. With (A,5), (A,9), (B,2) held, A gives 0 and B gives 2; a number beyond them
    // all gives 3, the list's size.
    auto at = std::lower_bound(m_followCommands.begin(), m_followCommands.end(), FollowKey(sourceHtxh, 0),
                               FollowBefore);
    return static_cast<int>(at - m_followCommands.begin());
}

void CTCManager::LoadCommands(const std::string& companyID, const std::string& clientID,
                              const std::string& productDay, std::vector<CTradeCommand>& commands)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("productDay") = productDay;
    std::string clause = "companyID=$companyID and clientID=$clientID";
    if (!productDay.empty())
        clause += " and productDay=$productDay";
    LoadCommandsWhere(clause, commands);
}

void CTCManager::LoadActiveCommands()
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("productDay") = Today();
    std::vector<CTradeCommand> stored;
    LoadCommandsWhere("stat!='2' and stat!='4' and stat!='5' and stat!='6' and productDay=$productDay", stored);
    for (const CTradeCommand& command : stored) {
        // Taken in twice, a command would fire twice.
        if (!FindCommand(command.idx))
            AddCommand(std::make_unique<CTradeCommand>(command));
    }
}

void CTCManager::LoadCommandsWhere(const std::string& clause, std::vector<CTradeCommand>& commands)
{
    // Cleared before the query runs, so a failed query gives an empty list.
    commands.clear();
    CSqliteResultSet rows;
    std::string error;
    if (!m_db.Query(rows, "select * from commands where " + clause, error))
        return;
    CSqliteRow row;
    row.SetKeepNull(false);
    while (rows.MoveNext(row)) {
        CTradeCommand command;
        ReadCommand(row, 0, command);
        commands.push_back(command);
    }
}

// Columns are read by position, so their order must match the table and kCommandValues. A row with
// one column in front, like the timeStamp that ArchiveCommand writes, needs firstColumn 1.
void CTCManager::ReadCommand(const CSqliteRow& row, int firstColumn, CTradeCommand& command)
{
    const auto field = [&](int column) { return row.GetField(firstColumn + column); };
    const auto text = [&](int column) { return ReadFieldText(row, firstColumn + column); };
    command.idx = static_cast<int>(field(0).AsULong());
    command.companyID = text(1);
    command.clientID = text(2);
    command.jysdm = text(3);
    command.label = text(4);
    command.command = field(5).AsInt();
    command.action = field(6).AsInt();
    command.wtjg = field(7).AsFloat();
    command.wtsl = static_cast<int>(field(8).AsLong());
    command.dynaIndex = field(9).AsInt();
    command.cmpDirect = field(10).AsInt();
    command.trigerPrice = field(11).AsFloat();
    command.productDay = text(12);
    command.sourceHtxh = text(13);
    command.execHtxh = text(14);
    command.stat = field(15).AsInt();
    command.jybm = text(16);
}

int CTCManager::SaveCommand(CTradeCommand& command)
{
    // A failed statement and a change to a held command both come out as -1; SaveCommandChange
    // asks StoreCommand itself because it must tell them apart.
    return StoreCommand(command).value_or(-1);
}

bool CTCManager::SaveCommandChange(CTradeCommand& command, int shownStat)
{
    CSingleLock lock(&GetLock(), TRUE);
    // The state is compared and the change stored under one hold of the lock, so no other holder
    // can move the command on in between. A command that is not held has no state to compare and
    // is simply stored.
    if (const CTradeCommand* held = FindCommand(command.idx); held && held->stat != shownStat) {
        m_table.Update(*held);
        return false;
    }
    return StoreCommand(command).has_value();
}

void CTCManager::BindCommand(const CTradeCommand& command)
{
    m_db.Param("idx") = std::to_string(command.idx);
    m_db.Param("companyID") = command.companyID;
    m_db.Param("clientID") = command.clientID;
    m_db.Param("jysdm") = command.jysdm;
    m_db.Param("label") = command.label;
    m_db.Param("command") = std::to_string(command.command);
    m_db.Param("action") = std::to_string(command.action);
    // Prices are stored as whole numbers.
    m_db.Param("wtjg") = FormatDoubleDec(command.wtjg, 0);
    m_db.Param("wtsl") = std::to_string(command.wtsl);
    m_db.Param("dynaIndex") = std::to_string(command.dynaIndex);
    m_db.Param("cmpDirect") = std::to_string(command.cmpDirect);
    m_db.Param("trigerPrice") = FormatDoubleDec(command.trigerPrice, 0);
    m_db.Param("productDay") = command.productDay;
    m_db.Param("sourceHtxh") = command.sourceHtxh;
    m_db.Param("execHtxh") = command.execHtxh;
    m_db.Param("stat") = std::to_string(command.stat);
    m_db.Param("jybm") = command.jybm;
}

std::optional<int> CTCManager::StoreCommand(CTradeCommand& command)
{
    CSingleLock lock(&GetLock(), TRUE);
    const bool isNew = command.idx == CTradeCommand::kNotStored;
    if (isNew)
        command.productDay = Today();
    BindCommand(command);
    std::string error;
    // NULL lets SQLite assign the id of a new row, and the bound idx of -1 goes unused; $idx makes
    // the replace overwrite the row that carries it.
    const std::string id = isNew ? "NULL," : "$idx,";
    if (!m_db.ExecSQL("replace into commands values (" + id + kCommandValues, error))
        return std::nullopt;
    // Must be read before another insert on this connection changes it.
    if (isNew)
        command.idx = static_cast<int>(m_db.LastInsertRowId());
    // A held command is overwritten in place, so pointers to it in the lists and the id map stay
    // good. A new one is copied, and the caller keeps its own object.
    if (CTradeCommand* held = FindCommand(command.idx)) {
        *held = command;
        m_table.Update(command);
        return -1;
    }
    return AddCommand(std::make_unique<CTradeCommand>(command));
}

void CTCManager::ArchiveCommand(int idx, const std::string& reason)
{
    // The row is copied as it stands in the database, so a change not yet saved is not in the log
    // entry; an idx without a row adds nothing.
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("timeStamp") = std::to_string(Time32Now());
    m_db.Param("comment") = reason;
    m_db.Param("idx") = std::to_string(idx);
    std::string error;
    m_db.ExecSQL("insert into tcLog select $timeStamp,*,$comment from commands where idx=$idx", error);
}

std::string CTCManager::NewLocalSourceNumber()
{
    CSingleLock lock(&GetLock(), TRUE);
    // The numeric minimum: compared as text, -9 stays above -10 and -10 would be given again.
    CSqliteResultSet rows;
    CSqliteRow row;
    std::string error;
    if (!m_db.Query(rows, "select min(cast(sourceHtxh as integer)) from commands where sourceHtxh like '-%'", error)
        || !rows.MoveNext(row))
        return "-1";
    // With -1, -2 and -10 stored the result is -11. Without a match, min still returns one row,
    // and the cap at 0 keeps the result at -1 or below. Nothing is reserved: two calls with no
    // save in between give the same number.
    return std::to_string(std::min(row.GetField(0).AsLong(), 0L) - 1);
}

std::string CTCManager::Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

bool CTCManager::Execute(const char* operation, const std::string& sql)
{
    std::string error;
    if (m_db.ExecSQL(sql, error))
        return true;
    LogFailure(operation, error);
    return false;
}

bool CTCManager::Select(const char* operation, CSqliteResultSet& rows, const std::string& sql)
{
    std::string error;
    if (m_db.GetTable(rows, sql, error))
        return true;
    LogFailure(operation, error);
    return false;
}

// A failed commit is rolled back like failed work, so no transaction is left open for the next
// caller. The work must not begin one of its own, as SQLite does not nest BEGIN.
bool CTCManager::InTransaction(const char* operation, const std::function<bool()>& work)
{
    std::string error;
    if (!m_db.BeginTransaction(error)) {
        LogFailure(operation, error);
        return false;
    }
    if (work()) {
        if (m_db.CommitTransaction(error))
            return true;
        LogFailure(operation, error);
    }
    m_db.RollbackTransaction(error);
    return false;
}

bool CTCManager::BindDayRange(const char* operation, const std::string& first, const std::string& last)
{
    // Both days are converted before either is bound, so a bad day leaves the earlier parameters
    // untouched. Whether first comes before last is not checked.
    const time32_t from = LocalTimeOfDay(first, 0, 0, 0);
    const time32_t to = LocalTimeOfDay(last, 23, 59, 59);
    if (from < 0 || to < 0) {
        LogFailure(operation, "no day range " + first + " to " + last);
        return false;
    }
    m_db.Param("from") = std::to_string(from);
    m_db.Param("to") = std::to_string(to);
    return true;
}
