// CCustomIndex: the indices of an investment account: members from the account, the holdings
// list and the net-value daily history.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/HoldStks.h"
#include "foundation/TimeHelpers.h"
#include "invest/Invester.h"

namespace {

// What a net-value index's member keeps of its account record.
enum { kRecordKind = 0, kRecordTime = 1, kRecordNumber = 2, kRecordCash = 3 };

// Members of a net-value index hold account record fields in the same m_fValue array that holds
// weights for other indices, so these readers fit only members made by MakeRecordMember.
int RecordKind(const CCustomIndexStkItem& m) { return static_cast<int>(m.m_fValue[kRecordKind]); }
time32_t RecordTime(const CCustomIndexStkItem& m) { return static_cast<time32_t>(m.m_fValue[kRecordTime]); }

// The member keeps the time as a float, exact only to 128 seconds: a record late in the evening
// must not be rounded into the next day.
float RecordTimeValue(time32_t t)
{
    // The nearest float may lie later than the time: 1700000100 becomes 1700000128. If that
    // crosses into the next day, the loop steps down one float at a time, here to 1700000000.
    float value = static_cast<float>(t);
    while (CompareTimeInCycle(static_cast<time32_t>(value), t, PERIOD_DAY, 0) > 0) value = std::nextafter(value, 0.0f);
    return value;
}

CCustomIndexStkItem* MakeRecordMember(const CInvestItem& record)
{
    auto* member = new CCustomIndexStkItem(record.m_stk);
    member->m_fValue[kRecordKind] = static_cast<float>(record.m_nType);
    member->m_fValue[kRecordTime] = RecordTimeValue(static_cast<time32_t>(record.m_time));
    member->m_fValue[kRecordNumber] = record.GetKeyNumber();
    // This is the balance after the record, not a movement, so later code assigns it to the cash
    // instead of adding it up.
    member->m_fValue[kRecordCash] = record.m_fCashAfter;
    return member;
}

bool MovesShares(int kind)
{
    return kind == kInvestBuy || kind == kInvestSell || kind == kInvestBonus || kind == kInvestRights;
}

// A time that cannot be converted counts as no weekday, so such a day gets no bar.
bool IsWeekday(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) && tm.tm_wday != 0 && tm.tm_wday != 6;
}

}  // namespace

// In hold mode every account record becomes a member, cash records included. Otherwise each open
// holding becomes a member weighted by its quantity. Returns the number of members added.
int CCustomIndex::LoadHoldings(const CInvester& account, bool cashFlowSplits, int zoneHours)
{
    int added = 0;
    if (m_nHoldMode) {
        std::vector<tagSPLITDATA> cashFlows;
        // Cleared only after the first deposit has been handled, so neither that deposit nor a
        // cash flow before it yields a split record.
        bool beforeFirstDeposit = true;
        for (int i = 0; i < account.GetSize(); ++i) {
            const CInvestItem& record = *account.GetItem(i);
            Add(MakeRecordMember(record));
            ++added;
            if (!record.IsCashFlow()) continue;
            if (cashFlowSplits && !beforeFirstDeposit) {
                tagSPLITDATA flow{};
                flow.time = MakeTradeDayTime(static_cast<time32_t>(record.m_time), nullptr, kNoZoneShift) + zoneHours * 3600;
                const float amount = record.m_fAmount;
                // A deposit enters as a negative dividend and a withdrawal as a positive one:
                // paying in 5000 gives -5000.
                flow.fCashDividend = record.m_nType == kInvestDeposit ? -amount : amount;
                cashFlows.push_back(flow);
            }
            if (record.m_nType == kInvestDeposit) beforeFirstDeposit = false;
        }
        // The model keeps ex-rights records newest first.
        std::stable_sort(cashFlows.begin(), cashFlows.end(),
                         [](const tagSPLITDATA& a, const tagSPLITDATA& b) { return a.time > b.time; });
        if (m_pStk) m_pStk->SetSplits(std::move(cashFlows));
        return added;
    }
    for (int i = 0; i < account.m_holdings.GetSize(); ++i) {
        const CInvStkItem& holding = *account.m_holdings.GetItem(i);
        if (!holding.m_stk || holding.m_nQuantity <= 0) continue;
        auto* member = new CCustomIndexStkItem(holding.m_stk);
        member->m_fValue[CCustomIndexStkItem::kCustomWeight] = static_cast<float>(holding.m_nQuantity);
        member->m_fValue[CCustomIndexStkItem::kWeight] = static_cast<float>(holding.m_nQuantity);
        // A refused member still belongs to this function and must be deleted here.
        if (AddMember(member, false) < 0) {
            delete member;
            continue;
        }
        ++added;
    }
    if (added) NormalizeWeights();
    return added;
}

void CCustomIndex::BuildHoldings(CHoldStks& out, time32_t upTo) const
{
    // For an index that is not in hold mode, `out` is left as it was, not cleared.
    if (!m_nHoldMode) return;
    out.Clear();
    for (int i = 0; i < GetSize(); ++i) {
        const CCustomIndexStkItem& member = *GetMember(i);
        // A zero upTo takes every record. The break relies on the members being in time order,
        // since the first later record ends the walk.
        if (upTo && CompareTimeInCycle(RecordTime(member), upTo, PERIOD_DAY, 0) > 0) break;
        out.AddHolding(RecordKind(member), member.m_pStk, static_cast<float>(static_cast<int>(member.m_fValue[kRecordNumber])), 0);
        out.m_fCash = member.m_fValue[kRecordCash];
    }
}

void CCustomIndex::FillHoldings(CHoldStks& out, time32_t t) const { BuildHoldings(out, t); }

int CCustomIndex::CalcHoldingsDayBars()
{
    if (GetSize() == 0) return 0;
    const time32_t t0 = MakeTradeDayTime(static_cast<time32_t>(m_tBaseDate), nullptr, kNoZoneShift);
    // Counts calendar days from the base date to today, both included: 2.5 days after the base
    // gives 3. A base date in the future still gives one day.
    const long long days = std::max<long long>(1, (static_cast<long long>(Time32Now()) - t0) / 86400 + 1);
    std::vector<tagHISDATA> bars;
    for (long long d = 0; d < days; ++d) {
        tagHISDATA bar{};
        bar.time = static_cast<time32_t>(t0 + d * 86400);
        if (IsWeekday(bar.time)) bars.push_back(bar);
    }
    if (bars.empty()) return 0;
    // SumHoldings uses this same object, so the state after the last bar is what the real-time
    // value starts from.
    if (!m_pHoldings) m_pHoldings = std::make_unique<CHoldStks>();
    m_pHoldings->Clear();
    std::vector<bool> done(static_cast<size_t>(GetSize()), false);
    for (tagHISDATA& bar : bars) {
        for (int i = 0; i < GetSize(); ++i) {
            const CCustomIndexStkItem& member = *GetMember(i);
            // Each record is applied once, on the first bar whose day is not before its own.
            // Weekends have no bar, so a Saturday record counts on Monday. Skipping instead of
            // stopping means that a record out of time order is still found.
            if (done[static_cast<size_t>(i)] || CompareTimeInCycle(RecordTime(member), bar.time, PERIOD_DAY, 0) > 0)
                continue;
            const int kind = RecordKind(member);
            // Records of other kinds change only the cash, which is taken over below for every
            // kind.
            if (MovesShares(kind))
                m_pHoldings->AddHolding(kind, member.m_pStk, member.m_fValue[kRecordNumber], RecordTime(member));
            m_pHoldings->m_fCash = member.m_fValue[kRecordCash];
            done[static_cast<size_t>(i)] = true;
        }
        // The bar starts flat at the cash balance before AddDayValues receives it.
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = m_pHoldings->m_fCash;
        m_pHoldings->AddDayValues(bar);
    }
    m_pDayData = std::make_unique<CStkHisData>();
    m_pDayData->SetKind(PERIOD_DAY);
    m_pDayData->Append(bars.data(), static_cast<int>(bars.size()));
    if (m_pStk) m_pStk->UpdateHisData(*m_pDayData);
    return 1;
}
