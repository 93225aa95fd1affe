/*
 * Exercises the internet quote receiver window against a quote server on the local machine. Open
 * creates the window, logs in the request and quote sockets and hands over a made-up security
 * list; buttons, driver requests and hand-fired timers then cause requests, which the tests read
 * from the frames the server got. Replies come back over the sockets and reach CReceiverWnd as
 * blocks. Connections, request queue, server list and clock sources are shared by the program, so
 * they are put back after use. The last tests cover the connection dialog and the whole path
 * through the driver link.
 */
#include "net/dialogs/InetStockdrvDlg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "net/GetHqData.h"
#include "net/InetFrame.h"
#include "net/InetMessages.h"
#include "net/RequestQueue.h"
#include "net/dialogs/InetConnections.h"
#include "net/dialogs/InetDataServer.h"
#include "net/dialogs/INetConnectDlg.h"
#include "net/dialogs/InetDrvEntries.h"
#include "net/tests/support/InetQuoteServer.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/tests/FakeDriverLink.h"
#include "quotedriver/tests/PublishedStore.h"
#include "res/InetDialogRes.h"
#include "settings/OptionSlots.h"

namespace {

// The year, month and day as one decimal number, the form the list and the day bars use; LocalAt
// takes it apart again.
constexpr int kListDate = 20261228;
// Given to the receiver window's owner and compared in CReceiverWnd, so both sides must use this
// same number.
constexpr UINT kReceiverMsg = WM_USER + 700;

// Starts well above zero because tests set moments in the past, such as 6000 ms ago, which would
// otherwise wrap round as unsigned values.
std::atomic<ULONGLONG> g_tickMs{1000000};
std::atomic<LONGLONG> g_wallMs{0};
ULONGLONG FakeTick() { return g_tickMs.load(); }
LONGLONG FakeWall() { return g_wallMs.load(); }

template <typename T>
void Put(std::string& bytes, std::size_t nOffset, T value)
{
    // Grows the buffer with zero bytes when the value ends beyond it, so fields can be written in
    // any order. The copy goes byte by byte because many offsets are not aligned for their type.
    if (bytes.size() < nOffset + sizeof value) bytes.resize(nOffset + sizeof value);
    std::memcpy(bytes.data() + nOffset, &value, sizeof value);
}

template <typename T>
T Get(const std::string& bytes, std::size_t nOffset)
{
    T value{};
    // There is no length check here: the caller makes sure that the bytes from the offset on hold
    // a whole value.
    std::memcpy(&value, bytes.data() + nOffset, sizeof value);
    return value;
}

time32_t LocalAt(int nHour, int nMinute)
{
    std::tm t = {};
    // 20261228 gives 2026 - 1900 = 126 for the year, 12 - 1 = 11 for the month and 28 for the day.
    t.tm_year = kListDate / 10000 - 1900;
    t.tm_mon = kListDate / 100 % 100 - 1;
    t.tm_mday = kListDate % 100;
    t.tm_hour = nHour;
    t.tm_min = nMinute;
    // Lets the library work out whether summer time applies on that day.
    t.tm_isdst = -1;
    return MkTime32(&t);
}

// Group counts of the list: Shenzhen then Shanghai, each 指數, A股, B股, 其它.
using GroupCounts = std::array<int, 8>;

std::string ListRecord(BYTE bFlags, const std::string& code, int n)
{
    // A record has 28 bytes: the name from 1, the flags at 9, the six digits of the code from 10,
    // a number at 16 and four letters from 24. The name must end before byte 9, which "N" with up
    // to three digits does.
    std::string r(28, '\0');
    const std::string name = "N" + std::to_string(n);
    std::memcpy(r.data() + 1, name.data(), name.size());
    r[9] = static_cast<char>(bFlags);
    std::memcpy(r.data() + 10, code.data(), 6);
    Put<std::int32_t>(r, 16, 10000);
    std::memcpy(r.data() + 24, "ABCD", 4);
    return r;
}

// A security list with the trading hours 09:30-11:30 and 13:00-15:00; codes count up from
// 000001 (Shenzhen) and 600001 (Shanghai), the group's kind in the flags.
std::string ListReply(const GroupCounts& counts)
{
    std::string body = CInetQuoteServer::ReplyHead(kInetReplyLoggedIn, 0, 0);
    // The head has a fixed size, and what is not written below stays zero. The records are
    // gathered apart and follow it.
    body.resize(kInetListHeadSize);
    std::string records;
    int n = 0;
    for (int market = 0; market < 2; ++market) {
        // A market's block takes 212 bytes, 132 and four groups of 20, which is why Shanghai's
        // starts at 32 + 212 = 244.
        const std::size_t block = market == 0 ? 32 : 244;
        Put<std::int32_t>(body, block, kListDate);
        // A group's first index counts within its market and starts again at 0, while n runs on
        // over both markets.
        int first = 0;
        for (int g = 0; g < 4; ++g) {
            // For the Shanghai A shares, group 1, this is 244 + 132 + 20 = 396, with the count at
            // 398, the first index at 400 and the hours from 408.
            const std::size_t group = block + 132 + 20 * g;
            Put<WORD>(body, group + 2, static_cast<WORD>(counts[market * 4 + g]));
            Put<WORD>(body, group + 4, static_cast<WORD>(first));
            // Minutes after midnight: 570 is 09:30, 690 is 11:30, 780 is 13:00 and 900 is 15:00.
            const WORD hours[] = {570, 690, 780, 900};
            for (int h = 0; h < 4; ++h) Put<WORD>(body, group + 12 + 2 * h, hours[h]);
            for (int i = 0; i < counts[market * 4 + g]; ++i, ++n) {
                char code[8];
                // Because n runs on, Shanghai's codes do not begin at 600001 when Shenzhen has
                // securities: after five of them the first is 600006.
                std::snprintf(code, sizeof code, "%06d", (market == 0 ? 1 : 600001) + n);
                // The low bits hold the group within the market, 0 to 3; the market's own bit is
                // added to them.
                records += ListRecord(static_cast<BYTE>((market == 0 ? INET_MARKET_SZ : INET_MARKET_SH) | g), code, n);
            }
            first += counts[market * 4 + g];
        }
    }
    return body + records;
}

// Form A quote reply to a 0x300 request: one entry per item, each with a price.
std::vector<std::string> QuoteReply(const std::string& request)
{
    // A request has its code at byte 0, a word at 2 that the reply repeats, and the number of
    // items at 4.
    const auto count = Get<std::int16_t>(request, 4);
    std::string body = CInetQuoteServer::ReplyHead(kInetReplyQuoteList, Get<WORD>(request, 2), count);
    for (int i = 0; i < count; ++i) {
        std::string entry(80, '\0');
        // Four prices in thousandths, at bytes 6, 10, 14 and 18: 12000 is 12.0. The entry holds no
        // security code, so the client has to match entries to the items it asked for by their
        // order.
        for (int f = 0; f < 4; ++f) Put<std::int32_t>(entry, 6 + 4 * f, 12000);
        Put<std::int32_t>(entry, 6 + 16, 5000);
        body += entry;
    }
    return {CInetQuoteServer::Frame(body)};
}

// A text reply (0xB01, 0xB02, 0xB05) with the text, none when empty.
CInetQuoteServer::Script TextReply(WORD wType, std::string text)
{
    // Captured by value, because the script runs long after TextReply has returned.
    return [wType, text](const std::string& request) {
        std::string body = CInetQuoteServer::ReplyHead(wType, Get<WORD>(request, 2), 0);
        body.resize(kInetTextOffset);
        // The length is written even when the text is empty; a length of 0 is the "no data" case.
        Put<std::int32_t>(body, kInetTextLengthOffset, static_cast<std::int32_t>(text.size()));
        return std::vector<std::string>{CInetQuoteServer::Frame(body + text)};
    };
}

// The receiver window of the driver link: what each block carried when it came.
class CReceiverWnd : public CMsgWnd {
public:
    struct tagBLOCK {
        WPARAM wCode;
        tagInetDrvBlock head;
        tagInetDrvReport first;
    };
    CReceiverWnd() { CreateEx(0, nullptr, "Receiver", 0, 0, 0, 0, 0, nullptr, 0); }
    ~CReceiverWnd() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kReceiverMsg) return CMsgWnd::WindowProc(message, wParam, lParam);
        // The message brings just an address, so the parts a test looks at later are copied while
        // the sender still waits for the answer.
        tagBLOCK block{wParam, {}, {}};
        std::memcpy(&block.head, reinterpret_cast<const void*>(lParam), sizeof block.head);
        // The first record as a quote report. It means something for quote blocks; for a text
        // block the tests look at the head alone.
        std::memcpy(&block.first, reinterpret_cast<const BYTE*>(lParam) + kInetDrvRecordsOffset, sizeof block.first);
        blocks.push_back(block);
        // Handed on before returning, while the block behind lParam is still there.
        if (pLink != nullptr)
            pLink->OnPublishedData(static_cast<DWORD>(wParam), reinterpret_cast<const BYTE*>(lParam), kInetDrvBlockSize);
        return 0;
    }
    std::vector<tagBLOCK> blocks;
    CSTKDRV* pLink = nullptr;  // the driver link the blocks are handed to
};

// The receiver whose timers the test fires itself: armed ones are only noted.
class CTimedReceiverDlg : public CInetStockdrvDlg {
public:
    using CInetStockdrvDlg::CInetStockdrvDlg;
    // From timer number to period in milliseconds. Arming a timer again replaces its period, as
    // with a real one.
    std::map<UINT_PTR, UINT> armed;

    // Sent, not posted, so the timer's work is done when this returns. It does not ask whether the
    // timer is armed; a test that cares checks IsArmed first.
    void Fire(UINT_PTR nIDEvent) { SendMessage(WM_TIMER, nIDEvent, 0); }
    bool IsArmed(UINT_PTR nIDEvent, UINT nElapse) const
    {
        const auto it = armed.find(nIDEvent);
        return it != armed.end() && it->second == nElapse;
    }

protected:
    void ArmTimer(UINT_PTR nIDEvent, UINT nElapse) override { armed[nIDEvent] = nElapse; }
    void DisarmTimer(UINT_PTR nIDEvent) override { armed.erase(nIDEvent); }
};

class InetReceiver : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTickSource(&FakeTick);
        SetWallClockSource(&FakeWall);
        // Evening of the list's date, after the 15:00 close, so that a test has to choose trading
        // hours itself when it needs them.
        g_wallMs = static_cast<LONGLONG>(LocalAt(20, 0)) * 1000;
        m_server.SetScript(INET_REQ_QUOTES, QuoteReply);
        UseServer(0);
        // A supplement whose option is off is refused with a message, so all of them are switched
        // on for the tests.
        for (EOption option : {EOption::SupplementMinuteLines, EOption::Supplement5MinLines,
                               EOption::SupplementDayLines, EOption::SupplementF10, EOption::SupplementNews})
            SetOptionValue(option, 1);
        GetRecordingUiSink().Clear();
    }
    void TearDown() override
    {
        // The sockets go before the window, since their readers notify its handle. The real clocks
        // come back last, when nothing of the receiver is left to read them.
        TheInetConnections().DeleteSockets();
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS | CLEAR_QUOTE_REQUEST);
        m_pDlg.reset();
        SetTickSource(nullptr);
        SetWallClockSource(nullptr);
    }

    void UseServer(int nType)
    {
        // The program's own list object, which the client reads when it connects; a test that
        // wants another interface type must call this before Open.
        CInetDataServer& list = *CProgramObject<CInetDataServer>::Get();
        list.m_arrServers = {{nType, "local", "127.0.0.1", m_server.Port(), "user", "secret"}};
        list.m_nCurServer = 0;
        list.m_nServerNum = 1;
        list.m_nUseProxy = 0;
    }

    // The window and its two connections, logged in, with the list of those counts.
    void Open(const GroupCounts& counts)
    {
        m_pDlg = std::make_unique<CTimedReceiverDlg>(m_receiver.GetSafeHwnd(), kReceiverMsg, &m_host);
        ASSERT_TRUE(m_pDlg->CreateModeless(FALSE));
        tagInetConnections& c = TheInetConnections();
        c.pRequestSocket = TheHqData().CreateSocket(TRUE, CurrentInetServer());
        c.pQuoteSocket = TheHqData().CreateSocket(FALSE, CurrentInetServer());
        ASSERT_TRUE(c.pRequestSocket && c.pQuoteSocket);
        // Without this the readers would have no window to report to, and no reply would reach the
        // receiver.
        for (CClientSocket* s : {c.pRequestSocket.get(), c.pQuoteSocket.get()}) s->GetReader().SetNotifyWnd(m_pDlg->GetSafeHwnd());
        ASSERT_TRUE(PumpMessagesUntil([&] { return c.pRequestSocket->IsLoggedIn() && c.pQuoteSocket->IsLoggedIn(); }));
        // Lets messages still under way from the login be handled before the list is put in.
        PumpMessagesFor(50);
        const std::string list = ListReply(counts);
        // The list is handed over directly instead of being sent by the server, so a test chooses
        // its counts after the login. The message below then makes the window take it up.
        TheHqData().OnReply(*c.pRequestSocket, kInetReplyLoggedIn, reinterpret_cast<const BYTE*>(list.data()),
                            static_cast<int>(list.size()));
        m_pDlg->SendMessage(WM_INET_LOGGED_IN, 0, 0);
    }

    // The bodies of the requests of that code the server got, from every connection.
    std::vector<std::string> Requests(WORD wCode) const
    {
        std::vector<std::string> bodies;
        // Looks through all connections, as the request and the quote socket each have their own.
        // The bodies are ordered by connection first, then by arrival. Logins and bodies under 6
        // bytes are left out, so code and item count can be read from any result.
        for (std::size_t i = 0; i < m_server.Connections(); ++i)
            for (const CInetQuoteServer::tagFRAME& f : m_server.Frames(i))
                if (!f.bLogin && f.strBody.size() >= 6 && Get<WORD>(f.strBody, 0) == wCode) bodies.push_back(f.strBody);
        return bodies;
    }
    bool WaitForRequests(WORD wCode, std::size_t nCount) const
    {
        // Messages have to be pumped while waiting, because the replies reach the window as
        // messages. Gives false when the requests have not come in time.
        return PumpMessagesUntil([&] { return Requests(wCode).size() >= nCount; }, 5000);
    }
    static int ItemCount(const std::string& body) { return Get<std::int16_t>(body, 4); }
    std::string Status(int id) const { return dlgtest::Text(*m_pDlg, id); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    CInstalledObject<CGlobalSettings> m_settings;  // the supplement options
    CInetQuoteServer m_server;
    CFakeDriverHost m_host;
    CReceiverWnd m_receiver;
    // Declared last and so destroyed before the owner window, the driver host and the server it
    // works with, should TearDown not have reset it.
    std::unique_ptr<CTimedReceiverDlg> m_pDlg;
};

// Eight securities: 000001 and 000002 are Shenzhen indices, 000003 to 000005 Shenzhen A shares,
// 600006 and 600007 Shanghai A shares and 600008 a Shanghai B share.
const GroupCounts kSmallList = {2, 3, 0, 0, 0, 2, 1, 0};

TEST_F(InetReceiver, TreeHasATickedRootPerGroupAndABoxClickCarriesToTheChildren)
{
    Open(kSmallList);
    CTreeCtrl& tree = m_pDlg->GetTree();
    std::vector<std::string> roots;
    // Groups without securities get a root too, so eight are expected although only four groups
    // are filled.
    for (HTREEITEM h = tree.GetRootItem(); h != nullptr; h = tree.GetNextSiblingItem(h)) {
        roots.push_back(tree.GetItemText(h));
        EXPECT_TRUE(tree.GetCheck(h));
        for (HTREEITEM c = tree.GetChildItem(h); c != nullptr; c = tree.GetNextSiblingItem(c)) EXPECT_TRUE(tree.GetCheck(c));
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"深圳指數", "深圳A股", "深圳B股", "深圳其它", "上海指數", "上海A股",
                                               "上海B股", "上海其它"}));
    const HTREEITEM szA = tree.GetNextSiblingItem(tree.GetRootItem());
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(szA)), "000003 N2 ABCD");
    // Four steps on from the Shenzhen A shares, past 深圳B股, 深圳其它 and 上海指數, is the root of the
    // Shanghai A shares.
    const HTREEITEM shA = tree.GetChildItem(tree.GetNextSiblingItem(tree.GetNextSiblingItem(
        tree.GetNextSiblingItem(tree.GetNextSiblingItem(szA)))));
    EXPECT_EQ(tree.GetItemText(shA), "600006 N5 ABCD");
    EXPECT_EQ(m_pDlg->GetTotal(), 8);

    m_pDlg->ShowWindow(SW_SHOW);
    tree.UpdateWindow();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(szA, &label, TRUE));
    const int y = label.top + label.Height() / 2;
    // The place of the box is not known, so the search goes left from the label one pixel at a
    // time until the hit test reports the box. If it is never met, x ends at -1 and the check
    // below fails.
    int x = label.left;
    for (UINT flags = 0; x >= 0; --x)
        if (tree.HitTest(CPoint(x, y), &flags) == szA && (flags & TVHT_ONITEMSTATEICON) != 0) break;
    ASSERT_GE(x, 0);
    // The cursor is moved there as well, for code that asks for the cursor's place instead of the
    // event's.
    CPoint screen(x, y);
    tree.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    QWidget* client = tree.GetClientWidget();
    uitest::SendMouse(client, QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(tree.GetCheck(szA));
    for (HTREEITEM c = tree.GetChildItem(szA); c != nullptr; c = tree.GetNextSiblingItem(c)) EXPECT_FALSE(tree.GetCheck(c));
    // A security of another group must keep its tick.
    EXPECT_TRUE(tree.GetCheck(tree.GetChildItem(tree.GetRootItem())));
}

TEST_F(InetReceiver, SweepOfInterfaceType0GoesInBatchesEachAfterTheReplyThenRests)
{
    // 250 securities in three filled groups, which at 100 to a batch makes 100, 100 and 50.
    Open({10, 140, 0, 0, 0, 100, 0, 0});
    EXPECT_TRUE(Requests(INET_REQ_QUOTES).empty());  // type 0 waits for the watch or the button
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES);
    std::vector<int> batches;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WaitForRequests(INET_REQ_QUOTES, batches.size() + 1));
        batches.push_back(ItemCount(Requests(INET_REQ_QUOTES).back()));
        if (i < 2) {
            // Nothing more goes before the reply has come and the next step fires.
            ASSERT_TRUE(PumpMessagesUntil([&] { return m_pDlg->IsArmed(CInetStockdrvDlg::kStepTimer, 100); }));
            // The reply has come, but the timer is only noted, so the next batch must still be
            // waiting for it to fire.
            EXPECT_EQ(Requests(INET_REQ_QUOTES).size(), batches.size());
            m_pDlg->Fire(CInetStockdrvDlg::kStepTimer);
        }
    }
    EXPECT_EQ(batches, (std::vector<int>{100, 100, 50}));
    EXPECT_TRUE(m_pDlg->IsSweepComplete());
    // The sweep over, the watch timer takes the step timer's place, every 5 seconds.
    EXPECT_TRUE(m_pDlg->IsArmed(CInetStockdrvDlg::kWatchTimer, 5000));
    // Items begin at byte 6 with their flags. The third batch starts at security 200, past the 150
    // of Shenzhen, so its first item is a Shanghai A share. This shows that a batch goes on where
    // the one before ended and may cross a market.
    EXPECT_EQ(Get<std::string::value_type>(Requests(INET_REQ_QUOTES)[2], 6), static_cast<char>(INET_MARKET_SH | 1));
}

TEST_F(InetReceiver, SweepOfOtherInterfaceTypesSendsTheWholeListAtOnce)
{
    // Set before Open, because the sockets take the server as it is when they are created.
    UseServer(1);
    Open({10, 140, 0, 0, 0, 100, 0, 0});
    // No button is pressed: for this type the login alone starts the sweep.
    ASSERT_TRUE(WaitForRequests(INET_REQ_QUOTES, 1));
    EXPECT_EQ(ItemCount(Requests(INET_REQ_QUOTES)[0]), 250);
    EXPECT_TRUE(m_pDlg->IsSweepComplete());
}

TEST_F(InetReceiver, DataReadyHandsQuotesAndFilesToTheReceiverWithTheDriverCodes)
{
    m_server.SetScript(INET_REQ_TEXT_F10, TextReply(INET_REQ_TEXT_F10, "公司概況"));
    Open(kSmallList);
    ASSERT_EQ(m_receiver.blocks.size(), 1u);  // the list's quotes
    // Emptied so that the block counts below begin with the answer to the click.
    m_receiver.blocks.clear();
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_receiver.blocks.empty(); }));
    EXPECT_EQ(m_receiver.blocks[0].wCode, 0x3F001234u);
    EXPECT_EQ(std::string(m_receiver.blocks[0].first.szCode), "000001");
    // The server's 12000 in thousandths.
    EXPECT_FLOAT_EQ(m_receiver.blocks[0].first.fLast, 12.0f);
    // The status names the first security of the batch and adds 等 for the others.
    EXPECT_EQ(Status(IDC_INET_RECEIVE_STATUS), "000001 等行情報價");

    // Record 3 is the fourth security, 000004, an A share; indices have no company text to ask
    // for.
    const tagInetStockItem item = TheHqData().GetListRecords()[3].item;
    m_pDlg->RequestFromDriver(item, 5, 0);
    // RequestFromDriver has only noted the request and armed the timer; this step sends it.
    m_pDlg->Fire(CInetStockdrvDlg::kStepTimer);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_receiver.blocks.size() == 2; }));
    EXPECT_EQ(m_receiver.blocks[1].wCode, 0x3F001235u);
    EXPECT_EQ(m_receiver.blocks[1].head.nDataKind, INET_DRV_COMPANY_TEXT);
    EXPECT_EQ(Status(IDC_INET_RECEIVE_STATUS), "000004 F10資料");

    // Replaces the script for the same code: an empty text must change the status and send no
    // block, so the count stays at 2.
    m_server.SetScript(INET_REQ_TEXT_F10, TextReply(INET_REQ_TEXT_F10, ""));
    m_pDlg->RequestFromDriver(item, 5, 0);
    m_pDlg->Fire(CInetStockdrvDlg::kStepTimer);
    ASSERT_TRUE(PumpMessagesUntil([&] { return Status(IDC_INET_RECEIVE_STATUS) == "000004 F10資料無數據"; }));
    EXPECT_EQ(m_receiver.blocks.size(), 2u);
}

TEST_F(InetReceiver, DriverRequestsArmTheirTimersOnlyForKindsItServes)
{
    Open(kSmallList);
    // Record 2 is 000003, the first security that is not an index.
    const tagInetStockItem item = TheHqData().GetListRecords()[2].item;
    struct tagCASE {
        int nKind;
        int nCount;
        UINT_PTR nTimer;  // 99: none
    };
    // A quote, kind 0, waits 2000 ms on its own timer; kinds 1, 4 and 5 share the step timer at
    // 100 ms. Kind 3 with a count of 1 and kind 10 must arm nothing.
    const tagCASE cases[] = {{0, 0, CInetStockdrvDlg::kQuoteTimer}, {1, 0, CInetStockdrvDlg::kStepTimer},
                             {4, 0, CInetStockdrvDlg::kStepTimer},  {5, 0, CInetStockdrvDlg::kStepTimer},
                             {3, 1, 99},                            {10, 0, 99}};
    for (const tagCASE& c : cases) {
        // Cleared each time, because a timer left over from the case before would hide one that
        // was not armed.
        m_pDlg->armed.clear();
        m_pDlg->RequestFromDriver(item, c.nKind, c.nCount);
        EXPECT_EQ(m_pDlg->armed.size(), c.nTimer == 99 ? 0u : 1u) << c.nKind;
        if (c.nTimer != 99) {
            EXPECT_TRUE(m_pDlg->IsArmed(c.nTimer, c.nKind == 0 ? 2000 : 100)) << c.nKind;
        }
    }
    // The pending day-bar request goes out on the next step, the quote on timer 4.
    m_pDlg->RequestFromDriver(item, 4, 0);
    m_pDlg->Fire(CInetStockdrvDlg::kStepTimer);
    ASSERT_TRUE(WaitForRequests(INET_REQ_DAY_BARS, 1));
    EXPECT_EQ(Status(IDC_INET_REQUEST_STATUS), "000003 日線");
    m_pDlg->RequestFromDriver(item, 0, 0);
    m_pDlg->Fire(CInetStockdrvDlg::kQuoteTimer);
    ASSERT_TRUE(WaitForRequests(INET_REQ_QUOTES, 1));
    // A single item, unlike the sweep: just the security the driver asked for.
    EXPECT_EQ(ItemCount(Requests(INET_REQ_QUOTES)[0]), 1);

    // Without a login on the request socket a driver request is dropped and no timer is armed.
    TheInetConnections().pRequestSocket->SetLoggedIn(FALSE);
    m_pDlg->armed.clear();
    m_pDlg->RequestFromDriver(item, 1, 0);
    EXPECT_TRUE(m_pDlg->armed.empty());
}

TEST_F(InetReceiver, SupplementRunWalksTheTickedSecuritiesAndEndsOnItsButton)
{
    Open(kSmallList);
    // A button's distance from the first one is the kind it runs, so 4 is the day bars. While the
    // run lasts, the button's text offers to stop it and the other supplement buttons are grey.
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 4);
    EXPECT_EQ(m_pDlg->GetRunningKind(), 4);
    EXPECT_EQ(Status(IDC_INET_UPDATE_QUOTES + 4), "停補日線");
    EXPECT_FALSE(m_pDlg->GetDlgItem(IDC_INET_UPDATE_QUOTES + 1)->IsWindowEnabled());
    // The fixture sets no script for day bars, so no reply comes and the reply timer has to carry
    // the run on.
    ASSERT_TRUE(WaitForRequests(INET_REQ_DAY_BARS, 1));
    // No reply: the time-out moves the run on to the next security.
    EXPECT_TRUE(m_pDlg->IsArmed(CInetStockdrvDlg::kReplyTimer, 2000));
    m_pDlg->Fire(CInetStockdrvDlg::kReplyTimer);
    EXPECT_TRUE(m_pDlg->IsArmed(CInetStockdrvDlg::kStepTimer, 100));
    m_pDlg->Fire(CInetStockdrvDlg::kStepTimer);
    ASSERT_TRUE(WaitForRequests(INET_REQ_DAY_BARS, 2));
    // The code takes six bytes from 7 on, after the item's flags. 000002 is an index, so the
    // day-bar run does not skip those.
    EXPECT_EQ(Requests(INET_REQ_DAY_BARS)[1].substr(7, 6), "000002");

    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 4);
    EXPECT_EQ(m_pDlg->GetRunningKind(), -1);
    EXPECT_EQ(Status(IDC_INET_UPDATE_QUOTES + 4), "補日線");
    EXPECT_TRUE(m_pDlg->GetDlgItem(IDC_INET_UPDATE_QUOTES + 1)->IsWindowEnabled());
    // Stopping must take the reply timer away, or its time-out would still reach a run that has
    // ended.
    EXPECT_FALSE(m_pDlg->IsArmed(CInetStockdrvDlg::kReplyTimer, 2000));
}

TEST_F(InetReceiver, CompanyTextRunSkipsIndicesAndARunOverNothingTickedDoesNotStart)
{
    Open(kSmallList);
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 5);
    ASSERT_TRUE(WaitForRequests(INET_REQ_TEXT_F10, 1));
    EXPECT_EQ(Requests(INET_REQ_TEXT_F10)[0].substr(7, 6), "000003");  // 000001 and 000002 are indices
    // The second click ends this run, since another kind cannot start while one is running.
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 5);

    CTreeCtrl& tree = m_pDlg->GetTree();
    // Unticks the securities one by one and leaves the groups' own boxes alone: it is the
    // securities' boxes that decide what a run covers.
    for (HTREEITEM h = tree.GetRootItem(); h != nullptr; h = tree.GetNextSiblingItem(h))
        for (HTREEITEM c = tree.GetChildItem(h); c != nullptr; c = tree.GetNextSiblingItem(c)) tree.SetCheck(c, FALSE);
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 2);
    // -1 means that no run is going on. The button must also keep its normal text.
    EXPECT_EQ(m_pDlg->GetRunningKind(), -1);
    EXPECT_EQ(Status(IDC_INET_UPDATE_QUOTES + 2), "補即時線");
}

TEST_F(InetReceiver, ASupplementWhoseOptionIsOffIsRefusedWithItsText)
{
    Open(kSmallList);
    // Switched off after Open, so the option has to be read when the button is pressed.
    SetOptionValue(EOption::SupplementDayLines, 0);
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES + 4);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"請先在[系統選項]中設定-補充日線"}));
    EXPECT_EQ(m_pDlg->GetRunningKind(), -1);
    // Gives a request sent by mistake time to arrive before the check that there is none.
    PumpMessagesFor(100);
    EXPECT_TRUE(Requests(INET_REQ_DAY_BARS).empty());
}

TEST_F(InetReceiver, ExchangeNewsAsksShenzhenThenOnItsReplyShanghai)
{
    // Only Shenzhen's request is answered. Shanghai's must therefore follow from that reply and
    // not from the click itself.
    m_server.SetScript(INET_REQ_TEXT_SZ, TextReply(INET_REQ_TEXT_SZ, "深市"));
    Open(kSmallList);
    dlgtest::Click(*m_pDlg, IDC_INET_NEWS);
    EXPECT_EQ(Status(IDC_INET_REQUEST_STATUS), "深交所公告");
    ASSERT_TRUE(WaitForRequests(INET_REQ_TEXT_SH, 1));
    EXPECT_EQ(Requests(INET_REQ_TEXT_SZ).size(), 1u);
    // The two status lines are one step apart: Shanghai is being asked for while Shenzhen was
    // received last.
    EXPECT_EQ(Status(IDC_INET_REQUEST_STATUS), "上交所公告");
    EXPECT_EQ(Status(IDC_INET_RECEIVE_STATUS), "深交所公告");
}

TEST_F(InetReceiver, TheSixthReconnectAsksTheMainFrameOnceAndRetryReconnects)
{
    Open(kSmallList);
    tagInetConnections& c = TheInetConnections();
    // The closed socket's address goes along, so the window can tell which of its two connections
    // to restore.
    m_pDlg->SendMessage(WM_INET_SOCKET_CLOSED, 0, reinterpret_cast<LPARAM>(c.pRequestSocket.get()));
    EXPECT_TRUE(m_pDlg->IsArmed(CInetStockdrvDlg::kRequestReconnectTimer, 2000));
    // The server counts each connection it ever had, so a new attempt shows as an increase over
    // this number.
    const std::size_t before = m_server.Connections();
    for (int i = 0; i < 5; ++i) m_pDlg->Fire(CInetStockdrvDlg::kRequestReconnectTimer);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_server.Connections() == before + 5; }));
    EXPECT_EQ(c.nRequestReconnects, 5);

    m_host.m_bFailPromptOpen = true;  // the question is open: the timer waits
    // Neither the counter nor the connection may move while the question is open.
    m_pDlg->Fire(CInetStockdrvDlg::kRequestReconnectTimer);
    EXPECT_EQ(c.nRequestReconnects, 5);
    m_host.m_bFailPromptOpen = false;

    // An answer given 6000 ms ago is too old to count, so this firing, the sixth that acts, asks
    // the main frame.
    m_host.m_nFailPromptTick = static_cast<DWORD>(g_tickMs - 6000);
    m_pDlg->Fire(CInetStockdrvDlg::kRequestReconnectTimer);
    EXPECT_EQ(m_host.m_wnd.m_appMessages[WM_QUOTE_SERVER_FAILED], 1);
    // The quote connection's counter is 6 as well, although only the request connection's timer
    // was fired.
    EXPECT_EQ(c.nQuoteReconnects, 6);

    // The user answered "retry" just now: the next firing reconnects at once.
    m_host.m_nFailPromptTick = static_cast<DWORD>(g_tickMs - 1000);
    // 1 is the answer "retry". Given 1000 ms ago, it puts the counter back to 0 without a second
    // question.
    m_host.m_nFailPromptChoice = 1;
    m_pDlg->Fire(CInetStockdrvDlg::kRequestReconnectTimer);
    EXPECT_EQ(c.nRequestReconnects, 0);
    EXPECT_EQ(m_host.m_wnd.m_appMessages[WM_QUOTE_SERVER_FAILED], 1);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_server.Connections() == before + 6; }));
    EXPECT_FALSE(m_pDlg->IsArmed(CInetStockdrvDlg::kRequestReconnectTimer, 2000));
}

TEST_F(InetReceiver, ASilentQuoteSocketIsClosedAfterFiveSecondsDuringTrading)
{
    Open(kSmallList);
    // Makes the quote socket send something and get its answer, so that there is a last moment of
    // traffic to measure the silence from. The two blocks are the list's own and this sweep's.
    dlgtest::Click(*m_pDlg, IDC_INET_UPDATE_QUOTES);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_receiver.blocks.size() == 2; }));
    // Within the first trading session, 09:30 to 11:30.
    g_wallMs = static_cast<LONGLONG>(LocalAt(10, 0)) * 1000;
    m_pDlg->Fire(CInetStockdrvDlg::kWatchTimer);
    PumpMessagesFor(20);
    // The tick clock has not moved yet, so the first look must leave the connection alone.
    EXPECT_FALSE(m_pDlg->IsArmed(CInetStockdrvDlg::kQuoteReconnectTimer, 2000));
    // One millisecond over the five seconds.
    g_tickMs += 5001;
    m_pDlg->Fire(CInetStockdrvDlg::kWatchTimer);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_pDlg->IsArmed(CInetStockdrvDlg::kQuoteReconnectTimer, 2000); }));
    // The closed socket's last send time is back at 0, so the old silence is not counted against
    // it again.
    EXPECT_EQ(TheInetConnections().pQuoteSocket->GetLastSend(), 0u);
}

TEST_F(InetReceiver, MinimisingAndClosingMoveTheWindowOffTheScreenKeepingItsSize)
{
    Open(kSmallList);
    m_pDlg->ShowWindow(SW_SHOW);
    CRect before;
    m_pDlg->GetWindowRect(&before);
    // The system commands for minimising and for closing, which must have the same effect here.
    for (WPARAM command : {0xF020u, 0xF060u}) {
        m_pDlg->ShowWindow(SW_SHOW);
        m_pDlg->SendMessage(WM_SYSCOMMAND, command, 0);
        CRect after;
        m_pDlg->GetWindowRect(&after);
        // Left and top are minus the window's own width and height, so its lower right corner lies
        // at the screen's origin and nothing of it shows.
        EXPECT_EQ(after.left, -before.Width());
        EXPECT_EQ(after.top, -before.Height());
        EXPECT_EQ(after.Size(), before.Size());
        EXPECT_FALSE(m_pDlg->IsWindowVisible());
        // Closing must not destroy the window, since it goes on receiving while hidden.
        EXPECT_TRUE(::IsWindow(m_pDlg->GetSafeHwnd()));
    }
}

TEST_F(InetReceiver, ADoubleClickOnTheTrayIconRunsTheMenusFirstItemInTheMainFrame)
{
    Open(kSmallList);
    // As the shell reports it: the icon's number in wParam and the mouse message in lParam.
    m_pDlg->SendMessage(CInetStockdrvDlg::kTrayMessage, 1, WM_LBUTTONDBLCLK);
    // The command is waited for with messages pumped, as it need not have arrived when SendMessage
    // returns.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_host.m_wnd.m_commands.empty(); }));
    EXPECT_EQ(m_host.m_wnd.m_commands, (std::vector<UINT>{33042}));
}

// The connection dialog passes the login answer to its parent and ends with OK; a failed
// connection is told and ends it with Cancel.
TEST(INetConnectDlg, EndsOnTheLoginAnswerOrTheFailure)
{
    struct tagCASE {
        UINT nMessage;
        INT_PTR nResult;
        std::vector<std::string> messages;
    };
    const tagCASE cases[] = {
        {WM_INET_LOGGED_IN, IDOK, {}},
        {WM_QUOTE_SERVER_FAILED, IDCANCEL, {"連接行情伺服器失敗!!!\n可能的原因:\n(1)網際網路未接通;\n(2)行情伺服器位址有誤;\n(3)網關或代理伺服器設定不正確."}},
    };
    // The parent window: how often the login answer reached it.
    class CParentWnd : public CWnd {
    public:
        int nLoggedIn = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Counts the message and still lets the base class handle it, so the window behaves as
            // before.
            if (message == WM_INET_LOGGED_IN) ++nLoggedIn;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    for (const tagCASE& c : cases) {
        CParentWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        CINetConnectDlg dlg(&parent);
        std::string label;
        GetRecordingUiSink().Clear();
        // The answer is sent straight to the dialog, so neither a server nor a connection is
        // needed to end it.
        CDialog::SetModalHook([&](CDialog& d) {
            label = dlgtest::Text(d, IDC_INET_REQUEST_STATUS);
            d.SendMessage(c.nMessage, 0, 0);
        });
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        CDialog::SetModalHook({});
        EXPECT_EQ(label, "正在聯接...");
        // The failure must not reach the parent as a login.
        EXPECT_EQ(parent.nLoggedIn, c.nMessage == WM_INET_LOGGED_IN ? 1 : 0);
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        EXPECT_EQ(texts, c.messages);
        parent.DestroyWindow();
    }
}

// The replies of the day-bar (0x921) and tick (0x201) requests: two bars dated kListDate's
// two trading days before, two trades at 09:30 and 09:31.
std::vector<std::string> DayBarsReply(const std::string& request)
{
    std::string body = CInetQuoteServer::ReplyHead(0x921, Get<WORD>(request, 2), 2);
    for (std::int32_t date : {20261224, 20261225}) {
        // Six numbers of 4 bytes: the date, four prices in thousandths and 4000. The last price is
        // the close, so 10500 must come back as 10.5.
        const std::int32_t bar[] = {date, 10000, 11000, 9000, 10500, 4000};
        body += std::string(reinterpret_cast<const char*>(bar), sizeof bar);
    }
    return {CInetQuoteServer::Frame(body)};
}

std::vector<std::string> TicksReply(const std::string& request)
{
    // The reply's type is 0x2201 although the request's code is 0x201, unlike the day bars, where
    // both are 0x921.
    std::string body = CInetQuoteServer::ReplyHead(0x2201, Get<WORD>(request, 2), 2);
    for (int minute : {0, 1}) {
        std::string tick(18, '\0');
        // Minutes from the start of trading, so 0 is 09:30 and 1 is 09:31.
        Put<WORD>(tick, 0, static_cast<WORD>(minute));
        // 10000 and 10100 in thousandths, the prices 10.0 and 10.1 expected in the tick store.
        Put<std::int32_t>(tick, 2, 10000 + 100 * minute);
        Put<std::int32_t>(tick, 6, 1000 + 500 * minute);
        Put<std::int32_t>(tick, 10, 9990);
        Put<std::int32_t>(tick, 14, 10010 + 100 * minute);
        body += tick;
    }
    return {CInetQuoteServer::Frame(body)};
}

// End to end over loopback: the driver link of receive source 2 starts the client with
// InetDrvInit, shows it, and its requests for a ticked security's bars and ticks come back
// through the link into the security's history and tick store; its stop leaves no socket.
TEST(InetDrvEntries, TheDriverLinkStartsShowsFeedsAndStopsTheClient)
{
    // Only the wall clock is replaced. The window is the real class and not the timed one, so its
    // timers run and the test pumps messages until they have done their work.
    SetWallClockSource(&FakeWall);
    g_wallMs = static_cast<LONGLONG>(LocalAt(20, 0)) * 1000;  // after the close: every bar is sent
    CInetQuoteServer server;
    server.SetScript(INET_REQ_QUOTES, QuoteReply);
    server.SetScript(INET_REQ_DAY_BARS, DayBarsReply);
    server.SetScript(INET_REQ_TICKS, TicksReply);
    CInetDataServer& list = *CProgramObject<CInetDataServer>::Get();
    list.m_arrServers = {{0, "local", "127.0.0.1", server.Port(), "user", "secret"}};
    list.m_nCurServer = 0;
    list.m_nServerNum = 1;
    CPublishedStore store;
    // The second security of the list sent below, so that a client mixing up the codes would not
    // pass by taking the first.
    const StkHandle stk = store.Add("000002", "萬科A");
    CFakeDriverHost host;
    host.m_nDriverMode = 2;
    host.m_options = {{1, true}};
    CSTKDRV link;
    link.SetStore(&store.DriverStore());
    link.SetHost(&host);
    EXPECT_EQ(link.Connect(host.m_wnd.GetSafeHwnd(), kReceiverMsg), 0);
    CReceiverWnd receiver;
    // Set before the client starts, so that its first block already goes through the link.
    receiver.pLink = &link;
    ASSERT_TRUE(InetDrvInit(receiver.GetSafeHwnd(), kReceiverMsg, 2, &link));
    CInetStockdrvDlg* dlg = GetInetReceiver();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([] {
        const tagInetConnections& c = TheInetConnections();
        return c.pRequestSocket && c.pQuoteSocket && c.pRequestSocket->IsLoggedIn() && c.pQuoteSocket->IsLoggedIn();
    }));
    ASSERT_TRUE(PumpMessagesUntil([&] { return server.Connections() == 2; }));
    // Two Shenzhen A shares and nothing else, which get the codes 000001 and 000002.
    const std::string body = ListReply({0, 2, 0, 0, 0, 0, 0, 0});
    TheHqData().OnReply(*TheInetConnections().pRequestSocket, kInetReplyLoggedIn,
                        reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()));
    dlg->SendMessage(WM_INET_LOGGED_IN, 0, 0);
    CTreeCtrl& tree = dlg->GetTree();
    const HTREEITEM ticked = tree.GetChildItem(tree.GetNextSiblingItem(tree.GetRootItem()));  // 深圳A股's first
    EXPECT_EQ(tree.GetItemText(ticked).substr(0, 6), "000001");
    EXPECT_TRUE(tree.GetCheck(tree.GetNextSiblingItem(ticked)));

    // The window is shown once through the link and once, after minimising, through InetDrvShow;
    // both must bring the same window back.
    link.ShowDriver();
    EXPECT_TRUE(dlg->IsWindowVisible());
    dlg->SendMessage(WM_SYSCOMMAND, 0xF020, 0);
    EXPECT_FALSE(dlg->IsWindowVisible());
    InetDrvShow();
    EXPECT_TRUE(dlg->IsWindowVisible());

    // A quote of the sweep lands in its security (the list's own quotes carry no price).
    ASSERT_EQ(receiver.blocks.size(), 1u);
    // A price of 0 before the sweep makes the 12.0 below a sure sign of the reply having travelled
    // through receiver and link.
    EXPECT_FLOAT_EQ(stk->CopyReport().fLast, 0.0f);
    dlgtest::Click(*dlg, IDC_INET_UPDATE_QUOTES);
    ASSERT_TRUE(PumpMessagesUntil([&] { return receiver.blocks.size() == 2; }));
    EXPECT_FLOAT_EQ(stk->CopyReport().fLast, 12.0f);

    // Kind 4 asks for day bars and, further down, kind 1 for ticks, the same numbers the
    // receiver's buttons and driver requests use.
    link.RequestStkData(stk, 4, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return CPublishedStore::Bars(stk, 8).size() == 2; }));
    const std::vector<tagHISDATA> bars = CPublishedStore::Bars(stk, 8);
    const time32_t first = bars[0].time;  // the program's time base: the day's midnight read as UTC
    const float close = bars[1].fClose;
    EXPECT_EQ(first, std::chrono::sys_days(std::chrono::year(2026) / 12 / 24).time_since_epoch() / std::chrono::seconds(1));
    EXPECT_FLOAT_EQ(close, 10.5f);
    bool asked = false;
    // Searches both connections for a day-bar request that names this very security.
    for (std::size_t i = 0; i < server.Connections(); ++i)
        for (const CInetQuoteServer::tagFRAME& f : server.Frames(i))
            asked |= !f.bLogin && Get<WORD>(f.strBody, 0) == INET_REQ_DAY_BARS && f.strBody.substr(7, 6) == "000002";
    EXPECT_TRUE(asked);

    link.RequestStkData(stk, 1, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return store.StoredTicks(stk).size() == 2; }));
    // Ticks are kept in local time, so they are compared through LocalAt, unlike the day bars
    // above.
    EXPECT_EQ(store.StoredTicks(stk), (CPublishedStore::Ticks{{LocalAt(9, 30), 10.0f}, {LocalAt(9, 31), 10.1f}}));

    // Ends the client and its window, so dlg and tree must not be used after this call.
    link.Stop();
    EXPECT_EQ(GetInetReceiver(), nullptr);
    EXPECT_FALSE(TheInetConnections().pRequestSocket);
    EXPECT_FALSE(TheInetConnections().pQuoteSocket);
    // The link must also let go of the client's entry, or a later request would call into a client
    // that has stopped.
    EXPECT_TRUE(link.Entries().requestInternetData.IsEmpty());
    // This test has no fixture to tidy up, so it empties the shared queue and gives back the clock
    // itself.
    ClearRequestQueue(CLEAR_QUEUED_REQUESTS | CLEAR_QUOTE_REQUEST);
    SetWallClockSource(nullptr);
}

}  // namespace
