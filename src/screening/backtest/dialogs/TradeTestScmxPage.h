// CTradeTestScmxPage: the wizard's market page (template 254): the securities to test, the
// capital and the holding and ranking rules. Only single-security testing is offered. The
// ranking condition is one for the program run, shared by every opening of the page.
// User-interface thread only.
#pragma once

#include "platform/ui/ListCtrl.h"
#include "screening/Condition.h"
#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "widgets/StackedPage.h"

class CTradeTestScmxPage : public CStackedPage, public CTradeTestModelPage {
public:
    explicit CTradeTestScmxPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangeModel(BOOL bSave) override;

    static CCondition& RankCondition();
    CListCtrl& GetList() { return m_list; }

    int m_nMarketModel = 0;
    UINT m_nCapital = 1000000;
    UINT m_nMaxHoldings = 30;
    int m_nEntryLimitMode = 1;
    UINT m_nMaxEntries = 10;
    int m_nRankMode = 0;
    int m_nRankOrder = 0;

    void OnAdd();
    void OnRemove();
    void OnAddCurrent();
    void OnRankMode();

protected:
    void OnMarketModel();
    void OnEntryLimit();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void ShowRanking();
    void RecountList();

    CListCtrl m_list;
};
