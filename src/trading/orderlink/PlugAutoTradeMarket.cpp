// What the manager reads of the market data for the client: the two forms of a near or next
// month label, the dated contract of a continuous one, prices and the futures' trading hours.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/TradeTime.h"
#include "trading/orderlink/AutoTradeHost.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "trading/orderlink/PlugAutoTrade.h"

namespace {

// The contract's year and month at the end of its name ("2607").
std::string NameMonth(const CStk& stk)
{
    const std::string& name = stk.GetName();
    return name.size() < 4 ? name : name.substr(name.size() - 4);
}

bool IsContinuousCode(const std::string& code)
{
    return code.size() >= 2 && code.back() == '0' && !std::isdigit(static_cast<unsigned char>(code[code.size() - 2]));
}

double QuoteDistance(const tagSTK_REPORT& a, const tagSTK_REPORT& b)
{
    const double high = a.fHigh - b.fHigh;
    const double low = a.fLow - b.fLow;
    const double last = a.fLast - b.fLast;
    return std::sqrt(high * high + low * low + last * last);
}

}  // namespace

std::string PLUG_AUTOTRADE::MapMonthLabel(const std::string& label) const
{
    if (label.empty() || m_nNearMonth < 1 || m_nNearMonth > 12)
        return std::string();
    const char last = label.back();
    const std::string rest = label.substr(0, label.size() - 1);
    const char current = kMonthLetters[m_nNearMonth - 1];
    const char next = kMonthLetters[m_nNearMonth % 12];
    if (last == '1')
        return rest + current;
    if (last == '2')
        return rest + next;
    if (last == current)
        return rest + "1";
    if (last == next)
        return rest + "2";
    return std::string();
}

StkHandle PLUG_AUTOTRADE::ResolveContinuous(const StkHandle& stk) const
{
    CStkData* store = m_pHost ? m_pHost->GetStore() : nullptr;
    if (!stk || !store || !IsContinuousCode(stk->GetCode()))
        return nullptr;
    const CStkMarket* market = store->GetMarket(stk->GetMarketIndex());
    const tagSTK_REPORT& own = stk->GetReport();
    if (!market || own.fPrevClose == 0.0f || own.fOpen == 0.0f)
        return nullptr;
    const std::string product = stk->GetCode().substr(0, stk->GetCode().size() - 1);
    std::tm local{};
    char month[8] = {};
    if (LocalTime32(m_pHost->GetClockTime(), &local))
        std::strftime(month, sizeof month, "%y%m", &local);
    StkHandle best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const StkHandle& other : market->GetStks()) {
        const std::string& code = other->GetCode();
        const tagSTK_REPORT& quote = other->GetReport();
        if (IsContinuousCode(code) || code.size() < 3 || code.substr(0, code.size() - 3) != product ||
            NameMonth(*other) < month || quote.fPrevClose != own.fPrevClose || quote.fOpen != own.fOpen)
            continue;
        const double distance = QuoteDistance(own, quote);
        // Of two equally near ones the earlier month wins.
        if (distance < bestDistance || (distance == bestDistance && best && NameMonth(*other) < NameMonth(*best))) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

std::string PLUG_AUTOTRADE::FormatPrice(const CStk& stk, float price)
{
    const int decimals = stk.GetPriceDecimals();
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals >= 0 ? decimals : 2, static_cast<double>(price));
    return text;
}

// A label of no security gets no answer.
void PLUG_AUTOTRADE::OnPriceQuestion(const COrderClientMessage& message, bool autolist)
{
    CStkData* store = m_pHost ? m_pHost->GetStore() : nullptr;
    const std::string label = message.Get("stkLabel");
    const StkHandle stk = store ? store->FindStk(label, false) : nullptr;
    if (!stk)
        return;
    const std::string price = FormatPrice(*stk, stk->GetReport().fLast);
    Send(autolist ? FormatAutolstPriceAnswer(message.GetAction(), label, price, message.Get("ID"))
                  : FormatCmbPriceAnswer(label, price, message.Get("Info")),
         kToClientCode);
}

int PLUG_AUTOTRADE::SendPriceToOrderClient(const std::string& label, float price)
{
    CStkData* store = m_pHost ? m_pHost->GetStore() : nullptr;
    const StkHandle stk = store ? store->FindStk(label, true) : nullptr;
    if (!stk)
        return -1;
    const CStkMarketBase* market = stk->GetMarket();
    const auto config = market ? market->GetConfig() : nullptr;
    return StartOrderClient(0, FormatSendPrice(config ? config->m_code : std::string(), stk->GetStkLabel(),
                                               stk->FormatPrice(price, 0)));
}

void PLUG_AUTOTRADE::SendTradeTime()
{
    CStkData* store = m_pHost ? m_pHost->GetStore() : nullptr;
    CStkMarket* market = store ? store->FindMarket("TF") : nullptr;
    const StkHandle stk = market ? store->FindStkInMarket("FITX1", market) : nullptr;
    const auto hours = stk ? stk->GetTradeTime() : nullptr;
    if (!hours)
        return;
    const int periods = std::min(TradeSegmentCount(*hours), TradeSegmentCount(*market->GetTradeTime()));
    if (periods < 1)
        return;
    Send(FormatTradeTime(hours->wHhmm[0][0], hours->wHhmm[periods - 1][1]), kToClientCode);
}
