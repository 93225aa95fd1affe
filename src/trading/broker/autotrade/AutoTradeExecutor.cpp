/*
 * Takes automatic orders from the pane's queue and carries each through a fixed chain: look up
 * account, contract and position, drop a stale retry, refuse on the first failed check, find a
 * price, work out the lots, then send them whole or split. The tagRUN record gathers what each
 * step learns, and later steps use its pointers unchecked because Refusal has tested them. An
 * order whose send returns 0 goes back to the queue marked as retried and waits for a later run.
 */
#include "trading/broker/autotrade/AutoTradeExecutor.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "alerts/FncTrade.h"
#include "foundation/ProgramObject.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/autotrade/TrustPrices.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustData.h"

namespace {

constexpr int kLastField = 7;
constexpr const char* kUnknownError = "自動交易發生未知錯誤";

}  // namespace

std::string MessageBarTime()
{
    // The buffer starts zeroed, so a failed time conversion gives an empty string.
    std::tm tm{};
    char text[32] = {};
    if (LocalTime32(Time32Now(), &tm))
        std::strftime(text, sizeof text, "%m%d %H:%M:%S", &tm);
    return text;
}

void CAutoTradeExecutor::OnAutoTradeOrder(const tagAUTOTRADE_ORDER& order)
{
    if (!m_pane.IsPaneVisible())
        m_pane.ShowPane();
    // Queued before the run is posted, so that the handler finds the record. The arrival time
    // taken here is the one DropStale measures from, across all retries.
    m_pane.GetAutoTradeQueue().push_back({order, Time32Now(), false});
    m_pane.PostAutoTradeRun();
    const std::string& sound = m_pane.GetOrderSettings().AlertSound;
    if (!sound.empty() && order.fromIndicator == 1)
        m_pane.PlayAlertSound(sound);
}

void CAutoTradeExecutor::OnAutoTradeRun()
{
    auto& queue = m_pane.GetAutoTradeQueue();
    if (queue.empty())
        return;
    try {
        tagRUN run;
        run.message = MessageBarTime();
        run.queued = queue.front();
        // The record leaves the queue before Run works on it, so one that throws is not left at
        // the front to fail again on the next run.
        queue.pop_front();
        Run(run);
    } catch (...) {
        m_pane.ShowErrorBox("錯誤", kUnknownError);
        m_pane.AddMessage(kUnknownError, true);
    }
}

void CAutoTradeExecutor::Run(tagRUN& run)
{
    CTrustData* data = CProgramObject<CTrustData>::Get();
    const CTCManager* manager = CProgramObject<CTCManager>::Get();
    run.slot = m_pane.GetOrderSettings().AlertClient;
    run.account = data ? data->GetAccount(run.slot) : nullptr;
    if (run.order().stock)
        run.code = run.order().stock->GetCode();
    // The lookups come before any check and tolerate missing objects, so a refusal can still log
    // whatever was found. The order matters: the label comes from the code, the exchange from the
    // label, and the position needs both.
    if (data) {
        run.label = data->GetContractCode(run.code);
        run.jysdm = data->GetContractExchange(run.label);
        run.position = data->FindPosition(run.slot, run.jysdm, run.label);
        run.contract = data->FindContractByQuoteLabel(run.code);
    }
    run.config = manager ? manager->FindVarietyConfig(run.jysdm, run.label) : nullptr;
    if (run.order().stock)
        run.last = GetReportFloat(run.order().stock->CopyReport(), kLastField);
    // Tested ahead of the refusals, so an expired retry is reported as timed out whatever else is
    // wrong with it.
    if (DropStale(run))
        return;
    if (const tagREFUSAL refusal = Refusal(run); !refusal.text.empty())
        return Refuse(run, refusal.text, refusal.report);
    if (!FindPrice(run))
        return;
    const bool opening = run.order().openClose == 0;
    const int lots = opening ? OpeningLots(run) : ClosingLots(run);
    if (opening || lots <= 0 || (run.order().openClose != 1 && run.order().openClose != 2))
        return SendWhole(run, lots);
    // A buy closes a short position and a sell a long one, hence the opposite side's count.
    // Closing 5 lots with 3 closable today sends 3 as "2" and 2 as "1"; closing 3 goes out whole
    // as "2". The position is non-null here because Refusal rejects a closing order without one.
    const int closableToday = run.order().bs == 0 ? run.position->sellClosableToday : run.position->buyClosableToday;
    if (lots <= closableToday)
        return SendWhole(run, lots);
    SendSplit(run, closableToday, lots - closableToday);
}

bool CAutoTradeExecutor::DropStale(tagRUN& run)
{
    // Only retried records expire; a first run goes ahead however long the record waited. A retry
    // that arrived at second 100 still runs at 129 and is dropped at 130.
    if (!run.queued.retried || Time32Now() - run.queued.arrived < kRetrySeconds)
        return false;
    Refuse(run, "自動委託" + std::to_string(kRetrySeconds) + "秒內未能發出，指令已取消");
    return true;
}

// The order of the checks is part of the logic: the account must exist before its flags are read,
// and its positions must have been received before a missing position means anything. An opening
// order may lack a position.
CAutoTradeExecutor::tagREFUSAL CAutoTradeExecutor::Refusal(const tagRUN& run) const
{
    const std::string cannot = "指令無法執行,";
    if (!run.account || !run.account->loggedIn)
        return {"自動交易帳戶未登入。\r\n提示:自動交易只針對三個帳戶中的一個,請在「設定->通用設定」中檢視或修改"};
    if (!run.account->positionsReceived)
        return {"賬戶持倉訊息未從服務讀回，指令無效。", EReport::kLogOnly};
    if (!run.config)
        return {cannot + "找不到" + run.code + "的配置選項"};
    if (!run.contract)
        return {cannot + "找不到" + run.code + "的合約訊息"};
    if (!run.position && run.order().openClose != 0)
        return {cannot + "找不到" + run.code + "的持倉訊息"};
    // The last price and the margin ratio are divisors in OpeningLots, so both are checked before
    // any lots are worked out.
    if (run.last < CTrustPrices::kNoPrice)
        return {cannot + run.code + "的最新價格為0"};
    if (!(run.contract->Touji > 0))
        return {cannot + run.code + "的保證金比例為0"};
    return {};
}

bool CAutoTradeExecutor::FindPrice(tagRUN& run)
{
    // A price carried by the order wins; the variety's configuration supplies one only when the
    // order has none.
    run.price = run.order().optionWtjg;
    if (!(run.price > CTrustPrices::kNoPrice)) {
        CTrustPrices& prices = m_pane.GetPrices();
        run.price = CTrustPrices::GetAutoPrice(run.config, run.order().bs, run.order().stock,
                                               prices.GetPriceStep(run.label));
    }
    if (run.price >= CTrustPrices::kNoPrice)
        return true;
    Refuse(run, "指令無法執行,生成" + run.code + "的委託價格失敗");
    return false;
}

void CAutoTradeExecutor::Requeue(const tagRUN& run)
{
    // The copy keeps its first arrival time, so repeated retries cannot extend the waiting period.
    // It joins the back of the queue and no run is posted here.
    tagAUTOTRADE_QUEUED again = run.queued;
    again.retried = true;
    m_pane.GetAutoTradeQueue().push_back(again);
}

void CAutoTradeExecutor::RemoveTrade(int tradeId)
{
    if (CFncTrade* trades = CProgramObject<CFncTrade>::Get())
        trades->RemoveTrade(tradeId);
}

void CAutoTradeExecutor::Refuse(tagRUN& run, const std::string& text, EReport report)
{
    // The text follows the time already in the message, and the log row receives the combined line
    // even when the message bar gets nothing.
    run.message += text;
    if (report != EReport::kLogOnly)
        m_pane.AddMessage(run.message, report == EReport::kShown);
    Log(run, 0, 0.0f, 0, run.message);
}

void CAutoTradeExecutor::Log(const tagRUN& run, int lots, float price, int result, const std::string& comment)
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    if (!manager)
        return;
    // The account is null when the refusal was for a missing account; the row is then written with
    // empty ids.
    const std::string companyID = run.account ? run.account->companyID : std::string();
    const std::string clientID = run.account ? run.account->clientID : std::string();
    manager->AddAlertLog(run.queued.order, companyID, clientID, run.jysdm, run.label, lots, price, result, comment);
}

int SendOnOrderLink(int nSlot, const tagAUTOTRADE_SEND& order)
{
    COrderSocket* link = GetOrderLink(nSlot);
    // Matches the "not sent" answer of CAutoTradePane::SendOrder, on which the executor requeues
    // the record.
    if (!link)
        return 0;
    return link->SendOrder(order.jysdm, order.label, order.bs, order.openClose, "0", order.lots, order.price, " ", "",
                           "", order.bConfirm, order.remark, 1);
}
