// The contract list, the order defaults of each contract and the alert log.
#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <iterator>
#include <tuple>

#include "foundation/NumberText.h"
#include "foundation/SqliteResultSet.h"
#include "platform/base/CodePage.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcFields.h"
#include "trading/orderlink/VarietyInfo.h"

namespace {

// Stores the contract list, the order defaults and the alert log in the database, and keeps a
// sorted copy of the defaults in memory. Loading the defaults rebuilds that copy,
// m_varietyConfigs, and saving them ends with a load, so memory follows the table. Lookups then
// search the copy without a query, using the same ordering that built it. Alert records are
// written and read through one table of member pointers, which keeps both sides on the same
// columns.
bool ConfigBefore(const CVarietyConfig& held, const std::tuple<const std::string&, const std::string&>& key)
{
    // Compares jysdm first and label only on a tie: ("A","2") comes before ("B","1"). Insertion
    // and search must share this order, or the binary search misses entries.
    return std::tie(held.jysdm, held.label) < key;
}

std::string ShownKey(const std::string& stored)
{
    // The table marks a default with an empty key, while the program shows kDefaultKey. StoredKey
    // is the exact reverse, so a key survives loading and saving.
    return stored.empty() ? CVarietyConfig::kDefaultKey : stored;
}

std::string StoredKey(const std::string& shown)
{
    return shown == CVarietyConfig::kDefaultKey ? "" : shown;
}

// The order defaults of a varietyConfig row in display form: a distance whose percentage is
// set, and the price offset of any close mode but "0", do not apply.
CVarietyConfig ReadVarietyConfig(const CSqliteRow& row)
{
    CVarietyConfig config;
    config.jysdm = ShownKey(ReadFieldText(row, 0));
    config.label = ShownKey(ReadFieldText(row, 1));
    config.defaultWtsl = ReadNumberText(row, 2);
    config.defaultPercentLoss = ReadNumberText(row, 3);
    config.defaultPercentSplus = ReadNumberText(row, 4);
    // FLT_MIN is the smallest normal positive float, so the test means "above zero". A loss
    // percentage of 2.5 in column 3 hides the distance in column 5; with 0 the distance is read.
    // The next line pairs columns 4 and 6 likewise.
    config.defaultLossDiff = row.GetField(3).AsFloat() > FLT_MIN ? CVarietyConfig::kIgnored : ReadNumberText(row, 5);
    config.defaultSplusDiff = row.GetField(4).AsFloat() > FLT_MIN ? CVarietyConfig::kIgnored : ReadNumberText(row, 6);
    config.closeMode = ReadNumberText(row, 7);
    config.priceDiff = config.closeMode != "0" ? CVarietyConfig::kIgnored : ReadNumberText(row, 8);
    return config;
}

// The ten quantity rules of an order record in the alert log's column order; the two modes
// are stored signed, the amounts as unsigned numbers.
struct tagRULE_COLUMN {
    // A pointer to a member lets AddAlertLog and LoadAlertLog walk the same list instead of naming
    // each field twice.
    int tagAUTOTRADE_ORDER::*field;
    bool isSigned;
};

// The order of the entries is the order of the columns. An entry added or moved here shifts the
// stored layout and the columns that follow it.
constexpr tagRULE_COLUMN kRuleColumns[] = {
    {&tagAUTOTRADE_ORDER::enterType, true},           {&tagAUTOTRADE_ORDER::enterFixedVol, false},
    {&tagAUTOTRADE_ORDER::enterFixedMoney, false},    {&tagAUTOTRADE_ORDER::enterAvailableRatio, false},
    {&tagAUTOTRADE_ORDER::enterTotalRatio, false},    {&tagAUTOTRADE_ORDER::exitType, true},
    {&tagAUTOTRADE_ORDER::exitRatio, false},          {&tagAUTOTRADE_ORDER::exitFixedVol, false},
    {&tagAUTOTRADE_ORDER::maxOPI, false},             {&tagAUTOTRADE_ORDER::maxOPITotal, false},
};
// Ten columns, 0 to 9, come before the rules; ten rules from here fill 10 to 19, which puts
// isSended at 20 and the comment at 21.
constexpr int kFirstRuleColumn = 10;

std::string RuleParam(size_t i)
{
    return "rule" + std::to_string(i);
}

}  // namespace

// Replaces the whole contract list in one transaction; an empty vector empties the table.
bool CTCManager::SaveVarietyInfo(const std::vector<CVarietyInfo>& contracts)
{
    CSingleLock lock(&GetLock(), TRUE);
    return InTransaction("SaveVarietyInfo", [&] {
        if (!Execute("SaveVarietyInfo", "delete from varietyInfo"))
            return false;
        for (const CVarietyInfo& contract : contracts) {
            m_db.Param("jysdm") = contract.Jysdm;
            m_db.Param("jysmc") = contract.Jysmc;
            m_db.Param("label") = contract.Label;
            m_db.Param("vName") = contract.Name;
            m_db.Param("unit") = UIntToStr(static_cast<std::uint32_t>(contract.Unit));
            // Both amounts are written with two decimals, so finer parts do not come back on
            // loading.
            m_db.Param("touJi") = FormatDoubleDec(contract.Touji, 2);
            m_db.Param("baoZhi") = FormatDoubleDec(contract.Baozhi, 2);
            m_db.Param("lastDate") = UIntToStr(static_cast<std::uint32_t>(contract.LastDate));
            m_db.Param("wispLabel") = contract.wispLabel;
            if (!Execute("SaveVarietyInfo", "replace into varietyInfo values($jysdm,$jysmc,$label,$vName,$unit,$touJi,"
                                            "$baoZhi,$lastDate,$wispLabel)"))
                return false;
        }
        return true;
    });
}

// Fills the contracts and a map from Label to wispLabel. The vector is rebuilt, whereas the map is
// only added to: keys from before stay, and an equal Label takes the value of the later row.
bool CTCManager::LoadVarietyInfo(std::vector<CVarietyInfo>& contracts,
                                 std::unordered_map<std::string, std::string>& labelMap)
{
    CSingleLock lock(&GetLock(), TRUE);
    CSqliteResultSet rows;
    if (!Select("LoadVarietyInfo", rows, "select * from varietyInfo order by label"))
        return false;
    contracts.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        CVarietyInfo contract;
        contract.Jysdm = ReadFieldText(row, 0);
        contract.Jysmc = ReadFieldText(row, 1);
        contract.Label = ReadFieldText(row, 2);
        contract.Name = ReadFieldText(row, 3);
        contract.Unit = row.GetField(4).AsInt();
        contract.Touji = row.GetField(5).AsDouble();
        contract.Baozhi = row.GetField(6).AsDouble();
        // SaveVarietyInfo writes this number as unsigned, so it is read as unsigned and then cast
        // back.
        contract.LastDate = static_cast<int>(row.GetField(7).AsULong());
        contract.wispLabel = ReadFieldText(row, 8);
        // InsertByQuoteLabel chooses the place in the vector; the rows are not simply appended.
        CVarietyInfo::InsertByQuoteLabel(contracts, contract);
        labelMap[contract.Label] = contract.wispLabel;
    }
    return true;
}

// Gives the caller the defaults by stored label and rebuilds m_varietyConfigs from the same rows.
// Both stay as they were when the query fails.
bool CTCManager::LoadVarietyConfigs(std::vector<CVarietyConfig>& configs)
{
    CSingleLock lock(&GetLock(), TRUE);
    CSqliteResultSet rows;
    if (!Select("LoadVarietyConfigs", rows, "select * from varietyConfig order by label"))
        return false;
    configs.clear();
    m_varietyConfigs.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        configs.push_back(ReadVarietyConfig(row));
        const CVarietyConfig& config = configs.back();
        // The query sorts by the stored label alone, which is not the order the search needs. Each
        // entry is therefore inserted at its sorted place, by the display keys it already carries.
        auto at = std::lower_bound(m_varietyConfigs.begin(), m_varietyConfigs.end(),
                                   std::tie(config.jysdm, config.label), ConfigBefore);
        m_varietyConfigs.insert(at, config);
    }
    return true;
}

// Fills m_varietyConfigs for FindVarietyConfig; the list made for a caller is dropped.
void CTCManager::InitVarietyConfigs()
{
    std::vector<CVarietyConfig> configs;
    LoadVarietyConfigs(configs);
}

// Replaces all stored defaults. On success the caller's vector is read back from the table, so its
// order and its fields that do not apply may differ from what was passed in.
bool CTCManager::SaveVarietyConfigs(std::vector<CVarietyConfig>& configs)
{
    CSingleLock lock(&GetLock(), TRUE);
    // The engine takes an empty close mode for a statement error; refused before anything is
    // removed.
    if (std::any_of(configs.begin(), configs.end(), [](const CVarietyConfig& c) { return c.closeMode.empty(); }))
        return false;
    const bool saved = InTransaction("SaveVarietyConfigs", [&] {
        if (!Execute("SaveVarietyConfigs", "delete from varietyConfig"))
            return false;
        for (const CVarietyConfig& config : configs) {
            m_db.Param("jysdm") = StoredKey(config.jysdm);
            m_db.Param("label") = StoredKey(config.label);
            m_db.Param("defaultWtsl") = config.defaultWtsl;
            m_db.Param("defaultPercentLoss") = config.defaultPercentLoss;
            m_db.Param("defaultPercentSplus") = config.defaultPercentSplus;
            m_db.Param("defaultLossDiff") = config.defaultLossDiff;
            m_db.Param("defaultSplusDiff") = config.defaultSplusDiff;
            m_db.Param("closeMode") = config.closeMode;
            m_db.Param("priceDiff") = config.priceDiff;
            if (!Execute("SaveVarietyConfigs",
                         "replace into varietyConfig values ($jysdm,$label,$defaultWtsl,$defaultPercentLoss,"
                         "$defaultPercentSplus,$defaultLossDiff,$defaultSplusDiff,$closeMode,$priceDiff)"))
                return false;
        }
        return true;
    });
    // The load takes the lock a second time on the same thread, which a critical section allows.
    // It is skipped after a failed save, so the copy in memory keeps the earlier defaults.
    return saved && LoadVarietyConfigs(configs);
}

// Looks for the exact contract, then for the entry with kDefaultKey in both keys, and gives null
// when neither exists. The pointer leads into m_varietyConfigs and holds only until the next load
// or save rebuilds it.
const CVarietyConfig* CTCManager::FindVarietyConfig(const std::string& jysdm, const std::string& label) const
{
    CSingleLock lock(&GetLock(), TRUE);
    const auto find = [&](const std::string& j, const std::string& l) -> const CVarietyConfig* {
        auto at = std::lower_bound(m_varietyConfigs.begin(), m_varietyConfigs.end(), std::tie(j, l), ConfigBefore);
        // The search stops at the first entry not before the key, which may be a different
        // contract or the end, hence the check for equality.
        return at != m_varietyConfigs.end() && at->jysdm == j && at->label == l ? &*at : nullptr;
    };
    if (const CVarietyConfig* config = find(jysdm, label))
        return config;
    return find(CVarietyConfig::kDefaultKey, CVarietyConfig::kDefaultKey);
}

// Logs one alert with the time of the call. The quantity and the actual price come as arguments,
// apart from the order's own rules and option price.
bool CTCManager::AddAlertLog(const tagAUTOTRADE_ORDER& order, const std::string& companyID,
                             const std::string& clientID, const std::string& jysdm, const std::string& label,
                             int wtsl, float actualWtjg, int isSended, const std::string& comment)
{
    CSingleLock lock(&GetLock(), TRUE);
    m_db.Param("timeStamp") = std::to_string(Time32Now());
    m_db.Param("companyID") = companyID;
    m_db.Param("clientID") = clientID;
    m_db.Param("jysdm") = jysdm;
    m_db.Param("label") = label;
    m_db.Param("bs") = std::to_string(order.bs);
    m_db.Param("openClose") = std::to_string(order.openClose);
    m_db.Param("wtsl") = std::to_string(wtsl);
    m_db.Param("optionWtjg") = FormatDoubleDec(order.optionWtjg, 2);
    m_db.Param("actualWtjg") = FormatDoubleDec(actualWtjg, 2);
    std::string rules;
    // Sets the parameters rule0 to rule9 and builds the matching piece of the insert,
    // ",$rule0,$rule1" and so on, so that names and columns cannot drift apart. A mode of -1 is
    // stored as "-1", an amount of -1 as "4294967295".
    for (size_t i = 0; i < std::size(kRuleColumns); ++i) {
        const int value = order.*kRuleColumns[i].field;
        m_db.Param(RuleParam(i)) =
            kRuleColumns[i].isSigned ? std::to_string(value) : UIntToStr(static_cast<std::uint32_t>(value));
        rules += ",$" + RuleParam(i);
    }
    m_db.Param("isSended") = std::to_string(isSended);
    // The limit counts bytes of code page 950, where a Chinese character takes two, and not those
    // of UTF-8, where it usually takes three.
    m_db.Param("comment") = CutToCp950Length(comment, kAlertCommentBytes);
    return Execute("AddAlertLog", "insert into alertLog values($timeStamp,$companyID,$clientID,$jysdm,$label,$bs,"
                                  "$openClose,$wtsl,$optionWtjg,$actualWtjg" + rules + ",$isSended,$comment,NULL)");
}

// Reads the alerts of a range of days, oldest first; idx orders those within one second.
// BindDayRange supplies $from and $to, so it must come before the query.
bool CTCManager::LoadAlertLog(std::vector<tagAUTOTRADE_LOG>& logs, const std::string& from, const std::string& to)
{
    CSingleLock lock(&GetLock(), TRUE);
    CSqliteResultSet rows;
    if (!BindDayRange("LoadAlertLog", from, to)
        || !Select("LoadAlertLog", rows, "select * from alertLog where timeStamp between $from and $to "
                                         "order by timeStamp,idx"))
        return false;
    logs.clear();
    CSqliteRow row;
    while (rows.MoveNext(row)) {
        tagAUTOTRADE_LOG log;
        log.timeStamp = static_cast<time32_t>(row.GetField(0).AsLong());
        log.companyID = ReadFieldText(row, 1);
        log.clientID = ReadFieldText(row, 2);
        log.jysdm = ReadFieldText(row, 3);
        log.label = ReadFieldText(row, 4);
        log.bs = row.GetField(5).AsInt();
        log.openClose = row.GetField(6).AsInt();
        log.wtsl = ReadNumberText(row, 7);
        log.optionWtjg = row.GetField(8).AsFloat();
        log.actualWtjg = ReadNumberText(row, 9);
        // Reads the rules back in the order they were written: i = 0 is column 10 and i = 9 is
        // column 19.
        for (size_t i = 0; i < std::size(kRuleColumns); ++i)
            log.*kRuleColumns[i].field = row.GetField(kFirstRuleColumn + static_cast<int>(i)).AsInt();
        log.isSended = row.GetField(20).AsInt();
        log.comment = ReadFieldText(row, 21);
        logs.push_back(log);
    }
    return true;
}
