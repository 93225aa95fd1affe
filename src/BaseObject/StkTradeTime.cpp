// CStk: which trading hours and session apply to the security, and its trading minutes.
#include "BaseObject/Stk.h"

#include <algorithm>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/TradeTime.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kFormulaDateBase = 19000000;

int HhmmssOf(TimeOfDay t)
{
    const auto seconds = static_cast<int>(t.count());
    return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

// A session built for the trading date from its template.
std::shared_ptr<CTradeSession> BuildDaySession(const CTradeSession& source, int date)
{
    auto session = std::make_shared<CTradeSession>(source);
    const bool hasOpen = !session->m_lists.empty() && !session->m_lists[0].definitions.empty();
    session->Build(date, hasOpen ? HhmmssOf(session->m_lists[0].definitions[0].first) : 0, date);
    return session;
}

int ListDefinitions(const CTradeSession& session, size_t list)
{
    return list < session.m_lists.size() ? static_cast<int>(session.m_lists[list].definitions.size()) : 0;
}

// Saturdays and Sundays.
bool IsNonTradingDay(int yyyymmdd)
{
    const int weekday = WeekdayOfYmd(yyyymmdd);
    return weekday == 0 || weekday == 6;
}

}  // namespace

std::mutex& GetTradeDayCacheLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<CStk> CStk::CustomIndexSource() const
{
    const CStkMarketBase* market = GetMarket();
    if (!market) return nullptr;
    for (const std::shared_ptr<CStk>& member : market->GetCustomIndexMembers(*this))
        if (member && !member->IsCustomIndex()) return member;
    return nullptr;
}

std::shared_ptr<tagTRADE_TIME> CStk::GetTradeTime() const
{
    if (IsCustomIndex())
        if (const std::shared_ptr<CStk> source = CustomIndexSource()) return source->GetTradeTime();
    {
        std::lock_guard guard(m_tradeTimeLock);
        if (m_pTradeTime) return m_pTradeTime;
    }
    CStkMarketBase* market = GetMarket();
    tagTRADE_TIME* hours = market ? market->GetTradeTime() : nullptr;
    // The market's record lives as long as the store: the handle does not own it.
    return hours ? std::shared_ptr<tagTRADE_TIME>(std::shared_ptr<void>(), hours) : nullptr;
}

void CStk::SetOwnTradeTime(const tagTRADE_TIME& hours)
{
    std::lock_guard guard(m_tradeTimeLock);
    m_pSession.reset();
    m_pTradeTime = std::make_shared<tagTRADE_TIME>(hours);
}

void CStk::MoveOtherDayStart(time32_t dayStart)
{
    std::lock_guard guard(m_tradeTimeLock);
    if (!m_pTradeTime) return;
    m_pTradeTime->tOtherDayStart = dayStart;
    CalcTradeTimes(*m_pTradeTime, dayStart, TRUE, 0);
}

std::shared_ptr<CTradeSession> CStk::GetTradeSession(int date, int time)
{
    if (IsCustomIndex())
        if (const std::shared_ptr<CStk> source = CustomIndexSource()) return source->GetTradeSession(date, time);
    const CStkMarketBase* market = GetMarket();
    const std::shared_ptr<MKTCFG_V6> config = market ? market->GetConfig() : nullptr;
    const CMktClassCfg* cls = config && m_pClass ? config->GetClass(*m_pClass) : nullptr;
    if (!cls) return nullptr;
    BYTE id = cls->GetSessionId(date);

    if (!config->m_static) {
        const int day = date ? date : TimeToDateInt(CopyReport().time, 1);
        std::shared_ptr<CTradeSession> session;
        {
            std::lock_guard guard(GetTradeDayCacheLock());
            const auto found = config->m_tradeDays.find({id, day});
            if (found != config->m_tradeDays.end()) session = found->second;
        }
        if (!session) {
            const CTradeSession* source = config->FindSession(id);
            if (!source) return nullptr;
            session = BuildDaySession(*source, day);
            std::lock_guard guard(GetTradeDayCacheLock());
            session = config->m_tradeDays.try_emplace({id, day}, session).first->second;
        }
        std::lock_guard guard(m_tradeTimeLock);
        m_pSession = session;
        m_pTradeTime = std::shared_ptr<tagTRADE_TIME>(session, &session->m_tradeTime);
        return session;
    }

    // A static configuration: the templates themselves, which live as long as the configuration.
    auto templateSession = [&config](BYTE sessionId) -> std::shared_ptr<CTradeSession> {
        const CTradeSession* session = config->FindSession(sessionId);
        return session ? std::shared_ptr<CTradeSession>(config, const_cast<CTradeSession*>(session)) : nullptr;
    };
    const std::shared_ptr<CTradeSession> special = templateSession(cls->m_specialSessionId);
    if (!date && time == -1 && cls->m_specialWeekdays.empty()) {
        const std::shared_ptr<CTradeSession> normal = templateSession(id);
        if (special && (!normal || special->m_tradeDate > normal->m_tradeDate)) id = cls->m_specialSessionId;
    }
    if (!date || time == -1 || !cls->m_specialWeekdays.empty()) return templateSession(id);
    const int clock = time / 100 * 100 + (IsNonTradingDay(date) ? 10000 : 0);
    if (special && clock == HhmmssOf(special->m_clearJob)) return special;
    return templateSession(id);
}

int CStk::GetTradeMinutes() const
{
    const std::shared_ptr<tagTRADE_TIME> hours = GetTradeTime();
    return hours ? hours->nTotalMinutes : 0;
}

int CStk::GetDayTradeMinutes()
{
    const std::shared_ptr<CTradeSession> session = m_pClass ? GetTradeSession() : nullptr;
    if (!session) return GetTradeMinutes();
    return session->GetListMinutes(0) + (session->IsTwoSegment() ? session->GetListMinutes(1) : 0);
}

int CStk::GetSegmentCount()
{
    const std::shared_ptr<CTradeSession> session = m_pClass ? GetTradeSession() : nullptr;
    if (!session) {
        const std::shared_ptr<tagTRADE_TIME> hours = GetTradeTime();
        return hours ? TradeSegmentCount(*hours) : 0;
    }
    return ListDefinitions(*session, 0) + (session->IsTwoSegment() ? ListDefinitions(*session, 1) : 0);
}

bool CStk::HasTwoSessions()
{
    const std::shared_ptr<CTradeSession> session = m_pClass ? GetTradeSession() : nullptr;
    return session && session->IsTwoSegment();
}

int CStk::GetElapsedMinutes(int hhmmss)
{
    const int segments = GetSegmentCount();
    const int dayMinutes = GetDayTradeMinutes();
    const std::shared_ptr<tagTRADE_TIME> hours = GetTradeTime();
    if (!hours) return 0;
    return std::min(CountTradeMinutes(*hours, hhmmss, segments), dayMinutes);
}

int CStk::GetBarMinutes(int date, int hhmmss, int kind)
{
    date += kFormulaDateBase;
    if (kind >= PERIOD_DAY && kind <= PERIOD_MULTI_DAY) {
        if (!m_pClass) return GetTradeMinutes();
        const std::shared_ptr<CTradeSession> session = GetTradeSession(date);
        return session && session->m_tradeDate == date ? GetTradeMinutes() : GetDayTradeMinutes();
    }
    if (!IsValidPeriodKind(kind)) return 0;
    int minutes = GetElapsedMinutes(hhmmss);
    if (m_pClass) {
        const std::shared_ptr<CTradeSession> session = GetTradeSession(date);
        // A session whose first date is its trading date leaves its first list out.
        if (session && session->IsTwoSegment() && session->m_firstDate == date && session->m_tradeDate == date)
            minutes -= session->GetListMinutes(0);
    }
    return minutes;
}
