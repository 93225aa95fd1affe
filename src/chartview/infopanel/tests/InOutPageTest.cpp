// The broker in/out page: the notice pages, the vendor's addresses, the download worker against
// a loopback server, the date commands and the layout of the controls.
#include <filesystem>
#include <random>

#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "InfoPanelTestSupport.h"
#include "app/BigTraderMenuManage.h"
#include "app/ShellMessages.h"
#include "chartview/infopanel/InOutPage.h"
#include "chartview/infopanel/InOutPages.h"
#include "foundation/WholeFile.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"

namespace {

// The tests compare whole files byte for byte, so this head has to match the one the page writes
// exactly.
const std::string kHead = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html>"
                          "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\"></head>";

// The test literals are UTF-8, while the notice files hold code page 950, in line with the big5
// named in the head.
std::string Page(const char* bodyUtf8) { return kHead + Utf8ToCp950(bodyUtf8) + "</html>"; }

// An unreadable file yields a marker text, so that it cannot pass for an empty one.
std::string FileText(const std::string& path)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) ? bytes : std::string("(missing)");
}

// The history link with stored day bars of its own: trading days of January 2024 at the
// close, Tue 2 .. Fri 5 and Mon 8 .. Fri 12.
class CDayBarsLink : public CHisStoreLink {
public:
    explicit CDayBarsLink(CTickWriter& writer) : CHisStoreLink(writer) {}
    // The security is ignored, so 2330 and 1101 get the same bars. Kinds other than 8 have no
    // stored bars here.
    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle&, int kind, int) override
    {
        if (kind != 8)
            return nullptr;
        const int days[] = {2, 3, 4, 5, 8, 9, 10, 11, 12};
        auto bars = std::make_unique<CStkHisData>(static_cast<int>(std::size(days)), 8);
        for (int i = 0; i < bars->GetCount(); ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar = tagHISDATA{};
            // The bars carry the closing time while the picker is set to midnight, so a command
            // has to match them by day and not by equal times.
            bar.time = LocalTime(2024, 1, days[i], 13, 30);
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 50.0f;
            bar.fVolume = 1000.0f;
        }
        return bars;
    }
};

// A page over a temporary System and User folder, with the right for "TW" granted and a
// window that receives the notices; without controls unless MakeControls is called.
class InOutPageTest : public ::testing::Test {
protected:
    // MakePage comes last because its setup needs the folder, the window's handle and the security
    // made before it.
    InOutPageTest()
    {
        std::random_device random;
        // create_directory returns false for a folder that already exists, so the loop ends only
        // with a new one and no files of another run are picked up.
        do {
            m_dir = (std::filesystem::temp_directory_path() / ("lwinout-" + std::to_string(random()))).string();
        } while (!std::filesystem::create_directory(m_dir));
        m_access.SetEntry(kInOutAccessTW, "-1");
        m_window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 600), nullptr, 0);
        m_stk = m_world.Add("TW", "2330");
        MakePage(m_server.Url());
    }
    // The order matters: the workers write into the folder and the page may still use the history
    // link, so the downloads end and the page goes first. The link is put back before m_hisLink is
    // destroyed, and the folder is removed last.
    ~InOutPageTest() override
    {
        m_page->WaitForDownloads();
        m_page.reset();
        SetStkHisLink(m_previousLink);
        std::filesystem::remove_all(m_dir);
    }
    // May be called again within a test to change the vendor. The former page's workers are
    // awaited first, since both pages write the same table file.
    void MakePage(const std::string& vendor)
    {
        if (m_page)
            m_page->WaitForDownloads();
        m_page = std::make_unique<CInOutPage>(m_host, m_access);
        CInOutPage::tagSETUP setup;
        setup.strTablePath = m_dir + "/table.html";
        setup.strNoticePath = m_dir + "/notice.html";
        setup.strVendor = vendor;
        setup.hNotify = m_window.GetSafeHwnd();
        // Without a start delay the worker asks the server right away and the tests need not wait
        // for it.
        setup.nStartDelayMs = 0;
        m_page->SetSetup(setup);
        m_page->SetStock(m_stk);
        m_page->SetPageRect(CRect(10, 100, 250, 500));
    }
    // Whatever the creation starts is finished here and its notices are removed, so that a test
    // counts only those of its own downloads.
    void MakeControls()
    {
        m_page->CreateInOutControls(&m_window);
        m_page->WaitForDownloads();
        DrainNotices();
    }
    // Starts the download of the security's day table of 2024-01-02.
    void Download(const StkHandle& stk)
    {
        m_page->SetStock(stk);
        // The request is set directly, past the date commands; with a full date given, the result
        // does not hang on the stored bars.
        m_page->m_strRequest = m_page->BuildInOutUrl(8, stk->GetCode(), "20240102");
        m_page->StartInOutDownload();
    }
    // The securities of the notices waiting for the window.
    std::vector<StkHandle> DrainNotices()
    {
        std::vector<StkHandle> out;
        MSG msg;
        // The filter leaves other messages of the window in the queue. PeekMessage does not wait,
        // so notices of a running worker are found only after WaitForDownloads.
        while (PeekMessage(&msg, m_window.GetSafeHwnd(), WM_STK_DATA_CHANGED, WM_STK_DATA_CHANGED, PM_REMOVE)) {
            EXPECT_EQ(msg.wParam, kChangeDay);
            // The notice carries its security as a ticket in lParam, which Take turns back into
            // the handle.
            out.push_back(CStkTickets::Take(msg.lParam));
        }
        return out;
    }
    // Read from the setup at each call, so it follows a test that changes the path.
    const std::string& Table() const { return m_page->GetSetup().strTablePath; }

    CPanelWorld m_world;
    CTickWriter m_writer;
    CDayBarsLink m_hisLink{m_writer};
    // The initializer installs the test's link and keeps the one it replaces for the destructor.
    // It must stay below m_hisLink, as members are initialized in the order of their declaration.
    CStkHisLink* m_previousLink = SetStkHisLink(&m_hisLink);
    CFakePanelHost m_host;
    CBigTraderMenuManage m_access;
    CLoopbackHttpServer m_server;
    CWnd m_window;
    StkHandle m_stk;
    std::string m_dir;
    // Declared last, so it is destroyed before the host and the access table it was built with,
    // even without the reset in the destructor.
    std::unique_ptr<CInOutPage> m_page;
};

TEST(InOutPages, TheRightDependsOnTheMarketsOwnEntry)
{
    struct tagCASE {
        const char* market;
        int id;
        const char* text;
        bool granted;
    };
    // Entry 203 counts for TW alone and 204 for TO alone. The text must be exactly "-1": "1" and
    // "-1 " with a trailing space are both refused, and HK is refused with either entry.
    const tagCASE cases[] = {
        {"TW", 203, "-1", true},  {"TW", 204, "-1", false}, {"TW", 203, "1", false},
        {"TO", 204, "-1", true},  {"TO", 203, "-1", false}, {"TO", 204, "-1 ", false},
        {"HK", 203, "-1", false}, {"HK", 204, "-1", false},
    };
    for (const tagCASE& c : cases) {
        CBigTraderMenuManage access;
        access.SetEntry(c.id, c.text);
        EXPECT_EQ(IsInOutGranted(c.market, access), c.granted) << c.market << " " << c.id << " " << c.text;
    }
    CBigTraderMenuManage access;
    access.SetEntry(203, "-1");
    access.Clear();
    EXPECT_FALSE(IsInOutGranted("TW", access)) << "logged out";
}

TEST_F(InOutPageTest, WithoutTheRightTheNoticePageIsWrittenAndNothingIsAsked)
{
    const StkHandle hk = m_world.Add("HK", "0700");
    m_page->SetStock(hk);
    const std::string address = m_page->BuildInOutUrl(8, "0700", "20240102");
    // Without the right, the result is the path of a local file instead of a vendor address, and
    // that file is already written when the call returns.
    EXPECT_EQ(address, m_page->GetSetup().strNoticePath);
    const std::string noRight = Page("<body>您未登入或無此資料權限...</body>");
    EXPECT_EQ(FileText(address), noRight);
    m_page->m_strRequest = address;
    m_page->StartInOutDownload();
    m_page->WaitForDownloads();
    // A request that names the notice file puts its content into the table without contacting the
    // server.
    EXPECT_EQ(FileText(Table()), noRight);
    EXPECT_TRUE(m_server.Targets().empty());
    EXPECT_FALSE(m_page->TakeReady());
}

TEST_F(InOutPageTest, AddressesOfEachPeriodAndDate)
{
    struct tagCASE {
        int period;
        const char* code;
        const char* date;
        std::string address;  // after the vendor; "" for none
    };
    // In the code "A&B=1" the separators are escaped to %26 and %3D, so they cannot split the
    // query. The date "0" stands for the last stored bar, 12 January; the period 7 and the dates
    // "5" and "" give no address at all.
    const tagCASE cases[] = {
        {8, "2330", "20240102", "/TOP.jsp?StockId=2330&TradeDate=20240102"},
        {9, "2330", "20240102", "/TOP_WEK.jsp?StockId=2330&TradeDate=20240102"},
        {10, "2330", "20240102", "/TOP_MON.jsp?StockId=2330&TradeDate=20240102"},
        {8, "A&B=1", "20240102", "/TOP.jsp?StockId=A%26B%3D1&TradeDate=20240102"},
        {8, "2330", "0", "/TOP.jsp?StockId=2330&TradeDate=20240112"},  // the last bar's date
        {7, "2330", "20240102", ""},
        {8, "2330", "5", ""},
        {8, "2330", "", ""},
    };
    for (const tagCASE& c : cases) {
        const std::string got = m_page->BuildInOutUrl(c.period, c.code, c.date);
        // An expected "" is compared as it is; adding the vendor to it would demand a bare server
        // address.
        EXPECT_EQ(got, c.address.empty() ? "" : m_server.Url() + c.address) << c.period << " " << c.date;
    }
}

TEST_F(InOutPageTest, TheServedPageLandsInTheTableAndIsAnnounced)
{
    m_server.Answer("/TOP.jsp", {200, "", "<html>brokers of 2330</html>", false});
    Download(m_stk);
    m_page->WaitForDownloads();
    EXPECT_EQ(FileText(Table()), "<html>brokers of 2330</html>");
    // The whole list is compared, so a second request for the same page would fail here as well.
    ASSERT_EQ(m_server.Targets(), (std::vector<std::string>{"/TOP.jsp?StockId=2330&TradeDate=20240102"}));
    const std::string request = m_server.Requests()[0];
    EXPECT_NE(request.find("Accept: text/*\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("User-Agent: HttpClient\r\n"), std::string::npos) << request;
    // One notice when the waiting page went up, one for the table.
    EXPECT_EQ(DrainNotices(), (std::vector<StkHandle>{m_stk, m_stk}));
    EXPECT_TRUE(m_page->TakeReady());
    // TakeReady clears the flag it reports, so one download is shown once.
    EXPECT_FALSE(m_page->TakeReady()) << "once";
}

TEST_F(InOutPageTest, AnOlderDownloadNeverTouchesTheNewerPage)
{
    const StkHandle other = m_world.Add("TW", "1101");
    // The last field holds this answer back until Release, which keeps the older worker waiting
    // while the newer one finishes.
    m_server.Answer("/TOP.jsp?StockId=1101", {200, "", "old 1101", true});
    m_server.Answer("/TOP.jsp?StockId=2330", {200, "", "new 2330", false});
    Download(other);
    // The older request must have reached the server before the next download starts; otherwise
    // the two would not overlap for certain.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    Download(m_stk);
    // The two waiting pages' notices, then the newer worker's.
    MSG msg;
    // PeekMessage is enough here, because each waiting page's notice is in the queue when Download
    // returns.
    ASSERT_TRUE(PeekMessage(&msg, m_window.GetSafeHwnd(), WM_STK_DATA_CHANGED, WM_STK_DATA_CHANGED, PM_REMOVE));
    CStkTickets::Take(msg.lParam);
    ASSERT_TRUE(PeekMessage(&msg, m_window.GetSafeHwnd(), WM_STK_DATA_CHANGED, WM_STK_DATA_CHANGED, PM_REMOVE));
    CStkTickets::Take(msg.lParam);
    // GetMessage blocks until the newer worker posts, so the table is complete before the older
    // answer is let go.
    ASSERT_TRUE(GetMessage(&msg, m_window.GetSafeHwnd(), WM_STK_DATA_CHANGED, WM_STK_DATA_CHANGED));
    EXPECT_EQ(CStkTickets::Take(msg.lParam), m_stk);
    m_server.Release();
    m_page->WaitForDownloads();
    EXPECT_EQ(FileText(Table()), "new 2330");
    EXPECT_TRUE(DrainNotices().empty()) << "the older worker posts nothing";
    EXPECT_TRUE(m_page->TakeReady());
    // Both requests did arrive, so the older download was dropped after its answer and not merely
    // left unsent.
    EXPECT_EQ(m_server.Targets().size(), 2u);
}

TEST_F(InOutPageTest, FailedDownloadsShowTheConnectFirstPageAtOnce)
{
    const std::string offline = Page("<body>請先連上網際網路</body>");
    // Nothing listens on port 1 of the loopback address.
    MakePage("http://127.0.0.1:1");
    Download(m_stk);
    m_page->WaitForDownloads();
    EXPECT_EQ(FileText(Table()), offline);
    EXPECT_TRUE(m_page->TakeReady());
    // One notice for the waiting page and one for the failure.
    EXPECT_EQ(DrainNotices().size(), 2u);
    // A table file that cannot be written: the page still comes up, from memory.
    MakePage(m_server.Url());
    // The second half reads the text shown in the view, which exists only once the controls are
    // made.
    MakeControls();
    CInOutPage::tagSETUP setup = m_page->GetSetup();
    // The folder "missing" is not there, so writing the table fails although the server answers
    // with 200.
    setup.strTablePath = m_dir + "/missing/table.html";
    m_page->SetSetup(setup);
    m_server.Answer("/TOP.jsp", {200, "", "<html>unwritten</html>", false});
    Download(m_stk);
    m_page->WaitForDownloads();
    ASSERT_TRUE(m_page->TakeReady());
    m_page->ShowInOutFile();
    // The served text is not shown: a table that could not be saved counts as a failed download.
    EXPECT_EQ(m_page->m_view.GetShownText(), "請先連上網際網路");
}

TEST_F(InOutPageTest, ARedirectIsNotFollowed)
{
    m_server.Answer("/TOP.jsp", {302, "Location: /elsewhere\r\n", "moved", false});
    // This answer stands ready, so a followed redirect would show up both as a second target and
    // as "followed" in the table.
    m_server.Answer("/elsewhere", {200, "", "followed", false});
    Download(m_stk);
    m_page->WaitForDownloads();
    EXPECT_EQ(m_server.Targets().size(), 1u);
    // The redirect's own body is stored like that of any other answer.
    EXPECT_EQ(FileText(Table()), "moved");
}

TEST_F(InOutPageTest, CommandsFindTheirDateInThePeriodsBars)
{
    struct tagCASE {
        int period;                // the table period before the command
        int day;                   // the picker's day of January 2024
        UINT command;
        const char* request;       // the new request after the vendor; "" for none
    };
    // Week and month go to the last bar of the span that holds the picker's day: the 3rd gives
    // Friday the 5th, and the 9th gives the 12th, for the month too, as the bars end there. Day
    // and update keep the picker's date, update also the period. The unknown command 185 changes
    // nothing.
    const tagCASE cases[] = {
        {8, 12, CInOutPage::ID_FORWARD, ""},  // already on the last bar's day
        {8, 10, CInOutPage::ID_FORWARD, "/TOP.jsp?StockId=2330&TradeDate=20240110"},
        {8, 2, CInOutPage::ID_BACK, "/TOP.jsp?StockId=2330&TradeDate=20240102"},  // the first bar's day again
        {8, 10, CInOutPage::ID_BACK, "/TOP.jsp?StockId=2330&TradeDate=20240109"},
        {8, 3, CInOutPage::ID_WEEK, "/TOP_WEK.jsp?StockId=2330&TradeDate=20240105"},
        {8, 9, CInOutPage::ID_WEEK, "/TOP_WEK.jsp?StockId=2330&TradeDate=20240112"},
        {8, 9, CInOutPage::ID_MONTH, "/TOP_MON.jsp?StockId=2330&TradeDate=20240112"},
        {9, 4, CInOutPage::ID_DAY, "/TOP.jsp?StockId=2330&TradeDate=20240104"},
        {10, 4, CInOutPage::ID_UPDATE, "/TOP_MON.jsp?StockId=2330&TradeDate=20240104"},
        {8, 4, 185, ""},
    };
    // Only the request text matters here, so the downloads the commands start are left to fail at
    // an address without a server.
    MakePage("http://127.0.0.1:1");
    MakeControls();
    for (const tagCASE& c : cases) {
        m_page->m_nTablePeriod = c.period;
        m_page->m_picker.SetTime(static_cast<long long>(LocalTime(2024, 1, c.day)));
        // A marker that no command can produce tells "no new request" apart from a request that
        // was emptied.
        m_page->m_strRequest = "untouched";
        m_page->OnInOutCommand(c.command);
        EXPECT_EQ(m_page->m_strRequest, *c.request ? m_page->GetSetup().strVendor + c.request : "untouched")
            << c.command << " on day " << c.day;
    }
}

TEST_F(InOutPageTest, ControlsSitInARowOverTheViewAndShrinkWhenHidden)
{
    MakeControls();
    m_page->LayoutInOutPage(240);
    // GetWindowRect gives screen coordinates; they are turned into those of the parent window, in
    // which the page's rectangle is set.
    const auto rectOf = [&](CWnd& control) {
        CRect r;
        control.GetWindowRect(&r);
        m_window.ScreenToClient(&r);
        return r;
    };
    // The row starts 20 below the page's top at 100. The picker is 120 wide, the arrows and the
    // first three period buttons 20 each and the last one 40, so the row runs from 10 to 270.
    EXPECT_EQ(rectOf(m_page->m_picker), CRect(10, 120, 130, 140));
    EXPECT_EQ(rectOf(m_page->m_btnBack), CRect(130, 120, 150, 140));
    EXPECT_EQ(rectOf(m_page->m_btnForward), CRect(150, 120, 170, 140));
    const CRect buttons[] = {{170, 120, 190, 140}, {190, 120, 210, 140}, {210, 120, 230, 140}, {230, 120, 270, 140}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(rectOf(m_page->m_btnPeriods[i]), buttons[i]) << i;
    // The argument sets the view's width: 240 brings its right edge to 260, while 0 brings it to
    // 255, with the page's own right edge at 250.
    EXPECT_EQ(rectOf(m_page->m_view), CRect(10, 140, 260, 500));
    m_page->LayoutInOutPage(0);
    EXPECT_EQ(rectOf(m_page->m_view), CRect(10, 140, 255, 500));

    m_page->HideInOutControls(1);
    m_page->LayoutInOutPage(240);  // held while hidden
    std::vector<CWnd*> all = {&m_page->m_picker, &m_page->m_btnBack, &m_page->m_btnForward, &m_page->m_view};
    for (CButton& b : m_page->m_btnPeriods)
        all.push_back(&b);
    // Emptiness does not depend on the origin, so the screen coordinates need no conversion here.
    for (CWnd* control : all) {
        CRect r;
        control->GetWindowRect(&r);
        EXPECT_TRUE(r.IsRectEmpty());
    }
    m_page->HideInOutControls(0);
    // Showing the controls again is followed by a layout, which gives them back their places.
    m_page->LayoutInOutPage(240);
    EXPECT_EQ(rectOf(m_page->m_picker), CRect(10, 120, 130, 140));
}

// The panel on its page 13: the header, the controls made on the first paint in the view's
// window, a new request when the security changes, and the controls shrunk on another page.
TEST_F(InOutPageTest, ThePanelPaintsItsPageAndFollowsTheSecurity)
{
    struct CViewHost : CFakePanelHost {
        CWnd* GetControlParent() override { return window; }
        CWnd* window = nullptr;
    };
    // The panel's own page reads the program-wide access table and not the fixture's m_access, so
    // the right is granted there and cleared at the end for the tests that follow.
    GetBigTraderMenuManage().SetEntry(kInOutAccessTW, "-1");
    CViewHost host;
    host.window = &m_window;
    CStkInfoPanel panel(host);
    panel.m_nRowHeight = panel.m_nSmallRowHeight = 16;
    CInOutPage::tagSETUP setup = m_page->GetSetup();
    // The rest of the setup comes from the fixture, so the table still lands in the temporary
    // folder and the notices reach its window.
    setup.strVendor = "http://127.0.0.1:1";
    panel.InOut().SetSetup(setup);
    panel.SetStock(m_stk);
    // Set directly and not through SetPage, so that the first paint is what has to make the
    // controls.
    panel.m_nPage = CStkInfoPanel::PAGE_BROKER;  // the remembered page
    panel.RecalcLayout(0, 0, 240, 600, FALSE);
    CCanvas canvas(240, 600);
    panel.Paint(&canvas.dc(), FALSE);
    bool header = false;
    for (const tagCHART_TEXT& t : panel.m_arrTexts)
        header = header || t.text == "2330  名2330(3)    券商進出表";
    EXPECT_TRUE(header);
    CInOutPage& page = panel.InOut();
    ASSERT_TRUE(page.HasControls());
    // No date was chosen, so the request takes that of the last stored bar.
    EXPECT_EQ(page.m_strRequest, "http://127.0.0.1:1/TOP.jsp?StockId=2330&TradeDate=20240112");
    CRect picker;
    page.m_picker.GetWindowRect(&picker);
    m_window.ScreenToClient(&picker);
    EXPECT_EQ(picker.TopLeft(), CPoint(panel.m_rcList.left, panel.m_rcList.top + 20));

    host.period = 9;
    // Changing the security is enough for a new request, and the host's period 9 turns it into the
    // weekly table.
    panel.SetStock(m_world.Add("TW", "1101"));
    EXPECT_EQ(page.m_strRequest, "http://127.0.0.1:1/TOP_WEK.jsp?StockId=1101&TradeDate=20240112");
    panel.SetPage(CStkInfoPanel::PAGE_DETAIL, FALSE);
    page.m_picker.GetWindowRect(&picker);
    EXPECT_TRUE(picker.IsRectEmpty());
    // The update command is handled even while another page is shown; the view's own id is not
    // taken as a command.
    EXPECT_TRUE(panel.OnInOutCommand(CInOutPage::ID_UPDATE));
    EXPECT_FALSE(panel.OnInOutCommand(CInOutPage::ID_VIEW));
    // The workers have to end before the panel and its host leave the scope.
    page.WaitForDownloads();
    GetBigTraderMenuManage().Clear();
}

}  // namespace
