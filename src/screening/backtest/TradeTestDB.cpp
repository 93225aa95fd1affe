/*
 * Keeps a simulated margin account for orders issued during a back-test. Begin sets the equity and
 * the working history, and AddOrder then books on that history's last bar until End lets go of the
 * histories. An order passes through MatchPendingOrders, which may give it an earlier price, then
 * through BookClose or BookOpen, which change the position, and is recorded only if it was booked
 * and matched nothing. Opening leaves the equity alone and ties up margin, which GetAvailable
 * works out afresh from the positions; closing moves the realised profit into the equity.
 */
#include "screening/backtest/TradeTestDB.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <climits>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "screening/backtest/BackTestOptions.h"
#include "trading/orderlink/TrustData.h"

namespace {

// The smallest positive normal float; comparing with it turns away zero and negative prices or
// rates before BookOpen divides by them.
constexpr float kNoValue = FLT_MIN;

// Rounds down through a 64-bit product, so a large holding times the percentage does not overflow
// an int: 33 percent of 10 contracts is 3.
int PercentOf(int whole, int percent)
{
    return static_cast<int>(static_cast<long long>(whole) * percent / 100);
}

}  // namespace

void CTradeTestDB::Begin(float capital, const StkHandle& stk, CStkHisData* hisData)
{
    m_fEquity = capital;
    m_pStk = stk;
    m_pHisData = hisData;
    // An existing record keeps its contracts but values them with this run's history.
    m_positions[stk->GetStkLabel()].pHisData = hisData;
    m_nPendingStart = 0;
}

// Contracts and average prices stay; a position without a history is left out by GetAvailable.
// AddOrder books nothing until the next Begin.
void CTradeTestDB::End()
{
    for (auto& [label, position] : m_positions) {
        position.pHisData = nullptr;
        position.pOwnedHisData.reset();
    }
    m_pHisData = nullptr;
}

const CTradeTestDB::tagPOSITION* CTradeTestDB::FindPosition(const std::string& label) const
{
    const auto found = m_positions.find(label);
    return found != m_positions.end() ? &found->second : nullptr;
}

bool CTradeTestDB::AddOrder(const StkHandle& stk, time32_t, int sell, int close, double price, int quantity, int percent)
{
    if (quantity < 1 || !stk || m_pHisData == nullptr || m_pHisData->IsEmpty()) return false;
    const CVarietyInfo* contract = CTrustData::FindInstalledContract(stk->GetCode());
    if (contract == nullptr) {
        AfxMessageBox(kNoContractText);
        return false;
    }
    const int bar = m_pHisData->GetCount() - 1;
    const std::string label = stk->GetStkLabel();
    // This runs before booking because a matching order's price must replace the given one first.
    // The index is used at once, before anything is inserted.
    const int repeat = MatchPendingOrders(label, bar, sell, close);
    if (repeat >= 0) price = m_aOrders[static_cast<size_t>(repeat)].dPrice;
    // Both booking methods take the quantity by reference and turn a percentage into contracts, so
    // the order recorded below holds the contracts actually booked.
    const bool booked = close != 0 ? BookClose(label, *contract, sell, price, quantity, percent)
                                   : BookOpen(stk, *contract, bar, sell, price, quantity, percent);
    if (!booked || repeat >= 0) return booked;
    // After the bar's earlier orders, so that the next one of the bar still finds them.
    size_t at = static_cast<size_t>(m_nPendingStart);
    while (at < m_aOrders.size() && m_aOrders[at].nBar == bar)
        ++at;
    m_aOrders.insert(m_aOrders.begin() + static_cast<std::ptrdiff_t>(at),
                     tagORDER{label, bar, (*m_pHisData)[bar].time, sell, close, price, quantity});
    return true;
}

int CTradeTestDB::MatchPendingOrders(const std::string& label, int bar, int sell, int close)
{
    size_t at = static_cast<size_t>(m_nPendingStart);
    int match = -1;
    while (at < m_aOrders.size()) {
        const tagORDER& order = m_aOrders[at];
        if (order.nBar < bar) {
            // Erasing moves the next order into this place, so the index must not advance. A match
            // already found lies in front of it and stays valid.
            m_aOrders.erase(m_aOrders.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        if (order.nBar > bar) break;
        if (match < 0 && order.bSell == sell && order.bClose == close && order.strLabel == label)
            match = static_cast<int>(at);
        ++at;
    }
    return match;
}

bool CTradeTestDB::BookClose(const std::string& label, const CVarietyInfo& contract, int sell, double price,
                             int& quantity, int percent)
{
    const auto found = m_positions.find(label);
    if (found == m_positions.end()) return false;
    tagPOSITION& position = found->second;
    // A selling close reduces the long side, a buying close the short side.
    int& held = sell != 0 ? position.nLong : position.nShort;
    // With 3 contracts held, 50 percent closes 1, while 25 percent rounds to 0 and is refused
    // below.
    if (percent != 0) quantity = PercentOf(held, quantity);
    if (quantity <= 0 || quantity > held) return false;
    const double average = sell != 0 ? position.fLongAverage : position.fShortAverage;
    const double move = sell != 0 ? price - average : average - price;
    held -= quantity;
    // Only the realised part enters the equity; the average of the contracts left is unchanged.
    // Selling 2 longs bought at 100 for 110 with a Unit of 50 adds 10 * 50 * 2 = 1000.
    m_fEquity += static_cast<float>(move * contract.Unit * quantity);
    return true;
}

bool CTradeTestDB::BookOpen(const StkHandle& stk, const CVarietyInfo& contract, int bar, int sell, double price,
                            int& quantity, int percent)
{
    const double available = GetAvailable(bar);
    tagPOSITION& position = PositionFor(stk);
    double affordable = 0;
    if (price > kNoValue && contract.Touji > kNoValue) affordable = std::trunc(available / contract.Touji / price);
    // The bound is tested before the cast, because converting a double beyond the int range is
    // undefined. A negative available amount gives 0.
    const int canBuy = affordable >= INT_MAX ? INT_MAX : std::max(0, static_cast<int>(affordable));
    if (percent != 0) {
        quantity = PercentOf(canBuy, quantity);
        if (quantity <= 0) return false;
    } else if (quantity >= canBuy) {
        return false;
    }
    int& held = sell != 0 ? position.nShort : position.nLong;
    float& average = sell != 0 ? position.fShortAverage : position.fLongAverage;
    // The average is weighted by contracts and must be formed before held grows: 2 held at 100
    // plus 1 at 130 gives 330 / 3 = 110.
    average = static_cast<float>((static_cast<double>(held) * average + quantity * price) / (held + quantity));
    held += quantity;
    return true;
}

CTradeTestDB::tagPOSITION& CTradeTestDB::PositionFor(const StkHandle& stk)
{
    auto [at, made] = m_positions.try_emplace(stk->GetStkLabel());
    // Only a new entry loads a history, of the same period kind as the working one. The position
    // owns it, and pHisData merely points to it.
    if (made && m_pHisData != nullptr) {
        at->second.pOwnedHisData = stk->GetPeriodData(m_pHisData->GetKind(), BackTestBarCount());
        at->second.pHisData = at->second.pOwnedHisData.get();
    }
    return at->second;
}

// With equity 100000 and 2 longs at 100, a close of 110, Unit 50 and Touji 0.1, the floating
// profit is 1000 and the margin 2 * 110 * 50 * 0.1 = 1100, leaving 99900.
float CTradeTestDB::GetAvailable(int bar) const
{
    if (bar < 0 && m_pHisData != nullptr) bar = m_pHisData->GetCount() - 1;
    double floating = 0;
    double margin = 0;
    for (const auto& [label, position] : m_positions) {
        const long long total = static_cast<long long>(position.nLong) + position.nShort;
        if (total == 0 || position.pHisData == nullptr || bar < 0 || bar >= position.pHisData->GetCount()) continue;
        // The contract is looked up by the label without its first two characters; the min keeps
        // substr from throwing on a shorter label.
        const CVarietyInfo* contract = CTrustData::FindInstalledContract(label.substr(std::min<size_t>(2, label.size())));
        if (contract == nullptr) continue;
        const double close = (*position.pHisData)[bar].fClose;
        floating += contract->Unit * (position.nLong * (close - position.fLongAverage) +
                                      position.nShort * (position.fShortAverage - close));
        margin += static_cast<double>(total) * close * contract->Unit * contract->Touji;
    }
    return static_cast<float>(m_fEquity + floating - margin);
}
