// The order pane's form, its sending and the answers.
#include "trading/broker/pane/tests/OrderFormFixture.h"


// Drives the order pane through its controls, window messages and push handlers, then checks what
// reached the scripted server and what became of the stored commands. A test opens a pane with
// OpenLoggedIn, whose text scripts the replies: "on 6021" reacts to an order, "on 6022" to a
// cancel, and an empty script leaves an order unanswered. Answers come back only while messages
// are pumped, so results are awaited with PumpUntil, and PumpFor gives unwanted extra requests
// time to show. Stops travel from the form to a pending follow-up, then to stored commands once
// the order's answer names its number, and fills arm them.
TEST_F(COrderFormTest, ChoosingASecurityFillsTheFormAndAsksItsLots)
{
    CTrustDlg& pane = OpenLoggedIn("");
    EXPECT_EQ(Text(IDC_TRUST_CODE), "TXF1Q");
    EXPECT_EQ(Text(IDC_TRUST_NAME), "台指近");
    EXPECT_EQ(pane.GetContractLabel(), "TXF1");
    EXPECT_FLOAT_EQ(pane.GetPrice(), 17000);
    EXPECT_FLOAT_EQ(pane.GetStopPrice(), 16660) << "2% under a buy";
    EXPECT_FLOAT_EQ(pane.GetProfitPrice(), 17510) << "3% over it";
    EXPECT_EQ(pane.GetLots(), 2u);
    // The two requests are awaited together, so the test relies on no order between them. The
    // assertion also guards the back() calls below, which must not run on an empty list.
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6068).empty() && !Requests(6044).empty(); }));
    EXPECT_EQ(Fields(Requests(6068).back()), "TXF1|TF|0|0| ");
    EXPECT_EQ(Fields(Requests(6044).back()), "TXF1|TF|17000|0|0");
}

// The cases run from refusals to the one order that goes out. Because the server never answers it,
// its stops stay pending, and that state blocks the second SendForm.
TEST_F(COrderFormTest, SendingChecksTheFormAndWaitsForTheStopsOfThePreviousOrder)
{
    struct tagCASE {
        const char* name;
        const char* lots;
        const char* price;
        int answer;
        int sent;
        const char* box;  // the refusal shown, or empty
    };
    const tagCASE cases[] = {
        {"declined", "1", "17000", IDCANCEL, 0, ""},
        {"no lots", "0", "17000", IDOK, 0, "委託口數至少為1口"},
        {"no price", "1", "0", IDOK, 0, "委託價格必須大於0"},
        {"sent", "1", "17000", IDOK, 1, ""},
    };
    for (const tagCASE& c : cases) {
        CTrustDlg& pane = OpenLoggedIn("");  // the server answers no order
        // Messages left from opening the pane or from an earlier case would otherwise be read by
        // LastBox as this case's result.
        GetRecordingUiSink().Clear();
        Check(IDC_TRUST_STOP_ENABLE, true);
        SetText(IDC_TRUST_LOTS, c.lots);
        SetText(IDC_TRUST_PRICE, c.price);
        Answer(c.answer);
        pane.SendForm();
        // A request that must not come gives no event to wait for, so a fixed time is pumped
        // before counting.
        PumpFor(200);
        EXPECT_EQ(static_cast<int>(Requests(6021).size()), c.sent) << c.name;
        EXPECT_EQ(pane.AreStopsPending(), c.sent == 1) << c.name;
        EXPECT_EQ(LastBox(), c.box) << c.name;
        if (c.sent == 1) {
            // The same valid form is sent again. The count must stay at 1, and the box must name
            // the wait for the earlier order rather than a fault in the form.
            pane.SendForm();
            PumpFor(200);
            EXPECT_EQ(Requests(6021).size(), 1u) << "the stops still wait";
            EXPECT_EQ(LastBox(), "必須等待上一筆委託單被營業部接受(或拒絕),才能繼續委託");
        }
        // The window goes first, then its pending work is settled and the link closed, so the next
        // case logs in anew. The pane reference must not be used after this.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        CloseOrderLink(0);
    }
}

// Follows the normal path: the request goes out, the answer brings order number 1001, and only
// then are the two templates stored under that number.
TEST_F(COrderFormTest, ABuyWithStopsSendsTheFormAndItsAnswerStoresBothTemplates)
{
    CTrustDlg& pane = OpenLoggedIn("on 6021\norder\n");
    SendBuyWithStops();
    // An empty follow-up list means the answer has been worked through. Reading the commands
    // earlier could find none or only one.
    ASSERT_TRUE(PumpUntil([&] { return pane.GetFollowUps().empty(); }));
    ASSERT_EQ(Requests(6021).size(), 1u);
    // The fields are exchange, contract, side, open or close, hedge, lots and price: here a buy
    // (0) to open (0) of 1 lot at 17000.
    EXPECT_EQ(Fields(Requests(6021)[0]), "TF|TXF1|0|0|0|1|17000|");
    EXPECT_TRUE(Confirmed("止損價", "16660"));
    EXPECT_TRUE(Confirmed("止盈價", "17510"));
    const std::vector<CTradeCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    for (const CTradeCommand& command : commands) {
        // The order number is the tie between a command and its order; a later cancel push finds
        // the commands to remove by it.
        EXPECT_EQ(command.sourceHtxh, "1001");
        EXPECT_EQ(command.stat, TC_STAT_WAITING);
        EXPECT_EQ(command.action, 1) << "a buy closes today by selling";
        EXPECT_EQ(command.clientID, "C1");
    }
    // The stop is stored before the profit, and the checks rely on that order. For a bought
    // position the loss side lies below, so the stop fires at or under 16660, while the profit
    // waits at 17510.
    EXPECT_FLOAT_EQ(commands[0].trigerPrice, 16660);
    EXPECT_EQ(commands[0].cmpDirect, TC_CMP_AT_OR_BELOW);
    EXPECT_FLOAT_EQ(commands[1].trigerPrice, 17510);
    EXPECT_EQ(pane.GetFollowUps().size(), 0u);
}

// Answers are matched by serial number, not by arrival. Taking the first 6021 answer for the
// order's own would store the templates under order 77 instead of 1001.
TEST_F(COrderFormTest, OnlyItsOwnAnswerCompletesAnOrdersTemplates)
{
    // An answer of another serial first, then the order's own; the stop price 0 is no stop.
    CTrustDlg& pane = OpenLoggedIn(
        "on 6021\npacket 6021 999 <root><bSuccess>Y</bSuccess><SeriNo>999</SeriNo><Htxh>77</Htxh></root>\n"
        "flush\nwait 300\norder\n");
    SetText(IDC_TRUST_STOP_PRICE, "0");
    SendBuyWithStops();
    // The caption showing 77 proves that the foreign answer was handled. Without this wait the
    // pending check could pass simply because nothing had arrived yet; the script's 300 wait
    // leaves room to look before the real answer.
    ASSERT_TRUE(PumpUntil([&] { return pane.GetCaption().find("77") != std::string::npos; }));
    EXPECT_TRUE(pane.AreStopsPending()) << "another order's answer";
    EXPECT_TRUE(Commands().empty());
    ASSERT_TRUE(PumpUntil([&] { return !pane.AreStopsPending(); }));
    const std::vector<CTradeCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 1u) << "the stop priced 0 is not stored";
    EXPECT_EQ(commands[0].command, TC_TAKE_PROFIT);
    EXPECT_EQ(commands[0].sourceHtxh, "1001");
}

// The refusal travels two ways: the caption takes the server's bare text, while the bar line puts
// the pane's own words before it. The stored command must leave the fired state too.
TEST_F(COrderFormTest, ARejectionShowsTheServersTextAndAFiredCommandIsRefused)
{
    CTrustDlg& pane = OpenLoggedIn("on 6021\nrefuse 保證金不足\n");
    CTradeCommand command;
    command.clientID = "C1";
    command.jysdm = "TF";
    command.label = "TXF1";
    command.command = TC_RESTING;
    command.action = 4;
    command.wtsl = 1;
    // The command is stored as already fired, since the message sent below only announces the
    // trigger and names the command by its index in lParam.
    command.stat = TC_STAT_FIRED;
    // No order price is set on this resting command, so the price has to come from the quote of
    // its security.
    command.security = m_stk;
    const int idx = Stored(command);
    Answer(IDOK);
    pane.SendMessage(WM_TC_TRIGGERED, 0, idx);
    ASSERT_TRUE(PumpUntil([&] { return pane.GetFollowUps().empty() && BarHas("委託被代理商拒絕,保證金不足"); }));
    EXPECT_EQ(pane.GetCaption(), "保證金不足");
    EXPECT_EQ(StatOf(idx), TC_STAT_REFUSED);
}

// The server closes the link on receiving the order, so no answer can ever complete the follow-up.
// It has to end by itself, or the form would stay blocked.
TEST_F(COrderFormTest, ALinkLostUnderAnOrderEndsItsTemplatesWithOneLine)
{
    CTrustDlg& pane = OpenLoggedIn("on 6021\nclose\n");
    SendBuyWithStops();
    ASSERT_TRUE(PumpUntil([&] {
        // The link is ticked on each pass of the wait, so its own work advances along with the
        // window messages.
        Tick(*GetOrderLink(0));
        return pane.GetFollowUps().empty();
    }));
    const auto& lines = m_bar->GetLines();
    // The order carried both a stop and a profit, yet the loss is reported once for the order and
    // not once for each template.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("未建立止損止贏指令") != std::string::npos; }),
              1);
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(pane.AreStopsPending()) << "the form can send again";
}

// SendBuyWithStops orders 1 lot, but the scripted fills bring 1 + 2 = 3. Commands holding 3 lots
// therefore took them from the fills, added up, and not from the form.
TEST_F(COrderFormTest, FillsActivateTheCloseTodayStopsWithTheLotsFilled)
{
    CTrustDlg& pane = OpenLoggedIn("on 6021\norder\nfill 1 1 17000\nfill 2 2 17000\n");
    SendBuyWithStops();
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<CTradeCommand> commands = Commands();
        // The size is tested before the elements are read, because early passes may still see no
        // commands. Waiting for 3 on both also skips the state after the first fill, when only 1
        // lot is in.
        return commands.size() == 2 && commands[0].wtsl == 3 && commands[1].wtsl == 3;
    }));
    for (const CTradeCommand& command : Commands())
        EXPECT_EQ(command.stat, TC_STAT_ARMED);
    EXPECT_TRUE(pane.GetFollowUps().empty());
}

// Only m, d and q end the order here; with a the order lives on, and its commands must keep
// waiting for fills.
TEST_F(COrderFormTest, ACancelPushRemovesTheOrdersCommandsOnlyWhenTheOrderEnded)
{
    const std::pair<const char*, int> cases[] = {
        {"a", TC_STAT_WAITING}, {"m", TC_STAT_REMOVED}, {"d", TC_STAT_REMOVED}, {"q", TC_STAT_REMOVED}};
    for (const auto& [stat, expected] : cases) {
        CTrustDlg& pane = OpenLoggedIn("");
        CTradeCommand command;
        command.clientID = "C1";
        command.label = "TXF1";
        // This matches the Htxh in the push below, which is how the pane finds the commands that
        // belong to the order.
        command.sourceHtxh = "5005";
        command.action = 1;
        const int idx = Stored(command);
        CAdvMarkupMSXML push;
        ASSERT_TRUE(push.SetDoc(std::string("<root><Htxh>5005</Htxh><Stat>") + stat + "</Stat></root>"));
        // The handler is called directly, without the network, so the document has to be placed on
        // its root here first.
        push.FindRoot();
        pane.OnCancelPush(0, push);
        EXPECT_EQ(StatOf(idx), expected) << stat;
        EXPECT_FALSE(pane.IsModifyPending());
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        CloseOrderLink(0);
    }
}

// A change is a cancel followed by a new order. The 6021 may go out only after the cancel push,
// and the form's stops belong to that new order, not to the cancelled one.
TEST_F(COrderFormTest, AChangeCancelsAndItsCancelPushSendsTheChangedOrderOnceWithTheFormsStops)
{
    CTrustDlg& pane = OpenLoggedIn("on 6022\ncancel\non 6021\norder\n");
    CWtInfo order;
    order.Jysdm = "TF";
    order.Label = "TXF1";
    order.BS = '0';
    order.OpenClose = '0';
    order.TouBao = '0';
    order.Wtsl = "3";
    // One of the 3 lots is filled, so the cancel must name 3 - 1 = 2 as remaining.
    order.Cjsl = "1";
    order.Wtjg = "17000";
    order.Htxh = "";  // the server's cancel names its last order number, none yet
    order.SysNo = "S1";
    pane.LoadOrderForChange(order);
    EXPECT_TRUE(pane.IsChangeForm());
    EXPECT_EQ(Text(IDC_TRUST_SEND), "修改發出");
    SetText(IDC_TRUST_PRICE, "16990");
    Check(IDC_TRUST_STOP_ENABLE, true);
    Answer(IDOK);
    pane.SendForm();
    // The form is already back to normal before the test pumps for the cancel push, so the
    // controls can't be relied on to hold the changed order until it is sent.
    EXPECT_FALSE(pane.IsChangeForm()) << "back to the futures form";
    EXPECT_EQ(Text(IDC_TRUST_SEND), "下單");
    ASSERT_TRUE(PumpUntil([&] { return Requests(6021).size() == 1 && pane.GetFollowUps().empty(); }));
    // A second push or answer could trigger the order again; this extra time lets such a duplicate
    // show before the counts are checked.
    PumpFor(200);
    ASSERT_EQ(Requests(6022).size(), 1u);
    // The cancel carries the old price 17000, and its order number field is empty, which leaves S1
    // to identify the order. The edited price 16990 appears only in the new order.
    EXPECT_EQ(Fields(Requests(6022)[0]), "TF|TXF1|0|0|0|3|17000||2|S1|") << "the remaining lots";
    ASSERT_EQ(Requests(6021).size(), 1u) << "sent again once";
    EXPECT_EQ(Fields(Requests(6021)[0]), "TF|TXF1|0|0|0|3|16990|");
    EXPECT_EQ(Commands().size(), 2u) << "the changed order's stops";
    EXPECT_FALSE(pane.IsModifyPending());
}

// The action number holds both choices: the side is action % 2, and open or close is 2 - action /
// 2. Action 3 gives 3 % 2 = 1, a sell, and 2 - 1 = 1, a close; action 4 gives 0 and 0, a buy to
// open.
TEST_F(COrderFormTest, FiredCommandsSendTheirActionsSideAndOpenClose)
{
    struct tagCASE {
        int action;
        const char* fields;  // bs|openClose|hedge
    };
    const tagCASE cases[] = {{0, "0|2|0"}, {1, "1|2|0"}, {2, "0|1|0"}, {3, "1|1|0"}, {4, "0|0|0"}, {5, "1|0|0"}};
    CTrustDlg& pane = OpenLoggedIn("");
    Answer(IDOK);
    for (const tagCASE& c : cases) {
        CTradeCommand command;
        command.clientID = "C1";
        command.jysdm = "TF";
        command.label = "TXF1";
        command.command = TC_FOLLOW_FILL;
        command.action = c.action;
        command.wtsl = 2;
        // This command brings its own price, so it goes out at 16800 although no security is set.
        command.wtjg = 16800;
        command.stat = TC_STAT_FIRED;
        const int idx = Stored(command);
        // The same pane serves the whole loop and its requests add up, so a case is judged by the
        // growth of one over this count.
        const size_t before = Requests(6021).size();
        pane.SendMessage(WM_TC_TRIGGERED, 0, idx);
        ASSERT_TRUE(PumpUntil([&] { return Requests(6021).size() == before + 1; })) << c.action;
        EXPECT_EQ(Fields(Requests(6021).back()), std::string("TF|TXF1|") + c.fields + "|2|16800|") << c.action;
        // The server answers nothing here, and sending alone must not move the command out of the
        // fired state.
        EXPECT_EQ(StatOf(idx), TC_STAT_FIRED);
        EXPECT_TRUE(Confirmed("備註", "自動交易指令,來自指令" + std::to_string(idx) + "號")) << c.action;
    }
}

// A command goes back to armed only when a later trigger could still succeed, as with a missing
// link. A refusal by the user, a missing price or missing settings ends it.
TEST_F(COrderFormTest, AFiredCommandNotSentFiresAgainAndADeclinedOneIsRefused)
{
    CTrustDlg& pane = OpenLoggedIn("");
    CTradeCommand command;
    command.clientID = "C1";
    command.jysdm = "TF";
    command.label = "TXF1";
    command.command = TC_RESTING;
    command.action = 4;
    command.wtsl = 1;
    command.stat = TC_STAT_FIRED;
    command.security = m_stk;
    Answer(IDCANCEL);
    const int declined = Stored(command);
    pane.SendMessage(WM_TC_TRIGGERED, 0, declined);
    EXPECT_EQ(StatOf(declined), TC_STAT_REFUSED);
    // IDCANCEL is still the prepared answer, so ending up armed and not refused shows that the
    // missing link is noticed before a confirmation is asked.
    CloseOrderLink(0);
    const int unsent = Stored(command);
    pane.SendMessage(WM_TC_TRIGGERED, 0, unsent);
    EXPECT_EQ(StatOf(unsent), TC_STAT_ARMED) << "nothing went out";
    // The link is still closed, yet this command is refused rather than armed again: the price is
    // looked for before the link.
    command.security = nullptr;  // no quote gives a price
    const int unpriced = Stored(command);
    pane.SendMessage(WM_TC_TRIGGERED, 0, unpriced);
    EXPECT_EQ(StatOf(unpriced), TC_STAT_REFUSED);
    EXPECT_TRUE(BarHas("沒有取得委託價格"));
    command.label = "MXF1";  // no settings of its own, and no default row
    // Saving an empty list takes the settings from the other contracts as well, so this case
    // stands last. The security is still null, and the message about settings shows that they are
    // looked up before the price.
    std::vector<CVarietyConfig> none;
    (*m_manager)->SaveVarietyConfigs(none);
    const int unknown = Stored(command);
    pane.SendMessage(WM_TC_TRIGGERED, 0, unknown);
    EXPECT_EQ(StatOf(unknown), TC_STAT_REFUSED);
    EXPECT_TRUE(BarHas("沒有找到合約的配置訊息"));

    EXPECT_TRUE(Requests(6021).empty());
}

// The server's openable text may already carry its label: "可開:5" is shown unchanged, while a bare
// "12" gets the label put in front.
TEST_F(COrderFormTest, TheLotsAnswersShowWhatBelongsToTheForm)
{
    CTrustDlg& pane = OpenLoggedIn("");
    const std::pair<const char*, const char*> openable[] = {{"可開:5", "可開:5"}, {"12", "可開:12"}};
    for (const auto& [text, shown] : openable) {
        CAdvMarkupMSXML answer;
        ASSERT_TRUE(answer.SetDoc(std::string("<root><bSuccess>Y</bSuccess><MaxOpen>") + text + "</MaxOpen></root>"));
        answer.FindRoot();
        pane.OnMaxOpenAnswer(0, answer);
        EXPECT_EQ(Text(IDC_TRUST_OPENABLE), shown);
    }
    for (const char* label : {"MXF1", "TXF1"}) {
        CAdvMarkupMSXML answer;
        ASSERT_TRUE(answer.SetDoc(std::string("<root><bSuccess>Y</bSuccess><item><Label>") + label +
                                  "</Label><KePing>4</KePing><KePingJin>1</KePingJin></item></root>"));
        answer.FindRoot();
        pane.OnMaxCloseAnswer(0, answer);
    }
    EXPECT_EQ(Text(IDC_TRUST_CLOSABLE), "可平:4/可平今:1");
}

// A digit in the code edit is a shortcut that is replaced at once: 7 becomes WS. The caret has to
// land behind the two letters, at 2, so that further typing appends to them.
TEST_F(COrderFormTest, KeysOfTheCodeEditAndTheRadios)
{
    CTrustDlg& pane = OpenLoggedIn("");
    auto* code = dynamic_cast<CEdit*>(pane.GetItem(IDC_TRUST_CODE));
    ASSERT_NE(code, nullptr);
    code->SetWindowText("7");
    EXPECT_EQ(Text(IDC_TRUST_CODE), "WS");
    int start = -1;
    int end = -1;
    code->GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    // The key goes straight to PreTranslateMessage, where the pane handles it before normal
    // dispatch. The returned value tells whether the key was consumed there.
    const auto press = [&](int nID, UINT vk) {
        MSG msg{};
        msg.hwnd = pane.GetItem(nID)->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        return pane.GetBody().PreTranslateMessage(&msg);
    };
    press(IDC_TRUST_BUY, '2');
    EXPECT_EQ(pane.GetSellFlag(), 0) << "2 is no side";
    press(IDC_TRUST_BUY, VK_NUMPAD1);
    EXPECT_EQ(pane.GetSellFlag(), 1);
    press(IDC_TRUST_SELL, '0');
    EXPECT_EQ(pane.GetSellFlag(), 0);
    press(IDC_TRUST_OPEN, '2');
    EXPECT_EQ(pane.GetOpenClose(), 2);
    const std::pair<int, int> chain[] = {{IDC_TRUST_CODE, IDC_TRUST_BUY},   {IDC_TRUST_SELL, IDC_TRUST_OPEN},
                                         {IDC_TRUST_CLOSE, IDC_TRUST_PRICE}, {IDC_TRUST_PRICE, IDC_TRUST_LOTS},
                                         {IDC_TRUST_LOTS, IDC_TRUST_SEND}};
    for (const auto& [from, to] : chain) {
        pane.GetItem(from)->SetFocus();
        // Return must be consumed as well as move the focus; left alone, it would go on to the
        // dialog's default handling.
        EXPECT_TRUE(press(from, VK_RETURN));
        ASSERT_NE(CWnd::GetFocus(), nullptr) << from;
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), to) << from;
    }
}

// A long position is closed by selling and a short one by buying. The columns after the contract
// are total long 5, today's long 2, total short 4 and today's short 1; those for today choose
// close today (2), the totals plain close (1).
TEST_F(COrderFormTest, DoubleClickingAPositionColumnClosesWhatItShows)
{
    struct tagCASE {
        int column;
        int side;
        int openClose;
        UINT lots;
    };
    const tagCASE cases[] = {{1, 0, 0, 2}, {2, 1, 1, 5}, {3, 1, 2, 2}, {4, 0, 1, 4}, {5, 0, 2, 1}};
    auto position = std::make_unique<CKeepingInfo>();
    position->Jysdm = "TF";
    position->Label = "TXF1";
    position->BuyPos = 5;
    position->TodayBuyPos = 2;
    position->SellPos = 4;
    position->TodaySellPos = 1;
    Account(0).positions.push_back(std::move(position));
    CTrustDlg& pane = OpenLoggedIn("");
    for (const tagCASE& c : cases) {
        // Side and open or close are put back before each click, so a value left by the last
        // column can't pass for this one's. The lots are not put back, which is why the contract's
        // column, expecting the default 2, comes first.
        pane.SetOpenClose(0);
        pane.SetSide(0);
        NMITEMACTIVATE click{};
        click.hdr.idFrom = IDC_TRUST_POSITIONS;
        click.hdr.code = NM_DBLCLK;
        click.hdr.hwndFrom = pane.GetList(IDC_TRUST_POSITIONS).GetSafeHwnd();
        click.iItem = 0;
        click.iSubItem = c.column;
        pane.SendMessage(WM_NOTIFY, IDC_TRUST_POSITIONS, reinterpret_cast<LPARAM>(&click));
        EXPECT_EQ(pane.GetSellFlag(), c.side) << c.column;
        EXPECT_EQ(pane.GetOpenClose(), c.openClose) << c.column;
        EXPECT_EQ(pane.GetLots(), c.lots) << c.column << " (the contract's column keeps the default lots)";
        EXPECT_EQ(pane.GetFormSecurity(), m_stk);
    }
}

// Rows follow the order of storing: fired, paused, armed. The fired row opens no menu, so the
// first recorded menu belongs to row 1 and the second to row 2.
TEST_F(COrderFormTest, TheCommandMenuFollowsTheCommandsState)
{
    CTrustDlg& pane = OpenLoggedIn("");
    for (int stat : {TC_STAT_FIRED, TC_STAT_PAUSED, TC_STAT_ARMED}) {
        CTradeCommand command;
        command.clientID = "C1";
        command.label = "TXF1";
        command.stat = stat;
        Stored(command);
    }
    CAdvListCtrl& list = pane.GetList(IDC_TRUST_COMMANDS);
    // The row count is set by hand from the table, so that the three rows exist before they are
    // selected.
    list.SetItemCount(m_table->GetSize());
    CMenuWatcher watcher;
    ASSERT_TRUE(watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    // The watcher sees the pane's messages while hooked and records the menus. It is unhooked
    // before its window is destroyed, so the pane keeps no hook to a dead window.
    pane.HookMessages(&watcher);
    for (int row = 0; row < 3; ++row) {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        // As the list sends it: the clicked row comes with the header.
        NMITEMACTIVATE click{};
        click.hdr = {list.GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TRUST_COMMANDS), static_cast<UINT>(NM_RCLICK)};
        click.iItem = row;
        pane.SendMessage(WM_NOTIFY, IDC_TRUST_COMMANDS, reinterpret_cast<LPARAM>(&click));
    }
    pane.UnhookMessages(&watcher);
    ASSERT_EQ(watcher.items.size(), 2u) << "none for an executed command";
    EXPECT_EQ(watcher.items[0][2], "繼續");
    EXPECT_EQ(watcher.items[1][2], "暫停");
    EXPECT_EQ(watcher.items[1].back(), "註銷");
    watcher.DestroyWindow();
}

// Order 103 is filled 3 of 3 and order 101 only 1 of 3. Cancelling the first shows a message and
// sends nothing; the second goes out with 3 - 1 = 2 lots remaining.
TEST_F(COrderFormTest, TheOrdersPaneCancelsTheRemainingLotsOfTheSelectedOrder)
{
    OpenLoggedIn("");
    for (const char* filled : {"3", "1"}) {
        CWtInfo order;
        order.Jysdm = "TF";
        order.Label = "TXF1";
        order.BS = '1';
        order.OpenClose = '0';
        order.TouBao = '0';
        order.Stat = 'a';
        order.Wtsl = "3";
        order.Cjsl = filled;
        order.Wtjg = "17000";
        order.Htxh = std::string("10") + filled;
        Account(0).AddOrder(order);
    }
    auto& orders = static_cast<CWtcjDlg&>(*m_frame->reports);
    orders.RefreshOrderList();
    Answer(IDOK);
    for (int row : {1, 0}) {  // newest first: the filled order is the second row
        // Index -1 clears the selection on the whole list, leaving just one row selected for the
        // cancel button.
        orders.GetOrderList().SetItemState(-1, 0, LVIS_SELECTED);
        orders.GetOrderList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        orders.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WTCJ_CANCEL, BN_CLICKED), 0);
    }
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6022).empty(); }));
    PumpFor(200);
    ASSERT_EQ(Requests(6022).size(), 1u);
    EXPECT_EQ(Fields(Requests(6022)[0]), "TF|TXF1|1|0|0|3|17000|101|2||");
    EXPECT_EQ(LastBox(), "委託已經全部成交");
}

// Runs the whole way from a button click to the reports window: order, answer 1001, then fill 7 of
// 1 lot. The fill comes last, so once it is listed the order's row can be read too.
TEST_F(COrderFormTest, AnOrderFromThePanesButtonReachesTheServerAndItsFillShows)
{
    CTrustDlg& pane = OpenLoggedIn("on 6021\norder\nfill 7 1 17000\n");
    SetText(IDC_TRUST_LOTS, "1");
    Answer(IDOK);
    pane.GetItem(IDC_TRUST_SEND)->SendMessage(BM_CLICK);
    auto& orders = static_cast<CWtcjDlg&>(*m_frame->reports);
    ASSERT_TRUE(PumpUntil([&] { return orders.GetFillList().GetItemCount() == 1; }));
    EXPECT_EQ(orders.GetFillList().GetItemText(0, 0), "1001");
    EXPECT_EQ(orders.GetOrderList().GetItemText(0, 0), "1001");
    EXPECT_EQ(orders.GetOrderList().GetItemText(0, 1), "TXF1");
    EXPECT_EQ(orders.GetOrderList().GetItemText(0, 7), "1") << "its filled lots";
}

// Buying to close and then buying to open turns a short position into a long one. The ticked box
// alone is not enough: with 0 reverse lots only the closing order goes out.
TEST_F(COrderFormTest, AClosingOrderOpensTheReverseOnlyWithReverseLots)
{
    for (const char* reverseLots : {"0", "2"}) {
        CTrustDlg& pane = OpenLoggedIn("on 6021\norder\n");
        pane.SetOpenClose(1);
        Check(IDC_TRUST_REVERSE, true);
        SetText(IDC_TRUST_REVERSE_LOTS, reverseLots);
        SetText(IDC_TRUST_LOTS, "1");
        Answer(IDOK);
        pane.SendForm();
        // The counts start afresh with each login, so the second round expects 2 requests and not
        // 3.
        const size_t expected = reverseLots[0] == '0' ? 1 : 2;
        ASSERT_TRUE(PumpUntil([&] { return Requests(6021).size() == expected; })) << reverseLots;
        PumpFor(200);
        EXPECT_EQ(Requests(6021).size(), expected) << reverseLots;
        EXPECT_EQ(Fields(Requests(6021).front()), "TF|TXF1|0|1|0|1|17000|");
        if (expected == 2) {
            // The second order takes the 2 reverse lots instead of the form's 1, and its price is
            // written with two decimals, unlike the text taken from the form.
            EXPECT_EQ(Fields(Requests(6021).back()), "TF|TXF1|0|0|0|2|17000.00|") << "a buy to open, unconfirmed";
        }
        EXPECT_TRUE(pane.GetFollowUps().empty());
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        CloseOrderLink(0);
    }
}

// Typing a known order number reloads the change form from the account, while an unknown one
// leaves the shown values alone. The code edit is just as forgiving once it loses the focus.
TEST_F(COrderFormTest, TheChangeFormTakesAnotherOrderByItsNumberAndAnUnknownCodeKeepsTheSecurity)
{
    CTrustDlg& pane = OpenLoggedIn("");
    for (const char* htxh : {"201", "202"}) {
        CWtInfo order;
        order.Label = "TXF1";
        order.Htxh = htxh;
        // The last digit of the number picks the values, so 201 has 1 lot at 16900 and 202 has 4
        // lots at 17100. Both fields differ, so a reload can't go unnoticed.
        order.Wtsl = htxh[2] == '1' ? "1" : "4";
        order.Wtjg = htxh[2] == '1' ? "16900" : "17100";
        Account(0).AddOrder(order);
    }
    CWtInfo first;
    Account(0).FindOrder("201", first);
    pane.LoadOrderForChange(first);
    SetText(IDC_TRUST_ORDER_NO, "202");
    EXPECT_EQ(Text(IDC_TRUST_PRICE), "17100");
    EXPECT_EQ(Text(IDC_TRUST_LOTS), "4");
    SetText(IDC_TRUST_ORDER_NO, "999");
    EXPECT_EQ(Text(IDC_TRUST_PRICE), "17100") << "no such order";
    ChooseFutures();
    EXPECT_FALSE(pane.IsChangeForm());
    SetText(IDC_TRUST_CODE, "NOPE");
    pane.GetItem(IDC_TRUST_CODE)->SetFocus();
    // Moving the focus away is what ends the typing of the code. Since NOPE names no security, the
    // edit goes back to TXF1Q and the form keeps its security.
    pane.GetItem(IDC_TRUST_PRICE)->SetFocus();
    EXPECT_EQ(pane.GetFormSecurity(), m_stk);
    EXPECT_EQ(Text(IDC_TRUST_CODE), "TXF1Q");
}
