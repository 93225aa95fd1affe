/*
 * Moves the five close rules between the page's controls, its own members and the model's stop
 * set. ExchangeModel(FALSE) goes through Show, which fills the members from the model and then the
 * controls from the members. ExchangeModel(TRUE) runs the other way: UpdateData fills and
 * range-checks the members, then WriteRules stores them. The page works in percent and the model
 * in fractions, so 8.1 on the page is 0.081 in the model. A model has to be set before either
 * direction is used.
 */
#include "screening/backtest/dialogs/TradeTestPctjPage.h"

#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "res/BackTestDialogRes.h"
#include "screening/ConditionKind.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/TradeTestTexts.h"
#include "screening/backtest/dialogs/TradeTestPageControls.h"

namespace {

constexpr int IDC_PERIOD = 1795, IDC_PROFIT = 1791, IDC_LOSS = 1792, IDC_TRAIL = 1793, IDC_SIDEWAYS = 1794;
constexpr int IDC_PROFIT_PCT = 1711, IDC_LOSS_PCT = 1712, IDC_TRAIL_BARS = 1713, IDC_TRAIL_PCT = 1714;
constexpr int IDC_SIDEWAYS_BARS = 1715, IDC_SIDEWAYS_PCT = 1716, IDC_PERIOD_BARS = 1717, IDC_RATIO = 1718;
constexpr int IDC_FILL_TIMING = IDC_TT_LIST1, IDC_PRICE_BASIS = IDC_TT_LIST2;
// Smallest percentage a ticked profit or loss rule may have; the range checks alone let 0 through.
constexpr float kLeastPercent = 0.001f;

// Returns FALSE so that a caller can show the message and leave in one statement.
BOOL Refuse(const char* text)
{
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

}  // namespace

CTradeTestPctjPage::CTradeTestPctjPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_PCTJ, pParent) {}

BOOL CTradeTestPctjPage::OnInitDialog()
{
    CStackedPage::OnInitDialog();
    // Both lists need their entries before Show runs, since selecting by index has no effect on an
    // empty list.
    FillChoiceList(*this, IDC_PRICE_BASIS, GetStopBasisNames());
    FillChoiceList(*this, IDC_FILL_TIMING, GetFillTimingNames());
    return TRUE;
}

// Each range check has to follow the transfer of its own field directly, because a failed check
// puts the focus back on the control transferred last. The ranges apply whether or not the rule is
// ticked.
void CTradeTestPctjPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PERIOD, m_bPeriod);
    DDX_Text(pDX, IDC_PERIOD_BARS, m_nPeriodBars);
    DDV_MinMaxInt(pDX, m_nPeriodBars, 1, 1000);
    DDX_Check(pDX, IDC_PROFIT, m_bProfit);
    DDX_Text(pDX, IDC_PROFIT_PCT, m_fProfit);
    DDV_MinMaxFloat(pDX, m_fProfit, 0, 1000);
    DDX_Check(pDX, IDC_LOSS, m_bLoss);
    DDX_Text(pDX, IDC_LOSS_PCT, m_fLoss);
    DDV_MinMaxFloat(pDX, m_fLoss, 0, 80);
    DDX_Check(pDX, IDC_TRAIL, m_bTrail);
    DDX_Text(pDX, IDC_TRAIL_BARS, m_nTrailBars);
    // The range admits -1 and 0 so that an unticked rule can keep such a value; WriteRules turns
    // them away once the rule is ticked. The sideways bars work alike.
    DDV_MinMaxInt(pDX, m_nTrailBars, -1, 100);
    DDX_Text(pDX, IDC_TRAIL_PCT, m_fTrail);
    DDV_MinMaxFloat(pDX, m_fTrail, 0, 80);
    DDX_Check(pDX, IDC_SIDEWAYS, m_bSideways);
    DDX_Text(pDX, IDC_SIDEWAYS_BARS, m_nSidewaysBars);
    DDV_MinMaxInt(pDX, m_nSidewaysBars, -1, 100);
    DDX_Text(pDX, IDC_SIDEWAYS_PCT, m_fSideways);
    DDV_MinMaxFloat(pDX, m_fSideways, 0, 20);
    for (int i = 0; i < 5; ++i) {
        // The five ratio boxes have consecutive ids, 1718 to 1722, in the order of m_nRatios.
        DDX_Text(pDX, IDC_RATIO + i, m_nRatios[i]);
        DDV_MinMaxUInt(pDX, m_nRatios[i], 1, 100);
    }
    DDX_CBIndex(pDX, IDC_PRICE_BASIS, m_nPriceBasis);
    DDX_CBIndex(pDX, IDC_FILL_TIMING, m_nFillTiming);
}

BOOL CTradeTestPctjPage::ExchangeModel(BOOL bSave)
{
    if (!bSave) {
        Show();
        return TRUE;
    }
    if (!UpdateData(TRUE)) return FALSE;
    const bool anyRule = m_bPeriod || m_bProfit || m_bLoss || m_bTrail || m_bSideways;
    // A trade system may go without close rules; a condition of another kind needs at least one of
    // them ticked.
    if (m_pModel->m_Condition.m_nKind != COND_TRADESYSTEM && !anyRule)
        return Refuse("非交易系統指標必須設定平倉條件");
    return WriteRules();
}

BOOL CTradeTestPctjPage::WriteRules()
{
    CTradeTestModel& m = *m_pModel;
    CStopSet& s = m.m_Stops;
    // The period rule lives in the two reserved fields: its switch in m_nReserved1 and its bar
    // count in m_nReserved2.
    s.m_nReserved1 = m_bPeriod;
    s.m_bTakeProfit = m_bProfit;
    s.m_bStopLoss = m_bLoss;
    s.m_bRetreat = m_bTrail;
    s.m_bSideways = m_bSideways;
    s.m_nReserved2 = m_nPeriodBars;
    // Only a ticked rule is refused; the value of an unticked one is stored too, so it is shown
    // again when the page is next filled.
    if (m_bProfit && m_fProfit < kLeastPercent) return Refuse("請設定正確的目標利潤");
    s.m_fTakeProfit = m_fProfit / 100;
    if (m_bLoss && m_fLoss < kLeastPercent) return Refuse("請設定正確的最大損失");
    s.m_fStopLoss = m_fLoss / 100;
    if (m_bTrail && m_nTrailBars <= 0) return Refuse("請設定正確的回落平倉週期");
    s.m_nRetreatBars = m_nTrailBars;
    s.m_fRetreat = m_fTrail / 100;
    if (m_bSideways && m_nSidewaysBars <= 0) return Refuse("請設定正確的橫盤平倉");
    s.m_nSidewaysBars = m_nSidewaysBars;
    s.m_fSideways = m_fSideways / 100;
    // The order has to match m_nRatios: period, profit, loss, trail, sideways. Show uses the same
    // order to read them back.
    float* ratios[] = {&m.m_fPeriodCloseRatio, &m.m_fProfitCloseRatio, &m.m_fLossCloseRatio, &m.m_fTrailCloseRatio,
                       &m.m_fSidewaysCloseRatio};
    for (int i = 0; i < 5; ++i) *ratios[i] = static_cast<float>(m_nRatios[i]) / 100;
    m.m_nStopPriceBasis = m_nPriceBasis;
    m.m_nStopFillTiming = m_nFillTiming;
    return TRUE;
}

void CTradeTestPctjPage::Show()
{
    const CTradeTestModel& m = *m_pModel;
    const CStopSet& s = m.m_Stops;
    m_bPeriod = s.m_nReserved1;
    m_nPeriodBars = s.m_nReserved2;
    m_bProfit = s.m_bTakeProfit;
    m_fProfit = s.m_fTakeProfit * 100;
    m_bLoss = s.m_bStopLoss;
    m_fLoss = s.m_fStopLoss * 100;
    m_bTrail = s.m_bRetreat;
    m_nTrailBars = s.m_nRetreatBars;
    m_fTrail = s.m_fRetreat * 100;
    m_bSideways = s.m_bSideways;
    m_nSidewaysBars = s.m_nSidewaysBars;
    m_fSideways = s.m_fSideways * 100;
    const float ratios[] = {m.m_fPeriodCloseRatio, m.m_fProfitCloseRatio, m.m_fLossCloseRatio, m.m_fTrailCloseRatio,
                            m.m_fSidewaysCloseRatio};
    for (int i = 0; i < 5; ++i) m_nRatios[i] = static_cast<UINT>(ratios[i] * 100 + 0.5f);  // 0.29f must show 29 again
    m_nPriceBasis = m.m_nStopPriceBasis;
    m_nFillTiming = m.m_nStopFillTiming;
    // Comes last, as it copies the members to the controls.
    UpdateData(FALSE);
}
