// The alert manager's window: its condition rows, title and count, the fired-alert list and its
// menu, the condition pane, closing, and a real pass that fires into the rows, the sound and
// AlertOut.TXT.
#include "alerts/ui/AlertManageDlg.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AlertWindowTest.h"
#include "alerts/AlertRecord.h"
#include "alerts/AlertTrade.h"
#include "alerts/ui/AlertEditors.h"
#include "drawing/ChartDrawObjects.h"
#include "drawing/DrawKinds.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "platform/base/CodePage.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "res/AlertRes.h"
#include "settings/OptionSlots.h"

namespace {

// Drives the alert manager's window by the messages a user would cause and checks both what it
// shows and what it does to the alert set. The set lives in the base fixture and outlasts the
// window, so a test can fill it before Open, close the window and open another on the same set.
// The window reaches the rest of the program through two groups of callbacks, which here write to
// vectors or just report success. A monitoring pass may still be running after the message that
// started it, so a test waits for its end before reading the rows.
class AlertManageDlgTest : public AlertWindowTest {
protected:
    // The window goes first, while the vectors its callbacks write to still exist. Left to member
    // order, m_dlg would be destroyed after them, because it is declared before them.
    ~AlertManageDlgTest() override { m_dlg.reset(); }

    CAlertManageDlg& Open()
    {
        // The set must hold what a test wants listed from the start, since the window fills its
        // rows as it is created. Assigning would destroy an earlier window only after the new
        // object is built, so a test that reopens resets m_dlg first.
        m_dlg = std::make_unique<CAlertManageDlg>(nullptr, m_alerts, Folder(), Entries(), Reactions());
        EXPECT_TRUE(m_dlg->CreateHidden());
        return *m_dlg;
    }
    tagALERT_WINDOW_ENTRIES Entries()
    {
        tagALERT_WINDOW_ENTRIES entries;
        // The callbacks note their argument in order, so a test can tell both how often and with
        // what value the window called. They capture this and are valid only as long as the
        // fixture.
        entries.monitorChanged = [this](bool on) { m_indicator.push_back(on); };
        entries.alertPageChanged = [this](bool popUp) { m_pages.push_back(popUp); };
        entries.openChart = [this](const StkHandle& stk) { m_charts.push_back(stk); };
        return entries;
    }
    tagALERT_REACTION_ENTRIES Reactions()
    {
        tagALERT_REACTION_ENTRIES entries;
        // "beep" is written to the same list as played sound files, so a test that expects just a
        // file name also proves that no beep came with it.
        entries.beep = [this] { m_sounds.push_back("beep"); };
        entries.showError = [](const std::string&) {};
        // Texts and orders count as delivered, so no test goes down the path of a failed delivery
        // and nothing leaves the process.
        entries.sendText = [](const std::string&) { return true; };
        entries.sendOrder = [](const tagAUTOTRADE_ORDER&) { return true; };
        return entries;
    }
    void Command(UINT id) { m_dlg->SendMessage(WM_COMMAND, id, 0); }
    std::string Text(int id) const
    {
        std::string text;
        m_dlg->GetDlgItemText(id, text);
        return text;
    }
    COLORREF ConditionColour(int row)
    {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr.hwndFrom = m_dlg->GetConditionList().GetSafeHwnd();
        draw.nmcd.hdr.idFrom = IDC_ALERT_CONDITIONS;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        // A colour the window would not choose: if the handler leaves the text colour alone, the
        // comparison fails instead of passing by chance. The handler writes into draw before
        // SendMessage returns.
        draw.clrText = RGB(1, 2, 3);
        m_dlg->SendMessage(WM_NOTIFY, IDC_ALERT_CONDITIONS, reinterpret_cast<LPARAM>(&draw));
        return draw.clrText;
    }
    void Select(CListCtrl& list, std::initializer_list<int> rows)
    {
        // Adds to the selection and clears nothing, so a row selected earlier has to be deselected
        // by the test itself.
        for (const int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Handles messages until the manager's pass has ended.
    void WaitForPass()
    {
        // The limit of 10 seconds turns a pass that never ends into a failure instead of a hang. A
        // steady clock is used so that a change of the system time cannot shorten or stretch it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG msg;
        while (m_dlg->GetCore().IsPassRunning() && std::chrono::steady_clock::now() < until)
            if (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
        // After a timeout the assertion returns from this helper. Otherwise the messages still
        // waiting when the pass ended are handled too, so the rows are up to date for the checks
        // that follow.
        ASSERT_FALSE(m_dlg->GetCore().IsPassRunning());
        ::DispatchWaitingMessages();
    }

    std::unique_ptr<CAlertManageDlg> m_dlg;
    std::vector<bool> m_indicator;
    std::vector<bool> m_pages;
    StkArray m_charts;
};

TEST_F(AlertManageDlgTest, ConditionRowsShowKindSecuritiesCountTradeAndTheirStateInColour)
{
    const StkHandle a = AddStk("2330");
    const StkHandle b = AddStk("2317");
    // The three conditions cover the cases of the securities column: none and several show a
    // number, exactly one shows its name.
    CAlertCondition& none = AddCondition(m_alerts, ALERT_PRICE, "A", {});
    CAlertCondition& one = AddCondition(m_alerts, ALERT_CHANGE, "B", {a});
    CAlertCondition& two = AddCondition(m_alerts, ALERT_PRICE, "C", {a, b});
    two.m_pTrade = std::make_unique<CAlertTrade>();
    two.m_pTrade->m_bEnabled = 1;
    // The flag is added to those already there, so being disabled is the only difference that can
    // turn the row grey.
    one.SetFlags(one.GetFlags() | ALERT_FLAG_DISABLED);
    Fired(none, a, 10);
    Fired(none, b, 10);

    CAlertManageDlg& dlg = Open();
    CListCtrl& list = dlg.GetConditionList();
    ASSERT_EQ(list.GetItemCount(), 3);
    struct tagROW {
        const char* cells[5];
        BOOL checked;
        COLORREF colour;
    };
    const tagROW rows[] = {
        {{"A", "價格預警", "0只", "2", ""}, TRUE, RGB(255, 0, 0)},
        {{"B", "漲幅預警", "名2330", "0", ""}, FALSE, RGB(128, 128, 128)},
        {{"C", "價格預警", "2只", "0", "√"}, TRUE, RGB(255, 0, 0)},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(list.GetItemText(row, column), rows[row].cells[column]) << row << "," << column;
        EXPECT_EQ(list.GetCheck(row), rows[row].checked) << row;
        EXPECT_EQ(ConditionColour(row), rows[row].colour) << row;
    }
    EXPECT_EQ(dlg.GetRecordList().GetItemCount(), 2);
    EXPECT_EQ(Text(IDC_ALERT_COUNT), "共有2個預警");
    // The title names the newest alert, the one on 2317, with the condition that fired it; "停止"
    // shows that monitoring is off.
    EXPECT_EQ(dlg.GetWindowText(), "預警 - (停止) 2317 名2317 A");
    EXPECT_FALSE(dlg.IsWindowVisible()) << "made hidden";
}

TEST_F(AlertManageDlgTest, SwitchingFromTheButtonRenamesItRetitlesAndTellsTheIndicator)
{
    CAlertManageDlg& dlg = Open();
    // The low word of the answer is the control's id; the high word only marks that there is a
    // default button.
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDC_ALERT_START_STOP) << "Enter switches monitoring";
    EXPECT_EQ(Text(IDC_ALERT_START_STOP), "啟動預警");
    Command(IDC_ALERT_START_STOP);
    EXPECT_TRUE(m_alerts.IsEnabled());
    // Switching on also asks for a forced check.
    EXPECT_EQ(m_alerts.m_bForceCheck, 1);
    EXPECT_EQ(Text(IDC_ALERT_START_STOP), "停止預警");
    // Nothing has fired yet, so the title ends after the state and its blank.
    EXPECT_EQ(dlg.GetWindowText(), "預警 - (執行) ");
    Command(IDC_ALERT_START_STOP);
    EXPECT_EQ(Text(IDC_ALERT_START_STOP), "啟動預警");
    EXPECT_EQ(m_indicator, (std::vector<bool>{true, false}));
}

TEST_F(AlertManageDlgTest, APriceAlertFiresIntoTheRowsTheStatusPageTheSoundAndTheLog)
{
    const StkHandle stk = AddStk("2330", 12.5f);
    // The price 12.5 lies above the 12 given here, so the first pass fires the alert.
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk}, {12, 0});
    // Replaces all the flags, so exactly these three reactions are expected: the sound, the pop-up
    // page and the log line.
    condition.SetFlags(ALERT_FLAG_SOUND | ALERT_FLAG_POPUP | ALERT_FLAG_LOG);
    condition.m_strSoundFile = "ring.wav";
    CAlertManageDlg& dlg = Open();
    dlg.OnStartStop();
    // The cycle's timer message is sent by hand, so the test need not wait for the interval.
    // Monitoring must be on before it, and the pass it starts may outlast the call.
    dlg.GetCore().SendMessage(WM_TIMER, CAlertManageCore::kTimerId, 0);
    WaitForPass();

    ASSERT_EQ(dlg.GetRecordList().GetItemCount(), 1);
    EXPECT_EQ(dlg.GetRecordList().GetItemText(0, 0), "2330 名2330");
    EXPECT_EQ(dlg.GetConditionList().GetItemText(0, 3), "1");
    EXPECT_EQ(Text(IDC_ALERT_COUNT), "共有1個預警");
    EXPECT_EQ(dlg.GetWindowText(), "預警 - (執行) 2330 名2330 突破");
    EXPECT_EQ(m_pages, std::vector<bool>{true}) << "a pop-up alert opens the status window's page";
    EXPECT_EQ(m_sounds, std::vector<std::string>{"ring.wav"});
    // Opened as binary so that the line's CR LF is compared as written. The expected text is
    // converted to code page 950 because the log is not UTF-8.
    std::ifstream log(Folder() + "AlertOut.TXT", std::ios::binary);
    std::stringstream bytes;
    bytes << log.rdbuf();
    EXPECT_EQ(bytes.str(), Utf8ToCp950("03/02 10:00:00 突破:2330 名2330 12.5000\r\n"));
    EXPECT_EQ(m_alerts.m_newRecords.size(), 1u);
}

TEST_F(AlertManageDlgTest, ClearingAnsweredNoKeepsTheRecordsButStillRefreshesCountAndStatusPage)
{
    const StkHandle stk = AddStk("2330");
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk});
    Fired(condition, stk, 10);
    CAlertManageDlg& dlg = Open();

    struct tagCASE {
        int answer;
        int records;
    };
    // The order matters: "no" must leave the record there for "yes" to remove.
    for (const tagCASE c : {tagCASE{IDNO, 1}, tagCASE{IDYES, 0}}) {
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        // Emptying the list of page calls and the count's text makes each round prove its own
        // refresh, even when the answer was "no" and the count has not changed.
        m_pages.clear();
        dlg.SetDlgItemText(IDC_ALERT_COUNT, "");
        Command(ID_ALERT_CLEAR_RECORDS);
        // The boxes add up over both rounds, hence 1 and then 2.
        EXPECT_EQ(BoxCount("是否真的移除所有預警記錄?"), c.answer == IDNO ? 1 : 2);
        EXPECT_EQ(m_alerts.GetRecords().GetSize(), c.records);
        EXPECT_EQ(dlg.GetRecordList().GetItemCount(), c.records);
        EXPECT_EQ(static_cast<int>(m_alerts.m_newRecords.size()), c.records);
        EXPECT_EQ(condition.m_nRecordCount, c.records);
        EXPECT_EQ(Text(IDC_ALERT_COUNT), "共有" + std::to_string(c.records) + "個預警");
        EXPECT_EQ(m_pages, std::vector<bool>{false});
    }
    EXPECT_EQ(m_alerts.m_bModified, 1);
}

TEST_F(AlertManageDlgTest, RemovingRecordsLowersTheirCountsAndDropsThemFromTheNewOnes)
{
    const StkHandle stk = AddStk("2330");
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk});
    CAlertRecord& first = Fired(condition, stk, 10);
    Fired(condition, stk, 11);
    CAlertRecord& last = Fired(condition, stk, 12);
    condition.m_nRecordCount = 1;  // counted before a reload: never below 0
    CAlertManageDlg& dlg = Open();
    // Rows 0 and 2 are not neighbours: removing the first moves the other up, so going by the old
    // row numbers would take the wrong record. The one priced 11 must be left.
    Select(dlg.GetRecordList(), {0, 2});
    Command(ID_ALERT_REMOVE_RECORDS);

    ASSERT_EQ(m_alerts.GetRecords().GetSize(), 1);
    EXPECT_EQ(m_alerts.GetRecords().GetRecord(0)->m_fPrice, 11);
    EXPECT_EQ(dlg.GetRecordList().GetItemCount(), 1);
    // Two of this condition's records go while its count was 1; plain subtraction would give -1.
    EXPECT_EQ(condition.m_nRecordCount, 0);
    ASSERT_EQ(m_alerts.m_newRecords.size(), 1u) << "no entry is left pointing to a removed record";
    // Only the addresses are compared; the removed records are not read.
    EXPECT_NE(m_alerts.m_newRecords[0], &first);
    EXPECT_NE(m_alerts.m_newRecords[0], &last);
    EXPECT_EQ(Text(IDC_ALERT_COUNT), "共有1個預警");
    EXPECT_EQ(m_pages, std::vector<bool>{false});
    EXPECT_EQ(m_alerts.m_bModified, 1);

    m_pages.clear();
    m_alerts.m_bModified = 0;
    // With nothing selected the command must not touch the page or mark the set as changed, which
    // is why both were reset just before.
    Command(ID_ALERT_REMOVE_RECORDS);  // nothing selected
    EXPECT_TRUE(m_pages.empty());
    EXPECT_EQ(m_alerts.m_bModified, 0);
}

TEST_F(AlertManageDlgTest, TheCopiedRecordsAreHeadedByTheCopyTimeAndTheColumns)
{
    const StkHandle stk = AddStk("2330", 12.5f);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk});
    Fired(condition, stk, 12);
    Open();
    // No row is selected, and the record is copied all the same. Its profit is 12.50 - 12.00 =
    // 0.500, and 0.5 / 12 = 4.17%.
    Command(ID_ALERT_COPY_RECORDS);
    EXPECT_EQ(GetClipboardText(),
              "預警記錄複製時間: 2026/03/02 10:00:00\r\n"
              "品種代碼\t品種名稱\t預警條件\t預警時間\t預警價格\t現價\t盈虧\r\n"
              "2330\t名2330\t突破\t03/02 09:05:07\t12.00\t12.50\t0.500(+4.17%)\r\n");
}

TEST_F(AlertManageDlgTest, RemovingATrendLineAlertLowersTheLineCountAndAPriceAlertLeavesIt)
{
    CInstalledObject<CStkDrawObjects> drawings;
    const StkHandle stk = AddStk("2330");
    CDrawObject line(DRAW_LINE);
    // Parameter 0 of a line is its alert flag: 1 while an alert hangs on it, set back to 0 when
    // that alert is removed.
    line.m_fParams[0] = 1;
    m_alerts.AddTrendLineAlert(&line, stk, 8);
    AddCondition(m_alerts, ALERT_PRICE, "價", {stk});
    // The line is a local object and not part of the drawings, so their count of alert lines is
    // set by hand to match it.
    drawings->m_nTrendAlerts = 1;
    CAlertManageDlg& dlg = Open();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);

    struct tagCASE {
        const char* name;
        int linesLeft;
        int modified;  // trend-line alerts are not kept in the set's file
    };
    // The price alert goes first and must leave the count at 1; the trend-line alert then takes it
    // to 0 without marking the set as changed.
    for (const tagCASE c : {tagCASE{"價", 1, 1}, tagCASE{"趨勢線-日線", 0, 0}}) {
        m_alerts.m_bModified = 0;
        CListCtrl& list = dlg.GetConditionList();
        // Each row is set or cleared, so only the condition of this round is selected whatever was
        // selected before.
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, list.GetItemText(row, 0) == c.name ? LVIS_SELECTED : 0, LVIS_SELECTED);
        Command(IDC_ALERT_REMOVE);
        EXPECT_EQ(m_alerts.FindCondition(c.name), nullptr) << c.name;
        EXPECT_EQ(drawings->m_nTrendAlerts, c.linesLeft) << c.name;
        EXPECT_EQ(m_alerts.m_bModified, c.modified) << c.name;
    }
    EXPECT_EQ(line.m_fParams[0], 0) << "the line has no alert any more";
    EXPECT_EQ(drawings->m_bModified, 1);
    EXPECT_EQ(dlg.GetConditionList().GetItemCount(), 0);
}

TEST_F(AlertManageDlgTest, TheDrawingsAlertLinesComeBackAtInitialisationOnce)
{
    // The drawings have to be installed before the window opens, because its initialisation looks
    // through them for flagged lines.
    CInstalledObject<CStkDrawObjects> drawings;
    const StkHandle stk = AddStk("2330");
    CChartDrawObjects* list = drawings->Add(stk, 8, "");
    // The line in the middle has no alert, so two of the three must be registered.
    for (const float flag : {1.0f, 0.0f, 1.0f}) {
        auto line = std::make_unique<CDrawObject>(DRAW_LINE);
        line->m_fParams[0] = flag;
        list->Add(std::move(line));
    }
    CAlertManageDlg& dlg = Open();
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 2) << "one per flagged line";
    EXPECT_EQ(drawings->m_nTrendAlerts, 2);
    ASSERT_EQ(dlg.GetConditionList().GetItemCount(), 2);
    EXPECT_EQ(dlg.GetConditionList().GetItemText(0, 1), "畫線預警");
    EXPECT_EQ(dlg.GetConditionList().GetItemText(0, 2), "名2330");
    EXPECT_EQ(m_alerts.m_bModified, 0) << "the drawings keep them";

    // Registered already (at start-up), they are not added again.
    m_dlg.reset();
    // The set kept its two conditions when the first window went. Registering the flagged lines
    // blindly would now give four.
    Open();
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 2);
    EXPECT_EQ(m_dlg->GetConditionList().GetItemCount(), 2);
}

TEST_F(AlertManageDlgTest, TheEditorsAddAndChangeConditionsAndTheLineSettings)
{
    CAlertManageDlg& dlg = Open();
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ALERT_ADD)->IsWindowEnabled()) << "grey without the editor";
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ALERT_ANALYSIS)->IsWindowEnabled());
    std::vector<bool> modes;
    // The editor returns this by reference, so changing it later decides between OK and cancel
    // without installing a new editor.
    bool ok = true;
    tagALERT_EDITORS editors;
    editors.editCondition = [&](CWnd*, CAlertCondition& condition, bool isNew) {
        modes.push_back(isNew);
        if (isNew) {
            condition.m_nKind = ALERT_PRICE;
            condition.m_strName = "新";
        } else {
            condition.m_strSoundFile = "ring.wav";
        }
        return ok;
    };
    editors.editLineSettings = [&](CWnd*, CAlertCondition& line) {
        line.m_strSoundFile = "line.wav";
        return true;
    };
    SetAlertEditors(editors);
    // The buttons are looked at once the window has been shown, as they were still grey when it
    // was created without editors.
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_ALERT_ADD)->IsWindowEnabled());

    ok = false;
    Command(IDC_ALERT_ADD);
    // The editor had already filled in a kind and a name, so a cancelled new condition must be
    // dropped, not added half done.
    EXPECT_EQ(m_alerts.GetSize(), 0) << "cancelled";
    ok = true;
    Command(IDC_ALERT_ADD);
    ASSERT_EQ(m_alerts.GetSize(), 1);
    EXPECT_EQ(dlg.GetConditionList().GetItemText(0, 0), "新");
    EXPECT_EQ(m_alerts.m_bModified, 1);
    Select(dlg.GetConditionList(), {0});
    Command(IDC_ALERT_MODIFY);
    EXPECT_EQ(m_alerts.GetCondition(0)->m_strSoundFile, "ring.wav");
    EXPECT_EQ(modes, (std::vector<bool>{true, true, false}));

    const StkHandle stk = AddStk("2330");
    CDrawObject line(DRAW_LINE);
    m_alerts.AddTrendLineAlert(&line, stk, 8);
    // Select only adds, so row 0 is cleared first to leave the trend-line alert as the one being
    // changed.
    dlg.GetConditionList().SetItemState(0, 0, LVIS_SELECTED);
    Select(dlg.GetConditionList(), {1});
    Command(IDC_ALERT_MODIFY);
    EXPECT_EQ(m_alerts.GetLineTemplate().m_strSoundFile, "line.wav") << "a trend-line alert edits the shared settings";
    // Still three calls: the trend-line alert went to the line settings and not to the condition
    // editor.
    EXPECT_EQ(modes.size(), 3u);
    // The editors are shared by the whole process and refer to this test's locals, so they must be
    // taken out before those end.
    SetAlertEditors({});
}

TEST_F(AlertManageDlgTest, RemovingAnsweredNoKeepsTheCondition)
{
    AddCondition(m_alerts, ALERT_PRICE, "價", {});
    CAlertManageDlg& dlg = Open();
    Select(dlg.GetConditionList(), {0});
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Command(IDC_ALERT_REMOVE);
    EXPECT_EQ(BoxCount("是否確認移除該預警條件?"), 1);
    EXPECT_EQ(m_alerts.GetSize(), 1);
    EXPECT_EQ(dlg.GetConditionList().GetItemCount(), 1);
    // The condition list has columns 0 to 4 and the record list 0 to 3. A width of 0 for the next
    // one shows that the columns were not inserted twice.
    EXPECT_EQ(dlg.GetConditionList().GetColumnWidth(5), 0) << "the columns once";
    EXPECT_EQ(dlg.GetRecordList().GetColumnWidth(4), 0);
}

TEST_F(AlertManageDlgTest, ACheckBoxClickEnablesOrDisablesItsCondition)
{
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "價", {});
    CAlertManageDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    CListCtrl& list = dlg.GetConditionList();
    CRect row;
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
    // A point 6 pixels from the row's left edge and halfway down falls on the check box. The
    // rectangle is asked from the shown list, so the row height is not assumed.
    const LPARAM box = MAKELPARAM(row.left + 6, row.top + row.Height() / 2);
    // The condition starts enabled, so the first click disables it and the second enables it
    // again. Each round clears the modified mark to show that both directions set it.
    for (const bool disabled : {true, false}) {
        m_alerts.m_bModified = 0;
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, box);
        list.SendMessage(WM_LBUTTONUP, 0, box);
        EXPECT_EQ(condition.HasFlag(ALERT_FLAG_DISABLED), disabled);
        EXPECT_EQ(list.GetCheck(0), disabled ? FALSE : TRUE);
        EXPECT_EQ(m_alerts.m_bModified, 1);
    }
}

TEST_F(AlertManageDlgTest, HidingTheConditionsGivesTheirPlaceToTheFiredAlerts)
{
    CAlertManageDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    // Positions are converted to the window's own coordinates, so the tops of the two lists can be
    // compared wherever the window stands.
    auto top = [&](CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        return rect.top;
    };
    const int conditionsTop = top(dlg.GetConditionList());
    const int shownTop = top(dlg.GetRecordList());
    EXPECT_GT(shownTop, conditionsTop);
    Command(IDC_ALERT_SHOW_HIDE);
    EXPECT_TRUE(dlg.AreConditionsHidden());
    EXPECT_EQ(Text(IDC_ALERT_SHOW_HIDE), "顯示條件");
    EXPECT_FALSE(dlg.GetConditionList().IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ALERT_ADD)->IsWindowVisible());
    // The record list moves up to exactly where the conditions began, and below it must return to
    // its former place.
    EXPECT_EQ(top(dlg.GetRecordList()), conditionsTop);
    EXPECT_FALSE(dlg.RepaintRecordList()) << "the frame asks again once they are shown";
    Command(IDC_ALERT_SHOW_HIDE);
    EXPECT_EQ(Text(IDC_ALERT_SHOW_HIDE), "隱藏條件");
    EXPECT_EQ(top(dlg.GetRecordList()), shownTop);
    EXPECT_TRUE(dlg.RepaintRecordList());
}

TEST_F(AlertManageDlgTest, ClosingSavesAChangedSetAndHidesWhileMonitoringGoesOn)
{
    CAlertManageDlg& dlg = Open();
    dlg.Open();
    dlg.ToggleMonitor();
    // CheckDlgButton only sets the mark and sends no notification, so the command a click would
    // bring follows by hand.
    dlg.CheckDlgButton(IDC_ALERT_CONTINUOUS, 1);
    Command(IDC_ALERT_CONTINUOUS);
    EXPECT_EQ(m_alerts.m_bContinuous, 1);
    EXPECT_EQ(m_alerts.m_bModified, 1);
    Command(IDC_ALERT_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The changed set is written on closing, which also clears its modified mark. Closing only
    // hides the window, so the cycle is still on.
    EXPECT_TRUE(std::filesystem::exists(Folder() + "Alert.alt"));
    EXPECT_EQ(m_alerts.m_bModified, 0);
    EXPECT_TRUE(m_alerts.IsEnabled());
    dlg.Open();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_ALERT_CONTINUOUS), 1u);
}

TEST_F(AlertManageDlgTest, TheWindowsEndEndsTheCycleAndALaterOpeningStartsItAgain)
{
    CAlertManageDlg& dlg = Open();
    dlg.ToggleMonitor();
    dlg.DestroyWindow();
    // The core has a window of its own for the timer; destroying the manager's window has to end
    // that one too.
    EXPECT_FALSE(::IsWindow(dlg.GetCore().GetSafeHwnd()));
    const StkHandle stk = AddStk("2330");
    CDrawObject line(DRAW_LINE);
    m_alerts.AddTrendLineAlert(&line, stk, 8);
    EXPECT_EQ(m_alerts.GetSize(), 1) << "without the manager the drawings edit the set themselves";
    // The same object creates its window a second time and has to pick up the condition added in
    // between.
    ASSERT_TRUE(dlg.CreateHidden());
    EXPECT_TRUE(::IsWindow(dlg.GetCore().GetSafeHwnd()));
    EXPECT_EQ(dlg.GetConditionList().GetItemCount(), 1);
}

TEST_F(AlertManageDlgTest, TheStartUpCheckIsTheOption)
{
    // The option outlives the test, so its value is kept here and put back at the end. It is set
    // to 0 first so that the check box is what turns it on.
    const float saved = GetRawOptionValue(EOption::AlertsAtStartup);
    SetOptionValue(EOption::AlertsAtStartup, 0);
    CAlertManageDlg& dlg = Open();
    dlg.CheckDlgButton(IDC_ALERT_AUTO_START, 1);
    Command(IDC_ALERT_AUTO_START);
    EXPECT_TRUE(IsOptionOn(EOption::AlertsAtStartup));
    SetOptionValue(EOption::AlertsAtStartup, saved);
}

TEST_F(AlertManageDlgTest, ViewingAChartOpensTheSelectedRecordsSecurity)
{
    const StkHandle stk = AddStk("2330");
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk});
    Fired(condition, stk, 10);
    CAlertManageDlg& dlg = Open();
    // Without a selected record there is no security to show, so the callback must not be called
    // at all, not even with an empty handle.
    Command(ID_ALERT_VIEW_CHART);
    EXPECT_TRUE(m_charts.empty()) << "nothing selected";
    Select(dlg.GetRecordList(), {0});
    Command(ID_ALERT_VIEW_CHART);
    EXPECT_EQ(m_charts, StkArray{stk});
}

}  // namespace
