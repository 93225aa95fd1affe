/*
 * Drives the trading-system test window in two modes: one system over several securities, or, in
 * best-system mode, many systems over one security. Each list row carries a raw pointer to a test
 * that m_tests owns, and the cell texts are fetched from that test on demand. Start prepares every
 * row from the controls, then hands shared copies of the tests to a worker, which answers with
 * tagged messages. A test's figures are shown, charted or reported only once its ready flag is set
 * on the window's thread. Closing, cancelling and destroying all stop the worker before the base
 * class goes on.
 */
#include "screening/tradesys/dialogs/TradeSystemTestDlg.h"

#include <algorithm>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/InputTextsDlg.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/TradeSystem.h"
#include "formulas/editor/EditFormula.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TradeSysDialogRes.h"
#include "screening/ScreeningMessages.h"
#include "screening/tradesys/TradeCriteria.h"
#include "screening/tradesys/TradeSysAverage.h"
#include "screening/tradesys/TradeSysCompare.h"
#include "screening/tradesys/TradeSysTest.h"
#include "screening/tradesys/dialogs/TradeSysChart.h"
#include "screening/tradesys/dialogs/TradeSysReportsDlg.h"
#include "screening/tradesys/dialogs/TradeSysTestThread.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT IDS_END_BEFORE_START = 64335;
constexpr UINT IDS_STOP_QUESTION = 64495;
constexpr UINT IDS_BEST_SYSTEM_CAPTION = 64957;
constexpr UINT IDS_TOTAL_TOO_LARGE = 64958;
constexpr UINT IDS_BEST_AVERAGE = 64959;
constexpr UINT IDS_FIRST_PERIOD = 63112;  // "分筆成交", period kind 2
constexpr int kPeriods = 10;
constexpr int kColumns = 6;
constexpr int kDayPlace = 6;
constexpr int kDayPeriod = 8;
// The largest total OnStart accepts: 99999 runs, 100000 is refused, and the message names the
// latter figure.
constexpr int kMaxTestTotal = 99999;
constexpr int kSystemImage = 5;
constexpr const char* kRunnerBusy = "另一個選股或測試正在執行,請稍後再試";

// In the order of the combo box; PrepareTest turns the chosen place into a criterion through
// CriterionOfListPlace, so the two must stay in step.
constexpr const char* kCriteria[BEST_CRITERION_COUNT] = {"總收益最大化",   "平均收益最大化", "扣除最大盈利後收益最大化",
                                                         "平均盈利最大化", "平均虧損最小化", "盈虧係數最大化"};

// The test's end date, process-wide: the program's start until a window sets it.
time32_t& TestEndDate()
{
    static time32_t tEnd = Time32Now();
    return tEnd;
}
// Forces the first call during static initialisation; without it the date would be taken when a
// window first asks for it.
[[maybe_unused]] const time32_t kProgramStart = TestEndDate();

// Outlives the window, so a window opened later preselects the system used last. It is empty until
// a system has been chosen.
std::string& LastSystemName()
{
    static std::string name;
    return name;
}

std::unique_ptr<CTradeSystemTestDlg>& Instance()
{
    static std::unique_ptr<CTradeSystemTestDlg> dlg;
    return dlg;
}

// Keeps picks within a signed 32-bit count of seconds since 1970, which runs out on 19 January
// 2038. Starting on 2 January leaves room for zones east of UTC: local midnight of 1 January 1970
// at UTC+8 would be -28800.
void LimitPicker(CWnd* wnd)
{
    auto* picker = static_cast<CDateTimeCtrl*>(wnd);
    if (!picker) return;
    SYSTEMTIME low{}, high{};
    low.wYear = 1970, low.wMonth = 1, low.wDay = 2;
    high.wYear = 2038, high.wMonth = 1, high.wDay = 1;
    picker->SetRange(&low, &high);
}

// Yields 0 when the control is missing. The narrowing cast relies on the range set by LimitPicker.
time32_t PickerTime(CWnd* wnd)
{
    long long t = 0;
    if (auto* picker = static_cast<CDateTimeCtrl*>(wnd)) picker->GetTime(t);
    return static_cast<time32_t>(t);
}

// The pointers are borrowed from the formula tree. The result is empty when there is no tree or no
// trading-system type, and entries of another class are skipped.
std::vector<CTradeSystem*> LibrarySystems()
{
    std::vector<CTradeSystem*> systems;
    const CFormulaTree* tree = CProgramObject<CFormulaTree>::Get();
    const CFormulaType* type = tree ? tree->GetType(FML_TRADESYSTEM) : nullptr;
    for (int i = 0; type && i < type->GetSize(); ++i)
        if (auto* system = dynamic_cast<CTradeSystem*>(type->GetFormula(i))) systems.push_back(system);
    return systems;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeSystemTestDlg, CThreadDialog)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_TST_SYSTEMS, OnSelChangeSystem)
    ON_BN_CLICKED(IDC_TST_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TST_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TST_USAGE, OnUsage)
    ON_BN_CLICKED(IDC_TST_EDIT, OnEditFormula)
    ON_BN_CLICKED(IDC_TST_START, OnStart)
    ON_BN_CLICKED(IDC_TST_REPORT, OnReport)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TST_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TST_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TST_LIST, OnDblClk)
    ON_MESSAGE(WM_WORK_PROGRESS, OnWorkProgress)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

CTradeSystemTestDlg::CTradeSystemTestDlg(CWnd* pOwner, StkHandle stk)
    : CThreadDialog(IDD_TRADESYS_TEST, 0, pOwner), m_stk(std::move(stk))
{
}

// The stop belongs here because the members are already gone by the time the base class destructor
// runs.
CTradeSystemTestDlg::~CTradeSystemTestDlg()
{
    StopWorker();
}

// Keeps a single window: an earlier one is stopped and released before the new one is built.
// Returns null, with no instance left behind, when the window can't be created.
CTradeSystemTestDlg* CTradeSystemTestDlg::Open(CWnd* pOwner, StkHandle stk)
{
    ReleaseInstance();
    Instance() = std::make_unique<CTradeSystemTestDlg>(pOwner, std::move(stk));
    if (!Instance()->CreateModeless(TRUE)) {
        Instance().reset();
        return nullptr;
    }
    Instance()->ShowWindow(SW_RESTORE);
    return Instance().get();
}

CTradeSystemTestDlg* CTradeSystemTestDlg::Get()
{
    return Instance().get();
}

void CTradeSystemTestDlg::ReleaseInstance()
{
    std::unique_ptr<CTradeSystemTestDlg>& dlg = Instance();
    if (!dlg) return;
    // The worker ends before the tests it runs go.
    dlg->StopWorker();
    // SendMessage returns after the close has been handled, so the next check sees whether the
    // window is still there and destroys it directly if so. The object goes last.
    if (::IsWindow(dlg->GetSafeHwnd())) dlg->SendMessage(WM_CLOSE, 0, 0);
    if (::IsWindow(dlg->GetSafeHwnd())) dlg->DestroyModeless();
    dlg.reset();
}

void CTradeSystemTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CThreadDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TST_STATUS, m_status);
    DDX_Control(pDX, IDC_TST_LIST, m_list);
}

BOOL CTradeSystemTestDlg::OnInitDialog()
{
    CThreadDialog::OnInitDialog();
    // Must come before any row is added: rows need the columns, the image list and, in best-system
    // mode, the check boxes.
    InitControls();
    if (IsBestSystemMode()) {
        SetWindowText((FormatStdString(LoadStringEx(IDS_BEST_SYSTEM_CAPTION).c_str(), m_stk->GetName().c_str()) +
                       " (雙擊列表檢視走勢信號圖)").c_str());
        FillSystemRows();
    } else {
        SetWindowText("交易系統計算最佳參數 (雙擊列表檢視走勢信號圖)");
        FillSystems();
        if (StkHandle current = CurrentDocumentStk()) AddStock(current);
        // Runs after the first security is in, because it computes the total from the number of
        // rows; it also sets m_pFormula and the combination count.
        OnSelChangeSystem();
    }
    return TRUE;
}

void CTradeSystemTestDlg::InitControls()
{
    LimitPicker(GetDlgItem(IDC_TST_START_DATE));
    LimitPicker(GetDlgItem(IDC_TST_END_DATE));
    // Writes the remembered dates back unchanged; the point of the call is to load them into the
    // two pickers.
    SetMode(g_Options.Other.tTradeTestStart, TestEndDate());
    m_status.SetTextColor(RGB(255, 0, 0));
    if (auto* criteria = static_cast<CComboBox*>(GetDlgItem(IDC_TST_CRITERION))) {
        for (const char* name : kCriteria) criteria->AddString(name);
        criteria->SetCurSel(0);
    }
    if (auto* periods = static_cast<CComboBox*>(GetDlgItem(IDC_TST_PERIOD))) {
        // The string numbers run parallel to the period kinds, which start at 2: place 6 loads
        // string 63118 and stands for kind 8, the preselected one.
        for (int i = 0; i < kPeriods; ++i) periods->AddString(LoadStringEx(IDS_FIRST_PERIOD + i).c_str());
        periods->SetCurSel(kDayPlace);
    }
    if (CImageList* images = GetSharedSmallImages()) m_list.SetImageList(images, LVSIL_SMALL);
    DWORD style = m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT;
    if (IsBestSystemMode()) {
        for (int id : {IDC_TST_SYSTEMS, IDC_TST_USAGE, IDC_TST_EDIT, IDC_TST_REMOVE})
            if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_TST_ADD, "全部選中");
        RECT client{}, list{};
        GetClientRect(&client);
        m_list.GetWindowRect(&list);
        ScreenToClient(&list);
        // Stretches the list upwards over the hidden controls while its bottom edge stays put. A
        // list from 120 to 300 in client coordinates becomes 5 to 300, a height of 295.
        m_list.MoveWindow(list.left, client.top + 5, list.right - list.left, list.bottom - client.top - 5);
        style |= LVS_EX_CHECKBOXES;
    } else if (CWnd* hint = GetDlgItem(IDC_TST_PICK_HINT)) {
        hint->ShowWindow(SW_HIDE);
    }
    m_list.SetExtendedStyle(style);
    RECT client{};
    m_list.GetClientRect(&client);
    // The column adjustments below cancel out, so the six widths add up to 6 * w. A client width
    // of 620 gives w = 100 and columns of 110, 100, 100, 90, 90 and 110, leaving 20 pixels free.
    const int w = (client.right - client.left - 20) / 6;
    m_list.InsertColumn(0, IsBestSystemMode() ? "公式名稱" : "品種名稱", LVCFMT_LEFT, w + 10);
    m_list.InsertColumn(1, "目標收益", LVCFMT_RIGHT, w);
    m_list.InsertColumn(2, "年收益率", LVCFMT_RIGHT, w);
    m_list.InsertColumn(3, "盈利數", LVCFMT_RIGHT, w - 10);
    m_list.InsertColumn(4, "虧損數", LVCFMT_RIGHT, w - 10);
    m_list.InsertColumn(5, "指標參數", LVCFMT_LEFT, w + 10);
}

void CTradeSystemTestDlg::FillSystems()
{
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TST_SYSTEMS));
    if (!box) return;
    int chosen = 0;
    for (CTradeSystem* system : LibrarySystems()) {
        const int i = box->AddString((system->m_strName + " - " + system->m_strDescription).c_str());
        // Ties the system to its entry, so ChosenSystem does not depend on the library's order.
        // When the last used name isn't found, the first entry is chosen.
        box->SetItemDataPtr(i, system);
        if (system->m_strName == LastSystemName()) chosen = i;
    }
    if (box->GetCount() > 0) box->SetCurSel(chosen);
}

// Every row tests the same security with a different system. The tests start out unselected;
// PrepareRow selects those that are checked and have history.
void CTradeSystemTestDlg::FillSystemRows()
{
    for (CTradeSystem* system : LibrarySystems()) {
        auto test = std::make_shared<CTradeSysTest>();
        test->SetStock(m_stk);
        test->SetFormula(system);
        test->m_bSelected = 0;
        InsertRow(std::move(test));
    }
    m_nStocks = 1;
    ShowCounts();
}

// The row keeps the test's address as item data, which stays with it through sorting, while
// m_tests keeps the test alive. The address must be read before the pointer is moved into m_tests.
void CTradeSystemTestDlg::InsertRow(std::shared_ptr<CTradeSysTest> test)
{
    const int row = m_list.GetItemCount();
    m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row, LPSTR_TEXTCALLBACK, 0, 0,
                      IsBestSystemMode() ? kSystemImage : 0, reinterpret_cast<LPARAM>(test.get()));
    for (int column = 1; column < kColumns; ++column) m_list.SetItemText(row, column, LPSTR_TEXTCALLBACK);
    m_tests.push_back(std::move(test));
}

CTradeSystem* CTradeSystemTestDlg::ChosenSystem() const
{
    const auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TST_SYSTEMS));
    const int i = box ? box->GetCurSel() : -1;
    return i >= 0 ? static_cast<CTradeSystem*>(box->GetItemDataPtr(i)) : nullptr;
}

// Works without a window too: the dates are stored first, and InitControls loads them into the
// pickers when the window is created.
void CTradeSystemTestDlg::SetMode(time32_t tStart, time32_t tEnd)
{
    g_Options.Other.tTradeTestStart = tStart;
    TestEndDate() = tEnd;
    if (!::IsWindow(m_hWnd)) return;
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_TST_START_DATE))) picker->SetTime(tStart);
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_TST_END_DATE))) picker->SetTime(tEnd);
}

// Ignores an empty handle, a security already listed, and any call in best-system mode. A new row
// raises the total by one set of combinations: with 3 rows of 200 combinations it goes from 600 to
// 800.
void CTradeSystemTestDlg::AddStock(const StkHandle& stk)
{
    if (!stk || IsBestSystemMode()) return;
    for (const auto& test : m_tests)
        if (test->m_spStk == stk) return;
    auto test = std::make_shared<CTradeSysTest>();
    test->SetStock(stk);
    if (m_pFormula) test->SetFormula(m_pFormula);
    InsertRow(std::move(test));
    ++m_nStocks;
    m_nTestTotal += m_nCombos;
    ShowCounts();
}

void CTradeSystemTestDlg::ShowCounts()
{
    SetDlgItemInt(IDC_TST_STOCKS, static_cast<UINT>(m_nStocks), FALSE);
    SetDlgItemInt(IDC_TST_TOTAL, static_cast<UINT>(m_nTestTotal), FALSE);
}

void CTradeSystemTestDlg::SetStatus(const std::string& text)
{
    m_strStatus = text;
    m_status.SetText(text);
}

int CTradeSystemTestDlg::GetRowCount() const
{
    return m_list.GetItemCount();
}

// Gives null for a row out of range, which ReadyRowTest and GetRowText rely on. Look tests up this
// way and not by index in m_tests, since sorting reorders the rows alone.
CTradeSysTest* CTradeSystemTestDlg::GetRowTest(int row) const
{
    return row >= 0 && row < m_list.GetItemCount() ? reinterpret_cast<CTradeSysTest*>(m_list.GetItemData(row)) : nullptr;
}

// Compares addresses without reading through the argument, so a pointer that belongs to no row, or
// null, simply gives -1.
int CTradeSystemTestDlg::FindRow(const CTradeSysTest* test) const
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (GetRowTest(row) == test) return row;
    return -1;
}

// Existing rows keep their former system until PrepareRow replaces it at the next start; only the
// counts change here.
void CTradeSystemTestDlg::OnSelChangeSystem()
{
    m_pFormula = ChosenSystem();
    m_nCombos = m_pFormula ? m_pFormula->GetParamComboCount() : 0;
    if (m_pFormula) LastSystemName() = m_pFormula->m_strName;
    // The leading 1LL makes the product 64-bit before the cap: 50 rows of 3,000,000 combinations
    // give 150,000,000, shown as 99,999,999. The cap lies above kMaxTestTotal, so a capped total
    // is still refused by OnStart.
    m_nTestTotal = static_cast<int>(std::min<long long>(1LL * m_list.GetItemCount() * m_nCombos, 99999999));
    ShowCounts();
    if (CWnd* usage = GetDlgItem(IDC_TST_USAGE)) usage->EnableWindow(m_pFormula && !m_pFormula->m_strUsage.empty());
}

void CTradeSystemTestDlg::OnAdd()
{
    if (IsBestSystemMode()) {
        // In this mode the button checks every row; the checks are read when the next run is
        // prepared.
        for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetCheck(row, TRUE);
        return;
    }
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() != IDOK) return;
    for (const StkHandle& stk : picker.GetSelectedStocks()) AddStock(stk);
}

void CTradeSystemTestDlg::OnRemove()
{
    if (m_bRunning) return;
    // The search restarts from the top each time because a deletion shifts the rows below it.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(-1, LVNI_SELECTED)) {
        CTradeSysTest* test = GetRowTest(row);
        if (test && test->m_bSelected) m_nTestTotal = std::max(m_nTestTotal - m_nCombos, 0);
        // The row goes before its test, so the list doesn't keep an address whose test has been
        // destroyed. The pointer serves afterwards only for comparison.
        m_list.DeleteItem(row);
        std::erase_if(m_tests, [test](const auto& t) { return t.get() == test; });
        --m_nStocks;
    }
    ShowCounts();
}

void CTradeSystemTestDlg::OnUsage()
{
    if (!m_pFormula) return;
    CInputTextsDlg dlg(this);
    dlg.ShowFormulaUsage(*m_pFormula);
    dlg.DoModal();
}

void CTradeSystemTestDlg::OnEditFormula()
{
    // The order of the conditions matters: the editor opens only with a system chosen and no run
    // going on. When it reports success, the selection is read again, as the number of
    // combinations may have changed.
    if (!m_pFormula || m_bRunning || !EditFormula(m_pFormula, TRUE, TRUE, this) || IsBestSystemMode()) return;
    OnSelChangeSystem();
}

// Returns true when at least one row is ready to run. The date range is checked before anything is
// stored, so a refused range leaves the options and rows as they were.
bool CTradeSystemTestDlg::PrepareTest()
{
    const time32_t start = PickerTime(GetDlgItem(IDC_TST_START_DATE));
    const time32_t end = PickerTime(GetDlgItem(IDC_TST_END_DATE));
    const time32_t tStart = MakeTradeDayTime(start, nullptr, kNoZoneShift);
    const time32_t tEnd = MakeTradeDayEndTime(end, kNoZoneShift);
    if (tStart > tEnd) {
        AfxMessageBox(LoadStringEx(IDS_END_BEFORE_START));
        return false;
    }
    // The dates are remembered as picked, while the tests get the converted bounds. The converted
    // end is also kept for the report window.
    g_Options.Other.tTradeTestStart = start;
    TestEndDate() = end;
    m_tEnd = tEnd;
    const auto* periods = static_cast<CComboBox*>(GetDlgItem(IDC_TST_PERIOD));
    // With no entry selected GetCurSel gives -1, which is raised to 0 and so yields kind 2. Place
    // 6 yields kind 8.
    m_nPeriodKind = std::max(periods ? periods->GetCurSel() : kDayPlace, 0) + 2;
    const auto* criteria = static_cast<CComboBox*>(GetDlgItem(IDC_TST_CRITERION));
    const int criterion = CriterionOfListPlace(criteria ? criteria->GetCurSel() : 0);
    bool any = false;
    // PrepareRow stands left of the || on purpose: the other way round, short-circuiting would
    // skip every row after the first one that succeeded.
    for (int row = 0; row < m_list.GetItemCount(); ++row) any = PrepareRow(row, criterion, tStart, tEnd) || any;
    return any;
}

// Clearing the ready flag blanks the row's old figures and shuts it out of charts and reports
// until a worker has passed the test on again. A row whose history can't be loaded ends up
// unselected, and the worker skips it.
bool CTradeSystemTestDlg::PrepareRow(int row, int criterion, time32_t tStart, time32_t tEnd)
{
    CTradeSysTest& test = *GetRowTest(row);
    test.m_nBestCriterion = criterion;
    test.m_bResultsReady = 0;
    test.SetOptions(ReadTradeOptions());
    if (IsBestSystemMode() && !m_list.GetCheck(row)) {
        // Dropping a system from the run also drops the series of its earlier run.
        if (test.m_bSelected) test.RemoveAllSeries();
        test.m_bSelected = 0;
        return false;
    }
    // The system was changed since this row was last prepared: series built for the old one must
    // go before the new ones are built. In best-system mode each row keeps its own system.
    if (!IsBestSystemMode() && test.m_pFormula != m_pFormula) {
        test.RemoveAllSeries();
        test.SetFormula(m_pFormula);
    }
    test.BuildSeries();
    test.m_bSelected = test.LoadSharedHistory(m_nPeriodKind) ? 1 : 0;
    if (!test.m_bSelected) return false;
    test.SetPeriod(tStart, tEnd);
    return true;
}

// One button starts and stops, so a click during a run leads to the stop question.
void CTradeSystemTestDlg::OnStart()
{
    if (m_bRunning) {
        AskStop();
        return;
    }
    if (m_nTestTotal > kMaxTestTotal) {
        AfxMessageBox(FormatStdString(LoadStringEx(IDS_TOTAL_TOO_LARGE).c_str(), kMaxTestTotal + 1));
        return;
    }
    // A stopped worker may still be finishing a series. PrepareTest would rebuild the series it is
    // reading, so no start is allowed until that run's flag is set; before the first run there is
    // no flag.
    if (m_spRunEnded && !m_spRunEnded->load()) {
        AfxMessageBox(kRunnerBusy);
        return;
    }
    if (PrepareTest()) StartRun();
}

void CTradeSystemTestDlg::StartRun()
{
    m_bStopped = FALSE;
    tagTRADESYS_TEST_WORK work;
    work.pRunner = CProgramObject<CFncRunner, kToolRunner>::Get();
    work.hWnd = m_hWnd;
    // A new tag for each run lets the message handlers drop what an earlier run left in the queue.
    work.nRunTag = ++m_nRunTag;
    int total = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        CTradeSysTest* test = GetRowTest(row);
        // The row has only the raw address; the owning pointer is looked up so that the worker
        // shares ownership. Going by rows makes the tests run in the displayed order.
        const auto it = std::find_if(m_tests.begin(), m_tests.end(), [test](const auto& t) { return t.get() == test; });
        if (it == m_tests.end()) continue;
        work.tests.push_back(*it);
        if (test->m_bSelected) total += test->GetSeriesCount();
    }
    // The checked systems may differ in their combination counts, so in this mode the total is
    // summed from the series just built.
    if (IsBestSystemMode()) m_nTestTotal = total;
    work.nTotal = m_nTestTotal;
    ShowCounts();
    SetDlgItemInt(IDC_TST_DONE, 0, FALSE);
    if (CWnd* bar = GetDlgItem(IDC_TST_PROGRESS)) {
        bar->SendMessage(PBM_SETRANGE32, 0, static_cast<LPARAM>(work.nTotal));
        bar->SendMessage(PBM_SETPOS, 0, 0);
    }
    // A fresh flag per run, so a late worker sets its own flag and not that of the run started
    // after it.
    work.spEnded = std::make_shared<std::atomic<bool>>(false);
    const BOOL started = StartWorker([work](CWorkerGate& gate) { TradeSysTestThread(work, gate); }, THREAD_PRIORITY_IDLE);
    if (!started) return;
    // Taken over only after a successful start; otherwise a flag that no worker will set would
    // block every later start.
    m_spRunEnded = work.spEnded;
    // The worker posts its messages, so none is handled before this method returns and the flag is
    // in place in time.
    m_bRunning = TRUE;
    SetStatus("正在進行測試...");
    SetRunningControls(TRUE);
}

void CTradeSystemTestDlg::SetRunningControls(BOOL bRunning)
{
    SetDlgItemText(IDC_TST_START, bRunning ? "中止測試" : "開始測試");
    for (int id : {IDC_TST_ADD, IDC_TST_REMOVE, IDC_TST_REPORT})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!bRunning);
}

void CTradeSystemTestDlg::AskStop()
{
    CWorkerGate* gate = GetWorkerGate();
    if (gate) gate->Hold();  // the worker waits when it has run its current test
    const bool stop = AfxMessageBox(LoadStringEx(IDS_STOP_QUESTION), MB_YESNO) == IDYES;
    // The message box keeps handling messages, so the run may have ended while the question stood.
    // The gate is reopened only if it is still the current one.
    if (!stop || !m_bRunning) {
        if (gate && GetWorkerGate() == gate) gate->Open();
        return;
    }
    m_bStopped = TRUE;
    // Cleared before the stop, so progress and end messages still queued for this run are ignored.
    m_bRunning = FALSE;
    StopWorker();
    SetRunningControls(FALSE);
    SetStatus("中止測試");
}

// A message of another run, or one arriving when no run is on, is dropped. With lParam 0 only the
// count and the bar move; otherwise the finished test's row becomes readable.
LRESULT CTradeSystemTestDlg::OnWorkProgress(WPARAM wParam, LPARAM lParam)
{
    if (!m_bRunning || (wParam >> 32) != m_nRunTag) return 0;
    const auto done = static_cast<UINT>(wParam & 0xFFFFFFFFu);
    SetDlgItemInt(IDC_TST_DONE, done, FALSE);
    if (CWnd* bar = GetDlgItem(IDC_TST_PROGRESS)) bar->SendMessage(PBM_SETPOS, done, 0);
    const int row = FindRow(reinterpret_cast<const CTradeSysTest*>(lParam));
    if (!lParam || row < 0) return 0;
    // Its worker has passed it on: the window reads its results from here on.
    GetRowTest(row)->m_bResultsReady = 1;
    m_list.EnsureVisible(row, FALSE);
    // The redraw makes the list ask for its texts again, and GetRowText now supplies the figures.
    m_list.RedrawItems(row, row);
    return 0;
}

LRESULT CTradeSystemTestDlg::OnWorkDone(WPARAM wParam, LPARAM)
{
    // The end of a run stopped before the present one started is no news.
    if (HIWORD(wParam) != m_nRunTag || !m_bRunning) return 0;
    m_bRunning = FALSE;
    StopWorker();
    SetRunningControls(FALSE);
    const int code = LOWORD(wParam);
    // The runner was taken, so no series ran and there are no results to show.
    if (code == kTestRunBusy) {
        SetStatus("");
        AfxMessageBox(kRunnerBusy);
        return 0;
    }
    if (code != kTestRunStopped) {
        // Unselected rows run no series though the total may include them, so the worker's last
        // count can fall short; the display is set to the full total.
        SetDlgItemInt(IDC_TST_DONE, static_cast<UINT>(m_nTestTotal), FALSE);
        if (CWnd* bar = GetDlgItem(IDC_TST_PROGRESS)) bar->SendMessage(PBM_SETPOS, static_cast<WPARAM>(m_nTestTotal), 0);
        ShowResults();
    }
    ShowWindow(SW_RESTORE);
    return 0;
}

// Selected tests that the worker didn't pass on stay out of the average. In best-system mode no
// average is built, since the rows have different systems and parameters. m_spAverage is kept for
// the report window.
void CTradeSystemTestDlg::ShowResults()
{
    std::vector<CTradeSysTest*> ready;
    for (const auto& test : m_tests)
        if (test->m_bSelected) {
            test->FindBest();
            if (test->m_bResultsReady) ready.push_back(test.get());
        }
    if (IsBestSystemMode()) {
        SetStatus("測試完畢");
    } else {
        // The averages over the securities that have results.
        m_spAverage = BuildAverageTest(ready);
        const CTradeSeries* best = m_spAverage->FindBest();
        if (best && m_pFormula)
            SetStatus("最佳平均值:" + m_pFormula->GetParamText(best->m_fParams) +
                      FormatStdString(LoadStringEx(IDS_BEST_AVERAGE).c_str(), m_spAverage->m_fBestValue));
        else
            SetStatus("測試完畢");
    }
    SortRows();
    if (m_list.GetItemCount() > 0) m_list.EnsureVisible(0, FALSE);
}

// Orders the rows by the tests behind them and leaves m_tests as it is, so row numbers held from
// before no longer fit.
void CTradeSystemTestDlg::SortRows()
{
    m_list.SortItems(
        [](LPARAM a, LPARAM b, LPARAM) {
            return CompareTestsByBest(reinterpret_cast<const CTradeSysTest*>(a), reinterpret_cast<const CTradeSysTest*>(b));
        },
        0);
}

std::string CTradeSystemTestDlg::GetRowText(int row, int column) const
{
    const CTradeSysTest* test = GetRowTest(row);
    if (!test) return {};
    if (column == 0) {
        if (IsBestSystemMode()) return test->m_pFormula ? test->m_pFormula->m_strName : std::string();
        return test->m_spStk ? test->m_spStk->GetName() : std::string();
    }
    // Until the window has marked the test ready, the worker may still be writing these figures,
    // so the cells stay blank.
    if (!test->m_bSelected || !test->m_bResultsReady) return {};
    switch (column) {
    case 1: return FormatStdString("%.1f", test->m_fBestValue);
    case 2: return FormatStdString("%.1f", test->m_fBestAnnualProfit);
    case 3: return FormatStdString("%d", test->m_nBestWinningTrades);
    case 4: return FormatStdString("%d", test->m_nBestLosingTrades);
    case 5: return test->m_strBestParams;
    default: return {};
    }
}

void CTradeSystemTestDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText) return;
    // The list supplies the buffer; snprintf cuts a longer text to cchTextMax - 1 bytes and ends
    // it with a zero.
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", GetRowText(item.iItem, item.iSubItem).c_str());
}

// The shared condition for the chart, the report and the report button: the row exists, took part
// in the last run and has been handed over by the worker.
CTradeSysTest* CTradeSystemTestDlg::ReadyRowTest(int row) const
{
    CTradeSysTest* test = GetRowTest(row);
    return test && test->m_bSelected && test->m_bResultsReady ? test : nullptr;
}

void CTradeSystemTestDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // During a run the report button is disabled by SetRunningControls, and a change of row must
    // not enable it again.
    if (!IsBestSystemMode() || m_bRunning) return;
    const int row = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
    if (CWnd* report = GetDlgItem(IDC_TST_REPORT)) report->EnableWindow(ReadyRowTest(row) != nullptr);
}

void CTradeSystemTestDlg::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // A double-click outside the rows gives -1, which OpenChart turns into no action.
    OpenChart(reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem);
}

void CTradeSystemTestDlg::OpenChart(int row)
{
    const CTradeSysTest* test = ReadyRowTest(row);
    if (!test) return;
    OpenTradeSystemChart(IsBestSystemMode() ? m_stk : test->m_spStk, test->m_pFormula, test->m_fBestParams);
}

void CTradeSystemTestDlg::OnReport()
{
    std::vector<CTradeSysTest*> tests;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (CTradeSysTest* test = ReadyRowTest(row)) tests.push_back(test);
    if (tests.empty()) {
        AfxMessageBox("無有效的測試報告!");
        return;
    }
    CTradeSysReportsDlg dlg(this);
    dlg.SetRange(g_Options.Other.tTradeTestStart, m_tEnd, m_nPeriodKind);
    // The report window borrows the tests; it is modal, and m_tests keeps them alive meanwhile. In
    // best-system mode the average passed is null.
    dlg.SetTests(m_stk, std::move(tests), m_spAverage.get());
    dlg.DoModal();
}

// Clears the running flag before stopping, so late worker messages find no run, and stops before
// the base class takes the window down. OnClose keeps the same order.
void CTradeSystemTestDlg::OnCancel()
{
    m_bStopped = TRUE;
    m_bRunning = FALSE;
    StopWorker();
    CThreadDialog::OnCancel();
}

void CTradeSystemTestDlg::OnClose()
{
    m_bStopped = TRUE;
    m_bRunning = FALSE;
    StopWorker();
    CThreadDialog::OnClose();
}

// Covers a window destroyed without passing through OnClose or OnCancel, as ReleaseInstance may
// do. After a normal close this stop finds the run already ended.
void CTradeSystemTestDlg::OnDestroy()
{
    StopWorker();
    m_bRunning = FALSE;
    CThreadDialog::OnDestroy();
}
