/*
 * Drives the shared document by commands and direct calls and checks how it moves between live
 * display and recalled days. Each move is followed through four places: the store's recall state,
 * the index in the document's day list, the resets asked of the history link, and the notices to
 * the views and the main window. Some notices are posted and wait in a window's queue, others
 * arrive directly in a view's WindowProc, so they are collected in two ways. Both collections are
 * emptied between steps, since leftovers would count towards the next check. Recording files have
 * to be in place before the first recall.
 */
#include "BaseObject/dialogs/StkDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "DialogTestSupport.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/View.h"
#include "res/StkDocRes.h"

namespace {

constexpr int kToday = 20240320;
// In the day list these have the indexes 0 to 2; index 3, one past the last day, stands for live.
const std::vector<int> kRecorded = {20240311, 20240312, 20240313};

using Message = std::pair<WPARAM, LPARAM>;
using Messages = std::vector<Message>;

// The messages of that number waiting for the window, taken off its queue.
Messages TakePosted(HWND wnd, UINT message)
{
    // The message number is both lower and upper bound of the filter, so other messages stay in
    // the queue for later checks.
    Messages taken;
    MSG msg;
    while (PeekMessage(&msg, wnd, message, message, PM_REMOVE)) taken.push_back({msg.wParam, msg.lParam});
    return taken;
}

struct Range {
    bool on;
    time32_t start, end;
    // Compares all three fields, so a range that is off but still carries times does not equal
    // {false, 0, 0}.
    bool operator==(const Range&) const = default;
};

// A view of one role on the document: it records the quote list calls and the messages sent
// to it.
class CFakeView : public CView, public CStkViewBase {
public:
    explicit CFakeView(EStkViewRole role) : m_role(role) {}
    void OnDraw(CDC*) override {}
    EStkViewRole GetStkViewRole() const override { return m_role; }
    void SetHistoryRange(bool on, time32_t start, time32_t end) override { ranges.push_back({on, start, end}); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps the parameters but not the message number, and leaves out the window messages
        // below WM_USER that come with creating and destroying the view. Posted messages are not
        // seen here until someone dispatches them; the tests take those with TakePosted.
        if (message >= WM_USER) sent.push_back({wParam, lParam});
        return CView::WindowProc(message, wParam, lParam);
    }

    std::vector<Range> ranges;
    Messages sent;

private:
    EStkViewRole m_role;
};

// The history link's recall data resets.
class CRecallLink : public CTestHisLink {
public:
    // Records the request instead of carrying it out, so the tests can count the resets.
    void ResetMarketsRealtime(CStkData&, int which) override { resets.push_back(which); }
    std::vector<int> resets;
};

// A store of three markets with a security, a message-only main window, and the shared
// document with a view of every role.
class StkDocTest : public ::testing::Test {
protected:
    StkDocTest()
    {
        // The window has to exist before the next line, which hands its handle to the store.
        m_main.CreateEx(0, "", "main", 0, 0, 0, 0, 0, nullptr, 0);
        m_store->SetNotifyWindow(m_main.GetSafeHwnd());
        m_index = m_store->AddStk(&m_store.Market("TW"), "1000", "加權指數", {});
        m_stk = m_store->AddStk(&m_store.Market("TW"), "2330", "台積電", {});
        m_doc = std::make_unique<CStkDoc>();
        // The order of roles fixes the positions that Chart, List, Options and Text read from
        // m_views.
        for (EStkViewRole role : {EStkViewRole::chart, EStkViewRole::quoteList, EStkViewRole::optionsBoard,
                                  EStkViewRole::companyText})
            m_views.push_back(MakeView(role));
        GetRecordingUiSink().Clear();
    }
    ~StkDocTest() override
    {
        // Runs while document and store still exist, as members are destroyed after this body. The
        // pointers in m_views are dead afterwards.
        for (CFakeView* view : m_views) view->DestroyWindow();
        m_main.DestroyWindow();
    }

    CFakeView* MakeView(EStkViewRole role)
    {
        // Allocated with new and never deleted here: the view frees itself when its window is
        // destroyed.
        auto* view = new CFakeView(role);
        CCreateContext context;
        // The creation context is what ties the view to the document.
        context.m_pCurrentDoc = m_doc.get();
        view->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, &context);
        return view;
    }
    void Record(const std::vector<int>& days, const char* market = "TW")
    {
        // The file name carries the day, such as 20240311.qrt; one byte of content is enough for
        // these tests.
        for (int day : days) WriteBytes(m_install.MarketFile(market, std::to_string(day) + ".qrt"), "q");
    }
    CFakeView& Chart() { return *m_views[0]; }
    CFakeView& List() { return *m_views[1]; }
    CFakeView& Options() { return *m_views[2]; }
    CFakeView& Text() { return *m_views[3]; }
    tagRECALL_STATE Recall() { return m_store->GetRecallState().Get(); }
    void Command(UINT id) { m_doc->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool IsEnabled(UINT id)
    {
        CTestCmdUI ui;
        ui.m_nID = id;
        // The document's handler writes the enabled state into ui, which is read back on the next
        // line.
        m_doc->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_bEnabled;
    }
    // Whether every window was told to reload once since the last look (and nothing else).
    bool WindowsReloadedOnce()
    {
        // The chart and the main window get their notices by post, the options board gets its
        // directly. Each result goes into a local first: a chain of && over the calls would stop
        // at the first failure and leave messages behind for the next look.
        const bool chart = TakePosted(Chart().GetSafeHwnd(), WM_STK_RELOAD) == Messages{{0, 0}};
        const bool options = Options().sent == Messages{{0, 0}};
        const bool frame = TakePosted(m_main.GetSafeHwnd(), WM_FRAME_STATUS) == Messages{{0, 0}};
        const bool others = List().sent.empty() && Text().sent.empty()
                            && TakePosted(Text().GetSafeHwnd(), WM_STK_RELOAD).empty();
        // Emptied for the next look; the posted messages were already taken off their queues.
        Options().sent.clear();
        return chart && options && frame && others;
    }

    // Members are built in this order and destroyed in reverse: the clock is fixed before anything
    // reads the time, the store is built on the temporary install and goes before it, and the
    // document goes before the store.
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTempInstall m_install;
    CRecallLink m_link;
    CTestStore m_store{m_install};
    CMsgWnd m_main;
    StkHandle m_index, m_stk;
    std::unique_ptr<CStkDoc> m_doc;
    std::vector<CFakeView*> m_views;  // they delete themselves
};

TEST_F(StkDocTest, StartsOnTheFirstTypeAndItsSecondBlock)
{
    EXPECT_EQ(m_doc->GetCurType(), m_store->GetType(0));
    EXPECT_EQ(m_doc->GetCurBlock(), m_store->GetType(0)->GetBlock(1));
    // A type and a block are preselected, but no security.
    EXPECT_EQ(m_doc->GetCurStk(), nullptr);
    // The fixture owns the document through a unique_ptr, so it must not delete itself when its
    // last view goes.
    EXPECT_FALSE(m_doc->m_bAutoDelete);
    m_doc->SetTitle("報價");
    // The title stays empty whatever is set.
    EXPECT_EQ(m_doc->GetTitle(), "");
}

TEST_F(StkDocTest, CommandsStepAcrossTheRecordedDaysAndBackToLive)
{
    Record({20240311, 20240312});
    // The latest day is recorded in the second market only, so the steps below also show that the
    // list joins the days of the markets.
    Record({20240313}, "TF");
    // Gives the security hours of its own, copied from its market, so that the check on its other
    // day below does not simply read the market's.
    m_stk->SetOwnTradeTime(*m_store.Market("TW").GetTradeTime());
    const struct {
        UINT command;
        int day;      // recalled afterwards; 0 live
        int index;
        int resets;   // recall data resets so far
        Range range;  // the quote list's last history range
    } steps[] = {
        {ID_RECALL_PREV, 20240313, 2, 0, {true, MakeTime(20240313, 0), MakeTime(20240313, 0)}},
        {ID_RECALL_PREV, 20240312, 1, 1, {true, MakeTime(20240312, 0), MakeTime(20240312, 0)}},
        {ID_RECALL_NEXT, 20240313, 2, 2, {true, MakeTime(20240313, 0), MakeTime(20240313, 0)}},
        {ID_RECALL_NEXT, 0, 3, 3, {false, 0, 0}},
        {ID_RECALL_NEXT, 0, 3, 3, {false, 0, 0}},  // live stays live
        {ID_RECALL_PREV, 20240313, 2, 3, {true, MakeTime(20240313, 0), MakeTime(20240313, 0)}},
        {ID_RECALL_CLOSE, 0, 3, 4, {false, 0, 0}},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step++);
        Command(s.command);
        EXPECT_EQ(Recall().nRecallDay, s.day);
        EXPECT_EQ(Recall().bRecall, s.day != 0);
        EXPECT_EQ(Recall().bHistoryDisplay, s.day != 0);
        EXPECT_EQ(m_doc->GetRecallDates().GetCurIndex(), s.index);
        // Compares the whole history: as many resets as expected so far, each asked with the value
        // 1.
        EXPECT_EQ(m_link.resets, std::vector<int>(s.resets, 1));
        ASSERT_FALSE(List().ranges.empty());
        EXPECT_EQ(List().ranges.back(), s.range);
        if (s.day) {
            EXPECT_EQ(m_store->GetStartTime(), MakeTime(s.day, 0));
            // Markets and securities with hours of their own compute their other day from it.
            EXPECT_EQ(m_store.Market("TW").GetTradeTime()->tOtherDayStart, MakeTime(s.day, 0));
            EXPECT_EQ(m_stk->GetTradeTime()->tOtherDayStart, MakeTime(s.day, 0));
        }
    }
    // Seven commands, one of which found the document already live.
    EXPECT_EQ(List().ranges.size(), 6u);  // staying live leaves the list alone
}

TEST_F(StkDocTest, OnTheFirstDayStepBackChangesNothing)
{
    Record(kRecorded);
    // The time of day does not matter: 13:30 on the 11th recalls the 11th.
    ASSERT_EQ(m_doc->SetRecallDate(MakeTime(20240311, 133000)), 1);
    // Also takes the reload notices of this recall away, so the empty queue checked at the end
    // speaks for the step back alone.
    ASSERT_TRUE(WindowsReloadedOnce());
    EXPECT_EQ(m_doc->StepRecall(-1), 0);
    EXPECT_EQ(Recall().nRecallDay, 20240311);
    EXPECT_EQ(m_doc->GetRecallDates().GetCurIndex(), 0);
    EXPECT_TRUE(TakePosted(Chart().GetSafeHwnd(), WM_STK_RELOAD).empty());
}

TEST_F(StkDocTest, PickingTheRecalledDayAgainOnlyReloadsTheWindows)
{
    Record(kRecorded);
    auto pickRow = [](int row) {
        // Captures the row by value, since the hook runs after pickRow has returned.
        return [row](CDialog& picker) {
            picker.SendDlgItemMessage(IDC_RECALL_DAYS, LB_SETCURSEL, static_cast<WPARAM>(row));
            dlgtest::Click(picker, IDOK);
        };
    };
    // The hook stays in place until it is replaced or cleared, so it serves both of the next two
    // openings of the picker.
    CDialog::SetModalHook(pickRow(1));
    Command(ID_RECALL_OPEN);
    EXPECT_EQ(Recall().nRecallDay, 20240312);
    EXPECT_EQ(m_doc->GetRecallDates().GetCurIndex(), 1);
    EXPECT_TRUE(WindowsReloadedOnce());

    // A marker in the recalled quote: a real change of day would clear it to 0, as the third pick
    // below does.
    m_stk->GetReport2().fLast = 612;  // the recalled day's quote
    Command(ID_RECALL_OPEN);
    CDialog::SetModalHook({});
    EXPECT_FLOAT_EQ(m_stk->GetReport2().fLast, 612);
    EXPECT_TRUE(m_link.resets.empty());
    // Still the one range from the first pick: choosing the same day again tells the quote list
    // nothing.
    EXPECT_EQ(List().ranges.size(), 1u);
    EXPECT_TRUE(WindowsReloadedOnce());

    // Another day resets the recalled quotes.
    CDialog::SetModalHook(pickRow(2));
    Command(ID_RECALL_OPEN);
    CDialog::SetModalHook({});
    EXPECT_EQ(Recall().nRecallDay, 20240313);
    EXPECT_FLOAT_EQ(m_stk->GetReport2().fLast, 0);
    // The first reset of this test, caused by moving from the 12th to the 13th.
    EXPECT_EQ(m_link.resets, std::vector<int>{1});
}

TEST_F(StkDocTest, CancellingThePickerChangesNothing)
{
    Record(kRecorded);
    CDialog::SetModalHook([](CDialog& picker) { dlgtest::Click(picker, IDCANCEL); });
    Command(ID_RECALL_OPEN);
    CDialog::SetModalHook({});
    EXPECT_FALSE(Recall().bRecall);
    EXPECT_TRUE(TakePosted(m_main.GetSafeHwnd(), WM_FRAME_STATUS).empty());
}

TEST_F(StkDocTest, ADayWithoutRecordingEndsRecall)
{
    Record(kRecorded);
    ASSERT_EQ(m_doc->SetRecallDate(MakeTime(20240312, 90000)), 1);
    // The 14th has no file. The call does not fall back to a neighbouring day or stay on the 12th;
    // it returns 0 and goes live.
    EXPECT_EQ(m_doc->SetRecallDate(MakeTime(20240314, 90000)), 0);
    EXPECT_FALSE(Recall().bRecall);
    EXPECT_EQ(Recall().nRecallDay, 0);
    // One past the three recorded days, the position of live.
    EXPECT_EQ(m_doc->GetRecallDates().GetCurIndex(), 3);
    EXPECT_EQ(m_link.resets, std::vector<int>{1});
    EXPECT_EQ(List().ranges.back(), (Range{false, 0, 0}));
}

TEST_F(StkDocTest, WithoutRecordedDaysRecallChangesNothing)
{
    EXPECT_EQ(m_doc->SetRecallDate(MakeTime(20240312, 90000)), 0);
    EXPECT_EQ(m_doc->StepRecall(-1), 0);
    Command(ID_RECALL_PREV);
    EXPECT_FALSE(Recall().bRecall);
    // The attempt scans the list even when it finds no days.
    EXPECT_TRUE(m_doc->GetRecallDates().IsScanned());
    EXPECT_TRUE(List().ranges.empty());
    EXPECT_TRUE(TakePosted(m_main.GetSafeHwnd(), WM_FRAME_STATUS).empty());
}

TEST_F(StkDocTest, CtrlHSwitchesToLiveDisplayAndBackWithoutLeavingRecall)
{
    Record(kRecorded);
    EXPECT_FALSE(IsEnabled(ID_RECALL_DISPLAY));
    EXPECT_FALSE(IsEnabled(ID_RECALL_CLOSE));
    // Sent although the command is disabled, so the handler itself has to ignore it while live.
    Command(ID_RECALL_DISPLAY);  // live: nothing to switch
    EXPECT_FALSE(Recall().bHistoryDisplay);

    ASSERT_EQ(m_doc->SetRecallDate(MakeTime(20240312, 90000)), 1);
    ASSERT_TRUE(WindowsReloadedOnce());
    EXPECT_TRUE(IsEnabled(ID_RECALL_DISPLAY));
    EXPECT_TRUE(IsEnabled(ID_RECALL_CLOSE));
    const struct {
        bool display;
        int index;
    } switches[] = {{false, 3}, {true, 3}};
    // The first command shows live data, the second shows history again; recall and its day stay
    // set in both.
    for (const auto& s : switches) {
        Command(ID_RECALL_DISPLAY);
        EXPECT_TRUE(Recall().bRecall);
        EXPECT_EQ(Recall().nRecallDay, 20240312);
        EXPECT_EQ(Recall().bHistoryDisplay, s.display);
        // Switching passes zero times to the quote list, unlike recalling a day, which passes that
        // day as start and end.
        EXPECT_EQ(List().ranges.back(), (Range{s.display, 0, 0}));
        // The index goes to 3 with the first switch and stays there with the second, so after a
        // switch the recalled day is found in nRecallDay and not by this index.
        EXPECT_EQ(m_doc->GetRecallDates().GetCurIndex(), s.index);
        EXPECT_TRUE(WindowsReloadedOnce());
    }
    // Both switches keep the recalled data, so nothing has to be loaded anew.
    EXPECT_TRUE(m_link.resets.empty());
}

TEST_F(StkDocTest, ReloadAndReplayNoticesReachTheirViews)
{
    m_doc->ReloadViews();
    EXPECT_TRUE(WindowsReloadedOnce());

    const time32_t replayTime = MakeTime(20240312, 93000);
    m_doc->NotifyRecallTime(replayTime);
    // The replay time travels in lParam, and of the views only the chart receives it.
    EXPECT_EQ(TakePosted(Chart().GetSafeHwnd(), WM_RECALL_TIME), (Messages{{0, replayTime}}));
    for (CFakeView* other : {&List(), &Options(), &Text()}) {
        EXPECT_TRUE(TakePosted(other->GetSafeHwnd(), WM_RECALL_TIME).empty());
        EXPECT_TRUE(other->sent.empty());
    }
    EXPECT_EQ(Recall().tReplay, replayTime);
}

TEST_F(StkDocTest, SyncCommandTogglesTheFlagAndTheDefault)
{
    // The default is static and shared by all documents, so the test sets it before creating its
    // own.
    CStkDoc::SetStkSyncDefault(false);
    CStkDoc doc;
    // Starts from false, so three toggles end at true, and a document created afterwards has to
    // start synchronized.
    for (bool expected : {true, false, true}) {
        doc.OnCmdMsg(ID_STK_SYNC, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(doc.IsStkSync(), expected);
        EXPECT_EQ(CStkDoc::GetStkSyncDefault(), expected);
        CCmdUI ui;
        ui.m_nID = ID_STK_SYNC;
        doc.OnCmdMsg(ID_STK_SYNC, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_EQ(ui.m_nCheck, expected ? 1 : 0);
    }
    EXPECT_TRUE(CStkDoc().IsStkSync());
    // Put back, as the value would otherwise carry over to documents in later tests.
    CStkDoc::SetStkSyncDefault(false);
}

// The static is reached through a function, so the tick source can be a lambda without captures
// and still read the value the test sets.
ULONGLONG& FakeTicks()
{
    static ULONGLONG ticks = 0;
    return ticks;
}

TEST_F(StkDocTest, TheAddOnIsReachedOnlyThroughItsLoadedEntries)
{
    // Nothing loaded: the command and the notices do nothing.
    Command(ID_RUZOZIDE);
    m_doc->NotifyRuzoZide();
    // This earlier notice must not count as a recalculation later, when the entries are loaded.
    m_doc->NotifyRecallTime(MakeTime(20240312, 93000));

    StkArray opened;
    std::vector<ULONGLONG> notices;
    int recalcs = 0;
    // The entries are, in order, opening a security, recalculating and the timed notice. They
    // capture locals by reference, so they may be called only while this test body runs.
    m_doc->SetRuzoZideEntries({[&](const StkHandle& stk) { opened.push_back(stk); },
                               [&] { ++recalcs; },
                               [&](ULONGLONG ticks) { notices.push_back(ticks); }});
    Command(ID_RUZOZIDE);  // no current security
    m_doc->SetCurStk(m_stk);
    Command(ID_RUZOZIDE);
    // The first command found no current security and opened nothing, so only the second one
    // appears.
    EXPECT_EQ(opened, StkArray{m_stk});

    SetTickSource([] { return FakeTicks(); });
    m_doc->SetRuzoZideInterval(1000);
    // With an interval of 1000 the first call passes at 5000. 5500 and 5999 come too early, 6000
    // is exactly 1000 later and passes, 6999 is 999 after that and does not, and 8000 passes.
    for (ULONGLONG t : {5000, 5500, 5999, 6000, 6999, 8000}) {
        FakeTicks() = t;
        m_doc->NotifyRuzoZide();
    }
    // Takes the fake ticks away again, since the source is not tied to this fixture.
    SetTickSource(nullptr);
    EXPECT_EQ(notices, (std::vector<ULONGLONG>{5000, 6000, 8000}));
    m_doc->NotifyRecallTime(MakeTime(20240312, 94000));
    EXPECT_EQ(recalcs, 1);
}

TEST_F(StkDocTest, OnlyAMarketsOwnIndexIsItsIndexSecurity)
{
    // A security of another market that is not that market's index either; together with the empty
    // handle and an ordinary stock it covers the negative answers.
    const StkHandle future = m_store->AddStk(&m_store.Market("TF"), "TXF1", "台指期", {});
    const struct {
        StkHandle stk;
        bool index;
    } cases[] = {{nullptr, false}, {m_index, true}, {m_stk, false}, {future, false}};
    // The failure text checks for the empty handle first, as it has no code to print.
    for (const auto& c : cases) EXPECT_EQ(IsMarketIndexStk(c.stk), c.index) << (c.stk ? c.stk->GetCode() : "empty");
}

}  // namespace
