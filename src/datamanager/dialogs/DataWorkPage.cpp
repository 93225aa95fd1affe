/*
 * Implements the controls and run state shared by the data pages, while a derived page supplies
 * the work in OnRun and reacts to new rows in OnKindChanged. OnInitDialog fills the lists and date
 * pickers; the derived page then reads its input through CollectTargets, IsEndBeforeStart and
 * ReadDateRange. It brackets the work with BeginRun and EndRun, which flip m_bRunning and hand the
 * progress bar to the history routines and take it back. While m_bRunning is set, the run button
 * only raises the stop flag and the sheet refuses to close.
 */
#include "datamanager/dialogs/DataWorkPage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeDayTime.h"
#include "app/MarketTables.h"
#include "datamanager/dialogs/DataManagerState.h"
#include "datamanager/dialogs/TxtDataFormatDlg.h"
#include "history/HisExchangeProgress.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PathDialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/DataManagerPageRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

struct tagDATA_KIND_ROW {
    const char* text;
    int kind;
};

// The position in this table is the row in the kind list, so reordering it changes what a row
// number passed to SelectKind means.
constexpr std::array<tagDATA_KIND_ROW, CDataWorkPage::kKindRows> kDataKinds = {{
    {"日線數據", 8},
    {"5分鐘數據", 4},
    {"1分鐘數據", 3},
    {"擴展數據", CDataWorkPage::kExtDataKind},
}};

constexpr const char* kNoTargets = "請選擇市場或股票";
constexpr const char* kEndBeforeStart = "終了時間不允許小於起始時間";

// Gives 0 when the control is missing or is not a date picker.
time32_t PickerTime(const CWnd* page, int id)
{
    long long t = 0;
    if (auto* picker = dynamic_cast<CDateTimeCtrl*>(page->GetDlgItem(id))) picker->GetTime(t);
    return static_cast<time32_t>(t);
}

SYSTEMTIME LocalSystemTime(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    // tm counts years from 1900 and months from 0, SYSTEMTIME from year 0 and month 1: tm_year 124
    // with tm_mon 0 becomes 2024 and 1.
    return SYSTEMTIME{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1), static_cast<WORD>(tm.tm_wday),
                      static_cast<WORD>(tm.tm_mday), static_cast<WORD>(tm.tm_hour), static_cast<WORD>(tm.tm_min),
                      static_cast<WORD>(tm.tm_sec), 0};
}

// The picker's date at 00:00:00 of its day.
time32_t DayOf(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // With -1 the conversion works out daylight saving for midnight itself, which can differ from
    // the hour the picker held.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataWorkPage, CPropertyPage)
    ON_BN_CLICKED(IDC_DATA_RUN, OnRunClicked)
    ON_BN_CLICKED(IDC_DATA_ADD_STKS, OnAddStksClicked)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_DATA_KINDS, OnKindItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_DATA_FORMATS, OnKindItemChanged)
END_MESSAGE_MAP()

int CDataWorkPage::KindOfRow(int row)
{
    // A row outside the table counts as row 0, so -1 or 4 gives kind 8.
    return row >= 0 && row < kKindRows ? kDataKinds[static_cast<size_t>(row)].kind : kDataKinds[0].kind;
}

CDataWorkPage::CDataWorkPage(UINT nIDTemplate, std::string runCaption, std::string cancelCaption, CStkData* pStore,
                             int nTargetsId)
    : CPropertyPage(nIDTemplate),
      m_pStore(pStore),
      m_strRunCaption(std::move(runCaption)),
      m_strCancelCaption(std::move(cancelCaption)),
      m_nTargetsId(nTargetsId),
      m_targets(pStore)
{
}

// A store passed to the constructor wins; otherwise the program's store is looked up at each call,
// so it need not exist when the page is constructed.
CStkData* CDataWorkPage::Store() const
{
    return m_pStore ? m_pStore : GetStkData();
}

// A derived page has to call this before it uses the lists or pickers, since the controls are
// attached here.
BOOL CDataWorkPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_kinds.SubclassDlgItem(IDC_DATA_KINDS, this);
    CRect client;
    m_kinds.GetClientRect(&client);
    const int width = client.Width();
    m_kinds.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_kinds.InsertColumn(0, "", LVCFMT_LEFT, width);
    for (int row = 0; row < kKindRows; ++row) m_kinds.InsertItem(row, kDataKinds[static_cast<size_t>(row)].text);
    m_targets.SubclassDlgItem(m_nTargetsId, this);
    m_targets.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_targets.InsertColumn(0, "", LVCFMT_LEFT, width);
    m_targets.FillMarkets(0, 1);
    const SYSTEMTIME range[2] = {LocalSystemTime(GetDataPageEarliest()), LocalSystemTime(GetDataPageLatest())};
    // Both pickers get the same limits and start at the current time, so the initial range is
    // today alone.
    for (int id : {IDC_DATA_FROM, IDC_DATA_TO})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(id))) {
            picker->SetRange(&range[0], &range[1]);
            picker->SetTime(static_cast<long long>(Time32Now()));
        }
    // Comes last because it calls the virtual OnKindChanged, whose override may read any control
    // set up above.
    SelectKind(0);
    return TRUE;
}

BOOL CDataWorkPage::OnApply()
{
    return m_bRunning ? FALSE : CPropertyPage::OnApply();
}

BOOL CDataWorkPage::OnQueryCancel()
{
    return m_bRunning ? FALSE : CPropertyPage::OnQueryCancel();
}

// OnKindChanged can run twice for one call, from the list's own notification and from the explicit
// call, so an override must tolerate repeats; IsNewChoice answers false the second time.
void CDataWorkPage::SelectKind(int row)
{
    // Item -1 addresses all rows, which clears the old selection before the new row is set.
    m_kinds.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_kinds.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    OnKindChanged();
}

int CDataWorkPage::GetPeriodKind() const
{
    return KindOfRow(GetKindRow());
}

// Row 0 stands in both for a list without a window and for no selection, where GetNextItem returns
// -1.
int CDataWorkPage::GetKindRow() const
{
    return m_kinds.GetSafeHwnd() ? std::max(m_kinds.GetNextItem(-1, LVNI_SELECTED), 0) : 0;
}

// Attaches the list as well as filling it, so it is meant for one call per window, after the
// page's controls exist. On a page that never calls it GetFormatRow stays 0.
void CDataWorkPage::FillFormats(std::initializer_list<const char*> rows)
{
    m_formats.SubclassDlgItem(IDC_DATA_FORMATS, this);
    CRect client;
    m_formats.GetClientRect(&client);
    m_formats.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_formats.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    int row = 0;
    for (const char* text : rows) m_formats.InsertItem(row++, text);
}

int CDataWorkPage::GetFormatRow() const
{
    return m_formats.GetSafeHwnd() ? std::max(m_formats.GetNextItem(-1, LVNI_SELECTED), 0) : 0;
}

void CDataWorkPage::SelectFormat(int row)
{
    m_formats.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_formats.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    OnKindChanged();
}

// With shown {0, 0} and the kind row moved to 2, the answer is true and shown becomes {2, 0};
// asking again gives false. A negative first value is left as it is, so the page itself must store
// the first pair before changes are reported.
bool CDataWorkPage::IsNewChoice(std::pair<int, int>& shown) const
{
    const std::pair<int, int> rows{GetKindRow(), GetFormatRow()};
    if (shown.first < 0 || rows == shown) return false;
    shown = rows;
    return true;
}

std::string CDataWorkPage::TickedMarketCodes()
{
    std::string codes;
    bool isStk = false;
    // A row value of 0 ends the walk. isStk is set with each value and tells which type the
    // pointer has, so it must be read before the cast.
    for (DWORD_PTR row = m_targets.GetFirstChecked(isStk); row != 0; row = m_targets.GetNextChecked(isStk))
        if (!isStk) codes += reinterpret_cast<CStkMarket*>(row)->GetMarketCode() + ";";
    return codes;
}

void CDataWorkPage::RestoreTickedMarkets(const std::string& codes)
{
    // Returns before the loop below, which would otherwise tick every row. The market rows must
    // already be filled in by OnInitDialog.
    if (codes.empty()) return;
    for (int row = 0; row < m_targets.GetItemCount(); ++row) m_targets.SetCheck(row, TRUE);
    m_targets.CheckMarkets(codes);
}

// Falls back to the current folder when HOME is unset or empty, giving for example "./TXTDAY".
std::string CDataWorkPage::HomePath(const std::string& name)
{
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + name;
}

// Every kind other than 4 and 3 shares the day folder, extended data included.
std::string CDataWorkPage::TextFolder(int kind)
{
    return HomePath(kind == 4 ? "TXTMIN5" : kind == 3 ? "TXTMIN1" : "TXTDAY");
}

// path is written only after OK, so a cancelled choice keeps the caller's value.
bool CDataWorkPage::ChooseFolder(const char* prompt, std::string& path)
{
    CPathDialog chooser(nullptr, prompt, path.c_str(), this);
    if (chooser.DoModal() != IDOK) return false;
    path = chooser.GetPathName();
    return true;
}

bool CDataWorkPage::ChooseFile(bool open, const char* ext, const char* filter, std::string& path)
{
    // Opening demands an existing file; saving asks before an existing one is replaced.
    const DWORD flags = OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog chooser(open ? TRUE : FALSE, ext, path.c_str(), flags, filter, this);
    if (chooser.DoModal() != IDOK) return false;
    path = chooser.GetPathName();
    return true;
}

void CDataWorkPage::RunTextFormatDlg(bool import)
{
    CTxtDataFormatDlg dialog(this);
    dialog.m_bImport = import;
    dialog.DoModal();
}

void CDataWorkPage::OnKindItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Moving the selection reports both the row that loses it and the row that gains it; only the
    // gain counts, so one move does not trigger two updates. The kind list and the format list
    // share this handler.
    if ((change->uNewState & LVIS_SELECTED) != 0) OnKindChanged();
    *pResult = 0;
}

void CDataWorkPage::OnAddStksClicked()
{
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() == IDOK) AddStks(picker.GetSelectedStocks());
}

void CDataWorkPage::AddStks(const StkArray& stks)
{
    m_targets.CheckStks(stks);
}

bool CDataWorkPage::CollectTargets(StkArray& targets)
{
    targets.clear();
    bool isStk = false;
    // Kept apart from the result's size: a ticked market without securities returns true with an
    // empty array and shows no message, so callers must cope with no targets.
    bool ticked = false;
    for (DWORD_PTR row = m_targets.GetFirstChecked(isStk); row != 0; row = m_targets.GetNextChecked(isStk)) {
        ticked = true;
        // A security also ticked through its market is worked on once.
        if (isStk)
            AppendStkArrayUnique(targets, {reinterpret_cast<CStk*>(row)->shared_from_this()});
        else
            AppendStkArrayUnique(targets, reinterpret_cast<CStkMarket*>(row)->GetStks());
    }
    if (!ticked) AfxMessageBox(kNoTargets);
    return ticked;
}

bool CDataWorkPage::IsEndBeforeStart()
{
    // Whole days are compared, so a start at 15:00 and an end at 09:00 on the same date pass.
    if (DayOf(PickerTime(this, IDC_DATA_TO)) >= DayOf(PickerTime(this, IDC_DATA_FROM))) return false;
    AfxMessageBox(kEndBeforeStart);
    return true;
}

void CDataWorkPage::ReadDateRange(bool zoneShift, time32_t& from, time32_t& to)
{
    // The zone is held in hours and the times in seconds: 8 hours add 28800 to both bounds, so the
    // length of the range does not change.
    const time32_t shift = zoneShift ? g_nTimeZoneHours * 3600 : 0;
    from = MakeTradeDayTime(PickerTime(this, IDC_DATA_FROM), nullptr, kNoZoneShift) + shift;
    to = MakeTradeDayEndTime(PickerTime(this, IDC_DATA_TO), kNoZoneShift) + shift;
}

// A page without the control hands over a null handle, the same value EndRun uses to withdraw the
// bar.
void CDataWorkPage::PublishProgressBar()
{
    CWnd* bar = GetDlgItem(IDC_DATA_PROGRESS);
    SetHisExchangeProgressBar(bar ? bar->GetSafeHwnd() : nullptr);
}

// Must be paired with exactly one EndRun, because ToggleCaption flips m_bRunning instead of
// setting it; an unpaired call would leave the page in the wrong state.
void CDataWorkPage::BeginRun(const std::string& runningText, bool keepDisabled)
{
    PublishProgressBar();
    SetStatus(runningText);
    EnableRun(!keepDisabled);
    ToggleCaption();
    // Clears a stop request left from before, which would otherwise end the new run early.
    SetHisExchangeStop(false);
}

void CDataWorkPage::EndRun(const std::string& result, int count)
{
    SetHisExchangeStop(false);
    // Withdraws the window handle so that later history work does not step this page's bar.
    SetHisExchangeProgressBar(nullptr);
    ToggleCaption();
    SetStatus(result);
    // The mark is only ever raised here: a run with count 0 leaves an earlier run's mark in place.
    if (count > 0) SetDataManagerDataChanged(true);
    EnableRun(true);
}

void CDataWorkPage::ToggleCaption()
{
    m_bRunning = !m_bRunning;
    // The caption follows the new state, so what the button says and what OnRunClicked does stay
    // in step.
    SetDlgItemText(IDC_DATA_RUN, (m_bRunning ? m_strCancelCaption : m_strRunCaption).c_str());
}

void CDataWorkPage::SetStatus(const std::string& text)
{
    SetDlgItemText(IDC_DATA_STATUS, text.c_str());
}

void CDataWorkPage::EnableRun(bool enable)
{
    if (CWnd* run = GetDlgItem(IDC_DATA_RUN)) run->EnableWindow(enable ? TRUE : FALSE);
}

// A press during a run only asks for the stop; m_bRunning and the caption change when the routine
// has returned and the page calls EndRun. Such a press can arrive only if messages are handled
// during the run and BeginRun left the button enabled.
void CDataWorkPage::OnRunClicked()
{
    if (m_bRunning) {
        SetHisExchangeStop(true);
        return;
    }
    OnRun();
}
