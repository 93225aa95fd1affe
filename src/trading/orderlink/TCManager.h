// CTCManager: the conditional-order manager. It owns tc.db and every conditional order of the
// run: each is in the id map and in one of two sorted lists the engine thread walks (price
// commands by label, follow-fill commands by source order and idx), and a copy of each is a row
// of the command table it was given, which must outlive it. Every member takes the
// conditional-order lock (the table's, recursive) for its whole work; a caller that keeps a
// command pointer or a list position holds the lock for as long as it uses them. Commands are
// never dropped during a run. No copies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/SqliteDatabase.h"
#include "platform/base/Object.h"
#include "trading/orderlink/TradeCommand.h"

class CCriticalSection;
class CSqliteRow;
class CTradeCommandTable;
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

    // Opens DATA\tc.db of the installation and brings its schema up to date. A file that is no
    // database is set aside as tc.db.err and a new one made; that, or a file that cannot be
    // opened, is told with kOpenErrorText, and then every statement fails quietly.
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

private:
    bool OpenDatabaseFile();
    bool IsDatabase();
    void SetAsideDamagedFile(const std::string& path);
    void UpgradeSchema();
    int ReadSchemaVersion();
    bool HasTable(const char* name);
    void CreateMissingTables();
    void CreateIndexes(const tagTC_TABLE& table);
    void MendOldLayouts();
    void Exec(const std::string& sql);
    // The first column of the first row as an integer; 0 without one.
    int QueryInt(const std::string& sql);

    // The clause is fixed text of this class; its values are bound parameters set before.
    void LoadCommandsWhere(const std::string& clause, std::vector<CTradeCommand>& commands);
    static CTradeCommand ReadCommand(const CSqliteRow& row);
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
};
