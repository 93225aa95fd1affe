/*
 * Fills a dialog from one bar, checks what the user typed, and then hands simulated bars to the
 * parent window or changes one bar in memory or in the history store. SetKLine loads the members,
 * DoDataExchange moves them to and from the controls, and OnOK turns them into m_bar before
 * AddBars, EditSimulated or StoreBar reads it. In modify mode EditSimulated comes first, and
 * StoreBar or RemoveStoredBars runs only when it returns FALSE. An exchange from the controls
 * overwrites m_tDate, so the date being edited has to be saved before UpdateData(TRUE).
 */
#include "chartview/dialogs/VirtualKLineDlg.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "chartview/ChartViewMessages.h"
#include "foundation/NumberText.h"
#include "foundation/TimeHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisClean.h"
#include "history/HisExchangeProgress.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/ChartViewDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr UINT IDS_BAD_HIGH_LOW = 64362;
// The lower bound is above zero, so a zero or negative price is refused at the exchange.
constexpr float kMinPrice = 0.0001f;
constexpr float kMaxPrice = 1e10f;
constexpr UINT kMaxAddCount = 250;
// The largest value a WORD holds; BuildBar casts an index's counts to WORD and relies on this
// bound.
constexpr int kMaxIndexCount = 65535;
constexpr float kPriceTolerance = 0.01f;
constexpr time32_t kDaySeconds = 86400;
constexpr const char* kLaterThanLastDay = "模擬K線的時間必須是最後一根日K線之後的時間!";
constexpr const char* kNoSimulatedDateChange = "修改失敗:不允許修改模擬K線日期!";
constexpr const char* kNoSimulatedBarOnDay = "移除失敗:不存在該日期的模擬K線!";

// Relies on the numbering of the period kinds: each kind from PERIOD_DAY to PERIOD_MULTI_DAY
// counts as a day or longer.
bool IsDayOrLonger(int kind)
{
    return kind >= PERIOD_DAY && kind <= PERIOD_MULTI_DAY;
}

// Steps by day periods along the trade time of the security's market; with no security or no
// market a null trade time is passed on.
time32_t NextDayBars(const CStk* stk, time32_t t, int count)
{
    CStkMarketBase* market = stk ? stk->GetMarket() : nullptr;
    return AddBarPeriods(t, PERIOD_DAY, count, market ? market->GetTradeTime() : nullptr, 0, nullptr);
}

// The simulated bar on t's day; -1 when none.
int FindSimulatedDay(const std::vector<tagHISDATA>& bars, time32_t t)
{
    // Matches by day, so a different time of day still finds the bar; of two bars on one day the
    // first is taken.
    for (size_t i = 0; i < bars.size(); ++i)
        if (CompareTimeInCycle(bars[i].time, t, PERIOD_DAY, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// The stored bars (wall-clock times) from the day of bar on, with bar in place of the one of its
// period. The store's overlapping replace rewrites whole days, so the day's other bars go with it.
std::vector<tagHISDATA> StoredDaysWith(CStk& stk, int kind, const tagHISDATA& bar)
{
    std::vector<tagHISDATA> out;
    std::unique_ptr<CStkHisData> stored;
    const int n = LoadHisBars(stk, stored, kind, 0);
    bool placed = false;
    for (int i = 0; i < n; ++i) {
        const tagHISDATA& b = (*stored)[i];
        // Earlier days are left out of the result and so stay as they are in the store; all later
        // days are carried along unchanged.
        if (CompareTimeInCycle(b.time, bar.time, PERIOD_DAY, 1) < 0)
            continue;
        const int order = CompareTimeInCycle(b.time, bar.time, kind, 1);
        // The new bar goes in before the first stored bar of its own or a later period, which
        // keeps the times ascending. With five-minute bars at 10:00, 10:05 and 10:10 and a new one
        // at 10:05, the result is 10:00, the new bar, 10:10.
        if (order >= 0 && !placed) {
            out.push_back(bar);
            placed = true;
        }
        // An order of 0 means the same period as the new bar, so the old bar is dropped here.
        if (order != 0)
            out.push_back(b);
    }
    // Still unplaced when every stored bar is earlier or none was loaded; the new bar then ends
    // the list.
    if (!placed)
        out.push_back(bar);
    return out;
}

// The data manager's progress bar and stop flag stay out of a one-security cleaning.
class CQuietHisExchange {
public:
    // Both settings are read here, before the body overwrites them, so the destructor can put them
    // back.
    CQuietHisExchange() : m_hBar(GetHisExchangeProgressBar()), m_bStopped(IsHisExchangeStopped())
    {
        SetHisExchangeProgressBar(nullptr);
        // A stop request left over from another run would otherwise still be set during the
        // cleaning.
        SetHisExchangeStop(false);
    }
    ~CQuietHisExchange()
    {
        SetHisExchangeProgressBar(m_hBar);
        SetHisExchangeStop(m_bStopped);
    }
    // A copy would restore the saved settings a second time, perhaps over newer ones.
    CQuietHisExchange(const CQuietHisExchange&) = delete;
    CQuietHisExchange& operator=(const CQuietHisExchange&) = delete;

private:
    HWND m_hBar;
    bool m_bStopped;
};

}  // namespace

BEGIN_MESSAGE_MAP(CVirtualKLineDlg, CDialog)
    ON_BN_CLICKED(IDC_KLINE_REMOVE, OnRemove)
END_MESSAGE_MAP()

CVirtualKLineDlg::CVirtualKLineDlg(CWnd* pParentWnd)
    : CDialog(IDD_VIRTUAL_KLINE, pParentWnd), m_tDate(Time32Now())
{
}

// Runs before the dialog opens, while there are no controls yet: it only sets members, which the
// first data exchange then shows.
void CVirtualKLineDlg::SetKLine(const StkHandle& stk, const tagHISDATA& bar)
{
    m_stk = stk;
    m_bIndex = stk && stk->IsIndex();
    m_tDate = bar.time;
    m_fClose = bar.fClose;
    // Volume and amount are kept as text without decimals, and BuildBar parses that text back into
    // floats.
    m_strVolume = FormatFloatDec(bar.fVolume, 0);
    m_strAmount = FormatFloatDec(bar.fAmount, 0);
    // m_nMode is read here, so a mode set after this call would leave the wrong date and prices in
    // the fields.
    if (m_nMode == MODE_ADD) {
        m_tDate = NextDayBars(stk.get(), bar.time, 1);
        m_fOpen = m_fHigh = m_fLow = bar.fClose;
    } else {
        m_fOpen = bar.fOpen;
        m_fHigh = bar.fHigh;
        m_fLow = bar.fLow;
    }
    if (m_bIndex) {
        m_nCount1 = bar.counts.index.wAdvance;
        m_nCount2 = bar.counts.index.wDecline;
    } else {
        m_nCount1 = bar.counts.nTrades;
        m_nCount2 = 0;
    }
}

void CVirtualKLineDlg::ShowItem(int nID, bool bShow)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CVirtualKLineDlg::OnInitDialog()
{
    // The range is set before the base call because that call runs the first exchange, which puts
    // m_tDate into the picker.
    SetDatePickerRange(*this, IDC_KLINE_DATE);
    const BOOL result = CDialog::OnInitDialog();
    // The button members are attached to their windows by DDX_Control in the base call, so images
    // can only be set after it.
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    ShowItem(IDC_KLINE_DATE2, false);
    // Only a day bar's date can be changed; for other periods the picker just shows it.
    GetDlgItem(IDC_KLINE_DATE)->EnableWindow(m_nPeriod == PERIOD_DAY);
    if (m_nMode == MODE_ADD) {
        SetWindowText("添加模擬K線");
        ShowItem(IDC_KLINE_EX_RIGHTS, false);
        SetDlgItemText(IDC_KLINE_REMOVE, "移除模擬K線");
        SetDlgItemText(IDOK, "添加");
    } else {
        SetWindowText("修改數據");
        ShowItem(IDC_KLINE_ADD_COUNT_LABEL, false);
        ShowItem(IDC_KLINE_ADD_COUNT, false);
    }
    if (m_stk && m_stk->IsFuturesLike())
        SetDlgItemText(IDC_KLINE_AMOUNT_LABEL, "持倉量");
    // Hidden controls still take part in the data exchange, so the counts loaded by SetKLine come
    // back unchanged and reach BuildBar.
    if (m_nPeriod != PERIOD_DAY) {
        for (int id : {IDC_KLINE_EX_RIGHTS, IDC_KLINE_COUNT1_LABEL, IDC_KLINE_COUNT2_LABEL, IDC_KLINE_COUNT1,
                       IDC_KLINE_COUNT2})
            ShowItem(id, false);
    } else if (m_bIndex) {
        SetDlgItemText(IDC_KLINE_COUNT1_LABEL, "上漲數");
        SetDlgItemText(IDC_KLINE_COUNT2_LABEL, "下跌數");
    } else {
        SetDlgItemText(IDC_KLINE_COUNT1_LABEL, "成交分筆");
        ShowItem(IDC_KLINE_COUNT2_LABEL, false);
        ShowItem(IDC_KLINE_COUNT2, false);
    }
    return result;
}

void CVirtualKLineDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_KLINE_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_KLINE_EX_RIGHTS, m_btnExRights);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    // The four prices share one range check; the relation between them is left to PricesAgree.
    const std::pair<int, float*> prices[] = {
        {IDC_KLINE_OPEN, &m_fOpen}, {IDC_KLINE_HIGH, &m_fHigh}, {IDC_KLINE_LOW, &m_fLow}, {IDC_KLINE_CLOSE, &m_fClose}};
    for (const auto& [id, value] : prices) {
        DDX_Text(pDX, id, *value);
        DDV_MinMaxFloat(pDX, *value, kMinPrice, kMaxPrice);
    }
    DDX_DateTime32(pDX, IDC_KLINE_DATE, m_tDate);
    // Also checked in modify mode, where the field is hidden; its starting value of 1 passes.
    DDX_Text(pDX, IDC_KLINE_ADD_COUNT, m_nAddCount);
    DDV_MinMaxUInt(pDX, m_nAddCount, 1, kMaxAddCount);
    // A security's trade count is a 32-bit word; only an index packs two 16-bit counts there.
    DDX_Text(pDX, IDC_KLINE_COUNT1, m_nCount1);
    DDV_MinMaxInt(pDX, m_nCount1, 0, m_bIndex ? kMaxIndexCount : INT_MAX);
    DDX_Text(pDX, IDC_KLINE_COUNT2, m_nCount2);
    DDV_MinMaxInt(pDX, m_nCount2, 0, kMaxIndexCount);
    DDX_Text(pDX, IDC_KLINE_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_KLINE_VOLUME, m_strVolume);
}

bool CVirtualKLineDlg::PricesAgree() const
{
    // Each comparison allows 0.01 of slack. With a high of 10.00 an open of 10.005 passes, since
    // 10.00 >= 9.995, while an open of 10.02 fails, since 10.00 < 10.01.
    return m_fHigh >= m_fLow - kPriceTolerance && m_fHigh >= m_fOpen - kPriceTolerance
           && m_fHigh >= m_fClose - kPriceTolerance && m_fLow - kPriceTolerance <= m_fOpen
           && m_fLow - kPriceTolerance <= m_fClose;
}

void CVirtualKLineDlg::BuildBar()
{
    // Starting from a zeroed record keeps values of an earlier OK out of this one, which matters
    // in add mode, where OK can be pressed repeatedly.
    m_bar = tagHISDATA{};
    m_bar.time = m_tDate;
    m_bar.fOpen = m_fOpen;
    m_bar.fHigh = m_fHigh;
    m_bar.fLow = m_fLow;
    m_bar.fClose = m_fClose;
    // atof gives 0 for empty text or text that does not start with a number.
    m_bar.fVolume = static_cast<float>(std::atof(m_strVolume.c_str()));
    m_bar.fAmount = static_cast<float>(std::atof(m_strAmount.c_str()));
    if (m_bIndex) {
        // The range check in DoDataExchange keeps this cast lossless; without it 70000 would
        // become 4464.
        m_bar.counts.index.wAdvance = static_cast<WORD>(m_nCount1);
        m_bar.counts.index.wDecline = static_cast<WORD>(m_nCount2);
    } else {
        m_bar.counts.nTrades = m_nCount1;
    }
}

void CVirtualKLineDlg::OnOK()
{
    // Saved before the exchange replaces m_tDate; EditSimulated compares the old date with the new
    // one.
    const time32_t tEdited = m_tDate;
    if (!UpdateData(TRUE))
        return;
    if (!PricesAgree()) {
        AfxMessageBox(LoadString(IDS_BAD_HIGH_LOW));
        return;
    }
    BuildBar();
    // Add mode returns without EndDialog, so the dialog stays open for further bars.
    if (m_nMode == MODE_ADD) {
        AddBars();
        return;
    }
    if (EditSimulated(tEdited, false))
        return;
    StoreBar();
    EndDialog(IDOK);
}

void CVirtualKLineDlg::AddBars()
{
    if (m_stk) {
        // The day series is taken first and the PERIOD_DAY data is the fallback; when both are
        // missing or empty there is no last day to compare with, and the bar is accepted.
        std::shared_ptr<CStkHisData> days = m_stk->GetDayHisData();
        if (!days)
            days = m_stk->GetPeriodData(PERIOD_DAY);
        // An equal time is refused too: the new bar has to be strictly later than the last one.
        if (days && !days->IsEmpty() && days->Last().time >= m_bar.time) {
            AfxMessageBox(kLaterThanLastDay);
            return;
        }
    }
    // SendMessage returns only after the parent has handled the message, so the pointer to m_bar
    // is valid for the whole call.
    if (m_pParentWnd)
        m_pParentWnd->SendMessage(WM_SIMULATED_KLINES, m_nAddCount, reinterpret_cast<LPARAM>(&m_bar));
    // Prepares the next OK: after three bars were added the date moves on by three trading days.
    m_tDate = NextDayBars(m_stk.get(), m_bar.time, static_cast<int>(m_nAddCount));
    UpdateData(FALSE);
}

BOOL CVirtualKLineDlg::EditSimulated(time32_t tEdited, bool bRemove)
{
    // Without simulated bars the edit can only concern a stored bar, which the caller handles.
    if (!m_stk || m_stk->GetSimulatedBars().empty())
        return FALSE;
    std::vector<tagHISDATA>& bars = m_stk->GetSimulatedBars();
    const char* refusal = bRemove ? kNoSimulatedBarOnDay : kNoSimulatedDateChange;
    if (m_tDate < bars.front().time) {
        // A real bar before the simulated ones is stored; a simulated one may not move there.
        if (bars.front().time >= tEdited)
            return FALSE;
        AfxMessageBox(refusal);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // From here the date is not before the first simulated bar, so it has to fall on the day of
    // one of them; otherwise the change is refused and the dialog closes.
    const int i = FindSimulatedDay(bars, m_tDate);
    if (i < 0) {
        AfxMessageBox(refusal);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The replacement has the same day as the bar it overwrites, so the list stays in date order.
    if (!bRemove)
        bars[static_cast<size_t>(i)] = m_bar;
    else if (bars.size() == 1)
        std::vector<tagHISDATA>().swap(bars);
    else
        bars.erase(bars.begin() + i);
    EndDialog(IDOK);
    return TRUE;
}

void CVirtualKLineDlg::StoreBar()
{
    if (!m_stk || !IsStoredPeriodKind(m_nPeriod))
        return;
    // The shift works on a copy, so m_bar keeps the time the user entered.
    tagHISDATA stored = m_bar;
    // Only bars of a day or longer sit at their day's start; an intraday bar keeps its time.
    ShiftRecordTimes(&stored, sizeof stored, 1, GetTimeZoneHours(), true, IsDayOrLonger(m_nPeriod));
    const std::vector<tagHISDATA> records = StoredDaysWith(*m_stk, m_nPeriod, stored);
    // The whole list is handed over, not just the edited bar, because the replacing save would
    // drop the other bars of that day.
    DecodeHisRecords(*m_stk, records.data(), static_cast<int>(records.size()), m_nPeriod, HIS_SAVE_REPLACE_OVERLAP,
                     sizeof(tagHISDATA), 0, 0, 0);
    // Frees the security's series of this kind, which was loaded before the store changed.
    m_stk->FreePeriodData(m_nPeriod);
}

void CVirtualKLineDlg::OnRemove()
{
    const std::string what = m_nMode == MODE_ADD ? "模擬K線" : "該日K線?";
    if (AfxMessageBox("是否確認移除" + what, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_nMode == MODE_ADD) {
        // Swapping with an empty vector also releases the memory, which clear() need not do.
        if (m_stk)
            std::vector<tagHISDATA>().swap(m_stk->GetSimulatedBars());
        if (m_pParentWnd)
            m_pParentWnd->SendMessage(WM_STK_RELOAD, 0, 0);
        EndDialog(IDOK);
        return;
    }
    // The exchange below may bring a different date from the picker, and that date names the bar
    // to remove.
    const time32_t tEdited = m_tDate;
    if (!UpdateData(TRUE))
        return;
    if (EditSimulated(tEdited, true))
        return;
    RemoveStoredBars();
    EndDialog(IDOK);
}

void CVirtualKLineDlg::RemoveStoredBars()
{
    if (!m_stk || !IsStoredPeriodKind(m_nPeriod))
        return;
    // Stored times are wall-clock: an intraday bar is the one at its own time, a day bar the day.
    time32_t from = m_tDate + static_cast<time32_t>(GetTimeZoneHours()) * 3600;
    time32_t to = from;
    // Widens the time to its whole day. For 8676000 the remainder is 36000, so the span runs from
    // 8640000 to 8726399, the day's last second.
    if (IsDayOrLonger(m_nPeriod)) {
        from -= from % kDaySeconds;
        to = from + kDaySeconds - 1;
    }
    {
        // The inner block ends this object's life right after the cleaning, which restores the
        // progress bar and stop flag before the series is freed.
        const CQuietHisExchange quiet;
        CleanHisBars(StkArray{m_stk}, m_nPeriod, HIS_CLEAN_SPAN, 0, from, to);
    }
    m_stk->FreePeriodData(m_nPeriod);
}
