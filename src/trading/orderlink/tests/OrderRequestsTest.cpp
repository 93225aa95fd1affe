/*
 * Checks the exact text each request sends and what an order or a cancel does on the way out:
 * confirmation box, refusal of bad fields, pending record. The link is driven directly, without
 * the slot functions, against a server that sends the key and then stays silent. Requests are
 * compared as the server deciphered and recorded them, so ciphering and framing are covered too.
 * Most tests connect and log in first, which makes the login the first request on the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingOrderSocket.h"
#include "app/QuoteLogin.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "widgets/MyMsgBox.h"

namespace {

// The link's request prefix, which stands before the function code in each expected text.
const std::string kHead = "R|127.0.0.1| |";
const std::string kFullWidthBlank = "\u3000";

// The lines without the padding in front, once every label ends at one width (CP950 bytes).
std::vector<std::string> AlignedLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> bare;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find("：");
        // Compares widths in CP950, where a Chinese character or full-width blank takes 2 bytes
        // and an ASCII one takes 1. Beside a label of four characters (8 bytes), 合約 (4 bytes)
        // needs 4 bytes of padding.
        EXPECT_EQ(Utf8ToCp950(line.substr(0, colon)).size(), Utf8ToCp950(lines[0].substr(0, lines[0].find("："))).size())
            << line;
        std::string text = line;
        // Strips one blank at a time by its length in UTF-8: 1 byte for the ASCII blank, the
        // constant's size for the full-width one.
        while (text.rfind(" ", 0) == 0 || text.rfind(kFullWidthBlank, 0) == 0)
            text.erase(0, text[0] == ' ' ? 1 : kFullWidthBlank.size());
        bare.push_back(text);
    }
    return bare;
}
// The 6th field is the ordered quantity, the 7th the price and the 9th the quantity to cancel, as
// the confirmation lines show.
const std::vector<std::string> kCancelFields = {"TF", "TX1109", "0", "1", "0", "3", "17500", "H9", "2", "S5", "X1"};

// A link on slot 0's account, connected to a silent server that pushed the key, logged in as
// C1; the trading data knows exchange TF as 期交所; the quote server's user is "user".
class OrderRequests : public COrderLinkFixture {
protected:
    // The server is declared before the link because the link is built from its port.
    OrderRequests() : m_server(StartServer("connect 1\nkey\n")), m_link(m_server->Port())
    {
        m_login->SetLogin("user", "quote-password");
        CAdvMarkupMSXML answer;
        // Feeds the exchange's name in through the varieties answer; the boxes and pending records
        // take 期交所 from there.
        answer.SetDoc("<r><bSuccess>Y</bSuccess><item><Jysdm>TF</Jysdm><Jysmc>期交所</Jysmc><Label>TX1109</Label>"
                      "<Touji>1</Touji></item></r>");
        (*m_data)->OnVarieties(answer);
        m_link.SetAccount(&Account(0));
    }
    // The hook set by AnswerBoxes holds this object's address and would outlive it.
    ~OrderRequests() override { CDialog::SetModalHook({}); }

    // The one awaited answer is the pushed key; requests go out after it has come.
    void Connect() { ASSERT_TRUE(m_link.ConnectAndWait() && m_link.WaitForAnswers(1)); }
    void ConnectAndLogin()
    {
        Connect();
        m_link.Login("B1", "C1", "pw");
    }
    // The texts the server deciphered, once it has read nCount requests.
    std::vector<std::string> Requests(std::size_t nCount)
    {
        EXPECT_TRUE(PumpUntil([&] { return m_server->Lines("request").size() >= nCount; }));
        // Waiting for nCount alone would miss a request too many; the extra 50 ms let it show up
        // in the returned list.
        PumpFor(50);
        std::vector<std::string> texts;
        for (const std::string& line : m_server->Lines("request"))
            texts.push_back(ParseRequest(line).strText);
        return texts;
    }
    // Ends every message box with the answer, keeping its lines and title.
    void AnswerBoxes(int nAnswer)
    {
        // Runs in place of the modal loop, so no box waits for a user. It keeps the texts of the
        // latest box, and the answer decides whether the sender goes on.
        CDialog::SetModalHook([this, nAnswer](CDialog& dialog) {
            auto* box = dynamic_cast<CMyMsgBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            m_boxTitle = box->m_strTitle;
            m_boxLines = box->GetLines();
            dialog.EndDialog(nAnswer);
        });
    }
    int SendTestOrder(const std::string& label, bool bConfirm, const std::string& touBao = "0")
    {
        return m_link.SendOrder("TF", label, "0", "0", touBao, "2", "17500", "J1", "17400", "17600", bConfirm, "備忘",
                                1);
    }

    CInstalledObject<CQuoteLogin> m_login;
    std::unique_ptr<CTestOrderServer> m_server;
    CRecordingOrderSocket m_link;
    std::string m_boxTitle;
    std::vector<std::string> m_boxLines;
};

TEST_F(OrderRequests, EverySenderWritesItsFieldsBehindTheHead)
{
    ConnectAndLogin();
    // The rows run in order on one link and build on each other. The first sends nothing, as its
    // login went out in ConnectAndLogin; a version stays set for later rows; after the log-off the
    // password field is empty. With 6.0.0 a history query goes as 6013, with 6.0.1 as 6053, yet
    // 20240315 to 20240316, which begins on the fixed clock's day, still goes as 6013 under 6.0.1.
    const struct {
        std::function<void(COrderSocket&)> send;
        std::string text;  // after "R|127.0.0.1| |"
    } cases[] = {
        {[](COrderSocket&) {}, "6011| | |C1|pw|user|230612"},
        {[](COrderSocket& l) { l.QueryFunds(); }, "6012| | |C1|pw|20240315"},
        {[](COrderSocket& l) { l.QueryHistory("20240315", "20240315"); }, "6013| | |C1|pw|20240315|20240315"},
        {[](COrderSocket& l) { l.QueryHistory("20240301", "20240315"); }, "6013| | |C1|pw|20240301|20240315"},
        {[](COrderSocket& l) { l.SetServerVersion("6.0.0"); l.QueryHistory("20240301", "20240315"); },
         "6013| | |C1|pw|20240301|20240315"},
        {[](COrderSocket& l) { l.SetServerVersion("6.0.1"); l.QueryHistory("20240301", "20240315"); },
         "6053| | |C1|pw|20240301|20240315"},
        {[](COrderSocket& l) { l.QueryHistory("20240315", "20240316"); }, "6013| | |C1|pw|20240315|20240316"},
        {[](COrderSocket& l) { l.QueryPositions(); }, "6014| | |C1|pw|20240315"},
        {[](COrderSocket& l) { l.QueryFundFlow("20240101", "20240131"); }, "6016| | |C1|pw|20240101|20240131"},
        {[](COrderSocket& l) { l.QueryVarieties(); }, "6018| | |C1|pw|"},
        {[](COrderSocket& l) { l.QueryOrders("20240315", "20240315"); }, "6019| | |C1|pw|20240315|20240315"},
        {[](COrderSocket& l) { l.QueryOrderStatus("H9"); }, "6020| | |C1|pw|H9"},
        {[](COrderSocket& l) { l.SendOrder("TF", "TX1109", "1", "2", "0", "3", "17500", "J1", "", "", false, "", 0); },
         "6021| | |C1|pw|TF|TX1109|1|2|0|3|17500|J1"},
        {[](COrderSocket& l) { l.CancelOrder(kCancelFields, false); },
         "6022| | |C1|pw|TF|TX1109|0|1|0|3|17500|H9|2|S5|X1"},
        {[](COrderSocket& l) { l.ChangePassword(0, "old", "new"); }, "6023| | |C1|old|new"},
        {[](COrderSocket& l) { l.ChangePassword(1, "old", "new"); }, "6024| | |C1|old|new"},
        {[](COrderSocket& l) { l.QuerySysDate(); }, "6030| | |C1|pw|"},
        {[](COrderSocket& l) { l.QueryClientCode(); }, "6040| | |C1|pw|"},
        {[](COrderSocket& l) { l.QueryMaxOpen({"TX1109", "TF", "17500", "0", "0"}); },
         "6044| | |C1|pw|TX1109|TF|17500|0|0"},
        {[](COrderSocket& l) { l.QueryMaxClose({"TX1109", "TF", "1", "0", " "}); }, "6068| | |C1|pw|TX1109|TF|1|0| "},
        {[](COrderSocket& l) { l.ConfirmStatement(); }, "6071| | |C1|pw|"},
        {[](COrderSocket& l) { l.LogOff(); }, "104| | |C1|pw|"},
        {[](COrderSocket& l) { l.QueryVarieties(); }, "6018| | |C1||"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        c.send(m_link);
        expected.push_back(kHead + c.text);
    }
    // Comparing whole lists also checks the order of the requests and that none was added.
    EXPECT_EQ(Requests(expected.size()), expected);
    // The account keeps the range of the last history query, and the link the label and side of
    // the last 6068 query, for use when the answers come.
    EXPECT_EQ(Account(0).hisFrom, "20240315");
    EXPECT_EQ(Account(0).hisTo, "20240316");
    EXPECT_EQ(m_link.GetMaxCloseLabel(), "TX1109");
    EXPECT_EQ(m_link.GetMaxCloseBS(), "1");
}

TEST_F(OrderRequests, BeforeLoginTheHeadCarriesEmptyTextsAndAnUnknownKindSendsNothing)
{
    Connect();
    // Kind 0 goes as 6023 and kind 1 as 6024; kind 2 has no code. The query after it acts as a
    // marker: being first on the record, it proves that nothing went before it.
    m_link.ChangePassword(2, "old", "new");
    m_link.QueryVarieties();
    EXPECT_EQ(Requests(1), (std::vector<std::string>{kHead + "6018| | |||"}));
}

TEST_F(OrderRequests, AFieldThatWouldShiftTheOthersIsRefusedAndTheUserToldWhy)
{
    ConnectAndLogin();
    GetRecordingUiSink().Clear();
    // A "|" separates the fields, so one inside a label would push the later fields along; control
    // characters such as "\r" are refused as well.
    EXPECT_EQ(SendTestOrder("IF|09", false), 0);
    EXPECT_EQ(SendTestOrder("IF\r09", false), 0);
    m_link.QueryOrderStatus("H|1");
    m_link.ChangePassword(0, "old", "n|w");
    m_link.QuerySysDate();
    m_link.Login("B1", "C\x01", "pw");
    // Of all these calls the login and the valid date query arrive, so a refusal does not block
    // the requests after it.
    EXPECT_EQ(Requests(2), (std::vector<std::string>{kHead + "6011| | |C1|pw|user|230612", kHead + "6030| | |C1|pw|"}));
    EXPECT_TRUE(Account(0).pendingOrders.empty());
    // Other user interface calls may be recorded as well, so the message boxes are picked out.
    // Each of the five refusals names its own request.
    std::vector<std::string> boxes;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) boxes.push_back(call.text);
    const std::string why = "未送出：欄位不可含有「|」或控制字元";
    EXPECT_EQ(boxes, (std::vector<std::string>{"委託下單" + why, "委託下單" + why, "查委託狀態" + why, "改交易密碼" + why,
                                               "Login" + why}));
}

TEST_F(OrderRequests, AConfirmedOrderShowsAlignedLinesAndLeavesItsPendingRecord)
{
    ConnectAndLogin();
    AnswerBoxes(IDOK);
    EXPECT_EQ(SendTestOrder("TX1109", true, "2"), 1);
    EXPECT_EQ(m_boxTitle, "委託下單確認");
    // The code "2" has no name, so the operation line ends with a bare "、" where the name would
    // follow.
    EXPECT_EQ(AlignedLines(m_boxLines),
              (std::vector<std::string>{"交易所：期交所", "合約：TX1109", "操作：買入、開倉、", "價格：17500", "數量：2",
                                        "交易編碼：J1", "止損價：17400", "止盈價：17600", "備註：備忘"}));
    // The stop prices and the note appear in the box but are not part of the sent text.
    EXPECT_EQ(Requests(2).back(), kHead + "6021| | |C1|pw|TF|TX1109|0|0|2|2|17500|J1");
    // The server does not answer, so the record stays pending and can be looked at. It holds the
    // exchange's name but leaves the code empty.
    ASSERT_EQ(Account(0).pendingOrders.size(), 1u);
    const CWtInfo& pending = Account(0).pendingOrders[0];
    EXPECT_EQ(pending.Label, "TX1109");
    EXPECT_EQ(pending.Jysmc, "期交所");
    EXPECT_EQ(pending.Jysdm, "");
    EXPECT_EQ(pending.BS, '0');
    EXPECT_EQ(pending.BSName, "買入");
    EXPECT_EQ(pending.TouBao, '2');
    EXPECT_EQ(pending.TouBaoName, "");
    EXPECT_EQ(pending.Stat, 'n');
    EXPECT_EQ(pending.StatName, "等待報入");
    EXPECT_EQ(pending.Wtsl, "2");
    EXPECT_EQ(pending.Wtjg, "17500");
    EXPECT_EQ(pending.Jybm, "J1");
    // The login took the first serial, so the order has 2.
    EXPECT_EQ(pending.serial, 2);
}

TEST_F(OrderRequests, ADeclinedOrderReturnsMinusOneAndSendsNothing)
{
    ConnectAndLogin();
    AnswerBoxes(IDCANCEL);
    // -1 tells the user's own refusal from 0, the result for an order that could not be sent.
    EXPECT_EQ(SendTestOrder("TX1109", true), -1);
    // A marker request: with it as the second and last on the record, the declined order cannot
    // have gone out.
    m_link.QuerySysDate();
    EXPECT_EQ(Requests(2).back(), kHead + "6030| | |C1|pw|");
    EXPECT_EQ(Requests(2).size(), 2u);
    EXPECT_TRUE(Account(0).pendingOrders.empty());
}

TEST_F(OrderRequests, AnOrderThatCouldNotGoOutLeavesNoPendingRecord)
{
    // The link was never connected here, so sending fails, and a record kept for it would wait for
    // an answer that cannot come.
    EXPECT_EQ(SendTestOrder("TX1109", false), 0);
    EXPECT_TRUE(Account(0).pendingOrders.empty());
}

TEST_F(OrderRequests, ACancelShowsItsLinesAndADeclinedOneSendsNothing)
{
    ConnectAndLogin();
    AnswerBoxes(IDCANCEL);
    m_link.CancelOrder(kCancelFields, true);
    EXPECT_EQ(m_boxTitle, "撤單確認");
    EXPECT_EQ(AlignedLines(m_boxLines), (std::vector<std::string>{"交易所：期交所", "合約：TX1109", "委託價格：17500",
                                                                  "委託數量：3", "撤單數量：2"}));
    AnswerBoxes(IDOK);
    m_link.CancelOrder(kCancelFields, true);
    const std::vector<std::string> texts = Requests(2);
    // The login and one cancel: the declined attempt added nothing, and the accepted one sent its
    // fields in their given order.
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.back(), kHead + "6022| | |C1|pw|TF|TX1109|0|1|0|3|17500|H9|2|S5|X1");
}

}  // namespace
