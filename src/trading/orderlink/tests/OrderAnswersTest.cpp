// The answer dispatch: every function code, as the project's order server sends it, reaches
// its handlers (seen in the order pane's and dialogs' calls, the follow-up requests on the
// wire and the message boxes), or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

// One row of the dispatch table. An empty field is a check as well: nothing of that kind may
// happen. Calls and requests are compared as whole lists, so their order and number count.
struct tagANSWER_CASE {
    int nFunction;
    std::string strText;
    std::vector<std::string> calls;  // of the pane and the dialogs
    std::vector<int> requests;       // sent by the link after the answer
    std::string strBox;              // the message box shown, if any
    std::string strServerDate;
};

const std::string kY = "<root><bSuccess>Y</bSuccess>";
const std::string kN = "<root><bSuccess>N</bSuccess><errorMsg>不成功</errorMsg></root>";
// The requests that follow a successful login, in the order they go out. Five rows share this
// list, so a change to the sequence shows up in all of them.
const std::vector<int> kAfterLogin = {6012, 6040, 6030, 6018, 6014, 6019};

// The two values decide whether a statement is shown: of the combinations in the table, only
// nFetched 0 with nMode 2 brings the "statement 0" call.
std::string Login(int nFetched, int nMode)
{
    return kY + "<ver>6.0.1</ver><dzdGeted>" + std::to_string(nFetched) + "</dzdGeted><dzdMode>" +
           std::to_string(nMode) + "</dzdMode></root>";
}

// Several rows turn on a detail of the answer. Funds of 100.9 are shown as 100, so the fraction is
// cut off and not rounded. An 8002 push with OpenClose 0 asks for the funds once (6012), while
// OpenClose 1 asks for 6068 first and then 6012 twice. The server date is taken from 6030 only
// when bSuccess is Y.
const tagANSWER_CASE kCases[] = {
    {101, "<root><a>1</a></root>", {"parameters"}, {}, "", ""},
    {6011, Login(1, 0), {"login 0 Y"}, kAfterLogin, "", ""},
    {6011, Login(0, 2), {"login 0 Y", "statement 0"}, kAfterLogin, "", ""},
    {6011, Login(0, 1), {"login 0 Y"}, kAfterLogin, "", ""},
    {6011, Login(0, 0), {"login 0 Y"}, kAfterLogin, "", ""},
    {6011, Login(1, 2), {"login 0 Y"}, kAfterLogin, "", ""},
    {6011, kN, {"login 0 N"}, {}, "", ""},
    {6012, kY + "<Kys>100.9</Kys></root>", {"available 可用:100", "redrawfunds"}, {}, "", ""},
    {6012, kN, {"caption 不成功"}, {}, "", ""},
    {6012, "<root><Kys>100</Kys></root>", {}, {}, "", ""},  // no bSuccess: dropped
    {6012, "not xml", {}, {}, "", ""},
    {6013, kY + "</root>", {}, {}, "", ""},
    {6053, kY + "</root>", {}, {}, "", ""},
    {6014, kY + "<item><Jysdm>TF</Jysdm><Label>TXF1</Label><BS>0</BS></item></root>",
     {"positioncount 2", "redrawpositions 0 1"}, {}, "", ""},
    {6014, kN, {}, {}, "", ""},
    {6016, kY + "<item><Date>20240301</Date></item></root>", {"fundflow"}, {}, "", ""},
    {6016, kN, {"sysmsg 不成功"}, {}, "", ""},
    {6018, kY + "<item><Jysdm>TF</Jysdm><Jysmc>TAIFEX</Jysmc><Label>TXF1</Label></item></root>", {"lots"}, {}, "",
     ""},
    {6018, kN, {}, {}, "", ""},
    {6019, kY + "</root>", {}, {6013}, "", ""},
    {6020, kY + "</root>", {}, {}, "", ""},
    {6021, kY + "<SeriNo>3</SeriNo><Htxh>88</Htxh></root>", {"order 0 Y"}, {}, "", ""},
    {6021, kN, {"order 0 N"}, {}, "", ""},
    {6022, kY + "</root>", {}, {}, "", ""},
    {6023, kY + "</root>", {}, {}, "修改密碼成功", ""},
    {6024, kN, {}, {}, "修改密碼失敗:不成功", ""},
    {6025, kY + "</root>", {}, {}, "", ""},
    {6030, kY + "<Sysdate>20240318</Sysdate></root>", {}, {}, "", "20240318"},
    {6030, "<root><bSuccess>N</bSuccess><Sysdate>20240318</Sysdate></root>", {}, {}, "", ""},
    {6040, kY + "<item><Jysdm>TF</Jysdm><TradeAccount>98</TradeAccount></item></root>", {"tradecodes"}, {}, "", ""},
    {6040, kN, {"caption 不成功", "tradecodes"}, {}, "", ""},
    {6044, kY + "</root>", {"maxopen 0 Y"}, {}, "", ""},
    {6044, kN, {}, {}, "", ""},
    // The last closable-lots question was for TXF1, which the account holds no position of.
    {6068, kY + "<item><Label>TXF1</Label><BS>0</BS><KePing>1</KePing></item></root>", {"maxclose 0 Y"}, {6014}, "",
     ""},
    {6068, kY + "<item><Label>MXF1</Label><BS>0</BS></item></root>", {}, {}, "", ""},
    {6068, kN, {}, {}, "", ""},
    {6071, kY + "</root>", {}, {}, "", ""},
    {6072, kY + "<item>a</item></root>", {"setstatement"}, {6071}, "", ""},
    {6072, kN, {}, {}, "", ""},
    {8002, "<root><Htxh>88</Htxh><OpenClose>0</OpenClose></root>", {}, {6012}, "", ""},
    {8002, "<root><Htxh>88</Htxh><OpenClose>1</OpenClose></root>", {}, {6068, 6012, 6012}, "", ""},
    {8003, "<root><Htxh>88</Htxh><OpenClose>0</OpenClose></root>", {"cancelpush 0 "}, {6012}, "", ""},
    {8008, "<root><Htxh>88</Htxh><Cjsl>1</Cjsl></root>", {"fillnotify 0 1 88", "fillrefresh 0"}, {6068, 6012, 6012},
     "", ""},
    {20, kY + "</root>", {}, {}, "", ""},
    {8009, kY + "</root>", {}, {}, "", ""},
    {6999, kY + "</root>", {}, {}, "", ""},
};

class OrderAnswers : public COrderLinkFixture {
protected:
    static std::vector<int> Requests(const CTestOrderServer& server, int nConnection)
    {
        std::vector<int> codes;
        // Reads the lines of one connection only, so requests from earlier cases are not counted.
        for (const std::string& line : server.Lines("request " + std::to_string(nConnection)))
            codes.push_back(ParseRequest(line).nFunction);
        return codes;
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls()) {
            // Other kinds of recorded user-interface calls are left out, as strBox speaks of
            // message boxes alone.
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        }
        return texts;
    }
    // A logged-in account without password, positions or funds, so the key push does nothing.
    void ResetAccount(const CTestOrderServer& server)
    {
        CTrustAccount& account = Account(0);
        // Reset comes first so that it cannot undo the login flag, address and port set after it.
        account.Reset();
        account.loggedIn = true;
        account.addr = "127.0.0.1";
        account.port = server.Port();
    }

    CRecordingTrustWindows windows;
};

}  // namespace

TEST_F(OrderAnswers, EveryFunctionCodeReachesItsHandlersOrNothing)
{
    std::string script;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        // Gives each case a connection of its own, numbered from 1: the first row becomes "connect
        // 1", "key" and "packet 101 7" with its text. The check loop derives the same number as i
        // + 1, so both loops must walk the table in the same order.
        script += "connect " + std::to_string(i + 1) + "\nkey\npacket " + std::to_string(kCases[i].nFunction) +
                  " 7 " + kCases[i].strText + "\n";
    }
    const auto server = StartServer(script);
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const tagANSWER_CASE& c = kCases[i];
        SCOPED_TRACE(std::to_string(c.nFunction) + " " + c.strText);
        ResetAccount(*server);
        windows.calls.clear();
        GetRecordingUiSink().Clear();
        ASSERT_TRUE(OpenOrderLink(0));
        COrderSocket& link = *GetOrderLink(0);
        // Makes TXF1 the label last asked about, which the 6068 rows depend on: an answer for TXF1
        // reaches the dialog, one for MXF1 does not. It is called before any events are pumped,
        // and the expected request lists do not count a request for it.
        link.QueryMaxClose({"TXF1", "TF", "0"});
        // The head's function code shows that the answer has arrived, even for codes such as 6999
        // that cause no visible action.
        ASSERT_TRUE(PumpUntil([&] { return link.GetCurrentHead().function == c.nFunction; }));
        const int connection = static_cast<int>(i + 1);
        // The result is not checked here, because a missing request fails the comparison below,
        // which also prints both lists.
        PumpUntil([&] { return Requests(*server, connection).size() >= c.requests.size(); });
        // Leaves time for surplus calls or requests to turn up. Without it, a row that expects
        // none would be compared at once and miss a late one.
        PumpFor(100);
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(Requests(*server, connection), c.requests);
        EXPECT_EQ(Boxes(), c.strBox.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.strBox});
        EXPECT_EQ(link.GetServerDate(), c.strServerDate);
        // Ends this connection so that the next round's OpenOrderLink(0) makes a new one, which
        // the server answers with the next section of the script.
        link.Disconnect();
        CloseOrderLink(0);
    }
}
