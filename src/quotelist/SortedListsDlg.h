// CSortedListsDlg: the ranking window "綜合排行榜": nine rankings of one block, three by three,
// re-sorted as the quotes move (the quote table's list tick through the ranking link, and every
// quote batch holding a security it lists). A click selects the security in all lists while the
// selection is synchronised; Enter or a double click opens its chart and closes the window
// unless pinned; Left and Right move between the lists; typed characters go to the keyboard
// wizard. The lists' kinds and orders and the window-wide switches live in the option store's
// "SortedLists" section, written back when the window closes. One object serves the run: the
// openers make it, the main frame's end deletes it (RankingRegistration.cpp).
// User-interface thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/StkArray.h"
#include "quotelist/RankingLink.h"
#include "quotelist/SortedStkListCtrl.h"
#include "res/RankingRes.h"
#include "widgets/Label.h"
#include "widgets/ModelessDialog.h"

class CStkBlock;

// What the keyboard wizard chose for a typed character: a security, a block or a ranking entry
// with its market code.
using tagRANKING_WIZARD_CHOICE = tagKBD_WIZARD_CHOICE;

class CSortedListsDlg : public CModelessDialog, public CRankingLink {
public:
    enum : int { kWizardStk = KBD_STK, kWizardBlock = KBD_BLOCK, kWizardRanking = KBD_RANKING };
    // Opens the chart window on the security, with the block it was chosen from.
    using ChartOpener = std::function<void(const StkHandle& stk, CStkBlock* pBlock)>;

    explicit CSortedListsDlg(CWnd* pParent);
    ~CSortedListsDlg() override;

    // The program's window: made on first use with pMainWnd as its parent; null before.
    static CSortedListsDlg* GetInstance();
    static CSortedListsDlg& Instance(CWnd* pMainWnd);
    static void ReleaseInstance();
    static void SetChartOpener(ChartOpener opener);
    // A quote batch: re-sorts the open window when the batch holds a security it lists.
    static void RefreshChanged(const StkArray& changed);

    // Shows the window (made when it has none, maximised by "Maximize") on the block.
    void ShowBlock(CStkBlock* pBlock);
    // 1..4: blocks 1 and 2 of the store's first two categories; 9 "中小企業"; other codes the
    // system block code + 9. False, and nothing changes, when the block is missing.
    bool SelectMarket(int nCode);
    void SetBlock(CStkBlock* pBlock);
    CStkBlock* GetBlock() const { return m_pBlock; }
    // CRankingLink
    bool HasWindow() const override;
    void Refresh(bool bKeepSelection) override;

    void SelectStockInAll(const StkHandle& stk);
    void OpenChartFromList(CSortedStkListCtrl& list);
    void SetListTitle(int nLabelId, const std::string& text, bool bAscending);
    void ToggleShowStkLabel();
    void ToggleSyncLock(CSortedStkListCtrl& list);
    void FocusCurrentList();

    bool IsWide() const { return m_bWide; }
    bool IsSyncLock() const;
    bool ShowsCode() const;
    int GetCurList() const { return m_nCurList; }
    CSortedStkListCtrl& GetList(int i) { return m_lists[static_cast<size_t>(i)]; }
    CLabel& GetLabel(int i) { return m_labels[static_cast<size_t>(i)]; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnClickList(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClkList(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void ReadSettings();
    void WriteSettings() const;
    void LayoutLists(int cx, int cy);
    bool HandleKeyDown(const MSG& msg);
    bool HandleChar(const MSG& msg);
    CStkBlock* FindMarketBlock(int nCode) const;

    std::array<CLabel, kSortedLists> m_labels;
    std::array<CSortedStkListCtrl, kSortedLists> m_lists;
    int m_nCurList = 0;
    bool m_bWide = false;
    bool m_bReady = false;
    CStkBlock* m_pBlock = nullptr;
    StkHandle m_curStk;
};
