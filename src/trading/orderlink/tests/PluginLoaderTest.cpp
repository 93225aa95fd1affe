// The trade plug-in manager with real plug-in objects: the tests' plug-in, copied into the
// Plugins folder of a temporary installation under the names that choose its behaviour, logs
// every call it gets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/QuoteLogin.h"
#include "app/SettingsKeys.h"
#include "app/tests/FakeWindowOpeners.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "trading/orderlink/PlugBlocks.h"
#include "trading/orderlink/PluginHost.h"
#include "trading/orderlink/PluginLoader.h"

namespace {

const std::string kPluginsKey = std::string(kSystemKey) + "\\Plugins";

class CTestPluginHost : public CPluginHost {
public:
    HWND GetMainFrame() override { return nullptr; }
    CStkData* GetStore() override { return store; }
    std::string GetCommandLine() override { return "/noreceive"; }
    std::string GetActiveChartLabel() override { return chartLabel; }
    int GetRequestSize(int kind) override { return sizes.count(kind) ? sizes[kind] : 1; }

    CStkData* store = nullptr;
    std::string chartLabel;
    std::map<int, int> sizes;
};

class CRecordingOpeners : public CFakeWindowOpeners {
public:
    CWnd* OpenF10Window(const StkHandle& stk, CStkBlock* block, const StkArray*) override
    {
        calls.push_back("F10 " + stk->GetStkLabel() + (block ? " block" : ""));
        return nullptr;
    }
    CWnd* OpenNewsWindow() override
    {
        calls.push_back("news");
        return nullptr;
    }
    void BroadcastReload(bool formulas, const StkHandle& stk) override
    {
        calls.push_back(std::string("reload") + (formulas ? " formulas" : "") + (stk ? " one" : ""));
    }

    std::vector<std::string> calls;
};

// The quote list as event 1002 reaches it: the blocks it was asked to show.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOW_BLOCK) blocks.push_back(lParam);
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<LPARAM> blocks;
};

class PluginLoaderTest : public ::testing::Test {
protected:
    PluginLoaderTest() : m_store(m_install)
    {
        SetAppDir(m_install.Path());
        CModuleLoader::SetInstallFolder(m_install.Path());
        std::filesystem::create_directories(Plugins());
        ::setenv("LWORDERLINK_PLUGIN_LOG", (m_install.Path() + "/plugins.log").c_str(), 1);
        CBCGPRegImpl(CRegistryStore::CurrentUser()).DeleteKey(kPluginsKey.c_str(), FALSE);
        GetPlugins().clear();
        m_host.store = &*m_store;
        m_stk = m_store->AddStk(&m_store.Market("TW"), "2330", "台積電", "台積電");
        SetPluginHost(&m_host);
        GetRecordingUiSink().Clear();
    }
    ~PluginLoaderTest() override
    {
        UnloadPlugins();
        SetPluginHost(nullptr);
        CBCGPRegImpl(CRegistryStore::CurrentUser()).DeleteKey(kPluginsKey.c_str(), FALSE);
        ::unsetenv("LWORDERLINK_PLUGIN_LOG");
        CModuleLoader::SetInstallFolder("");
        SetAppDir("");
    }

    std::string Plugins() const { return m_install.Path() + "/Plugins"; }
    void Install(const std::string& name, const char* built = LWORDERLINK_TRADE_PLUGIN) const
    {
        std::filesystem::copy_file(built, Plugins() + "/" + name);
    }
    static void Register(const std::string& key, const std::string& name, const std::string& path, int autorun = 0,
                         bool withAutorun = true)
    {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        ASSERT_TRUE(OpenSettingsKey(registry, kPluginsKey + "\\" + key, true));
        if (!name.empty()) registry.WriteString("name", name.c_str());
        if (!path.empty()) registry.WriteString("path", path.c_str());
        if (withAutorun) registry.WriteInt("autorun", autorun);
    }
    // The plug-in as the list holds it, registered under its file name and loaded from there.
    void Listed(const std::string& file, int autorun = 0)
    {
        Install(file);
        PLUG_ST plugin;
        plugin.strName = file;
        plugin.strPath = file;
        plugin.nAutorun = autorun;
        GetPlugins().push_back(plugin);
    }
    // The lines logged since the last call.
    std::vector<std::string> Log()
    {
        std::vector<std::string> lines;
        std::ifstream in(m_install.Path() + "/plugins.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::vector<std::string> fresh(lines.begin() + static_cast<long>(std::min(m_seen, lines.size())), lines.end());
        m_seen = lines.size();
        return fresh;
    }

    CTempInstall m_install;
    CTestStore m_store;
    CTestPluginHost m_host;
    StkHandle m_stk;
    size_t m_seen = 0;
};

using Lines = std::vector<std::string>;

TEST_F(PluginLoaderTest, TheRegistryListTakesEntriesWithANameAndAPathAndStartsTheAutorunOnes)
{
    Install("Order.so");
    Install("Tools.so");
    Register("a", "下單盒", "Order.so", 1);
    Register("b", "", "Tools.so", 1);          // no name
    Register("c", "沒有路徑", "", 1);          // no path
    Register("d", "工具", "Tools.so", 0);
    Register("e", "舊的", "Tools.so", 0, false);  // no autorun value
    LoadPluginList();
    ASSERT_EQ(GetPlugins().size(), 3u);
    EXPECT_EQ(GetPlugins()[0].strName, "下單盒");
    EXPECT_EQ(GetPlugins()[1].strName, "工具");
    EXPECT_EQ(GetPlugins()[2].nAutorun, 0);
    // Only the autorun entry is loaded and started.
    EXPECT_NE(GetPlugins()[0].pObject, nullptr);
    EXPECT_NE(GetPlugins()[0].dwIdentity, 0u);
    EXPECT_EQ(GetPlugins()[1].pObject, nullptr);
    for (const std::string& line : Log()) EXPECT_EQ(line.rfind("Order.so ", 0), 0u) << line;
}

TEST_F(PluginLoaderTest, MoreThanTwoHundredAndOneSubkeysAreCutAndStartNothing)
{
    Install("Order.so");
    for (int i = 0; i < 202; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%03d", i);
        Register(key, key, "Order.so", 1);
    }
    LoadPluginList();
    EXPECT_EQ(GetPlugins().size(), 201u);
    EXPECT_TRUE(Log().empty());
    // A list beyond 200 entries loads nothing at all.
    EXPECT_EQ(LoadPlugin(0), 0);
    EXPECT_EQ(ShownMessages(), Lines{"插件過多"});
}

TEST_F(PluginLoaderTest, OnlyAPlainNameDirectlyInThePluginsFolderLoads)
{
    Install("Order.so");
    Install("NoEntry.so", LWORDERLINK_TRADE_PLUGIN_NOENTRY);
    std::filesystem::create_directories(Plugins() + "/sub");
    std::filesystem::copy_file(LWORDERLINK_TRADE_PLUGIN, Plugins() + "/sub/Order.so");
    std::filesystem::copy_file(LWORDERLINK_TRADE_PLUGIN, m_install.Path() + "/Order.so");
    const struct {
        std::string path;
        int loaded;
    } cases[] = {
        {"Order.so", 1},
        {GetAppDir() + "\\Plugins\\Order.so", 1},
        {Plugins() + "/Order.so", 1},
        {"Plugins\\..\\Order.so", 0},
        {GetAppDir() + "\\Plugins\\..\\Plugins\\Order.so", 0},
        {GetAppDir() + "\\Order.so", 0},
        {GetAppDir() + "\\Plugins\\sub\\Order.so", 0},
        {".Order.so", 0},
        {"Missing.so", 0},
        {"NoEntry.so", 0},  // loads, but offers no entry point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GetPlugins().clear();
        GetRecordingUiSink().Clear();
        PLUG_ST plugin;
        plugin.strName = "x";
        plugin.strPath = c.path;
        GetPlugins().push_back(plugin);
        EXPECT_EQ(LoadPlugin(0), c.loaded);
        EXPECT_EQ(ShownMessages(), c.loaded ? Lines{} : Lines{"插件裝載失敗"});
        // A refused entry stays listed, with nothing loaded.
        ASSERT_EQ(GetPlugins().size(), 1u);
        EXPECT_EQ(GetPlugins()[0].hModule != nullptr, c.loaded == 1);
        EXPECT_EQ(GetPlugins()[0].pObject != nullptr, c.loaded == 1);
        UnloadPlugins();
    }
}

TEST_F(PluginLoaderTest, ActivationCallsTheInterfacesInOrderAndAgainShowsWithoutReloading)
{
    Listed("Order.so");
    m_host.chartLabel = "TW2330";
    ActivatePlugin(0);
    const std::string markets = std::to_string(m_store->GetMarketCount() * 283 + 9) + " " +
                                std::to_string(m_store->GetMarketCount());
    EXPECT_EQ(Log(), (Lines{"Order.so Loaded", "Order.so WispGetPluginObject 0 1", "Order.so Initialize /noreceive",
                            "Order.so SetMainWindow window", "Order.so GetIdentity", "Order.so Notify 1 store",
                            "Order.so Show 1", "Order.so Setup 184 " + markets + " 69940 Lanwisp v5.2",
                            "Order.so RegisterNotify window 0x8100 4", "Order.so Activate 1",
                            "Order.so Notify 2 TW2330", "Order.so Activate 1", "Order.so WindowSetMainWindow window",
                            "Order.so Open \"\""}));
    EXPECT_NE(GetPlugins()[0].dwIdentity, 0u);
    m_host.chartLabel.clear();
    ActivatePlugin(0);
    EXPECT_EQ(Log(), (Lines{"Order.so Show 1", "Order.so Activate 1", "Order.so WindowSetMainWindow window",
                            "Order.so Open \"\""}));
    // Indexes outside the list do nothing.
    ActivatePlugin(1);
    ActivatePlugin(-1);
    EXPECT_TRUE(Log().empty());
}

TEST_F(PluginLoaderTest, APlugInThatDoesNotStartIsFreed)
{
    for (const char* file : {"failingOrder.so", "throwingOrder.so"}) {
        SCOPED_TRACE(file);
        GetPlugins().clear();
        GetRecordingUiSink().Clear();
        Listed(file);
        ActivatePlugin(0);
        EXPECT_EQ(ShownMessages(), Lines{"插件初始化出錯!"});
        EXPECT_EQ(GetPlugins()[0].hModule, nullptr);
        EXPECT_EQ(GetPlugins()[0].pObject, nullptr);
        EXPECT_EQ(GetPlugins()[0].dwIdentity, 0u);
        const Lines log = Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string(file) + " Initialize /noreceive");
    }
}

TEST_F(PluginLoaderTest, AMiniOrderPlugInLoadsItsControlsCompanionFirst)
{
    Install("ControlsBox.so");
    Listed("MiniOrderBox.so");
    ASSERT_EQ(LoadPlugin(0), 1);
    EXPECT_EQ(Log(), (Lines{"ControlsBox.so Loaded", "MiniOrderBox.so Loaded", "MiniOrderBox.so WispGetPluginObject 0 1"}));
    EXPECT_EQ(LoadPlugin(0), 1);  // loaded already: nothing more
    EXPECT_TRUE(Log().empty());
    // Without its companion the plug-in loads alone.
    Listed("MiniOrderTool.so");
    ASSERT_EQ(LoadPlugin(1), 1);
    EXPECT_EQ(Log(), (Lines{"MiniOrderTool.so Loaded", "MiniOrderTool.so WispGetPluginObject 0 1"}));
}

TEST_F(PluginLoaderTest, ClosingTellsEachPlugInByItsInterfaceAndEmptiesTheList)
{
    Listed("Order.so");
    Listed("windowTool.so");
    Listed("Idle.so");
    ActivatePlugin(0);
    ActivatePlugin(1);
    Log();
    UnloadPlugins();
    EXPECT_EQ(Log(), (Lines{"Order.so Close", "windowTool.so WindowClose"}));
    EXPECT_TRUE(GetPlugins().empty());
}

TEST_F(PluginLoaderTest, TheTradeObjectIsRememberedAfterTheFirstLookUp)
{
    Listed("Idle.so");
    Listed("Order.so");
    ASSERT_EQ(LoadPlugin(1), 1);
    const void* control = nullptr;
    GetPlugins()[1].pObject->GetInterface(GetPlugins()[1].pObject, WISP_PLUGIN_CONTROL_ID, &control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(FindPluginByTradeObject(control), &GetPlugins()[1]);
    EXPECT_EQ(GetPlugins()[1].pTradeObject, control);
    EXPECT_EQ(GetPlugins()[0].pTradeObject, nullptr);  // not loaded: nothing to ask
    EXPECT_EQ(FindPluginByTradeObject(control), &GetPlugins()[1]);
    EXPECT_EQ(FindPluginByTradeObject(&control), nullptr);
}

TEST_F(PluginLoaderTest, RequestsReachTheOperationOfTheirKind)
{
    Listed("Order.so");
    ActivatePlugin(0);
    CStk::BarStats& stats = m_stk->GetBarStats();
    stats.nDayCount = 240;
    stats.fDayVolume20 = 12000;
    stats.fDayVolume200 = 150000;
    stats.nMin5Count = 500;
    stats.nMin5Active50 = 48;
    const struct {
        int kind;
        int size;
        Lines heard;
    } cases[] = {
        {1, 1, {"Order.so OnRealtimeRequest TW2330 now"}},
        {3, 1, {"Order.so OnRequest 3 512 TW2330 0 48 0 0 0"}},
        {4, 1, {"Order.so OnRequest 4 256 TW2330 240 0 12000 150000 0"}},
        {5, 1, {"Order.so OnRequest5 TW2330"}},
        {2, 1, {}},
        {6, 1, {}},
        {10, 1, {}},
        {4, 0, {}},
        {5, 0, {}},
    };
    Log();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_host.sizes[c.kind] = c.size;
        NotifyPluginsOfRequest(m_stk, c.kind);
        EXPECT_EQ(Log(), c.heard);
    }
    NotifyPluginsOfRequest(nullptr, 1);
    NotifyPluginsOfReload();
    NotifyPluginsOfDataCleared("TW2330");
    EXPECT_EQ(Log(), (Lines{"Order.so Reload 1", "Order.so OnDataCleared TW2330"}));
}

TEST_F(PluginLoaderTest, HostInfoAndPathsBlocksByteForByte)
{
    const PLUG_HOSTINFO info = BuildPlugHostInfo();
    std::string expected(184, '\0');
    const int32_t head[] = {184, 61};
    std::memcpy(expected.data(), head, sizeof head);
    std::memcpy(expected.data() + 48, "230612", 6);
    std::memcpy(expected.data() + 88, "Lanwisp v5.2", 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&info), sizeof info), expected);

    const std::string info64(300, 'i');  // a folder longer than its field is cut at 259 bytes
    const auto paths = std::make_unique<PLUG_PATHS>(BuildPlugPaths("/data/StkInfo", "/data/" + info64));
    const std::string bytes(reinterpret_cast<const char*>(paths.get()), sizeof *paths);
    ASSERT_EQ(bytes.size(), 69940u);
    EXPECT_EQ(Get<int32_t>(bytes, 0), 69940);
    EXPECT_EQ(Get<int32_t>(bytes, 4), 2);
    EXPECT_EQ(bytes.substr(8, 14), std::string("/data/StkInfo\0", 14));
    EXPECT_EQ(bytes.substr(268, 259), ("/data/" + info64).substr(0, 259));
    EXPECT_EQ(bytes[527], '\0');
    EXPECT_EQ(bytes.find_first_not_of('\0', 528), std::string::npos);
}

TEST_F(PluginLoaderTest, MarketsBlockByteForByteWithALongNameCutOnACharacter)
{
    CTempInstall install;
    std::vector<tagMARKET_INFO> rows = {MakeMarketRow("TW", "臺灣證券交易所集中市場", "", "********************,0"),
                                        MakeMarketRow("TF", "期貨", "", "********************,0"),
                                        MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")};  // the custom index market
    rows[1].strF10TxtPath = "/f10/TF";
    CTestStore store(install, rows);
    ASSERT_EQ(store->GetMarketCount(), 2);
    const std::vector<char> block = BuildPlugMarkets(&*store);
    const std::string bytes(block.begin(), block.end());
    ASSERT_EQ(bytes.size(), 2u * 283 + 9);
    EXPECT_EQ(Get<int32_t>(bytes, 0), 2 * 283 + 9);
    EXPECT_EQ(Get<int32_t>(bytes, 4), 2);
    EXPECT_EQ(bytes.substr(8, 3), std::string("TW\0", 3));
    // Thirty bytes of name: six characters (18 bytes) fit before the terminator.
    EXPECT_EQ(bytes.substr(8 + 3, 20), std::string("臺灣證券交易") + std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(8 + 283, 3), std::string("TF\0", 3));
    EXPECT_EQ(bytes.substr(8 + 283 + 3, 7), std::string("期貨\0", 7));
    EXPECT_EQ(bytes.substr(8 + 283 + 23, 8), std::string("/f10/TF\0", 8));
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(BuildPlugMarkets(nullptr), (std::vector<char>{9, 0, 0, 0, 0, 0, 0, 0, 0}));
}

PLUG_EVENT Event(const std::string& text, const std::string& block, int newWindow = 0, int period = 0)
{
    PLUG_EVENT event {};
    std::memset(event.cUnused, 'x', sizeof event.cUnused);
    std::memcpy(event.szText, text.data(), std::min(text.size(), sizeof event.szText));
    std::memcpy(event.szBlock, block.data(), std::min(block.size(), sizeof event.szBlock));
    event.nNewWindow = newWindow;
    event.nPeriod = period;
    return event;
}

TEST_F(PluginLoaderTest, EveryEventCodeThroughTheHandler)
{
    CRecordingOpeners openers;
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.CreateEx(0, "list", "list", 0, 0, 0, 50, 50, nullptr, 0));
    openers.quoteListView = &list;
    CInstalledObject<CQuoteLogin> login;
    Listed("Order.so");
    ActivatePlugin(0);
    const DWORD identity = GetPlugins()[0].dwIdentity;
    Log();
    PLUG_EVENT_LOGIN quoteLogin {};
    std::memcpy(quoteLogin.szUser, "trader", 6);
    std::memcpy(quoteLogin.szPassword, "s3cret", 6);
    const PLUG_EVENT chart = Event("TW2330", "股票", 1, PERIOD_DAY);
    const PLUG_EVENT unknown = Event("TW9999", "股票");
    // Texts without a terminator are read up to their fields' ends: no block of that name.
    const PLUG_EVENT unended = Event("TW2330", std::string(50, 'b'), 1);
    const PLUG_EVENT block = Event("股票", "");
    const PLUG_EVENT market = Event("TW", "");
    auto lp = [](const auto& record) { return reinterpret_cast<LPARAM>(&record); };
    const struct {
        int code;
        LPARAM lParam;
        Lines calls;
        size_t charts, quoteLists, listReloads;
    } cases[] = {
        {1001, 0, {}, 0, 1, 0},
        {1002, lp(block), {}, 0, 1, 0},
        {1002, lp(unknown), {}, 0, 0, 0},
        {1003, lp(chart), {}, 1, 0, 0},
        {1003, lp(unended), {}, 1, 0, 0},
        {1003, lp(unknown), {}, 0, 0, 0},
        {1004, 0, {"news"}, 0, 0, 0},
        {1005, lp(chart), {"F10 TW2330 block"}, 0, 0, 0},
        {1005, lp(unknown), {}, 0, 0, 0},
        {1006, lp(chart), {}, 0, 0, 0},
        {1007, lp(chart), {"reload"}, 0, 0, 1},
        {1007, lp(unknown), {}, 0, 0, 0},
        {1008, lp(quoteLogin), {}, 0, 0, 0},
        {1009, 0, {}, 0, 0, 0},
        {2001, lp(market), {"reload"}, 0, 0, 1},
        {2001, 0, {"reload"}, 0, 0, 1},
        {2004, 0, {}, 0, 0, 0},
        {4242, lp(chart), {}, 0, 0, 0},
        {1, static_cast<LPARAM>(identity + 2), {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        openers.calls.clear();
        openers.charts.clear();
        openers.requests.clear();
        openers.quoteLists = openers.listReloads = 0;
        EXPECT_EQ(OnPluginEvent(c.code, c.lParam), 0);
        EXPECT_EQ(openers.calls, c.calls);
        EXPECT_EQ(openers.charts.size(), c.charts);
        EXPECT_EQ(static_cast<size_t>(openers.quoteLists), c.quoteLists);
        EXPECT_EQ(static_cast<size_t>(openers.listReloads), c.listReloads);
        if (c.code == 1003 && c.charts == 1) {
            EXPECT_EQ(openers.charts[0], "TW2330");
            EXPECT_EQ(openers.requests[0].nNewWindow, 1);
            EXPECT_EQ(openers.requests[0].nPeriod, c.lParam == lp(chart) ? PERIOD_DAY : 0);
            EXPECT_EQ(openers.requests[0].pBlock != nullptr, c.lParam == lp(chart));
        }
    }
    // The known block went to the quote list, the unknown one did not.
    ASSERT_NE(m_store->FindBlockByName("股票"), nullptr);
    EXPECT_EQ(list.blocks, std::vector<LPARAM>{reinterpret_cast<LPARAM>(m_store->FindBlockByName("股票"))});
    list.DestroyWindow();
    EXPECT_EQ(login->GetLastLoginUser(), "trader");
    EXPECT_EQ(login->GetPassword(), "s3cret");
    EXPECT_TRUE(Log().empty());
    // Event 1 with the plug-in's own identity closes and frees it.
    OnPluginEvent(1, static_cast<LPARAM>(identity));
    EXPECT_EQ(Log(), Lines{"Order.so Close"});
    EXPECT_EQ(GetPlugins()[0].pObject, nullptr);
    EXPECT_EQ(GetPlugins()[0].dwIdentity, 0u);
}

}  // namespace
