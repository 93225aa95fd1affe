// The chart view's security, block, note, data and forwarded commands, sent as WM_COMMAND to an
// offscreen view; the desktop opener and the clipboard are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chart/CandleSeries.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaPlayer.h"
#include "chartview/ChartSecurityLinks.h"
#include "chartview/ChartToolEntries.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "formulas/FmlPlayerDlg.h"
#include "history/ui/TickListDlg.h"
#include "foundation/WholeFile.h"
#include "platform/gdi/DC.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "quotelist/QuoteListTools.h"
#include "res/ChartPictureRes.h"
#include "settings/pickers/tests/PickerDriver.h"
#include "widgets/chartsave/SaveChartDlg.h"

namespace {

namespace fs = std::filesystem;

// The targets the desktop opener was given while the scope lived.
class COpenerRecord {
public:
    // opens: whether the desktop has an opener for what it is given.
    explicit COpenerRecord(bool opens = true)
    {
        // The opener keeps a pointer to this object, so it must be taken back in the destructor,
        // and a copy would leave two objects each removing the same opener.
        CShell::SetOpener([this, opens](const std::string& target) {
            opened.push_back(target);
            return opens;
        });
    }
    ~COpenerRecord() { CShell::SetOpener(nullptr); }
    COpenerRecord(const COpenerRecord&) = delete;
    COpenerRecord& operator=(const COpenerRecord&) = delete;

    // Holds the targets in the order they were asked for, including those for which the opener
    // answered false.
    std::vector<std::string> opened;
};

// A view in a chart window over a store in a temporary installation, whose favourites are the
// custom type's first block.
class CToolBed {
public:
    CToolBed()
    {
        // The custom type is one of the system types, so these come first; the favourites block is
        // then appended to it as its first block.
        store->CreateSystemTypes();
        store->GetCustomType()->AppendBlock(std::make_unique<CStkBlock>("自選股", 0));
        // The recording sink is shared by all tests in the process. Without this, messages from an
        // earlier test or from the set-up would be counted as this test's own.
        GetRecordingUiSink().Clear();
    }
    ~CToolBed()
    {
        // The answer and the modal hook are global and would otherwise steer dialogs in later
        // tests. A hook usually captures locals of the test that set it, so it must not outlive
        // that test.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        CDialog::SetModalHook({});
    }
    CStkChartView& View() { return window.View(); }
    // A security of the market "TW" shown by the view.
    StkHandle Show(const char* code)
    {
        // The view and the caller share the security through the handle, so a test can still
        // change it after it is shown, as the note test does with the name.
        StkHandle stk = MakeStk(code);
        stk->SetMarketIndex(0);
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        return stk;
    }
    // SendMessage returns once the handler has finished, so the result can be checked on the next
    // line. It also means that a command opening a modal dialog needs its hook set beforehand.
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id, 0); }
    bool IsEnabled(UINT id)
    {
        // Asks the view the way a menu would before it opens. The TRUE passed below makes a
        // command that nobody handles count as disabled.
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&View(), TRUE);
        return ui.m_bEnabled != FALSE;
    }
    CStkBlock& Favourites() { return *store->GetCustomType()->GetBlock(0); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            texts.push_back(call.text);
        return texts;
    }

    // The order of these members matters: the store is built on the installation and the window
    // comes last. Destruction runs backwards, so the view is gone before the store and the folder
    // are.
    CTempInstall install;
    CTestStore store{install};
    CViewTestWorld world;
    CChartWindow window{800, 500};
};

// Every note or other file made under the installation.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& ext)
{
    std::vector<std::string> found;
    // Searches all levels, so a file written to an unexpected folder is found as well. The
    // extension is compared exactly, with its dot.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ext)
            found.push_back(entry.path().string());
    return found;
}

}  // namespace

TEST(StkChartViewToolCommands, TheNoteFileIsMadeWithTheNameAndOpenedOnlyForPlainCodes)
{
    struct Case {
        const char* code;
        bool opened;
    };
    // The code becomes part of a file name, so one that holds a slash or backslash could lead out
    // of the note folder. For those neither a file nor an opened target may result.
    const Case cases[] = {{"2330", true}, {"../x", false}, {"a/b", false}, {"a\\b", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new installation for each case, so that the search for .wri files sees only what this
        // code produced.
        CToolBed bed;
        COpenerRecord opener;
        const StkHandle stk = bed.Show(c.code);
        stk->SetName("台積電");
        bed.Command(ID_NOTE_FILE);
        if (!c.opened) {
            EXPECT_TRUE(opener.opened.empty());
            EXPECT_TRUE(FilesUnder(bed.install.Path(), ".wri").empty());
            continue;
        }
        const fs::path note = fs::path(bed.install.DataFolder()) / "TW" / "NOTE" / "2330.wri";
        ASSERT_EQ(opener.opened.size(), 1u);
        // The path handed to the opener may be spelled differently, for example with other
        // separators, so the files are compared and not the strings. The comparison needs the file
        // to exist, which proves that it was made before it was opened.
        EXPECT_TRUE(fs::equivalent(opener.opened[0], note));
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(note.string(), bytes));
        EXPECT_EQ(bytes, "\xA5\x78\xBF\x6E\xB9\x71\r\n");  // the name in code page 950
        // An existing note is opened as it stands.
        WriteWholeFile(note.string(), "mine");
        // The second run must not write the name again over the user's text. The record is
        // cumulative, so the count of 2 shows that the existing note was opened too.
        bed.Command(ID_NOTE_FILE);
        ASSERT_TRUE(ReadWholeFile(note.string(), bytes));
        EXPECT_EQ(bytes, "mine");
        EXPECT_EQ(opener.opened.size(), 2u);
    }
}

// Without a desktop program for the note nothing would show at all: the user is told which file.
TEST(StkChartViewToolCommands, ANoteTheDesktopCannotOpenIsTold)
{
    CToolBed bed;
    COpenerRecord opener(false);
    bed.Show("2330");
    bed.Command(ID_NOTE_FILE);
    ASSERT_EQ(opener.opened.size(), 1u);
    const auto calls = GetRecordingUiSink().Calls();
    // Exactly one message: the failed attempt is told once and nothing else is reported.
    ASSERT_EQ(calls.size(), 1u);
    // Only the file name is looked for, because the folder in front of it is a temporary one that
    // differs from run to run.
    EXPECT_NE(calls[0].text.find("2330.wri"), std::string::npos) << calls[0].text;
}

TEST(StkChartViewToolCommands, ANotePathStaysInsideTheMarketsNoteFolder)
{
    struct Case {
        const char* market;
        const char* code;
        const char* path;
    };
    // An empty result means that no path is given. Letters, digits, underscore, dash and dot pass,
    // as in "T5_A-1.x", but a part that is empty or consists only of dots does not. A space,
    // colon, slash or Chinese character in either part is enough to refuse the whole path.
    const Case cases[] = {
        {"TW", "2330", "D/TW\\NOTE\\2330.wri"}, {"TW", "T5_A-1.x", "D/TW\\NOTE\\T5_A-1.x.wri"},
        {"..", "2330", ""},  {".", "2330", ""}, {"TW", "..", ""}, {"TW", "", ""}, {"", "2330", ""},
        {"TW", "a b", ""},   {"TW", "a:b", ""}, {"T/W", "2330", ""}, {"TW", "台積", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecurityNotePath("D/", c.market, c.code), c.path) << c.market << " " << c.code;
}

TEST(StkChartViewToolCommands, TheWebSearchOpensTheEscapedAddressAndOnlyForItsFirstId)
{
    struct Case {
        const char* code;
        UINT id;
        const char* address;
    };
    // In "A&B #1" the "&" becomes %26, the space %20 and the "#" %23. Unescaped, the "&" would
    // start another parameter and the "#" would cut off the rest of the address. A null address
    // means that the command must open nothing.
    const Case cases[] = {
        {"2330", ID_WEB_SEARCH_FIRST, "https://www.google.com.tw/search?hl=zh-TW&ie=UTF-8&q=2330&lr=lang_zh-TW"},
        {"A&B #1", ID_WEB_SEARCH_FIRST,
         "https://www.google.com.tw/search?hl=zh-TW&ie=UTF-8&q=A%26B%20%231&lr=lang_zh-TW"},
        {"台指", ID_WEB_SEARCH_FIRST,  // the bytes the address says it holds: UTF-8
         "https://www.google.com.tw/search?hl=zh-TW&ie=UTF-8&q=%E5%8F%B0%E6%8C%87&lr=lang_zh-TW"},
        {"2330", ID_WEB_SEARCH_FIRST + 1, nullptr},
        {"2330", ID_WEB_SEARCH_LAST, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::string(" ") + std::to_string(c.id));
        CToolBed bed;
        COpenerRecord opener;
        bed.Show(c.code);
        bed.Command(c.id);
        if (c.address)
            EXPECT_EQ(opener.opened, std::vector<std::string>{c.address});
        else
            EXPECT_TRUE(opener.opened.empty());
    }
}

TEST(StkChartViewToolCommands, CopyDataTakesTheCandlesOnTheMainChartElseTheDrawnGroupsTable)
{
    CToolBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330");
    // A known text in the clipboard makes it possible to tell "nothing was copied" from "an empty
    // text was copied".
    SetClipboardText("before");
    bed.Command(ID_COPY_DATA);
    EXPECT_EQ(GetClipboardText(), "before");  // no bars, nothing copied

    view.LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
    // The lines below index the second chart and its first group, so the test has to stop here if
    // the history did not leave them in place.
    ASSERT_GE(view.m_charts.size(), 2u);
    ASSERT_FALSE(view.m_charts[1]->m_groups.empty());
    const int first = view.m_nFirstBar;
    const int last = view.m_nLastBar;
    ASSERT_LT(first, last);
    // Both expected texts come from the view's own formatters over the visible bars, so what is
    // tested is the choice of source and the range of bars, not the format.
    const std::string candles = view.m_pMainChart->m_pCandles->FormatBarsText(first, last);
    const std::string table = view.m_charts[1]->m_groups.front()->ExportText(first, last);
    // If the two texts were equal, copying from the wrong source would go unnoticed.
    ASSERT_NE(candles, table);

    // With chart 0 current and selection kind 2 the candles are copied. The second round, with
    // chart 1 current and kind 0, takes the table of the first group on the draw chart instead.
    view.m_nCurChart = 0;
    view.m_nSelKind = 2;
    view.m_pDrawChart = view.m_pMainChart;
    bed.Command(ID_COPY_DATA);
    EXPECT_EQ(GetClipboardText(), candles);

    view.m_nCurChart = 1;
    view.m_nSelKind = 0;
    view.m_pDrawChart = view.m_charts[1];
    bed.Command(ID_COPY_DATA);
    EXPECT_EQ(GetClipboardText(), table);
}

TEST(StkChartViewToolCommands, FavouritesTakeTheSecurityAndGiveItBackOnlyWhenItIsThere)
{
    CToolBed bed;
    const StkHandle stk = bed.Show("2330");
    const StkHandle other = MakeStk("2317");
    // Another security is already in the list, so removing an absent one can be seen to leave the
    // rest alone, and an added one can be seen to go to the end.
    bed.Favourites().AddStk(other, true);

    bed.Command(ID_REMOVE_FROM_FAVOURITES);  // not there: only a beep
    EXPECT_EQ(bed.Favourites().GetStks(), StkArray{other});
    EXPECT_TRUE(bed.Messages().empty());

    bed.Command(ID_ADD_TO_FAVOURITES);
    // The repeated command must not create a second entry: the list below holds each security
    // once.
    bed.Command(ID_ADD_TO_FAVOURITES);  // once only
    EXPECT_EQ(bed.Favourites().GetStks(), (StkArray{other, stk}));
    bed.Command(ID_REMOVE_FROM_FAVOURITES);
    EXPECT_EQ(bed.Favourites().GetStks(), StkArray{other});

    bed.View().m_bBrowse = TRUE;
    EXPECT_FALSE(bed.IsEnabled(ID_ADD_TO_FAVOURITES));
    EXPECT_FALSE(bed.IsEnabled(ID_REMOVE_FROM_FAVOURITES));
    // The command is sent although it is grey, and the list must still be the one from before.
    bed.Command(ID_ADD_TO_FAVOURITES);
    EXPECT_EQ(bed.Favourites().GetStks(), StkArray{other});
}

TEST(StkChartViewToolCommands, RemovingFromTheBlockAsksWithItsNameAndMovesToTheNextSecurity)
{
    struct Case {
        const char* name;
        std::vector<const char*> members;
        int answer;
        std::vector<const char*> left;
        const char* shown;
    };
    // The view follows the position, not the security. In the first case 2330 stands at index 1,
    // and after its removal 2317 has that index. In the second, index 1 lies past the only one
    // left, so index 0 is shown. An emptied block offers no successor, so the view keeps 2330.
    const Case cases[] = {
        {"the next security takes its place", {"1101", "2330", "2317"}, IDYES, {"1101", "2317"}, "2317"},
        {"past the end the first one shows", {"1101", "2330"}, IDYES, {"1101"}, "1101"},
        {"the last security stays on view", {"2330"}, IDYES, {}, "2330"},
        {"No keeps it", {"1101", "2330"}, IDNO, {"1101", "2330"}, "2330"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CToolBed bed;
        CFakeWindowOpeners openers;
        StkArray members;
        for (const char* code : c.members)
            members.push_back(MakeStk(code));
        CStkBlock block("半導體", 0);
        for (const StkHandle& stk : members)
            block.AddStk(stk, true);
        // Every case contains 2330, so the search always succeeds and its result can be used
        // without a check for the end.
        const StkHandle shown = *std::find_if(members.begin(), members.end(),
                                              [](const StkHandle& s) { return s->GetCode() == "2330"; });
        bed.View().SetBlock(&block, nullptr);
        bed.View().ChangeStock(shown, TRUE, TRUE);
        // Cleared after the security is shown, so that the first message recorded from here on is
        // the question itself. The answer has to be set before the command, which asks while it
        // runs.
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        bed.Command(ID_REMOVE_FROM_BLOCK);
        // Taking the first element of an empty list is undefined, so the test stops here if
        // nothing was asked.
        ASSERT_FALSE(bed.Messages().empty());
        EXPECT_EQ(bed.Messages().front(), "是否從板塊[半導體]中移除該股票?");
        std::vector<std::string> left;
        for (const StkHandle& stk : block.GetStks())
            left.push_back(stk->GetCode());
        EXPECT_EQ(left, std::vector<std::string>(c.left.begin(), c.left.end()));
        EXPECT_EQ(bed.View().GetViewStk()->GetCode(), c.shown);
    }
}

TEST(StkChartViewToolCommands, RemovingFromABlockTheUserDoesNotEditDoesNothing)
{
    CToolBed bed;
    const StkHandle stk = bed.Show("2330");
    // Built with 4, where the blocks that can be edited in these tests are built with 0.
    CStkBlock category("類股", 4);
    category.AddStk(stk, true);
    bed.View().SetBlock(&category, nullptr);
    EXPECT_FALSE(bed.IsEnabled(ID_REMOVE_FROM_BLOCK));
    bed.Command(ID_REMOVE_FROM_BLOCK);
    // Not even the question is asked, so the refusal comes before the dialog and not after the
    // answer.
    EXPECT_TRUE(bed.Messages().empty());
    EXPECT_EQ(category.GetStkCount(), 1);
}

TEST(StkChartViewToolCommands, RemovingSimulatedBarsFreesThemAndReloads)
{
    dlgtest::CTestMarket market;
    CViewTestWorld world;
    CChartWindow window{800, 500};
    CStkChartView& view = window.View();
    const std::unique_ptr<CStkHisData> stored = DayBars(20);
    // The market serves these bars as the stored daily history, so each reload of the view starts
    // again from the same 20.
    market.storedBars[PERIOD_DAY].assign(stored->GetData(), stored->GetData() + stored->GetCount());
    const StkHandle stk = MakeStk("2330");
    stk->SetMarketIndex(0);
    view.SetViewStock(stk);
    view.m_bStockSet = TRUE;
    view.SetPeriod(PERIOD_DAY, FALSE);
    // A copy of the last stored bar, so the added ones carry plausible prices and continue in time
    // where the history ends.
    tagHISDATA extra = stored->Last();
    for (int i = 0; i < 3; ++i) {
        // The time counts seconds, and 86400 of them make one day: the three bars fall on the
        // three days after the last stored one.
        extra.time += 86400;
        stk->GetSimulatedBars().push_back(extra);
    }
    view.ReloadData(TRUE, FALSE);
    // 20 stored bars and 3 simulated ones. The bars were put straight into the security, so the
    // view shows them only after this reload.
    ASSERT_EQ(view.m_pHisData->GetCount(), 23);
    CCmdUI ui;
    ui.m_nID = ID_REMOVE_SIMULATED_KLINES;
    ui.DoUpdate(&view, TRUE);
    EXPECT_TRUE(ui.m_bEnabled);

    view.SendMessage(WM_COMMAND, ID_REMOVE_SIMULATED_KLINES, 0);
    EXPECT_TRUE(stk->GetSimulatedBars().empty());
    // The command reloads by itself: the count is back at 20 without another call from here.
    EXPECT_EQ(view.m_pHisData->GetCount(), 20);
    ui.DoUpdate(&view, TRUE);
    EXPECT_FALSE(ui.m_bEnabled);
}

// Each command whose window belongs to another subsystem is grey until that window's entry is
// there, and then reaches it.
TEST(StkChartViewToolCommands, ACommandIsGreyWhileItsWindowsEntryIsMissing)
{
    CToolBed bed;
    const StkHandle stk = bed.Show("2330");
    std::vector<std::string> reached;
    // What makes one command available and what takes it away again. Both functions hold
    // references to locals of this test and are not used after it.
    struct Entry {
        UINT id;
        std::function<void()> install;
        std::function<void()> remove;
    };
    // The company text's window: its opener records what it was asked to show.
    class CTextOpeners : public CFakeWindowOpeners {
    public:
        explicit CTextOpeners(std::vector<std::string>& log) : m_log(log) {}
        CWnd* OpenF10Window(const StkHandle& s, CStkBlock* block, const StkArray* list) override
        {
            // With the block below this gives "text 2330 半導體 2": the code, the block's name and
            // the size of the list passed along. A null block or list is written as an empty name
            // or 0, so a missing argument shows up in the comparison.
            m_log.push_back("text " + s->GetCode() + " " + (block ? block->GetName() : "") + " " +
                            std::to_string(list ? list->size() : 0));
            return nullptr;
        }

    private:
        std::vector<std::string>& m_log;
    } openers(reached);
    CStkBlock block("半導體", 0);
    block.AddStk(stk, true);
    block.AddStk(MakeStk("2317"), true);
    bed.View().SetBlock(&block, nullptr);
    // The registry outlives the test, so what it held is kept here and put back by the remove
    // functions.
    const CRuntimeClass* textViewBefore = CWindowRegistry::FindView(EViewSlot::stkTxt);
    CWindowRegistry::RegisterView(EViewSlot::stkTxt, nullptr);
    const tagREGISTERED_COMMAND* calculatorBefore = CWindowRegistry::FindCommand(ID_CALCULATOR);
    // Kept by value, because registering under the same id below may change what the pointer
    // refers to. If nothing was registered, an empty command is put back.
    const tagREGISTERED_COMMAND keptCalculator = calculatorBefore ? *calculatorBefore : tagREGISTERED_COMMAND{};
    // In the same order as the expected texts further down, which are matched by index. For the
    // company text any registered class will do to make the command available; the recording
    // opener is what gets reached.
    const Entry entries[] = {
        {ID_COMPANY_TEXT, [] { CWindowRegistry::RegisterView(EViewSlot::stkTxt, CStkChartView::GetThisClass()); },
         [&] { CWindowRegistry::RegisterView(EViewSlot::stkTxt, textViewBefore); }},
        {ID_BLOCK_LINKS,
         [&] {
             CQuoteListTools::Get().showBlockLinks = [&](const StkArray& stks, bool) {
                 reached.push_back("links " + stks.front()->GetCode());
             };
         },
         [] { CQuoteListTools::Get().showBlockLinks = nullptr; }},
        {ID_PLUGIN_COMMAND,
         [&] {
             SetChartToolEntries({[&](int command, const std::string& text) {
                                      // The expected "plug-in 1" is the command number 1 followed
                                      // by an empty text, since the two are joined without a
                                      // space.
                                      reached.push_back("plug-in " + std::to_string(command) + text);
                                  },
                                  {}});
         },
         [] { SetChartToolEntries({}); }},
        {ID_CALCULATOR,
         [&] {
             // The calculator has two ends: the registered command brings up the window, and the
             // tool entry then receives the security. Both must be reached, in this order.
             CWindowRegistry::RegisterCommand(ID_CALCULATOR, {[&](CWnd&) { reached.push_back("calculator"); }, {}, {}, {}});
             SetChartToolEntries({{}, [&](const StkHandle& s) { reached.push_back("calculator " + s->GetCode()); }});
         },
         [&] {
             CWindowRegistry::RegisterCommand(ID_CALCULATOR, keptCalculator);
             SetChartToolEntries({});
         }},
        {ID_SAVE_PICTURE,
         [&] {
             bed.View().m_renderPicture = [&](CDC*, const CRect&) { reached.push_back("picture"); };
             // The picture command goes on to a modal save dialog, which would wait for a user.
             // The hook closes it at once.
             CDialog::SetModalHook([](CDialog& d) { d.EndDialog(IDCANCEL); });
         },
         [&] {
             bed.View().m_renderPicture = nullptr;
             CDialog::SetModalHook({});
         }},
    };
    CWindowRegistry::RegisterCommand(ID_CALCULATOR, {});
    // A view brings its own renderer, so this has to be emptied for the command to start out grey.
    bed.View().m_renderPicture = nullptr;
    const std::vector<std::string> expected[] = {
        {"text 2330 半導體 2"}, {"links 2330"}, {"plug-in 1"}, {"calculator", "calculator 2330"}, {"picture"}};
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        SCOPED_TRACE(e.id);
        reached.clear();
        // First without the entry: the command must be grey, and sending it all the same must
        // reach nothing. Then the entry is installed and the same two checks must turn out the
        // other way.
        EXPECT_FALSE(bed.IsEnabled(e.id));
        bed.Command(e.id);
        EXPECT_TRUE(reached.empty());
        e.install();
        EXPECT_TRUE(bed.IsEnabled(e.id));
        bed.Command(e.id);
        EXPECT_EQ(reached, expected[i]);
        // Taken away before the next round, so that an entry shared between commands, like the
        // chart tools, does not make the following one available too early.
        e.remove();
    }
}

// The context menus that carry "所屬分類板塊" show it as its command is: grey without the window.
TEST(StkChartViewToolCommands, TheChartMenusGreyTheBlockLinksWhileTheirWindowIsMissing)
{
    CToolBed bed;
    bed.Show("2330");
    bed.View().LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
    // The missing state comes first because the entry is global: once installed, it stays until it
    // is reset after the loops.
    for (const bool installed : {false, true}) {
        if (installed)
            CQuoteListTools::Get().showBlockLinks = [](const StkArray&, bool) {};
        for (const int period : {PERIOD_DAY, PERIOD_TREND}) {
            SCOPED_TRACE(std::to_string(period) + (installed ? " installed" : " missing"));
            bed.View().SetPeriod(period, FALSE);
            bed.View().m_pCurChart = bed.View().m_pMainChart;
            bed.View().m_nCurChart = 0;
            bed.View().m_pSelSeries = nullptr;
            CMenu menu;
            UINT flags = 0;
            CMenu* popup = bed.View().PrepareContextMenu(CStkChartView::MENU_OBJECT, CPoint(100, 100), menu, flags);
            ASSERT_NE(popup, nullptr);
            // A command that the menu does not carry gives -1, in which every bit is set. The test
            // for MF_GRAYED alone would take that for a grey item, so absence is ruled out first.
            const UINT state = popup->GetMenuState(ID_BLOCK_LINKS, MF_BYCOMMAND);
            ASSERT_NE(state, static_cast<UINT>(-1)) << "the menu carries the command";
            EXPECT_EQ((state & MF_GRAYED) == 0, installed);
        }
    }
    CQuoteListTools::Get().showBlockLinks = nullptr;
}

TEST(StkChartViewToolCommands, ThePictureIsTheRenderedViewNamedAfterTheBareCode)
{
    CToolBed bed;
    // The slash cannot stand in a file name, so the suggested name is expected without it: "TX/1"
    // becomes "TX1".
    bed.Show("TX/1");
    CRect client;
    bed.View().GetClientRect(&client);
    const COptionScope bar(EOption::CommonIndicatorBar, 1.0f);
    std::vector<bool> barShown;
    bed.View().m_renderPicture = [&](CDC* pDC, const CRect& rc) {
        // Noted while the picture is being drawn, since the option is expected to be off only
        // during that time and on again afterwards.
        barShown.push_back(IsOptionOn(EOption::CommonIndicatorBar));
        pDC->FillSolidRect(&rc, RGB(200, 0, 0));
    };
    // Filled in by the hook, because the dialog and its picture exist only while the command runs.
    CSize size;
    std::string file;
    COLORREF corner = 0;
    CDialog::SetModalHook([&](CDialog& d) {
        // Casting to a reference throws if some other dialog appears, so the hook cannot go on
        // with the wrong one.
        auto& dlg = dynamic_cast<CSaveChartDlg&>(d);
        size = dlg.GetPicture().GetSize();
        const BYTE* row = dlg.GetPicture().GetBits();  // 32 bits a pixel, blue first
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(dlg.GetPicture().GetBitsPerPixel(), 32);
        corner = RGB(row[2], row[1], row[0]);
        d.GetDlgItemText(IDC_SAVE_CHART_FILE, file);
        d.EndDialog(IDCANCEL);
    });
    bed.Command(ID_SAVE_PICTURE);
    CDialog::SetModalHook({});
    EXPECT_EQ(size, client.Size());
    // The renderer fills the whole area with one colour, so it does not matter whether the bitmap
    // stores its top or its bottom row first.
    EXPECT_EQ(corner, RGB(200, 0, 0));
    EXPECT_EQ(fs::path(file).stem(), "TX1");
    // A single entry also shows that the view was rendered once.
    EXPECT_EQ(barShown, std::vector<bool>{false});  // the bar is left out of the picture
    EXPECT_TRUE(IsOptionOn(EOption::CommonIndicatorBar));
}

TEST(StkChartViewToolCommands, TheFormulaPlayerIsOneWindowForTheRun)
{
    CToolBed bed;
    bed.Command(ID_FORMULA_PLAYER);
    CFmlPlayerDlg* player = GetFormulaPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsWindowVisible());
    // Destroys the window but not the player object. The next command must create a window for
    // that same object, so the pointer stays equal while the handle is valid again.
    player->DestroyModeless();
    bed.Command(ID_FORMULA_PLAYER);
    EXPECT_EQ(GetFormulaPlayer(), player);
    EXPECT_TRUE(::IsWindow(player->GetSafeHwnd()));
    // Ends the object that is kept for the whole run, so the next test does not find this one's
    // player.
    ReleaseFormulaPlayer();
    EXPECT_EQ(GetFormulaPlayer(), nullptr);
}

TEST(StkChartViewToolCommands, TheTickListsOpenOnTheSecurityOutsideBrowseMode)
{
    struct Case {
        const char* name;
        UINT id;
        bool browse;
        bool index;
        int mode;  // -1: no window
    };
    // The last case differs from browse mode: for an index the command stays enabled but opens no
    // window, so the handler itself has to look at the security.
    const Case cases[] = {
        {"trade details", ID_TICK_LIST_FIRST, false, false, CTickListDlg::kDetails},
        {"price and volume", ID_TICK_LIST_LAST, false, false, CTickListDlg::kPriceVol},
        {"browse mode", ID_TICK_LIST_FIRST, true, false, -1},
        {"price and volume of an index", ID_TICK_LIST_LAST, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CToolBed bed;
        const StkHandle stk = bed.Show("2330");
        if (c.index)
            stk->AddFlags(STK_FLAG_INDEX);
        bed.View().m_bBrowse = c.browse;
        EXPECT_EQ(bed.IsEnabled(c.id), !c.browse);
        bed.Command(c.id);
        CTickListDlg* dlg = CTickListDlg::GetInstance();
        // The instance can exist without a window, so the pointer alone does not prove that a list
        // is open.
        const bool open = dlg && ::IsWindow(dlg->GetSafeHwnd());
        EXPECT_EQ(open, c.mode >= 0);
        if (open) {
            EXPECT_EQ(dlg->GetMode(), c.mode);
            EXPECT_EQ(dlg->GetStock(), stk);
        }
        // There is one instance for the process. Left open, it would be found by the following
        // case, which may expect no window.
        CTickListDlg::ReleaseInstance();
    }
}

TEST(StkChartViewToolCommands, AddingToABlockTakesTheChosenBlockOnOk)
{
    for (const int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        CToolBed bed;
        const StkHandle stk = bed.Show("2330");
        bed.store->GetCustomType()->AppendBlock(std::make_unique<CStkBlock>("自選一", 0));
        // The favourites are block 0, so the block just appended is block 1. The store owns it,
        // and the reference stays good for the rest of the round.
        CStkBlock& chosen = *bed.store->GetCustomType()->GetBlock(1);
        // Plays the user inside the modal dialog: it picks the block by its path in the tree and
        // then presses the button under test. It must be set before the command, which returns
        // only after the dialog has closed.
        CDialog::SetModalHook([&](CDialog& d) {
            settest::ChooseInTree(d, "自選股/自選一");
            settest::Click(d, button);
        });
        bed.Command(ID_ADD_TO_BLOCK);
        CDialog::SetModalHook({});
        EXPECT_EQ(chosen.GetStks(), button == IDOK ? StkArray{stk} : StkArray{});
        // The security goes to the chosen block and not to the first one as well.
        EXPECT_TRUE(bed.Favourites().GetStks().empty());
    }
}

TEST(StkChartViewToolCommands, BarsAreAddedOnTheKLinePeriodsOutsideBrowseMode)
{
    struct Case {
        int period;
        bool browse;
        bool enabled;
    };
    // The minute, day and multi-minute periods allow added bars; the multi-second, tick and trend
    // periods do not. The last case repeats the day period in browse mode, which overrides a
    // period that would be allowed.
    const Case cases[] = {
        {PERIOD_MIN1, false, true},      {PERIOD_DAY, false, true},   {PERIOD_MULTI_MIN, false, true},
        {PERIOD_MULTI_SEC, false, false}, {PERIOD_TICK, false, false}, {PERIOD_TREND, false, false},
        {PERIOD_DAY, true, false},
    };
    CToolBed bed;
    bed.Show("2330");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.period) + (c.browse ? " browse" : ""));
        bed.View().SetPeriod(c.period, FALSE);
        bed.View().m_bBrowse = c.browse;
        EXPECT_EQ(bed.IsEnabled(ID_ADD_SIMULATED_KLINES), c.enabled);
        // Switched off again so that the next case changes the period outside browse mode.
        bed.View().m_bBrowse = FALSE;
    }
}

TEST(StkChartViewToolCommands, UpdatingTheDataLoadsTheSecurityAgainOutsideBrowseMode)
{
    CToolBed bed;
    bed.Show("2330");
    const int loads = bed.View().m_nFullLoads;
    bed.Command(ID_REFRESH_DATA);
    // Only a rise is asked for, so the command may load more than once. In browse mode below, the
    // count must not move at all.
    EXPECT_GT(bed.View().m_nFullLoads, loads);
    const int again = bed.View().m_nFullLoads;
    bed.View().m_bBrowse = TRUE;
    bed.Command(ID_REFRESH_DATA);
    EXPECT_EQ(bed.View().m_nFullLoads, again);
}

TEST(StkChartViewToolCommands, ThePictureComesFromTheViewsOwnPainting)
{
    CToolBed bed;
    bed.Show("2330");
    bed.View().LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
    CRect client;
    bed.View().GetClientRect(&client);
    CSize size;
    std::set<COLORREF> colours;
    CDialog::SetModalHook([&](CDialog& d) {
        const CDIBLite& picture = dynamic_cast<CSaveChartDlg&>(d).GetPicture();
        size = picture.GetSize();
        const BYTE* bits = picture.GetBits();
        // Looks at every 97th pixel, four bytes each with blue first. Unless the width is a
        // multiple of 97, the column shifts from row to row, so the samples spread over the
        // picture. Without bits nothing is collected, and the colour count at the end fails.
        for (int i = 0; bits && i < size.cx * size.cy; i += 97)
            colours.insert(RGB(bits[4 * i + 2], bits[4 * i + 1], bits[4 * i]));
        d.EndDialog(IDCANCEL);
    });
    // No renderer is set in this test, so the picture comes from the one the view brought along.
    bed.Command(ID_SAVE_PICTURE);
    CDialog::SetModalHook({});
    EXPECT_EQ(size, client.Size());
    EXPECT_GT(colours.size(), 2u);  // candles, grid and text, not a blank
}
