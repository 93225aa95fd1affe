// The one-key order entries of each account.
#include "foundation/SqliteResultSet.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcFields.h"
#include "trading/orderlink/WtInfo.h"

namespace {

// An entry's side and open/close are stored as the decimal text of their byte.
std::string ByteText(char value)
{
    // The cast fixes the sign whatever the compiler's plain char is: byte 1 becomes "1" and byte
    // 0xFF becomes "-1". LoadOneKeyOrders compares with the decimal text of an int, so its callers
    // must pass the same signed value.
    return std::to_string(static_cast<signed char>(value));
}

}  // namespace

// Stores an entry, replacing a row that clashes with it on a unique key. A replaced row gets a new
// rowid, so an entry saved again can change its place in LoadOneKeyOrders.
bool CTCManager::SaveOneKeyOrder(const std::string& companyID, const std::string& clientID, const CWtInfo& entry)
{
    if (clientID.empty())
        return false;
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("jysdm") = entry.Jysdm;
    m_db.Param("label") = entry.Label;
    m_db.Param("bs") = ByteText(entry.BS);
    m_db.Param("openClose") = ByteText(entry.OpenClose);
    m_db.Param("wtsl") = entry.Wtsl;
    m_db.Param("jybm") = entry.Jybm;
    return Execute("SaveOneKeyOrder",
                   "replace into OneKeyWt values($companyID,$clientID,$jysdm,$label,$bs,$openClose,$wtsl,$jybm)");
}

// Finds the entry by account, contract, side and open/close. Its Wtsl and Jybm play no part, so it
// is removed whatever quantity was stored.
bool CTCManager::DeleteOneKeyOrder(const std::string& companyID, const std::string& clientID, const CWtInfo& entry)
{
    if (clientID.empty())
        return false;
    CSingleLock lock(&GetLock(), TRUE);
    return InTransaction("DeleteOneKeyOrder", [&] {
        m_db.Param("companyID") = companyID;
        m_db.Param("clientID") = clientID;
        m_db.Param("jysdm") = entry.Jysdm;
        m_db.Param("label") = entry.Label;
        m_db.Param("bs") = ByteText(entry.BS);
        m_db.Param("openClose") = ByteText(entry.OpenClose);
        return Execute("DeleteOneKeyOrder", "delete from OneKeyWt where companyID=$companyID and clientID=$clientID "
                                            "and jysdm=$jysdm and label=$label and bs=$bs and openClose=$openClose");
    });
}

// Lists the entries of one side and one open/close, in rowid order.
bool CTCManager::LoadOneKeyOrders(const std::string& companyID, const std::string& clientID, int bs, int openClose,
                                  std::vector<CWtInfo>& entries)
{
    // No client means no entries, which counts as success here, while saving and deleting refuse
    // it.
    if (clientID.empty()) {
        entries.clear();
        return true;
    }
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("bs") = std::to_string(bs);
    m_db.Param("openClose") = std::to_string(openClose);
    CSqliteResultSet rows;
    if (!Select("LoadOneKeyOrders", rows, "select jysdm,label,wtsl,jybm from OneKeyWt where companyID=$companyID and "
                                          "clientID=$clientID and bs=$bs and openClose=$openClose order by rowid"))
        return false;
    // Reached only after a good query, so a failed one leaves the caller's list alone.
    entries.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CWtInfo entry;
        entry.Jysdm = ReadFieldText(row, 0);
        entry.Label = ReadFieldText(row, 1);
        entry.Wtsl = ReadNumberText(row, 2);
        entry.Jybm = ReadFieldText(row, 3);
        // Not among the selected columns: the filter already fixes both, so they are copied from
        // the arguments.
        entry.BS = static_cast<char>(bs);
        entry.OpenClose = static_cast<char>(openClose);
        entries.push_back(entry);
    }
    return true;
}
