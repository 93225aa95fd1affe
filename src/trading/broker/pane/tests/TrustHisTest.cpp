// The order history dialog against the project's order server: offscreen, through messages and
// the modal hook, the wall clock standing at 2024-03-15 10:00 in Taipei.
#include "trading/broker/pane/TrustHis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/BrokerDialogRes.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/broker/pane/tests/TrustPaneTestSupport.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"

using uitest::Settle;

namespace {

// A success without any items, so an answer from the server adds no rows and the tests can tell
// stored fills from fetched ones.
constexpr const char* kEmptyHistory = "<root><bSuccess>Y</bSuccess><type>his</type></root>";

// Everything a dialog needs from the server: the login, the server date and an empty answer to
// each history request. The date is the day the test clock stands on. Text in more is appended at
// the end, where a test adds the answers for further functions.
std::string Script(const std::string& more = "")
{
    return std::string("connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n"
                       "on 6030\nreply <root><bSuccess>Y</bSuccess><Sysdate>20240315</Sysdate></root>\n"
                       "on 6053\nreply ") +
           kEmptyHistory + "\n" + more;
}

// Each message box as caption and text joined by a colon, oldest first. Other calls in the sink
// are skipped. Tests clear the sink before the step they check, so that earlier boxes do not
// count.
std::vector<std::string> Boxes()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.caption + ":" + call.text);
    return texts;
}

// The fields not passed in are the same for every fill, so two fills with equal day, label and
// htxh differ just in cjNo. The merged view depends on this.
CCjInfo Fill(const std::string& day, const std::string& label, const std::string& htxh, const std::string& cjNo)
{
    CCjInfo fill;
    fill.Jysdm = "TF";
    fill.Day = day;
    fill.Label = label;
    fill.Htxh = htxh;
    fill.CjNo = cjNo;
    fill.Cjsl = "1";
    return fill;
}

class CTrustHisTest : public COrderLinkFixture {
protected:
    CTrustHisTest()
    {
        // The folder has to be there before the database is opened. The company set below must
        // match the one StoreFills writes under, or the dialog would not find the fills.
        std::filesystem::create_directory(std::filesystem::path(m_folder.Path()) / "DATA");
        m_manager->OpenDatabase();
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        Account(0).companyID = "Co";
        (*m_data)->SetObservers(nullptr, nullptr, &m_dialog);
        GetRecordingUiSink().Clear();
    }
    // The dialog is a member and is destroyed before the base fixture that holds the shared data,
    // so it is taken out as an observer first.
    ~CTrustHisTest() override { (*m_data)->SetObservers(nullptr, nullptr, nullptr); }

    void Connect(CTestOrderServer& server)
    {
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.clientID = "C1";
        account.password = "pw";
        ASSERT_TRUE(OpenOrderLink(0));
        // The link needs its key before Login is called. The second wait also covers the server
        // date, which arrives in an answer of its own after the login and which the dialog shows.
        ASSERT_TRUE(PumpUntil([] { return GetOrderLink(0)->HasConnectionKey(); }));
        GetOrderLink(0)->Login(account.companyID, account.clientID, account.password);
        ASSERT_TRUE(PumpUntil([&] { return account.loggedIn && !GetOrderLink(0)->GetServerDate().empty(); }));
    }
    // The dialog shown modally with the body run on it, then closed.
    void Run(const std::function<void(CTrustHis&)>& body)
    {
        // The hook runs while DoModal is active, so body works on a live dialog. An ASSERT that
        // fails inside body returns from body alone, so OK is still clicked and DoModal can end.
        // The earlier hook is put back afterwards.
        CDialog::ModalHook previous = CDialog::SetModalHook([&body](CDialog& dialog) {
            body(static_cast<CTrustHis&>(dialog));
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        m_dialog.DoModal();
        CDialog::SetModalHook(previous);
    }
    static void ChooseTab(CTrustHis& dlg, int tab)
    {
        dlg.SendDlgItemMessage(IDC_HIS_TAB, TCM_SETCURSEL, static_cast<WPARAM>(tab));
        // Setting the selection by message sends no TCN_SELCHANGE, so the notice a user's click
        // would cause is sent by hand. Without it the dialog would not change its page.
        NMHDR notice{dlg.GetDlgItem(IDC_HIS_TAB)->GetSafeHwnd(), static_cast<UINT_PTR>(IDC_HIS_TAB), TCN_SELCHANGE};
        dlg.SendMessage(WM_NOTIFY, IDC_HIS_TAB, reinterpret_cast<LPARAM>(&notice));
    }
    // On return a refusal or an answer from disk is already there. An answer from the server is
    // not, and the test has to pump until it comes.
    static void Query(CTrustHis& dlg, const std::string& first, const std::string& last)
    {
        dlg.SetDlgItemText(IDC_HIS_FIRST_DAY, first.c_str());
        dlg.SetDlgItemText(IDC_HIS_LAST_DAY, last.c_str());
        dlg.GetDlgItem(IDC_HIS_QUERY)->SendMessage(BM_CLICK);
    }
    static int Rows(CTrustHis& dlg, int id) { return static_cast<int>(dlg.SendDlgItemMessage(id, LVM_GETITEMCOUNT)); }
    static std::string Text(CTrustHis& dlg, int id)
    {
        std::string text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // The fields of the requests of that function the server has had.
    static std::vector<std::string> Requests(const CTestOrderServer& server, int function)
    {
        // In the order the server received them, so back() is the newest request.
        std::vector<std::string> fields;
        for (const std::string& line : server.Lines("request"))
            if (const tagSERVER_REQUEST request = ParseRequest(line); request.nFunction == function)
                fields.push_back(RequestFields(request));
        return fields;
    }
    void StoreFills(const std::vector<CCjInfo>& fills)
    {
        for (const CCjInfo& fill : fills)
            m_manager->SaveHisFill("Co", "C1", fill);
    }

    CInstalledObject<CTradeCommandTable> m_table;
    // Built from the table, so it has to stand after it. Destruction runs the other way round, the
    // dialog first and the table last.
    CInstalledObject<CTCManager> m_manager{*m_table};
    CTrustHis m_dialog;
};

}  // namespace

TEST_F(CTrustHisTest, RangesGoToTcDbOrTheServerOrAreRefused)
{
    // A range may span 30 days unless all its months are on disk. December 1 to January 1 is 31
    // days, so it passes with both months stored and is refused with one missing, while December 2
    // fits. The current month is asked of the server. The length is counted as typed: February 19
    // to March 20 is 30 days and is sent ending March 15, February 18 to March 20 is 31 and is
    // refused, though it too would be cut.
    struct tagCASE {
        const char* name;
        const char* first;
        const char* last;
        MonthSet fetched;
        const char* sent;     // the 6053 fields, or none
        const char* message;  // the box's text, or none
        // The last day the dialog shows afterwards. A future day is replaced by today even when
        // the range is refused, an empty one is filled in, and an invalid or too early one stays
        // as typed.
        const char* lastShown;
    } const cases[] = {
        {"both empty", "", "", {}, "20240214|20240315", nullptr, "20240315"},
        {"31 days on disk", "20231201", "20240101", {202312, 202401}, nullptr, nullptr, "20240101"},
        {"a month not on disk", "20231201", "20240101", {202312}, nullptr, kHisRangeTooLong, "20240101"},
        {"30 days not on disk", "20231202", "20240101", {202312}, "20231202|20240101", nullptr, "20240101"},
        {"current month", "20240220", "20240315", {202402}, "20240220|20240315", nullptr, "20240315"},
        {"current month beyond 30 days", "20240210", "20240315", {202402}, nullptr, kHisRangeTooLong, "20240315"},
        {"future last day", "20240219", "20240320", {}, "20240219|20240315", nullptr, "20240315"},
        {"future last day counted as typed", "20240218", "20240320", {}, nullptr, kHisRangeTooLong, "20240315"},
        {"last before first", "20240310", "20240301", {}, nullptr, kHisLastBeforeFirst, "20240301"},
        {"no such day", "20240201", "20240231", {}, nullptr, kHisBadDay, "20240231"},
    };
    const auto server = StartServer(Script());
    Connect(*server);
    StoreFills({Fill("20231205", "TXF1", "5", "H1"), Fill("20231220", "MXF1", "6", "H2")});
    Run([&](CTrustHis& dlg) {
        for (const tagCASE& c : cases) {
            SCOPED_TRACE(c.name);
            // Set anew for each case, so that nothing an earlier query did to the months carries
            // over.
            Account(0).fetchedMonths = c.fetched;
            GetRecordingUiSink().Clear();
            const size_t before = Requests(*server, 6053).size();
            Query(dlg, c.first, c.last);
            if (c.sent != nullptr) {
                ASSERT_TRUE(PumpUntil([&] { return Requests(*server, 6053).size() > before; }));
                EXPECT_EQ(Requests(*server, 6053).back(), c.sent);
                // hisFrom becomes empty when the answer has been dealt with. Going on sooner would
                // start the next case with a request still under way.
                ASSERT_TRUE(PumpUntil([&] { return Account(0).hisFrom.empty(); }));
            } else {
                // Nothing can signal that a request was not sent, so the messages run for a while
                // to give a wrong one time to arrive.
                PumpFor(100);
                EXPECT_EQ(Requests(*server, 6053).size(), before);
            }
            EXPECT_EQ(Boxes(), c.message != nullptr ? std::vector<std::string>{std::string(kHisCaption) + ":" + c.message}
                                                    : std::vector<std::string>{});
            EXPECT_EQ(Text(dlg, IDC_HIS_LAST_DAY), c.lastShown);
        }
        // Answered from tc.db: the stored fills of the range are the list's rows.
        Account(0).fetchedMonths = {202312, 202401};
        Query(dlg, "20231201", "20240101");
        EXPECT_EQ(Rows(dlg, IDC_HIS_FILLS), 2);
    });
}

TEST_F(CTrustHisTest, TheContractComboFiltersTheFillsAndMergedTakesEffectAtTheNextQuery)
{
    const auto server = StartServer(Script());
    Connect(*server);
    StoreFills({Fill("20231205", "TXF1", "5", "H1"), Fill("20231205", "TXF1", "5", "H2"),
                Fill("20231206", "MXF1", "6", "H3")});
    // December counts as stored, so every query below is answered from disk. The last check
    // confirms that the server was never asked.
    Account(0).fetchedMonths = {202312};
    Run([&](CTrustHis& dlg) {
        Query(dlg, "20231201", "20231231");
        EXPECT_EQ(Rows(dlg, IDC_HIS_FILLS), 3);
        std::vector<std::string> items;
        for (int i = 0; i < dlg.SendDlgItemMessage(IDC_HIS_CONTRACT, CB_GETCOUNT); ++i) {
            char text[32] = {};
            dlg.SendDlgItemMessage(IDC_HIS_CONTRACT, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        // Each contract appears once although TXF1 has two fills, in alphabetical and not stored
        // order, after the entry for all contracts.
        EXPECT_EQ(items, (std::vector<std::string>{"所有", "MXF1", "TXF1"}));
        // Index in the combo and the rows expected: TXF1 has two fills, MXF1 one, and index 0
        // brings back all three.
        const std::pair<int, int> choices[] = {{2, 2}, {1, 1}, {0, 3}};
        for (const auto& [choice, rows] : choices) {
            dlg.SendDlgItemMessage(IDC_HIS_CONTRACT, CB_SETCURSEL, static_cast<WPARAM>(choice));
            // CB_SETCURSEL does not notify the parent, so the change is announced by hand to make
            // the dialog filter again.
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HIS_CONTRACT, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_HIS_CONTRACT)->GetSafeHwnd()));
            EXPECT_EQ(Rows(dlg, IDC_HIS_FILLS), rows) << choice;
        }
        // Ticking the box and filtering again still gives three rows. After the next query there
        // are two: H1 and H2 share day, contract and number 5 and become one row, next to the MXF1
        // fill.
        dlg.GetDlgItem(IDC_HIS_MERGED)->SendMessage(BM_CLICK);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HIS_CONTRACT, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_HIS_CONTRACT)->GetSafeHwnd()));
        EXPECT_EQ(Rows(dlg, IDC_HIS_FILLS), 3);
        Query(dlg, "20231201", "20231231");
        EXPECT_EQ(Rows(dlg, IDC_HIS_FILLS), 2);
    });
    EXPECT_TRUE(Requests(*server, 6053).empty());
}

TEST_F(CTrustHisTest, TheCommandLogOpensOnTheLastThirtyDaysAndFundsAreAskedOfTheServer)
{
    // The two replies are used in turn, the first query getting a row and the second a refusal.
    const auto server = StartServer(Script(
        "on 6016\nreply <root><bSuccess>Y</bSuccess><item><Date>20230105</Date><No>7</No><In>500</In><Out>0</Out>"
        "<Comment>存</Comment></item></root>\n"
        "reply <root><bSuccess>N</bSuccess><errorMsg>查詢失敗</errorMsg></root>\n"));
    Connect(*server);
    CTradeCommand command;
    command.companyID = "Co";
    command.clientID = "C1";
    command.label = "TXF1";
    command.idx = CTradeCommand::kNotStored;
    m_manager->SaveCommand(command);
    // The clock is moved for each entry because it dates the archive. Counted back from March 15
    // these are February 4, February 24 and March 12. The thirty days begin on February 14, so two
    // entries remain.
    for (const int daysAgo : {40, 20, 3}) {
        m_clock.Set(LocalTime(2024, 3, 15, 9, 0, 0) - daysAgo * 24 * 3600);
        m_manager->ArchiveCommand(command.idx, "狀態改變");
    }
    // Put back before the dialog opens, because its thirty days are counted from the current time.
    m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
    // These days lie a year back, yet the command log must still open on the last thirty days.
    m_dialog.m_strFirstDay = "20230101";
    m_dialog.m_strLastDay = "20230110";
    Run([&](CTrustHis& dlg) {
        EXPECT_EQ(Rows(dlg, IDC_HIS_COMMANDS), 2);
        ChooseTab(dlg, CTrustHis::kTabFunds);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_HIS_FUNDS)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_HIS_FILLS)->IsWindowVisible());
        // More than a year, and still sent whole: the 30-day limit of the fills does not hold for
        // funds.
        Query(dlg, "20230101", "20240315");
        ASSERT_TRUE(PumpUntil([&] { return Rows(dlg, IDC_HIS_FUNDS) == 1; }));
        EXPECT_EQ(Requests(*server, 6016), std::vector<std::string>{"20230101|20240315"});
        GetRecordingUiSink().Clear();
        dlg.GetDlgItem(IDC_HIS_COPY)->SendMessage(BM_CLICK);
        // A heading and one line per row, with a tab after each field, the last included. The out
        // amount stands before the in amount, the reverse of the server's answer, so 0 comes
        // before 500.
        EXPECT_EQ(GetClipboardText(), "日期\t流水號\t出金\t入金\t摘要\t\r\n20230105\t7\t0\t500\t存\t\r\n");
        GetRecordingUiSink().Clear();
        Query(dlg, "20230101", "20230110");
        // The refusal comes with the server's answer, so the test waits for a box with its text
        // before comparing the whole of it.
        ASSERT_TRUE(PumpUntil([&] { return !Boxes().empty() && Boxes().back().find("查詢失敗") != std::string::npos; }));
        EXPECT_EQ(Boxes().back(), std::string(kHisCaption) + ":查詢失敗");
    });
}

TEST_F(CTrustHisTest, ThePanesHistoryButtonOpensTheDialogOnTheServersDate)
{
    const auto server = StartServer(Script());
    Connect(*server);
    auto* frame = new CPaneFrame;
    ASSERT_TRUE(frame->Create(nullptr, "frame"));
    frame->ShowWindow(SW_SHOWNORMAL);
    Settle();
    auto& pane = static_cast<CTrustDlg&>(*frame->orders);
    std::vector<std::string> seen;
    // The pane makes its own dialog, so the hook is the one place to reach it. The texts are
    // copied out because the dialog is gone when they are compared. If it never opened, seen would
    // stay empty and the test would fail.
    CDialog::ModalHook previous = CDialog::SetModalHook([&seen](CDialog& dialog) {
        std::string first, last, date;
        dialog.GetDlgItemText(IDC_HIS_FIRST_DAY, first);
        dialog.GetDlgItemText(IDC_HIS_LAST_DAY, last);
        dialog.GetDlgItemText(IDC_HIS_SYSTEM_DATE, date);
        seen = {first, last, date};
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    pane.GetItem(IDC_TRUST_HISTORY)->SendMessage(BM_CLICK);
    CDialog::SetModalHook(previous);
    // With no range given, the dialog offers the thirty days up to the server's date: February 14
    // to March 15, as 2024 has a February 29.
    EXPECT_EQ(seen, (std::vector<std::string>{"20240214", "20240315", "系統日期:20240315"}));
    // The frame deletes itself with its window, so neither frame nor pane may be used after this.
    frame->DestroyWindow();
    Settle();
}
