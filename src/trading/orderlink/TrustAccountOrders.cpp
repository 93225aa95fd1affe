// The account's side of the orders answers and pushes: the day's orders, the place-order and
// cancel answers, order-state answers, order and fill pushes, and a lost link's pending orders.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/MsgBar.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustPaneObserver.h"
#include "trading/orderlink/TrustTexts.h"
#include "trading/orderlink/WtcjObserver.h"

namespace {

// Null while no trading data is installed; the callers below test for that before they use it.
CTrustData* Data()
{
    return CProgramObject<CTrustData>::Get();
}

void RefreshOrderList()
{
    if (CTrustData* data = Data(); data != nullptr && data->GetOrdersPane() != nullptr)
        data->GetOrdersPane()->RefreshOrderList();
}

void RefreshFillList()
{
    if (CTrustData* data = Data(); data != nullptr && data->GetOrdersPane() != nullptr)
        data->GetOrdersPane()->RefreshFillList();
}

char FirstChar(const std::string& text)
{
    // Codes are held as one character. An empty text becomes 0, a state that FileByState treats as
    // finished.
    return text.empty() ? 0 : text[0];
}

std::string Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

// The slot's connection, when it is up (a down one starts to reconnect).
COrderSocket* ConnectedLink(int nSlot)
{
    return CheckOrderLink(nSlot, true) == 1 ? GetOrderLink(nSlot) : nullptr;
}

void QueryMaxCloseAndFunds(int nSlot, const std::string& label, const std::string& jysdm, const std::string& bs)
{
    // With the link down neither question is sent, and nothing here repeats them later.
    if (COrderSocket* link = ConnectedLink(nSlot)) {
        link->QueryMaxClose({label, jysdm, bs, "0", " "});
        link->QueryFunds();
    }
}

CWtInfo ReadOrderItem(const CAdvMarkupMSXML& item)
{
    CWtInfo order;
    order.BSName = item.GetChildText("BSName");
    order.Cjjg = item.GetChildText("Cjjg");
    order.Cjsl = item.GetChildText("Cjsl");
    order.Htxh = item.GetChildText("Htxh");
    order.Jybm = item.GetChildText("Jybm");
    order.Jysdm = item.GetChildText("Jysdm");
    order.Label = item.GetChildText("Label");
    order.OpenCloseName = item.GetChildText("OpenCloseName");
    order.StatName = item.GetChildText("StatName");
    order.SysNo = item.GetChildText("SysNo");
    order.TouBaoName = item.GetChildText("TouBaoName");
    order.Wtjg = item.GetChildText("Wtjg");
    order.Wtsl = item.GetChildText("Wtsl");
    order.Name = item.GetChildText("Name");
    order.Jysmc = item.GetChildText("Jysmc");
    order.WtTime = item.GetChildText("WtTime");
    order.XW = item.GetChildText("XW");
    order.SendTime = item.GetChildText("SendTime");
    order.DelTime = item.GetChildText("DelTime");
    order.Stat = FirstChar(item.GetChildText("Stat"));
    order.BS = FirstChar(item.GetChildText("BS"));
    // Code 3 is folded into 2, so the record holds one code for both, while OpenCloseName keeps
    // the text the server sent.
    std::string openClose = item.GetChildText("OpenClose");
    if (openClose == "3")
        openClose = "2";
    order.OpenClose = FirstChar(openClose);
    order.TouBao = FirstChar(item.GetChildText("TouBao"));
    return order;
}

// The order's average fill price with the push's lots; a sum of 0 lots keeps the old price.
void AddPushedLots(CWtInfo& order, const CAdvMarkupMSXML& push)
{
    // With 2 lots held at 100, a push of 3 lots at 110 gives 5 lots at (200 + 330) / 5 = 106. The
    // old lots and price are parsed before Cjsl is overwritten, because the old lots weigh the old
    // price. An order without fills parses as 0 lots and so takes the push's price.
    const long long oldLots = std::atoi(order.Cjsl.c_str());
    const long long newLots = push.GetChildInt("Cjsl");
    const double oldPrice = std::atof(order.Cjjg.c_str());
    const double newPrice = push.GetChildFloat("Cjjg");
    const long long lots = oldLots + newLots;
    order.Cjsl = std::to_string(lots);
    if (lots != 0)
        order.Cjjg = FormatDoubleDec((oldLots * oldPrice + newLots * newPrice) / static_cast<double>(lots), 2);
}

CCjInfo ReadFillPush(const CAdvMarkupMSXML& push)
{
    CCjInfo fill;
    fill.BSName = GetBuySellTextOf(push.GetChildText("BS"));
    fill.Cjjg = push.GetChildText("Cjjg");
    fill.CjNo = push.GetChildText("CjNo");
    fill.Cjsl = push.GetChildText("Cjsl");
    fill.CjTime = push.GetChildText("CjTime");
    fill.Htxh = push.GetChildText("Htxh");
    fill.Jybm = push.GetChildText("Jybm");
    fill.Label = push.GetChildText("Label");
    fill.SysNo = push.GetChildText("SysNo");
    // The exchange code is looked up in the contract list by Label, which must be set by now, and
    // not read from the push. It stays empty for a code that is not listed.
    if (const CTrustData* data = Data())
        fill.Jysdm = data->GetContractExchange(fill.Label);
    fill.OpenCloseName = GetOpenCloseTextOf(push.GetChildText("OpenClose"));
    fill.TouBaoName = GetHedgeTextOf(push.GetChildText("TouBao") == "1" ? "0" : "1");
    fill.Day = Today();
    return fill;
}

// The side that would close an opening fill; a closing fill's own side.
std::string MaxCloseSide(const CAdvMarkupMSXML& push)
{
    const std::string bs = push.GetChildText("BS");
    // An opening fill with BS 0 asks about side 1, and one with BS 1 about side 0; a closing fill
    // with BS 0 keeps 0.
    if (push.GetChildText("OpenClose") != "0")
        return bs;
    return bs == "0" ? "1" : "0";
}

template <typename T>
bool Take(std::vector<T*>& list, T* item)
{
    // Matches by address, not by order number, and removes only the pointer; the order itself
    // lives on in orders. The result lets a caller move an order to another list only if it was in
    // this one.
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

std::string OrderLine(const CWtInfo& order)
{
    return "label=" + order.Label + ",bs=" + order.BSName + ",kp=" + order.OpenCloseName + ",wtsl=" + order.Wtsl +
           ",wtjg=" + order.Wtjg;
}

}  // namespace

// Gives the first record with that order number, or null. The record stays owned by orders, so the
// pointer must not be kept across a ClearOrders.
CWtInfo* CTrustAccount::FindOrderRecord(const std::string& htxh) const
{
    const auto it = std::find_if(orders.begin(), orders.end(),
                                 [&](const std::unique_ptr<CWtInfo>& order) { return order->Htxh == htxh; });
    return it == orders.end() ? nullptr : it->get();
}

void CTrustAccount::FileByState(CWtInfo& order)
{
    // States a and p are the working ones and all others are done. An order is added to one list
    // only after it was taken from the other, so a repeated state adds no second entry, and an
    // order that is in neither list stays out of both.
    if (order.Stat == 'a' || order.Stat == 'p') {
        if (Take(doneOrders, &order))
            workingOrders.push_back(&order);
    } else if (Take(workingOrders, &order)) {
        doneOrders.push_back(&order);
    }
}

void CTrustAccount::OnOrders(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    if (answer.GetChildText("bSuccess") != "Y")
        return;
    // Cleared only once the answer is known to be a success, so a refused one leaves the earlier
    // orders in place. A successful answer without rows adds nothing after this.
    ClearOrders();
    // The first row is read before NextItem is called, so IntoTable has to leave the answer
    // standing on it.
    if (answer.IntoTable()) {
        do
            AddOrder(ReadOrderItem(answer));
        while (answer.NextItem());
    }
    RefreshOrderList();
}

void CTrustAccount::OnOrderState(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    const std::string htxh = answer.GetChildText("Htxh");
    const std::string state = answer.GetChildText("Stat");
    for (auto& order : orders) {
        if (order->Htxh != htxh)
            continue;
        // An empty state keeps the code already held, and the text is then rebuilt from whichever
        // code stands.
        if (!state.empty())
            order->Stat = state[0];
        order->StatName = GetOrderStateText(order->Stat);
    }
    RefreshOrderList();
}

void CTrustAccount::OnOrderPlaced(bool bSuccess, const std::string& serial, const std::string& htxh,
                                  const std::string& xw)
{
    if (pendingOrders.empty())
        return;
    // Answers are paired with orders by sequence: the front entry is the one awaited. It is copied
    // because the erase below destroys the entry, while its fields are still needed for the report
    // or the new record.
    CWtInfo order = pendingOrders.front();
    // The answered serial is cut to 16 bits before the comparison, so 65537 is compared as 1.
    const auto answered = static_cast<std::uint16_t>(std::strtoul(serial.c_str(), nullptr, 10));
    if (order.serial != answered) {
        // A serial other than the front one's means the pairing is lost, and no later answer could
        // be matched with certainty. All pending entries are dropped and today's orders are
        // queried instead, so the server's list decides what was placed.
        pendingOrders.clear();
        if (COrderSocket* link = GetOrderLink(slot))
            link->QueryOrders(Today(), Today());
        return;
    }
    pendingOrders.erase(pendingOrders.begin());
    // A refused order has already left the pending list, so it is only reported and never becomes
    // a record.
    if (!bSuccess) {
        CMsgBar::Report(OrderLine(order));
        return;
    }
    // The order number arrives with this answer. It must be in the record before AddOrder, since
    // pushes and cancel answers find their order by it.
    order.Htxh = htxh;
    order.XW = xw;
    AddOrder(order);
    RefreshOrderList();
}

void CTrustAccount::OnCancelAnswer(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    if (answer.GetChildText("bSuccess") == "Y") {
        if (CWtInfo* order = FindOrderRecord(answer.GetChildText("Htxh"))) {
            order->StatName = "等待撤除";
            // State f is neither a nor p, so the order moves to the done list here just as
            // FileByState would move it. A later order push overwrites both the code and the text.
            order->Stat = 'f';
            if (Take(workingOrders, order))
                doneOrders.push_back(order);
        }
    }
    RefreshOrderList();
}

void CTrustAccount::OnOrderPush(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    if (CWtInfo* order = FindOrderRecord(answer.GetChildText("Htxh"))) {
        // An order push carries the order's own figures, so lots and price are replaced here,
        // whereas OnFillPush adds its lots to those held. FileByState comes last because it goes
        // by the new Stat.
        order->Stat = FirstChar(answer.GetChildText("Stat"));
        order->StatName = GetOrderStateText(order->Stat);
        order->Cjsl = answer.GetChildText("Cjsl");
        order->Cjjg = answer.GetChildText("Cjjg");
        order->WtTime = answer.GetChildText("WtTime");
        order->SendTime = answer.GetChildText("SendTime");
        order->DelTime = answer.GetChildText("DelTime");
        order->SysNo = answer.GetChildText("SysNo");
        FileByState(*order);
    }
    RefreshOrderList();
    // Asked for each push whose OpenClose is not 0, even if no record matched the order number.
    if (answer.GetChildText("OpenClose") != "0")
        QueryMaxCloseAndFunds(slot, answer.GetChildText("Label"), answer.GetChildText("Jysdm"),
                              answer.GetChildText("BS"));
}

void CTrustAccount::OnFillPush(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    const CCjInfo fill = ReadFillPush(answer);
    // Decided before AddFill runs, so the new fill is compared only with those already held and
    // cannot match itself.
    const bool bRepeated = std::any_of(fills.begin(), fills.end(),
                                       [&](const std::unique_ptr<CCjInfo>& held) { return held->CjNo == fill.CjNo; });
    // A repeated fill number counts as no order found, so its lots are not added again: 2 lots
    // pushed twice stay 2.
    if (CWtInfo* order = bRepeated ? nullptr : FindOrderRecord(fill.Htxh)) {
        AddPushedLots(*order, answer);
        order->StatName = GetOrderStateTextOf(answer.GetChildText("Stat"));
        order->Stat = FirstChar(answer.GetChildText("Stat"));
        FileByState(*order);
    }
    const CTrustData* data = Data();
    if (!bRepeated && data != nullptr && data->GetPane() != nullptr)
        data->GetPane()->OnFillNotify(slot, fill.Cjsl, fill.Htxh);
    AddFill(fill);
    // Told after AddFill and after the order's update, so a listener that looks at the account
    // sees the state with this fill in it.
    if (!bRepeated && data != nullptr)
        data->NotifyFill(slot, fill.Htxh);
    // A repeated fill still reaches AddFill and the day's store; what it skips is the added lots
    // and the two notices.
    if (CTCManager* manager = CProgramObject<CTCManager>::Get())
        manager->SaveTodayFill(companyID, clientID, fill);
    RefreshFillList();
    RefreshOrderList();
    QueryMaxCloseAndFunds(slot, fill.Label, fill.Jysdm, MaxCloseSide(answer));
}

void CTrustAccount::OnLinkLost()
{
    // Each order still without an answer is reported before the list is emptied. An answer that
    // comes afterwards finds no pending entry, and OnOrderPlaced ignores it.
    for (const CWtInfo& order : pendingOrders)
        CMsgBar::Report("委託結果不明，將重新查詢委託: " + OrderLine(order));
    pendingOrders.clear();
}
