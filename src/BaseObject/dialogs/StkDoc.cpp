/*
 * Runs history recall for the views of a document and keeps its sync flag and its current type and
 * block. The menu commands and SetRecallDate choose a day in the date list; GoToRecallDay switches
 * the shared store to it and LeaveRecall switches back to real time. Both then reload the views,
 * which are reached by their role. The recall state lives in the store, while the position in the
 * date list belongs to the document; an index equal to the day count means that no day is chosen.
 */
#include "BaseObject/dialogs/StkDoc.h"

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/RecallHisDlg.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/StkDocRes.h"

namespace {

// One flag for all documents: a new document copies it, and toggling sync in a document updates
// it, while other open documents keep their own.
bool& StkSyncDefault()
{
    static bool sync = false;
    return sync;
}

}  // namespace

IMPLEMENT_DYNAMIC(CStkDoc, CDocument)

BEGIN_MESSAGE_MAP(CStkDoc, CDocument)
    ON_COMMAND(ID_STK_SYNC, OnStkSync)
    ON_UPDATE_COMMAND_UI(ID_STK_SYNC, OnUpdateStkSync)
    ON_COMMAND(ID_RECALL_OPEN, OnRecallOpen)
    ON_COMMAND(ID_RECALL_PREV, OnRecallPrev)
    ON_COMMAND(ID_RECALL_NEXT, OnRecallNext)
    ON_COMMAND(ID_RECALL_DISPLAY, OnRecallDisplay)
    ON_UPDATE_COMMAND_UI(ID_RECALL_DISPLAY, OnUpdateRecallActive)
    ON_COMMAND(ID_RECALL_CLOSE, OnCloseRecall)
    ON_UPDATE_COMMAND_UI(ID_RECALL_CLOSE, OnUpdateRecallActive)
    ON_COMMAND(ID_RUZOZIDE, OnRuzoZide)
END_MESSAGE_MAP()

CStkDoc::CStkDoc() : m_bStkSync(StkSyncDefault())
{
    // Keeps the document alive when its last view closes.
    m_bAutoDelete = FALSE;
    const CStkData* store = GetStkData();
    m_pCurType = store ? store->GetType(0) : nullptr;
    // Takes the second block, so at least two are needed; otherwise there is no current block.
    m_pCurBlock = m_pCurType && m_pCurType->GetBlockCount() >= 2 ? m_pCurType->GetBlock(1) : nullptr;
}

void CStkDoc::SetTitle(LPCTSTR) {}

bool CStkDoc::GetStkSyncDefault()
{
    return StkSyncDefault();
}

void CStkDoc::SetStkSyncDefault(bool sync)
{
    StkSyncDefault() = sync;
}

int CStkDoc::SetRecallDate(time32_t t)
{
    const CStkData* store = GetStkData();
    if (!store) return 0;
    m_dates.ScanOnce(*store);
    if (m_dates.GetCount() == 0) return 0;
    const int day = TimeToDateInt(t, 1);
    int index = 0;
    // A day without a record ends a running recall instead of leaving the earlier day on show.
    if (!m_dates.Find(day, index)) {
        OnCloseRecall();
        return 0;
    }
    m_dates.SetCurIndex(index);
    GoToRecallDay(day);
    return 1;
}

int CStkDoc::StepRecall(int step)
{
    const CStkData* store = GetStkData();
    if (!store) return 0;
    m_dates.ScanOnce(*store);
    // With 5 days and no day chosen the index is 5: a step of -1 goes to 4, the latest day. From 4
    // a step of +1 gives 5, which is past the list, so recall ends and the index rests at 5. A
    // step before the first day changes nothing.
    const int index = m_dates.GetCurIndex() + step;
    if (m_dates.GetCount() == 0 || index < 0) return 0;
    if (index < m_dates.GetCount()) {
        m_dates.SetCurIndex(index);
        GoToRecallDay(m_dates.GetDay(index));
        return 1;
    }
    LeaveRecall();
    m_dates.SetCurIndex(m_dates.GetCount());
    return 0;
}

void CStkDoc::GoToRecallDay(int day)
{
    CStkData* store = GetStkData();
    // Asking for the day already recalled leaves the store alone and just reloads the views.
    if (store && day != store->GetRecallState().Get().nRecallDay) {
        CRecallState& recall = store->GetRecallState();
        // Going straight from one day to another ends the first recall before the new start time
        // is set.
        if (recall.Get().bRecall) EndRecallState(*store);
        const time32_t start = MakeTime(day, 0);
        recall.SetStartTime(start);
        for (const StkHandle& stk : store->GetAllStks()) stk->ResetQuote(false, true);
        // Markets and securities take the recalled day as their other day.
        for (int i = 0; i < store->GetMarketArraySize(); ++i) store->GetMarket(i)->UpdateTradeTime(true);
        for (const StkHandle& stk : store->GetAllStks()) stk->MoveOtherDayStart(start);
        recall.BeginRecall(day);
        if (CStkHisLink* link = GetStkHisLink()) link->OpenRecallFiles(*store, day);
        SetListHistoryRange(true, start, start);
    }
    ReloadViews();
}

int CStkDoc::LeaveRecall()
{
    CStkData* store = GetStkData();
    // Returns 0 when there is nothing to leave. The list index is not touched here; callers set it
    // themselves.
    if (!store || !IsRecallActive()) return 0;
    EndRecallState(*store);
    SetListHistoryRange(false, 0, 0);
    ReloadViews();
    return 1;
}

void CStkDoc::OnCloseRecall()
{
    LeaveRecall();
    m_dates.SetCurIndex(m_dates.GetCount());
}

void CStkDoc::ReloadViews()
{
    ForEachView([](CView& view, CStkViewBase& role) {
        // Charts get a posted message and reload later from the queue; options boards are sent
        // theirs and have handled it before the loop goes on.
        if (role.GetStkViewRole() == EStkViewRole::chart) view.PostMessage(WM_STK_RELOAD, 0, 0);
        else if (role.GetStkViewRole() == EStkViewRole::optionsBoard) view.SendMessage(WM_STK_DATA_CHANGED, 0, 0);
    });
    if (StarRadarReload()) StarRadarReload()();
    const CStkData* store = GetStkData();
    if (store && store->GetNotifyWindow()) ::PostMessage(store->GetNotifyWindow(), WM_FRAME_STATUS, 0, 0);
}

std::function<void()>& CStkDoc::StarRadarReload()
{
    // Empty until someone assigns a function, so callers test it before the call.
    static std::function<void()> reload;
    return reload;
}

void CStkDoc::NotifyRecallTime(time32_t t)
{
    // The replay time is stored before the charts are told, so they find it in the store when the
    // posted message arrives.
    if (CStkData* store = GetStkData()) store->GetRecallState().SetReplayTime(t);
    ForEachView([t](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::chart) view.PostMessage(WM_RECALL_TIME, 0, static_cast<LPARAM>(t));
    });
    if (m_ruzoZide.recalcRuzoZide) m_ruzoZide.recalcRuzoZide();
}

void CStkDoc::NotifyRuzoZide()
{
    const ULONGLONG now = GetTickCount64();
    // Limits the rate: with an interval of 1000 and the last notice at 5000, a call at 5600 is
    // dropped and one at 6100 goes out. A dropped notice is not made up later.
    if (now - m_ullLastRuzoZideNotice < m_ullRuzoZideInterval) return;
    m_ullLastRuzoZideNotice = now;
    if (m_ruzoZide.dataChanged) m_ruzoZide.dataChanged(now);
}

void CStkDoc::OnStkSync()
{
    m_bStkSync = !m_bStkSync;
    StkSyncDefault() = m_bStkSync;
}

void CStkDoc::OnUpdateStkSync(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bStkSync ? 1 : 0);
}

void CStkDoc::OnRecallOpen()
{
    CRecallHisDlg dialog(m_dates, AfxGetMainWnd());
    // The dialog has already moved the list index to the chosen row, so only the switch of the
    // store is left.
    if (dialog.DoModal() == IDOK) GoToRecallDay(dialog.GetDay());
}

void CStkDoc::OnRecallPrev()
{
    StepRecall(-1);
}

void CStkDoc::OnRecallNext()
{
    StepRecall(1);
}

void CStkDoc::OnRecallDisplay()
{
    CStkData* store = GetStkData();
    if (!store || !IsRecallActive()) return;
    const bool history = !store->GetRecallState().Get().bHistoryDisplay;
    store->GetRecallState().SetHistoryDisplay(history);
    SetListHistoryRange(history, 0, 0);
    // With the display turned off no day counts as chosen, so the next step back starts from the
    // latest day.
    if (!history) m_dates.SetCurIndex(m_dates.GetCount());
    ReloadViews();
}

void CStkDoc::OnUpdateRecallActive(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsRecallActive());
}

void CStkDoc::OnRuzoZide()
{
    // Needs both a registered callback and a current security; otherwise the command does nothing.
    if (m_ruzoZide.newRuzoZide && m_curStk) m_ruzoZide.newRuzoZide(m_curStk);
}

bool CStkDoc::IsRecallActive() const
{
    const CStkData* store = GetStkData();
    return store && store->IsHistoryRecall();
}

void CStkDoc::EndRecallState(CStkData& store)
{
    // The markets are reset while the recall state still stands; EndRecall comes last.
    if (CStkHisLink* link = GetStkHisLink()) link->ResetMarketsRealtime(store, 1);
    store.GetRecallState().EndRecall();
}

void CStkDoc::SetListHistoryRange(bool on, time32_t start, time32_t end)
{
    ForEachView([&](CView&, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList) role.SetHistoryRange(on, start, end);
    });
}

void CStkDoc::ForEachView(const std::function<void(CView&, CStkViewBase&)>& visit) const
{
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        // GetNextView advances the position before the visit. Views without the CStkViewBase role
        // are skipped.
        CView* view = GetNextView(pos);
        if (auto* role = dynamic_cast<CStkViewBase*>(view)) visit(*view, *role);
    }
}

bool IsMarketIndexStk(const StkHandle& stk)
{
    const CStkMarketBase* market = stk ? stk->GetMarket() : nullptr;
    // A null handle, a missing market or a market without an index security all give false.
    const StkHandle index = market ? market->GetIndexStk() : nullptr;
    return index && index == stk;
}
