// The order pane's batches: the batch window's order split into batches sent one after another
// on the pane's timer, each after the previous batch's answer and the chosen interval, at the
// price its rule gives at the moment of sending. A rejection, a lost link, a send that does not
// go out or "取消" ends the plan; no batch is sent twice.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Clock.h"
#include "platform/sys/UiService.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustTexts.h"

namespace {

// Indexed by the plan's priceRule, so the order of the names is fixed: 0 is the fixed price, 1 the
// opposite side of the quote, 2 the last price. StartBatches refuses a rule outside 0 to 2 before
// BatchPlanText indexes here.
constexpr const char* kPriceRuleNames[] = {"固定價格", "買一賣一", "最新價"};

std::string PriceText(float value)
{
    return std::to_string(std::lround(value));
}

}  // namespace

// Fills the batch window's fields from the form and starts a blank plan. The account slot, side,
// open/close and hedge are fixed here, so changing the form afterwards does not redirect the
// batches. The other values reach the plan in StartBatches, once the user has edited them. It must
// not run during an active plan, whose progress the reset would wipe; OnSplitOrder checks that.
void CTrustDlg::TakeBatchOrder()
{
    UpdateData(TRUE);
    m_batchOrder.m_strExchange = m_exchangeCode;
    m_batchOrder.m_strContract = m_contractLabel;
    m_batchOrder.m_strTotalLots = std::to_string(m_reverseLots);
    m_batchOrder.m_strBuySell = GetBuySellText(m_sellFlag);
    m_batchOrder.m_strOpenClose = GetOpenCloseText(m_openClose);
    m_batchOrder.m_strHedge = GetHedgeTextOf("0");
    m_batchOrder.m_strPrice = PriceText(m_price);
    m_batchOrder.m_strTradeCode = m_tradeCode;
    m_batchPlan = {};
    m_batchPlan.slot = m_curAccount;
    m_batchPlan.side = m_sellFlag;
    m_batchPlan.openClose = m_openClose;
    m_batchPlan.hedge = std::max(m_hedgeIndex, 0);
}

// Numbers come from the plan and the side and open/close words from the window's fields, so
// StartBatches has to fill the plan before it asks.
std::string CTrustDlg::BatchPlanText() const
{
    const tagBATCH_PLAN& plan = m_batchPlan;
    return "合約: " + plan.label + "\n買賣: " + m_batchOrder.m_strBuySell + "  開平: " + m_batchOrder.m_strOpenClose +
           "\n總張數: " + std::to_string(plan.totalLots) + "  共 " + std::to_string(plan.BatchCount()) + " 批，每批 " +
           std::to_string(plan.lotsPerBatch) + " 張\n批次間隔: " + std::to_string(plan.intervalSeconds) +
           " 秒  價格: " + kPriceRuleNames[plan.priceRule] + "\n確定分批發送？";
}

// The batch window's OK, its values checked.
void CTrustDlg::StartBatches()
{
    tagBATCH_PLAN& plan = m_batchPlan;
    // A second OK during a running plan is ignored; going on would zero the counters and send the
    // total again.
    if (plan.bActive)
        return;
    if (m_batchOrder.m_nPriceRule < 0 || m_batchOrder.m_nPriceRule > 2) {
        AfxMessageBox("請選擇價格方式", MB_OK | MB_ICONWARNING);
        return;
    }
    plan.jysdm = m_batchOrder.m_strExchange;
    plan.label = m_batchOrder.m_strContract;
    plan.tradeCode = m_batchOrder.m_strTradeCode;
    plan.fixedPrice = m_batchOrder.m_strPrice;
    // Text that is no number gives 0 here and is turned down by the check below.
    plan.totalLots = std::atoi(m_batchOrder.m_strTotalLots.c_str());
    plan.lotsPerBatch = m_batchOrder.m_nLotsPerBatch;
    plan.intervalSeconds = m_batchOrder.m_nIntervalSeconds;
    plan.priceRule = m_batchOrder.m_nPriceRule;
    // Zeroed here as well as in TakeBatchOrder, so that the same window can start another plan
    // after one has ended.
    plan.sentLots = plan.sent = plan.accepted = 0;
    if (plan.label.empty() || plan.totalLots <= 0) {
        AfxMessageBox("總張數必須大於0", MB_OK | MB_ICONWARNING);
        return;
    }
    m_batchOrder.m_strBatchCount = "共 " + std::to_string(plan.BatchCount()) + " 批";
    // The plan is still inactive at this point, so a "no" leaves nothing to undo.
    if (AfxMessageBox(BatchPlanText().c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    plan.bActive = true;
    plan.bWaiting = false;
    // Due at once: the countdown starts at 0 and the first batch goes out below without waiting
    // for a timer tick.
    plan.nextSend = Time32Now();
    m_batchOrder.m_strLog.clear();
    ShowBatchProgress("開始分批發送");
    SendNextBatch();
    // The first send may already have ended the plan, for want of a link or a price. Starting the
    // timer regardless would leave it ticking for a plan that StopBatches has closed.
    if (plan.bActive)
        SetTimer(TIMER_TRUST_BATCH, kBatchMs, nullptr);
}

// The common end of a plan, used for completion as well as for failures. A call without an active
// plan does nothing, so the first reason is the one that stays in the log.
void CTrustDlg::StopBatches(const std::string& reason)
{
    if (!m_batchPlan.bActive)
        return;
    m_batchPlan.bActive = false;
    m_batchPlan.bWaiting = false;
    KillTimer(TIMER_TRUST_BATCH);
    ShowBatchProgress("停止: " + reason);
}

void CTrustDlg::OnBatchTimer()
{
    const tagBATCH_PLAN& plan = m_batchPlan;
    // While a batch is unanswered the ticks pass by, which keeps at most one batch of the plan
    // outstanding.
    if (!plan.bActive || plan.bWaiting)
        return;
    if (Time32Now() < plan.nextSend) {
        // An empty line refreshes the countdown without adding to the log.
        ShowBatchProgress("");
        return;
    }
    SendNextBatch();
}

// Gives the price text for the batch about to go, read at the time of the call. An empty result
// means there is no usable price, and SendNextBatch then stops the plan.
std::string CTrustDlg::BatchPrice() const
{
    const tagBATCH_PLAN& plan = m_batchPlan;
    if (plan.priceRule == 0)
        return plan.fixedPrice;
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const StkHandle stk = data != nullptr ? CTrustData::FindQuoteSecurity(data->GetQuoteLabel(plan.label)) : StkHandle();
    if (!stk)
        return {};
    const tagSTK_REPORT report = stk->CopyReport();
    // With side 0 (buy) the batch takes the first sell price, otherwise the first buy price. At
    // 17250 bid and 17251 asked, a buying batch is priced 17251 and a selling one 17250.
    const float price = plan.priceRule == 2 ? report.fLast : plan.side == 0 ? report.fSellPrice[0] : report.fBuyPrice[0];
    return price > 0 ? PriceText(price) : std::string();
}

void CTrustDlg::SendNextBatch()
{
    tagBATCH_PLAN& plan = m_batchPlan;
    COrderSocket* link = GetOrderLink(plan.slot);
    // Any result but 1 ends the plan for good; it does not resume when the link returns.
    if (link == nullptr || CheckOrderLink(plan.slot, false) != 1) {
        StopBatches("連線中斷");
        return;
    }
    const std::string price = BatchPrice();
    // Also catches a fixed price, which BatchPrice hands on as typed: "abc" converts to 0 and
    // stops the plan.
    if (price.empty() || std::atof(price.c_str()) <= 0) {
        StopBatches("無有效價格");
        return;
    }
    // Read once, before the counters move, so that the lots sent, counted and logged are the same
    // number.
    const int lots = plan.NextLots();
    const int result = link->SendOrder(plan.jysdm, plan.label, std::to_string(plan.side), std::to_string(plan.openClose),
                                       std::to_string(plan.hedge), std::to_string(lots), price, plan.tradeCode, "", "",
                                       false, "分批", 1);
    // Counted as sent whatever the result: a batch that may have gone out is never sent again.
    plan.sentLots += lots;
    ++plan.sent;
    if (result <= 0) {
        StopBatches("第" + std::to_string(plan.sent) + "批發送失敗");
        return;
    }
    plan.bWaiting = true;
    // Kept to recognise the answer in OnBatchAnswer. It has to be read before another order goes
    // out on this link.
    plan.serial = link->GetLastOrderSerial();
    ShowBatchProgress("第" + std::to_string(plan.sent) + "批 " + std::to_string(lots) + "張 價格" + price + " 已發送");
}

// Returns true when the answer belongs to the outstanding batch. Slot and serial must both match,
// so answers to other orders leave the plan untouched and return false.
bool CTrustDlg::OnBatchAnswer(int nSlot, std::uint16_t serial, bool bSuccess, const std::string& error)
{
    tagBATCH_PLAN& plan = m_batchPlan;
    if (!plan.bActive || !plan.bWaiting || nSlot != plan.slot || serial != plan.serial)
        return false;
    plan.bWaiting = false;
    if (!bSuccess) {
        StopBatches("第" + std::to_string(plan.sent) + "批被拒絕 " + error);
        return true;
    }
    ++plan.accepted;
    // The interval runs from the answer, not from the sending: answered at second 100 with an
    // interval of 5, the next batch is due at 105.
    plan.nextSend = Time32Now() + plan.intervalSeconds;
    if (plan.IsDone()) {
        StopBatches("全部發送完畢");
        return true;
    }
    ShowBatchProgress("第" + std::to_string(plan.sent) + "批成功");
    return true;
}

void CTrustDlg::ShowBatchProgress(const std::string& logLine)
{
    const tagBATCH_PLAN& plan = m_batchPlan;
    m_batchOrder.m_strSent = std::to_string(plan.sent);
    m_batchOrder.m_strAccepted = std::to_string(plan.accepted);
    // There is no next time while a batch is unanswered or the plan has stopped, so 0 is shown; an
    // overdue time is also shown as 0.
    const time32_t left = plan.bActive && !plan.bWaiting ? plan.nextSend - Time32Now() : 0;
    m_batchOrder.m_strNextIn = std::to_string(left > 0 ? left : 0);
    if (!logLine.empty())
        m_batchOrder.m_strLog += logLine + "\r\n";
    // The fields above are updated even without a window, so the log and the counts are complete
    // whether or not it exists.
    if (m_batchOrder.GetSafeHwnd() == nullptr)
        return;
    m_batchOrder.SetDlgItemText(IDC_BATCH_SENT, m_batchOrder.m_strSent.c_str());
    m_batchOrder.SetDlgItemText(IDC_BATCH_ACCEPTED, m_batchOrder.m_strAccepted.c_str());
    m_batchOrder.SetDlgItemText(IDC_BATCH_NEXT, m_batchOrder.m_strNextIn.c_str());
    m_batchOrder.SetDlgItemText(IDC_BATCH_COUNT, m_batchOrder.m_strBatchCount.c_str());
    m_batchOrder.SetDlgItemText(IDC_BATCH_LOG, m_batchOrder.m_strLog.c_str());
}
