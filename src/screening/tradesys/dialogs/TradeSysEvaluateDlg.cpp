/*
 * Tests one trading system over a list of securities and shows a row of figures for each, with
 * averages over those that traded. m_test owns the series and m_rows holds plain pointers to them
 * in display order, so the two must change together. AcceptSettings checks the inputs and passes
 * them to the whole test (OnCompute) or to one series (RunChosen, for details and report); the run
 * then holds the shared CFncRunner for its duration. The virtual list reads its cells from m_rows
 * through GetCellText, so changed rows need a new count or a repaint.
 */
#include "screening/tradesys/dialogs/TradeSysEvaluateDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/InputTextsDlg.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/TradeSystem.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeOptions.h"
#include "screening/tradesys/TradeSysCompare.h"
#include "screening/tradesys/dialogs/TradeDetailDlg.h"
#include "screening/tradesys/dialogs/TradeDetailWindow.h"
#include "screening/tradesys/dialogs/TradeReportDlg.h"
#include "screening/tradesys/dialogs/TradeSysChart.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT IDS_PARAM_BELOW = 64301;
constexpr UINT IDS_PARAM_ABOVE = 64302;
constexpr UINT IDS_END_BEFORE_START = 64335;
constexpr UINT IDS_NO_SYSTEM = 64494;
constexpr UINT IDS_ADDED_TO_BLOCK = 64904;
constexpr UINT IDS_COMPUTED = 65001;
constexpr const char* kFailed = "計算失敗!";
constexpr const char* kRunnerBusy = " 另一個選股或測試正在執行,請稍後再試";
constexpr const char* kCopyHead =
    "品種名稱\t同期漲幅(%)\t總收益率(%)\t平均收益(%)\t去頂收益(%)\t盈利平均(%)\t虧損平均(%)\t最大收益(%)\t最大虧損(%)"
    "\t總交易數 (次)\t盈利交易 (次)\t虧損交易 (次)\t盈虧係數(%)\r\n總平均";
constexpr size_t kLongTitle = 60;

// The dates of the window, process-wide: a year before the program's start, and its start.
time32_t& BeginDate()
{
    // This is only the starting value, 365 * 86400 = 31536000 seconds back; AcceptSettings writes
    // the last accepted date here, so a window made again shows it.
    static time32_t t = Time32Now() - 365 * 86400;
    return t;
}
time32_t& EndDate()
{
    static time32_t t = Time32Now();
    return t;
}
// Both are taken as the program starts (their sum overflowed a 32-bit time).
[[maybe_unused]] const bool kDatesTaken = (BeginDate(), EndDate(), true);

// Written when a system is selected and read by FillFormulas, so a window made again starts with
// the system used last.
std::string& LastSystemName()
{
    static std::string name;
    return name;
}

std::unique_ptr<CTradeSysEvaluateDlg>& Instance()
{
    static std::unique_ptr<CTradeSysEvaluateDlg> dlg;
    return dlg;
}

CDateTimeCtrl* Picker(CWnd& dlg, int id)
{
    auto* picker = static_cast<CDateTimeCtrl*>(dlg.GetDlgItem(id));
    SYSTEMTIME low{}, high{};
    // The range ends before a signed 32-bit count of seconds runs out on 19 January 2038, since
    // PickerTime narrows the picked time to time32_t.
    low.wYear = 1970, low.wMonth = 1, low.wDay = 2;
    high.wYear = 2038, high.wMonth = 1, high.wDay = 1;
    if (picker) picker->SetRange(&low, &high);
    return picker;
}

time32_t PickerTime(const CWnd& dlg, int id)
{
    long long t = 0;
    if (auto* picker = static_cast<CDateTimeCtrl*>(dlg.GetDlgItem(id))) picker->GetTime(t);
    return static_cast<time32_t>(t);
}

// The comparer's column of a header box: the name, else one past the box.
int CompareColumn(int header)
{
    // Header 0 stays 0, header 1 becomes 2 and header 12 becomes 13, so the comparer's column 1 is
    // not asked for.
    return header == 0 ? 0 : header + 1;
}

// The name and the losses sort up, the rest down.
bool SortsAscending(int header)
{
    return header == 0 || header == 6 || header == 8;
}

// Mean of the figure over the series that traded.
template <class Figure>
std::string Mean(const std::vector<const CTradeSeries*>& traded, Figure figure)
{
    // An empty list gives 0.0 instead of a division by zero. Figures of 10, 20 and -6 give 24 / 3,
    // shown as 8.0.
    double sum = 0;
    for (const CTradeSeries* s : traded) sum += figure(*s);
    return FormatStdString("%.1f", traded.empty() ? 0.0 : sum / static_cast<double>(traded.size()));
}

template <class Count>
std::string Sum(const std::vector<const CTradeSeries*>& traded, Count count)
{
    int sum = 0;
    for (const CTradeSeries* s : traded) sum += count(*s);
    return FormatStdString("%d", sum);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeSysEvaluateDlg, CModelessDialog)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_TSE_FORMULA, OnSelChangeFormula)
    ON_BN_CLICKED(IDC_TSE_USAGE, OnUsage)
    ON_BN_CLICKED(IDC_TSE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TSE_REMOVE, OnRemove)
    ON_COMMAND_RANGE(IDC_TSE_FIRST_HEADER, IDC_TSE_FIRST_HEADER + kColumns - 1, OnHeader)
    ON_BN_CLICKED(IDC_TSE_COMPUTE, OnCompute)
    ON_BN_CLICKED(IDC_TSE_DETAILS, OnDetails)
    ON_BN_CLICKED(IDC_TSE_REPORT, OnReport)
    ON_BN_CLICKED(IDC_TSE_COPY, OnCopy)
    ON_BN_CLICKED(IDC_TSE_TO_BLOCK, OnToBlock)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TSE_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_TSE_LIST, OnDblClk)
END_MESSAGE_MAP()

CTradeSysEvaluateDlg::CTradeSysEvaluateDlg(CWnd* pParent) : CModelessDialog(IDD_TRADESYS_EVALUATE, 0, pParent) {}

CTradeSysEvaluateDlg::~CTradeSysEvaluateDlg() = default;

CTradeSysEvaluateDlg* CTradeSysEvaluateDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CTradeSysEvaluateDlg>& dlg = Instance();
    // The object can outlive its window, so the two are checked apart: an object without a window
    // is kept and gets a new one. pParent counts only when the object itself is made.
    if (!dlg) dlg = std::make_unique<CTradeSysEvaluateDlg>(pParent);
    if (!::IsWindow(dlg->GetSafeHwnd()) && !dlg->CreateModeless(TRUE)) return nullptr;
    dlg->ShowWindow(SW_RESTORE);
    return dlg.get();
}

CTradeSysEvaluateDlg* CTradeSysEvaluateDlg::Get()
{
    return Instance().get();
}

void CTradeSysEvaluateDlg::ReleaseInstance()
{
    std::unique_ptr<CTradeSysEvaluateDlg>& dlg = Instance();
    // Destroying the window first runs OnDestroy, which releases the detail window while the
    // series it points to still exist.
    if (dlg && ::IsWindow(dlg->GetSafeHwnd())) dlg->DestroyModeless();
    dlg.reset();
}

void CTradeSysEvaluateDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TSE_PERIOD, m_period);
    DDX_Control(pDX, IDC_TSE_STATUS, m_status);
    DDX_Control(pDX, IDC_TSE_LIST, m_list);
    DDX_Radio(pDX, IDC_TSE_FEES, m_nFees);
    for (int i = 0; i < kParamEdits; ++i) DDX_Text(pDX, IDC_TSE_FIRST_PARAM + i, m_strParams[i]);
}

BOOL CTradeSysEvaluateDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    if (CDateTimeCtrl* begin = Picker(*this, IDC_TSE_BEGIN_DATE)) begin->SetTime(BeginDate());
    if (CDateTimeCtrl* end = Picker(*this, IDC_TSE_END_DATE)) end->SetTime(EndDate());
    m_status.SetTextColor(RGB(255, 0, 0));
    InitList();
    FillFormulas();
    // A window made again on a kept object starts with an empty list; the pointers in m_rows must
    // go together with the series they name.
    m_test.RemoveAllSeries();
    m_rows.clear();
    m_list.SetItemCount(0);
    if (StkHandle current = CurrentDocumentStk()) AddStock(current);
    return TRUE;
}

void CTradeSysEvaluateDlg::InitList()
{
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    RECT a{}, b{}, c{};
    GetDlgItem(IDC_TSE_FIRST_HEADER)->GetWindowRect(&a);
    GetDlgItem(IDC_TSE_FIRST_HEADER + 1)->GetWindowRect(&b);
    GetDlgItem(IDC_TSE_FIRST_HEADER + 2)->GetWindowRect(&c);
    // The columns line up with the header boxes, so their widths come from the boxes' left edges:
    // with edges at 10, 110 and 170, column 0 is 110 - 10 - 5 = 95 wide and the others 60.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, b.left - a.left - 5);
    for (int i = 1; i < kColumns; ++i) m_list.InsertColumn(i, "", LVCFMT_RIGHT, c.left - b.left);
}

void CTradeSysEvaluateDlg::FillFormulas()
{
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TSE_FORMULA));
    box->ResetContent();
    const CFormulaTree* tree = CProgramObject<CFormulaTree>::Get();
    const CFormulaType* type = tree ? tree->GetType(FML_TRADESYSTEM) : nullptr;
    int chosen = 0;
    for (int i = 0; type && i < type->GetSize(); ++i) {
        auto* system = dynamic_cast<CTradeSystem*>(type->GetFormula(i));
        if (!system) continue;
        std::string text = system->m_strName;
        if (system->m_strDescription.size() < kLongTitle) text += " - " + system->m_strDescription;
        const int item = box->AddString(text.c_str());
        // The item carries the formula's own pointer, which OnSelChangeFormula reads back, so the
        // formula must stay alive while it can be chosen.
        box->SetItemDataPtr(item, system);
        if (system->m_strName == LastSystemName()) chosen = item;
    }
    if (box->GetCount() == 0) {
        box->AddString(LoadStringEx(IDS_NO_SYSTEM).c_str());
        box->SetCurSel(0);
        return;
    }
    box->SetCurSel(chosen);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly to set m_pFormula, the
    // parameter fields and the periods.
    OnSelChangeFormula();
}

void CTradeSysEvaluateDlg::OnSelChangeFormula()
{
    const auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TSE_FORMULA));
    const int i = box->GetCurSel();
    m_pFormula = i >= 0 ? static_cast<CTradeSystem*>(box->GetItemDataPtr(i)) : nullptr;
    if (!m_pFormula) return;
    LastSystemName() = m_pFormula->m_strName;
    GetDlgItem(IDC_TSE_USAGE)->EnableWindow(!m_pFormula->m_strUsage.empty());
    GetDlgItem(IDC_TSE_PARAM_LABEL)->ShowWindow(m_pFormula->m_nParamCount > 0 ? SW_SHOW : SW_HIDE);
    // Fields past the parameter count are hidden, and the shown ones are reset to the defaults,
    // replacing whatever was typed for the previous system. With 2 parameters, fields 0 and 1 are
    // shown.
    for (int e = 0; e < kParamEdits; ++e) {
        const bool shown = e < m_pFormula->m_nParamCount;
        GetDlgItem(IDC_TSE_FIRST_PARAM + e)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        if (shown) SetDlgItemText(IDC_TSE_FIRST_PARAM + e, FormatFloatAuto(m_pFormula->m_aParam[e].fDefault).c_str());
    }
    m_period.FillForFormula(m_pFormula, TRUE);
    m_test.m_nPeriodKind = m_period.GetCurPeriod();
}

void CTradeSysEvaluateDlg::SetStatus(const std::string& text)
{
    m_strStatus = text;
    m_status.SetText(text);
}

void CTradeSysEvaluateDlg::OnUsage()
{
    if (!m_pFormula) return;
    CInputTextsDlg dlg(this);
    dlg.ShowFormulaUsage(*m_pFormula);
    dlg.DoModal();
}

// Ownership of the new series goes to m_test; the row keeps only the pointer that AppendSeries
// returns. A null handle adds no row.
void CTradeSysEvaluateDlg::AddStock(const StkHandle& stk)
{
    if (!stk) return;
    auto series = std::make_unique<CTradeSeries>();
    series->SetStock(stk);
    m_rows.push_back(m_test.AppendSeries(std::move(series)));
    if (::IsWindow(m_list.GetSafeHwnd())) m_list.SetItemCount(GetRowCount());
}

void CTradeSysEvaluateDlg::OnAdd()
{
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() != IDOK) return;
    for (const StkHandle& stk : picker.GetSelectedStocks()) AddStock(stk);
}

// Collects the remaining rows while dropping the selected ones from m_test, so that no pointer to
// a removed series stays in m_rows.
void CTradeSysEvaluateDlg::OnRemove()
{
    std::vector<CTradeSeries*> kept;
    for (int row = 0; row < GetRowCount(); ++row) {
        CTradeSeries* series = m_rows[static_cast<size_t>(row)];
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) m_test.RemoveSeries(series);
        else kept.push_back(series);
    }
    // The list keeps its selection by row index. With rows A, B, C and B selected, C moves up to
    // index 1 and would appear selected if the state were not cleared first.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_list.SetItemState(row, 0, LVIS_SELECTED);
    m_rows = std::move(kept);
    m_list.SetItemCount(GetRowCount());
    m_list.Invalidate();
}

void CTradeSysEvaluateDlg::OnHeader(UINT nID)
{
    const int header = static_cast<int>(nID) - IDC_TSE_FIRST_HEADER;
    // The headers act as one group with a single checked box; a click on the checked one keeps it
    // checked and does not reverse the order.
    for (int i = 0; i < kColumns; ++i) CheckDlgButton(IDC_TSE_FIRST_HEADER + i, i == header ? BST_CHECKED : BST_UNCHECKED);
    if (header == m_nSortColumn) return;
    m_nSortColumn = header;
    Sort();
}

void CTradeSysEvaluateDlg::Sort()
{
    if (m_nSortColumn < 0) return;
    const int column = CompareColumn(m_nSortColumn);
    const bool ascending = SortsAscending(m_nSortColumn);
    // Equal rows keep their previous order. Only a result below zero may count as true, since the
    // sort requires a strict ordering.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, ascending](const CTradeSeries* a, const CTradeSeries* b) {
        return (ascending ? CompareSeriesAscending(a, b, column) : CompareSeriesDescending(a, b, column)) < 0;
    });
    m_list.Invalidate();
}

// Fills values from the edit fields and stops with a message at the first number outside fMin to
// fMax; the limits themselves are allowed. m_pFormula must be set and UpdateData must have run,
// since the texts come from m_strParams. Parameters without a field take their default.
bool CTradeSysEvaluateDlg::ReadParams(float* values) const
{
    for (int i = 0; i < m_pFormula->m_nParamCount && i < kMaxFormulaParams; ++i) {
        const tagFML_PARAM& param = m_pFormula->m_aParam[i];
        if (i >= kParamEdits) {
            values[i] = param.fDefault;
            continue;
        }
        // atof gives 0 for empty or non-numeric text, and that 0 then goes through the same range
        // check.
        const float value = static_cast<float>(std::atof(m_strParams[i].c_str()));
        if (value < param.fMin) {
            AfxMessageBox(FormatStdString(LoadStringEx(IDS_PARAM_BELOW).c_str(), i + 1, param.fMin));
            return false;
        }
        if (value > param.fMax) {
            AfxMessageBox(FormatStdString(LoadStringEx(IDS_PARAM_ABOVE).c_str(), i + 1, param.fMax));
            return false;
        }
        values[i] = value;
    }
    return true;
}

// The remembered dates and m_fParams change only after the date order and the parameters are
// accepted, so a refused input leaves their last accepted values. With a null pOne the whole test
// is set up; otherwise only that series is, and its history is loaded for the chosen period.
bool CTradeSysEvaluateDlg::AcceptSettings(CTradeSeries* pOne)
{
    if (!m_pFormula || !UpdateData(TRUE)) return false;
    const time32_t begin = PickerTime(*this, IDC_TSE_BEGIN_DATE);
    const time32_t end = PickerTime(*this, IDC_TSE_END_DATE);
    const time32_t tBegin = MakeTradeDayTime(begin, nullptr, kNoZoneShift);
    const time32_t tEnd = MakeTradeDayEndTime(end, kNoZoneShift);
    if (tBegin > tEnd) {
        AfxMessageBox(LoadStringEx(IDS_END_BEFORE_START));
        return false;
    }
    float values[kMaxFormulaParams] = {};
    if (!ReadParams(values)) return false;
    BeginDate() = begin;
    EndDate() = end;
    std::copy(std::begin(values), std::end(values), std::begin(m_fParams));
    const int period = m_period.GetCurPeriod();
    // Index 0 is the first fee radio button and stands for charging fees, so it becomes the flag
    // 1; another choice gives 0.
    const int fees = m_nFees == 0 ? 1 : 0;
    const tagTRADE_OPTIONS options = ReadTradeOptions();
    if (pOne) {
        pOne->SetOptions(options);
        pOne->LoadHistory(period);
        pOne->SetFormula(m_pFormula);
        pOne->SetChargeFees(fees);
        pOne->SetPeriod(tBegin, tEnd);
        pOne->SetParams(m_pFormula->m_nParamCount, m_fParams);
        return true;
    }
    m_test.SetOptions(options);
    m_test.SetPeriodKind(period);
    m_test.SetFormula(m_pFormula);
    m_test.SetChargeFees(fees);
    m_test.SetPeriod(tBegin, tEnd);
    m_test.SetParams(m_pFormula->m_nParamCount, m_fParams);
    return true;
}

void CTradeSysEvaluateDlg::OnCompute()
{
    SetStatus("正在計算，請稍等...");
    // AcceptSettings comes last because it can show message boxes and stores the dates, which is
    // of use only when there is something to test.
    if (!m_pFormula || m_rows.empty() || !AcceptSettings(nullptr)) {
        SetStatus(kFailed);
        return;
    }
    CFncRunner* runner = CProgramObject<CFncRunner, kToolRunner>::Get();
    // The runner is shared, so an acquired one must be given back with Release after the run;
    // otherwise later attempts to acquire it would be refused.
    if (!runner || !runner->TryAcquire()) {
        SetStatus(std::string(kFailed) + kRunnerBusy);
        return;
    }
    m_test.RunAll(*runner);
    runner->ResetCode();
    runner->ResetRunState();
    runner->Release();
    // The histories are not needed for showing the figures, and a later single run loads its own
    // again through AcceptSettings.
    m_test.ReleaseSeriesHistories();
    ComputeAverages();
    Sort();
    m_list.Invalidate();
    SetStatus(LoadStringEx(IDS_COMPUTED));
}

void CTradeSysEvaluateDlg::ComputeAverages()
{
    // Series without a trade are left out, so they do not enlarge the divisor of the means: if
    // three of five rows traded, the sum is divided by three.
    std::vector<const CTradeSeries*> traded;
    for (const CTradeSeries* series : m_rows)
        if (series->m_nTradeCount > 0) traded.push_back(series);
    // The order must match both the average boxes, whose ids run on from IDC_TSE_FIRST_AVERAGE,
    // and the headings in kCopyHead after the name.
    m_averageTexts = {
        Mean(traded, [](const CTradeSeries& s) { return s.m_fPeriodChange; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fTotalProfit; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fAverageProfit; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fProfitNoLargestWin; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fAverageWin; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fAverageLoss; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fLargestWin; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fLargestLoss; }),
        Sum(traded, [](const CTradeSeries& s) { return s.m_nTradeCount; }),
        Sum(traded, [](const CTradeSeries& s) { return s.m_nWinningTrades; }),
        Sum(traded, [](const CTradeSeries& s) { return s.m_nLosingTrades; }),
        Mean(traded, [](const CTradeSeries& s) { return s.m_fCoefficient; }),
    };
    for (size_t i = 0; i < m_averageTexts.size(); ++i)
        SetDlgItemText(IDC_TSE_FIRST_AVERAGE + static_cast<int>(i), m_averageTexts[i].c_str());
}

CTradeSeries* CTradeSysEvaluateDlg::GetRowSeries(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)] : nullptr;
}

CTradeSeries* CTradeSysEvaluateDlg::ChosenSeries() const
{
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Without a selection the first row is used; with an empty list GetRowSeries returns null.
    return GetRowSeries(selected >= 0 ? selected : 0);
}

// Runs one series again with the current settings and returns it, or null when there is nothing to
// run, a setting was refused or the runner is busy. The averages and the row order are not
// recomputed here, so they still reflect the earlier figures.
CTradeSeries* CTradeSysEvaluateDlg::RunChosen()
{
    CTradeSeries* series = ChosenSeries();
    if (!m_pFormula || !series || !AcceptSettings(series)) return nullptr;
    CFncRunner* runner = CProgramObject<CFncRunner, kToolRunner>::Get();
    if (!runner || !runner->TryAcquire()) {
        SetStatus(std::string(kFailed) + kRunnerBusy);
        return nullptr;
    }
    series->Run(*runner);
    runner->ResetCode();
    runner->ResetRunState();
    runner->Release();
    m_list.Invalidate();
    return series;
}

void CTradeSysEvaluateDlg::OnDetails()
{
    if (CTradeSeries* series = RunChosen()) ShowTradeDetails({series}, series->m_options.nOpenTradeMode);
}

void CTradeSysEvaluateDlg::OnReport()
{
    CTradeSeries* series = RunChosen();
    if (!series) return;
    CTradeReportDlg dlg(this);
    dlg.m_strText = series->GetReport(m_period.GetCurPeriod());
    dlg.DoModal();
}

std::string CTradeSysEvaluateDlg::GetCellText(int row, int column) const
{
    const CTradeSeries* s = GetRowSeries(row);
    if (!s) return {};
    if (column == 0) return s->m_spStk ? s->m_spStk->GetName() : std::string();
    // A series that has not run has no figures to show, so its row carries only the name.
    if (!s->m_bHasRun) return {};
    const float figures[] = {s->m_fPeriodChange, s->m_fTotalProfit, s->m_fAverageProfit, s->m_fProfitNoLargestWin,
                             s->m_fAverageWin,   s->m_fAverageLoss, s->m_fLargestWin,    s->m_fLargestLoss};
    switch (column) {
    case 9: return FormatStdString("%d", s->m_nTradeCount);
    case 10: return FormatStdString("%d", s->m_nWinningTrades);
    case 11: return FormatStdString("%d", s->m_nLosingTrades);
    case 12: return FormatVolumeText(s->m_fCoefficient, 4);
    // Columns 1 to 8 index the array one lower: column 3 reads figures[2], the average profit.
    // Other column numbers give an empty text.
    default: return column >= 1 && column <= 8 ? FormatVolumeText(figures[column - 1], 4) : std::string();
    }
}

std::string CTradeSysEvaluateDlg::GetCopyText() const
{
    std::string text = kCopyHead;
    // kCopyHead ends with the title of the average row, so each average follows after a tab and
    // lands under its own heading.
    for (const std::string& average : m_averageTexts) text += "\t" + average;
    return text + "\r\n" + ListCtrlToText(&m_list);
}

void CTradeSysEvaluateDlg::OnCopy()
{
    if (!m_rows.empty()) CopyTextToClipboard(GetCopyText());
}

void CTradeSysEvaluateDlg::OnToBlock()
{
    if (m_list.GetNextItem(-1, LVNI_SELECTED) < 0) return;
    CSeleStkBlkDlg picker(this);
    CStkBlock* block = picker.DoModal() == IDOK ? picker.GetSelectedBlock() : nullptr;
    if (!block) return;
    // The selected rows are added first and the block is saved once at the end; the message
    // appears only if Save succeeds.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        if (const CTradeSeries* series = GetRowSeries(row); series && series->m_spStk) block->AddStk(series->m_spStk, false);
    if (block->Save(true)) AfxMessageBox(FormatStdString(LoadStringEx(IDS_ADDED_TO_BLOCK).c_str(), block->GetName().c_str()));
}

void CTradeSysEvaluateDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", GetCellText(item.iItem, item.iSubItem).c_str());
}

void CTradeSysEvaluateDlg::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const CTradeSeries* series = GetRowSeries(reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem);
    if (series && series->m_spStk) OpenTradeSystemChart(series->m_spStk, m_pFormula, m_fParams);
}

void CTradeSysEvaluateDlg::OnDestroy()
{
    // The detail window holds pointers to series owned by m_test, so it is released here, before
    // this object and its series can go.
    ReleaseTradeDetails();
    CModelessDialog::OnDestroy();
}
