// CTradeSignalPriceDlg: the signal-price window (dialog 4028, "計算交易信號出現的價位"): for the
// security, bars and trading system of a chart, the prices at which the system would give each
// of its signals on the next bar or on the current one (CTradeSignalPriceSearch). The search runs
// on this thread and lets waiting messages through after each price, so that "停止" (the compute
// button while it runs) ends it. "取當前畫面" (hidden) asks the active chart window for its
// command again. Made once by the chart's command and kept. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "screening/tradesys/TradeSignalPriceSearch.h"
#include "widgets/ModelessDialog.h"

class CFormula;
class CStkHisData;

class CTradeSignalPriceDlg : public CModelessDialog {
public:
    explicit CTradeSignalPriceDlg(CWnd* pParent = nullptr);

    static CTradeSignalPriceDlg* Get();
    // The chart's "預測信號價位": nothing for a formula that is not a trading system or bars
    // fewer than two; else the window (made when needed) on them, its result cleared, shown.
    static CTradeSignalPriceDlg* Open(const StkHandle& stk, const CStkHisData& bars, CFormula& formula,
                                      const float* values);
    static void ReleaseInstance();

    void SetStock(const StkHandle& stk);
    void SetHisData(const CStkHisData& bars);
    void SetFormula(CTradeSystem* pFormula, const float* pValues);

    BOOL OnInitDialog() override;
    const std::string& GetResultText() const { return m_strResult; }
    BOOL IsRunning() const { return m_bRunning; }
    CTradeSignalPriceSearch& GetSearch() { return m_search; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCompute();
    void OnForecastChange();
    void OnTakeView();

private:
    DECLARE_MESSAGE_MAP()

    void SetRunning(BOOL bRunning);

    CTradeSignalPriceSearch m_search;
    CComboBox m_forecast;
    CProgressCtrl m_progress;
    std::string m_strResult;
    std::string m_strStockName;
    std::string m_strPeriodName;
    std::string m_strSystemName;
    int m_nForecast = 0;
    UINT m_nRange = 5;
    float m_fPriceStep = 1.0f;
    BOOL m_bRunning = FALSE;
    BOOL m_bStopAsked = FALSE;
};
