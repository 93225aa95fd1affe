// CQuoteTable: the sheet tabs, the choice of the shown block, quick rankings and following
// another window's security.
#include <array>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/QuoteTableList.h"
#include "quotelist/SheetAlpha.h"
#include "quotelist/SheetNotify.h"
#include "settings/OptionSlots.h"

namespace {

constexpr const char* kTabMark = "▲";
constexpr const char* kOtherMarketsTab = "▲其它市場";
// Also the first entry of kRankingColumns, so ranking 11 and the block rankings sort by the same
// column.
constexpr int kChangeRateColumn = 14;
constexpr int kFirstColumnRanking = 11;
// Quick rankings 11..16: 漲幅, 漲速, 量比, 總額, 換手率, 振幅.
constexpr std::array<int, 6> kRankingColumns = {14, 24, 17, 10, 37, 13};
// Rankings from here to kLastBlockRanking take their block from the store's system node, the lower
// ones from its first two nodes.
constexpr int kFirstScreeningRanking = 5;
constexpr int kLastBlockRanking = 9;

}  // namespace

// The order matters: SelectBlock, reached through ChooseFirstBlock, turns a node into a tab with
// the numbers AddSheetTabs stores, and it loads rows into a list whose columns are then in place.
void CQuoteTable::Initialize()
{
    AddSheetTabs();
    if (CSheetAlpha* sheets = m_list.GetSheets()) sheets->SetActiveTab(0, FALSE);
    if (CSpListColumnManager* manager = m_list.GetColumnManager()) {
        AddQuoteColumns(*manager);
        const std::vector<int> order = GetDefaultColumnOrder(0);
        manager->SetColumnOrder(static_cast<int>(order.size()), order.data());
    }
    m_nColumnSet = 0;
    m_list.ApplyColumns();
    ChooseFirstBlock();
}

void CQuoteTable::ChooseFirstBlock()
{
    CStkData* store = GetStkData();
    if (store == nullptr) return;
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    // The name is the one SelectBlock stored last. If the store cannot find it, the choice falls
    // through to the first node.
    if (settings != nullptr && !settings->DefaultStkBlk.empty()) {
        if (CStkBlock* remembered = store->FindBlockByName(settings->DefaultStkBlk)) {
            ShowBlock(remembered);
            return;
        }
    }
    CStkType* node = store->GetType(0);
    if (node == nullptr) return;
    // Index 1 is the node's second block. With fewer than two, the search starts from no block and
    // takes the node by address, so it can hand back the node of the block it finds. SelectBlock
    // ignores a null result.
    CStkBlock* block = node->GetBlockCount() > 1 ? node->GetBlock(1) : store->GetNextBlock(nullptr, true, true, &node);
    SelectBlock(node, block);
}

std::string CQuoteTable::NodeLabel(const CStkType& node) const
{
    // A node opened before is labelled with the block it last showed, which SelectBlock records.
    return node.GetCurrentBlock() != nullptr ? node.GetCurrentBlock()->GetName() : node.GetName();
}

// Tabs do not match node positions one to one: the last o markets share one tab, and the nodes
// after the extra types share the trailing one. With m = 5, o = 2 and u = 3, tabs 0 to 2 are
// markets, 3 the other markets, 4 to 6 the extra types and 7 the trailing tab. TabOfNodePosition
// and OnTabChosen rely on this layout.
void CQuoteTable::AddSheetTabs()
{
    const CStkData* store = GetStkData();
    CSheetAlpha* sheets = m_list.GetSheets();
    if (store == nullptr) return;
    const int m = store->GetMarketCount();
    const int o = store->GetOtherMarketCount();
    const int u = store->GetExtraTypeCount();
    const auto add = [sheets](const std::string& text) {
        if (sheets != nullptr) sheets->AddTab(text, FALSE);
    };
    for (int i = 0; i < m - o; ++i)
        if (const CStkType* node = store->GetType(i)) add(kTabMark + NodeLabel(*node));
    if (o > 0) {
        // Keeps its initial -1 without other markets, so its readers test the market count first.
        m_nOtherMarketsTab = m - o;
        add(kOtherMarketsTab);
    }
    for (int i = m; i < m + u; ++i)
        if (const CStkType* node = store->GetType(i)) add(kTabMark + NodeLabel(*node));
    if (store->GetTypeCount() > m + u) add(kTabMark + store->GetCategorySection());
    // For 5 markets, 2 of them other, and 3 extra types: 5 + 3 - 2 + 1 = 7, the + 1 being the
    // shared tab. Without other markets it is 5 + 3 = 8.
    m_nTrailingTab = o > 0 ? m + u - o + 1 : m + u;
}

bool CQuoteTable::IsOtherMarketPosition(int position) const
{
    const CStkData* store = GetStkData();
    if (store == nullptr || store->GetOtherMarketCount() <= 0) return false;
    const int m = store->GetMarketCount();
    // The other markets are the last ones: of 5 markets with 2 others, positions 3 and 4.
    return position >= m - store->GetOtherMarketCount() && position < m;
}

// The tab of the node at a position of the store's list.
int CQuoteTable::TabOfNodePosition(int position) const
{
    const CStkData* store = GetStkData();
    if (position < 0 || store == nullptr) return -1;
    // With 5 markets, 2 of them other, and 3 extra types, positions 3 and 4 both give tab 3,
    // position 5 gives 4, and position 10 gives 9, capped to the trailing tab 7.
    int tab = position;
    if (IsOtherMarketPosition(position))
        tab = m_nOtherMarketsTab;
    else if (store->GetOtherMarketCount() > 0 && position >= store->GetMarketCount())
        tab = position - (store->GetOtherMarketCount() - 1);
    return std::min(tab, m_nTrailingTab);
}

void CQuoteTable::OnTabChosen(int tab)
{
    CStkData* store = GetStkData();
    if (store == nullptr) return;
    const int o = store->GetOtherMarketCount();
    CStkBlock* remembered = nullptr;
    if (tab == m_nTrailingTab)
        remembered = store->GetRememberedCategoryBlock();
    else if (o > 0 && tab == m_nOtherMarketsTab)
        remembered = store->GetRememberedOtherMarketBlock();
    // A shared tab names no single node, so the block last shown there is reopened. If the store
    // no longer lists it, the strip goes back to the shown block's tab.
    if (tab == m_nTrailingTab || (o > 0 && tab == m_nOtherMarketsTab)) {
        if (remembered != nullptr && store->FindTypeOfBlock(remembered) >= 0)
            ShowBlock(remembered);
        else
            SelectBlockTab();
        return;
    }
    // Undoes the shift of TabOfNodePosition: with 2 other markets behind tab 3, tab 4 is position
    // 4 + 2 - 1 = 5.
    CStkType* node = store->GetType(o == 0 || tab < m_nOtherMarketsTab ? tab : tab + o - 1);
    if (node == nullptr) {
        SelectBlockTab();
        return;
    }
    // A node without a current block opens on its block 0; one without blocks sends the strip back
    // to the shown block's tab.
    if (node->GetCurrentBlock() == nullptr && node->GetBlockCount() > 0) node->SetCurrentBlock(node->GetBlock(0));
    if (node->GetCurrentBlock() != nullptr)
        SelectBlock(node, node->GetCurrentBlock());
    else
        SelectBlockTab();
}

LRESULT CQuoteTable::OnSheetBlockSelect(WPARAM, LPARAM lParam)
{
    const auto* notify = reinterpret_cast<const SheetNotify*>(lParam);
    if (notify != nullptr && notify->hdr.code == SHEET_ACTIVATED) OnTabChosen(notify->nNewIndex);
    return 0;
}

// Null, and a block the store lists under no node, are ignored; OnSyncStock relies on this when
// its lookup finds no block.
void CQuoteTable::ShowBlock(CStkBlock* block)
{
    CStkData* store = GetStkData();
    if (block == nullptr || store == nullptr) return;
    const int position = store->FindTypeOfBlock(block);
    if (position >= 0) SelectBlock(store->GetType(position), block);
}

LRESULT CQuoteTable::OnShowBlock(WPARAM, LPARAM lParam)
{
    // A nonzero guard makes requests from other windows leave the shown block as it is; direct
    // calls of ShowBlock or SelectBlock do not test it.
    if (m_nNavigationGuard == 0) ShowBlock(reinterpret_cast<CStkBlock*>(lParam));
    return 0;
}

// Tabs, rankings and requests from other windows all change the block through here. Document,
// store and node are updated first, because SelectBlockTab and ReloadList read the choice back
// from the document and the store.
void CQuoteTable::SelectBlock(CStkType* node, CStkBlock* block)
{
    CStkData* store = GetStkData();
    if (node == nullptr || block == nullptr || store == nullptr) return;
    // Read before SetCurBlock replaces it; the sort test below compares against the old block.
    const CStkBlock* previous = m_doc.GetCurBlock();
    m_doc.SetCurBlock(node, block);
    store->SetListBlock(node, block);
    node->SetCurrentBlock(block);
    m_pBlock = block;
    const int position = store->IndexOfType(node);
    m_nShownTab = TabOfNodePosition(position);
    // Must precede SelectBlockTab, which labels the category tab from the remembered block.
    if (node->GetKind() == STK_TYPE_CATEGORY) store->SetRememberedCategoryBlock(block);
    if (IsOtherMarketPosition(position)) store->SetRememberedOtherMarketBlock(block);
    // Stored by name, for ChooseFirstBlock to look up when a table is initialized.
    if (CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get()) settings->DefaultStkBlk = block->GetName();
    SelectBlockTab();
    UpdateTitle();
    // Without the keep option a change of block drops the sort, while selecting the same block
    // again, as ReloadShownBlock does, keeps it. -1 means no sort column. This comes before
    // ReloadList, which re-sorts.
    if (!IsOptionOn(EOption::ListKeepSort) && block != previous && m_list.GetSortState(nullptr) != -1)
        m_list.ClearSortColumn();
    ReloadList();
}

void CQuoteTable::ReloadShownBlock()
{
    SelectBlock(m_doc.GetCurType(), m_doc.GetCurBlock());
}

void CQuoteTable::SelectBlockTab()
{
    const CStkData* store = GetStkData();
    const CStkType* node = m_doc.GetCurType();
    if (store == nullptr || node == nullptr) return;
    int tab = m_nTrailingTab;
    std::string label;
    // Category nodes share the trailing tab, so its label is the remembered category block; for
    // other nodes it is the document's block.
    if (node->GetKind() == STK_TYPE_CATEGORY) {
        if (const CStkBlock* remembered = store->GetRememberedCategoryBlock()) label = remembered->GetName();
    } else {
        tab = TabOfNodePosition(store->IndexOfType(node));
        if (m_doc.GetCurBlock() != nullptr) label = m_doc.GetCurBlock()->GetName();
    }
    CSheetAlpha* sheets = m_list.GetSheets();
    // A node without a position gives tab -1; then, or without a strip window, neither text nor
    // active tab changes.
    if (tab < 0 || sheets == nullptr || sheets->GetSafeHwnd() == nullptr) return;
    sheets->SetTabText(tab, kTabMark + label);
    sheets->SetActiveTab(tab, TRUE);
}

void CQuoteTable::SelectNextBlock()
{
    const CStkData* store = GetStkData();
    if (store == nullptr) return;
    CStkType* node = m_doc.GetCurType();
    // The current node goes in by address and can come back as the next block's node, which
    // SelectBlock needs.
    if (CStkBlock* next = store->GetNextBlock(m_doc.GetCurBlock(), true, false, &node)) SelectBlock(node, next);
}

void CQuoteTable::ShowQuickRanking(int n)
{
    if (m_nColumnSet != 0) SwitchColumnSet(0);
    if (n >= kFirstColumnRanking && n < kFirstColumnRanking + static_cast<int>(kRankingColumns.size())) {
        // 11 gives index 0, column 14; 16 gives index 5, column 13.
        const int column = kRankingColumns[static_cast<size_t>(n - kFirstColumnRanking)];
        int direction = 0;
        // Asking for the same ranking again turns the sort round: direction 0 first, then 1, then
        // 0.
        const bool downAlready = m_list.GetSortState(&direction) == column && direction == 0;
        m_list.SortByColumn(column, downAlready ? 1 : 0, TRUE);
        return;
    }
    CStkData* store = GetStkData();
    if (n < 1 || n > kLastBlockRanking || store == nullptr) return;
    // Rankings 1 and 2 take blocks 1 and 2 of node 0, 3 and 4 the same blocks of node 1, and 5 to
    // 9 take blocks 14 to 18 of the system node.
    CStkType* node = n < kFirstScreeningRanking ? store->GetType((n - 1) / 2) : store->GetSystemType();
    CStkBlock* block = node == nullptr ? nullptr
                       : n < kFirstScreeningRanking ? node->GetBlock(1 + (n - 1) % 2)
                                                    : node->GetBlock(n + 9);
    if (block == nullptr) return;
    SelectBlock(node, block);
    // Must follow SelectBlock, which may clear the sort column.
    m_list.SortByColumn(kChangeRateColumn, 0, TRUE);
}

// The security's own class block when the rows lack it.
LRESULT CQuoteTable::OnSyncStock(WPARAM wParam, LPARAM lParam)
{
    const auto* stk = reinterpret_cast<const CStk*>(lParam);
    if (m_nNavigationGuard != 0 || stk == nullptr) return 0;
    // Searches the rows as they are at the call, so it can be used again after ShowBlock has
    // replaced them.
    const auto rowOf = [this, stk] {
        const auto it = std::find_if(m_rows.begin(), m_rows.end(), [stk](const StkHandle& s) { return s.get() == stk; });
        return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
    };
    const int selected = m_list.GetFirstSelectedRow();
    // A selected row that already shows the security is taken without a search.
    int target = selected >= 0 && selected < static_cast<int>(m_rows.size()) && m_rows[static_cast<size_t>(selected)].get() == stk
                     ? selected
                     : rowOf();
    if (target < 0) {
        const CStkData* store = GetStkData();
        const CStkMarket* market = store != nullptr ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
        if (market != nullptr && market->GetType() != nullptr) ShowBlock(market->GetType()->GetBlock(stk->GetCategoryKey()));
        // Still -1 when the class block was not found or has no row for the security; no row is
        // selected then.
        target = rowOf();
    }
    if (target < 0) return 0;
    // A nonzero wParam skips this clearing of the earlier selection.
    if (wParam == 0) m_list.DeselectAll();
    m_list.SelectAndCenter(target);
    return 0;
}
