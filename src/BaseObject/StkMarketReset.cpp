// CStkMarket: the resets of the real-time state (a trading session's new date, a new trading
// day, the user's clearing) and the recomputation of the previous days' statistics.
#include <string>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/OptionListLink.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/TickWriterPause.h"
#include "BaseObject/TradeSession.h"
#include "foundation/MyCriticalSection.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kFuturesMarket = "TF";
constexpr const char* kOptionRatesFile = "rates.xml";
constexpr const char* kCancelled = "操作取消";

std::string InitProgressText(const std::string& market, bool fiveDayMode)
{
    return "正在生成 [" + market + "] " + (fiveDayMode ? "五日均量(及期貨昨持倉)" : "行情報價") + "\n\n請稍等...或取消.";
}

}  // namespace

void CStkMarket::ResetDayState(CStk& stk)
{
    stk.SetMarkWord(stk.GetMarkWord() & ~kStkDayMarker);
    stk.ResetQuote(true, false);
    stk.FreePeriodData(PERIOD_DAY);
    stk.FreePeriodData(PERIOD_MIN5);
    if (stk.IsFuturesLike()) stk.SetHasAvgPrice(0);
}

void CStkMarket::TellReset(const tagSTK_RELOAD& notice)
{
    BroadcastStkReload(notice);
    if (m_strCode != kFuturesMarket) return;
    if (COptionListLink* options = GetOptionListLink()) {
        options->LoadOptionRates(m_store.GetDataFolder() + kOptionRatesFile);
        options->ClearTotals();
    }
}

void CStkMarket::ClearCloseMarks()
{
    // A new trading date is closed again.
    m_bAutoCloseTried = false;
    m_bCloseDone = false;
}

void CStkMarket::ResetSession(CTradeSession& session, int firstDate, int stamp, int tradeDate, bool save)
{
    m_resetStks.clear();
    ClearCloseMarks();
    {
        CTickWriterPause pause;
        session.Build(firstDate, stamp, tradeDate);
        if (pause.Link()) pause.Link()->MoveTickStoreDate(*this, tradeDate);
        const bool staticSessions = m_pConfig && m_pConfig->m_static;
        for (const StkHandle& stk : m_stks) {
            const CMktClassCfg* cls = stk->GetClassInfo();
            if (!cls || cls->GetSessionId(tradeDate) != session.m_id) continue;
            // A session that follows the date is the security's own once looked up; a static one is copied in.
            if (staticSessions)
                stk->SetOwnTradeTime(session.m_tradeTime);
            else
                stk->GetTradeSession(tradeDate, stamp);
            ResetDayState(*stk);
            m_resetStks.push_back(stk);
        }
        if (pause.Link()) pause.Link()->ClearStkTicks(*this, m_resetStks);
    }
    TellReset({EStkReload::sessionReset, nullptr, &m_resetStks});
    if (save) WriteStkFiles(nullptr, nullptr);
}

void CStkMarket::ResetTradingDay()
{
    ClearCloseMarks();
    if (m_pConfig) {
        for (CTradeSession& session : m_pConfig->m_sessions) session.m_stamp = 1;
        std::lock_guard guard(GetTradeDayCacheLock());
        for (auto& [key, session] : m_pConfig->m_tradeDays) session->m_stamp = 1;
    }
    m_resetStks = m_stks;
    for (const StkHandle& stk : m_stks) {
        const time32_t quoteTime = stk->CopyReport().time;
        ResetDayState(*stk);
        {
            CMyCriticalSection guard(stk->GetTickLock());
            stk->GetReport().time = quoteTime;
        }
        stk->SetTicksReceived(false);
    }
    {
        CTickWriterPause pause;
        if (pause.Link()) pause.Link()->ResetTickStore(*this);
    }
    TellReset({EStkReload::dayReset, nullptr, &m_resetStks});
    WriteStkFiles(nullptr, nullptr);
}

void CStkMarket::ClearRealtime(bool resetMode, bool dropFiveDayVolume)
{
    for (const StkHandle& stk : m_stks) {
        stk->SetMarkWord(stk->GetMarkWord() & ~kStkDayMarker);
        stk->ResetQuote(resetMode, false);
        if (dropFiveDayVolume) {
            CMyCriticalSection guard(stk->GetTickLock());
            stk->GetReport().fAvgVolume5 = 0;
        }
        stk->FreePeriodData(PERIOD_DAY);
        stk->FreePeriodData(PERIOD_MIN5);
        stk->SetExtMap({});
    }
    {
        CTickWriterPause pause;
        if (pause.Link()) pause.Link()->ResetTickStore(*this);
    }
    SaveStkFiles();
    m_nRealtimeResetStamp = 0;
}

int CStkMarket::InitRealtime(bool fiveDayMode)
{
    if (!fiveDayMode && m_pIndexStk) {
        std::shared_ptr<CStkHisData> bars = m_pIndexStk->GetDayHisData();
        if (!bars) bars = m_pIndexStk->GetPeriodData(PERIOD_DAY);
        if (bars && !bars->IsEmpty()) SetTradeDate(bars->Last().time);
    }
    BeginProgress(InitProgressText(m_strName, fiveDayMode), 0, GetStkCount());
    int done = 0;
    bool cancelled = false;
    for (const StkHandle& stk : StkArray(m_stks)) {
        StepProgress(1);
        stk->GetFiveDayStats(fiveDayMode);
        ++done;
        if (IsProgressCancelled()) {
            AfxMessageBox(kCancelled);
            cancelled = true;
            break;
        }
    }
    EndProgress();
    if (done > 0 && !cancelled) SetFilesChanged();
    return done;
}
