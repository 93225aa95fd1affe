// CTCManager: the conditional-order manager. It owns tc.db and every conditional order of the
// run: each is in the id map and in one of two sorted lists the engine thread walks (price
// commands by label, follow-fill commands by source order and idx), and a copy of each is a row
// of the command table it was given, which must outlive it. It also keeps the trading records
// of tc.db: the contract list, the order defaults of each contract (held here, sorted, for the
// order pane), the alert log, the fills, history months and positions of each account and the
// one-key order entries. Every member takes the conditional-order lock (the table's, recursive)
// for its whole work; a caller that keeps a command or settings pointer or a list position
// holds the lock for as long as it uses them. Commands are never dropped during a run. Every
// value reaches a statement as a bound parameter; a failed statement is logged, leaves the
// caller's lists as they were and, inside a save of several rows, rolls the whole save back.
// No copies.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/SqliteDatabase.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "trading/orderlink/TradeCommand.h"
#include "trading/orderlink/VarietyConfig.h"

class CCjInfo;
class CCriticalSection;
class CKeepingInfo;
class CSqliteResultSet;
class CSqliteRow;
class CTcHis;
class CTradeCommandTable;
class CVarietyInfo;
class CWtInfo;
struct tagAUTOTRADE_LOG;
struct tagAUTOTRADE_ORDER;
struct tagTC_TABLE;

class CTCManager : public CObject {
    DECLARE_DYNAMIC(CTCManager)

public:
    static constexpr const char* kDatabaseName = "tc.db";
    static constexpr const char* kOpenErrorText = "系統錯誤TCMDB";

    explicit CTCManager(CTradeCommandTable& table);
    ~CTCManager() override;
    CTCManager(const CTCManager&) = delete;
    CTCManager& operator=(const CTCManager&) = delete;

    CCriticalSection& GetLock() const;

    // Opens DATA\tc.db of the installation and brings its schema up to date. A damaged database
    // (empty, cut, failing the engine's quick check) is set aside as tc.db.err with one message
    // and a new one made; a file that is no database is set aside the same way and told with
    // kOpenErrorText, as is one that cannot be opened; then every statement fails quietly.
    void OpenDatabase();
    // "<installation>\DATA\tc.db".
    static std::string DatabasePath();

    // Files the command at its sorted place and in the id map and appends a copy to the command
    // table; returns that row (0 for no command).
    int AddCommand(std::unique_ptr<CTradeCommand> command);
    CTradeCommand* FindCommand(int idx) const;
    // The first price command whose label is not below the one given, and the first follow-fill
    // command at or after (number, idx 0).
    int LowerBoundByLabel(const std::string& label) const;
    int LowerBoundBySource(const std::string& sourceHtxh) const;
    const std::vector<CTradeCommand*>& GetPriceCommands() const { return m_priceCommands; }
    const std::vector<CTradeCommand*>& GetFollowCommands() const { return m_followCommands; }

    // The stored commands of the account, of one trading day unless productDay is empty.
    void LoadCommands(const std::string& companyID, const std::string& clientID, const std::string& productDay,
                      std::vector<CTradeCommand>& commands);
    // Takes in today's stored commands that can still fire (states 0, 1 and 3) and are not
    // held yet.
    void LoadActiveCommands();
    // Stores a new (idx -1: it gets its idx and today's productDay) or changed command and
    // brings the held command and its table row in line. -1 when the statement failed or the
    // command was held already, else the table row of the command taken in.
    int SaveCommand(CTradeCommand& command);
    // A change the user made to a command whose row showed shownStat: stored as SaveCommand
    // does while the held command still has that state; otherwise (the engine has moved it on)
    // nothing is stored, the table row is set back to the held command and false returned.
    bool SaveCommandChange(CTradeCommand& command, int shownStat);
    // Logs the stored row of the command in tcLog with the current time and the reason.
    void ArchiveCommand(int idx, const std::string& reason);
    // A negative source order number no stored command carries (-1, -2, ...), for commands
    // created together that follow no broker order.
    std::string NewLocalSourceNumber();

    // The contract list (TCManagerVarieties.cpp). Save replaces the stored list by this one;
    // false, the stored one kept, when a statement failed. Load rebuilds the list from the
    // stored one, in the order of their quote labels, and maps each broker label to its quote
    // label; false, both as they were, when the query failed.
    bool SaveVarietyInfo(const std::vector<CVarietyInfo>& contracts);
    bool LoadVarietyInfo(std::vector<CVarietyInfo>& contracts,
                         std::unordered_map<std::string, std::string>& labelMap);
    // The order defaults in display form: the default row under CVarietyConfig::kDefaultKey
    // twice, a distance that its percentage overrides (and the price offset of any close mode
    // but "0") as CVarietyConfig::kIgnored. Load fills the array and the manager's sorted list.
    bool LoadVarietyConfigs(std::vector<CVarietyConfig>& configs);
    void InitVarietyConfigs();
    // Replaces the stored rows by the array, then reloads the array in display form. False,
    // with the stored rows and the array kept, when a row has no close mode or a statement
    // failed.
    bool SaveVarietyConfigs(std::vector<CVarietyConfig>& configs);
    // The contract's defaults, else the default row, else null; the manager's, until the next
    // load.
    const CVarietyConfig* FindVarietyConfig(const std::string& jysdm, const std::string& label) const;

    // The alert log. A comment is cut to kAlertCommentBytes bytes of code page 950, at a
    // character boundary. Load gives every account's rows of the days from and to
    // ("YYYYMMDD"), oldest first.
    static constexpr size_t kAlertCommentBytes = 254;
    bool AddAlertLog(const tagAUTOTRADE_ORDER& order, const std::string& companyID, const std::string& clientID,
                     const std::string& jysdm, const std::string& label, int wtsl, float actualWtjg, int isSended,
                     const std::string& comment);
    bool LoadAlertLog(std::vector<tagAUTOTRADE_LOG>& logs, const std::string& from, const std::string& to);

    // The fills of an account (TCManagerFills.cpp). A fill of the day is filed under its Day,
    // or today when it has none; filed again with other lots it gets them (and its time, unless
    // the new one is empty). Load gives the account's fills filed today.
    bool SaveTodayFill(const std::string& companyID, const std::string& clientID, const CCjInfo& fill);
    bool LoadTodayFills(const std::string& companyID, const std::string& clientID, std::vector<CCjInfo>& fills);
    // History fills, one row per day and fill number; the query gives the days first to last
    // ("YYYYMMDD") by day, then order number, without fill numbers.
    bool SaveHisFill(const std::string& companyID, const std::string& clientID, const CCjInfo& fill);
    bool QueryHisFills(const std::string& companyID, const std::string& clientID, const std::string& first,
                       const std::string& last, std::vector<CCjInfo>& fills);
    // The months (YYYYMM) whose history fills are on disk; the current month is never recorded.
    // Load adds the account's to the set.
    bool SaveFillMonths(const std::string& companyID, const std::string& clientID, const std::set<int>& months);
    bool LoadFillMonths(std::set<int>& months, const std::string& companyID, const std::string& clientID);
    // The last known positions of an account, replaced as a whole (the totals row, with no
    // label, is not kept); an empty clientID saves nothing. Load appends the account's.
    bool SaveKeepingInfo(const std::string& companyID, const std::string& clientID,
                         const std::vector<CKeepingInfo>& positions);
    bool LoadKeepingInfo(const std::string& companyID, const std::string& clientID,
                         std::vector<CKeepingInfo>& positions);
    // Logs a change of a contract's position with the current time.
    bool AddKeepingHis(const std::string& companyID, const std::string& clientID, const CKeepingInfo& position);
    // The account's logged conditional-order changes of the days first to last, oldest first;
    // they replace the list's contents.
    bool QueryHistory(std::vector<CTcHis>& logs, const std::string& first, const std::string& last,
                      const std::string& companyID, const std::string& clientID);
    // Around a run of SaveHisFill, so one answer is written at once.
    bool BeginTrans();
    bool CommitTrans();

    // The one-key order entries (TCManagerOneKey.cpp), one per account, contract, side and
    // open/close (an entry's BS and OpenClose are the numbers 0 and 1). An empty clientID names
    // no account: nothing is stored, deleted or loaded for it. Load replaces the list by the
    // account's entries of that side and open/close, in the order they were stored.
    bool SaveOneKeyOrder(const std::string& companyID, const std::string& clientID, const CWtInfo& entry);
    bool DeleteOneKeyOrder(const std::string& companyID, const std::string& clientID, const CWtInfo& entry);
    bool LoadOneKeyOrders(const std::string& companyID, const std::string& clientID, int bs, int openClose,
                          std::vector<CWtInfo>& entries);

private:
    bool OpenDatabaseFile();
    bool IsDatabase();
    // The file's first 16 bytes (fewer when it is shorter); empty when it is missing or empty.
    static std::string ReadHead(const std::string& path);
    // False when it could not be set aside; damaged: told with the damage message.
    bool SetAsideDatabase(const std::string& path, bool damaged);
    void UpgradeSchema();
    int ReadSchemaVersion();
    bool HasTable(const char* name);
    void CreateMissingTables();
    void CreateIndexes(const tagTC_TABLE& table);
    void MendOldLayouts();
    void Exec(const std::string& sql);
    // The first column of the first row as an integer; 0 without one.
    int QueryInt(const std::string& sql);

    // Statements of the stores: a failure is logged under the operation's name.
    bool Execute(const char* operation, const std::string& sql);
    bool Select(const char* operation, CSqliteResultSet& rows, const std::string& sql);
    // Runs the work in a transaction, committed when it succeeded, else rolled back.
    bool InTransaction(const char* operation, const std::function<bool()>& work);
    // "YYYYMMDD" of the local clock.
    static std::string Today();
    // Binds "from" and "to" to 00:00:00 of the first and 23:59:59 of the last day, local time;
    // false for a day that is no date.
    bool BindDayRange(const char* operation, const std::string& first, const std::string& last);

    // The clause is fixed text of this class; its values are bound parameters set before.
    void LoadCommandsWhere(const std::string& clause, std::vector<CTradeCommand>& commands);
    // The seventeen columns of a command from the given one on.
    static void ReadCommand(const CSqliteRow& row, int firstColumn, CTradeCommand& command);
    void BindCommand(const CTradeCommand& command);
    // The table row of a command taken in, -1 when a held one changed; none when the
    // statement failed.
    std::optional<int> StoreCommand(CTradeCommand& command);

    CSqliteDatabase m_db;
    CTradeCommandTable& m_table;
    std::vector<std::unique_ptr<CTradeCommand>> m_commands;  // every held command, in order taken
    std::unordered_map<int, CTradeCommand*> m_byIdx;
    std::vector<CTradeCommand*> m_priceCommands;   // kinds 0-3, by label
    std::vector<CTradeCommand*> m_followCommands;  // kind 4, by sourceHtxh, then idx
    std::vector<CVarietyConfig> m_varietyConfigs;  // by jysdm, then label
};
