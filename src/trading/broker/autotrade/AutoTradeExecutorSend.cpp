// The executor's lots and sends: opening lots by the record's rule within the two margin
// limits, closing lots split into today's part and the rest, and at most two requests.
#include <cstdio>

#include "trading/broker/autotrade/AutoTradeExecutor.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/VarietyInfo.h"

namespace {

constexpr const char* kSendFault = "委託發送故障，留待下一次發送";

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A limit in units: what the equity's share leaves after the margin held, 0 when negative.
int LimitUnits(unsigned percent, double equity, double held, float leverage, float last)
{
    // With 50 percent of an equity of 1,000,000, 100,000 held, leverage 10 and a last price of
    // 10,000, the limit is (500,000 - 100,000) * 10 / 10,000 = 400 units. With 600,000 held the
    // result would be -100 and becomes 0.
    const int limit = static_cast<int>((percent * equity * 0.01 - held) * leverage / last);
    return limit < 0 ? 0 : limit;
}

// Units shown as lots; a contract without a unit shows them undivided.
std::string ShownLots(int units, int unit)
{
    return std::to_string(unit ? static_cast<unsigned>(units) / static_cast<unsigned>(unit) : static_cast<unsigned>(units));
}

}  // namespace

// Works in units throughout and converts to lots only at the end, so that the amounts of every
// entry type can be compared with the same limits. Relies on Refusal having checked the account,
// the contract, the last price and the margin ratio.
int CAutoTradeExecutor::OpeningLots(tagRUN& run)
{
    const tagAUTOTRADE_ORDER& order = run.order();
    const CFundInfo& funds = run.account->funds;
    const int unit = run.contract->Unit;
    // The inverse of the margin ratio: 0.1 gives a leverage of 10.
    const float leverage = static_cast<float>(1 / run.contract->Touji);
    // Stays -1 for an unknown entry type; the result is then zero or negative and SendWhole
    // refuses it.
    int units = -1;
    switch (order.enterType) {
    case 0:
        units = order.enterFixedVol * unit;
        break;
    case 1:
        // Money times leverage is the value that can be bought: 100,000 at leverage 10 and price
        // 20,000 gives 50 units, or 10 lots of 5. The two ratio cases do the same with a
        // percentage of a fund figure.
        units = static_cast<int>(static_cast<unsigned>(order.enterFixedMoney) * leverage / run.price);
        break;
    case 2:
        units = static_cast<int>(static_cast<unsigned>(order.enterAvailableRatio) * funds.Kys * 0.01 * leverage / run.price);
        break;
    case 3:
        units = static_cast<int>(static_cast<unsigned>(order.enterTotalRatio) * funds.Dnl * 0.01 * leverage / run.price);
        break;
    default:
        break;
    }
    float held = 0;
    // Margin tied up on the order's own side, valued at the last price: 4 lots of 5 units at
    // 20,000 with leverage 10 hold 40,000.
    if (run.position)
        held = (order.bs == 0 ? run.position->BuyPos : run.position->SellPos) * run.last * unit / leverage;
    // The two limits apply only to orders that did not come from an indicator. The first counts
    // the margin of this contract and side, the second that of the whole account; each can only
    // lower the units, so the tighter one decides.
    if (order.fromIndicator == 0) {
        const unsigned maxOPI = static_cast<unsigned>(order.maxOPI);
        const int contractLimit = LimitUnits(maxOPI, funds.Dnl, held, leverage, run.last);
        if (units > contractLimit) {
            run.message += "本自動委託由於品種持倉比例限制，委託數量改為：" + ShownLots(contractLimit, unit) + "張";
            m_pane.AddMessage(run.message, false);
            run.message = "計算公式:(總權益" + Fixed(funds.Dnl, 0) + "*限制比例" + Fixed(maxOPI * 0.01, 2) +
                          "- 已持倉保證金" + Fixed(held, 2) + ")*槓桿值" + Fixed(leverage, 2) + "/最新價格" +
                          Fixed(run.last, 2) + "/每張噸數" + std::to_string(unit);
            m_pane.AddMessage(run.message, true);
            units = contractLimit;
        }
        const int totalLimit =
            LimitUnits(static_cast<unsigned>(order.maxOPITotal), funds.Dnl, funds.TotalBzj, leverage, run.last);
        if (units > totalLimit) {
            run.message += "本自動委託由於總持倉比例限制，委託數量改為：" + ShownLots(totalLimit, unit) + "張";
            m_pane.AddMessage(run.message, true);
            units = totalLimit;
        }
    }
    // Part lots are cut off: 12 units at 5 a lot give 2 lots. A contract without a unit returns
    // the units as they are, which avoids dividing by zero.
    return unit ? units / unit : units;
}

int CAutoTradeExecutor::ClosingLots(const tagRUN& run) const
{
    const tagAUTOTRADE_ORDER& order = run.order();
    // Must precede the use of the position, and gives SendWhole a count it refuses when the record
    // is neither kind of close.
    if (order.openClose != 1 && order.openClose != 2)
        return -1;
    const int closable = order.bs == 0 ? run.position->sellClosable : run.position->buyClosable;
    switch (order.exitType) {
    case 0:
        return closable;
    case 1:
        // Rounded down: half of 7 closable lots is 3, and half of a single lot is 0, which
        // SendWhole refuses.
        return static_cast<int>(closable * order.exitRatio * 0.01);
    case 2:
        return order.exitFixedVol;
    default:
        return -1;
    }
}

// Makes one request and settles the two final answers itself: a sent order is logged and marked
// pending, and one the user declined has its trade removed. A 0 has no effect here; the caller
// decides what to requeue.
int CAutoTradeExecutor::Send(tagRUN& run, int lots, const char* openClose)
{
    const tagAUTOTRADE_ORDER& order = run.order();
    const bool indicator = order.fromIndicator == 1;
    tagAUTOTRADE_SEND request;
    request.jysdm = run.jysdm;
    request.label = run.label;
    request.bs = std::to_string(order.bs);
    request.openClose = openClose;
    request.lots = std::to_string(lots);
    // The request carries the price without decimals, 18250.4 as "18250", while the log row keeps
    // the unrounded value.
    request.price = Fixed(run.price, 0);
    // An indicator order skips the confirmation only if the setting allows it and the record does
    // not ask for one; for other orders the record alone decides.
    request.bConfirm = indicator ? (!m_pane.GetOrderSettings().FncSendWithoutConfirm || order.confirm) : order.confirm != 0;
    request.remark = indicator ? "指標發出的交易指令" : "預警發出的交易指令";
    const int result = m_pane.SendOrder(run.slot, request);
    if (result > 0) {
        Log(run, lots, run.price, result, "");
        m_pane.SetAutoOrderPending(order.tradeId);
    } else if (result == -1) {
        RemoveTrade(order.tradeId);
    }
    return result;
}

void CAutoTradeExecutor::SendWhole(tagRUN& run, int lots)
{
    const bool opening = run.order().openClose == 0;
    if (lots <= 0) {
        Refuse(run, std::string(opening ? "開倉" : "平今") + "指令被忽略:委託數量為零", EReport::kLine);
        return;
    }
    // The record is requeued unchanged, so the next run works out price and lots afresh from the
    // data of that moment.
    if (Send(run, lots, opening ? "0" : "2") == 0)
        Requeue(run);
}

void CAutoTradeExecutor::SendSplit(tagRUN& run, int today, int rest)
{
    // Skipped when nothing is closable today; the whole amount then goes out as the rest.
    if (today > 0) {
        const int result = Send(run, today, "2");
        if (result == 0) {
            Requeue(run);
            m_pane.AddMessage(run.message + kSendFault, false);
        }
        // The rest is not tried after a failed or declined first part. After a 0 the requeued
        // record still covers both parts; after a decline nothing is requeued.
        if (result <= 0)
            return;
    }
    if (Send(run, rest, "1") == 0) {
        // Today's part is already sent, so the record is rewritten to a fixed volume before it is
        // requeued. Of 5 lots split 3 and 2, the retry asks for 2; with the old exit rule it would
        // work out the amount again from the position.
        run.order().exitType = 2;
        run.order().exitFixedVol = rest;
        Requeue(run);
        m_pane.AddMessage(run.message + kSendFault, false);
    }
}
