// The order pane's answers: login, order, lots, parameter, cancel and fill answers of the
// order link, the commands the conditional-order engine fired or retired, and the ends of the
// follow-ups of orders whose link went down.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "alerts/FncTrade.h"
#include "app/MsgBar.h"
#include "app/shell/ShowMyMsgBox.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SingleLock.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "app/WindowOpeners.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/broker/autotrade/AutoTradeExecutor.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustLoginObserver.h"

namespace {

// Archive reason of a stop or profit command stored for the first time; later state changes are
// archived under kStateChanged.
constexpr const char* kAdded = "新增";

// The values are texts because SendOrder takes them that way. bs is "0" for buy and "1" for sell;
// openClose is "0" for open, "1" for close and "2" for close today, the same digits m_openClose
// holds.
struct tagACTION_TEXTS {
    const char* bs;
    const char* openClose;
};

// Side and open/close of a command's action 0..5.
constexpr tagACTION_TEXTS kActionTexts[] = {{"0", "2"}, {"1", "2"}, {"0", "1"}, {"1", "1"}, {"0", "0"}, {"1", "0"}};

// Rounds a price to a whole number for the order request: 3520.6 gives "3521".
std::string NoDecimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// Today's date as text, in the form that OnCancelPush compares with a command's productDay.
std::string Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

// May be null, so the callers here test it before they take its lock.
CTCManager* Manager()
{
    return CProgramObject<CTCManager>::Get();
}

// Copies of the held commands that pass the test, taken under the conditional-order lock.
template <typename Test>
std::vector<CTradeCommand> HeldCommands(Test test)
{
    // Copies, not pointers: the callers change and store each command after this lock is released,
    // when the manager's lists may already have changed. The test runs while the lock is held, so
    // it should stay short and must not wait for anything.
    std::vector<CTradeCommand> found;
    CTCManager* manager = Manager();
    if (manager == nullptr)
        return found;
    // Both lists are walked under one hold of the lock, so the result shows them at a single
    // moment.
    CSingleLock lock(&manager->GetLock(), TRUE);
    for (const auto* list : {&manager->GetPriceCommands(), &manager->GetFollowCommands()})
        for (const CTradeCommand* command : *list)
            if (test(*command))
                found.push_back(*command);
    return found;
}

}  // namespace

// Saves the command with the manager, then archives it with the reason. Nearly every state change
// of a command in this file ends here; the menu commands go through ChangeMenuCommand instead.
// Without a manager nothing is stored.
void CTrustDlg::StoreCommand(CTradeCommand& command, const char* reason)
{
    CTCManager* manager = Manager();
    if (manager == nullptr)
        return;
    // SetCommandState, CompleteFollowUp and OnTcListChanged call this while already holding the
    // same lock, so the lock has to let its owning thread enter again.
    CSingleLock lock(&manager->GetLock(), TRUE);
    manager->SaveCommand(command);
    // The index is tested after the save: a command that still has none then has no stored entry
    // to archive.
    if (command.idx != CTradeCommand::kNotStored)
        manager->ArchiveCommand(command.idx, reason);
}

// Sets one command's state by index. An index the manager no longer knows is ignored, so a late
// answer for a dropped command does nothing.
void CTrustDlg::SetCommandState(int idx, int stat)
{
    CTCManager* manager = Manager();
    if (manager == nullptr)
        return;
    CSingleLock lock(&manager->GetLock(), TRUE);
    const CTradeCommand* held = manager->FindCommand(idx);
    if (held == nullptr)
        return;
    // The held command is const here, so the change is made on a copy and reaches the manager
    // through StoreCommand. The lock spans the lookup and the save, so no other holder of it can
    // change the command in between.
    CTradeCommand command = *held;
    command.stat = stat;
    StoreCommand(command, kStateChanged);
}

void CTrustDlg::RedrawCommands()
{
    // Answers and engine messages may call this when the list has no window; there is nothing to
    // redraw then.
    if (m_lstCommands.GetSafeHwnd() == nullptr)
        return;
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    const int count = table != nullptr ? table->GetSize() : 0;
    // The list holds no texts of its own and asks for them by row, so it must know the new row
    // count before its rows are redrawn.
    m_lstCommands.SetItemCountEx(count);
    m_lstCommands.RedrawItems(0, count);
}

// ---- Answers of the order link

void CTrustDlg::OnParameterPush(CAdvMarkupMSXML& answer)
{
    std::vector<tagPRICE_STEP> steps;
    if (answer.IntoTable()) {
        do {
            steps.push_back({answer.GetChildText("pre"), answer.GetChildInt("unit")});
        } while (answer.NextItem());
    }
    // Handed over even when the answer has no table: the price steps are then set to an empty
    // list.
    m_prices.SetPriceSteps(std::move(steps));
}

// Handles a login answer in three stages: the one-key account follows for any slot, the login
// dialog hears of success or failure for the current slot only, and the pane's client number,
// codes, commands and positions are filled only after a success.
void CTrustDlg::OnLoginAnswer(int nSlot, CAdvMarkupMSXML& answer)
{
    const bool bSuccess = answer.GetChildText("bSuccess") == "Y";
    // Stands before the current-slot test because the alert client's slot may be one the pane
    // isn't showing.
    if (bSuccess && nSlot == GetOrderSettings().AlertClient)
        FollowOneKeyAccount();
    if (nSlot != m_curAccount)
        return;
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    // The dialog is told before the failure return below, so that it also gets the error text of a
    // refused login.
    if (CTrustLoginObserver* login = data != nullptr ? data->GetLoginDialog() : nullptr)
        login->OnLoginAnswered(bSuccess, answer.GetChildText("errorMsg"));
    if (!bSuccess)
        return;
    CTrustAccount* account = CurrentAccount();
    if (account == nullptr)
        return;
    // Set before the texts below and before LoadFillMonths, which all use these two members.
    m_clientId = account->clientID;
    m_companyId = account->companyID;
    m_stClient.SetWindowText(m_clientId.c_str());
    SetWindowText(("客戶號：" + m_clientId).c_str());
    if (CButton* button = GetAccountButton(m_curAccount))
        m_toolTip.UpdateTipText(("客戶:" + m_clientId).c_str(), button);
    if (CWnd* code = GetItem(IDC_TRUST_CODE))
        GetBody().GotoDlgCtrl(code);
    FillTradeCodes(m_exchangeCode, true);
    RedrawCommands();
    // The months fetched before and the positions stored at the last close, until the server's come.
    if (CTCManager* manager = Manager())
        manager->LoadFillMonths(account->fetchedMonths, m_companyId, m_clientId);
    // A re-login keeps what the server sent: the stored ones would stand twice.
    if (account->positions.empty()) {
        account->LoadPositions();
        SetPositionCount(static_cast<int>(account->positions.size()));
    }
}

// Shows the outcome in the caption or a message box, then finds who was waiting for it: first the
// running batch, then a follow-up with the same slot and serial. An order with neither, such as a
// plain one from the form, ends with the message alone.
void CTrustDlg::OnOrderAnswer(int nSlot, CAdvMarkupMSXML& answer)
{
    const bool bSuccess = answer.GetChildText("bSuccess") == "Y";
    // Kept to 16 bits to match the serials stored with the follow-ups: 65541 would become 5. A
    // missing or unreadable number gives 0.
    const auto serial = static_cast<std::uint16_t>(std::strtoul(answer.GetChildText("SeriNo").c_str(), nullptr, 10));
    if (bSuccess)
        SetWindowText(("Htxh=" + answer.GetChildText("Htxh")).c_str());
    else
        ShowRejection(answer.GetChildText("errorMsg"));
    // The batch is asked first; an answer it claims never reaches the follow-ups.
    if (OnBatchAnswer(nSlot, serial, bSuccess, answer.GetChildText("errorMsg")))
        return;
    // Only the answer of its own request completes what waits for an order.
    const auto followUp = std::find_if(m_followUps.begin(), m_followUps.end(), [&](const tagORDER_FOLLOWUP& f) {
        // The serial alone is not enough: each slot has its own link, so the slot is compared as
        // well.
        return f.slot == nSlot && f.serial == serial;
    });
    if (followUp == m_followUps.end())
        return;
    // Copied before the erase, which invalidates the iterator. The follow-up is out of the list
    // before it is completed, so a repeated answer can't complete it twice.
    tagORDER_FOLLOWUP done = *followUp;
    m_followUps.erase(followUp);
    if (bSuccess)
        CompleteFollowUp(done, answer.GetChildText("Htxh"));
    else
        FailFollowUp(done);
    RedrawCommands();
}

// Reports a refusal in three places: a message box, the pane's caption and, with the time, the
// message bar.
void CTrustDlg::ShowRejection(const std::string& error)
{
    ShowMyMsgBox("委託被拒絕", error, this);
    SetWindowText(error.c_str());
    CMsgBar::Report(MessageBarTime() + " 委託被代理商拒絕," + error);
}

// Does what waited for the order to be accepted: stores its stop and profit commands, notes the
// number on the fired command that sent it, sends the reverse order, and gives the alert's trade
// the number. The parts are independent, and one follow-up may carry several.
void CTrustDlg::CompleteFollowUp(tagORDER_FOLLOWUP& followUp, const std::string& htxh)
{
    if (followUp.stops) {
        for (CTradeCommand* command : {&followUp.stopCommand, &followUp.profitCommand}) {
            // Ties the command to its opening order. OnFillActivate and OnCancelPush later find it
            // by this number, so it must be set before the command is stored.
            command->sourceHtxh = htxh;
            // Either price may have been left out: with a stop but no profit price, only the stop
            // command is stored.
            if (command->trigerPrice > CTrustPrices::kNoPrice)
                StoreCommand(*command, kAdded);
        }
    }
    if (CTCManager* manager = Manager(); manager != nullptr && followUp.firedIdx >= 0) {
        CSingleLock lock(&manager->GetLock(), TRUE);
        // Looked up again rather than kept since the send, as the command may have changed or gone
        // meanwhile. execHtxh is the order the command itself sent, unlike sourceHtxh, the order
        // whose fills arm it.
        if (const CTradeCommand* held = manager->FindCommand(followUp.firedIdx)) {
            CTradeCommand command = *held;
            command.execHtxh = htxh;
            StoreCommand(command, kStateChanged);
        }
    }
    if (followUp.reverse) {
        const CTradeCommand& reverse = followUp.reverseCommand;
        const CTrustData* data = CProgramObject<CTrustData>::Get();
        // The slot comes from the client number in the command, so the order goes to the account
        // it was prepared for even if the pane now shows another one.
        const int slot = data != nullptr ? data->FindAccountIndex(reverse.clientID) : -1;
        if (COrderSocket* link = slot >= 0 ? GetOrderLink(slot) : nullptr) {
            char price[32];
            std::snprintf(price, sizeof price, "%.2f", static_cast<double>(reverse.wtjg));
            // The reverse order always opens ("0"). Action 4 buys and any other sells, in line
            // with entries 4 and 5 of kActionTexts. A hedge index of -1, nothing chosen, goes out
            // as 0.
            link->SendOrder(reverse.jysdm, reverse.label, reverse.action == 4 ? "0" : "1", "0",
                            std::to_string(std::max(m_hedgeIndex, 0)), std::to_string(reverse.wtsl), price,
                            reverse.jybm, "", "", false, "", 0);
        }
    }
    if (followUp.autoTradeId >= 0)
        if (CFncTrade* trades = CProgramObject<CFncTrade>::Get())
            trades->SetText(followUp.autoTradeId, htxh);
}

// The order was refused: a command that fired it becomes refused, and an alert's trade is removed.
// Stop and profit templates need no undoing, since they are stored only on acceptance.
void CTrustDlg::FailFollowUp(tagORDER_FOLLOWUP& followUp)
{
    if (followUp.firedIdx >= 0)
        SetCommandState(followUp.firedIdx, TC_STAT_REFUSED);
    if (followUp.autoTradeId >= 0)
        if (CFncTrade* trades = CProgramObject<CFncTrade>::Get())
            trades->RemoveTrade(followUp.autoTradeId);
}

// Drops the follow-ups of a slot whose link went down. The outcome of their orders is unknown, so
// neither CompleteFollowUp nor FailFollowUp runs and fired commands keep their state; the user
// gets one message-bar line.
void CTrustDlg::EndFollowUps(int nSlot)
{
    // Moves the slot's follow-ups to the end and keeps the order of the others; lost is the first
    // one to drop.
    const auto lost = std::stable_partition(m_followUps.begin(), m_followUps.end(),
                                            [nSlot](const tagORDER_FOLLOWUP& f) { return f.slot != nSlot; });
    if (lost == m_followUps.end())
        return;
    // Must be read before the erase, which destroys the entries it looks at.
    const bool bStops = std::any_of(lost, m_followUps.end(), [](const tagORDER_FOLLOWUP& f) { return f.stops; });
    m_followUps.erase(lost, m_followUps.end());
    CMsgBar::Report(MessageBarTime() + " 下單網絡已斷開,委託結果不明" + (bStops ? ",未建立止損止贏指令" : ""));
}

void CTrustDlg::OnMaxOpenAnswer(int, CAdvMarkupMSXML& answer)
{
    std::string text = answer.GetChildText("MaxOpen");
    // True when the text doesn't begin with the label: "5" becomes "可開:5", while a text that
    // already has the label stays as it is.
    if (text.rfind("可開", 0) != 0)
        text = "可開:" + text;
    GetBody().SetDlgItemText(IDC_TRUST_OPENABLE, text.c_str());
}

void CTrustDlg::OnMaxCloseAnswer(int, CAdvMarkupMSXML& answer)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    // The form may have moved to another security since the question was sent; an answer for a
    // different contract is dropped so that its lots don't appear beside the wrong one.
    if (!answer.IntoTable() || !m_formSecurity || data == nullptr ||
        data->GetContractCode(m_formSecurity->GetCode()) != answer.GetChildText("Label"))
        return;
    // With 3 closable lots and 1 of today's, the text reads "可平:3/可平今:1".
    const std::string text =
        "可平:" + answer.GetChildText("KePing") + "/可平今:" + answer.GetChildText("KePingJin");
    GetBody().SetDlgItemText(IDC_TRUST_CLOSABLE, text.c_str());
}

void CTrustDlg::OnCancelPush(int nSlot, CAdvMarkupMSXML& answer)
{
    const std::string stat = answer.GetChildText("Stat");
    const std::string htxh = answer.GetChildText("Htxh");
    // Only these three states count as the end of the order; with any other, its commands stay and
    // a pending change is not sent again.
    const bool bEnded = stat == "m" || stat == "d" || stat == "q";
    if (bEnded) {
        // The day is compared along with the order number, so a command of another day with the
        // same number is left alone.
        const std::string today = Today();
        for (CTradeCommand& command : HeldCommands([&](const CTradeCommand& c) {
                 // A command that fired or ended keeps its state.
                 const bool bLive = c.stat == TC_STAT_WAITING || c.stat == TC_STAT_PAUSED || c.stat == TC_STAT_ARMED;
                 return c.sourceHtxh == htxh && c.productDay == today && bLive;
             })) {
            command.stat = TC_STAT_REMOVED;
            StoreCommand(command, kStateChanged);
        }
    }
    // Second half of a change: the old order has ended, so the new one may go out. The number is
    // compared because the push may concern another order.
    if (m_bModifyPending && bEnded && m_pendingOrder.Htxh == htxh)
        ResendChangedOrder(nSlot);
    if (CFncTrade* trades = CProgramObject<CFncTrade>::Get())
        trades->RemoveByName(htxh);
    m_bModifyPending = false;
    RedrawCommands();
}

// Sends the pending order with its changed values. If it went out as an opening order with stops
// enabled, its stop templates wait in a new follow-up for the answer.
void CTrustDlg::ResendChangedOrder(int nSlot)
{
    COrderSocket* link = GetOrderLink(nSlot);
    if (link == nullptr)
        return;
    const CWtInfo& order = m_pendingOrder;
    // Side and open/close are single characters; an unset one (0) is sent as "0", since a string
    // made from it would hold a null character.
    const int result = link->SendOrder(order.Jysdm, order.Label, std::string(1, order.BS ? order.BS : '0'),
                                       std::string(1, order.OpenClose ? order.OpenClose : '0'),
                                       std::to_string(std::max(m_hedgeIndex, 0)), order.Wtsl, order.Wtjg, order.Jybm,
                                       "", "", true, "", 0);
    const bool bStops = GetBody().IsDlgButtonChecked(IDC_TRUST_STOP_ENABLE) == BST_CHECKED && m_openClose == 0;
    // A result above 0 means the order went out. Otherwise no answer will come, and a follow-up
    // would wait in vain.
    if (result <= 0 || !bStops)
        return;
    // AddFollowUp files the order just sent, so no other order may be sent on this link between
    // SendOrder and this call. The templates get 0 lots; OnFillActivate adds the lots as fills
    // arrive.
    FillStopTemplates(AddFollowUp(nSlot), order.Jysdm, order.Label, order.BS == '1' ? 1 : 0, 0, order.Jybm,
                      m_pendingStop, m_pendingProfit);
}

void CTrustDlg::OnFillRefresh(int)
{
    const std::string& sound = GetOrderSettings().CjSound;
    if (sound.empty())
        return;
    // Ends a sound still open from an earlier fill before the next one starts.
    m_wave.Close();
    m_wave.Play(this, sound.c_str());
}

void CTrustDlg::OnFillNotify(int, const std::string& lots, const std::string& htxh)
{
    OnFillActivate(htxh, lots);
}

// A fill of an opening order arms the commands that close it and adds the filled lots. From 0
// lots, fills of 2 and then 3 leave the command armed with 5.
void CTrustDlg::OnFillActivate(const std::string& htxh, const std::string& lots)
{
    const int filled = static_cast<int>(std::strtol(lots.c_str(), nullptr, 10));
    for (CTradeCommand& command : HeldCommands([&](const CTradeCommand& c) {
             // Actions 0 and 1 are the two that close today's lots. Armed commands are included so
             // that later partial fills add up; a paused one is not touched.
             return c.sourceHtxh == htxh && (c.action == 0 || c.action == 1) &&
                    (c.stat == TC_STAT_WAITING || c.stat == TC_STAT_ARMED);
         })) {
        command.wtsl += filled;
        command.stat = TC_STAT_ARMED;
        StoreCommand(command, kStateChanged);
    }
    RedrawCommands();
}

// ---- The conditional-order engine

void CTrustDlg::RefuseFired(CTradeCommand& command, const std::string& reason)
{
    // Refused is final: the right-click menu offers nothing for such a command, and fills or
    // cancels of its opening order no longer change it.
    command.stat = TC_STAT_REFUSED;
    StoreCommand(command, kStateChanged);
    CMsgBar::Report(MessageBarTime() + " 自動交易指令" + std::to_string(command.idx) + "號" + reason);
    RedrawCommands();
}

// The engine reports by index (lParam) that a command's condition was met. The command is copied,
// checked for its contract settings and a price, sent on its own client's link, and stored with
// the state that the send result gives.
LRESULT CTrustDlg::OnTcTriggered(WPARAM, LPARAM lParam)
{
    CTCManager* manager = Manager();
    if (manager == nullptr)
        return 0;
    CTradeCommand command;
    {
        // Held only for the copy: showing the pane and sending the order below run without it, so
        // the engine isn't kept waiting.
        CSingleLock lock(&manager->GetLock(), TRUE);
        const CTradeCommand* held = manager->FindCommand(static_cast<int>(lParam));
        if (held == nullptr)
            return 0;
        command = *held;
    }
    if (!IsPaneVisible())
        ShowPane();
    const CVarietyConfig* config = manager->FindVarietyConfig(command.jysdm, command.label);
    // The range test also protects the lookup in kActionTexts, which has entries 0 to 5 only.
    if (config == nullptr || command.action < 0 || command.action > 5) {
        RefuseFired(command, "沒有找到合約的配置訊息");
        return 0;
    }
    const tagACTION_TEXTS& texts = kActionTexts[command.action];
    // A follow-fill command brings its own price. The others get one from the security's quote,
    // the side as 0 or 1 and the contract's price step.
    const float price = command.command == TC_FOLLOW_FILL
                            ? command.wtjg
                            : CTrustPrices::GetAutoPrice(config, texts.bs[0] - '0', command.security,
                                                         m_prices.GetPriceStep(command.label));
    // Written as a negation so that a price that is not a number is refused too.
    if (!(price > CTrustPrices::kNoPrice)) {
        RefuseFired(command, "沒有取得委託價格");
        return 0;
    }
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const int slot = data != nullptr ? data->FindAccountIndex(command.clientID) : -1;
    COrderSocket* link = slot >= 0 ? GetOrderLink(slot) : nullptr;
    // A client without a slot or link counts as result 0, the same as an order that did not go
    // out.
    const int result = link == nullptr ? 0
                                       : link->SendOrder(command.jysdm, command.label, texts.bs, texts.openClose, "0",
                                                         std::to_string(command.wtsl), NoDecimals(price), command.jybm,
                                                         "", "", GetOrderSettings().SendWithoutConfirm == 0,
                                                         "自動交易指令,來自指令" + std::to_string(command.idx) + "號", 0);
    // Nothing went out: armed again, it fires at the next quote.
    command.stat = result > 0 ? TC_STAT_FIRED : result == 0 ? TC_STAT_ARMED : TC_STAT_REFUSED;
    if (result > 0) {
        // Stores the price as it was sent, after rounding, so the command shows the same number as
        // the order.
        command.wtjg = std::strtof(NoDecimals(price).c_str(), nullptr);
        // Lets the answer find its command: CompleteFollowUp writes the order number into it,
        // FailFollowUp marks it refused.
        AddFollowUp(slot).firedIdx = command.idx;
    }
    StoreCommand(command, kStateChanged);
    RedrawCommands();
    return 0;
}

LRESULT CTrustDlg::OnTcListChanged(WPARAM, LPARAM lParam)
{
    // The engine retired the command in memory; the pane stores it.
    CTCManager* manager = Manager();
    if (manager != nullptr) {
        CSingleLock lock(&manager->GetLock(), TRUE);
        if (const CTradeCommand* held = manager->FindCommand(static_cast<int>(lParam))) {
            CTradeCommand command = *held;
            StoreCommand(command, kStateChanged);
        }
    }
    const int row = FindCommandRow(static_cast<int>(lParam));
    if (m_lstCommands.GetSafeHwnd() != nullptr)
        m_lstCommands.RedrawItems(row, row);
    return 0;
}

// ---- The lists

void CTrustDlg::OnPositionDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    const CTrustAccount* account = CurrentAccount();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (account == nullptr || data == nullptr || item->iItem < 0 ||
        item->iItem >= static_cast<int>(account->positions.size()))
        return;
    // Safe index: the row was checked against the number of positions above.
    const CKeepingInfo& position = *account->positions[static_cast<size_t>(item->iItem)];
    if (position.Jysdm.empty())
        return;
    const StkHandle stk = CTrustData::FindQuoteSecurity(data->GetQuoteLabel(position.Label));
    if (!stk)
        return;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        tagCHART_REQUEST request;
        request.pStk = stk;
        openers->OpenChartWindow(request);
        openers->BroadcastStockSync(stk);
    }
    // Comes before the side, open/close and lots are set below, because it fills the form with the
    // security's own defaults and would overwrite them.
    OnTrustLots(0, reinterpret_cast<LPARAM>(stk.get()));
    struct tagCLOSE_COLUMN {
        int column;
        int side;
        int openClose;
        int CKeepingInfo::*lots;
    };
    // The lots columns close what they show: the buys by selling, the sells by buying.
    static constexpr tagCLOSE_COLUMN kColumns[] = {{2, 1, 1, &CKeepingInfo::BuyPos},
                                                   {3, 1, 2, &CKeepingInfo::TodayBuyPos},
                                                   {4, 0, 1, &CKeepingInfo::SellPos},
                                                   {5, 0, 2, &CKeepingInfo::TodaySellPos}};
    // The clicked column decides the order: column 3 with 4 of today's bought lots prepares
    // selling 4 as close today. Other columns only open the chart and set the form's security.
    const auto column = std::find_if(std::begin(kColumns), std::end(kColumns),
                                     [item](const tagCLOSE_COLUMN& c) { return c.column == item->iSubItem; });
    if (column == std::end(kColumns))
        return;
    m_sellFlag = column->side;
    m_openClose = column->openClose;
    // Kept at 0 or more, as a negative count would turn into a huge unsigned one.
    m_lots = static_cast<UINT>(std::max(position.*(column->lots), 0));
    UpdateData(FALSE);
    m_tabKind.SetCurSel(FindTabOfKind(kKindFutures));
    // Setting the selection from code sends no change notification, so the handler is called
    // directly to lay out the futures form.
    OnSelchangeKindTab(nullptr, nullptr);
    if (CheckOrderLink(m_curAccount, true) != 0)
        QueryMaxClose();
}

void CTrustDlg::OnCommandRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    const int row = m_lstCommands.GetNextItem(-1, LVNI_SELECTED);
    CTradeCommand command;
    if (table == nullptr || row < 0 || !table->GetRow(row, command))
        return;
    // A command that has ended takes no command.
    if (command.stat == TC_STAT_REMOVED || command.stat == TC_STAT_FIRED || command.stat == TC_STAT_PAIR_FIRED ||
        command.stat == TC_STAT_REFUSED)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    // Pausing, resuming and modifying are for armed or paused commands; a waiting one, whose
    // opening order has no fill yet, can be armed by hand instead.
    const bool bPausable = command.stat == TC_STAT_ARMED || command.stat == TC_STAT_PAUSED;
    menu.AppendMenu(MF_STRING, ID_TRUST_COMMAND_REMOVE, "移除");
    menu.AppendMenu(MF_STRING | (command.stat == TC_STAT_WAITING ? 0 : MF_GRAYED), ID_TRUST_COMMAND_ACTIVATE,
                    "手工激活");
    menu.AppendMenu(MF_STRING | (bPausable ? 0 : MF_GRAYED), ID_TRUST_COMMAND_PAUSE,
                    command.stat == TC_STAT_PAUSED ? "繼續" : "暫停");
    menu.AppendMenu(MF_STRING | (bPausable ? 0 : MF_GRAYED), ID_TRUST_COMMAND_MODIFY, "修改");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_TRUST_LOG_OFF, "註銷");
    // The chosen item arrives as a separate command message, and its handler takes the row from
    // here, so it must be set before the menu opens.
    m_commandMenuRow = row;
    POINT point{};
    GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Shared by the three menu handlers. next maps the present state to the new one, or to -1 when the
// choice doesn't apply; the list is redrawn even if nothing was stored.
void CTrustDlg::ChangeMenuCommand(int (*next)(int stat))
{
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    CTCManager* manager = Manager();
    CTradeCommand command;
    if (table == nullptr || manager == nullptr || !table->GetRow(m_commandMenuRow, command))
        return;
    // Passed to SaveCommandChange as the state the change starts from, so that a command which has
    // moved on is not overwritten.
    const int shown = command.stat;
    command.stat = next(shown);
    // The engine may have fired it since the menu showed: then nothing is stored.
    if (command.stat >= 0 && manager->SaveCommandChange(command, shown))
        manager->ArchiveCommand(command.idx, kStateChanged);
    RedrawCommands();
}

void CTrustDlg::OnCommandRemove()
{
    ChangeMenuCommand([](int) { return static_cast<int>(TC_STAT_REMOVED); });
}

void CTrustDlg::OnCommandActivate()
{
    // Only a waiting command is armed. The cast gives both branches the type int, and the lambda
    // captures nothing, so it converts to the plain function pointer.
    ChangeMenuCommand([](int stat) { return stat == TC_STAT_WAITING ? static_cast<int>(TC_STAT_ARMED) : -1; });
}

void CTrustDlg::OnCommandPause()
{
    // One item does both: armed becomes paused, paused becomes armed, and any other state is kept.
    ChangeMenuCommand([](int stat) {
        return stat == TC_STAT_ARMED ? static_cast<int>(TC_STAT_PAUSED)
                                     : stat == TC_STAT_PAUSED ? static_cast<int>(TC_STAT_ARMED) : -1;
    });
}

// Clears the current account's data and view first, then logs the link off. The account is reset
// before the redraws, so that they no longer show its funds and positions.
void CTrustDlg::OnLogOff()
{
    m_clientId.clear();
    m_companyId.clear();
    if (CButton* button = GetAccountButton(m_curAccount))
        button->SetIcon(LoadIcon(nullptr, IDI_TRUST_ACCOUNT));
    if (CTrustAccount* account = CurrentAccount())
        account->Reset();
    UpdateData(FALSE);
    RedrawFunds();
    SetPositionCount(0);
    // The orders-and-fills pane is a separate window, so it has to be told to refresh its two
    // lists.
    if (CWtcjDlg* orders = CProgramObject<CWtcjDlg>::Get()) {
        orders->RefreshFillList();
        orders->RefreshOrderList();
    }
    RedrawCommands();
    if (COrderSocket* link = GetOrderLink(m_curAccount))
        link->LogOff();
}
