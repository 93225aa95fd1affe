// CQuoteTable: what the quote-table view knows and does apart from its window: the block it
// shows and how tabs, F8, quick rankings and other windows choose it, the rows kept in step with
// the block, the quote batches that mark visible changed rows for one repaint after the user's
// refresh delay, the fading of changed fields, re-sorts on the list tick, the seven column sets
// with their saved layouts, the quotes of a past period and the title. It runs on a message
// window of its own (timers and posted messages work without a screen) and reaches its list
// through CQuoteTableList; it is the document's quote-list view role and the rows' source.
// The list and the document must outlive it. User-interface thread only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "BaseObject/BlockListLink.h"
#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "platform/sys/MsgWnd.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListColumnManager.h"
#include "quotelist/SpListRowSource.h"

class CLayoutItem;
class CQuoteTableList;
class CStk;
class CStkBlock;
class CStkData;
class CStkDoc;
class CStkType;
struct tagQUOTE_BATCH;

class CQuoteTable : public CMsgWnd, public CSpListRowSource, public CStkViewBase, public CBlockListLink {
    DECLARE_DYNAMIC(CQuoteTable)

public:
    // Timers.
    enum : UINT_PTR { TIMER_SORT_REFRESH = 2, TIMER_AUTO_PAGE = 3, TIMER_FLASH = 4, TIMER_CUSTOM_REFRESH = 5, TIMER_REPAINT = 6 };
    static constexpr UINT kMinRepaintMs = 250;

    CQuoteTable(CQuoteTableList& list, CStkDoc& doc);
    ~CQuoteTable() override;
    CQuoteTable(const CQuoteTable&) = delete;
    CQuoteTable& operator=(const CQuoteTable&) = delete;

    // Makes the message window.
    BOOL Create();
    // The newest quote table, null when there is none.
    static CQuoteTable* GetCurrent();

    // The columns and tabs, then the first block: the remembered default block, else block 1 of
    // the first node, else the store's first block.
    void Initialize();

    // ---- rows and blocks
    void ReloadList();
    void OnBlockChanged(CStkBlock* block) override;
    void OnBlockRemoving(const CStkType* node, const CStkBlock* block) override;
    void ShowBlock(CStkBlock* block);
    void SelectBlock(CStkType* node, CStkBlock* block) override;
    void ReloadShownBlock();
    void SelectBlockTab();
    void SelectNextBlock();
    // Quick rankings 1..9 (blocks, by 漲幅) and 11..16 (a column of the shown block).
    void ShowQuickRanking(int n);
    // A tab of the strip was chosen.
    void OnTabChosen(int tab);
    CStkBlock* GetShownBlock() const { return m_pBlock; }
    CStkType* GetShownNode() const { return m_pNode; }
    int GetShownTab() const { return m_nShownTab; }
    int GetOtherMarketsTab() const { return m_nOtherMarketsTab; }
    int GetTrailingTab() const { return m_nTrailingTab; }
    void SetNavigationGuard(int guard) { m_nNavigationGuard = guard; }
    int GetNavigationGuard() const { return m_nNavigationGuard; }
    void SetAutoPage(bool on);

    // ---- column sets, layouts, history period, title
    void SwitchColumnSet(int set);
    int GetColumnSet() const { return m_nColumnSet; }
    const ColumnLayout& GetSavedLayout(int set) const { return m_layouts[set]; }
    void SaveColumnLayouts(CLayoutItem& item);
    void LoadColumnLayouts(const CLayoutItem& item);
    // The sort the list has kept for the next window as the remembered default block is, and
    // taken back (a remembered column the list does not know is left).
    void RememberSort() const;
    void RestoreRememberedSort();
    void SetHistoryRange(bool on, time32_t start, time32_t end) override;
    // Computes the shown block's quotes over the period; a cancelled computation keeps the
    // real-time rows.
    void SetHistoryPeriod(time32_t start, time32_t end, int dayCount, bool useTicks) override;
    std::string BuildTitle() const;
    void UpdateTitle();
    const std::string& GetTitle() const { return m_strTitle; }
    // Who shows the title (the frame); none by default.
    void SetTitleHandler(std::function<void(const std::string&)> handler) { m_titleHandler = std::move(handler); }

    // ---- the row source and the document's role
    StkArray& GetRowStks() override { return m_rows; }
    bool IsHistoryPeriod() const override { return m_bHistory; }
    time32_t GetPeriodEnd() const { return m_tPeriodEnd; }
    // Who handles the formula columns' timers 2 and 5 (the view's formula columns); none by default.
    void SetFormulaTimerHandler(std::function<void(UINT_PTR)> handler) { m_formulaTimer = std::move(handler); }
    bool ShowsCustomColumnSet() const override { return m_nColumnSet == kCustomColumnSet; }
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }

    // ---- message handlers, public for the view that forwards its messages
    LRESULT OnQuoteUpdate(WPARAM wParam, LPARAM lParam);
    LRESULT OnSheetBlockSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncStock(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowBlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnListReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnListTick(WPARAM wParam, LPARAM lParam);
    LRESULT OnFlashStep(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);

    // "報表刷新速度", never below 250 ms.
    static UINT GetRepaintDelay();
    bool IsRepaintArmed() const { return m_bRepaintArmed; }
    bool IsFlashRunning() const { return m_bFlashRunning; }
    bool IsResortPending() const { return m_bResortPending; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void AddSheetTabs();
    std::string NodeLabel(const CStkType& node) const;
    int TabOfNodePosition(int position) const;
    bool IsOtherMarketPosition(int position) const;
    void ChooseFirstBlock();
    bool RowsMissQuotes() const;
    std::pair<int, int> VisibleRows() const;
    void MarkVisibleRows(const tagQUOTE_BATCH& batch);
    void RepaintMarkedRows();
    void StartFlash();
    bool RedrawStockRow(const CStk* stk);
    void AutoPage();
    void ApplyDefaultOrSavedColumns();
    static void CleanRestoredBasicLayout(ColumnLayout& layout);

    CQuoteTableList& m_list;
    CStkDoc& m_doc;
    StkArray m_rows;
    CStkBlock* m_pBlock = nullptr;
    CStkType* m_pNode = nullptr;
    int m_nNavigationGuard = 0;
    bool m_bAutoPage = false;
    bool m_bResortPending = true;
    bool m_bRankingPending = true;
    bool m_bHistory = false;
    int m_nColumnSet = 0;
    int m_nShownTab = 0;
    int m_nOtherMarketsTab = -1;
    int m_nTrailingTab = 0;
    time32_t m_tPeriodStart = 0;
    time32_t m_tPeriodEnd = 0;
    std::string m_strCaption = "數據列表";
    std::string m_strTitle;
    std::function<void(const std::string&)> m_titleHandler;
    std::function<void(UINT_PTR)> m_formulaTimer;
    bool m_bFlashRunning = false;
    ColumnLayout m_layouts[kColumnSets];
    time32_t m_tLastFlash = 0;
    std::set<int> m_repaintRows;  // visible rows changed since the last repaint
    bool m_bRepaintArmed = false;
};
