// The exchange's running order statistics of an index (BUYSHARES .. STRADEORDERS) laid on its
// tick and minute bars.
#include <algorithm>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncGroup0.h"
#include "Wfl/FncRunner.h"
#include "Wfl/OrderStatDays.h"
#include "Wfl/RequestThrottle.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"

namespace {

constexpr int kOrderStatKind = 7;
constexpr int kOrderStatRequest = 1006;
constexpr int kRealtimeRequest = 0;
constexpr int kDefaultOrderStatDays = 20;
constexpr int kSecondsPerDay = 86400;
constexpr int kFirstOrderStatId = 49665;

bool ServesPeriod(int period)
{
    return (period >= 2 && period <= 7) || period == 13 || period == 14;
}

// Whether a record earlier than a bar belongs to the bar's trading day.
class CTradingDayTest {
public:
    // Both references are kept, so session and records must outlive the test. The caller makes
    // sure that m_lists is not empty; m_twoParts also asks for a definition in the first list,
    // because its opening is read next.
    CTradingDayTest(const CTradeSession& session, const std::vector<tagORDER_STAT>& records)
        : m_session(session), m_records(records), m_twoParts(session.IsTwoSegment() && !session.m_lists[0].definitions.empty())
    {
        if (m_twoParts)
            m_nightOpen = static_cast<int>(session.m_lists[0].definitions.front().first.count());
    }

    bool operator()(size_t record, time32_t bar) const
    {
        const time32_t t = m_records[record].time;
        if (!m_twoParts)
            return CompareTimeInCycle(t, bar, 8, 0) == 0;
        const bool recordNight = m_session.IsInFirstList(BarDateTime(t));
        const bool barNight = m_session.IsInFirstList(BarDateTime(bar));
        if (recordNight && barNight)
            return NightDay(t) == NightDay(bar);
        // A night record counts for a regular bar only if the record after it falls in the bar's
        // cycle. The last record in the list has no successor and is refused.
        if (recordNight)
            return record + 1 < m_records.size() && CompareTimeInCycle(m_records[record + 1].time, bar, 8, 0) == 0;
        if (barNight)
            return false;
        return CompareTimeInCycle(t, bar, 8, 0) == 0;
    }

private:
    // The night part and the regular part after it fall on one day once the night's opening
    // is moved to midnight.
    int NightDay(time32_t t) const { return TimeToDateInt(t + (kSecondsPerDay - m_nightOpen), 1); }

    const CTradeSession& m_session;
    const std::vector<tagORDER_STAT>& m_records;
    bool m_twoParts;
    // Opening of the night part in seconds of the day. With 54000 (15:00) NightDay adds 32400
    // seconds, so 15:00 turns into midnight of the next day and 04:00 the next morning into 13:00
    // of that same day.
    int m_nightOpen = 0;
};

}  // namespace

bool CFncRunner::LoadOrderStatRecords(std::vector<tagORDER_STAT>& records, const CTradeSession& session)
{
    CFncDataProvider* data = Data();
    if (data == nullptr)
        return false;
    const tagFNC_SETTINGS settings = data->GetSettings();
    // A negative setting means the default of 20 days, while 0 stays 0 and asks for a count of 0.
    int days = settings.nOrderStatDays < 0 ? kDefaultOrderStatDays : settings.nOrderStatDays;
    if (settings.bOrderStatWhileReceiving && !data->IsReceiving())
        days = 0;

    std::shared_ptr<CStatCacheItem>& item = m_StatCache[{m_spStk->GetCode(), kOrderStatKind}];
    if (item == nullptr)
        item = std::make_shared<CStatCacheItem>();
    tagSTORED_RANGE range;
    if (!data->QueryOrderStatRange(m_spStk, range))
        range = tagSTORED_RANGE{};
    // A changed stored range makes the cached records stale, including live ones appended earlier,
    // so all are loaded anew.
    if (!(range == item->m_range))
        item->m_bLoaded = false;
    if (!item->m_bLoaded) {
        item->m_records.clear();
        // For 300 trading minutes this is 301 records a day, or 302 with two segments; 20 days ask
        // for 6020 or 6040.
        const int perDay = m_spStk->GetDayTradeMinutes() + (session.IsTwoSegment() ? 2 : 1);
        data->LoadOrderStats(m_spStk, days > 0 ? perDay * days : 0, item->m_records);
        item->m_bLoaded = true;
        item->m_range = range;
    }
    if (days > 0)
        DropBeforeDayEnd(item->m_records, days + 1, SessionEndUtc(session), false);
    if (IsChartMode())
        RequestOrderStats();

    std::vector<tagORDER_STAT> live;
    // Live records are joined only as a whole, and only when they begin after the last cached
    // record. This keeps the times ascending and stops a second call from adding the same ones
    // again.
    if (data->GetLiveOrderStats(m_spStk, live) && !live.empty()) {
        std::vector<tagORDER_STAT>& cached = item->m_records;
        if (cached.empty())
            cached = live;
        else if (cached.back().time < live.front().time)
            cached.insert(cached.end(), live.begin(), live.end());
    }
    records = item->m_records;
    return !records.empty();
}

// Relies on LoadOrderStatRecords having checked that Data() is not null.
void CFncRunner::RequestOrderStats()
{
    CFncDataProvider* data = Data();
    if (!data->IsShownInChart(m_spStk)) {
        data->RequestStkData(m_spStk, kRealtimeRequest, 0);
        AddUsedStock(m_spStk);
    }
    data->SendStkRequest(m_spStk);
    CRequestThrottle* throttle = CProgramObject<CRequestThrottle>::Get();
    if (throttle != nullptr && throttle->TakeTurn(m_spStk->GetStkLabel(), kOrderStatRequest, Time32Now()))
        data->RequestStkData(m_spStk, kOrderStatRequest, 1);
}

void CFncRunner::CalcOrderStat()
{
    CDataArray& work = *m_pWork;
    work.SetFirstValid(-1);
    if (!ServesPeriod(m_nPeriod) || m_pBars == nullptr || m_nBarCount <= 0 || m_spStk == nullptr
        || work.GetData() == nullptr)
        return;
    const std::shared_ptr<CTradeSession> session = m_spStk->GetTradeSession();
    if (session == nullptr || session->m_lists.empty())
        return;
    std::vector<tagORDER_STAT> records;
    if (!LoadOrderStatRecords(records, *session))
        return;

    const int column = std::clamp(m_nCurFuncId - kFirstOrderStatId, 0, kOrderStatColumns - 1);
    std::fill(work.GetData(), work.GetData() + m_nBarCount, 0.0f);
    const CTradingDayTest sameDay(*session, records);
    int bar = m_nBarCount - 1;
    int record = static_cast<int>(records.size()) - 1;
    int oldest = -1;
    const bool byTick = m_nPeriod == 2 || m_nPeriod == 14;
    // Two cursors run backwards from the newest bar and the newest record. Each pass moves exactly
    // one of them, so the loop ends. A record stays current until a bar too old for it is met.
    while (bar >= 0 && record >= 0) {
        const tagORDER_STAT& r = records[static_cast<size_t>(record)];
        const time32_t barTime = m_pBars[bar].time;
        if (byTick) {
            // A record on a full minute covers the minute before it: one at 600 serves bars later
            // than 540, while one at 605 serves bars from 605 on.
            const time32_t from = r.time - (r.time % 60 == 0 ? 60 : 1);
            if (barTime > from) {
                work[bar] = r.fValue[column];
                oldest = bar--;
            } else {
                --record;
            }
            continue;
        }
        if (r.time > barTime) {
            --record;
            continue;
        }
        const bool takes = r.time == barTime || sameDay(static_cast<size_t>(record), barTime);
        // An older record of another trading day yields 0, yet the bar still counts as valid.
        work[bar] = takes ? r.fValue[column] : 0.0f;
        oldest = bar--;
    }
    // Stays -1 when no bar was given a value, which leaves the series invalid.
    work.SetFirstValid(oldest);
}
