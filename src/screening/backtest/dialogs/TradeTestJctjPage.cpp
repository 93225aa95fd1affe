/*
 * Moves the test period, the forced close, the money per entry and the repeat rules between the
 * wizard's model and the page's controls. ExchangeModel(TRUE) reads and checks all fields before
 * it writes the model; ExchangeModel(FALSE) fills the controls and then brings their enabled and
 * visible states up to date. Those states form a chain: the money mode handler calls the repeat
 * mode handler, which calls the one for the ignore box. The model pointer must be set before any
 * exchange, and FillLists must have run before the first load, because choices are selected by
 * index.
 */
#include "screening/backtest/dialogs/TradeTestJctjPage.h"

#include <span>

#include "BaseObject/TradeDayTime.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/dialogs/TradeTestPageControls.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Control ids are unique only within one dialog: the trading-mode page uses the first list id for
// a price rule and 1711 for a point value.
constexpr int IDC_END_CLOSE = IDC_TT_LIST1;
constexpr int IDC_MONEY_MODE = IDC_TT_LIST5;
constexpr int IDC_REPEAT_MODE = IDC_TT_LIST6;
constexpr int IDC_MONEY_VALUE = 1711;
constexpr int IDC_REPEAT_PERCENT = 1712;
constexpr int IDC_REPEAT_BARS = 1713;
constexpr int IDC_MAX_SHARE = 1714;
constexpr int IDC_IGNORE = 1792;
constexpr int IDC_CONDITION_TEXT = 1935;
constexpr int IDC_MONEY_BEFORE = 1936;
constexpr int IDC_MONEY_AFTER = 1937;
constexpr int IDC_REPEAT_LABEL = 1938;

// The position in each of these lists is the value stored in the model, so reordering the words
// changes the meaning of stored settings.
constexpr const char* kEndCloseModes[] = {"計算收益", "不計收益", "收益減半"};
constexpr const char* kMoneyModes[] = {"全部資金買入", "部分資金買入", "固定資金買入", "固定股數買入"};
constexpr const char* kRepeatModes[] = {"不再買入", "同等買入", "遞減買入", "遞增買入"};
// The words around the amount, by money mode 1..3.
constexpr const char* kMoneyLabels[][2] = {{"每次投入", "%的可用資金"}, {"每次投入", "元購買"}, {"每次買入", "股"}};

SYSTEMTIME Date(WORD year, WORD month, WORD day)
{
    // The zeroed start leaves the time of day at midnight.
    SYSTEMTIME date{};
    date.wYear = year;
    date.wMonth = month;
    date.wDay = day;
    return date;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestJctjPage, CStackedPage)
    ON_CBN_SELCHANGE(IDC_MONEY_MODE, OnSelChangeMoney)
    ON_CBN_SELCHANGE(IDC_REPEAT_MODE, OnSelChangeRepeat)
    ON_BN_CLICKED(IDC_IGNORE, OnIgnoreRepeats)
END_MESSAGE_MAP()

CTradeTestJctjPage::CTradeTestJctjPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_JCTJ, pParent) {}

void CTradeTestJctjPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    // The date pickers are only attached here; ExchangeModel moves their values itself. Each range
    // check directly follows the transfer of its field, so that a failed check refers to that
    // field.
    DDX_Control(pDX, IDC_TT_START_DATE, m_start);
    DDX_Control(pDX, IDC_TT_END_DATE, m_end);
    DDX_CBIndex(pDX, IDC_END_CLOSE, m_nEndCloseMode);
    DDX_CBIndex(pDX, IDC_MONEY_MODE, m_nMoneyMode);
    DDX_Text(pDX, IDC_MONEY_VALUE, m_nMoneyValue);
    DDX_Text(pDX, IDC_MAX_SHARE, m_nMaxShare);
    DDV_MinMaxUInt(pDX, m_nMaxShare, 1, 100);
    DDX_CBIndex(pDX, IDC_REPEAT_MODE, m_nRepeatMode);
    DDX_Text(pDX, IDC_REPEAT_PERCENT, m_nRepeatPercent);
    DDV_MinMaxUInt(pDX, m_nRepeatPercent, 1, 100);
    DDX_Check(pDX, IDC_IGNORE, m_bIgnoreRepeats);
    DDX_Text(pDX, IDC_REPEAT_BARS, m_nRepeatBars);
    DDV_MinMaxUInt(pDX, m_nRepeatBars, 1, 100);
}

void CTradeTestJctjPage::FillLists()
{
    FillChoiceList(*this, IDC_END_CLOSE, kEndCloseModes);
    FillChoiceList(*this, IDC_MONEY_MODE, kMoneyModes);
    FillChoiceList(*this, IDC_REPEAT_MODE, kRepeatModes);
}

BOOL CTradeTestJctjPage::ExchangeModel(BOOL bSave)
{
    CTradeTestModel& model = *m_pModel;
    if (bSave) {
        // A field out of range ends the save here, before anything is written, so the model never
        // holds half of the page.
        if (!UpdateData(TRUE)) return FALSE;
        long long start = 0;
        long long end = 0;
        m_start.GetTime(start);
        m_end.GetTime(end);
        model.m_tStartTime = MakeTradeDayTime(static_cast<time32_t>(start), nullptr, kNoZoneShift);
        model.m_tEndTime = MakeTradeDayEndTime(static_cast<time32_t>(end), kNoZoneShift);
        model.m_nEndCloseMode = m_nEndCloseMode;
        model.m_nMoneyMode = m_nMoneyMode;
        model.m_fMoneyValue = static_cast<float>(m_nMoneyValue);
        // The model keeps this share as a fraction, 30 becoming 0.3, while the repeat percentage
        // further down is kept as the number typed.
        model.m_fMaxSharePerSecurity = static_cast<float>(m_nMaxShare) / 100;
        model.m_nRepeatMode = m_nRepeatMode;
        model.m_fRepeatPercent = static_cast<float>(m_nRepeatPercent);
        model.m_bIgnoreRepeats = m_bIgnoreRepeats;
        model.m_nRepeatBars = static_cast<int>(m_nRepeatBars);
        return TRUE;
    }
    // The dates have to fit a signed 32-bit count of seconds, which starts on 1 January 1970 and
    // ends on 19 January 2038. Starting on the second day also leaves room for time zones ahead of
    // UTC.
    const SYSTEMTIME first = Date(1970, 1, 2);
    const SYSTEMTIME last = Date(2038, 1, 1);
    m_start.SetRange(&first, &last);
    m_end.SetRange(&first, &last);
    m_start.SetTime(static_cast<long long>(model.m_tStartTime));
    m_end.SetTime(static_cast<long long>(model.m_tEndTime));
    m_nEndCloseMode = model.m_nEndCloseMode;
    m_nMoneyMode = model.m_nMoneyMode;
    m_nMoneyValue = static_cast<UINT>(model.m_fMoneyValue);
    // Adding a half rounds to the nearest percent. A product of 28.999998 would otherwise be cut
    // to 28 and the setting would shrink on a load and save.
    m_nMaxShare = static_cast<UINT>(model.m_fMaxSharePerSecurity * 100 + 0.5f);
    m_nRepeatMode = model.m_nRepeatMode;
    m_nRepeatPercent = static_cast<UINT>(model.m_fRepeatPercent);
    m_bIgnoreRepeats = model.m_bIgnoreRepeats;
    m_nRepeatBars = static_cast<UINT>(model.m_nRepeatBars);
    UpdateData(FALSE);
    // Selecting a list entry from code sends no change notification, so the handler is called
    // directly. It has to follow UpdateData(FALSE), because it reads the choice from the control.
    OnSelChangeMoney();
    ShowConditionText();
    return TRUE;
}

void CTradeTestJctjPage::ShowConditionText()
{
    SetDlgItemText(IDC_CONDITION_TEXT, ("條件:" + m_pModel->m_Condition.GetDescription(TRUE, TRUE)).c_str());
}

void CTradeTestJctjPage::OnSelChangeMoney()
{
    const int mode = ChoiceOf(*this, IDC_MONEY_MODE);
    // A negative choice is treated as mode 0, which also keeps the label index below valid. Mode 2
    // takes the second pair, so the amount stands between "每次投入" and "元購買".
    const bool all = mode <= 0;
    for (const int id : {IDC_MONEY_BEFORE, IDC_MONEY_VALUE, IDC_MONEY_AFTER}) ShowPageItem(*this, id, !all);
    for (const int id : {IDC_REPEAT_MODE, IDC_REPEAT_PERCENT}) EnablePageItem(*this, id, !all);
    if (!all) {
        SetDlgItemText(IDC_MONEY_BEFORE, kMoneyLabels[mode - 1][0]);
        SetDlgItemText(IDC_MONEY_AFTER, kMoneyLabels[mode - 1][1]);
    }
    OnSelChangeRepeat();
}

// All funds in at once leave nothing for a repeated signal, so its rules stay off.
void CTradeTestJctjPage::OnSelChangeRepeat()
{
    const int mode = ChoiceOf(*this, IDC_REPEAT_MODE);
    EnablePageItem(*this, IDC_IGNORE, mode > 0 && ChoiceOf(*this, IDC_MONEY_MODE) > 0);
    OnIgnoreRepeats();
    // Only the decreasing and increasing modes need a percentage. The repeat mode decides whether
    // the field is shown, the money mode whether it can be edited.
    const bool stepped = mode == 2 || mode == 3;
    ShowPageItem(*this, IDC_REPEAT_LABEL, stepped);
    ShowPageItem(*this, IDC_REPEAT_PERCENT, stepped);
    if (stepped) SetDlgItemText(IDC_REPEAT_LABEL, mode == 2 ? "較上一次遞減百分之" : "較上一次遞增百分之");
}

void CTradeTestJctjPage::OnIgnoreRepeats()
{
    // The number of bars can be edited only when money is left for repeats, a repeat mode is
    // chosen and the ignore box is ticked. All three are read again, as a change of any of them
    // leads here.
    const bool open = ChoiceOf(*this, IDC_MONEY_MODE) > 0 && ChoiceOf(*this, IDC_REPEAT_MODE) > 0;
    EnablePageItem(*this, IDC_REPEAT_BARS, open && IsPageItemChecked(*this, IDC_IGNORE));
}
