/*
 * Checks the XML text exchanged with the order client in both directions. The Format functions are
 * compared with literal strings, and COrderClientMessage is given texts such as a client might
 * send. The escaping test joins the two sides: what a formatter escapes must come back unchanged
 * from the parser. No channel or client process is involved, so a failure here lies in the text
 * handling alone.
 */
#include "trading/orderlink/OrderClientMessages.h"

#include <gtest/gtest.h>

namespace {

struct tagTEMPLATE_CASE {
    const char* name;
    std::string text;
    const char* expected;
};

// Every outgoing message, byte for byte as the client reads it.
TEST(OrderClientMessages, EveryTemplateIsSentByteForByte)
{
    // Spacing and punctuation differ from template to template and are part of the comparison, so
    // evening them out in one place breaks a row. The value -1.005f gives "-1.00" because the
    // nearest float lies just short of -1.005. In the months row the single 9 stands sixth and
    // must come out as FITE2, which shows up a swapped argument.
    const tagTEMPLATE_CASE cases[] = {
        {"look-up answer", FormatLookStrategyConnAnswer("7", "Trend", "BUY", "TFFITX1", true),
         R"(<WISPTRADER><Order action = "LookStrategyConn" ID = "7" strategyname = "Trend" posname = "BUY" stkLabel = "TFFITX1" return = "1" /></WISPTRADER>)"},
        {"look-up miss", FormatLookStrategyConnAnswer("", "", "", "", false),
         R"(<WISPTRADER><Order action = "LookStrategyConn" ID = "" strategyname = "" posname = "" stkLabel = "" return = "0" /></WISPTRADER>)"},
        {"price", FormatCmbPriceAnswer("TFFITX1", "17250", "x"),
         R"(<WISPTRADER><Order action = "GetCMBPrice" stkLabel = "TFFITX1" price = "17250" Info = "x"/></WISPTRADER>)"},
        {"list price", FormatAutolstPriceAnswer("getautolstprice", "TW2330", "581.00", "3"),
         R"(<WISPTRADER><Order action = "getautolstprice" stkLabel = "TW2330" price = "581.00" ID = "3" /></WISPTRADER>)"},
        {"removed link", FormatDelStrategyConnEcho(12, "2"),
         R"(<WISPTRADER><Order action = "DelStrategyConn" ID = "12" Oper = "2" /></WISPTRADER>)"},
        {"all removed", FormatCloseAllStrategyConnNotice(), R"(<WISPTRADER><Order action = "CloseAllStrategyConn"/></WISPTRADER>)"},
        {"value", FormatSendPosVal(4, 2, -1.005f),
         R"(<WISPTRADER><Order action = "SendPosVal" ID = "4" posID = "2" posval = "-1.00" /></WISPTRADER>)"},
        {"user", FormatUserInfo("amy", "pw"), R"(<Order action = "UserInfo" name = "amy" password = "pw" />)"},
        {"time zone", FormatTimeZone(8), R"(<WISPTRADER><Order action = "TimeZone" value = "8" /></WISPTRADER>)"},
        {"right level", FormatRightLevel(2), R"(<WISPTRADER><Order action = "QX" value = "2" /></WISPTRADER>)"},
        {"months", FormatCurMonth({7, 8, 7, 8, 7, 9, 7, 8}),
         R"(<WISPTRADER><Order action = "CurMonth" FITX1 = "7" FITX2 = "8" FIMTX1 = "7" FIMTX2 = "8"  FITE1 = "7" FITE2 = "9" FITF1 = "7" FITF2 = "8" /> </WISPTRADER>)"},
        {"default months", DefaultCurMonth(),
         R"(<WISPTRADER><Order action = "CurMonth" FITX1 = "4" FITX2 = "5" FIMTX1 = "4" FIMTX2 = "5"  FITE1 = "4" FITE2 = "5" FITF1 = "4" FITF2 = "5" /> </WISPTRADER> )"},
        {"trading hours", FormatTradeTime(845, 1345),
         R"(<WISPTRADER><Order action = "TradeTime" Begin = "845", End = "1345" /></WISPTRADER>)"},
        {"show", FormatSpiritShow(), R"(<WISPTRADER><Order action = "SpiritShow" /></WISPTRADER>)"},
        {"price pick", FormatSendPrice("TF", "TFFITX1", "17250"),
         R"(<WISPTRADER><Order action = "SendPrice" Mkt="TF" stkLabel = "TFFITX1" price = "17250" /></WISPTRADER>)"},
    };
    // EXPECT and not ASSERT, so one run reports all rows that differ, each by its name.
    for (const tagTEMPLATE_CASE& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
}

// An echoed value cannot close its attribute or open an element.
TEST(OrderClientMessages, EchoedValuesAreEscaped)
{
    // The value holds a quote, both angle brackets and a complete attribute start. Once escaped,
    // it remains one Oper value inside one Order element.
    EXPECT_EQ(FormatDelStrategyConnEcho(1, "\"/><Order action=\"x"),
              R"(<WISPTRADER><Order action = "DelStrategyConn" ID = "1" Oper = "&quot;/&gt;&lt;Order action=&quot;x" /></WISPTRADER>)");
    EXPECT_EQ(FormatUserInfo("a&b", "<'>"),
              R"(<Order action = "UserInfo" name = "a&amp;b" password = "&lt;&apos;&gt;" />)");
    // The way back: the parser turns the entities into the original characters, so 1" and <s> are
    // read as they were given.
    COrderClientMessage echoed;
    ASSERT_TRUE(echoed.Parse(FormatLookStrategyConnAnswer("1\"", "<s>", "p", "l", false)));
    EXPECT_EQ(echoed.Get("ID"), "1\"");
    EXPECT_EQ(echoed.Get("strategyname"), "<s>");
}

TEST(OrderClientMessages, OnlyTheFirstOrderUnderTheRootIsRead)
{
    // The first row has two Order elements and must yield ID 3, not 9. An Order without an action
    // still parses and gives an empty action. A different root, an unclosed document and an empty
    // text fail, and then the action and the ID read as empty.
    struct {
        const char* text;
        bool parsed;
        const char* action;
        const char* id;
    } const cases[] = {
        {R"(<WISPTRADER><Order action="ReSendPosVal" ID="3" posID="1"/><Order action="Login" ID="9"/></WISPTRADER>)", true,
         "ReSendPosVal", "3"},
        {R"(<WISPTRADER><Order ID="3"/></WISPTRADER>)", true, "", "3"},
        {R"(<OTHER><Order action="Login"/></OTHER>)", false, "", ""},
        {R"(<WISPTRADER><Order action="Login")", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        COrderClientMessage message;
        EXPECT_EQ(message.Parse(c.text), c.parsed) << c.text;
        EXPECT_EQ(message.GetAction(), c.action) << c.text;
        EXPECT_EQ(message.Get("ID"), c.id) << c.text;
        // Asks for "id" where some rows carry "ID", so a look-up that ignored case would return 3
        // and fail.
        EXPECT_EQ(message.Get("id"), "") << "names are matched as written";
    }
}

}  // namespace
