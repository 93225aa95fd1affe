/*
 * Edits how the back-test trades: direction, fees, stock or futures profit and the price rules.
 * ExchangeModel copies between the model and the page's members, and DoDataExchange between those
 * members and the controls. The model keeps flags where the page keeps radio button positions, so
 * some values are turned round on the way. Four click handlers enable just the fields that the
 * chosen options use, and a load calls them once the controls are filled.
 */
#include "screening/backtest/dialogs/TradeTestJyfsPage.h"

#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/TradeTestTexts.h"
#include "screening/backtest/dialogs/TradeTestPageControls.h"

namespace {

constexpr int IDC_ONE_WAY = 1851, IDC_TWO_WAY = 1852, IDC_LONG = 1853, IDC_SHORT = 1854;
constexpr int IDC_BY_TURNOVER = 1855, IDC_BY_VOLUME = 1856, IDC_STOCK = 1857, IDC_FUTURES = 1858;
constexpr int IDC_SLIP_FIXED_KIND = 1860;
constexpr int IDC_POINT_VALUE = 1711, IDC_CONTRACT_VALUE = 1712, IDC_BUY_FEE = 1713, IDC_SELL_FEE = 1714;
constexpr int IDC_SLIP_FIXED = 1715, IDC_SLIP_PERCENT = 1716, IDC_MARGIN = 1717, IDC_FEE_PER_LOT = 1718;
constexpr int IDC_UNITS_PER_LOT = 1719, IDC_ODD_LOTS = 1791, IDC_CLOSE_NEGATIVE = 1792;
// The order is long entry, long exit, short entry, short exit. It matches m_nPrices and the way
// OnSide enables the lists in pairs.
constexpr int kPriceLists[] = {IDC_TT_LIST1, IDC_TT_LIST2, IDC_TT_LIST3, IDC_TT_LIST4};

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestJyfsPage, CStackedPage)
    ON_BN_CLICKED(IDC_ONE_WAY, OnDirection)
    ON_BN_CLICKED(IDC_TWO_WAY, OnDirection)
    ON_BN_CLICKED(IDC_LONG, OnSide)
    ON_BN_CLICKED(IDC_SHORT, OnSide)
    ON_BN_CLICKED(IDC_BY_TURNOVER, OnFeeKind)
    ON_BN_CLICKED(IDC_BY_VOLUME, OnFeeKind)
    ON_BN_CLICKED(IDC_STOCK, OnProfitKind)
    ON_BN_CLICKED(IDC_FUTURES, OnProfitKind)
END_MESSAGE_MAP()

CTradeTestJyfsPage::CTradeTestJyfsPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_JYFS, pParent) {}

BOOL CTradeTestJyfsPage::OnInitDialog()
{
    CStackedPage::OnInitDialog();
    // The lists need their entries before ExchangeModel(FALSE) selects by index: choosing entry 4
    // in an empty list selects nothing.
    for (const int id : kPriceLists) FillChoiceList(*this, id, GetPriceRuleNames());
    return TRUE;
}

void CTradeTestJyfsPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    // Only the first button of a group is named, and the member holds the position within the
    // group. For the direction 0 is one-way and 1 is two-way.
    DDX_Radio(pDX, IDC_ONE_WAY, m_nWay);
    DDX_Radio(pDX, IDC_LONG, m_nSide);
    DDX_Radio(pDX, IDC_BY_TURNOVER, m_nFeeKind);
    DDX_Text(pDX, IDC_BUY_FEE, m_fBuyFee);
    // Both fees are percentages of the turnover and may be at most 2.
    DDV_MinMaxFloat(pDX, m_fBuyFee, 0, 2);
    DDX_Text(pDX, IDC_SELL_FEE, m_fSellFee);
    DDV_MinMaxFloat(pDX, m_fSellFee, 0, 2);
    DDX_Text(pDX, IDC_FEE_PER_LOT, m_fFeePerLot);
    DDV_MinMaxFloat(pDX, m_fFeePerLot, 0, 1000);
    DDX_Text(pDX, IDC_UNITS_PER_LOT, m_nUnitsPerLot);
    DDV_MinMaxUInt(pDX, m_nUnitsPerLot, 1, 10000);
    DDX_Radio(pDX, IDC_STOCK, m_nProfitKind);
    DDX_Text(pDX, IDC_MARGIN, m_fMargin);
    DDV_MinMaxFloat(pDX, m_fMargin, 1, 100);
    DDX_Check(pDX, IDC_CLOSE_NEGATIVE, m_bCloseOnNegative);
    DDX_Check(pDX, IDC_ODD_LOTS, m_bOddLots);
    // Each list shares its position with its price, so the third list fills m_nPrices[2], the
    // short entry.
    for (int i = 0; i < 4; ++i) DDX_CBIndex(pDX, kPriceLists[i], m_nPrices[i]);
    DDX_Text(pDX, IDC_POINT_VALUE, m_nPointValue);
    DDX_Text(pDX, IDC_CONTRACT_VALUE, m_nContractValue);
    DDX_Radio(pDX, IDC_SLIP_FIXED_KIND, m_nSlippageKind);
    DDX_Text(pDX, IDC_SLIP_FIXED, m_fSlippageFixed);
    DDV_MinMaxFloat(pDX, m_fSlippageFixed, 0, 100);
    DDX_Text(pDX, IDC_SLIP_PERCENT, m_fSlippagePercent);
    DDV_MinMaxFloat(pDX, m_fSlippagePercent, 0, 2);
}

BOOL CTradeTestJyfsPage::ExchangeModel(BOOL bSave)
{
    CTradeTestModel& m = *m_pModel;
    if (bSave) {
        // A failed range check returns before the first assignment and leaves the model as it was.
        if (!UpdateData(TRUE)) return FALSE;
        // The first button stands for "yes" here, so position and flag are opposites: one-way is
        // position 0 but flag 1. The side works the same way, with long at position 0.
        m.m_bOneWay = m_nWay == 0 ? 1 : 0;
        m.m_bLongTest = m_nSide == 0 ? 1 : 0;
        // No reversal is needed here: the second button, at position 1, means a fee by volume. The
        // futures flag below follows the same pattern.
        m.m_bFeeByVolume = m_nFeeKind;
        m.m_fBuyFeePercent = m_fBuyFee;
        m.m_fSellFeePercent = m_fSellFee;
        m.m_fFeePerLot = m_fFeePerLot;
        m.m_nUnitsPerLot = static_cast<int>(m_nUnitsPerLot);
        m.m_bFuturesMode = m_nProfitKind;
        m.m_fMarginPercent = m_fMargin;
        m.m_bCloseOnNegativeFunds = m_bCloseOnNegative;
        m.m_bAllowOddLots = m_bOddLots;
        m.m_nLongEntryPrice = m_nPrices[0];
        m.m_nLongExitPrice = m_nPrices[1];
        m.m_nShortEntryPrice = m_nPrices[2];
        m.m_nShortExitPrice = m_nPrices[3];
        m.m_nPointValue = static_cast<int>(m_nPointValue);
        m.m_nContractValue = static_cast<int>(m_nContractValue);
        m.m_nSlippageKind = m_nSlippageKind;
        m.m_fSlippageFixed = m_fSlippageFixed;
        m.m_fSlippagePercent = m_fSlippagePercent;
        return TRUE;
    }
    // The flags are reduced to 0 or 1 as well as reversed, because a radio position must name an
    // existing button. A stored flag of 5 still selects the one-way button at position 0.
    m_nWay = m.m_bOneWay != 0 ? 0 : 1;
    m_nSide = m.m_bLongTest != 0 ? 0 : 1;
    m_nFeeKind = m.m_bFeeByVolume != 0 ? 1 : 0;
    m_fBuyFee = m.m_fBuyFeePercent;
    m_fSellFee = m.m_fSellFeePercent;
    m_fFeePerLot = m.m_fFeePerLot;
    m_nUnitsPerLot = static_cast<UINT>(m.m_nUnitsPerLot);
    m_nProfitKind = m.m_bFuturesMode != 0 ? 1 : 0;
    m_fMargin = m.m_fMarginPercent;
    m_bCloseOnNegative = m.m_bCloseOnNegativeFunds;
    m_bOddLots = m.m_bAllowOddLots;
    m_nPrices[0] = m.m_nLongEntryPrice;
    m_nPrices[1] = m.m_nLongExitPrice;
    m_nPrices[2] = m.m_nShortEntryPrice;
    m_nPrices[3] = m.m_nShortExitPrice;
    m_nPointValue = static_cast<UINT>(m.m_nPointValue);
    m_nContractValue = static_cast<UINT>(m.m_nContractValue);
    // The slippage kind is already a position and passes through unchanged in both directions.
    m_nSlippageKind = m.m_nSlippageKind;
    m_fSlippageFixed = m.m_fSlippageFixed;
    m_fSlippagePercent = m.m_fSlippagePercent;
    UpdateData(FALSE);
    // Setting a button from code sends no click, so the handlers are called here. They read the
    // buttons rather than the members and must therefore come after UpdateData(FALSE). OnSide
    // needs no call of its own, as OnDirection makes it when the test is one-way.
    OnDirection();
    OnFeeKind();
    OnProfitKind();
    return TRUE;
}

void CTradeTestJyfsPage::OnDirection()
{
    // Long or short is a choice only in a one-way test. A two-way test trades both sides, so all
    // four price lists are opened.
    const bool oneWay = IsPageItemChecked(*this, IDC_ONE_WAY);
    EnablePageItem(*this, IDC_LONG, oneWay);
    EnablePageItem(*this, IDC_SHORT, oneWay);
    if (oneWay) {
        OnSide();
        return;
    }
    for (const int id : kPriceLists) EnablePageItem(*this, id, true);
}

void CTradeTestJyfsPage::OnSide()
{
    // The side that is not tested has its entry and exit lists disabled. With long chosen, lists 1
    // and 2 are open and 3 and 4 closed.
    const bool longSide = IsPageItemChecked(*this, IDC_LONG);
    EnablePageItem(*this, IDC_TT_LIST1, longSide);
    EnablePageItem(*this, IDC_TT_LIST2, longSide);
    EnablePageItem(*this, IDC_TT_LIST3, !longSide);
    EnablePageItem(*this, IDC_TT_LIST4, !longSide);
}

void CTradeTestJyfsPage::OnFeeKind()
{
    // Disabling a field only stops typing. A save still reads and checks it, so the values of the
    // unused fee kind reach the model too and are there again when the user switches back.
    const bool byTurnover = IsPageItemChecked(*this, IDC_BY_TURNOVER);
    EnablePageItem(*this, IDC_BUY_FEE, byTurnover);
    EnablePageItem(*this, IDC_SELL_FEE, byTurnover);
    EnablePageItem(*this, IDC_FEE_PER_LOT, !byTurnover);
    EnablePageItem(*this, IDC_UNITS_PER_LOT, !byTurnover);
}

void CTradeTestJyfsPage::OnProfitKind()
{
    // Margin, point value and contract value matter only for futures, so they are closed in stock
    // mode but keep their contents.
    const bool futures = IsPageItemChecked(*this, IDC_FUTURES);
    for (const int id : {IDC_MARGIN, IDC_POINT_VALUE, IDC_CONTRACT_VALUE}) EnablePageItem(*this, id, futures);
}
