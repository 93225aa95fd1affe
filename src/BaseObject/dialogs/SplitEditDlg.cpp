/*
 * Edits one ex-rights record through four texts whose units differ from the stored ones: SetRecord
 * scales the stored values up for display and OnOK scales them down again. SetRecord runs before
 * the dialog opens, so the first data exchange shows its texts. OnGuess rewrites the bonus and
 * cash texts from the day bars and leaves storing to OnOK, which changes the security first and
 * then tells the market and the views.
 */
#include "BaseObject/dialogs/SplitEditDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SplitCache.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "app/MarketTables.h"
#include "foundation/NumberText.h"
#include "foundation/TimeHelpers.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/SplitDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr UINT IDS_ENTER_SPLIT = 64358;
constexpr UINT IDS_REMOVE_SPLIT = 64359;
constexpr const char* kGuessQuestion =
    "系統將根據歷史數據進行猜測除權,\r\n其原則是將當日開盤與上一日收盤保持一致,\r\n是否繼續?";
// Terms at or below this size count as not entered.
constexpr double kNoTerm = 0.00001;

}  // namespace

BEGIN_MESSAGE_MAP(CSplitEditDlg, CDialog)
    ON_BN_CLICKED(IDC_SPLIT_GUESS, OnGuess)
END_MESSAGE_MAP()

CSplitEditDlg::CSplitEditDlg(CWnd* pParentWnd) : CDialog(IDD_SPLIT_EDIT, pParentWnd), m_tDate(Time32Now()) {}

void CSplitEditDlg::SetRecord(const std::shared_ptr<CStk>& stk, time32_t date)
{
    m_pStk = stk;
    m_tDate = date;
    // Without a security the dialog still opens on the date with empty texts; OnOK then ends as a
    // cancel and OnGuess does nothing.
    if (!stk) return;
    GetSplitCache(*stk);
    const CStk::SplitList splits = stk->GetSplits();
    for (const tagSPLITDATA& split : *splits) {
        // Compared by day, not by exact time. The loop runs on after a match, so of several
        // records on one day the last is shown.
        if (CompareTimeInCycle(split.time, date, PERIOD_DAY, 0) != 0) continue;
        // Bonus shares of 0.05 show as 0.5 and employee shares of 0.02 as 2. OnOK divides by the
        // same 10 and 100, so a factor changed here must change there too.
        m_strBonus = FormatFloatAuto(split.fBonusShares * 10);
        m_strCash = FormatFloatAuto(split.fCashDividend);
        m_strEmployee = FormatFloatAuto(split.fEmployeeShares * 100);
        m_strPrice = FormatFloatAuto(split.fSubscriptionPrice);
    }
}

BOOL CSplitEditDlg::OnInitDialog()
{
    SetDatePickerRange(*this, IDC_SPLIT_DATE);
    const BOOL result = CDialog::OnInitDialog();
    // The base OnInitDialog attaches the button members through DDX_Control, so the pictures can
    // be set only after it.
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    return result;
}

void CSplitEditDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_DateTime32(pDX, IDC_SPLIT_DATE, m_tDate);
    DDX_Text(pDX, IDC_SPLIT_BONUS, m_strBonus);
    DDX_Text(pDX, IDC_SPLIT_CASH, m_strCash);
    DDX_Text(pDX, IDC_SPLIT_EMPLOYEE, m_strEmployee);
    DDX_Text(pDX, IDC_SPLIT_PRICE, m_strPrice);
}

void CSplitEditDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const double bonus = std::atof(m_strBonus.c_str());
    const double cash = std::atof(m_strCash.c_str());
    const double employee = std::atof(m_strEmployee.c_str());
    const double price = std::atof(m_strPrice.c_str());
    // The subscription price is left out: a record with a price alone still counts as empty. A
    // text that is no number reads as 0 and so as not entered.
    const bool empty = std::fabs(cash) <= kNoTerm && std::fabs(bonus) <= kNoTerm && std::fabs(employee) <= kNoTerm;
    if (empty && m_bNewRecord) {
        AfxMessageBox(LoadString(IDS_ENTER_SPLIT), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Reached with empty terms only when modifying; any answer but yes returns to the open dialog.
    if (empty && AfxMessageBox(LoadString(IDS_REMOVE_SPLIT), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!m_pStk) {
        EndDialog(IDCANCEL);
        return;
    }

    // The day's start shifted as stored ex-rights dates are.
    const time32_t time = MakeTradeDayTime(m_tDate, nullptr, kNoZoneShift) + g_nTimeZoneHours * 3600;
    if (empty) {
        m_pStk->RemoveSplit(time);
    } else {
        const tagSPLITDATA split{time, static_cast<float>(bonus / 10), static_cast<float>(employee / 100),
                                 static_cast<float>(price), static_cast<float>(cash)};
        m_pStk->AddSplit(split, false);
    }
    // The record is changed before the broadcast, so a view that reloads on it reads the new
    // terms. A security without a market skips the modified mark.
    if (CStkMarketBase* market = m_pStk->GetMarket()) market->SetModified();
    BroadcastStkReload({EStkReload::history, nullptr, nullptr});
    EndDialog(IDOK);
}

void CSplitEditDlg::OnGuess()
{
    if (AfxMessageBox(kGuessQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES || !m_pStk) return;
    const std::unique_ptr<CStkHisData> bars = m_pStk->GetPeriodData(PERIOD_DAY);
    // Reads the controls first, because the guess needs the date now shown, not the one the dialog
    // opened with.
    if (!bars || !UpdateData(TRUE)) return;
    const int index = bars->FindTime(MakeTradeDayTime(m_tDate, nullptr, kNoZoneShift), 0, 0);
    // The first bar has no earlier one to take a close from.
    if (index <= 0) return;
    const float prevClose = (*bars)[index - 1].fClose;
    const float open = (*bars)[index].fOpen;
    if (open <= 0) return;  // no ratio to an open that never traded
    const float ratio = (prevClose / open - 1) * 10;
    // A gap under a tenth of the open is taken as cash, a larger one as stock. Close 51 and open
    // 50 give ratio 0.2, so cash is 1; close 60 and open 50 give ratio 2, so the bonus text is
    // "2.0000". The other of the two texts is cleared, while the employee and price texts stay as
    // entered.
    if (std::fabs(ratio) < 1) {
        m_strCash = FormatFloatAuto(prevClose - open);
        m_strBonus.clear();
    } else {
        char text[32];
        std::snprintf(text, sizeof(text), "%.4f", ratio);
        m_strCash.clear();
        m_strBonus = text;
    }
    UpdateData(FALSE);
}
