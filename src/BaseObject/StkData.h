// CStkData: the single in-memory store of market data: every market (the custom index market
// last), the classification types with their blocks, the custom indices, the hot blocks and a
// handle to every security, sorted by code. The program builds one for the whole run; while it
// lives it is the store that securities find their markets through. Its arrays change on the
// user-interface thread only and take no lock; workers read the securities they copied.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/RecallState.h"
#include "BaseObject/StkArray.h"
#include "foundation/JoinList.h"
#include "platform/base/Clock.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/WndHandle.h"

class CCustomIndexBase;
class CRegistryStore;
class CStkBlock;
class CStkMarket;
class CStkType;
struct tagMARKET_INFO;
namespace stg {
class CStorage;
}

// The steps of the store's start-up and shut-down that other subsystems own, each joined under
// the subsystem's name before the store starts; a list nobody joined does nothing.
struct tagSTORE_STEPS {
    // Makes the custom index of a file title of the block folder and loads its file; null when
    // the file cannot be read or is not the joiner's. The first index made is taken.
    CJoinList<std::unique_ptr<CCustomIndexBase>(const std::string& title)> loadCustomIndex;
    // Builds the screening result blocks from their condition files.
    CJoinList<void()> loadResultBlocks;
    // A block is about to take a new name, or has been deleted: the files kept under its name
    // follow it.
    CJoinList<void(CStkBlock& block, const std::string& newName)> renameBlockFiles;
    CJoinList<void(CStkBlock& block)> deleteBlockFiles;
    // Stops the data-package installer's worker and waits for it.
    CJoinList<void()> stopDownloadImporter;
};

// The registry key and value of the hot blocks ("%1d,%s;" items of kind and name).
constexpr const char* kHotBlockKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings";
constexpr const char* kHotBlockValue = "HotStkBlk";
constexpr int kExtraTypeCount = 3;  // the custom index market's type, the system and custom types

class CStkData {
public:
    CStkData();
    ~CStkData();
    CStkData(const CStkData&) = delete;
    CStkData& operator=(const CStkData&) = delete;

    // Folders: the data folder and the block folder end with '\'; the installation folder not.
    void SetFolders(const std::string& dataFolder, const std::string& blockFolder, const std::string& installFolder);
    const std::string& GetDataFolder() const { return m_strDataFolder; }
    const std::string& GetBlockFolder() const { return m_strBlockFolder; }
    const std::string& GetInstallFolder() const { return m_strInstallFolder; }
    // Where finance loaders and custom index updates post their notices (the main frame).
    void SetNotifyWindow(HWND wnd) { m_hNotifyWnd = wnd; }
    HWND GetNotifyWindow() const { return m_hNotifyWnd; }
    // The registry store of the hot blocks (the current user's unless set).
    void SetRegistryStore(CRegistryStore* store) { m_pRegistryStore = store; }

    // Start-up, once, on the user-interface thread before the main frame exists: the history
    // store's global tables and purge thread, the markets of the definition rows (false with
    // "調入市場失敗" when none can be built), the system and custom types, the option rates, every
    // market's files, the custom indices, the blocks, the tick marks, the hot blocks, the
    // screening result blocks, and last every market's history files, whose result is Start's.
    // lastBuild: the build stamp of the previous run.
    bool Start(std::vector<tagMARKET_INFO>& rows, int otherMarketCount, const std::string& lastBuild);
    // Shut-down, once, when the main frame closes: stops the package installer, the purge thread
    // and the tick writer, saves every changed market (remembering each market's current block),
    // the changed custom indices and the modified blocks, closes the history files (resetting the
    // recall files in history recall) and empties the shared tables. A store that did not start
    // saves nothing. Always true.
    bool Release();
    // Every modified block of the system type and the types after it.
    void SaveModifiedBlocks();
    tagSTORE_STEPS& Steps() { return m_steps; }
    // History recall and replay (the shared document and the replay dialog set them).
    CRecallState& GetRecallState() { return m_recall; }
    const CRecallState& GetRecallState() const { return m_recall; }
    bool IsHistoryRecall() const { return m_recall.Get().bRecall; }

    // Builds one market per definition row (the last the custom index market) with its type and
    // category blocks; rows are completed from the configuration files. Returns the rows built.
    int BuildMarkets(std::vector<tagMARKET_INFO>& rows, int otherMarketCount);
    // Block names to restore as the markets' current blocks (by market index), set before building.
    std::vector<std::string> m_rememberedBlocks;

    // Markets.
    int GetMarketCount() const { return m_nMarketCount; }  // also the custom index market's index
    // The pseudo-market after the listed ones that holds the custom indices (none before the
    // markets are built from their definitions).
    bool IsCustomIndexMarket(int index) const { return m_nMarketCount > 0 && index == m_nMarketCount; }
    int GetOtherMarketCount() const { return m_nOtherMarketCount; }
    int GetMarketArraySize() const { return static_cast<int>(m_markets.size()); }
    CStkMarket* GetMarket(int index) const;
    CStkMarket* GetCustomIndexMarket() const { return m_pCustomIndexMarket; }
    // The first market whose code is the text's first two characters.
    CStkMarket* FindMarket(std::string_view code) const;
    // Appends a market built by the caller; its index becomes its position.
    CStkMarket* AddMarket(std::unique_ptr<CStkMarket> market);
    // Opens and preloads the ex-rights caches of "TW" and "TO" when they have a configuration
    // and their cache has not finished a load; returns once the preloads have ended.
    void OpenSplitCaches();
    // The same markets' finance tables, each read by its loader's worker unless already loaded.
    void OpenFinanceStores();
    // Clears every market's real-time data (the custom index market's too) and moves its trading
    // date to now. AskInitAllRealtime asks first and then tells the quote list; true when asked
    // and done.
    bool AskInitAllRealtime(bool resetMode);
    void ClearAllRealtime(bool resetMode);

    // Securities.
    static StkHandle SearchStkArray(std::string_view code, const StkArray& array);
    StkHandle FindStk(std::string_view text, bool byLabel) const;
    StkHandle FindStkInMarket(std::string_view code, const CStkMarket* market) const;
    // "TW2330"; "IFTF.TXF1" is code TXF1 of market "TF" when no market has the code "IF".
    StkHandle FindStkById(std::string_view label) const;
    // First exact name in the array, or in all securities when none is given.
    StkHandle FindStkByName(std::string_view name, const StkArray* array) const;
    StkHandle GetFirstStk() const;
    const StkArray& GetAllStks() const { return m_stks; }
    void ReserveStks(size_t more) { m_stks.reserve(m_stks.size() + more); }
    // Inserts a security the caller built into the store's and its market's sorted arrays.
    void InsertStk(const StkHandle& stk, CStkMarket& market);

    StkHandle AddStk(CStkMarket* market, std::string_view code, std::string_view name, std::string_view shortName);
    StkHandle AddStkEx(CStkMarket* market, std::string_view code, std::string_view name, std::string_view blockText,
                       std::string_view shortName);
    // AddStkEx for a security read back from the market's files: its name may fill the stored field.
    StkHandle AddStoredStk(CStkMarket* market, std::string_view code, std::string_view name,
                           std::string_view blockText, std::string_view shortName);
    // added (in) the market index, (out) 1 when the security was created.
    StkHandle GetOrAddStk(int& marketIndexAdded, std::string_view code, std::string_view name, bool keepName);
    void RemoveStk(const StkHandle& stk);
    bool ReclassifyStk(const StkHandle& stk, std::string_view blockText);
    int ClassifyStkByCategory(const StkHandle& stk, CStkMarket& market);
    int ClassifyStk(const StkHandle& stk, CStkMarket& market);
    int SetStkKindFlags(const StkHandle& stk);
    // A market's code table (line 2 starts with the market code, then a code and a name a
    // line): missing securities are created, changed names taken, the market's files saved.
    // The number created; 0 when the file cannot be opened or is another market's.
    int ImportCodeTable(CStkMarket& market, const std::string& path);

    // The finance and ex-rights supplements of every security. A path ending ".TXT" (any case)
    // is a text, any other path a binary form. Imports return the securities whose finance was
    // set or the ex-rights records applied (so far, after a read error, which is shown); exports
    // create or truncate the file and return the securities or records written. 0 when the file
    // cannot be opened.
    int ImportFinanceSupplement(const std::string& path);
    int ExportFinanceSupplement(const std::string& path, int text);
    // add: a record later than since is added unless its day is listed; otherwise a security's
    // records replace its list.
    int ImportSplitSupplement(const std::string& path, int add, time32_t since);
    int ExportSplitSupplement(const std::string& path, int text);
    // Securities removed since the driver link's last change notice.
    const StkArray& GetRemovedStks() const { return m_removedStks; }
    void ClearRemovedStks() { m_removedStks.clear(); }

    // Types and blocks. Types: one per market in market order, then the system type, the
    // custom type and the category types.
    int GetTypeCount() const { return static_cast<int>(m_types.size()); }
    CStkType* GetType(int index) const;
    CStkType* AddType(std::unique_ptr<CStkType> type);
    int IndexOfType(const CStkType* type) const;
    CStkType* FindTypeByName(std::string_view name) const;
    int FindTypeOfBlock(const CStkBlock* block) const;
    CStkBlock* FindBlockByName(std::string_view name) const;
    bool FindBlockBySerial(int serial, bool otherMarkets, CStkType*& type, CStkBlock*& block) const;
    CStkBlock* GetNextBlock(const CStkBlock* block, bool hotOnly, bool wrapFromOtherTypes, CStkType** type) const;
    CStkType* GetSystemType() const { return m_pSystemType; }
    void SetSystemType(CStkType* type) { m_pSystemType = type; }
    CStkType* GetCustomType() const { return m_pCustomType; }
    void SetCustomType(CStkType* type) { m_pCustomType = type; }
    int GetExtraTypeCount() const { return m_nExtraTypeCount; }
    CStkBlock* GetFirstOtherMarketBlock() const { return m_pFirstOtherMarketBlock; }
    CStkBlock* GetStarRadarBlock() const { return m_pStarRadarBlock; }
    void SetStarRadarBlock(CStkBlock* block) { m_pStarRadarBlock = block; }
    int NextBlockSerial() { return m_nBlockSerial++; }
    int NextMarketBlockSerial() { return m_nMarketBlockSerial++; }
    const std::string& GetCustomIndexMask(int i) const { return m_customIndexMasks[i != 0]; }

    // Block set-up: the system node with the twelve built-in blocks and the custom node, then
    // their block files.
    void CreateSystemTypes();
    void LoadSystemBlocks();
    // Category nodes and blocks from the category data file's list; false when it is missing.
    bool LoadCategoryBlocks();
    // After a data package: known blocks re-read, new nodes and new blocks outside headings
    // added. The block tree shows them itself.
    bool ReloadCategoryBlocks();
    // Every market but the custom index market: its security files and order-book cache.
    bool LoadMarketFiles();
    bool SaveAllMarkets();
    // User nodes, recorded in "UserStkBlock.ini" of the block folder; LoadUserTypes reads them
    // back at start-up (after the category nodes). The commands fail when the file cannot be read.
    CStkType* NewUserType(std::string_view name);
    CStkType* AddUserType(std::unique_ptr<CStkType> type);  // null when refused
    bool DeleteUserType(CStkType* type);
    bool RenameUserType(CStkType* type, std::string_view name);
    int LoadUserTypes();
    // Rewrites the record of a user node's blocks and their members.
    bool SaveUserTypeBlocks(const CStkType* type);
    // The ten security marks in "ticked.xml" of the installation's "User" folder.
    void LoadTickLabels();
    bool SaveTickLabels() const;
    void ResolveBlockStks();
    const std::string& GetCategorySection() const { return m_strCategorySection; }
    CStkBlock* GetFirstCategoryBlock() const { return m_pFirstCategoryBlock; }
    int GetFirstCategoryTypeIndex() const { return m_nMarketCount + m_nExtraTypeCount; }

    // Custom indices.
    // The indices of the block folder's ".CBK" files that follow a block or have members, each
    // with its security in the system block of indices; the number kept.
    int LoadCustomIndices();
    bool AddCustomIndex(std::unique_ptr<CCustomIndexBase> index);
    bool IsCustomIndexName(std::string_view name) const;
    CCustomIndexBase* FindCustomIndex(const StkHandle& stk) const;
    CCustomIndexBase* FindCustomIndexByDescription(std::string_view text) const;
    int GetCustomIndexCount() const { return static_cast<int>(m_customIndices.size()); }
    CCustomIndexBase* GetCustomIndex(int i) const;
    void UpdateCustomIndices(bool realtime);
    // Non-zero when the index file was deleted; 0 when the index is not in the store.
    int RemoveCustomIndex(CCustomIndexBase* index);
    // The custom indices recomputed last (the WM_STK_DATA_CHANGED batch).
    const StkArray& GetCustomIndexChanges() const { return m_customChanges; }
    // An index security whose quote changed, for the batch of the cycle under way; any thread.
    void AddCustomIndexChange(const StkHandle& stk);
    // While false, custom index updates stop after the index under way (the program is closing).
    void SetAppActive(bool active) { m_bAppActive = active; }

    // The quote list's block: the node and block it shows, the block it last showed of a
    // category node and of an other-market node (null at first), and whether a member was
    // added to or removed from its block since it last loaded it. Not owned.
    CStkType* GetListType() const { return m_pListType; }
    CStkBlock* GetListBlock() const { return m_pListBlock; }
    void SetListBlock(CStkType* type, CStkBlock* block)
    {
        m_pListType = type;
        m_pListBlock = block;
    }
    CStkBlock* GetRememberedCategoryBlock() const { return m_pCategoryListBlock; }
    void SetRememberedCategoryBlock(CStkBlock* block) { m_pCategoryListBlock = block; }
    // The category and block positions the block tree selects after filling.
    int GetRememberedTypePos() const { return m_nRememberedTypePos; }
    int GetRememberedBlockPos() const { return m_nRememberedBlockPos; }
    void SetRememberedPositions(int type, int block)
    {
        m_nRememberedTypePos = type;
        m_nRememberedBlockPos = block;
    }
    CStkBlock* GetRememberedOtherMarketBlock() const { return m_pOtherMarketListBlock; }
    void SetRememberedOtherMarketBlock(CStkBlock* block) { m_pOtherMarketListBlock = block; }
    bool IsListMembershipChanged() const { return m_bListMembershipChanged; }
    void SetListMembershipChanged(bool changed) { m_bListMembershipChanged = changed; }

    // Hot blocks.
    void SetHotBlock(CStkBlock* block, bool hot, bool save);
    void LoadHotBlocks();
    void SaveHotBlocks();
    const std::vector<CStkBlock*>& GetHotBlocks() const { return m_hotBlocks; }
    const std::string& GetHotBlockText() const { return m_strHotBlocks; }
    void SetHotBlockText(const std::string& text) { m_strHotBlocks = text; }

    // Times: the store's start (the driver link moves it to the day it announces, recall to
    // the recalled day; kept by the recall state) and the latest quote time met while loading
    // the markets.
    time32_t GetStartTime() const { return m_recall.GetStartTime(); }
    void SetStartTime(time32_t t) { m_recall.SetStartTime(t); }
    time32_t GetLatestQuoteTime() const { return m_tLatestQuote; }
    void RaiseLatestQuoteTime(time32_t t);
    // Real-time data changed (the driver link, on the user-interface thread): the time and a
    // count of changes, which readers on other threads (the alert pass) compare, since two
    // changes may fall in one second.
    void NoteRealtimeChange(time32_t t)
    {
        m_tLastRealtimeChange.store(t, std::memory_order_relaxed);
        m_nRealtimeChanges.fetch_add(1, std::memory_order_release);
    }
    time32_t GetLastRealtimeChange() const { return m_tLastRealtimeChange.load(std::memory_order_relaxed); }
    unsigned GetRealtimeChangeCount() const { return m_nRealtimeChanges.load(std::memory_order_acquire); }

    // Shared storage tables by data kind.
    std::map<int, std::shared_ptr<stg::CStorage>>& GetStorageMap() { return m_storageMap; }

private:
    void ApplyKindEffects(const StkHandle& stk, CStkMarket& market, int kind, bool withBlocks);
    StkHandle AddStkWithin(CStkMarket* market, std::string_view code, std::string_view name,
                           std::string_view shortName, size_t nameBytes);
    StkHandle AddStkExWithin(CStkMarket* market, std::string_view code, std::string_view name,
                             std::string_view blockText, std::string_view shortName, size_t nameBytes);
    void AddToSystemBlock(const StkHandle& stk, int block);
    void FileStkInCategory(const StkHandle& stk, CStkMarket& market, int category);
    void BuildMarketFromRow(tagMARKET_INFO& row, int index);
    void BuildTypeFromConfig(CStkMarket& market, bool customIndexMarket);
    void BuildTypeFromRow(CStkMarket& market, const tagMARKET_INFO& row, bool customIndexMarket);
    void ReadCategoryMasks(CStkMarket& market, const std::string& text, bool customIndexMarket);
    bool IsHotStep(const CStkBlock* block, bool hotOnly) const;
    std::string TickLabelPath() const;
    std::string UserTypeFilePath() const;
    bool IsUserTypeName(std::string_view name) const;
    void LoadUserBlock(CStkType& type, const std::string& name, const std::string& labels);
    bool ReadCategoryList(std::string& bytes);
    // Start-up: an index whose block is missing or empty, or that has no security, is removed.
    void CheckCustomIndices();
    void SaveMarkets();
    void SaveCustomIndices();
    // A block of one 36-byte category entry.
    static std::unique_ptr<CStkBlock> MakeCategoryBlock(const void* entry, const std::string& group);

    StkArray m_stks;
    std::vector<std::unique_ptr<CStkMarket>> m_markets;
    std::vector<std::unique_ptr<CStkType>> m_types;
    std::string m_strHotBlocks;
    int m_nMarketCount = 0;
    int m_nExtraTypeCount = kExtraTypeCount;
    int m_nOtherMarketCount = 0;
    CStkBlock* m_pFirstOtherMarketBlock = nullptr;
    CStkBlock* m_pStarRadarBlock = nullptr;
    int m_nBlockSerial = 1;
    int m_nMarketBlockSerial = 1;
    CStkMarket* m_pCustomIndexMarket = nullptr;
    std::string m_customIndexMasks[2];
    CStkType* m_pCustomType = nullptr;
    int m_nRememberedTypePos = 0;
    int m_nRememberedBlockPos = 1;
    CStkType* m_pSystemType = nullptr;
    std::vector<std::unique_ptr<CCustomIndexBase>> m_customIndices;
    std::vector<CStkBlock*> m_hotBlocks;  // not owned; a block may stand twice
    StkArray m_customChanges;
    std::mutex m_customPendingLock;  // a worker's recalculation reports too
    StkArray m_customPending;
    StkArray m_removedStks;
    time32_t m_tLatestQuote = 0;
    std::atomic<time32_t> m_tLastRealtimeChange{0};
    std::atomic<unsigned> m_nRealtimeChanges{0};
    std::map<int, std::shared_ptr<stg::CStorage>> m_storageMap;
    std::string m_strDataFolder;
    std::string m_strBlockFolder;
    std::string m_strInstallFolder;
    std::string m_strCategorySection;
    CStkBlock* m_pFirstCategoryBlock = nullptr;
    CStkType* m_pListType = nullptr;
    CStkBlock* m_pListBlock = nullptr;
    CStkBlock* m_pCategoryListBlock = nullptr;
    CStkBlock* m_pOtherMarketListBlock = nullptr;
    bool m_bListMembershipChanged = false;
    HWND m_hNotifyWnd = nullptr;
    CRegistryStore* m_pRegistryStore = nullptr;
    bool m_bAppActive = true;
    tagSTORE_STEPS m_steps;
    bool m_bStarted = false;
    CRecallState m_recall;
};

// The store that is alive (the latest built); null when there is none.
CStkData* GetStkData();
// The lock that every period build holds from start to end.
CCriticalSection& GetHistoryLock();
