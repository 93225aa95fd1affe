// The account's side of the order server's answers: positions, closable lots, funds, funds in
// and out, trading codes, the login answer and the connection-key push.
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustHisObserver.h"
#include "trading/orderlink/TrustLoginObserver.h"
#include "trading/orderlink/TrustPaneObserver.h"

namespace {

constexpr const char* kAvailablePrefix = "可用:";

bool Succeeded(const CAdvMarkupMSXML& answer)
{
    return answer.GetChildText("bSuccess") == "Y";
}

CTrustPaneObserver* Pane()
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetPane() : nullptr;
}

}  // namespace

void CTrustAccount::OnPositions(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    positionsReceived = true;
    for (auto& position : positions)
        position->buySeen = position->sellSeen = false;
    int nItems = 0;
    bool bTotals = false;
    if (answer.IntoTable()) {
        do {
            bTotals |= answer.GetChildText("Jysdm").empty() && answer.GetChildText("Label").empty();
            ReadPositionItem(answer);
            ++nItems;
        } while (answer.NextItem());
    }
    DropUnseenPositions();
    if (!bTotals)
        EnsureTotalsRow();
    if (CTrustPaneObserver* pane = Pane()) {
        pane->SetPositionCount(static_cast<int>(positions.size()));
        pane->RedrawPositions(0, nItems);
    }
}

void CTrustAccount::ReadPositionItem(const CAdvMarkupMSXML& item)
{
    const std::string jysdm = item.GetChildText("Jysdm");
    const std::string label = item.GetChildText("Label");
    CKeepingInfo* position = FindPosition(jysdm, label);
    if (position == nullptr) {
        CKeepingInfo fresh;
        fresh.Jysdm = jysdm;
        fresh.Label = label;
        AddPosition(fresh);
        position = FindPosition(jysdm, label);
    }
    CKeepingInfo& p = *position;
    const int previousBuy = p.BuyPos, previousSell = p.SellPos;
    const int bs = item.GetChildInt("BS");
    if (bs == 0 || (bs == 1 && !p.buySeen)) {
        p.BuyPos = item.GetChildInt("BuyPos");
        p.TodayBuyPos = item.GetChildInt("TodayBuyPos");
        p.BuyDNL = item.GetChildFloat("BuyDNL");
        p.BuyJunJia = item.GetChildFloat("BuyJunJia");
        if (p.buyClosableUnknown) {
            p.buyClosableUnknown = false;
            p.buyClosable = p.BuyPos;
            p.buyClosableToday = p.TodayBuyPos;
        }
    }
    if (bs == 0 || (bs == 2 && !p.sellSeen)) {
        p.SellPos = item.GetChildInt("SellPos");
        p.SellDNL = item.GetChildFloat("SellDNL");
        p.SellJunJia = item.GetChildFloat("SellJunJia");
        p.TodaySellPos = item.GetChildInt("TodaySellPos");
        if (p.sellClosableUnknown) {
            p.sellClosableUnknown = false;
            p.sellClosable = p.SellPos;
            p.sellClosableToday = p.TodaySellPos;
        }
    }
    p.TouBao = item.GetChildInt("TouBao");
    p.Jybm = item.GetChildText("Jybm");
    p.Jysmc = item.GetChildText("Jysmc");
    p.TouBaoName = item.GetChildText("TouBaoName");
    p.ZXJ = item.GetChildFloat("ZXJ");
    p.DNL = item.GetChildFloat("DNL");
    p.buySeen |= bs == 0 || bs == 1;
    p.sellSeen |= bs == 0 || bs == 2;
    const bool changed = (p.BuyPos != previousBuy && p.buySeen) || (p.SellPos != previousSell && p.sellSeen);
    if (changed && !p.Label.empty())
        RecordPosition(p);
}

void CTrustAccount::DropUnseenPositions()
{
    for (auto it = positions.begin(); it != positions.end();) {
        CKeepingInfo& p = **it;
        if (!p.buySeen)
            p.BuyPos = 0;
        if (!p.sellSeen)
            p.SellPos = 0;
        if (p.buySeen || p.sellSeen) {
            ++it;
            continue;
        }
        if (!p.Label.empty())
            RecordPosition(p);
        it = positions.erase(it);
    }
}

// The server sent no totals item: the account's own one keeps the totals rule.
void CTrustAccount::EnsureTotalsRow()
{
    if (positions.empty() || !positions.back()->IsTotalsRow()) {
        CKeepingInfo totals;
        totals.buySeen = totals.sellSeen = true;
        AddPosition(totals);
    }
    UpdateTotalsRow();
}

// Only over a real totals row: positions loaded from tc.db end without one.
void CTrustAccount::UpdateTotalsRow()
{
    if (positions.empty() || !positions.back()->IsTotalsRow())
        return;
    CKeepingInfo& totals = *positions.back();
    totals.BuyPos = totals.SellPos = totals.TodayBuyPos = totals.TodaySellPos = 0;
    for (auto it = positions.begin(); it + 1 != positions.end(); ++it) {
        totals.BuyPos += (*it)->BuyPos;
        totals.SellPos += (*it)->SellPos;
        totals.TodayBuyPos += (*it)->TodayBuyPos;
        totals.TodaySellPos += (*it)->TodaySellPos;
    }
}

void CTrustAccount::RecordPosition(const CKeepingInfo& position) const
{
    if (CTCManager* manager = CProgramObject<CTCManager>::Get())
        manager->AddKeepingHis(companyID, clientID, position);
}

void CTrustAccount::OnMaxClose(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    if (!answer.IntoTable())
        return;
    const std::string label = answer.GetChildText("Label");
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    CKeepingInfo* position = FindPosition(data != nullptr ? data->GetContractExchange(label) : "", label);
    if (position == nullptr) {
        if (CheckOrderLink(slot, true) == 1)
            GetOrderLink(slot)->QueryPositions();
        return;
    }
    const std::string bs = answer.GetChildText("BS");
    const int closable = answer.GetChildInt("KePing");
    const int closableToday = answer.GetChildInt("KePingJin");
    CKeepingInfo& p = *position;
    bool changed = false;
    const auto raise = [&changed](int& lots, int floor) {
        if (lots < floor) {
            lots = floor;
            changed = true;
        }
    };
    if (bs == "0") {
        p.sellClosableUnknown = false;
        p.sellClosable = closable;
        p.sellClosableToday = closableToday;
        raise(p.SellPos, closable);
        raise(p.TodaySellPos, closableToday);
    } else if (bs == "1") {
        p.buyClosableUnknown = false;
        p.buyClosable = closable;
        p.buyClosableToday = closableToday;
        raise(p.BuyPos, closable);
        raise(p.TodayBuyPos, closableToday);
    }
    if (changed)
        RecordPosition(p);
    UpdateTotalsRow();
    if (CTrustPaneObserver* pane = Pane())
        pane->RedrawPositions(0, static_cast<int>(positions.size()));
}

// The label shows the whole units of the available funds, a negative figure with its sign.
void CTrustAccount::OnFunds(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    CTrustPaneObserver* pane = Pane();
    if (!Succeeded(answer)) {
        if (pane != nullptr)
            pane->SetCaption(answer.GetChildText("errorMsg"));
        return;
    }
    const struct {
        const char* name;
        double CFundInfo::*field;
    } kFields[] = {{"Ye", &CFundInfo::Ye},
                   {"BuyDongJie", &CFundInfo::BuyDongJie},
                   {"SellDongJie", &CFundInfo::SellDongJie},
                   {"BuyBzj", &CFundInfo::BuyBzj},
                   {"SellBzj", &CFundInfo::SellBzj},
                   {"Payoff", &CFundInfo::Payoff},
                   {"Lose", &CFundInfo::Lose},
                   {"Kys", &CFundInfo::Kys},
                   {"Dnl", &CFundInfo::Dnl},
                   {"Dnr", &CFundInfo::Dnr},
                   {"PingCangYingKui", &CFundInfo::PingCangYingKui},
                   {"FuDongYingKui", &CFundInfo::FuDongYingKui},
                   {"TotalBzj", &CFundInfo::TotalBzj}};
    for (const auto& f : kFields)
        funds.*f.field = answer.GetChildFloat(f.name);
    if (pane != nullptr) {
        pane->SetAvailableText(kAvailablePrefix + std::to_string(static_cast<long long>(funds.Kys)));
        pane->RedrawFunds();
    }
}

void CTrustAccount::OnFundFlow(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    CTrustHisObserver* his = data != nullptr ? data->GetHistoryDialog() : nullptr;
    if (!Succeeded(answer)) {
        if (his != nullptr)
            his->PostSysMsg(answer.GetChildText("errorMsg"));
        return;
    }
    fundFlows.clear();
    if (answer.IntoTable()) {
        do {
            fundFlows.push_back({answer.GetChildText("Date"), answer.GetChildText("No"), answer.GetChildText("In"),
                                 answer.GetChildText("Out"), answer.GetChildText("Comment")});
        } while (answer.NextItem());
    }
    if (his != nullptr)
        his->ShowFundFlow();
}

void CTrustAccount::OnTradeCodes(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    if (!Succeeded(answer)) {
        if (CTrustPaneObserver* pane = Pane())
            pane->SetCaption(answer.GetChildText("errorMsg"));
        return;
    }
    tradeCodes.clear();
    if (answer.IntoTable()) {
        do {
            tradeCodes.push_back(answer.GetChildText("Jysdm") + ":" + answer.GetChildText("TradeAccount"));
        } while (answer.NextItem());
    }
}

void CTrustAccount::OnLoginAnswer(CAdvMarkupMSXML& answer)
{
    answer.FindRoot();
    loggedIn = Succeeded(answer);
    if (!loggedIn)
        ClearPassword();
}

void CTrustAccount::OnSessionKey(int nSlot)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    CTrustPaneObserver* pane = data != nullptr ? data->GetPane() : nullptr;
    if (!loggedIn && pane != nullptr && pane->IsPaneVisible() && data->GetLoginDialog() != nullptr)
        data->GetLoginDialog()->ShowLoginDialog();
    if (password.empty())
        return;
    if (COrderSocket* link = GetOrderLink(nSlot))
        link->SetLoginTexts(companyID, clientID, password);
    if (pane != nullptr && nSlot >= 0 && nSlot < CTrustData::kAccountCount)
        pane->PostTrustRelogin(nSlot);
}
