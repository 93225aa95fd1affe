// The data-change dispatch of the main frame core: notices of changed market data fanned out to
// the plug-ins and the views of the shared document.
#include <algorithm>
#include <cstring>
#include <map>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/RuzoZidePlugin.h"
#include "app/ShellMessages.h"
#include "chartview/ChartViewMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/MainFrameCore.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/View.h"
#include "settings/OptionSlots.h"

// The payload's meaning depends on the kind: a StkArray pointer for the two quote kinds, a ticket
// for period and series changes. The pointer kinds must be sent, not posted, because the list is
// read during this call. The plug-ins hear of the kind first, even of one the switch does not
// know.
LRESULT CMainFrameCore::OnStkDataChanged(WPARAM kind, LPARAM payload)
{
    m_entries.notifyPlugins.Each(kind);
    switch (kind) {
    case kChangeQuotes:
        if (payload) OnQuotesChanged(*reinterpret_cast<StkArray*>(payload));
        break;
    case kChangeTicks:
    case kChangeMin1Reload:
    case kChangeMin5:
    case kChangeDay:
    case kChangeMin1:
        // A security that went before its notice arrived is not told of.
        if (const StkHandle stk = CStkTickets::Take(payload)) OnStkPeriodChanged(kind, stk);
        break;
    case kChangeCompanyText:
        // The payload is handed on as it came, with kind 0, to the company text views alone.
        ForEachView([payload](CView& view, CStkViewBase& role) {
            if (role.GetStkViewRole() == EStkViewRole::companyText) view.PostMessage(WM_STK_DATA_CHANGED, 0, payload);
        });
        break;
    case kChangeQuoteBatch:
        if (payload) OnQuoteBatch(*reinterpret_cast<const StkArray*>(payload));
        break;
    case kChangeChartNotice:
        // The notice carries no security, so each chart view gets it whatever it shows.
        if (!m_bChartOpening)
            ForEachChartView([](CView& view, CStkChartViewBase&) { view.PostMessage(WM_STK_DATA_CHANGED, kChangeChartNotice, 0); });
        break;
    case kChangeSeries:
        if (const StkHandle stk = CStkTickets::Take(payload)) OnSeriesChanged(stk);
        break;
    default:
        break;
    }
    return 0;
}

// Tells each kind of view in its own way: quote lists at once, chart views through the pending
// set, options boards by posted messages. The list is read by all of them and by the board test
// before it is emptied, so nothing called here may keep its address.
void CMainFrameCore::OnQuotesChanged(StkArray& changed)
{
    ForEachView([&](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList)
            view.SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&changed));
        else if (auto* chart = dynamic_cast<CStkChartViewBase*>(&role); chart && !m_bChartOpening)
            QueueChartView(view, *chart, changed);
        else if (auto* board = dynamic_cast<COptionsBoardBase*>(&role))
            ServeOptionsBoard(view, *board, changed);
    });
    m_entries.refreshQuoteWindows.Each(changed);
    CWindowRegistry::RefreshQuoteWindows(changed);
    bool boardChanged = false;
    for (const StkHandle& stk : changed) boardChanged = boardChanged || IsBoardStk(stk);
    // The list is the producer's; emptying it releases what the batch held.
    changed.clear();
    if (boardChanged) ::PostMessage(m_hWnd, WM_FRAME_STATUS, 0, 0);
    if (m_pDoc) m_pDoc->NotifyRuzoZide();
}

void CMainFrameCore::QueueChartView(CView& view, CStkChartViewBase& chart, const StkArray& changed)
{
    // A browse grid shows many securities, so each changed one is passed on now and the drawing is
    // left to the next flush.
    if (chart.IsBrowseMode()) {
        for (const StkHandle& stk : changed) chart.UpdateBrowseStk(stk, true);
        if (!changed.empty()) m_bBrowseFlushWanted = true;
        return;
    }
    // A view in the middle of a change of security is left alone, since its current one is about
    // to be replaced.
    if (chart.IsChangingStk()) return;
    const StkHandle own = chart.GetViewStk();
    const bool relatedPage = chart.IsInfoPanelOn() && chart.GetInfoPanelPage() == CStkChartViewBase::kRelatedPage;
    const StkHandle related = relatedPage ? chart.GetInfoPanelStk() : StkHandle();
    // The scan for the view's own security ends at its first match; the related page hears of
    // the entries before it.
    const auto match = own ? std::find(changed.begin(), changed.end(), own) : changed.end();
    // With changed = {A, B, C}, own C and related A, the search covers A and B, finds A, and the
    // view gets both the related-page refresh and a pending update. A view without an own security
    // has the whole list searched, but queues nothing.
    if (related && std::find(changed.begin(), match, related) != match) {
        chart.RefreshRelatedPage();
        PostStkMessage(view.GetSafeHwnd(), WM_STK_CHANGED, 0, own);
    }
    if (match != changed.end()) AddPendingUpdate(view.GetSafeHwnd(), own);
}

void CMainFrameCore::ServeOptionsBoard(CView& view, COptionsBoardBase& board, const StkArray& changed) const
{
    // The difference is taken as signed, so a refresh tick later than now gives a negative value
    // and counts as due. With a 1000 ms setting, 400 returns, while 1000 or -5 goes on. The tick
    // is only read here; setting it is left to the board.
    const auto elapsed = static_cast<LONGLONG>(GetTickCount64() - board.GetLastRefreshTick());
    if (elapsed >= 0 && elapsed < GetOptionValue(EOption::ListRefreshMs)) return;
    // The handles are dereferenced without a test, so the list must not hold empty ones.
    for (const StkHandle& stk : changed) {
        // The board's own test first: the security's kind is the dearer question.
        const bool ofInterest = board.IsReferenceStock(*stk) || board.IsSelectedContract(*stk) ||
                                (board.IsBoardContract(*stk) && stk->GetKind() == STK_KIND_OPTION);
        if (ofInterest) PostStkMessage(view.GetSafeHwnd(), WM_STK_DATA_CHANGED, 0, stk);
    }
}

// Unlike OnQuotesChanged it leaves the list as it is and posts to the chart views directly instead
// of waiting for the flush. Receivers get the address of a const list and must not change it.
void CMainFrameCore::OnQuoteBatch(const StkArray& changed)
{
    ForEachView([&](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList) {
            view.SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&changed));
            return;
        }
        // Browse grids are passed over here, as are views that are changing their security.
        auto* chart = dynamic_cast<CStkChartViewBase*>(&role);
        if (!chart || m_bChartOpening || chart->IsBrowseMode() || chart->IsChangingStk()) return;
        const StkHandle own = chart->GetViewStk();
        for (const StkHandle& stk : changed)
            if (own && stk == own) PostStkMessage(view.GetSafeHwnd(), WM_QUOTE_UPDATE, 0, own);
    });
    // The windows that follow securities (and the conditional orders) hear these quotes too.
    CWindowRegistry::RefreshQuoteWindows(changed);
}

// No view is compared with the security here, so a receiver has to check whether the notice
// concerns it. Charts get the kind and are told later by a posted message; boards get kind 0 and
// are finished before this returns.
void CMainFrameCore::OnStkPeriodChanged(WPARAM kind, const StkHandle& stk)
{
    ForEachView([&](CView& view, CStkViewBase& role) {
        if (dynamic_cast<CStkChartViewBase*>(&role) && !m_bChartOpening)
            PostStkMessage(view.GetSafeHwnd(), WM_STK_DATA_CHANGED, kind, stk);
        else if (dynamic_cast<COptionsBoardBase*>(&role))
            SendStkMessage(view.GetSafeHwnd(), WM_STK_DATA_CHANGED, 0, stk);
    });
}

void CMainFrameCore::OnSeriesChanged(const StkHandle& stk)
{
    if (m_bChartOpening) return;
    ForEachChartView([&](CView& view, CStkChartViewBase& chart) {
        // The update joins the same pending set as quotes, so a series change and a quote of one
        // security lead to a single update at the flush.
        if (!chart.IsBrowseMode() && !chart.IsChangingStk() && chart.GetViewStk() == stk)
            AddPendingUpdate(view.GetSafeHwnd(), stk);
    });
}

void CMainFrameCore::AddPendingUpdate(HWND view, StkHandle stk)
{
    // The set drops equal pairs: twenty quotes of one security for one window leave one entry. Two
    // securities for the same window stay two entries, and the flush decides which still applies.
    m_pendingViewUpdates.emplace(view, std::move(stk));
}

void CMainFrameCore::FlushChartUpdates()
{
    if (!m_pendingViewUpdates.empty() || m_bBrowseFlushWanted) {
        // Cleared before the flush, so that a request made while it runs is kept for the next one.
        m_bBrowseFlushWanted = false;
        OnQuoteUpdate(0, 0);
    }
    // The flag stays set while no entry has joined or EachTrue reports failure, so the next timer
    // tick tries again.
    if (m_bAlertListDirty && !m_entries.repaintAlertList.IsEmpty() && m_entries.repaintAlertList.EachTrue())
        m_bAlertListDirty = false;
}

LRESULT CMainFrameCore::OnQuoteUpdate(WPARAM, LPARAM)
{
    // The pairs hold only window handles. This map of the views that exist now lets the loop below
    // skip a window that has closed since it was queued.
    std::map<HWND, std::pair<CView*, CStkChartViewBase*>> live;
    ForEachChartView([&](CView& view, CStkChartViewBase& chart) {
        live[view.GetSafeHwnd()] = {&view, &chart};
        if (chart.IsBrowseMode()) chart.FlushBrowse();
    });
    // Taken first: a view told now may add pairs for the next flush.
    const std::set<std::pair<HWND, StkHandle>> pending = std::move(m_pendingViewUpdates);
    // A moved-from set is valid but its content is unspecified, so it is emptied explicitly.
    m_pendingViewUpdates.clear();
    for (const auto& [wnd, stk] : pending) {
        const auto found = live.find(wnd);
        if (found == live.end()) continue;
        CStkChartViewBase& chart = *found->second.second;
        // The view may have changed its mode or security since the pair was queued, so both are
        // asked again. A pair with an empty handle does nothing for a view outside browse mode.
        if (chart.IsBrowseMode()) chart.UpdateBrowseStk(stk, false);
        else if (stk && stk == chart.GetViewStk()) PostStkMessage(wnd, WM_QUOTE_UPDATE, 0, stk);
    }
    return 0;
}

LRESULT CMainFrameCore::OnStkChanged(WPARAM, LPARAM ticket)
{
    // The ticket is taken before the other tests, so it is used up even when a chart is opening
    // and no view is told.
    const StkHandle stk = CStkTickets::Take(ticket);
    if (!stk || m_bChartOpening) return 1;
    ForEachChartView([&](CView& view, CStkChartViewBase& chart) {
        if (!chart.IsBrowseMode() && chart.GetViewStk() == stk) PostStkMessage(view.GetSafeHwnd(), WM_STK_CHANGED, 0, stk);
    });
    return 1;
}

LRESULT CMainFrameCore::OnTickStoreEvent(WPARAM index, LPARAM)
{
    return m_writer.OnTickStoreEvent(index);
}

// The value is only compared with the store's market addresses and never dereferenced, so an
// outdated or foreign one gives null instead of a bad access.
CStkMarket* CMainFrameCore::FindMarket(WPARAM market) const
{
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i)
        if (reinterpret_cast<WPARAM>(m_store.GetMarket(i)) == market) return m_store.GetMarket(i);
    return nullptr;
}

// Moves the loaded finance records of one market into its securities and reports those that
// changed as one quote change.
LRESULT CMainFrameCore::OnStkExtraReady(WPARAM marketParam, LPARAM)
{
    CStkMarket* market = FindMarket(marketParam);
    if (!market) return 1;
    CFinanceLoader& loader = market->GetFinanceLoader();
    StkArray changed;
    for (const StkHandle& stk : market->GetStks()) {
        const std::shared_ptr<const tagFINANCE_DATA> record = loader.Lookup(stk->GetCode());
        // The loader's default record stands for no record of this security's own; such a security
        // keeps what it has.
        if (record.get() == loader.GetDefaultRecord()) continue;
        const tagFINANCE_DATA current = stk->CopyFinance();
        // A security without its own record takes the new one even if the bytes are equal. The
        // comparison covers the raw bytes, so tagFINANCE_DATA has to stay a plain structure
        // without pointers to owned data.
        if (!stk->HasOwnFinance() || std::memcmp(&current, record.get(), sizeof(tagFINANCE_DATA)) != 0) {
            stk->SetFinance(*record);
            stk->CalcVolRatio();
            loader.SetFinanceChanged(true);
            changed.push_back(stk);
        }
        // Removed whether or not it differed, so a record is applied once and the next notice does
        // not meet it again.
        loader.Remove(stk->GetCode());
    }
    // Sent, not posted, because the list is a local variable. The message ends in OnQuotesChanged,
    // which empties the list.
    if (!changed.empty()) ::SendMessage(m_hWnd, WM_STK_DATA_CHANGED, kChangeQuotes, reinterpret_cast<LPARAM>(&changed));
    return 1;
}

LRESULT CMainFrameCore::OnSplitDataInstalled(WPARAM marketParam, LPARAM)
{
    if (CStkMarket* market = FindMarket(marketParam)) market->GetSplitCache()->Reload();
    return 1;
}

LRESULT CMainFrameCore::OnBlockDataInstalled(WPARAM, LPARAM)
{
    m_store.ReloadCategoryBlocks();
    return 1;
}

// Here lParam is a PERIOD_ number, unlike OnReloadPeriodData, whose wParam is a kChange notice
// kind. The bars are only released; no view is told from here.
LRESULT CMainFrameCore::OnBarsInstalled(WPARAM marketParam, LPARAM periodKind)
{
    if (CStkMarket* market = FindMarket(marketParam))
        for (const StkHandle& stk : market->GetStks()) stk->FreePeriodData(static_cast<int>(periodKind));
    return 1;
}

// The label is a character pointer read during the call, so its text must live until this returns.
// Gives 0 when the label is missing or its security unknown.
LRESULT CMainFrameCore::OnReloadPeriodData(WPARAM kind, LPARAM label)
{
    if (!label) return 0;
    const StkHandle stk = m_store.FindStk(reinterpret_cast<const char*>(label), true);
    if (!stk) return 0;
    if (kind == kChangeDay) stk->FreePeriodData(PERIOD_DAY);
    else if (kind == kChangeMin5) stk->FreePeriodData(PERIOD_MIN5);
    else if (kind == kChangeMin1Reload) stk->FreePeriodData(PERIOD_MIN1);
    // Other kinds free nothing but are still announced. The notice comes back through the frame's
    // own window to OnStkDataChanged, after the old bars are gone.
    return PostStkMessage(m_hWnd, WM_STK_DATA_CHANGED, kind, stk);
}

LRESULT CMainFrameCore::OnRedrawCharts(WPARAM, LPARAM)
{
    if (m_bChartOpening) return 0;
    ForEachChartView([](CView& view, CStkChartViewBase& chart) {
        // Invalidate only marks the window for painting, so several requests in a row can end in
        // one repaint.
        if (!chart.IsIntradayMode() && !chart.IsBrowseMode() && !chart.IsChangingStk()) view.Invalidate();
    });
    return 0;
}

LRESULT CMainFrameCore::OnDrawingsChanged(WPARAM, LPARAM)
{
    // Sent, so that each view has handled the notice before the caller goes on. It is not held
    // back while a chart is opening, because the lists were already replaced.
    ForEachChartView([](CView& view, CStkChartViewBase&) { view.SendMessage(WM_DRAWINGS_CHANGED, 0, 0); });
    return 0;
}

LRESULT CMainFrameCore::OnStkShown(WPARAM, LPARAM ticket)
{
    CStkTickets::Take(ticket);  // nothing more to do; the ticket must not linger
    return 0;
}

LRESULT CMainFrameCore::OnListTick(WPARAM, LPARAM)
{
    ForEachView([](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList) view.PostMessage(WM_LIST_TICK, 0, 0);
    });
    return 0;
}

// Adds to the caller's sets without clearing them. The board's and the add-on's securities count
// as shown, not as used.
void CMainFrameCore::CollectViewStks(StkSet& shown, StkSet& used) const
{
    ForEachView([&](CView&, CStkViewBase& role) { role.CollectStks(shown, used); });
    for (const StkHandle& stk : m_boardStks)
        if (stk) shown.insert(stk);
    for (const StkHandle& stk : AddOnStks()) shown.insert(stk);
}

void CMainFrameCore::CollectViewHistory(bool afterClose, tagSHOWN_HISTORY& needs) const
{
    ForEachView([&](CView&, CStkViewBase& role) { role.CollectShownHistory(afterClose, needs); });
    // The time pipes chart minute and day bars of their securities.
    for (const StkHandle& stk : AddOnStks()) {
        needs.shown.push_back(stk);
        // Two add-on securities give two entries in shown and six pairs in history, whatever
        // afterClose says.
        for (int kind : {PERIOD_MIN1, PERIOD_MIN5, PERIOD_DAY}) needs.history.emplace_back(stk, kind);
    }
}

// Gives an empty list when the add-on is not installed or not loaded, and passes over labels the
// store does not know.
StkArray CMainFrameCore::AddOnStks() const
{
    StkArray stks;
    const CRuzoZidePlugin* addOn = CProgramObject<CRuzoZidePlugin>::Get();
    if (!addOn || !addOn->IsLoaded()) return stks;
    for (const std::string& label : addOn->GetAddOnLabels())
        if (StkHandle stk = m_store.FindStkById(label)) stks.push_back(std::move(stk));
    return stks;
}

void CMainFrameCore::CollectChartStks(std::map<std::string, StkHandle>& charted) const
{
    ForEachChartView([&](CView&, CStkChartViewBase& chart) {
        // The label is the key, so two views of the same security share one entry, and a view
        // without a security adds none.
        if (StkHandle stk = chart.GetViewStk()) charted[stk->GetStkLabel()] = std::move(stk);
    });
}

// An empty handle in only selects each chart view. A browse view counts as showing nothing, so it
// is queued only in that case, with an empty handle. With now set, the flush also delivers
// whatever else was waiting.
void CMainFrameCore::QueueChartRedraw(const StkHandle& only, bool now)
{
    ForEachChartView([&](CView& view, CStkChartViewBase& chart) {
        const StkHandle shown = chart.IsBrowseMode() ? StkHandle() : chart.GetViewStk();
        if (!only || shown == only) AddPendingUpdate(view.GetSafeHwnd(), shown);
    });
    if (now) FlushChartUpdates();
}

void CMainFrameCore::ReloadOptionsBoards() const
{
    ForEachView([](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() != EStkViewRole::optionsBoard) return;
        // Both are sent, so a board has finished with the first message before it gets the second.
        // The zero lParam means that no single security is named.
        view.SendMessage(WM_STK_DATA_CHANGED, 0, 0);
        view.SendMessage(WM_MKTCFG_CHANGED, 0, 0);
    });
}

void CMainFrameCore::ReloadChartViews() const
{
    ForEachChartView([](CView& view, CStkChartViewBase& chart) {
        PostStkMessage(view.GetSafeHwnd(), WM_STK_RELOAD, 0, chart.GetViewStk());
    });
}

// Without a document no view is visited, so the broadcasts above quietly do nothing.
void CMainFrameCore::ForEachView(const std::function<void(CView&, CStkViewBase&)>& visit) const
{
    if (m_pDoc) m_pDoc->ForEachView(visit);
}

void CMainFrameCore::ForEachChartView(const std::function<void(CView&, CStkChartViewBase&)>& visit) const
{
    ForEachView([&](CView& view, CStkViewBase& role) {
        // The view's role object is tested by its real type, so a new chart view class is included
        // as soon as it derives from CStkChartViewBase.
        if (auto* chart = dynamic_cast<CStkChartViewBase*>(&role)) visit(view, *chart);
    });
}
