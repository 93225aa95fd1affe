// The store's start-up over an installation, its shut-down, and the market resets, with the
// program's history link and tick writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/OptionListLink.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/StkType_V6.h"
#include "BaseObject/TradeSession.h"
#include "MarketTestSupport.h"
#include "foundation/StartupPlace.h"
#include "history/HisMarketFiles.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"

namespace {

// The fixed clocks and the quote times of the prepared files use this date, so the results do not
// depend on the day the tests run.
constexpr int kToday = 20240306;

// Records what the store asks of the option data.
class CTestOptionLink : public COptionListLink {
public:
    // The link is registered for the whole process, so the destructor must take it out again
    // before the object is gone.
    CTestOptionLink() { SetOptionListLink(this); }
    ~CTestOptionLink() override { SetOptionListLink(nullptr); }
    void AddStk(const StkHandle&) override {}
    void RemoveStk(const StkHandle&) override {}
    void ClearTotals() override { ++totalsCleared; }
    bool LoadOptionRates(const std::string& path) override
    {
        rates.push_back(path);
        return true;
    }

    std::vector<std::string> rates;
    int totalsCleared = 0;
};

// The program's link, installed; it notes the closing and recall steps in order and whether
// the writer stood still whenever a tick store was touched.
class CRecordingHisLink : public CHisStoreLink {
public:
    explicit CRecordingHisLink(CTickWriter& writer) : CHisStoreLink(writer), m_writer(writer) { SetStkHisLink(this); }
    ~CRecordingHisLink() override { SetStkHisLink(nullptr); }

    void CloseAllHisFiles(CStkData& store) override
    {
        // The step is noted first and the real closing still runs, so tests can check both the
        // order and the closed files.
        steps.push_back("close");
        CHisStoreLink::CloseAllHisFiles(store);
    }
    // This step is noted but not passed on, so a recall leaves the markets' data as it was.
    void ResetMarketsRealtime(CStkData&, int which) override { steps.push_back("recall " + std::to_string(which)); }
    void MoveTickStoreDate(CStkMarket& market, int tradeDate) override
    {
        // The writer's state is sampled before the real work begins, in this and the next two
        // overrides.
        Touch();
        CHisStoreLink::MoveTickStoreDate(market, tradeDate);
    }
    void ClearStkTicks(CStkMarket& market, const StkArray& stks) override
    {
        Touch();
        CHisStoreLink::ClearStkTicks(market, stks);
    }
    void ResetTickStore(CStkMarket& market) override
    {
        Touch();
        CHisStoreLink::ResetTickStore(market);
    }

    std::vector<std::string> steps;
    int ticksTouched = 0;
    bool writerRanMeanwhile = false;

private:
    void Touch()
    {
        ++ticksTouched;
        // Once true it stays true: a single touch with the writer running is remembered until a
        // test clears the flag.
        writerRanMeanwhile = writerRanMeanwhile || !m_writer.IsStopped();
    }
    CTickWriter& m_writer;
};

// Notices of the reload broadcast: kind and the securities named.
class CBroadcastRecorder {
public:
    CBroadcastRecorder()
    {
        SetStkReloadBroadcast([this](const tagSTK_RELOAD& notice) {
            // A notice without securities is stored as an empty list, which keeps kinds and sets
            // the same length. The list is copied because the notice holds just a pointer to it.
            kinds.push_back(notice.kind);
            sets.push_back(notice.pStks ? *notice.pStks : StkArray());
        });
    }
    ~CBroadcastRecorder() { SetStkReloadBroadcast({}); }

    std::vector<EStkReload> kinds;
    std::vector<StkArray> sets;
};

// The order of the rows becomes the order of the markets, so TW is at position 0 and UI, the
// market of the custom indices, at 3. UI gets no configuration file in the installation below.
std::vector<tagMARKET_INFO> StartupRows()
{
    return {MakeMarketRow("TW", "上市", "", ""), MakeMarketRow("TF", "期貨", "", ""),
            MakeMarketRow("OP", "選擇權", "", ""), MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")};
}

// Three market configurations, their security files, a user block in System.BLK and two custom
// index files (their text: the block each follows), as a previous run left them.
class CStartupInstall : public CTempInstall {
public:
    CStartupInstall()
    {
        WriteConfig("TW", MakeConfigXml(R"(label="TW" name="上市" main_index="1000" static="0")", {"9:00-13:30"},
                                        {{"IDX", "1000", "指數", 1}, {"ST", "[0-9]{4}", "股票", 1}}));
        WriteConfig("TF", kTestFuturesConfig);
        WriteConfig("OP", MakeConfigXml(R"(label="OP" name="選擇權" static="0")", {"8:45-13:45"},
                                        {{"TXO", "TXO.+", "選擇權", 1}}));
        for (const char* market : {"TW", "TF", "OP", "UI"}) std::filesystem::create_directories(DataFolder() + market);
        // This is a function of its own because the ASSERT macros return from the function they
        // stand in and so cannot be used in a constructor.
        WritePreviousRun();
        // The file text names the block the index follows. The previous run has saved this one,
        // while no run creates the block named in IA02, which makes that index the one to be
        // removed at the start.
        WriteBytes(BlockFolder() + "IA01.CBK", "我的");
        WriteBytes(BlockFolder() + "IA02.CBK", "不在");
    }

private:
    void WritePreviousRun()
    {
        // The store lives just for this function, so it is gone before a test starts its own store
        // on the same files.
        CTestStore store(*this, StartupRows());
        store->CreateSystemTypes();
        store->LoadSystemBlocks();
        const struct {
            const char* market;
            const char* code;
            const char* name;
            const char* commo;
        } stks[] = {{"TW", "1000", "加權指數", "IDX"}, {"TW", "2330", "台積電", "ST"}, {"TW", "1101", "台泥", "ST"},
                    {"TF", "TXF1", "台指期", "TX"},    {"OP", "TXO18000C4", "台指選", "TXO"}};
        for (const auto& s : stks) {
            const StkHandle stk = store->AddStkEx(&store.Market(s.market), s.code, s.name, s.commo, {});
            ASSERT_NE(stk, nullptr) << s.code;
            stk->GetReport().time = MakeTime(kToday, 0);
            stk->GetReport().fLast = 100;
        }
        for (const char* market : {"TW", "TF", "OP"}) ASSERT_TRUE(store.Market(market).SaveStkFiles());
        auto* system = dynamic_cast<CStkType_V6*>(store->GetSystemType());
        // The block gets TW2330 as its one member and is saved, so the start has to find the
        // security again from what the file holds.
        CStkBlock* mine = system->AddBlock("我的");
        mine->AddStk(store->FindStkById("TW2330"), true);
        ASSERT_TRUE(mine->Save(false));
    }
};

// One run of the program: its tick writer, its history link and its store. The writer lists
// the markets of its run, so every run has its own.
struct tagRUN {
    // The order of the members matters. The link keeps a reference to the writer, and destruction
    // goes backwards: store, link, writer.
    CTickWriter writer;
    CRecordingHisLink link{writer};
    CStkData store;
};

class StoreStartup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_registry.Open(m_install.Path())); }
    void TearDown() override { EndRun(); }

    bool Start()
    {
        // The old run must be gone before the new one is made. An assignment alone would build the
        // new link first and then destroy the old one, whose destructor would take the new
        // registration away.
        EndRun();
        m_run = std::make_unique<tagRUN>();
        Store().SetFolders(m_install.DataFolder(), m_install.BlockFolder(), m_install.Path());
        Store().SetRegistryStore(&m_registry);
        // The steps must be joined before Start runs, as the start calls them. The lambdas hold
        // the fixture, which outlives the run.
        tagSTORE_STEPS& steps = Store().Steps();
        steps.loadCustomIndex.Join("custom indices", EStartupPlace::kMarketStore,
                                   [this](const std::string& title) { return LoadIndex(title); });
        steps.loadResultBlocks.Join("screening", EStartupPlace::kMarketStore, [this] { ++m_resultBlockLoads; });
        steps.stopDownloadImporter.Join("package installer", EStartupPlace::kMarketStore, [this] { ++m_importerStops; });
        // Drops messages of an earlier start, so a test sees those of this start alone.
        GetRecordingUiSink().Clear();
        return Store().Start(m_rows, 0, "230612");
    }
    void EndRun()
    {
        // May be called with no run, as in the first Start of a test or a second call.
        if (!m_run) return;
        // Some tests have released the store already, so Release has to bear a second call. The
        // store goes first, then the writer is stopped, and after that the objects are destroyed.
        Store().Release();
        m_run->writer.Stop();
        m_run.reset();
    }
    std::unique_ptr<CCustomIndexBase> LoadIndex(const std::string& title)
    {
        auto index = std::make_unique<CTestCustomIndex>(title, "指數" + title);
        index->m_bFollowBlock = true;
        // Takes the block name from the index file, so whether the index survives the start
        // depends on the installation.
        index->m_strBlockName = ReadBytes(m_install.BlockFolder() + title + ".CBK");
        return index;
    }
    CStkData& Store() { return m_run->store; }
    CTickWriter& Writer() { return m_run->writer; }
    CRecordingHisLink& Link() { return m_run->link; }
    CStkMarket& Market(const std::string& code) { return *Store().FindMarket(code); }
    std::string File(const std::string& market, const std::string& name) const
    {
        return m_install.DataFolder() + market + "/" + name;
    }
    static std::set<int> Kinds(const std::map<int, std::shared_ptr<stg::CStorage>>& map)
    {
        std::set<int> kinds;
        // A kind whose storage is null counts as not open and is left out.
        for (const auto& [kind, storage] : map)
            if (storage) kinds.insert(kind);
        return kinds;
    }
    void RunWriter()
    {
        // The writer is enabled before its start. Tests that need no running writer skip this
        // call.
        Writer().Enable(true);
        Writer().Start();
    }

    // Members are built in this order and destroyed in reverse. The clock is fixed before the
    // installation is written, and the run goes first at the end, while the registry and the
    // folders it uses still exist.
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CStartupInstall m_install;
    CRegistryStore m_registry;
    CTestOptionLink m_options;
    std::vector<tagMARKET_INFO> m_rows = StartupRows();
    std::unique_ptr<tagRUN> m_run;
    int m_resultBlockLoads = 0;
    int m_importerStops = 0;
};

TEST_F(StoreStartup, StartLoadsTheInstallation)
{
    ASSERT_TRUE(Start());
    CStkData& store = Store();
    EXPECT_TRUE(ShownMessages().empty());
    // The count leaves out the custom index market, yet that market can be reached at position 3,
    // which is why the loop below goes to four.
    ASSERT_EQ(store.GetMarketCount(), 3);
    const char* codes[] = {"TW", "TF", "OP", "UI"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store.GetMarket(i)->GetMarketCode(), codes[i]);
    EXPECT_EQ(store.GetCustomIndexMarket(), store.GetMarket(3));
    // A type per market, then the system and custom types.
    ASSERT_EQ(store.GetTypeCount(), 6);
    EXPECT_EQ(store.GetType(4), store.GetSystemType());
    EXPECT_EQ(store.GetType(5), store.GetCustomType());
    EXPECT_EQ(Market("TW").GetStkCount(), 3);
    EXPECT_EQ(store.FindStkById("TW2330")->GetName(), "台積電");
    EXPECT_EQ(Market("TW").GetIndexStk(), store.FindStkById("TW1000"));
    EXPECT_NE(store.FindStkById("TFTXF1"), nullptr);
    EXPECT_NE(store.FindStkById("OPTXO18000C4"), nullptr);

    const CStkBlock* mine = store.GetSystemType()->FindBlock("我的", false);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetStks(), StkArray{store.FindStkById("TW2330")});
    // The index following that block stays, its security among the indices; the other one, whose
    // block is gone, is removed with its file.
    ASSERT_EQ(store.GetCustomIndexCount(), 1);
    const CCustomIndexBase* index = store.GetCustomIndex(0);
    EXPECT_EQ(index->m_strName, "IA01");
    EXPECT_EQ(index->m_pBlock, mine);
    // FindStk gives a position, so 0 is a hit and a negative number means the security is not in
    // the block.
    EXPECT_GE(store.GetSystemType()->GetBlock(kIndexSystemBlock)->FindStk(index->m_pStk), 0);
    EXPECT_EQ(store.FindStkById("UIIA01"), index->m_pStk);
    EXPECT_TRUE(FileExists(m_install.BlockFolder() + "IA01.CBK"));
    EXPECT_FALSE(FileExists(m_install.BlockFolder() + "IA02.CBK"));

    // The history tables of each market, its block files and its tick store.
    EXPECT_EQ(Kinds(store.GetStorageMap()), (std::set<int>{50, 51, 52}));
    // TW's finance table (kind 5) is its finance loader's.
    EXPECT_EQ(Kinds(Market("TW").GetStorages()),
              (std::set<int>{2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 20, 21, 22, 23, 24, 25, 26, 80, 81}));
    EXPECT_EQ(Kinds(Market("TF").GetStorages()), (std::set<int>{2, 3, 4, 7, 12, 13}));
    EXPECT_EQ(Kinds(Market("OP").GetStorages()), (std::set<int>{2, 3, 4, 7}));
    EXPECT_TRUE(Kinds(Market("UI").GetStorages()).empty());
    // The block files, 4.4 MB of empty directory each, are made at their first write, not at the
    // start: the extended day file of a configured market; without a configuration the bar and
    // extended day files (the daily tables belong to TW and TO).
    EXPECT_FALSE(FileExists(m_install.DataFolder() + "ESTDAY.HES"));
    for (const char* code : {"TW", "TF", "OP"}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Market(code).GetHisFiles(), nullptr);
        COldHisFiles& files = Market(code).GetHisFiles()->Files();
        EXPECT_FALSE(files.IsOpen(COldHisFiles::kExtDayFile));
        EXPECT_FALSE(FileExists(files.GetPath(COldHisFiles::kExtDayFile)));
        // Asking for the file to write is what creates it; the checks before and after this line
        // show the difference.
        EXPECT_NE(files.GetFileToWrite(COldHisFiles::kExtDayFile), nullptr);
        EXPECT_TRUE(FileExists(files.GetPath(COldHisFiles::kExtDayFile)));
        // File 0 does not exist for a configured market, and the request answers null instead of
        // creating it.
        EXPECT_EQ(files.GetFileToWrite(0), nullptr);
    }
    for (const char* code : {"TW", "TF", "OP", "UI"}) EXPECT_NE(Market(code).GetTickStore(), nullptr) << code;
    for (int file = 0; file < COldHisFiles::kFileCount; ++file) {
        COldHisFiles& files = Market("UI").GetHisFiles()->Files();
        EXPECT_FALSE(FileExists(files.GetPath(file))) << file;
        // Without a configuration, the files up to and including kExtDayFile can be made on
        // request; the ones behind it give null.
        EXPECT_EQ(files.GetFileToWrite(file) != nullptr, file <= COldHisFiles::kExtDayFile) << file;
    }

    // One path is expected although three configured markets start: the rates are loaded a single
    // time.
    EXPECT_EQ(m_options.rates, std::vector<std::string>{m_install.DataFolder() + "rates.xml"});
    EXPECT_EQ(m_resultBlockLoads, 1);
}

// A start that fails leaves the store partly filled. Saving that state would overwrite good files,
// so the release afterwards must not write, even for a market marked as changed.
TEST_F(StoreStartup, FailedStartSavesNothing)
{
    const std::string twFiles = ReadBytes(File("TW", "symbol.dat"));
    const std::string outside = m_install.Path() + "/outside";
    std::vector<tagMARKET_INFO> outsideRows = StartupRows();
    // The path is in the temporary installation but beside the data folder, which is enough for
    // the start to refuse it.
    outsideRows[0].strDayDataPath = outside;
    const struct {
        const char* name;
        std::vector<tagMARKET_INFO> rows;
        std::string message;
    } cases[] = {
        {"no market", {}, "調入市場失敗"},
        {"a market folder outside the data folder", outsideRows, "市場資料夾不在資料目錄內:" + outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_rows = c.rows;
        EXPECT_FALSE(Start());
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
        // With no rows there is no TW market, hence the test for null. Otherwise the mark would
        // normally make Release write the files.
        if (CStkMarket* tw = Store().FindMarket("TW")) tw->SetFilesChanged();
        EXPECT_TRUE(Store().Release());
        EXPECT_EQ(ReadBytes(File("TW", "symbol.dat")), twFiles);
        // Saving leaves a .BAK of the former file, so its absence shows that no save took place,
        // even one with equal content.
        EXPECT_FALSE(FileExists(File("TW", "symbol.dat.BAK")));
    }
}

TEST_F(StoreStartup, ReleaseWritesOnlyTheMarketsThatChanged)
{
    ASSERT_TRUE(Start());
    RunWriter();
    const std::string opFiles = ReadBytes(File("OP", "symbol.dat")) + ReadBytes(File("OP", "report.dat"));
    Store().FindStkById("TW2330")->SetName("台積");
    Market("TW").SetFilesChanged();
    // Selects a block so that Release has something to remember; its name "ST" is expected below
    // at TW's position, with empty texts for the other three markets.
    Market("TW").GetType()->SetCurrentBlock(Market("TW").GetType()->GetBlock(1));
    // A change in the finance data alone must be enough to have the files of TF written, and the
    // save clears the flag.
    Market("TF").GetFinanceLoader().SetFinanceChanged(true);  // and nothing else

    EXPECT_TRUE(Store().Release());
    EXPECT_EQ(m_importerStops, 1);
    EXPECT_TRUE(Writer().IsStopped());
    // The file holds names in code page 950. The closing zero byte matters: without it the former
    // name 台積電, which begins with the same characters, would match too.
    EXPECT_NE(ReadBytes(File("TW", "symbol.dat")).find(Utf8ToCp950("台積") + '\0'), std::string::npos);
    EXPECT_TRUE(FileExists(File("TW", "symbol.dat.BAK")));
    EXPECT_TRUE(FileExists(File("TF", "symbol.dat.BAK")));
    EXPECT_FALSE(Market("TF").GetFinanceLoader().IsFinanceChanged());
    EXPECT_FALSE(FileExists(File("OP", "symbol.dat.BAK")));
    // OP was not changed, so both of its files must be the same byte for byte as before the
    // release.
    EXPECT_EQ(ReadBytes(File("OP", "symbol.dat")) + ReadBytes(File("OP", "report.dat")), opFiles);
    EXPECT_EQ(Store().m_rememberedBlocks, (std::vector<std::string>{"ST", "", "", ""}));
    // Closed: the tables, the block files and the shared map.
    EXPECT_TRUE(Market("TW").GetStorages().empty());
    EXPECT_FALSE(Market("TW").GetHisFiles()->Files().IsOpen(COldHisFiles::kExtDayFile));
    EXPECT_FALSE(Market("UI").GetHisFiles()->Files().IsOpen(0));
    EXPECT_TRUE(Store().GetStorageMap().empty());
}

// The order is the point: the history files are closed before the markets are reset. Outside a
// recall the closing is the one step noted.
TEST_F(StoreStartup, ReleaseInHistoryRecallResetsTheMarketsAfterClosingTheFiles)
{
    const struct {
        bool recall;
        std::vector<std::string> steps;
    } cases[] = {{false, {"close"}}, {true, {"close", "recall 1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recall);
        ASSERT_TRUE(Start());
        if (c.recall) Store().GetRecallState().BeginRecall(20240304);
        else Store().GetRecallState().EndRecall();
        // Drops steps noted during the start, so the list holds what Release does.
        Link().steps.clear();
        Store().Release();
        EXPECT_EQ(Link().steps, c.steps);
    }
}

// Session 9 belongs to no class, so no security is reset, but the notice must still go out with an
// empty list. Session 1 is used by every class and resets the one security of TF and all three of
// TW.
TEST_F(StoreStartup, SessionResetTellsTheWindowsEvenWhenNoClassUsesTheSession)
{
    ASSERT_TRUE(Start());
    const struct {
        const char* market;
        BYTE sessionId;  // 1: the session every class uses
        int securitiesReset;
        int optionRateLoads;  // the futures market reads the option rates again
    } cases[] = {{"TF", 9, 0, 1}, {"TF", 1, 1, 1}, {"TW", 1, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.market) + " session " + std::to_string(c.sessionId));
        CStkMarket& market = Market(c.market);
        // Every security gets a price and a marked word again for each case, so a reset can be
        // told from a value left by the case before.
        for (const StkHandle& stk : market.GetStks()) {
            stk->GetReport().fLast = 100;
            stk->SetMarkWord(kStkDayMarker | 3);
        }
        // Works on a copy of the template, since the case changes its id and the reset writes the
        // trading date into it.
        CTradeSession session = *market.GetConfig()->FindSession(1);
        session.m_id = c.sessionId;
        CBroadcastRecorder told;
        m_options.rates.clear();
        m_options.totalsCleared = 0;

        market.ResetSession(session, kToday, 90000, kToday + 1, false);
        EXPECT_EQ(session.m_tradeDate, kToday + 1);
        EXPECT_EQ(told.kinds, std::vector<EStkReload>{EStkReload::sessionReset});
        // An assertion that stops the test, as the lines below read the first set.
        ASSERT_EQ(told.sets.size(), 1u);
        EXPECT_EQ(static_cast<int>(told.sets[0].size()), c.securitiesReset);
        EXPECT_EQ(market.GetResetStks(), told.sets[0]);
        for (const StkHandle& stk : market.GetStks()) {
            const bool reset = FindStkInArray(told.sets[0], stk) >= 0;
            EXPECT_EQ(stk->GetReport().fLast, reset ? 0 : 100);
            // The reset removes the day marker from the word but keeps the user's mark 3.
            EXPECT_EQ(stk->GetMarkWord(), reset ? 3 : kStkDayMarker | 3);
        }
        // The rates and the totals go together: once each for the futures market, even when no
        // security was reset, and not at all for TW.
        EXPECT_EQ(static_cast<int>(m_options.rates.size()), c.optionRateLoads);
        EXPECT_EQ(m_options.totalsCleared, c.optionRateLoads);
    }
}

TEST_F(StoreStartup, TradingDayResetKeepsEveryQuoteTime)
{
    ASSERT_TRUE(Start());
    // A tick file of the day before the fixed date. The reset has to delete it.
    const std::string dayFile = File("TW", "tick20240305.qdb");
    WriteBytes(dayFile, "ticks");
    for (const StkHandle& stk : Market("TW").GetStks()) {
        stk->GetReport().time = MakeTime(kToday, 0);
        stk->GetReport().fLast = 42;
        stk->SetTicksReceived(true);
    }
    CBroadcastRecorder told;
    Market("TW").ResetTradingDay();
    for (const StkHandle& stk : Market("TW").GetStks()) {
        SCOPED_TRACE(stk->GetCode());
        EXPECT_EQ(stk->GetReport().time, MakeTime(kToday, 0));
        // The last price of 42 moves to the previous close before it is cleared. Clearing first
        // would leave a previous close of 0.
        EXPECT_EQ(stk->GetReport().fPrevClose, 42);
        EXPECT_EQ(stk->GetReport().fLast, 0);
        EXPECT_FALSE(stk->IsTicksReceived());
    }
    EXPECT_EQ(told.kinds, std::vector<EStkReload>{EStkReload::dayReset});
    EXPECT_FALSE(FileExists(dayFile));
    EXPECT_TRUE(FileExists(File("TW", "symbol.dat.BAK")));  // the files were written
}

// Whatever the reset, the writer must stand still while a tick store is touched and run again
// afterwards. The cases with unwritable files check that a failed save does not leave it stopped.
TEST_F(StoreStartup, TickWriterRunsAgainAfterEveryReset)
{
    ASSERT_TRUE(Start());
    RunWriter();
    CStkMarket& tw = Market("TW");
    CTradeSession session = *tw.GetConfig()->FindSession(1);
    const struct {
        const char* name;
        std::function<void()> reset;
        bool filesWritable;
    } cases[] = {
        {"session", [&] { tw.ResetSession(session, kToday, 90000, kToday, true); }, true},
        {"session whose files cannot be written", [&] { tw.ResetSession(session, kToday, 90000, kToday, true); }, false},
        {"trading day", [&] { tw.ResetTradingDay(); }, true},
        {"trading day whose files cannot be written", [&] { tw.ResetTradingDay(); }, false},
        {"clearing", [&] { tw.ClearRealtime(true, false); }, true},
    };
    // Saving goes through this temporary name. A directory in its place makes the write fail
    // without touching the real file.
    const std::string blocker = File("TW", "symbol.dat.tmp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.filesWritable) std::filesystem::create_directory(blocker);
        Link().ticksTouched = 0;
        Link().writerRanMeanwhile = false;
        c.reset();
        // Without this check the next one could pass for the wrong reason: if no tick store was
        // touched, the flag would stay false as well.
        EXPECT_GT(Link().ticksTouched, 0);
        EXPECT_FALSE(Link().writerRanMeanwhile);
        EXPECT_FALSE(Writer().IsStopped());
        // Frees the name for the next case. Where no directory was made, remove just returns
        // false.
        std::filesystem::remove(blocker);
    }
}

// Markets of the standard rows with the test link's stored bars: "TW" with its index 1000 and
// two stocks, "TF" without an index.
class RealtimeInit : public ::testing::Test {
protected:
    RealtimeInit()
    {
        for (const char* code : {"TW", "TF", "UI"}) std::filesystem::create_directories(m_install.DataFolder() + code);
        CStkMarket& tw = m_store.Market("TW");
        for (const char* code : {"1000", "1101", "2330"}) m_store->AddStk(&tw, code, code, {});
        m_store->AddStk(&m_store.Market("TF"), "TXF1", "台指期", {});
        // Bars are stored for the index of TW and for no other security. The later one, of
        // 20240304, is where the trading date of 20240304 expected below comes from.
        std::vector<tagHISDATA>& bars = m_link.storedBars[{"TW1000", 8}];
        for (int day : {20240301, 20240304}) {
            tagHISDATA bar{};
            bar.time = MakeTime(day, 0);
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 100;
            bar.fVolume = 10;
            bars.push_back(bar);
        }
        // Clears the changed flag after the securities were added, so that it starts unset for the
        // tests.
        for (const char* code : {"TW", "TF"}) m_store.Market(code).SetFilesChanged(false);
    }

    // Answers the cancel query with "cancelled" from the given step on (0: never).
    class CCancellingSink : public CRecordingUiSink {
    public:
        explicit CCancellingSink(int from) : m_from(from) {}
        void StepProgress(int delta) override
        {
            CRecordingUiSink::StepProgress(delta);
            // Counts after the base has recorded the call. With a limit of 1 the first step
            // already makes the query answer "cancelled".
            ++m_steps;
        }
        bool IsProgressCancelled() override { return m_from > 0 && m_steps >= m_from; }

    private:
        int m_from;
        int m_steps = 0;
    };

    // The store is declared last and so is destroyed first, while the link, the folders and the
    // clock it uses are still there.
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTempInstall m_install;
    CTestHisLink m_link;
    CTestStore m_store{m_install};
};

// The index decides the trading date, so a market without one keeps its date, as does the five-day
// mode. A cancelled run has taken the index's date already but does not mark the files as changed,
// and its count is 1 of 3.
TEST_F(RealtimeInit, DoneCountFilesFlagAndTradingDate)
{
    const struct {
        const char* market;
        bool fiveDayMode;
        int cancelFrom;
        int done;
        bool filesChanged;
        int tradeDate;  // 0: unchanged
        const char* text;
    } cases[] = {
        {"TW", false, 0, 3, true, 20240304, "正在生成 [上市] 行情報價\n\n請稍等...或取消."},
        {"TW", false, 1, 1, false, 20240304, nullptr},  // cancelled after the first security
        {"TW", true, 0, 3, true, 0, "正在生成 [上市] 五日均量(及期貨昨持倉)\n\n請稍等...或取消."},
        {"TF", false, 0, 1, true, 0, nullptr},  // no index security
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.market) + (c.fiveDayMode ? " five days" : "") + " cancel " +
                     std::to_string(c.cancelFrom));
        CStkMarket& market = m_store.Market(c.market);
        market.SetFilesChanged(false);
        // Puts the date back to today, because the cases before have moved TW to 20240304 and the
        // "unchanged" cases compare with this value.
        ASSERT_TRUE(market.SetTradeDate(MakeTime(kToday, 100000)));
        const time32_t before = market.GetTradeDate();
        CCancellingSink sink(c.cancelFrom);
        CUiSink* previous = SetUiSink(&sink);
        EXPECT_EQ(market.InitRealtime(c.fiveDayMode), c.done);
        // The sink lives for one turn of the loop, so the previous one has to be back in place
        // before the turn ends.
        SetUiSink(previous);
        EXPECT_EQ(market.IsFilesChanged(), c.filesChanged);
        EXPECT_EQ(market.GetTradeDate(), c.tradeDate ? MakeTime(c.tradeDate, 0) : before);
        const std::vector<CRecordingUiSink::Call> calls = sink.Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().kind, CRecordingUiSink::Kind::BeginProgress);
        // The upper end of the progress is the number of securities, also for the run that is
        // cancelled after one.
        EXPECT_EQ(calls.front().upper, market.GetStkCount());
        if (c.text) {
            EXPECT_EQ(calls.front().text, c.text);
        }
        // The progress display must be closed on the cancelled path too.
        EXPECT_EQ(calls.back().kind, CRecordingUiSink::Kind::EndProgress);
        const bool cancelledBox = std::any_of(calls.begin(), calls.end(), [](const CRecordingUiSink::Call& call) {
            return call.kind == CRecordingUiSink::Kind::MessageBox && call.text == "操作取消";
        });
        EXPECT_EQ(cancelledBox, c.cancelFrom > 0);
    }
}

// Cancel must leave the prices alone and send no notice. OK clears them and sends one notice for
// all markets together, not one for each.
TEST_F(RealtimeInit, InitialisingAllMarketsAsksFirst)
{
    CBroadcastRecorder told;
    const StkHandle tsmc = m_store->FindStkById("TW2330");
    const struct {
        int answer;
        bool done;
    } cases[] = {{IDCANCEL, false}, {IDOK, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Set again in each turn, so both answers start from the same values.
        tsmc->GetReport().fLast = 50;
        tsmc->GetReport().fAvgVolume5 = 7;
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        EXPECT_EQ(m_store->AskInitAllRealtime(false), c.done);
        // Takes the canned answer back, so later message boxes are not answered with it.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        EXPECT_EQ(tsmc->GetReport().fLast, c.done ? 0 : 50);
        EXPECT_EQ(tsmc->GetReport().fAvgVolume5, c.done ? 0 : 7);  // the five-day volume goes too
    }
    // The question was shown twice, once for each answer, and no other message came up.
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>(2, "是否初始化所有市場即時行情數據?\r\n")));
    EXPECT_EQ(told.kinds, std::vector<EStkReload>{EStkReload::listReload});
    for (int i = 0; i < m_store->GetMarketArraySize(); ++i) {
        // After the confirmed turn every market stands on the date of the fixed clock at midnight,
        // and its reset stamp is 0.
        EXPECT_EQ(m_store->GetMarket(i)->GetTradeDate(), MakeTime(kToday, 0));
        EXPECT_EQ(m_store->GetMarket(i)->m_nRealtimeResetStamp, 0);
    }
}

}  // namespace
