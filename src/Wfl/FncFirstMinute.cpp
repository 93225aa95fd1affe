// FBSTDAT: the order statistics of the first minute of each trading session of a security with
// sessions of its own (a futures contract), laid on minute or day bars.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/OrderStatDays.h"
#include "Wfl/SupplementTables.h"
#include "Wfl/ValueType.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kFirstPeriod = 3;
constexpr int kLastMinutePeriod = 7;
constexpr int kDayPeriod = 8;
constexpr int kLastPeriod = 12;
constexpr int kFirstColumns = 6;            // BUYSHARES .. TRADEORDERS
constexpr int kDefaultDays = 20;
constexpr int kSecondsPerDay = 86400;
constexpr int kMinuteSeconds = 60;
constexpr int kNoonSeconds = 12 * 3600;
constexpr int kStartsCompared = 10;         // the oldest record starts a session like one of these
constexpr int kTickRequest = 1;
constexpr int kOrderStatRequest = 1006;
constexpr int kTickRequestKey = -2;
constexpr int kRealtimeRequestKey = -3;

// The records of FBSTDAT: the stored days, then the security's in-memory records.
struct tagFIRST_MINUTES {
    std::vector<tagORDER_STAT> records;
    bool bLive = false;          // in-memory records exist
    bool bOnlyLive = false;      // and nothing was stored
    time32_t tLastStored = 0;
};

int UtcClock(time32_t t)
{
    return static_cast<int>((t % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

int LocalClock(time32_t t)
{
    return UtcClock(t + GetTimeZoneHours() * 3600);
}

time32_t LocalMidnight(time32_t t)
{
    return t - LocalClock(t);
}

bool IsMarketIndex(const std::shared_ptr<CStk>& stk)
{
    const CStkMarketBase* market = stk->GetMarket();
    return market != nullptr && market->GetIndexStk() == stk;
}

// The stored records of about the last D days (the option's count) and the in-memory ones after
// them.
bool LoadFirstMinutes(CFncDataProvider& data, const std::shared_ptr<CStk>& stk, const CTradeSession& session,
                      tagFIRST_MINUTES& m)
{
    const tagFNC_SETTINGS settings = data.GetSettings();
    int days = settings.nOrderStatDays < 0 ? kDefaultDays : settings.nOrderStatDays;
    if (settings.bOrderStatWhileReceiving && !data.IsReceiving())
        days = 0;
    const int perDay = stk->GetDayTradeMinutes() + (session.IsTwoSegment() ? 2 : 1);
    data.LoadOrderStats(stk, days > 0 ? perDay * days : 0, m.records);
    if (!m.records.empty() && days > 0)
        DropBeforeDayEnd(m.records, days, SessionEndUtc(session), true);
    m.tLastStored = m.records.empty() ? 0 : m.records.back().time;
    std::vector<tagORDER_STAT> live;
    m.bLive = data.GetLiveOrderStats(stk, live) && !live.empty();
    m.bOnlyLive = m.bLive && m.records.empty();
    if (m.bOnlyLive)
        m.records = live;
    else if (m.bLive && m.records.back().time < live.front().time)
        m.records.insert(m.records.end(), live.begin(), live.end());
    return !m.records.empty();
}

// The records that open a session, oldest first: after a gap other than one minute, the newest
// when the session is running and it stands at the opening (or, over midnight, at midnight),
// and the oldest when it alone is known or it falls at the time of day of a start found.
std::vector<int> SessionStarts(const tagFIRST_MINUTES& m, const CTradeSession& session)
{
    const std::vector<tagORDER_STAT>& r = m.records;
    const int n = static_cast<int>(r.size());
    const int opening = SessionStartUtc(session);
    const int midnight = UtcClock(-GetTimeZoneHours() * 3600);
    std::vector<int> found;
    for (int k = n - 1; k >= 1; --k) {
        const int clock = UtcClock(r[static_cast<size_t>(k)].time);
        const bool runningOpen = k == n - 1 && m.bLive && (clock == opening || (session.IsTwoSegment() && clock == midnight));
        if (runningOpen || r[static_cast<size_t>(k)].time - r[static_cast<size_t>(k - 1)].time != kMinuteSeconds)
            found.push_back(k);
    }
    bool oldest = m.bOnlyLive;
    const size_t compared = std::min(found.size(), static_cast<size_t>(kStartsCompared));
    for (size_t i = found.size() - compared; i < found.size(); ++i)
        oldest = oldest || UtcClock(r[static_cast<size_t>(found[i])].time) == UtcClock(r[0].time);
    if (oldest)
        found.push_back(0);
    std::reverse(found.begin(), found.end());
    return found;
}

// Each minute bar takes the value of the latest session start at or before it; the newest
// start only while it is running or stored up to the bar.
int OnMinuteBars(const tagFIRST_MINUTES& m, const std::vector<int>& starts, int column, const tagHISDATA* bars,
                 int count, float* out)
{
    int first = -1;
    size_t j = 0;
    for (int i = 0; i < count; ++i) {
        const time32_t t = bars[i].time;
        while (j < starts.size() && m.records[static_cast<size_t>(starts[j])].time <= t)
            ++j;
        const bool newest = j == starts.size();
        if (j == 0 || (newest && !m.bLive && m.tLastStored < t)) {
            out[i] = 0;
            continue;
        }
        out[i] = m.records[static_cast<size_t>(starts[j - 1])].fValue[column];
        if (first < 0)
            first = i;
    }
    return first;
}

// The trading day of each start, oldest first: its local midnight; a start after noon (a night
// session) belongs to the day of the next start, which then stands for no day of its own.
std::vector<std::pair<int, time32_t>> TradingDays(const tagFIRST_MINUTES& m, const std::vector<int>& starts)
{
    std::vector<std::pair<int, time32_t>> days;
    for (size_t k = 0; k < starts.size(); ++k) {
        const time32_t t = m.records[static_cast<size_t>(starts[k])].time;
        if (LocalClock(t) <= kNoonSeconds) {
            days.emplace_back(starts[k], LocalMidnight(t));
        } else if (k + 1 < starts.size()) {
            days.emplace_back(starts[k], LocalMidnight(m.records[static_cast<size_t>(starts[k + 1])].time));
            ++k;
        } else {
            days.emplace_back(starts[k], LocalMidnight(t) + kSecondsPerDay);  // tonight's session opens tomorrow
        }
    }
    return days;
}

int OnDayBars(const tagFIRST_MINUTES& m, const std::vector<int>& starts, int column, const tagHISDATA* bars, int count,
              float* out)
{
    const std::vector<std::pair<int, time32_t>> days = TradingDays(m, starts);
    int first = -1;
    size_t j = 0;
    for (int i = 0; i < count;) {
        const time32_t bar = bars[i].time;
        if (j >= days.size() || (bar < days[j].second && CompareTimeInCycle(bar, days[j].second, CYCLE_DAY, 0) != 0)) {
            out[i++] = 0;
            continue;
        }
        const bool sameDay = CompareTimeInCycle(bar, days[j].second, CYCLE_DAY, 0) == 0;
        if (j + 1 < days.size() && !sameDay) {
            ++j;
            continue;
        }
        out[i++] = m.records[static_cast<size_t>(days[j].first)].fValue[column];
        first = first < 0 ? i - 1 : first;
        ++j;
    }
    return first;
}

}  // namespace

int CFncRunner::FirstMinuteStats(const tagSTACK_SLOT& s, const tagSTACK_SLOT& n)
{
    ClearWork();
    CFncDataProvider* data = Data();
    if (m_nPeriod < kFirstPeriod || m_nPeriod > kLastPeriod || m_pBars == nullptr || data == nullptr
        || m_pWork->GetData() == nullptr)
        return -1;
    const int column = TruncToInt(SlotNumber(n, m_nBarCount));
    const std::shared_ptr<CStk> stk =
        s.nKind == VT_TEXT && !s.strText.empty() ? data->FindStk(UpperAscii(s.strText), false) : m_spStk;
    if (stk == nullptr || !stk->HasClassBinding() || IsMarketIndex(stk) || column < 1 || column > kFirstColumns)
        return -1;
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession();
    if (session == nullptr || session->m_lists.empty())
        return -1;
    tagFIRST_MINUTES m;
    const bool loaded = LoadFirstMinutes(*data, stk, *session, m);
    if (IsChartMode())
        RequestFirstMinuteData(stk);
    const std::vector<int> starts = loaded ? SessionStarts(m, *session) : std::vector<int>();
    if (starts.empty() || m_nPeriod > kDayPeriod)
        return -1;
    float* out = m_pWork->GetData();
    return m_nPeriod <= kLastMinutePeriod ? OnMinuteBars(m, starts, column - 1, m_pBars, m_nBarCount, out)
                                          : OnDayBars(m, starts, column - 1, m_pBars, m_nBarCount, out);
}

void CFncRunner::RequestFirstMinuteData(const std::shared_ptr<CStk>& stk)
{
    CFncDataProvider* data = Data();
    const std::string label = stk->GetStkLabel();
    if (!data->IsShownInChart(stk)) {
        AddUsedStock(stk);
        if (TakeRequestTurn(label, kTickRequestKey))
            data->RequestStkData(stk, kTickRequest, 0);
    }
    if (TakeRequestTurn(label, kRealtimeRequestKey))
        data->SendStkRequest(stk);
    if (TakeRequestTurn(label, kOrderStatRequest))
        data->RequestStkData(stk, kOrderStatRequest, 1);
}
