// The application's start-up and exit on installation folders of their own: the demo folder
// that tools/demo makes with the real driver (live quotes reach the frame, the close ends every
// thread and process the run started and leaves the stores written), and a bare folder with the
// driver for the checks that end or shape a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "FrameTestSupport.h"
#include "alerts/FncTrade.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/AppContext.h"
#include "app/CloseSteps.h"
#include "analysis/market/dialogs/KeyboardDlg.h"
#include "analysis/stats/PatternTree.h"
#include "app/AppPaths.h"
#include "app/FncDataLink.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStartup.h"
#include "app/ShellMessages.h"
#include "foundation/StartupPassword.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/MyStatusBar.h"
#include "app/shell/TipDlg.h"
#include "app/MsgBar.h"
#include "app/QuoteLogin.h"
#include "app/shell/WispTraderApp.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/PlugSt.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustMessages.h"
#include "app/tests/TempFolder.h"
#include "chart/SeriesGroup.h"
#include "chart/StkChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartView.h"
#include "drawing/StkDrawObjects.h"
#include "BaseObject/AutoBlockUpdater.h"
#include "formulas/FmlTreeWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "screening/explore/ExplResultDlg.h"
#include "screening/explore/ExplorationDlg.h"
#include "formulas/EncryptXOR.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataManage.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/CipherDll.h"
#include "foundation/FileHelpers.h"
#include "foundation/Md5.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "foundation/WholeFile.h"
#include "screening/backtest/TradeTestDB.h"
#include "history/TickWriter.h"
#include "history/MarketStorage.h"
#include "storage/Storage.h"
#include <zip.h>
#include "invest/InvesterArray.h"
#include "Wfl/InvestAccounts.h"
#include "Wfl/UserDataSource.h"
#include "history/StkExtData.h"
#include "options/OptionsData.h"
#include "options/dialogs/CalcOptionDlg.h"
#include "options/dialogs/OptionChainCalc.h"
#include "options/dialogs/OptionsMMPView.h"
#include "options/dialogs/OptionsView.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "platform/base/CodePage.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/ModuleLoader.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/Process.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InstanceChecker.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/KeyHeld.h"
#include "res/FrameRes.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarsCustomizeDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/FrameWnd.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/STKDRV.h"
#include "res/KeyboardDlgRes.h"
#include "res/OptionBoardRes.h"
#include "res/OptionCalcRes.h"
#include "res/ScreeningDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "res/TradeSysDialogRes.h"
#include "screening/BatchCalc.h"
#include "screening/ConditionTree.h"
#include "screening/tradesys/TradeSysTest.h"
#include "screening/tradesys/dialogs/TradeSysEvaluateDlg.h"
#include "screening/tradesys/dialogs/TradeSystemTestDlg.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionHandOver.h"
#include "trading/broker/Commission.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/TrustDlg.h"
#include "res/TrustPaneRes.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "widgets/TimeOutDlg.h"

// Qt last: its keywords ("slots", "signals") would clash with names of the headers above.
#include <QMainWindow>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr ULONGLONG kPatienceMs = 60000;  // a loaded machine may be slow; nothing waits this long when sound

// The process's threads but those of Qt's shared pool, which Qt keeps for a while and ends itself.
int CountOwnThreads()
{
    std::error_code ec;
    int n = 0;
    for (auto it = fs::directory_iterator("/proc/self/task", ec); !ec && it != fs::directory_iterator(); ++it) {
        std::ifstream in(it->path() / "comm");
        std::string name;
        std::getline(in, name);
        n += name != "Thread (pooled)";
    }
    return n;
}

// Whether a process runs the program file with the arguments it was given.
bool IsRunning(const std::string& program)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        std::string first;
        if (std::getline(in, first, '\0') && first == program) return true;
    }
    return false;
}

bool HasMessage(const std::string& text)
{
    // The search covers what the sink recorded since it was last cleared, so a test that loops
    // over cases clears it before each of them.
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.text.find(text) != std::string::npos) return true;
    return false;
}

// Views of the tests' own for the registry's slots: the program then makes these windows.
class CRestoredChartView : public CFakeChartView {
    // The window registry is handed the runtime class, and this declaration is what lets the
    // program create the view from it.
    DECLARE_DYNCREATE(CRestoredChartView)

public:
    // The security is stored and nothing else happens, so a test can compare it with the one the
    // saved layout names.
    void ChangeStock(const StkHandle& s) override { stk = s; }
};
IMPLEMENT_DYNCREATE(CRestoredChartView, CView)

class CRestoredListView : public CFakeQuoteList {
    DECLARE_DYNCREATE(CRestoredListView)
};
IMPLEMENT_DYNCREATE(CRestoredListView, CView)

class WispTraderAppTest : public ::testing::Test {
protected:
    // The market's tick day files that hold something.
    std::vector<std::string> TickDayFiles(const std::string& folder) const
    {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Path(folder), ec)) {
            const std::string name = entry.path().filename().string();
            // An empty file does not count: the caller waits for ticks that were really written,
            // and a file may exist before them.
            if (name.starts_with("tick2") && name.ends_with(".qdb") && entry.is_regular_file() && entry.file_size() > 0)
                files.push_back(name);
        }
        return files;
    }
    // The sink is shared by the whole process, so it is emptied at both ends of a test.
    WispTraderAppTest() { GetRecordingUiSink().Clear(); }
    // The application goes before the context it was started with, and the hook before both, since
    // it captures locals of a test that has already returned.
    ~WispTraderAppTest() override
    {
        CDialog::SetModalHook({});
        m_app.reset();
        m_context.reset();
        SetAppDir("");
        GetRecordingUiSink().Clear();
    }

    std::string Path(const std::string& relative) const { return m_dir / relative; }
    std::string Driver() const { return Path("System/ZVSTKDRV.EXE"); }
    // The folder as tools/demo makes it.
    void MakeDemo()
    {
        std::string output;
        // The tool gets the target folder and the driver to put into it. Its output is kept for
        // the failure text. An assertion here leaves this helper alone, so the test itself
        // continues after a failure.
        ASSERT_TRUE(CProcess::ReadOutput({LWSHELL_DEMO, m_dir.Path(), LWSHELL_DRIVER}, output, kPatienceMs)) << output;
        ASSERT_TRUE(Exists(Path("System/cfg/mkt_TW.xml"))) << output;
    }
    // A folder with nothing but the driver.
    void MakeBare()
    {
        fs::create_directories(Path("System"));
        fs::copy_file(LWSHELL_DRIVER, Driver());
    }
    // A driver that only tells a version (or, empty, says nothing for a while).
    void MakeScriptDriver(const std::string& version)
    {
        PutFile(Driver(), version.empty() ? "#!/bin/sh\nsleep 5\n" : "#!/bin/sh\necho " + version + "\n");
        // The file has just been written as plain text and cannot be run until it gets the execute
        // permission.
        fs::permissions(Driver(), fs::perms::owner_all);
    }
    // Runs InitInstance and returns its answer without entering the message loop. After a true
    // result a test pumps messages with PumpUntil and ends with CloseAndRun; after a false one it
    // calls ExitEarly.
    bool Start(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"lanwisp", "--appdir", m_dir.Path()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The splash and the start-up tip are the tests' own business.
        if (!m_bSplash) args.push_back("/nosplash");
        // The old pointers are dropped before the strings they point into are replaced.
        m_argv.clear();
        m_args = std::move(args);
        // The pointers are taken after the move, when the strings have reached their final place.
        // Both vectors are members because the application is given the raw array and may read it
        // after this method returns.
        for (std::string& a : m_args) m_argv.push_back(a.data());
        // The context is created first and destroyed last, so the application finds it during its
        // whole life.
        m_context = std::make_unique<CAppContext>();
        m_app = std::make_unique<CWispTraderApp>();
        m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
        return m_app->InitInstance();
    }
    HWND Frame() const { return m_app->GetMainFrame()->GetSafeHwnd(); }
    // Asks the frame to close and runs the loop until the program ends: its exit code.
    int CloseAndRun(UINT message)
    {
        ::PostMessage(Frame(), message, 0, 0);
        // The request is already in the queue when the loop starts, so Run handles it and comes
        // back with the exit code.
        return m_app->Run();
    }
    // A start that ended early: the exit the framework then runs.
    int ExitEarly() { return m_app->ExitInstance(); }
    // Dispatches messages until the condition holds or the time is up. It reports a timeout by
    // returning false and fails nothing itself, so callers decide whether that ends the test. The
    // short sleep gives the worker threads and the driver process time to run.
    bool PumpUntil(const std::function<bool()>& done, ULONGLONG patienceMs = kPatienceMs)
    {
        const ULONGLONG deadline = GetTickCount64() + patienceMs;
        // The condition is looked at before the deadline, so one that has become true in the last
        // round still counts.
        while (!done()) {
            if (GetTickCount64() > deadline) return false;
            DispatchWaitingMessages();
            Sleep(5);
        }
        return true;
    }
    // Lays the board out as the status bar would draw it and takes its third text. With fewer than
    // three texts it returns an empty string, which tests can compare like any other value.
    std::string BoardIndexText()
    {
        CMyStatusBar& bar = m_app->GetMainFrame()->GetStatusBar();
        CClientDC dc(&bar);
        CRect pane;
        bar.GetItemRect(CMyStatusBar::kBoardPane, &pane);
        const CMyStatusBar::tagBOARD board = bar.LayoutBoard(dc, pane);
        return board.texts.size() > 2 ? board.texts[2].text : std::string();
    }
    // Settings the next start finds in the folder's registry store.
    void WithSettings(const std::function<void(CBCGPRegImpl&)>& change)
    {
        // The store is a single shared object. It is opened on this folder, changed and closed
        // again, so the start that follows opens it itself and reads the values from disk.
        CRegistryStore& store = CRegistryStore::CurrentUser();
        ASSERT_TRUE(OpenSettingsStore(m_dir.Path(), store));
        CBCGPRegImpl registry(store);
        change(registry);
        ASSERT_TRUE(store.Close());
    }

    // Declared first and therefore destroyed last, after the application and the context that work
    // in the folder.
    CTempFolder m_dir;
    bool m_bSplash = false;
    // Owns the characters that the pointers in m_argv refer to; changing one without the other
    // would leave the command line dangling.
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
    std::unique_ptr<CAppContext> m_context;
    std::unique_ptr<CWispTraderApp> m_app;
};

// Takes one whole run: quotes arrive, the list and the board move, ticks reach the disk, the close
// stops the driver and writes the stores. The thread count taken before the start is the measure
// for the end.
TEST_F(WispTraderAppTest, OnTheDemoFolderLiveQuotesReachTheFrameAndTheCloseEndsEverythingItStarted)
{
    MakeDemo();
    // Counted after the demo tool has finished and before the program starts, so a difference at
    // the end belongs to the run.
    const int threadsBefore = CountOwnThreads();
    // The leave question is the one dialog answered here; other dialogs pass through the hook
    // untouched.
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);  // yes, leave
    });
    ASSERT_TRUE(Start());
    EXPECT_FALSE(m_app->IsUncleanStart());
    // The text before the first quote is remembered, since the check is that it changes and not
    // what it changes to.
    const std::string before = BoardIndexText();
    CMyStatusBar& bar = m_app->GetMainFrame()->GetStatusBar();
    ASSERT_TRUE(PumpUntil([&] { return BoardIndexText() != before && !bar.GetPaneText(CMyStatusBar::kStatusPane).empty(); }))
        << before;
    EXPECT_TRUE(IsRunning(Driver()));
    // The simulated quote server logs its user in, which the trading login asks for.
    EXPECT_TRUE(PumpUntil([] { return CProgramObject<CQuoteLogin>::Get()->GetLastLoginUser() == "demo"; }));
    // The quote list shows the default block, and its securities' prices move.
    CChildListFrame* listFrame = CChildListFrame::Instance();
    ASSERT_NE(listFrame, nullptr);
    // The registered view is reached through its role interface, so the test does not depend on
    // the concrete class of the quote list.
    auto* list = dynamic_cast<CStkViewBase*>(listFrame->GetActiveView());
    ASSERT_TRUE(list != nullptr && list->GetStkViewRole() == EStkViewRole::quoteList);
    // The prices are read afresh from the store at each call, in the order of the shown set, so
    // two results can be compared as wholes.
    const auto shownPrices = [list] {
        StkSet shown, used;
        list->CollectStks(shown, used);
        std::vector<float> prices;
        for (const StkHandle& stk : shown) prices.push_back(stk->GetReport().fLast);
        return prices;
    };
    // An empty list would make the later comparison pass as soon as rows appear, so the rows are
    // awaited before the first prices are taken.
    ASSERT_TRUE(PumpUntil([&] { return !shownPrices().empty(); }));
    const std::vector<float> firstPrices = shownPrices();
    EXPECT_TRUE(PumpUntil([&] { return shownPrices() != firstPrices; }));
    // The running program's picture: the quote list's rows, and the board in the status bar draws
    // the index in colour.
    const char* keep = std::getenv("LWSHELL_KEEP_GRABS");
    // Setting the environment variable keeps the picture in the working folder; without it the
    // picture goes away with the temporary folder.
    EXPECT_FALSE(CWindowGrab::SavePng(*m_app->GetMainFrame(), keep ? "." : m_dir.Path(), "running-program").empty());
    const tagWINDOW_PICTURE board = CWindowGrab::Grab(bar);
    // Pixels in the rise or the fall colour are counted, as the index may move either way. More
    // than 50 of them mean drawn text or figures and not an odd dot.
    int coloured = 0;
    for (const COLORREF pixel : board.pixels)
        coloured += pixel == g_ColorFontSchemes.GetRiseColor() || pixel == g_ColorFontSchemes.GetFallColor();
    EXPECT_GT(coloured, 50);
    // The tick writer's passes put the ticks into the day's file while the program runs, once a
    // security's pending ticks span the writer's age: a live feed may take that long on its own.
    EXPECT_TRUE(PumpUntil([&] { return !TickDayFiles("DATA/TW").empty(); },
                          kPatienceMs + CTickWriter::kCacheWriteAge * 1000ull));

    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The driver is looked up by its path in this folder, so one belonging to another installation
    // does not disturb the check.
    EXPECT_FALSE(IsRunning(Driver()));
    EXPECT_FALSE(Exists(Path("System/running.lock")));
    for (const char* file : {"DATA/TW/symbol.dat", "DATA/TW/report.dat", "DATA/TO/symbol.dat", "DATA/TF/symbol.dat"})
        EXPECT_TRUE(Exists(Path(file))) << file;
    // Both objects are destroyed before the threads are counted, so threads that end with a
    // destructor are not mistaken for leftovers.
    m_app.reset();
    m_context.reset();
    EXPECT_EQ(CountOwnThreads(), threadsBefore);
}

// The demo driver's options market reaches the option data; the next start has its contracts
// from the store, and its rates, board list and previous volumes from the files the driver left.
TEST_F(WispTraderAppTest, TheDemoOptionChainIsPricedAsTheDriversQuotesCome)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    // Every contract priced, and every traded one with its implied volatility.
    const auto priced = [] {
        const COptionsData* options = CProgramObject<COptionsData>::Get();
        const COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get();
        // Until the calculator exists and both series have arrived there is nothing to judge, and
        // an empty contract list would otherwise pass as fully priced.
        if (!chain || options->GetSeries().size() != 2) return false;
        for (const StkHandle& stk : options->GetContracts()) {
            if (!chain->GetCellValue(*stk, OPTION_CELL_VALUE) || !chain->GetCellValue(*stk, OPTION_CELL_DELTA)) return false;
            // An implied volatility needs a traded price to work back from, so a contract without
            // a last price may lack it.
            if (stk->GetReport().fLast > 0 && !chain->GetCellValue(*stk, OPTION_CELL_IMPLIED_VOL)) return false;
        }
        return true;
    };
    ASSERT_TRUE(PumpUntil(priced));
    const COptionChainCalc& chain = *CProgramObject<COptionChainCalc>::Get();
    for (const COptionSeries& series : CProgramObject<COptionsData>::Get()->GetSeries())
        for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
            const double callDelta = *chain.GetCellValue(*strike.call, OPTION_CELL_DELTA);
            EXPECT_GT(callDelta, 0) << strike.call->GetCode();
            EXPECT_LT(callDelta, 1) << strike.call->GetCode();
            // A put's delta lies exactly one below that of the call with the same strike: a call
            // at 0.6 needs a put at -0.4. The tolerance covers rounding of the double arithmetic
            // and no more.
            EXPECT_NEAR(*chain.GetCellValue(*strike.put, OPTION_CELL_DELTA), callDelta - 1, 1e-12) << strike.put->GetCode();
            // The value is optional, and an untraded call is skipped here just as the waiting
            // condition let it pass.
            if (const auto vol = chain.GetCellValue(*strike.call, OPTION_CELL_IMPLIED_VOL)) {
                EXPECT_GT(*vol, 1) << strike.call->GetCode();
                EXPECT_LT(*vol, 100) << strike.call->GetCode();
            }
        }
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The application object still exists at this point, so it is its exit, not its destructor,
    // that has removed the calculator.
    EXPECT_EQ(CProgramObject<COptionChainCalc>::Get(), nullptr) << "its exit drops it";
}

// The block folder's index files become securities of the custom-index market at start-up: the
// empty one is left out, the one following a block finds it and takes its securities.
TEST_F(WispTraderAppTest, TheCustomIndicesOfTheBlockFolderAreSecuritiesAfterStartUp)
{
    MakeDemo();
    // Builds an index file byte by byte in the order the program reads it: a fixed head, the name,
    // the settings, an optional block to follow, then the member count and a record for each
    // member.
    const auto indexFile = [](const std::string& name, const std::string& block, std::vector<std::string> labels) {
        std::string bytes;
        // The bytes written depend on the type of the argument. A plain 0 takes four bytes as an
        // int, 0.0f four as a float and the long long eight, so changing a literal's type would
        // shift what follows.
        const auto put = [&bytes](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto text = [&bytes](const std::string& utf8) {
            // The length byte counts the encoded bytes and not the characters: a name of five
            // Chinese characters takes ten bytes in code page 950. The conversion therefore comes
            // before the length.
            const std::string cp950 = Utf8ToCp950(utf8);
            bytes += static_cast<char>(cp950.size());
            bytes += cp950;
        };
        for (int v : {-12, 0x200, 0x105, 0}) put(v);
        text(name);
        put(static_cast<long long>(946656000));
        // The last value tells whether a block name follows. It must agree with the condition on
        // the next line, or the reader would take the member count for a name.
        put(2), put(1000.0f), put(0), put(2), put(0.0f), put(0.0f), put(1), put(0), put(block.empty() ? 0 : 1);
        if (!block.empty()) put(0), text(block);
        put(static_cast<int>(labels.size()));
        for (const std::string& label : labels) {
            put(0x103);
            // The label field has a fixed width of 18 bytes filled up with zeros, so TW2330 is
            // followed by twelve of them. The replace keeps the total length because it swaps as
            // many bytes as it inserts.
            std::string field(18, '\0');
            field.replace(0, label.size(), label);
            bytes += field;
            put(0), put(0), put(0);
            for (float v : {1.0f, 1000.0f, 0.5f, 0.0f, 0.0f}) put(v);
        }
        return bytes;
    };
    // The three files stand for the three kinds: neither block nor members, members taken from a
    // block, and members listed in the file.
    PutFile(Path("StkBlock/AA01.CBK"), indexFile("空指數", "", {}));
    PutFile(Path("StkBlock/AA02.CBK"), indexFile("上市指數二", "上市股票", {}));
    PutFile(Path("StkBlock/AA03.CBK"), indexFile("兩檔", "", {"TW2330", "TW2317"}));
    // With this switch the program starts without asking for quotes, so the stores hold what the
    // files gave and nothing moves during the checks.
    ASSERT_TRUE(Start({"/noreceive"}));
    CStkData& store = *GetStkData();
    // Three files give two indices, because the empty one makes no security.
    ASSERT_EQ(store.GetCustomIndexCount(), 2);
    const CStkBlock* indices = store.GetSystemType()->GetBlock(kIndexSystemBlock);
    for (const auto& [code, name] : {std::pair{"AA02", "上市指數二"}, std::pair{"AA03", "兩檔"}}) {
        const StkHandle stk = store.FindStkInMarket(code, store.GetCustomIndexMarket());
        ASSERT_TRUE(stk) << code;
        EXPECT_EQ(stk->GetName(), name);
        EXPECT_TRUE(stk->IsCustomIndex()) << code;
        // The search gives a position in the block, and a negative number when the security is not
        // in it.
        EXPECT_GE(indices->FindStk(stk), 0) << code;
    }
    CCustomIndexBase* following = store.FindCustomIndex(store.FindStkInMarket("AA02", store.GetCustomIndexMarket()));
    ASSERT_NE(following, nullptr);
    const CStkBlock* listed = store.FindBlockByName("上市股票");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(following->m_pBlock, listed);
    // The call brings the members into line with the block and returns their count, so it has to
    // run before the members are compared with the block's securities.
    EXPECT_EQ(following->SyncMembersWithBlock(), listed->GetStkCount());
    EXPECT_EQ(following->GetMembers(), listed->GetStks());
    const CCustomIndexBase* held = store.FindCustomIndex(store.FindStkInMarket("AA03", store.GetCustomIndexMarket()));
    ASSERT_NE(held, nullptr);
    // The array comparison is sensitive to order, so sorting the members by code, which would put
    // 2317 first, would fail here.
    EXPECT_EQ(held->GetMembers(), (StkArray{store.FindStkById("TW2330"), store.FindStkById("TW2317")})) << "in the order of the file";
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    EXPECT_TRUE(Exists(Path("StkBlock/AA01.CBK"))) << "an empty index is left alone";
}

// The extended-data definitions of the User folder are loaded at start-up, the formula
// functions read them and the history store lays the named slots on day bars; the exit takes
// both back.
TEST_F(WispTraderAppTest, TheExtendedDataDefinitionsServeTheFormulasAfterStartUp)
{
    MakeDemo();
    {
        // The definitions are written through the same class the program reads them with, and the
        // object is gone before the start, which must therefore load them from the folder.
        CExtDataManage written;
        written.SetFolder(Path("User/"));
        // Slot 2 gets a name and slot 0 none, so the later checks can tell a slot in use from an
        // idle one, and the slot's number from a mere count.
        written.GetItem(2)->m_strName = "週轉率";
        written.GetItem(2)->m_nNoDataMode = 1;
        ASSERT_TRUE(written.Save());
    }
    ASSERT_TRUE(Start({"/noreceive"}));
    CUserDataSource* source = GetUserDataSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->FindExtended("週轉率"), 2);
    // The name must be found among the extended data alone; a hit among the statistics as well
    // would make a formula's reference ambiguous.
    EXPECT_EQ(source->FindStatistic("週轉率"), -1);
    EXPECT_TRUE(GetExtDataRules()[2].bInUse);
    EXPECT_EQ(GetExtDataRules()[2].nNoDataRule, 1);
    EXPECT_FALSE(GetExtDataRules()[0].bInUse);
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The exit withdraws the source and clears the slot rules, which are reachable without the
    // application object and would otherwise stay behind for the next start.
    EXPECT_EQ(GetUserDataSource(), nullptr);
    EXPECT_FALSE(GetExtDataRules()[2].bInUse);
}

// The self-defined sets of User/SelfData are loaded at start-up: the formula functions read
// their values for the demo's securities, and the driver link keeps its order statistics in
// them. The exit leaves the link and drops the sets.
TEST_F(WispTraderAppTest, TheSelfDefinedSetsServeTheFormulasAndTheDriverLinkAfterStartUp)
{
    MakeDemo();
    std::filesystem::create_directories(Path("User/SelfData"));
    {
        CSelfDataManage written;
        written.SetFolder(Path("User/SelfData/"));
        ASSERT_NE(written.CreateSet("本益比", CSelfDataDefine::kNumber), nullptr);
        ASSERT_TRUE(written.Save());
    }
    // The value file is laid out by hand: two four-byte words, then one record of 16 bytes, made
    // of a 12-byte label filled with zeros and a four-byte float.
    std::string numbers;
    for (int word : {16, 1}) numbers.append(reinterpret_cast<const char*>(&word), 4);
    numbers += std::string("TW2330") + std::string(6, '\0');
    const float value = 12.5f;
    numbers.append(reinterpret_cast<const char*>(&value), 4);
    // The value file bears the name of the set, which is how the definition saved above and its
    // numbers belong together.
    ASSERT_TRUE(WriteWholeFile(Path("User/SelfData/本益比.DDT"), numbers));

    ASSERT_TRUE(Start({"/noreceive"}));
    CUserDataSource* source = GetUserDataSource();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->GetSelfDataCount(), 1);
    EXPECT_EQ(source->FindSelfData("本益比"), 0);
    const StkHandle stk = GetStkData()->FindStkById("TW2330");
    ASSERT_NE(stk, nullptr);
    const std::vector<tagHISDATA> bars(3);
    std::vector<float> out(3);
    // The set holds one number for the security and no times, so each of the three bars gets 12.5.
    // The bars are left at their defaults because the value does not depend on them here.
    EXPECT_EQ(source->CalcSelfData(0, stk, bars.data(), 3, out.data()), 0);
    EXPECT_EQ(out, (std::vector<float>{12.5f, 12.5f, 12.5f}));
    // The driver link has a list of handlers for each entry. They are looked up by the name of the
    // start-up step that joined them, so renaming the step breaks this check.
    const tagDRV_LINK_ENTRIES& entries = GetStkDrv().Entries();
    for (const bool joined : {entries.findSelfData.Has("user stores: self-defined data"),
                              entries.addSelfData.Has("user stores: self-defined data"),
                              entries.saveSelfData.Has("user stores: self-defined data"),
                              entries.storeSelfData.Has("user stores: self-defined data")})
        EXPECT_TRUE(joined);
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The sets are reached through a global function and survive the application, so the exit has
    // to empty them itself.
    EXPECT_EQ(GetSelfDataManage().GetSize(), 0);
}

// A package the driver link hands on is installed into the demo market's ex-rights table, stamped
// and logged.
TEST_F(WispTraderAppTest, APackageHandedToTheDriverLinkIsInstalledAndLogged)
{
    MakeDemo();
    {
        // Opened for appending, since the demo folder already has this file and its other settings
        // must stay.
        std::ofstream ini(Path("Lanwisp.ini"), std::ios::app);
        ini << "\n[System]\nImportDownloadLogLevel=2\n";
    }
    ASSERT_TRUE(Start({"/noreceive"}));
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(GetStkData()->FindMarket("TW"), 6);
    ASSERT_NE(table, nullptr);
    // The stamp must be newer than the one stored, whatever the demo left. A table never stamped,
    // with -1, gives 1; one stamped 5 gives 6.
    const LONGLONG stamp = std::max<LONGLONG>(table->GetUserValue(), 0) + 1;
    // The same name is used for the archive and for the data file inside it, and the package
    // handed over later carries the same market and stamp.
    const std::string name = "TW-SPT-" + std::to_string(stamp);
    std::string file;
    // Fixed-width types are written out at each call, so the layout does not hang on the width of
    // int or long.
    const auto put = [&file](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(std::int32_t {1});
    // The label field takes 24 bytes, six characters and eighteen zeros; the code is one made up
    // for the test.
    file += std::string("ZZ9999") + std::string(18, '\0');
    put(std::int64_t {0});
    put(std::int64_t {7});
    // The length covers what follows in the record: four bytes for the zero word, ten for the two
    // one-byte parts with their four-byte numbers, and 28 for the last part. Adding a field means
    // changing this sum.
    put(std::int32_t {4 + 10 + 28});
    put(std::int32_t {0});
    file += 'A';
    put(std::uint32_t {1});
    file += '\0';
    put(std::uint32_t {28});
    // The last part is eight bytes of number and twenty of filler, which makes the 28 announced
    // just before it.
    put(std::uint64_t {1704186000000000ull});
    file += std::string(20, 'x');
    fs::create_directories(Path("System/download"));
    int error = 0;
    zip_t* archive = zip_open(Path("System/download/" + name + ".zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // The final 0 tells libzip not to free the buffer. The data is read when the archive is
    // closed, so the string has to stay alive and unchanged until then.
    ASSERT_GE(zip_file_add(archive, (name + ".dat").c_str(), zip_source_buffer(archive, file.data(), file.size(), 0), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);

    tagDRV_PACKAGE package {};
    // Three bytes copy the two letters together with their terminating zero.
    std::memcpy(package.szMarket, "TW", 3);
    package.nFileKind = 6;
    package.nValue = stamp;
    package.nUpdate = 1;
    // Calling an entry that nobody joined would do nothing, and the wait below would run to its
    // limit without saying why.
    ASSERT_FALSE(GetStkDrv().Entries().addDownloadPackage.IsEmpty());
    GetStkDrv().Entries().addDownloadPackage.Each(package);
    // The archive's disappearance marks the end of the work, which does not finish within the
    // call. The stamp and the log are read after it.
    EXPECT_TRUE(PumpUntil([&] { return !fs::exists(Path("System/download/" + name + ".zip")); }));
    EXPECT_EQ(table->GetUserValue(), stamp);
    std::string log;
    ASSERT_TRUE(ReadWholeFile(Path("System/download/log.txt"), log));
    // The log is kept in code page 950, so the expected text is converted before the search.
    EXPECT_NE(log.find(Utf8ToCp950("匯入成功,移除zip成功!")), std::string::npos);
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// "期權小算盤" opens from the frame's command and prices a demo contract as the board does.
// F7's window screens the demo market into "條件選股", which the quote list then shows.
TEST_F(WispTraderAppTest, TheScreeningWindowScreensTheDemoMarketIntoTheBlockTheQuoteListShows)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    // Securities are screened once the driver's quotes reached them, every one of them: on a
    // loaded machine the first quoted security says nothing of the others.
    const auto quoted = [] {
        const CStkBlock* listed = GetStkData()->FindBlockByName("上市股票");
        if (listed == nullptr || listed->GetStks().empty())
            return false;
        return std::ranges::all_of(listed->GetStks(), [](const StkHandle& stk) { return stk->GetReport().time != 0; });
    };
    ASSERT_TRUE(PumpUntil(quoted));
    CFormula* formula = CFormulaType::CreateFormula(FML_EXPLORATION);
    formula->m_strName = "ANYCLOSE";
    // The condition holds for a security with any positive close, so the result should be
    // non-empty whatever prices the demo makes up.
    formula->m_strSource = "X: C > 0;";
    ASSERT_EQ(CompileFormula(*formula, CProgramObject<CFormulaTree>::Get()), 0);
    // The tree's answer replaces the pointer, and it is this formula that the screening window is
    // given below, not the one that was passed in.
    formula = CProgramObject<CFormulaTree>::Get()->AddFormula(formula, FML_EXPLORATION, FALSE);
    AfxGetMainWnd()->SendMessage(WM_COMMAND, 32793, 0);
    CExplorationDlg* dlg = CExplorationDlg::Get();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // The formula tree's "條件選股" hands the window the formula; the block tree can update
    // automatic blocks and the formula tree edit combined conditions.
    ASSERT_TRUE(CFmlTreeWnd::GetHooks().screening);
    EXPECT_TRUE(CFmlTreeWnd::GetHooks().editCombined);
    EXPECT_NE(CAutoBlockUpdater::Get(), nullptr);
    CFmlTreeWnd::GetHooks().screening(formula, nullptr, nullptr);
    // Handing over a formula reuses the window that is already open; a second one would show up as
    // another pointer.
    EXPECT_EQ(CExplorationDlg::Get(), dlg);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPL_START, BN_CLICKED), 0);
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the progress text begins with the message. Figures may follow it.
    ASSERT_TRUE(PumpUntil([dlg] { return dlg->GetProgressText().rfind("選股完成", 0) == 0; }))
        << dlg->GetProgressText();
    // The screening writes its hits into the first system block, and the quote list is switched to
    // the same object, which the pointer comparison below confirms.
    CStkBlock* result = GetStkData()->GetSystemType()->GetBlock(0);
    ASSERT_GT(result->GetStkCount(), 0) << dlg->GetProgressText();
    EXPECT_EQ(GetStkData()->GetListBlock(), result);
    // A row of the result window opens its security's chart in the screened period; a record
    // without a time highlights nothing, one with a time its matched bars.
    const StkHandle first = result->GetStks().front();
    // The record carries a time of 0 and no bars, so selecting its row opens the chart but gives
    // it nothing to highlight.
    CExplResultDlg* results = CExplResultDlg::Open(AfxGetMainWnd(), TRUE, 8, {{first, 0, 0, 90.0f}});
    ASSERT_NE(results, nullptr);
    results->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    CStkChartView* chart = nullptr;
    // Looks through the open child windows for a chart of this security in the screened period. It
    // waits for more than five bars because the three-bar highlight further down needs data to
    // refer to.
    const auto charted = [this, &first, &chart] {
        for (CMDIChildWnd* child : m_app->GetMainFrame()->GetChildFrames())
            if (auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView()))
                if (view->GetViewStk() == first && view->GetPeriod() == 8 && view->GetViewBars() != nullptr &&
                    view->GetViewBars()->GetCount() > 5)
                    chart = view;
        return chart != nullptr;
    };
    ASSERT_TRUE(PumpUntil(charted)) << first->GetCode();
    EXPECT_FALSE(chart->m_pMainChart->m_bHiPriceBox);
    const int last = chart->GetViewBars()->GetCount() - 1;
    // The record names the last bar's time and three matched bars, so the highlight reaches two
    // bars back: with 100 bars the last is 99 and the box runs from 97 to 99. The chart found
    // before is reused, as its own box changes.
    results = CExplResultDlg::Open(AfxGetMainWnd(), TRUE, 8, {{first, (*chart->GetViewBars())[last].time, 3, 90.0f}});
    results->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(chart->m_pMainChart->m_bHiPriceBox);
    EXPECT_EQ(chart->m_pMainChart->m_nHiFrom, last - 2);
    EXPECT_EQ(chart->m_pMainChart->m_nHiTo, last);
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The application still exists, so both windows must have gone with the frame and not with the
    // application object.
    EXPECT_EQ(CExplorationDlg::Get(), nullptr) << "the frame's end deletes it";
    EXPECT_EQ(CExplResultDlg::Get(), nullptr) << "and its result window";
}

TEST_F(WispTraderAppTest, TheTradingSystemWindowsOpenFromTheFrameAndTheChartAndRunOnTheDemoMarket)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    // A quoted first security is enough here: the chart and the test run below work on that one.
    ASSERT_TRUE(PumpUntil([] {
        const CStkBlock* listed = GetStkData()->FindBlockByName("上市股票");
        return listed && !listed->GetStks().empty() && listed->GetStks().front()->GetReport().time != 0;
    }));
    // The frame greys both commands while a batch runs (a worker of an earlier window may still end).
    ASSERT_TRUE(PumpUntil([] { return !BatchCalcRunning().load(); }));
    CWnd* frame = AfxGetMainWnd();
    frame->SendMessage(WM_COMMAND, 32798, 0);  // "交易系統評價"
    // The command is sent and not posted, so the window exists when the call returns.
    ASSERT_NE(CTradeSysEvaluateDlg::Get(), nullptr);
    EXPECT_TRUE(CTradeSysEvaluateDlg::Get()->IsWindowVisible());
    frame->SendMessage(WM_COMMAND, 32795, 0);  // "交易系統最佳參數"
    ASSERT_NE(CTradeSystemTestDlg::Get(), nullptr);
    // The same window class serves two uses, and this mode tells them apart. The frame's command
    // opens it for parameters, the chart's command further down for comparing systems.
    EXPECT_FALSE(CTradeSystemTestDlg::Get()->IsBestSystemMode());

    // A chart's 32861 reaches the frame as WM_BEST_TRADE_SYSTEM: the window of its security.
    const CStkBlock* listed = GetStkData()->FindBlockByName("上市股票");
    ASSERT_TRUE(listed && !listed->GetStks().empty());
    const StkHandle stk = listed->GetStks().front();
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = 8;
    CWindowOpeners::Get()->OpenChartWindow(request);
    CStkChartView* chart = nullptr;
    // The chart loads its bars while messages are pumped, so both the window and its data are
    // waited for. The view's pointer is kept for the two commands sent to it.
    ASSERT_TRUE(PumpUntil([&] {
        for (CMDIChildWnd* child : m_app->GetMainFrame()->GetChildFrames())
            if (auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView()))
                if (view->GetViewStk() == stk && view->GetViewBars() && view->GetViewBars()->GetCount() > 5) chart = view;
        return chart != nullptr;
    }));
    chart->SendMessage(WM_COMMAND, 32861, 0);
    // The chart hands the request on to the frame, so the mode may change after the send has
    // returned; a direct check could come too early.
    ASSERT_TRUE(PumpUntil([] { return CTradeSystemTestDlg::Get() && CTradeSystemTestDlg::Get()->IsBestSystemMode(); }));
    EXPECT_EQ(CTradeSystemTestDlg::Get()->GetRowText(0, 0), "MACROSS");

    // "探索最優參數...": the best-parameter window on the chart's security; a run fills its row.
    chart->SendMessage(WM_COMMAND, 32775, 0);
    // The instance is fetched anew, since the command may have replaced the window that the lines
    // above worked with.
    CTradeSystemTestDlg* test = CTradeSystemTestDlg::Get();
    ASSERT_NE(test, nullptr);
    ASSERT_FALSE(test->IsBestSystemMode());
    ASSERT_GE(test->GetRowCount(), 1);
    // The chart's security must have a row, wherever it stands; -1 remains when there is none and
    // fails the check after the loop.
    int row = -1;
    for (int r = 0; r < test->GetRowCount(); ++r)
        if (test->GetRowTest(r)->m_spStk == stk) row = r;
    ASSERT_GE(row, 0);
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TST_START, BN_CLICKED), 0);
    // The calculation goes on after the button's handler has returned, so the end is awaited
    // before the texts and results are read.
    ASSERT_TRUE(PumpUntil([test] { return !test->IsRunning(); }));
    // The status text must begin with the best parameter found; its value depends on the demo's
    // prices and is left open.
    EXPECT_EQ(test->GetStatusText().rfind("最佳平均值:N1=", 0), 0u) << test->GetStatusText();
    EXPECT_EQ(test->GetRowTest(0)->m_bResultsReady, 1);
    EXPECT_FALSE(test->GetList().GetItemText(0, 5).empty());
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    EXPECT_EQ(CTradeSystemTestDlg::Get(), nullptr) << "the frame's end deletes it";
    EXPECT_EQ(CTradeSysEvaluateDlg::Get(), nullptr);
}

TEST_F(WispTraderAppTest, TheOptionCalculatorPricesADemoContractAsTheBoardDoes)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    // The calculator must exist, there must be a contract, and the first contract must be priced.
    // The order matters, as each part is used by the next.
    const auto priced = [] {
        const COptionsData* options = CProgramObject<COptionsData>::Get();
        const COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get();
        return chain && !options->GetContracts().empty() &&
               chain->GetCellValue(*options->GetContracts().front(), OPTION_CELL_VALUE).has_value();
    };
    ASSERT_TRUE(PumpUntil(priced));
    AfxGetMainWnd()->SendMessage(WM_COMMAND, 33311, 0);
    CCalcOptionDlg* dlg = CCalcOptionDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    const StkHandle contract = CProgramObject<COptionsData>::Get()->GetContracts().front();
    // The board refreshes at most once a period: computed now, it prices the quotes the fill reads.
    const auto boardValue = [&] {
        COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get();
        chain->Mark(*contract);
        chain->RefreshNow();
        return *chain->GetCellValue(*contract, OPTION_CELL_VALUE);
    };
    // The live market may still move between the fill and the reading: either side counts.
    const double before = boardValue();
    ASSERT_TRUE(dlg->FillFromContract(*contract));
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COC_CALC, BN_CLICKED), 0);
    const double after = boardValue();
    // The fields carry the inputs rounded to their decimals; the value follows them closely.
    const double value = dlg->GetFigures().fValue;
    // The allowed distance is a fixed hundredth plus a thousandth of the board's value: at 200 it
    // is 0.21. The fixed part keeps very cheap contracts from asking for more than the rounded
    // fields can give.
    const auto near = [value](double board) { return std::abs(value - board) <= 0.01 + 1e-3 * board; };
    EXPECT_TRUE(near(before) || near(after))
        << contract->GetCode() << ": " << value << " against the board's " << before << " and " << after;
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    // The instance is looked up once more after the close, because the pointer from above no
    // longer stands for a live window.
    EXPECT_EQ(CCalcOptionDlg::GetInstance(), nullptr) << "the frame's end deletes it";
}

// Ctrl+Q opens the options board on the demo chain and the driver's ticks move its rows; 33312
// comes back to it, 33355 opens another; the edited columns are there again after a restart.
TEST_F(WispTraderAppTest, CtrlQOpensTheOptionsBoardOnTheDemoChainWhichFollowsTheTicksAndKeepsItsColumns)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    // Goes through the child windows at each call, so the count follows boards that are opened
    // later. It finds a board when it is its window's active view.
    const auto boards = [this] {
        std::vector<COptionsView*> found;
        for (CMDIChildWnd* child : m_app->GetMainFrame()->GetChildFrames())
            if (auto* view = dynamic_cast<COptionsView*>(child->GetActiveView())) found.push_back(view);
        return found;
    };
    const auto pressCtrlQ = [this] {
        // The key message is built by hand and given to the frame's translation step, where
        // shortcuts are caught. The helper object makes Ctrl count as held until the lambda
        // returns.
        MSG msg{Frame(), WM_KEYDOWN, 'Q', 0, 0, {}};
        CKeyHeld ctrl(VK_CONTROL);
        m_app->GetMainFrame()->PreTranslateMessage(&msg);
    };
    ASSERT_TRUE(Start());
    // The board needs both series, so it is opened after they have arrived.
    ASSERT_TRUE(PumpUntil([] { return CProgramObject<COptionsData>::Get()->GetSeries().size() == 2; }));
    pressCtrlQ();
    ASSERT_EQ(boards().size(), 1u);
    COptionsView& board = *boards().front();
    COptionListCtrl& list = board.GetPane().GetList(0);
    // Collects the last prices on both sides of the strike column, call and put in turn, row by
    // row. Comparing whole lists shows a change in any row.
    const auto prices = [&list] {
        std::vector<std::string> texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            for (int position : {6, 8}) texts.push_back(list.GetCellText(row, position));  // 成交價 | 履約價 | 成交價
        return texts;
    };
    ASSERT_TRUE(PumpUntil([&] { return list.GetItemCount() > 0 && !prices().front().empty(); }));
    EXPECT_EQ(board.GetPane().GetProduct(), "TXO");
    const std::vector<std::string> first = prices();
    const ULONGLONG refreshed = board.GetLastRefreshTick();
    // Both must differ: the texts show that new prices reached the cells, and the tick shows that
    // a refresh of the board brought them there.
    EXPECT_TRUE(PumpUntil([&] { return prices() != first && board.GetLastRefreshTick() != refreshed; }));
    AfxGetMainWnd()->SendMessage(WM_COMMAND, 33312, 0);
    // The frame's command finds the open board and brings it back, so the number stays at one; the
    // next command makes a second on purpose.
    EXPECT_EQ(boards().size(), 1u);
    AfxGetMainWnd()->SendMessage(WM_COMMAND, 33355, 0);
    ASSERT_EQ(boards().size(), 2u);
    const OptionListColumns edited = {{301, 80}, {3, 70}, {0, 60}};
    // Both boards are given the same columns, so the stored setting does not depend on which of
    // them is closed last.
    for (COptionsView* view : boards()) view->GetPane().GetList(1).SetColumns(edited);
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    m_app.reset();
    m_context.reset();

    ASSERT_TRUE(Start({"/noreceive"}));
    pressCtrlQ();
    ASSERT_EQ(boards().size(), 1u);
    // Copied and not referenced, as the board it comes from is gone after the close.
    const OptionListColumns kept = boards().front()->GetPane().GetList(1).GetColumns();
    ASSERT_EQ(kept.size(), edited.size());
    // The identifiers and their order are compared; the widths are left out.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].nId, edited[i].nId) << i;
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// Typing into a chart of the running program: the installed wizard opens on the code typed,
// and Enter makes its first row the chart's security; "5DAY" with no row is a five-day period.
TEST_F(WispTraderAppTest, A2330TypedIntoADemoChartOpensTheWizardAndEnterShowsIt)
{
    MakeDemo();
    std::vector<std::string> opened;  // each wizard's text as it opened
    std::string more;                 // typed on in the wizard's edit box
    // The hook runs inside the program's own handling of the typed characters. It notes the text
    // the wizard opened with, types on if asked and presses Enter, which ends the dialog.
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
        auto* wizard = dynamic_cast<CKeyboardDlg*>(&dialog);
        if (!wizard) return;
        std::string typed;
        wizard->GetDlgItemText(IDC_KBD_EDIT, typed);
        opened.push_back(typed);
        // The addition is put in as one text with what is already there, so a wizard opened on 5
        // reads 5DAY when Enter comes.
        if (!more.empty()) wizard->SetDlgItemText(IDC_KBD_EDIT, (typed + more).c_str());
        // Enter goes through the dialog's translation step, where a key pressed in the edit box
        // would pass first.
        MSG enter{wizard->GetDlgItem(IDC_KBD_EDIT)->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
        wizard->PreTranslateMessage(&enter);
    });
    ASSERT_TRUE(Start({"/noreceive"}));
    StkHandle other;
    for (const char* code : {"2317", "2330"}) {
        const StkHandle stk = m_app->GetMainFrame()->GetCore().GetStore().FindStkById(std::string("TW") + code);
        ASSERT_NE(stk, nullptr) << code;
        // The first code of the list becomes the chart's start, so typing 2330 afterwards is a
        // real change from 2317.
        if (!other) other = stk;
    }
    // The start's own windows come first.
    const ULONGLONG settled = GetTickCount64() + 2000;
    // The condition is nothing but the clock, so this pumps for two seconds and lets the windows
    // of the start open. The result carries no news and is dropped.
    PumpUntil([settled] { return GetTickCount64() > settled; });
    tagCHART_REQUEST request;
    request.pStk = other;
    request.nNewWindow = 1;
    auto* frame = dynamic_cast<CFrameWnd*>(CWindowOpeners::Get()->OpenChartWindow(request));
    ASSERT_NE(frame, nullptr);
    // The handle is kept and not the view's pointer. It is turned into a view again at each check,
    // and a view that has gone gives an empty answer there and no stale access.
    const HWND chart = frame->GetActiveView() ? frame->GetActiveView()->GetSafeHwnd() : nullptr;
    const auto shows = [chart] {
        auto* view = dynamic_cast<CStkChartView*>(CWnd::FromHandle(chart));
        return view && view->GetViewStk() ? view->GetViewStk()->GetCode() : std::string();
    };
    ASSERT_EQ(shows(), "2317");
    // The characters are posted one by one, and yet the wizard must open once, with the four of
    // them in its box: the list checked at the end has 2330 as a single entry.
    for (const char ch : std::string("2330")) ::PostMessage(chart, WM_CHAR, static_cast<BYTE>(ch), 0x00030001);
    EXPECT_TRUE(PumpUntil([&] { return shows() == "2330"; }));
    // "5DAY", which no row stands for, is the five-day period.
    more = "DAY";
    ::PostMessage(chart, WM_CHAR, '5', 0x00030001);
    // The answer -1 stands for a chart that no longer exists.
    const auto period = [chart] {
        auto* view = dynamic_cast<CStkChartView*>(CWnd::FromHandle(chart));
        return view ? view->GetPeriod() : -1;
    };
    EXPECT_TRUE(PumpUntil([&] { return period() == PERIOD_MULTI_DAY; }, 5000)) << period();
    EXPECT_EQ(opened, (std::vector<std::string>{"2330", "5"}));
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// Rows dragged out of the wizard onto the running program's chart: a security becomes the
// chart's, a formula goes to the chart it is dropped on, a drop beside the charts does nothing,
// and the wizard stays open through all of them.
TEST_F(WispTraderAppTest, RowsDraggedFromTheWizardActOnTheChartTheyAreDroppedOn)
{
    MakeDemo();
    HWND chart = nullptr;
    // Looked up from the handle at each use, because the hook runs this while the program may be
    // changing its windows. The handle is filled in after the start, before anything is typed.
    const auto view = [&chart] { return dynamic_cast<CStkChartView*>(CWnd::FromHandle(chart)); };
    std::vector<std::string> seen;  // what the view showed after each drop
    // Drags row `label` of the open wizard and lets it go over `target` (the view's client).
    const auto drop = [&](CKeyboardDlg& wizard, const std::string& label, CPoint target) {
        // The row is searched among the candidates as shown, since the list's row numbers follow
        // them. The match is on the beginning of the text because more follows the code or the
        // formula's name.
        const CKeyboardCandidates& rows = wizard.GetCandidates();
        int row = 0;
        while (row < rows.GetShownCount() && rows.GetShown(row)->strText.rfind(label, 0) != 0) ++row;
        ASSERT_LT(row, rows.GetShownCount()) << label;
        wizard.GetList().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The list's own drag notice is imitated, so the wizard starts its drag without any mouse
        // movement.
        NMLISTVIEW begin{};
        begin.hdr = {wizard.GetList().GetSafeHwnd(), IDC_KBD_LIST, LVN_BEGINDRAG};
        begin.iItem = row;
        wizard.SendMessage(WM_NOTIFY, IDC_KBD_LIST, reinterpret_cast<LPARAM>(&begin));
        // The target is given in the chart view's coordinates but the button message goes to the
        // wizard, so the point passes through screen coordinates into the wizard's own.
        view()->ClientToScreen(&target);
        wizard.ScreenToClient(&target);
        wizard.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    };
    const auto centreOf = [&](size_t i) { return view()->PrintedCharts().at(i)->GetRect().CenterPoint(); };
    // Returns the name of the first formula of a chart, or an empty text when it has no group or
    // the group has no formula, so it can be compared without checks at each call.
    const auto formulaOn = [&](size_t i) {
        const CStkChart& c = *view()->PrintedCharts().at(i);
        return c.m_groups.empty() || !c.m_groups.front()->m_pFormula ? std::string()
                                                                      : c.m_groups.front()->m_pFormula->m_strName;
    };
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
        auto* wizard = dynamic_cast<CKeyboardDlg*>(&dialog);
        if (!wizard) return;
        std::string typed;
        wizard->GetDlgItemText(IDC_KBD_EDIT, typed);
        if (typed == "2330") {
            drop(*wizard, "2330", centreOf(0));
            seen.push_back(view()->GetViewStk()->GetCode());
            // The point lies left of and above the view, so no chart is hit and the security has
            // to stay as the first drop left it.
            drop(*wizard, "2330", CPoint(-50, -50));  // beside the view: nothing
            seen.push_back(view()->GetViewStk()->GetCode());
        } else {
            drop(*wizard, "RSI", centreOf(1));
            seen.push_back(formulaOn(1));
        }
        // Noted while the dialog is still running: a drop must not have ended or hidden it.
        seen.push_back(CKeyboardDlg::GetOpen() == wizard && wizard->IsWindowVisible() ? "open" : "closed");
        // Leaving by Cancel makes sure that the changes come from the drops and not from a row
        // taken over at the end.
        wizard->EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(Start({"/noreceive"}));
    const ULONGLONG settled = GetTickCount64() + 2000;
    PumpUntil([settled] { return GetTickCount64() > settled; });
    tagCHART_REQUEST request;
    request.pStk = m_app->GetMainFrame()->GetCore().GetStore().FindStkById("TW2317");
    ASSERT_NE(request.pStk, nullptr);
    request.nNewWindow = 1;
    auto* frame = dynamic_cast<CFrameWnd*>(CWindowOpeners::Get()->OpenChartWindow(request));
    ASSERT_NE(frame, nullptr);
    chart = frame->GetActiveView() ? frame->GetActiveView()->GetSafeHwnd() : nullptr;
    ASSERT_NE(view(), nullptr);
    ASSERT_GE(view()->PrintedCharts().size(), 2u);
    // The second chart must start with another formula, or the drop of RSI could not be seen.
    ASSERT_NE(formulaOn(1), "RSI");
    for (const char* text : {"2330", "RSI"}) {
        const size_t before = seen.size();
        for (const char* ch = text; *ch; ++ch) ::PostMessage(chart, WM_CHAR, static_cast<BYTE>(*ch), 0x00030001);
        // Waits for a new entry and for the wizard to be gone. Characters posted while it is still
        // open could end up with it and not with the chart.
        EXPECT_TRUE(PumpUntil([&] { return seen.size() > before && CKeyboardDlg::GetOpen() == nullptr; }))
            << text;
    }
    // The first wizard gives three entries, the drop on the chart, the one beside it and its own
    // state; the second gives two.
    EXPECT_EQ(seen, (std::vector<std::string>{"2330", "2330", "open", "RSI", "open"}));
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// The price pane over the running program's chain: a row per strike of the month shown, the
// traded contracts' prices, every contract's theoretical price, the underlying in its fields.
TEST_F(WispTraderAppTest, ThePricePaneShowsTheDemoChain)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    COptionsData& options = *CProgramObject<COptionsData>::Get();
    // This test asks more than the other option tests: each contract must also have traded,
    // because the price columns are checked row by row below.
    ASSERT_TRUE(PumpUntil([&] {
        const COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get();
        if (!chain || options.GetSeries().size() != 2) return false;
        for (const StkHandle& stk : options.GetContracts())
            if (!chain->GetCellValue(*stk, OPTION_CELL_VALUE) || stk->GetReport().fLast <= 0) return false;
        return true;
    }));
    // The pane is placed in a window of the test's own, which leaves the program's frame and its
    // saved layout out of it.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "board", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 480), nullptr, 0));
    COptionsMMPView pane;
    ASSERT_TRUE(pane.CreatePane(CRect(0, 0, 1100, 480), &host, 1800));
    // The pane gets the option data, the calculator and a way to find a security by its label. It
    // has none of these itself, so it must go before the program's exit takes them away.
    pane.SetChain(&options, CProgramObject<COptionChainCalc>::Get(),
                  [](const std::string& label) { return GetStkData()->FindStkById(label); });
    pane.SetProduct("TXO");
    host.ShowWindow(SW_SHOW);
    std::string underlying;
    // The future is read from the product's rates, so the check follows whichever contract the
    // demo made its underlying.
    for (const tagOPTION_PRODUCT_RATES& rates : *options.GetProductRates())
        if (rates.strProduct == "TXO") underlying = rates.strUnderlying;
    ASSERT_FALSE(underlying.empty());
    // The demo's board list, read at the first start: the TAIEX and the future TXO is priced on.
    EXPECT_EQ(pane.GetUnderlyingLabel(0), "TW1A0001");
    EXPECT_EQ(pane.GetUnderlyingLabel(1), underlying);
    EXPECT_EQ(pane.GetUnderlyingLabel(3), "") << "the future is a reference: no fourth instrument";
    EXPECT_FALSE(pane.GetFieldText(1, 1).empty()) << "its last price";
    EXPECT_EQ(pane.GetChart(1).GetStk(), GetStkData()->FindStkById(underlying)) << "and its chart";
    for (int list : {0, 1}) {
        // The two lists are switched by commands with consecutive numbers, and the list in
        // question is brought up before its tabs and cells are read.
        pane.SendMessage(WM_COMMAND, ID_OPTION_LIST_FIRST + static_cast<UINT>(list), 0);
        COptionListCtrl& ctrl = pane.GetList(list);
        ASSERT_EQ(ctrl.GetSheetsWnd()->GetTabCount(), 2) << "one tab a month";
        const COptionSeries* series = ctrl.GetSeries();
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(ctrl.GetItemCount(), static_cast<int>(series->GetStrikes().size()));
        const int strike = 7, last = 6, put = 8;  // ... 成交價 | 履約價 | 成交價 ...
        // Rows and strikes run in parallel: row r stands for strike r of the series. The price of
        // the call is on the left of the strike and that of the put on the right, and both have to
        // be filled.
        for (int row = 0; row < ctrl.GetItemCount(); ++row) {
            EXPECT_EQ(ctrl.GetCellText(row, strike), std::to_string(series->GetStrikes()[static_cast<size_t>(row)].nStrike));
            EXPECT_FALSE(ctrl.GetCellText(row, last).empty()) << list << " " << row;
            EXPECT_FALSE(ctrl.GetCellText(row, put).empty()) << list << " " << row;
        }
    }
    EXPECT_FALSE(pane.GetList(1).GetCellText(0, 4).empty()) << "理論價";
    // The grab needs painted contents, so the pane and its children are drawn at once and not at
    // the next idle moment.
    pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const char* keep = std::getenv("LWSHELL_KEEP_GRABS");
    EXPECT_FALSE(CWindowGrab::SavePng(pane, keep ? "." : m_dir.Path(), "option-chain").empty());
    // The host is destroyed, and its child pane with it, before the close drops the data and the
    // calculator the pane points to.
    host.DestroyWindow();
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// 系統 → "定制...": a button of the drawing toolbar hidden and "設定啟動密碼" taken out of 系統
// stay so after a restart; "全部重設" brings both back, and so does "回到系統預設狀態".
TEST_F(WispTraderAppTest, TheCustomisedToolbarAndMenuStayAfterARestartUntilTheReset)
{
    MakeDemo();
    using Dlg = CMFCToolBarsCustomizeDialog;
    constexpr UINT kStartupPassword = 33288;
    std::function<void(Dlg&)> work;
    bool opened = false;
    // Runs the step set in `work` while the dialog is open and then presses OK, so each use of the
    // dialog ends by taking over the changes.
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
        auto* customize = dynamic_cast<Dlg*>(&dialog);
        if (customize == nullptr) return;
        opened = true;
        work(*customize);
        customize->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    // The dialog is modal and the command is sent, so the step has run when the call returns. The
    // flag is reset first, or a later call in which no dialog opened would pass on the strength of
    // an earlier one.
    const auto customize = [&](std::function<void(Dlg&)> what) {
        work = std::move(what);
        opened = false;
        AfxGetMainWnd()->SendMessage(WM_COMMAND, CWispTraderApp::kCustomizeCommand, 0);
        EXPECT_TRUE(opened);
        uitest::Settle();
    };
    // The toolbar is fetched at each call, as a restart replaces the frame and its bars.
    const auto drawBar = [this] {
        return dynamic_cast<CToolBar*>(m_app->GetMainFrame()->GetControlBar(ID_VIEW_DRAWBAR));
    };
    const auto firstDrawShown = [&] { return drawBar()->GetArrangement().front().bShown; };
    // The menu is opened as a user would open it, so what is searched is the menu after the
    // customising and not its template.
    const auto systemHasPassword = [this] {
        QMenu* menu = uitest::OpenBarMenu(m_app->GetMainFrame()->GetMainWindowWidget()->menuBar(), "系統");
        return menu != nullptr && uitest::FindCommand(menu, kStartupPassword) != nullptr;
    };
    // Closes, drops both objects and starts again on the same folder. What is seen afterwards can
    // therefore have come through the stored settings alone.
    const auto restart = [this] {
        EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
        m_app.reset();
        m_context.reset();
        return Start({"/noreceive"});
    };

    ASSERT_TRUE(Start({"/noreceive"}));
    ASSERT_NE(drawBar(), nullptr);
    ASSERT_TRUE(firstDrawShown());
    ASSERT_TRUE(systemHasPassword());
    // The identifier is remembered before the button is hidden, to compare its text with the first
    // row of the dialog's list.
    const UINT firstDraw = drawBar()->GetArrangement().front().nID;
    customize([&](Dlg& dialog) {
        const auto* bars = dynamic_cast<CComboBox*>(dialog.GetDlgItem(Dlg::IDC_CUSTOMIZE_TOOLBAR));
        ASSERT_EQ(bars->GetCount(), 1) << "the drawing toolbar; the standard and period toolbars are locked";
        auto* buttons = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(Dlg::IDC_CUSTOMIZE_BUTTONS));
        EXPECT_EQ(buttons->GetItemText(0, 0), Dlg::ButtonText(firstDraw));
        buttons->SetCheck(0, FALSE);
        auto* commands = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(Dlg::IDC_CUSTOMIZE_COMMANDS));
        bool removed = false;
        // The command is found by its number and not by its row, so entries added to the menu do
        // not disturb the test. The flag tells whether it was found at all.
        for (int row = 0; row < commands->GetItemCount(); ++row) {
            if (commands->GetItemData(row) != kStartupPassword) continue;
            EXPECT_EQ(commands->GetItemText(row, 0), "設定啟動密碼(P)");
            commands->SetCheck(row, FALSE);
            removed = true;
        }
        EXPECT_TRUE(removed) << "系統 is the first menu";
    });
    EXPECT_FALSE(firstDrawShown());
    EXPECT_FALSE(systemHasPassword());

    ASSERT_TRUE(restart());
    EXPECT_FALSE(firstDrawShown()) << "after a restart";
    EXPECT_FALSE(systemHasPassword()) << "after a restart";
    // The reset is pressed while the dialog is open, and its effect is checked twice: at once and
    // again after a restart, as a reset that was not stored would bring the old state back.
    customize([](Dlg& dialog) { dialog.GetDlgItem(Dlg::IDC_CUSTOMIZE_RESET_ALL)->SendMessage(BM_CLICK); });
    EXPECT_TRUE(firstDrawShown());
    EXPECT_TRUE(systemHasPassword());
    ASSERT_TRUE(restart());
    EXPECT_TRUE(firstDrawShown()) << "the reset holds";
    EXPECT_TRUE(systemHasPassword());

    // "回到系統預設狀態" clears it with the rest of the frame's window state.
    customize([](Dlg& dialog) {
        dynamic_cast<CListCtrl*>(dialog.GetDlgItem(Dlg::IDC_CUSTOMIZE_BUTTONS))->SetCheck(0, FALSE);
    });
    // The button must be hidden once more, or the restoring command would have nothing to bring
    // back.
    ASSERT_FALSE(firstDrawShown());
    // The answer is set before the command, because the message box is answered by the sink within
    // the call.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    AfxGetMainWnd()->SendMessage(WM_COMMAND, 33308, 0);
    ASSERT_TRUE(restart());
    EXPECT_TRUE(firstDrawShown()) << "the defaults restored";
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

TEST_F(WispTraderAppTest, TheDemoOptionsMarketIsThereAgainAfterARestart)
{
    MakeDemo();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    // Counts the series in which both the calls and the puts have volume. Before the restart it
    // shows that quotes have come for both; afterwards the 0 shows that volumes are not carried
    // over as if they were new.
    const auto seriesWithTrades = [] {
        const COptionsData* options = CProgramObject<COptionsData>::Get();
        int traded = 0;
        for (const COptionSeries& series : options->GetSeries()) {
            const tagOPTION_SERIES_SUMS sums = options->SumSeries(series);
            traded += sums.dCallVolume > 0 && sums.dPutVolume > 0;
        }
        return traded;
    };
    ASSERT_TRUE(Start());
    // The file of the previous volumes is awaited too, since the next start runs without quotes
    // and has to find it on disk.
    ASSERT_TRUE(PumpUntil([&] {
        const COptionsData* options = CProgramObject<COptionsData>::Get();
        return seriesWithTrades() == 2 && !options->GetProductRates()->empty() &&
               Exists(Path("DATA/OP/prevol.txt"));
    }));
    // A copy of the list is taken, so its codes can still be compared after the run that made them
    // has ended.
    const StkArray contracts = CProgramObject<COptionsData>::Get()->GetContracts();
    EXPECT_EQ(CProgramObject<COptionsData>::Get()->GetBoardProducts().size(), 1u) << "the demo's, read at start-up";
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
    m_app.reset();
    m_context.reset();

    ASSERT_TRUE(Start({"/noreceive"}));
    const COptionsData* options = CProgramObject<COptionsData>::Get();
    ASSERT_EQ(options->GetContracts().size(), contracts.size());
    // Compared position by position, so the store has to give the contracts back in the same order
    // as well.
    for (std::size_t i = 0; i < contracts.size(); ++i)
        EXPECT_EQ(options->GetContracts()[i]->GetCode(), contracts[i]->GetCode());
    ASSERT_EQ(options->GetSeries().size(), 2u);
    for (const COptionSeries& series : options->GetSeries())
        for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
            ASSERT_TRUE(strike.call && strike.put) << strike.nStrike;
            EXPECT_GT(options->GetPrevVolume(strike.put->GetCode()), 0) << strike.put->GetCode();
        }
    ASSERT_EQ(options->GetProductRates()->size(), 1u);
    EXPECT_FALSE(options->GetProductRates()->front().volatilities.empty());
    ASSERT_EQ(options->GetBoardProducts().size(), 1u);
    EXPECT_EQ(options->GetBoardProducts()[0].strProduct, "TXO");
    // Previous volumes are there and current ones are not, which shows that the two are kept
    // apart.
    EXPECT_EQ(seriesWithTrades(), 0) << "no quotes yet in this run";
    EXPECT_EQ(CloseAndRun(WM_CLOSE), 0);
}

// Test subsystems that join the program's start-up, and leave it with the test.
class CTestJoiners {
public:
    // The list of steps belongs to the program and outlasts the test, while the joined functions
    // hold a pointer to this object. They have to be removed before it goes.
    ~CTestJoiners()
    {
        for (const std::string& name : m_names) CStartupSteps::Program().Remove(name);
    }
    // Logs its start and its exit; from the main frame on it also joins the frame's close.
    void Join(const std::string& name, int place)
    {
        m_names.push_back(name);
        AddStartupStep(
            name, place,
            [this, name, place] {
                m_log.push_back("start " + name);
                // The object with the close steps exists from the main frame on. A step placed
                // before it finds none and joins no close, which is why the log expects no close
                // entry for the screening step.
                if (tagCLOSE_STEPS* close = CProgramObject<tagCLOSE_STEPS>::Get())
                    close->saves.Join(name, place, [this, name] { m_log.push_back("close " + name); });
            },
            [this, name] { m_log.push_back("exit " + name); });
    }
    // Start, close and exit write into one list, so their order against each other can be checked
    // and not just the order within each.
    std::vector<std::string> m_log;

private:
    std::vector<std::string> m_names;
};

TEST_F(WispTraderAppTest, SubsystemsJoinTheStartupAtTheirPlacesAndTheCloseAndExitUndoThemInReverse)
{
    MakeBare();
    CTestJoiners joiners;
    // The places are chosen on both sides of the main frame. The two steps at the same place show
    // that such steps run in the order in which they joined.
    joiners.Join("tests: screening", EStartupPlace::kUserStoreConditions);
    joiners.Join("tests: account book", EStartupPlace::kDocument);
    joiners.Join("tests: news", EStartupPlace::kDocument);
    ASSERT_TRUE(Start({"/noreceive"}));
    // The whole sequence is compared, names and order alike, so adding, renaming or moving a
    // start-up step anywhere in the program means changing this list. A step may rely on those
    // before it being ready.
    EXPECT_EQ(m_app->GetStartupSteps().GetStarted(),
              (std::vector<std::string>{"application: installation", "application: settings",
                                        "mail: queue and sender", "text messages: sender", "downloads: usage report", "broker: order settings",
                                        "internet quotes: server list",
                                        "application: start-up password", "application: splash",
                                         "options: option data", "options: list settings and previous volumes",
                                         "formulas: library", "market store: custom indices", "market store: auto-block conditions", "market store",
                                         "application: store links", "user stores: patterns", "lunar calendar: day table", "K-line patterns: marker",
                                         "user stores: conditions", "tests: screening", "user stores: extended data",
                                         "user stores: self-defined data",
                                        "user stores: fees", "user stores: accounts", "user stores: alerts",
                                         "user stores: drawings", "user stores: radar hits",
                                         "similarity search: templates", "user stores: option rates",
                                         "application: stray temporary files",
                                         "application: image lists", "keyboard wizard: rows",
                                         "application: main frame", "options: chain values", "options: contract totals",
                                         "data window", "alerts: save at the close", "information browser", "web page panes", "radar: hit windows", "alerts: manager window",
                                         "market store: ex-rights and finance", "conditional orders", "order links",
                                         "conditional orders: engine",
                                        "back-test: contract position store", "package installer", "application: document", "application: the status window's openers",
                                        "quote list: the formula tree's indicator sort", "tests: account book", "tests: news",
                                        "keyboard wizard: window", "screening: the screening window's hooks",
                                        "block analysis: columns and tables", "trading systems: the signal-price window",
                                        "trading systems: the test and evaluation windows",
                                        "extended data: recomputed at the close of day",
                                        "window layouts", "application: update files", "alerts: monitoring at start",
                                        "application: receiving",
                                        "driver link: daily quote file", "trade plug-ins", "tick store: writer",
                                        "application: first windows", "application: splash end"}));
    // The conditional orders' objects live from their step to their exit.
    ASSERT_NE(CProgramObject<CTCManager>::Get(), nullptr);
    EXPECT_NE(CProgramObject<CTradeTestDB>::Get(), nullptr);
    EXPECT_NE(CProgramObject<CBlockAnaManage>::Get(), nullptr);
    EXPECT_TRUE(Exists(Path("DATA/tc.db")));
    // The order settings are read once the settings are open, their missing values written.
    ASSERT_NE(CProgramObject<CTrustOrderSettings>::Get(), nullptr);
    // The store of the bare folder has no order settings, so the value read is the default.
    EXPECT_EQ(CProgramObject<CTrustOrderSettings>::Get()->RefreshInterval, 30000);
    {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        int stored = 0;
        // The key is opened without being created, so it is found because the start has written
        // it; the value is the missing setting filled in.
        EXPECT_TRUE(OpenSettingsKey(registry, CTrustOrderSettings::kOrderSettingsKey, false) &&
                    registry.ReadInt("AutoDelPreWt", stored) && stored == 1);
    }
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    // Each object is reached through a program-wide pointer, and an empty pointer after the exit
    // shows that its step has taken it back.
    EXPECT_EQ(CProgramObject<CTrustOrderSettings>::Get(), nullptr);
    EXPECT_EQ(CProgramObject<CTCManager>::Get(), nullptr);
    EXPECT_EQ(CProgramObject<CBlockAnaManage>::Get(), nullptr);
    EXPECT_EQ(CProgramObject<CTradeTestDB>::Get(), nullptr);
    EXPECT_EQ(CProgramObject<CTradeCommandTable>::Get(), nullptr);
    // Undoing runs backwards: news started last and is closed and left first. The close of both
    // comes before any exit, and the screening step, which has no close, is the last to go.
    EXPECT_EQ(joiners.m_log, (std::vector<std::string>{"start tests: screening", "start tests: account book",
                                                       "start tests: news", "close tests: news",
                                                       "close tests: account book", "exit tests: news",
                                                       "exit tests: account book", "exit tests: screening"}));
}

// The frame's error and warning bar is there, out of sight, until a refused order's line
// reaches it from the order link's account; then it shows the line.
TEST_F(WispTraderAppTest, ARefusedOrderReachesTheFramesErrorAndWarningBar)
{
    MakeBare();
    ASSERT_TRUE(Start({"/noreceive"}));
    CMsgBarPane& pane = m_app->GetMainFrame()->GetMsgBar();
    ASSERT_TRUE(::IsWindow(pane.GetSafeHwnd()));
    std::string caption;
    pane.GetWindowText(caption);
    EXPECT_EQ(caption, "錯誤和警告");
    EXPECT_FALSE(pane.IsWindowVisible());
    // The bar is found through a program-wide pointer, and this makes sure that the pointer leads
    // to the frame's own bar and not to a second one.
    EXPECT_EQ(CProgramObject<CMsgBar>::Get(), &pane.GetBar());
    CTrustAccount* account = CProgramObject<CTrustData>::Get()->GetAccount(0);
    CWtInfo pending;
    // The serial is the link between the order and its answer: the refusal below names it as the
    // text 3.
    pending.serial = 3;
    pending.Label = "IF1109";
    pending.BSName = "買入";
    pending.OpenCloseName = "開倉";
    pending.Wtsl = "1";
    pending.Wtjg = "8000";
    account->AddPendingOrder(pending);
    // The answer carries the serial and no reason. The line shown is therefore made of the pending
    // order's own fields, which must have been added before.
    account->OnOrderPlaced(false, "3", "", "");
    ASSERT_EQ(pane.GetList().GetCount(), 1);
    std::string line;
    pane.GetList().GetText(0, line);
    EXPECT_EQ(line, "label=IF1109,bs=買入,kp=開倉,wtsl=1,wtjg=8000");
    // The first line brings the hidden bar up, without a command from the user.
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    EXPECT_EQ(CProgramObject<CMsgBar>::Get(), nullptr);
}

// The order pane stands docked under the quote windows of the demo market; "券商下單" hides and
// shows it, and the column layout of its positions list survives a restart.
TEST_F(WispTraderAppTest, TheOrderPaneIsDockedUnderTheQuoteWindows)
{
    MakeDemo();
    ASSERT_TRUE(Start({"/noreceive"}));
    CTrustDlg* pane = CProgramObject<CTrustDlg>::Get();
    ASSERT_NE(pane, nullptr);
    // A width above zero shows that the list has its columns; they appear once messages have been
    // pumped and not right after the start.
    ASSERT_TRUE(PumpUntil([&] { return pane->GetList(IDC_TRUST_POSITIONS).GetColumnWidth(1) > 0; }));
    std::string caption;
    pane->GetWindowText(caption);
    EXPECT_EQ(caption, kTrustPaneCaption);
    EXPECT_TRUE(pane->IsWindowVisible());
    CRect frame;
    CRect rect;
    m_app->GetMainFrame()->GetWindowRect(&frame);
    pane->GetWindowRect(&rect);
    // Both rectangles are in screen coordinates. A top edge below the frame's middle is taken as
    // docked at the bottom, which leaves the exact height free.
    EXPECT_GT(rect.top, frame.top + frame.Height() / 2) << "docked at the bottom";
    EXPECT_EQ(pane->GetCurKind(), kKindStock);
    CRect send;
    pane->GetItem(IDC_TRUST_SEND)->GetWindowRect(&send);
    // The send button's corner is tested as one point of the form; it fails if the form is laid
    // out larger than the pane and runs out of it.
    EXPECT_TRUE(rect.PtInRect(send.TopLeft())) << "the form stands inside the pane";
    // The command is a switch: the first time it hides the pane and the second time it shows it
    // again.
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_VIEW_TRUST_PANE, 0);
    EXPECT_FALSE(pane->IsWindowVisible());
    AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_VIEW_TRUST_PANE, 0);
    EXPECT_TRUE(pane->IsWindowVisible());
    // A width set by hand and unlikely as a default, so finding 140 after the restart shows that
    // it was stored.
    pane->GetList(IDC_TRUST_POSITIONS).SetColumnWidth(1, 140);
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    EXPECT_EQ(CProgramObject<CTrustDlg>::Get(), nullptr);
    m_app.reset();
    m_context.reset();
    ASSERT_TRUE(Start({"/noreceive"}));
    // The earlier pointer belonged to the pane of the first run, so it is fetched again.
    pane = CProgramObject<CTrustDlg>::Get();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->GetList(IDC_TRUST_POSITIONS).GetColumnWidth(1) == 140; }));
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
}

// The order pane as the conditional-order engine sees it: the idx of each command fired.
class CFiredCommandsPane : public CMsgWnd {
public:
    // A window without visible parts is enough, as the engine needs a handle to send its message
    // to.
    CFiredCommandsPane() { CreateEx(0, "pane", "pane", 0, 0, 0, 0, 0, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The command's number comes in lParam. The message is then passed on like any other, so
        // default handling is not cut off.
        if (message == WM_TC_TRIGGERED) fired.push_back(static_cast<int>(lParam));
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> fired;
};

// The project's order server on the loopback, accepting client C1 with password pw.
class CLoopbackOrderServer {
public:
    static constexpr const char* kPushKey = "20240315";

    explicit CLoopbackOrderServer(const std::string& folder) : m_base(folder + "/orderserver")
    {
        // The script is written before the process starts, which is told its path and may read it
        // at once.
        PutFile(m_base + ".script", "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted>\n");
        // EXPECT is used because the fatal assertions of the test library cannot stand in a
        // constructor. The time limit given to the server ends it even if the test breaks off
        // without asking it to stop.
        EXPECT_TRUE(m_process.Start({LWSHELL_ORDER_SERVER, "--folder", folder, "--push-key", kPushKey, "--session-key", "k1",
                                     "--script", m_base + ".script", "--record", m_base + ".record", "--port-file",
                                     m_base + ".port", "--stop-file", m_base + ".stop", "--seconds", "120"}));
        const ULONGLONG deadline = GetTickCount64() + 10000;
        // The server picks its port and tells it through a file. A file that is missing or still
        // empty leaves the port at 0, so the loop reads it again until a number is there or ten
        // seconds have passed.
        while (m_port == 0 && GetTickCount64() < deadline) {
            std::ifstream in(m_base + ".port");
            in >> m_port;
            Sleep(5);
        }
        EXPECT_NE(m_port, 0);
    }
    ~CLoopbackOrderServer()
    {
        // The appearance of the stop file asks the server to end; the wait that follows gives it
        // up to ten seconds.
        PutFile(m_base + ".stop", "");
        m_process.Wait(10000);
    }
    int Port() const { return m_port; }

private:
    std::string m_base;
    CProcess m_process;
    int m_port = 0;
};

// The driver's quotes of a futures contract go through the store and the frame's dispatch to
// the conditional-order engine, which fires an armed stop of an account logged in at the order
// server and tells the order pane.
TEST_F(WispTraderAppTest, ADriverQuoteOfAContractFiresAnArmedStopOfALoggedInAccount)
{
    MakeDemo();
    // The cipher module is expected in the installation folder under its own name, and the order
    // link needs it for the connection further down, so it is in place before the start.
    fs::copy_file(LWSHELL_TEST_CIPHER, Path(kCipherModuleName));
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
    });
    ASSERT_TRUE(Start());
    CRegistryStore::CurrentUser().CreateKey(kOrderLinkKey);
    // The program and the server have to hold the same key, so both take it from the same
    // constant. It is written after the start, when the settings store is open, and before the
    // link is.
    CRegistryStore::CurrentUser().WriteString(kOrderLinkKey, kPushKeyValue, CLoopbackOrderServer::kPushKey);
    CLoopbackOrderServer server(m_dir.Path());
    CTrustData& trading = *CProgramObject<CTrustData>::Get();
    CTrustAccount& account = *trading.GetAccount(0);
    account.addr = "127.0.0.1";
    // The port is known once the server's constructor has returned, so the server is created
    // before the account is filled in.
    account.port = server.Port();
    account.companyID = "Co";
    account.clientID = "C1";
    account.password = "pw";
    ASSERT_TRUE(OpenOrderLink(0));
    // What the order pane does on the key push's re-login request.
    ASSERT_TRUE(PumpUntil([] { return GetOrderLink(0)->HasConnectionKey(); }));
    // The first connection brings the key and the login needs it, so the second step waits for the
    // first.
    ReloginOrderLink(0);
    ASSERT_TRUE(PumpUntil([&] { return account.loggedIn; }));

    // The contract ties the order market's label TXFA4 to TXF1, the label the quotes come under.
    // Without it a quote could not be matched to the stop.
    CVarietyInfo contract;
    contract.Jysdm = "TF";
    contract.Label = "TXFA4";
    contract.wispLabel = "TXF1";
    trading.AddContract(contract);
    CFiredCommandsPane pane;
    CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get();
    ASSERT_NE(hook, nullptr);
    // The engine is told where to send its news before a command is armed, so the first firing
    // cannot be missed.
    hook->SetPane(pane.GetSafeHwnd());
    CTradeCommand stop;
    stop.companyID = "Co";
    stop.clientID = "C1";
    stop.jysdm = "TF";
    stop.label = "TXFA4";
    stop.command = TC_STOP_LOSS;
    stop.action = 2;  // buy to close a short position
    stop.wtsl = 1;
    stop.dynaIndex = 7;
    stop.cmpDirect = TC_CMP_AT_OR_ABOVE;
    // With the comparison set to at or above, a price limit of 1 is met by the first real trade,
    // so the test does not depend on the demo's prices.
    stop.trigerPrice = 1;  // any trade
    stop.stat = TC_STAT_ARMED;
    CTCManager& manager = *CProgramObject<CTCManager>::Get();
    ASSERT_GE(manager.SaveCommand(stop), 0);
    // From here on nothing is called by hand: the driver's next quote has to pass through the
    // store and the dispatch to reach the engine.
    ASSERT_TRUE(PumpUntil([&] { return !pane.fired.empty(); }));
    // The whole list is compared, so the stop must have fired once and not with each quote that
    // meets its condition.
    EXPECT_EQ(pane.fired, std::vector<int>{stop.idx});
    {
        // The commands are shared with the engine's own work, so the lock is held for as long as
        // the reference into them is used. The inner block gives it back before the close.
        CSingleLock lock(&manager.GetLock(), TRUE);
        const CTradeCommand& held = *manager.FindCommand(stop.idx);
        EXPECT_EQ(held.stat, TC_STAT_FIRED);
        ASSERT_NE(held.security, nullptr);
        EXPECT_EQ(held.security->GetCode(), "TXF1");
    }
    // The pane is a local object and its window ends with the test, so the engine is cut off from
    // it while the handle is still valid.
    hook->SetPane(nullptr);
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    EXPECT_EQ(CProgramObject<CTcQuoteHook>::Get(), nullptr);
}

TEST_F(WispTraderAppTest, ALeftoverMarkerReachesTheFirstHelloOnceAndTheOrderlyExitRemovesIt)
{
    MakeBare();
    // The file stands for a run that ended without its orderly exit; its presence is what counts,
    // so it is empty.
    PutFile(Path("System/running.lock"), "");
    ASSERT_TRUE(Start({"/noreceive"}));
    EXPECT_TRUE(m_app->IsUncleanStart());
    CDriverLinkHost& host = *GetStkDrv().GetHost();
    // Asking for the greeting uses up the flag, so the two lines give different answers to the
    // same question and their order matters. A driver that connects again later is not told of the
    // unclean exit a second time.
    EXPECT_TRUE(host.GetHelloInfo().bUncleanExit);
    EXPECT_FALSE(host.GetHelloInfo().bUncleanExit);
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    EXPECT_FALSE(Exists(Path("System/running.lock")));
}

TEST_F(WispTraderAppTest, ASecondStartInTheFolderIsRefusedAndLeavesTheRunningOnesMarker)
{
    MakeBare();
    // Plays the program already running: it takes the lock under the name the application uses for
    // this folder, so the start below finds it occupied.
    CInstanceChecker running(m_dir.Path() + "\\System\\Lanwisp52_MMF.lock");
    ASSERT_TRUE(running.TrackFirstInstanceRunning());
    PutFile(Path("System/running.lock"), "");
    EXPECT_FALSE(Start());
    EXPECT_TRUE(HasMessage("已有相同位置資料夾下的程式正在使用中..."));
    ExitEarly();
    // The marker belongs to the instance still running. If the refused one removed it, a later
    // crash of the first would go unnoticed.
    EXPECT_TRUE(Exists(Path("System/running.lock")));
}

// Damaged files the start meets: each is named by one message and set aside as ".err" with its
// bytes, the start goes on, and the files it did not read are not written over.
TEST_F(WispTraderAppTest, ADamagedFileAtTheStartIsToldOnceAndKeptAsErr)
{
    // A layout whose digest is right over a body that cannot be read: five items promised, none there.
    std::string layout;
    for (const std::int32_t field : {-12, 512, 0, 0, 5}) layout.append(reinterpret_cast<const char*>(&field), 4);
    // The digest is worked out over the twenty bytes of the head before it is appended, so it
    // matches and the damage is found in reading the items and not in the digest.
    layout += MD5Buffer(layout.data(), static_cast<int>(layout.size()));
    const struct {
        const char* what;
        const char* damaged;  // the file under User/
        const char* kept;     // a sound file the run must leave as it was, or none
    } cases[] = {
        {"a layout with a right digest and a damaged body", "default.lyt", nullptr},
        {"a registry store cut short", "registry.lwr", "default.lyt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an emptied folder, as the files set aside by the one before would
        // otherwise be found again.
        fs::remove_all(m_dir.Path());
        fs::create_directories(Path("User"));
        MakeBare();
        WithSettings([](CBCGPRegImpl& registry) {
            ASSERT_TRUE(OpenSettingsKey(registry, kSystemKey, true));
            // The long value makes the store file large enough that cutting it in half leaves a
            // real but incomplete file.
            registry.WriteString("Probe", std::string(200, 'x').c_str());
        });
        CLayout sound;
        // A sound layout without items is saved in both cases. In the first it is overwritten by
        // the damaged one; in the second it is the file that must stay as it is.
        ASSERT_TRUE(sound.SaveFile(Path("User/default.lyt")));
        std::string bytes;
        if (std::string(c.damaged) == "default.lyt") {
            bytes = layout;
        } else {
            ASSERT_TRUE(ReadWholeFile(Path("User/registry.lwr"), bytes));
            bytes.resize(bytes.size() / 2);
        }
        PutFile(Path(std::string("User/") + c.damaged), bytes);
        std::string kept;
        // Read before the start, so the comparison at the end is with the bytes the run found.
        if (c.kept) ASSERT_TRUE(ReadWholeFile(Path(std::string("User/") + c.kept), kept));
        // The preparations may have recorded calls of their own; the count further down is meant
        // for the start and the exit alone.
        GetRecordingUiSink().Clear();

        ASSERT_TRUE(Start({"/noreceive"}));
        EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
        m_app.reset();
        m_context.reset();
        // The store is shared across the cases, so it is closed before the next one deletes the
        // folder beneath it.
        CRegistryStore::CurrentUser().Close();

        int told = 0;
        // Message boxes that name the file are counted, and nothing else the sink records; two of
        // them for one file would fail as surely as none.
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox && call.text.find(c.damaged) != std::string::npos) ++told;
        EXPECT_EQ(told, 1);
        std::string aside;
        EXPECT_TRUE(ReadWholeFile(Path(std::string("User/") + c.damaged + ".err"), aside));
        // The copy set aside must hold the damaged bytes unchanged, so that what was in them can
        // still be looked at.
        EXPECT_EQ(aside, bytes);
        if (c.kept) {
            std::string after;
            EXPECT_TRUE(ReadWholeFile(Path(std::string("User/") + c.kept), after));
            // With the settings lost, the run does not take up the saved layout. Writing its own
            // over it at the exit would destroy a file that was in order.
            EXPECT_EQ(after, kept) << c.kept << " was written over";
        }
    }
}

// A plug-in registered to start with the program is started once the frame stands, its menu
// command opens it, and the close unloads it.
TEST_F(WispTraderAppTest, ARegisteredPlugInStartsWithTheProgramAndItsMenuCommandIsEnabled)
{
    MakeBare();
    fs::create_directories(Path("Plugins"));
    fs::copy_file(LWSHELL_TRADE_PLUGIN, Path("Plugins/Order.so"));
    fs::create_directories(Path("User"));
    ASSERT_TRUE(CRegistryStore::CurrentUser().Open(Path("User")));
    {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        ASSERT_TRUE(OpenSettingsKey(registry, std::string(kSystemKey) + "\\Plugins\\order", true));
        // The path is given relative to the plug-ins' folder, and the autorun value is what makes
        // the program start the module without a command.
        EXPECT_TRUE(registry.WriteString("name", "下單盒") && registry.WriteString("path", "Order.so") &&
                    registry.WriteInt("autorun", 1));
    }
    // Written to disk before the start, so the entries are there whether the program reads the
    // store anew or goes on with the open one.
    ASSERT_TRUE(CRegistryStore::CurrentUser().Flush());
    ASSERT_TRUE(Start({"/noreceive"}));
    ASSERT_EQ(GetPlugins().size(), 1u);
    EXPECT_EQ(GetPlugins()[0].strName, "下單盒");
    // An object exists without any command having been sent, so it comes from the automatic start.
    EXPECT_NE(GetPlugins()[0].pObject, nullptr);
    EXPECT_NE(GetPlugins()[0].dwIdentity, 0u);
    for (const UINT id : {6000u, 6001u}) {
        CTestCmdUI ui;
        ui.m_nID = id;
        // With one plug-in the first command has something to open and the second has not. The
        // update goes through the frame's normal routing, where a command without a taker is
        // disabled.
        ui.DoUpdate(m_app->GetMainFrame(), TRUE);
        EXPECT_EQ(ui.m_bEnabled, id == 6000u) << id;
    }
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    EXPECT_TRUE(GetPlugins().empty());
}

TEST_F(WispTraderAppTest, TheConnectIsPostedUnlessNoReceiveIsAsked)
{
    MakeBare();
    for (const bool noReceive : {true, false}) {
        SCOPED_TRACE(noReceive);
        ASSERT_TRUE(Start(noReceive ? std::vector<std::string>{"/noreceive"} : std::vector<std::string>{}));
        int connects = 0;
        MSG msg;
        // Takes the frame's commands out of the queue without dispatching them, so the connect is
        // counted but not carried out. That is why no driver is running in either case below.
        while (PeekMessage(&msg, Frame(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            connects += msg.wParam == CMainFrameCore::kConnectCommand;
        EXPECT_EQ(connects, noReceive ? 0 : 1);
        EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
        EXPECT_FALSE(IsRunning(Driver()));
        // Both runs share one folder, so the first program is gone entirely before the second
        // starts.
        m_app.reset();
        m_context.reset();
    }
}

TEST_F(WispTraderAppTest, AShortcutNameMustBeAPlainFileName)
{
    // A name becomes both a file name and a line in the file. One with a path separator would
    // leave the folder, and one with a line break would add a line to the entry, so both are
    // refused with a message.
    MakeBare();
    const struct {
        const char* name;
        const char* file;  // null: refused
    } cases[] = {
        {"My&BTrader", "My Trader.desktop"},
        {"../x", nullptr},
        {"a/b", nullptr},
        {"x\nExec=evil", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        // With this argument the program writes the shortcut and ends, so the start answers false
        // in the good case too. Success is read from the file and from the absence of a message.
        EXPECT_FALSE(Start({"shortcut", c.name}));
        ExitEarly();
        if (c.file) {
            std::string entry;
            ASSERT_TRUE(ReadWholeFile(Path(c.file), entry));
            // The marker &B in the argument stands for a blank, so a name with a space can be
            // given as one word; both the entry and the file name have the blank.
            EXPECT_NE(entry.find("Name=My Trader\n"), std::string::npos) << entry;
            // The folder is put in quotation marks, so a path with spaces stays one argument.
            EXPECT_NE(entry.find("--appdir \"" + m_dir.Path() + "\""), std::string::npos) << entry;
            EXPECT_FALSE(HasMessage("捷徑"));
        } else {
            EXPECT_TRUE(HasMessage("捷徑名稱必須是單純的檔名"));
        }
        m_app.reset();
        m_context.reset();
    }
    // Checks outside the loop that the refused names left nothing behind, neither beside the
    // folder nor below it.
    EXPECT_FALSE(Exists(Path("../x.desktop")));
    EXPECT_FALSE(Exists(Path("a/b.desktop")));
}

TEST_F(WispTraderAppTest, AnotherBuildDropsTheSavedFrameArrangement)
{
    MakeBare();
    for (const char* build : {"230612", "220101"}) {
        SCOPED_TRACE(build);
        // The stored build number and a probe value in the window state are written as an earlier
        // run would have left them. The probe shows afterwards whether the state was kept.
        WithSettings([&](CBCGPRegImpl& registry) {
            ASSERT_TRUE(OpenSettingsKey(registry, kSystemKey, true));
            registry.WriteString("Build", build);
            ASSERT_TRUE(OpenSettingsKey(registry, kWorkspaceKey, true));
            registry.WriteInt("Probe", 1);
        });
        ASSERT_TRUE(Start({"/noreceive"}));
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        int probe = 0;
        // A missing key and a missing value count the same here: in both cases the state is gone.
        // The key is opened without creating it.
        const bool kept = OpenSettingsKey(registry, kWorkspaceKey, false) && registry.ReadInt("Probe", probe);
        EXPECT_EQ(kept, std::string(build) == "230612");
        EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
        m_app.reset();
        m_context.reset();
        // Closed so that the next case opens the store again and writes its own build number into
        // it.
        CRegistryStore::CurrentUser().Close();
    }
}

TEST_F(WispTraderAppTest, TheDriverMustTellAVersionAbove3_0_44_0InTime)
{
    const struct {
        const char* version;  // empty: says nothing
        bool taken;
    } cases[] = {
        {"3.0.44.0", false},
        {"3.0.5.0", false},
        {"", false},
        {"3.0.50.0", true},
        {"3.0.100.0", true},
    };
    // The bare folder would bring the real driver, so just the System folder is made and each case
    // writes its own script into it.
    fs::create_directories(Path("System"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        GetRecordingUiSink().Clear();
        MakeScriptDriver(c.version);
        EXPECT_EQ(Start({"/noreceive"}), c.taken);
        EXPECT_EQ(HasMessage("行情驅動程式版本過低, 請升級!"), !c.taken);
        if (c.taken) EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
        else ExitEarly();
        m_app.reset();
        m_context.reset();
    }
    // A missing driver has a message of its own, different from that for an old one, so a user
    // knows which of the two to look for.
    fs::remove(Driver());
    EXPECT_FALSE(Start());
    EXPECT_TRUE(HasMessage("行情驅動程式ZVSTKDRV.EXE被移除! 請檢查!"));
    ExitEarly();
}

TEST_F(WispTraderAppTest, TheStartupPasswordIsAskedAndAWrongOneEndsWithOne)
{
    MakeBare();
    const struct {
        const char* stored;  // "key" the salted key of "right", "hash" the older hash of it
        const char* entered;
        bool taken;
    } cases[] = {
        {"key", "wrong", false},
        {"key", "right", true},
        {"hash", "wrong", false},
        {"hash", "right", true},
        {"key", "right", true},  // the older hash was replaced by the key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.entered);
        // The two forms are stored under different names in the file, so the program can tell an
        // older hash from the salted key.
        const std::string stored = std::string(c.stored) == "hash"
                                       ? "StartupPassword=" + std::to_string(CEncryptXOR::HashString("right"))
                                       : "StartupPasswordKey=" + MakeStartupPasswordKey("right");
        // The last case starts on what the one before it left.
        if (&c != &cases[4]) PutFile(Path("System/Option.ini"), "[System]\n" + stored + "\n");
        int asked = 0;
        CDialog::SetModalHook([&](CDialog& dialog) {
            ++asked;
            dialog.SetDlgItemText(IDC_INPUT_TEXT, c.entered);
            // Sending the OK command presses the button without a window message from the mouse;
            // the text has been set just before.
            dialog.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(Start({"/noreceive"}), c.taken);
        // A wrong entry is not followed by a second question: the start ends after one.
        EXPECT_EQ(asked, 1);
        if (c.taken) {
            EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
        } else {
            // The refusal has an exit code of its own, so a caller can tell it from a start that
            // ended for another reason.
            EXPECT_EQ(ExitEarly(), CWispTraderApp::kPasswordRefused);
            EXPECT_TRUE(HasMessage("密碼錯誤!"));
        }
        EXPECT_FALSE(Exists(Path("System/running.lock")));
        m_app.reset();
        m_context.reset();
        CRegistryStore::CurrentUser().Close();
        std::string saved;
        ReadWholeFile(Path("System/Option.ini"), saved);
        // After the older hash has been accepted, the file must hold the derived key and the hash
        // must be gone. The other cases have nothing to convert.
        if (&c == &cases[3]) {
            EXPECT_NE(saved.find("StartupPasswordKey=pbkdf2-sha256$"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("StartupPassword=" + std::to_string(CEncryptXOR::HashString("right"))),
                      std::string::npos) << saved;
        }
    }
}

TEST_F(WispTraderAppTest, CtrlCWhileAStartupQuestionWaitsEndsItAndTheStartCleanly)
{
    MakeBare();
    PutFile(Path("System/Option.ini"), "[System]\nStartupPasswordKey=" + MakeStartupPasswordKey("right") + "\n");
    bool questionEnded = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        // The question stays open until something ends it.
        std::raise(SIGINT);
        // The hook pumps the messages itself, as the dialog waits for the hook to return. The
        // question counts as ended when this dialog is no longer the innermost modal one.
        questionEnded = PumpUntil([&] { return CDialog::GetInnermostModal() != &dialog; });
    });
    EXPECT_FALSE(Start({"/noreceive"}));
    EXPECT_TRUE(questionEnded);
    // An interrupted question is no wrong password: the code is 0 and not the refusal's, and no
    // message is shown.
    EXPECT_EQ(ExitEarly(), 0);
    EXPECT_FALSE(HasMessage("密碼錯誤!"));
    EXPECT_FALSE(Exists(Path("System/running.lock")));
    // The start broke off at the question, before the main frame was made.
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
}

}  // namespace

TEST_F(WispTraderAppTest, TheLastExitsLayoutComesBackAtTheStartAndIsWrittenAtTheExit)
{
    MakeDemo();
    // The test's own views take the two slots before the start, because the layout's windows are
    // created from whatever is registered at that moment.
    CWindowRegistry::RegisterView(EViewSlot::quoteList, RUNTIME_CLASS(CRestoredListView));
    CWindowRegistry::RegisterView(EViewSlot::chart, RUNTIME_CLASS(CRestoredChartView));
    CPattern designed;
    designed.m_strName = "W底";
    ASSERT_TRUE(designed.Save(Path("User/Pattern/")));
    {
        // The condition refers to the pattern saved just before. The check after the start asks
        // that it points to the very object of the loaded pattern tree and not to a copy.
        CCombineCondition bottoms;
        bottoms.m_strName = "底部";
        bottoms.SetPattern(&designed);
        ASSERT_EQ(bottoms.SaveFile(Path("User/")), 1);
    }
    {
        CCommission fees;
        fees.SetFolder(Path("System/"));
        // The item is not deleted here after being handed to the table.
        auto* category = new CCommissionItem;
        category->m_strName = "上市股票";
        fees.Add(category);
        ASSERT_EQ(fees.Save(), 1);
    }
    {
        CInvester account("投資A");
        account.SetFolder(Path("User/"));
        // Type 0 puts 500000 in and type 1 takes 1000 out, which gives the 499000 that the formula
        // functions are asked for further down.
        for (auto [type, amount] : {std::pair{0, 500000.0f}, {1, 1000.0f}}) {
            auto* item = new CInvestItem;
            item->m_nType = type;
            item->m_time = 946684800;
            item->m_fAmount = amount;
            account.InsertItem(item);
        }
        ASSERT_TRUE(account.Save());
    }
    // A formula-signal order list of an earlier run, which start-up neither reads nor rewrites.
    const std::string earlierOrders("\xAF\xFF\xFF\xFF\x00\x02\x00\x00\x05\x00\x00\x00", 12);
    PutFile(Path("User/FncTrade.FTD"), earlierOrders);
    CLayout demo;
    ASSERT_TRUE(Start({"/noreceive"}));
    ASSERT_TRUE(demo.LoadFile(Path("User/default.lyt")));
    ASSERT_EQ(demo.GetSize(), 2);
    // The second item's security is what the restored chart has to receive; it is compared at the
    // end of the waiting loop.
    const StkHandle index = demo.GetItem(1)->m_pStk;
    ASSERT_NE(index, nullptr);

    // What start-up installed on the way: the drawing store on the user folder, the formula
    // options in the data provider, the installation as the plug-ins' only folder.
    CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get();
    ASSERT_NE(drawings, nullptr);
    EXPECT_EQ(drawings->GetFilePath(), CProgramObject<CAppPaths>::Get()->UserDir + "Draw.DRW");
    const CFncTrade* orders = CProgramObject<CFncTrade>::Get();
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->GetFilePath(), CProgramObject<CAppPaths>::Get()->UserDir + "FncTrade.FTD");
    // The list is empty although its file is there, and the bytes are compared next: a start that
    // took the list for empty and saved it would wipe the earlier orders.
    EXPECT_EQ(orders->GetSize(), 0);
    EXPECT_EQ(ReadBytes(Path("User/FncTrade.FTD")), earlierOrders);
    ASSERT_NE(CProgramObject<CPatternTree>::Get(), nullptr);
    EXPECT_NE(CProgramObject<CPatternTree>::Get()->FindByName("W底"), nullptr) << "the pattern folder is read";
    // The User folder's conditions, bound to the patterns read before them.
    const CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    ASSERT_NE(conditions, nullptr);
    const CCombineCondition* bottoms = conditions->Find("底部");
    ASSERT_NE(bottoms, nullptr);
    ASSERT_NE(bottoms->GetFirstCondition(), nullptr);
    EXPECT_EQ(bottoms->GetFirstCondition()->m_pPattern, CProgramObject<CPatternTree>::Get()->FindByName("W底").get());
    ASSERT_NE(CProgramObject<CCommission>::Get(), nullptr);
    EXPECT_EQ(CProgramObject<CCommission>::Get()->GetSize(), 1) << "the fee table is read";
    // The User folder's accounts, which the formula functions read.
    ASSERT_NE(CProgramObject<CInvesterArray>::Get(), nullptr);
    EXPECT_NE(CProgramObject<CInvesterArray>::Get()->FindByName("投資A"), nullptr);
    ASSERT_NE(GetInvestAccounts(), nullptr);
    float funds = 0;
    EXPECT_TRUE(GetInvestAccounts()->GetFreeMargin("投資A", funds));
    EXPECT_EQ(funds, 499000);
    ASSERT_NE(CFncDataLink::GetInstalled(), nullptr);
    EXPECT_EQ(CFncDataLink::GetInstalled()->GetSettings().nOrderStatDays, GetFncSettings().nOrderStatDays);
    fs::create_directories(Path("Plugins"));
    PutFile(Path("Plugins/broken.so"), "not a module");
    // The file is in the right folder but is no module, so loading has to fail for its contents.
    // The error text must not be the one for a path outside the installation, which shows that the
    // folder was accepted.
    EXPECT_EQ(CModuleLoader::Load(Path("Plugins/broken.so")), nullptr);
    EXPECT_EQ(CModuleLoader::LastError().find("outside the installation folder"), std::string::npos);

    CRestoredChartView* chart = nullptr;
    // The windows of the layout are made after the start has returned, while messages are pumped.
    // The first view of the test's class is kept.
    ASSERT_TRUE(PumpUntil([&] {
        m_app->GetDocument()->ForEachView([&](CView& view, CStkViewBase&) {
            if (!chart) chart = dynamic_cast<CRestoredChartView*>(&view);
        });
        return chart != nullptr;
    }));
    EXPECT_EQ(chart->stk, index);
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
    m_app.reset();

    // The exit wrote the windows it had: the quote list and the chart.
    CLayout written;
    ASSERT_TRUE(written.LoadFile(Path("User/default.lyt")));
    ASSERT_EQ(written.GetSize(), 2);
    // The order is fixed too: the quote list is written first and the chart second, as in the
    // layout that was read.
    EXPECT_EQ(written.GetItem(0)->m_nKind, kLayoutQuoteList);
    EXPECT_EQ(written.GetItem(1)->m_nKind, kLayoutChart);
    // The registry is static and would offer these classes to the programs of later tests, so the
    // slots are emptied again.
    CWindowRegistry::RegisterView(EViewSlot::quoteList, nullptr);
    CWindowRegistry::RegisterView(EViewSlot::chart, nullptr);
}

TEST_F(WispTraderAppTest, TheSplashGoesShortlyAfterTheFrameShowsAndTheTipOfTheDayFollows)
{
    MakeBare();
    // Start adds the switch against the splash unless this is set, so it has to be set beforehand.
    // The tip depends on the same switch.
    m_bSplash = true;
    int tips = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        // Dialogs are closed at once, whatever they are, and counted when they are the tip.
        tips += dynamic_cast<CTipDlg*>(&dialog) != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(Start({"/noreceive"}));
    // The tip must not hold up the start: none has been shown when InitInstance returns, and it
    // comes while messages are pumped.
    EXPECT_EQ(tips, 0);
    EXPECT_TRUE(PumpUntil([&] { return tips == 1; }));
    EXPECT_EQ(CloseAndRun(WM_EXIT_REQUEST), 0);
}
