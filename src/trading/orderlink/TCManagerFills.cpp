// The fills of the day, the history fills and their months, the positions and their log of
// each account, and the conditional-order log.
#include <cstdlib>

#include "foundation/SqliteResultSet.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcFields.h"
#include "trading/orderlink/TcHis.h"

namespace {

// Keeps each account's fills, positions and their logs in the SQLite tables behind m_db and reads
// them back as plain structs. Every method takes the lock before it touches m_db, because
// parameters are set by name on that shared object and stay set until a later call changes them.
// Parameters come first, then Execute or Select, and a failed statement makes the method return
// false. The inserts name no columns and the loads of whole rows read by number, so a table's
// column order, its insert and its reader have to change together.
constexpr const char* kFillKey = "companyID=$companyID and clientID=$clientID and day=$day and cjNo=$cjNo";
// Picks the rows of one account; $companyID and $clientID must both be set before a statement with
// this text runs.
constexpr const char* kAccountKey = "companyID=$companyID and clientID=$clientID";

}  // namespace

// Adds a fill or corrects the stored one. The account, the day and CjNo identify a fill, so the
// same fill reported twice stays one row. The quantity is replaced and not summed: with 3 stored,
// a repeat carrying "3" changes nothing and one carrying "5" leaves 5.
bool CTCManager::SaveTodayFill(const std::string& companyID, const std::string& clientID, const CCjInfo& fill)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    // A fill after midnight still belongs to the day the server names.
    m_db.Param("day") = fill.Day.empty() ? Today() : fill.Day;
    m_db.Param("cjNo") = fill.CjNo;
    m_db.Param("cjsl") = fill.Cjsl;
    m_db.Param("cjTime") = fill.CjTime;
    CSqliteResultSet rows;
    // The four parts of kFillKey are set by now; $cjsl and $cjTime were set along with them for
    // the update further down.
    if (!Select("SaveTodayFill", rows, std::string("select cjsl from cjk where ") + kFillKey))
        return false;
    CSqliteRow row;
    if (rows.MoveNext(row)) {
        // Compared as numbers, so a difference in spelling such as "3" and "03" causes no write.
        // An empty quantity counts as 0 here.
        if (row.GetField(0).AsInt() == std::atoi(fill.Cjsl.c_str()))
            return true;
        // A repeat without a time must not wipe the time already stored, so the column joins the
        // update only when there is one.
        const std::string time = fill.CjTime.empty() ? "" : ",cjTime=$cjTime";
        return Execute("SaveTodayFill", "update cjk set cjsl=$cjsl" + time + " where " + kFillKey);
    }
    // Only a new row needs the remaining columns; the account, day, number, quantity and time set
    // above are still in place for the insert.
    m_db.Param("jysdm") = fill.Jysdm;
    m_db.Param("label") = fill.Label;
    m_db.Param("htxh") = fill.Htxh;
    m_db.Param("bs") = fill.BSName;
    m_db.Param("openClose") = fill.OpenCloseName;
    m_db.Param("touBao") = fill.TouBaoName;
    m_db.Param("cjjg") = fill.Cjjg;
    m_db.Param("jybm") = fill.Jybm;
    return Execute("SaveTodayFill", "insert into cjk values($companyID,$clientID,$day,$jysdm,$label,$cjNo,$htxh,$bs,"
                                    "$openClose,$touBao,$cjjg,$cjsl,$jybm,$cjTime)");
}

// Returns the fills stored under Today(). A fill that SaveTodayFill filed under another day named
// by the server is not among them.
bool CTCManager::LoadTodayFills(const std::string& companyID, const std::string& clientID,
                                std::vector<CCjInfo>& fills)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("day") = Today();
    CSqliteResultSet rows;
    // The update in SaveTodayFill leaves the rowid alone, so a corrected fill keeps its place in
    // the list.
    if (!Select("LoadTodayFills", rows, std::string("select * from cjk where ") + kAccountKey + " and day=$day order by rowid"))
        return false;
    // Cleared only after the query succeeded: on failure the caller keeps the list it had.
    fills.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CCjInfo fill;
        // Columns 0 and 1 are the account, which the caller already knows, so reading starts at 2.
        fill.Day = ReadFieldText(row, 2);
        fill.Jysdm = ReadFieldText(row, 3);
        fill.Label = ReadFieldText(row, 4);
        fill.CjNo = ReadFieldText(row, 5);
        fill.Htxh = ReadFieldText(row, 6);
        fill.BSName = ReadFieldText(row, 7);
        fill.OpenCloseName = ReadFieldText(row, 8);
        fill.TouBaoName = ReadFieldText(row, 9);
        fill.Cjjg = ReadNumberText(row, 10);
        fill.Cjsl = ReadNumberText(row, 11);
        fill.Jybm = ReadFieldText(row, 12);
        fill.CjTime = ReadFieldText(row, 13);
        fills.push_back(fill);
    }
    return true;
}

// Writes one history fill with its fees. The day is stored as given, with no fallback to Today()
// as in SaveTodayFill. Since this is a replace, a row that clashes on a unique key of CjHis gives
// way to the new one instead of failing the call.
bool CTCManager::SaveHisFill(const std::string& companyID, const std::string& clientID, const CCjInfo& fill)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("day") = fill.Day;
    m_db.Param("jysdm") = fill.Jysdm;
    m_db.Param("label") = fill.Label;
    m_db.Param("htxh") = fill.Htxh;
    m_db.Param("bs") = fill.BSName;
    m_db.Param("openClose") = fill.OpenCloseName;
    m_db.Param("touBao") = fill.TouBaoName;
    m_db.Param("cjjg") = fill.Cjjg;
    m_db.Param("cjsl") = fill.Cjsl;
    m_db.Param("jybm") = fill.Jybm;
    m_db.Param("sysNo") = fill.SysNo;
    m_db.Param("cjNo") = fill.CjNo;
    m_db.Param("cjTime") = fill.CjTime;
    m_db.Param("sxf") = fill.SXF;
    m_db.Param("jyf") = fill.JYF;
    // The order's price, lots and time are not in a fill.
    return Execute("SaveHisFill", "replace into CjHis values($companyID,$clientID,$day,$jysdm,$label,$htxh,$bs,"
                                  "$openClose,$touBao,0,0,'',$cjjg,$cjsl,$jybm,$sysNo,$cjNo,$cjTime,$sxf,$jyf)");
}

// Both end days belong to the range, so the same day as first and last asks for that single day,
// and a first later than last finds nothing.
bool CTCManager::QueryHisFills(const std::string& companyID, const std::string& clientID, const std::string& first,
                               const std::string& last, std::vector<CCjInfo>& fills)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("first") = first;
    m_db.Param("last") = last;
    CSqliteResultSet rows;
    // Days are texts; the YYYYMMDD form compares in calendar order.
    if (!Select("QueryHisFills", rows, std::string("select * from CjHis where ") + kAccountKey +
                                           " and day between $first and $last order by day,htxh"))
        return false;
    fills.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CCjInfo fill;
        fill.Day = ReadFieldText(row, 2);
        fill.Jysdm = ReadFieldText(row, 3);
        fill.Label = ReadFieldText(row, 4);
        fill.Htxh = ReadFieldText(row, 5);
        fill.BSName = ReadFieldText(row, 6);
        fill.OpenCloseName = ReadFieldText(row, 7);
        fill.TouBaoName = ReadFieldText(row, 8);
        // Columns 9 to 11 hold the order's price, lots and time, which SaveHisFill writes as 0, 0
        // and an empty text; reading therefore jumps from 8 to 12.
        fill.Cjjg = ReadNumberText(row, 12);
        fill.Cjsl = ReadNumberText(row, 13);
        fill.Jybm = ReadFieldText(row, 14);
        fill.SysNo = ReadFieldText(row, 15);
        fill.CjTime = ReadFieldText(row, 17);
        fill.SXF = ReadNumberText(row, 18);
        fill.JYF = ReadNumberText(row, 19);
        fills.push_back(fill);
    }
    return true;
}

// Notes months of an account as already fetched. Months are numbers of the form YYYYMM: the
// division by 100 cuts the day digits off YYYYMMDD, and an entry in another form would never match
// the current month.
bool CTCManager::SaveFillMonths(const std::string& companyID, const std::string& clientID,
                                const std::set<int>& months)
{
    CSingleLock lock(&GetLock(), TRUE);
    // The current month is still being filled: a history query touching it always asks the
    // server.
    const int current = TimeToDateInt(Time32Now(), 1) / 100;
    return InTransaction("SaveFillMonths", [&] {
        for (int month : months) {
            // Skipped without an error, so a set holding only the current month succeeds and
            // writes nothing.
            if (month == current)
                continue;
            m_db.Param("companyID") = companyID;
            m_db.Param("clientID") = clientID;
            m_db.Param("month") = std::to_string(month);
            if (!Execute("SaveFillMonths", "replace into CjHisLog values($companyID,$clientID,$month)"))
                return false;
        }
        return true;
    });
}

// Adds the noted months to the set without clearing it, so the months of several calls can be
// gathered in one set.
bool CTCManager::LoadFillMonths(std::set<int>& months, const std::string& companyID, const std::string& clientID)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    CSqliteResultSet rows;
    if (!Select("LoadFillMonths", rows, std::string("select Month from CjHisLog where ") + kAccountKey))
        return false;
    CSqliteRow row;
    while (rows.MoveNext(row))
        months.insert(row.GetField(0).AsInt());
    return true;
}

// Makes the stored positions of an account equal to the given list: the old rows go first, then
// the list is inserted, all in one transaction. An empty list thus leaves the account without
// positions.
bool CTCManager::SaveKeepingInfo(const std::string& companyID, const std::string& clientID,
                                 const std::vector<CKeepingInfo>& positions)
{
    // Refused before the delete, so a call without a client touches no row.
    if (clientID.empty())
        return false;
    CSingleLock lock(&GetLock(), TRUE);
    return InTransaction("SaveKeepingInfo", [&] {
        m_db.Param("companyID") = companyID;
        m_db.Param("clientID") = clientID;
        // The account set just above serves this delete and every insert of the loop, which sets
        // only the columns that differ from row to row.
        if (!Execute("SaveKeepingInfo", std::string("delete from keepingInfo where ") + kAccountKey))
            return false;
        for (const CKeepingInfo& position : positions) {
            // A position without a label is left out while the rest is still saved; AddKeepingHis
            // refuses such a position outright.
            if (position.Label.empty())
                continue;
            m_db.Param("jysdm") = position.Jysdm;
            m_db.Param("label") = position.Label;
            m_db.Param("buyPos") = std::to_string(position.BuyPos);
            m_db.Param("sellPos") = std::to_string(position.SellPos);
            if (!Execute("SaveKeepingInfo",
                         "insert into keepingInfo values($companyID,$clientID,$jysdm,$label,$buyPos,$sellPos)"))
                return false;
        }
        return true;
    });
}

// Appends the account's positions to the vector, which is not cleared here, unlike in
// LoadTodayFills. A caller that wants only this account passes an empty vector.
bool CTCManager::LoadKeepingInfo(const std::string& companyID, const std::string& clientID,
                                 std::vector<CKeepingInfo>& positions)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    CSqliteResultSet rows;
    if (!Select("LoadKeepingInfo", rows,
                std::string("select * from keepingInfo where ") + kAccountKey + " order by jysdm,label"))
        return false;
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CKeepingInfo position;
        position.Jysdm = ReadFieldText(row, 2);
        position.Label = ReadFieldText(row, 3);
        position.BuyPos = row.GetField(4).AsInt();
        position.SellPos = row.GetField(5).AsInt();
        positions.push_back(position);
    }
    return true;
}

// Logs one state of a position, stamped with the time of the call. Rows are added and not
// replaced, so the log keeps the earlier states that SaveKeepingInfo deletes from its own table.
bool CTCManager::AddKeepingHis(const std::string& companyID, const std::string& clientID,
                               const CKeepingInfo& position)
{
    if (position.Label.empty())
        return false;
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("jysdm") = position.Jysdm;
    m_db.Param("label") = position.Label;
    m_db.Param("timeStamp") = std::to_string(Time32Now());
    m_db.Param("buyPos") = std::to_string(position.BuyPos);
    m_db.Param("sellPos") = std::to_string(position.SellPos);
    return Execute("AddKeepingHis",
                   "insert into keepingHis values($companyID,$clientID,$jysdm,$label,$timeStamp,$buyPos,$sellPos)");
}

// Reads the command log of an account for a range of days. The caller's vector is replaced only
// when both the range and the query are good.
bool CTCManager::QueryHistory(std::vector<CTcHis>& logs, const std::string& first, const std::string& last,
                              const std::string& companyID, const std::string& clientID)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    CSqliteResultSet rows;
    // BindDayRange has to run first: nothing else here sets the $from and $to of the query. The
    // rowid settles the order of entries that share one second.
    if (!BindDayRange("QueryHistory", first, last)
        || !Select("QueryHistory", rows, std::string("select * from tcLog where ") + kAccountKey +
                                             " and timeStamp between $from and $to order by timeStamp,rowid"))
        return false;
    logs.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CTcHis log;
        log.timeStamp = static_cast<time32_t>(row.GetField(0).AsLong());
        // The command starts at column 1, right after the time; the comment follows at 18, so a
        // column added to the command moves the comment too.
        ReadCommand(row, 1, log);
        log.comment = ReadFieldText(row, 18);
        logs.push_back(log);
    }
    return true;
}

// Opens a transaction that outlives the call, so that several saves can be grouped. SQLite refuses
// a begin inside an open transaction, so each one has to be ended by CommitTrans before the next.
bool CTCManager::BeginTrans()
{
    CSingleLock lock(&GetLock(), TRUE);
    return Execute("BeginTrans", "begin");
}

// Ends what BeginTrans opened; SQLite reports an error for a commit with no transaction open, and
// the call then returns false.
bool CTCManager::CommitTrans()
{
    CSingleLock lock(&GetLock(), TRUE);
    return Execute("CommitTrans", "commit");
}
