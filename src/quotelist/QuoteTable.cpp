/*
 * Keeps the rows of the document's current block in step with quote batches, data changes and
 * reload messages, and handles the list's timers. A batch either reloads the rows, when the
 * block's quoted members changed, or marks visible rows. One delayed repaint then redraws the
 * marks, may start the fade and runs the list tick, which re-sorts and refreshes the ranking
 * window; pending flags carry that need from the repaint to the tick. Row numbers are indexes into
 * the current row array, so the list's row count is set again whenever the array is reloaded.
 */
#include "quotelist/QuoteTable.h"

#include <algorithm>
#include <unordered_set>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "Wfl/FncRunner.h"
#include "app/AppMessages.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ScrollDefs.h"
#include "quotedriver/STKDRV.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/QuoteTableList.h"
#include "quotelist/RankingLink.h"
#include "quotelist/SheetNotify.h"
#include "quotelist/SortStockArray.h"
#include "settings/OptionSlots.h"

namespace {

CQuoteTable* g_pCurrentTable = nullptr;
CRankingLink* g_pRankingLink = nullptr;

constexpr UINT kFlashMs = 1000;

bool HasQuote(const StkHandle& stk)
{
    return stk->GetReport().time != 0;
}

// The shared formula runner of the workers: a re-sort waits while one computes.
bool IsFormulaRunning()
{
    const CFncRunner* runner = CProgramObject<CFncRunner, kToolRunner>::Get();
    return runner != nullptr && runner->IsBusy();
}

// Gives 0 without a driver, which is never above m_tLastFlash, so no fade starts then.
time32_t LastBatchTime()
{
    const CSTKDRV* link = CProgramObject<CSTKDRV>::Get();
    return link != nullptr ? link->m_tLastStkChange : 0;
}

}  // namespace

CRankingLink* GetRankingLink()
{
    return g_pRankingLink;
}

// Held as a plain pointer: whoever sets it must set null before the object goes away.
void SetRankingLink(CRankingLink* link)
{
    g_pRankingLink = link;
}

IMPLEMENT_DYNAMIC(CQuoteTable, CMsgWnd)

BEGIN_MESSAGE_MAP(CQuoteTable, CMsgWnd)
    ON_MESSAGE(WM_SHEET_BLOCK_SELECT, OnSheetBlockSelect)
    ON_MESSAGE(WM_QUOTE_UPDATE, OnQuoteUpdate)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_MESSAGE(WM_SYNC_STOCK, OnSyncStock)
    ON_MESSAGE(WM_SHOW_BLOCK, OnShowBlock)
    ON_MESSAGE(WM_STK_RELOAD, OnStkReload)
    ON_MESSAGE(WM_LIST_RELOAD, OnListReload)
    ON_MESSAGE(WM_LIST_TICK, OnListTick)
    ON_MESSAGE(WM_LIST_FLASH_STEP, OnFlashStep)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CQuoteTable::CQuoteTable(CQuoteTableList& list, CStkDoc& doc) : m_list(list), m_doc(doc)
{
    g_pCurrentTable = this;
    SetBlockListLink(this);
}

CQuoteTable::~CQuoteTable()
{
    // Each slot is cleared only while it still names this table, so the end of an older table
    // leaves a newer one registered.
    if (g_pCurrentTable == this) g_pCurrentTable = nullptr;
    if (GetBlockListLink() == this) SetBlockListLink(nullptr);
    // The window goes while the members its handlers use still exist.
    DestroyWindow();
}

CQuoteTable* CQuoteTable::GetCurrent()
{
    return g_pCurrentTable;
}

BOOL CQuoteTable::Create()
{
    return CreateEx(0, nullptr, "quote table", 0, 0, 0, 0, 0, nullptr, 0);
}

void CQuoteTable::ReloadList()
{
    CStkData* store = GetStkData();
    // Cleared on every reload, or RowsMissQuotes would keep answering true and reload the list on
    // each later batch.
    if (store != nullptr) store->SetListMembershipChanged(false);
    CStkBlock* block = m_doc.GetCurBlock();
    if (block == nullptr) return;
    // Block and node are read from the document, so a new selection must be stored there before
    // this call.
    m_pBlock = block;
    m_pNode = m_doc.GetCurType();
    m_rows.clear();
    if (block->GetStkCount() == 0) {
        m_list.SetRowCount(0);
        m_list.RedrawAllRows();
        return;
    }
    FilterQuotedStks(m_rows, block->GetStks());
    // Rows of the three kinds tested below are put in display-code order; for other nodes the
    // order from FilterQuotedStks stays.
    const int kind = m_pNode != nullptr ? m_pNode->GetKind() : -1;
    if (kind == STK_TYPE_MARKET || kind == STK_TYPE_CATEGORY || kind == 36)
        SortStockArray(m_rows, SORT_BY_DISPLAY_CODE, 1, 0, 0);
    // Fades left on these securities end here, so the new rows start unmarked.
    for (const StkHandle& stk : m_rows) stk->SetHighlight(0, 0);
    m_list.SetRowCount(static_cast<int>(m_rows.size()));
    // Old row numbers may now name other securities, so the selection is not carried over.
    m_list.DeselectAll();
    // A false return leaves the scroll to the top and the redraw to this code.
    if (!m_list.Resort(TRUE)) {
        if (m_list.GetTopIndex() != 0) m_list.MakeRowVisible(0);
        m_list.RedrawAllRows();
    }
}

void CQuoteTable::OnBlockChanged(CStkBlock* block)
{
    // Changes to a block that is not shown wait until SelectBlock loads it.
    if (block != nullptr && block == m_doc.GetCurBlock()) ReloadList();
}

// The store's first block takes the place of one about to go, so no row or title outlives it.
void CQuoteTable::OnBlockRemoving(const CStkType* node, const CStkBlock* block)
{
    // With a block given, only that block counts; a null block means the whole node goes, so the
    // node is compared.
    const bool shown = block != nullptr ? block == m_doc.GetCurBlock() : node != nullptr && node == m_doc.GetCurType();
    CStkData* store = GetStkData();
    if (!shown || store == nullptr || store->GetTypeCount() == 0) return;
    CStkType* first = store->GetType(0);
    if (first != node && first->GetBlockCount() > 0) SelectBlock(first, first->GetBlock(0));
}

// The block gained or lost quoted members, or members, since the rows were loaded.
bool CQuoteTable::RowsMissQuotes() const
{
    // The counts catch a member's first report: with 48 quoted rows loaded, a 49th quoted member
    // makes 49 != 48. A swap that leaves the count equal is noticed only through the store's flag.
    // m_pBlock must not be null here.
    const CStkData* store = GetStkData();
    if (store != nullptr && store->IsListMembershipChanged()) return true;
    const StkArray& members = m_pBlock->GetStks();
    const auto quoted = std::count_if(members.begin(), members.end(), HasQuote);
    return quoted != std::count_if(m_rows.begin(), m_rows.end(), HasQuote);
}

LRESULT CQuoteTable::OnQuoteUpdate(WPARAM, LPARAM lParam)
{
    const auto* batch = reinterpret_cast<const tagQUOTE_BATCH*>(lParam);
    // Rows of a past period ignore live batches: they are neither reloaded nor marked.
    if (m_bHistory || batch == nullptr) return 0;
    if (m_pBlock != nullptr && RowsMissQuotes()) {
        ReloadList();
        return 0;
    }
    MarkVisibleRows(*batch);
    return 0;
}

void CQuoteTable::MarkVisibleRows(const tagQUOTE_BATCH& batch)
{
    // Matching is by object address, so one pass over the page is enough however large the batch
    // is.
    std::unordered_set<const CStk*> changed;
    for (int i = 0; i < batch.nCount; ++i) changed.insert(batch.pStks[i].get());
    const auto [top, end] = VisibleRows();
    bool marked = false;
    for (int row = top; row < end; ++row) {
        if (changed.count(m_rows[static_cast<size_t>(row)].get()) == 0) continue;
        m_repaintRows.insert(row);
        marked = true;
    }
    // While the timer is armed, later batches only add rows and do not restart it, so a steady
    // stream cannot postpone the repaint.
    if (!marked || m_bRepaintArmed) return;
    SetTimer(TIMER_REPAINT, GetRepaintDelay());
    m_bRepaintArmed = true;
}

// The rows on the list's page: first, one past the last.
std::pair<int, int> CQuoteTable::VisibleRows() const
{
    // Top 20, 30 rows a page and 35 rows give 20 and 35. If the rows have shrunk, the end can lie
    // below the first; loops over the pair then do nothing.
    const int top = std::max(m_list.GetTopIndex(), 0);
    return {top, std::min(top + m_list.GetCountPerPage(), static_cast<int>(m_rows.size()))};
}

UINT CQuoteTable::GetRepaintDelay()
{
    // The inner max keeps a negative option from turning into a huge unsigned delay. 100 gives
    // 250, 1000 stays 1000.
    return std::max(static_cast<UINT>(std::max(GetOptionInt(EOption::ListRefreshMs), 0)), kMinRepaintMs);
}

void CQuoteTable::RepaintMarkedRows()
{
    // Killing the timer makes the repaint a single one; clearing the flag lets the next marked
    // batch arm it again.
    KillTimer(TIMER_REPAINT);
    m_bRepaintArmed = false;
    for (int row : m_repaintRows) {
        m_list.RedrawRow(row);
        // Set per redrawn row, so a repaint without marks asks for no re-sort.
        m_bResortPending = true;
        m_bRankingPending = true;
    }
    m_repaintRows.clear();
    // The driver's time must be newer than the one noted at the last start, so one batch time
    // starts the fade at most once.
    if (IsOptionOn(EOption::ListHighlightChanges) && LastBatchTime() > m_tLastFlash) {
        m_tLastFlash = LastBatchTime();
        StartFlash();
    }
    // Called directly, so the flags set above are handled now and not at the next tick message.
    OnListTick(0, 0);
}

void CQuoteTable::StartFlash()
{
    // A running timer is left alone; setting it again would start its second over.
    if (m_bFlashRunning) return;
    SetTimer(TIMER_FLASH, kFlashMs);
    m_bFlashRunning = true;
}

// Changed fields fade one level a second; the list clears a field's mark once drawn at 0.
LRESULT CQuoteTable::OnFlashStep(WPARAM, LPARAM)
{
    bool fading = false;
    for (const StkHandle& stk : m_rows) {
        if (stk->GetHighlightCount() == 0) continue;
        // A count of 3 needs three steps to reach 0. The flags are passed on unchanged, so the
        // last drawing still knows the fields.
        stk->SetHighlight(stk->GetHighlightFlags(), stk->GetHighlightCount() - 1);
        fading = true;
    }
    // The timer ends on the first step that finds no count left to lower, one step after the last
    // one reached 0.
    if (!fading) {
        KillTimer(TIMER_FLASH);
        m_bFlashRunning = false;
    }
    const auto [top, end] = VisibleRows();
    for (int row = top; row < end; ++row) {
        const CStk& stk = *m_rows[static_cast<size_t>(row)];
        if (stk.GetHighlightFlags() != 0 || stk.GetHighlightCount() != 0) m_list.RedrawRow(row);
    }
    return 0;
}

LRESULT CQuoteTable::OnListTick(WPARAM, LPARAM)
{
    if (m_bResortPending) {
        if (!IsFormulaRunning()) m_list.Resort(FALSE);
        m_bResortPending = false;
    }
    CRankingLink* ranking = GetRankingLink();
    // The flag stays set while no ranking window is open, so one opened later is refreshed at its
    // first tick.
    if (ranking != nullptr && ranking->HasWindow() && m_bRankingPending) {
        ranking->Refresh(true);
        m_bRankingPending = false;
    }
    return 0;
}

LRESULT CQuoteTable::OnStkReload(WPARAM, LPARAM)
{
    const CStkData* store = GetStkData();
    if (store != nullptr && !store->GetRemovedStks().empty()) {
        const StkArray& removed = store->GetRemovedStks();
        // The rows are reloaded only if a removed security is among them; otherwise the re-sort or
        // redraw below is enough.
        const bool shown = std::any_of(m_rows.begin(), m_rows.end(),
                                       [&removed](const StkHandle& stk) { return FindStkInArray(removed, stk) >= 0; });
        if (shown) ReloadList();
    }
    if (!m_list.Resort(FALSE)) m_list.RedrawAllRows();
    m_bResortPending = false;
    UpdateTitle();
    return 0;
}

LRESULT CQuoteTable::OnListReload(WPARAM, LPARAM)
{
    ReloadList();
    return 0;
}

// One visible row of the security, or every visible row for none; true when a row was found.
bool CQuoteTable::RedrawStockRow(const CStk* stk)
{
    const auto [top, end] = VisibleRows();
    for (int row = top; row < end; ++row) {
        if (stk != nullptr && m_rows[static_cast<size_t>(row)].get() != stk) continue;
        m_list.RedrawRow(row);
        if (stk != nullptr) return true;
    }
    return false;
}

LRESULT CQuoteTable::OnStkDataChanged(WPARAM, LPARAM lParam)
{
    // A null security repaints the page but returns false, so only a named one found on the page
    // asks for a re-sort.
    if (RedrawStockRow(reinterpret_cast<const CStk*>(lParam))) m_bResortPending = true;
    return 0;
}

void CQuoteTable::SetAutoPage(bool on)
{
    m_bAutoPage = on;
    // An option of 0 or less counts as 1, which gives a page every 1000 ms.
    if (on)
        SetTimer(TIMER_AUTO_PAGE, static_cast<UINT>(std::max(GetOptionInt(EOption::AutoPageSeconds), 1)) * 1000);
    else
        KillTimer(TIMER_AUTO_PAGE);
}

// The last page is followed by the top.
void CQuoteTable::AutoPage()
{
    // Stopped here and set again through SetAutoPage, so the interval runs from the end of the
    // scroll and a changed option counts from the next page on.
    KillTimer(TIMER_AUTO_PAGE);
    // Top 40 with 20 rows a page ends at row 59: with 61 rows the list pages down, with 60 it
    // returns to the top.
    const int lastShown = m_list.GetTopIndex() + m_list.GetCountPerPage() - 1;
    m_list.ScrollRows(lastShown < static_cast<int>(m_rows.size()) - 1 ? SB_PAGEDOWN : SB_TOP);
    if (m_bAutoPage) SetAutoPage(true);
}

void CQuoteTable::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_REPAINT: RepaintMarkedRows(); break;
    case TIMER_FLASH: OnFlashStep(0, 0); break;
    case TIMER_AUTO_PAGE: AutoPage(); break;
    case TIMER_SORT_REFRESH:
    case TIMER_CUSTOM_REFRESH:
        // Calling an empty std::function would throw, hence the test; both timers do nothing until
        // a handler is set.
        if (m_formulaTimer) m_formulaTimer(nIDEvent);
        break;
    default: break;
    }
    Default();
}
