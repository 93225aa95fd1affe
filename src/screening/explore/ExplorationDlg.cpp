/*
 * Runs the screening window: settles which condition applies, gathers the securities, starts a
 * worker and writes what it selects into an output block. A start passes through the condition and
 * block checks to RunCondition, which shares one engine with the worker; progress and the end
 * return as messages, and the end handler stores the results. Automatic blocks take the same path
 * one at a time from the back of a queue, a timer starting the next. A run tag separates the
 * present run's end from an earlier one's. RunCondition works on m_condition, so that must be
 * settled first.
 */
#include "screening/explore/ExplorationDlg.h"

#include <algorithm>
#include <cstdlib>

#include "BaseObject/BlockListLink.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/TradeDayTime.h"
#include "foundation/SystemHelpers.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaLibrary.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/ScreeningDialogRes.h"
#include "screening/ConditionTree.h"
#include "screening/ExplCndBlkFile.h"
#include "screening/ExplFml.h"
#include "screening/ScreeningMessages.h"
#include "screening/explore/ExplFmlPage.h"
#include "screening/explore/ExplResultDlg.h"
#include "screening/explore/ExplWorker.h"
#include "settings/InputDlg.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkblksDlg.h"
#include "widgets/WorkerGate.h"

namespace {

constexpr UINT IDS_BAD_CONDITION = 65004;    // "請設定合理的條件"
constexpr UINT IDS_END_BEFORE_START = 64335;  // "終了時間不允許小於起始時間"
constexpr UINT IDS_ASK_STOP = 64337;          // "是否中止選股?"
constexpr UINT IDS_NO_COMBINED = 64338;       // "不能加入組合條件"
constexpr UINT IDS_LIST_EMPTY = 64339;        // "請先加入條件"
constexpr UINT IDS_NAME_TAKEN = 64330;        // "名稱不合法或已存在,請改名"
constexpr UINT IDS_CANDIDATES = 64814;        // "! 候選總數:%d"
constexpr UINT IDS_SELECTED = 64815;          // ", 選中:%d 比例:%.1f%%"
constexpr UINT IDS_RANGE_OF_LIST = 64864;     // "[%s]等%d只股票"
constexpr UINT IDS_PAGE_CAPTION = 65191;      // + the page's kind
constexpr int kDayPeriod = 8;
constexpr UINT_PTR kNextAutoBlockTimer = 1;
constexpr UINT kAutoBlockPause = 500;  // ms between two automatic blocks' runs
constexpr const char* kTabName = "指標系統選股";
constexpr const char* kTempGroup = "臨時";
constexpr const char* kDefaultBlocks = "上市股票;上櫃股票;";
constexpr const char* kEmptyList = "品種列表中沒有品種";
constexpr const char* kRunnerBusy = "另一個選股或測試正在執行,請稍後再試";

// The one window object, owned here from the first Open until ReleaseInstance.
std::unique_ptr<CExplorationDlg>& Instance()
{
    static std::unique_ptr<CExplorationDlg> dlg;
    return dlg;
}

// The window's settings in the program's profile: the blocks it screens, by name, and the
// first and last day its date pickers offer (yyyymmdd).
constexpr const char* kProfileSection = "Exploration";
constexpr const char* kBlockNamesEntry = "StkBlocks";
constexpr const char* kFirstDayEntry = "FirstDate";
constexpr const char* kLastDayEntry = "LastDate";
constexpr const char* kFirstDay = "19900101";
constexpr const char* kLastDay = "20991231";

// Splits a yyyymmdd number: 20240315 gives year 2024, month 202403 % 100 = 3 and day 15. The time
// fields stay zero.
SYSTEMTIME DayOf(int date)
{
    SYSTEMTIME day{};
    day.wYear = static_cast<WORD>(date / 10000);
    day.wMonth = static_cast<WORD>(date / 100 % 100);
    day.wDay = static_cast<WORD>(date % 100);
    return day;
}

void LimitDatePicker(CDateTimeCtrl& picker)
{
    // A value that is no day keeps the default.
    const auto day = [](const char* entry, const char* def) {
        const int date = std::atoi(GetProfileString(kProfileSection, entry, def).c_str());
        // atoi gives 0 for text that is no number, so an entry "abc" falls back to the default,
        // 19900101 for the first day.
        return DayOf(date > 10000101 ? date : std::atoi(def));
    };
    const SYSTEMTIME from = day(kFirstDayEntry, kFirstDay);
    const SYSTEMTIME to = day(kLastDayEntry, kLastDay);
    picker.SetRange(&from, &to);
}

// The system type's first block receives the results unless another was picked. Null while the
// store or that type is absent, so callers test it.
CStkBlock* DefaultResultBlock()
{
    CStkData* store = GetStkData();
    CStkType* system = store ? store->GetSystemType() : nullptr;
    return system ? system->GetBlock(0) : nullptr;
}

// The system type's second block, into which StoreResults moves the default block's former content
// before overwriting it.
CStkBlock* PreviousResultBlock()
{
    CStkData* store = GetStkData();
    CStkType* system = store ? store->GetSystemType() : nullptr;
    return system ? system->GetBlock(1) : nullptr;
}

// Asks the store for the pointer, which may be one remembered from earlier. Call it before reading
// anything through such a pointer.
bool BlockExists(const CStkBlock* block)
{
    const CStkData* store = GetStkData();
    return block != nullptr && store != nullptr && store->FindTypeOfBlock(block) >= 0;
}

// The combined condition of the page's one condition (a copy of its combined condition for kind 4).
CCombineCondition ConditionOfPage(const CCondition& condition)
{
    CCombineCondition combined;
    if (condition.m_nKind == COND_COMBINED && condition.m_pCombined != nullptr) {
        combined.Copy(*condition.m_pCombined);
        return combined;
    }
    combined.AddCondition(new CCondition(condition), 0);
    // The kind is carried over because the caption, the result note and the pattern result window
    // are chosen by the combined condition's kind, not by its first member's.
    combined.m_nKind = condition.m_nKind;
    combined.m_strName = condition.GetDescription(1, 1);
    return combined;
}

}  // namespace

// Both radio buttons lead to OnAndOr, which reads only IDC_EXPL_AND, and one button starts and
// stops a run through OnStart.
BEGIN_MESSAGE_MAP(CExplorationDlg, CStackedDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_EXPL_START, OnStart)
    ON_BN_CLICKED(IDC_EXPL_ADVANCED, OnAdvanced)
    ON_BN_CLICKED(IDC_EXPL_QUOTE_LIST, OnQuoteListCheck)
    ON_BN_CLICKED(IDC_EXPL_HISTORY, OnHistoryCheck)
    ON_BN_CLICKED(IDC_EXPL_LIST_ADD, OnListAdd)
    ON_BN_CLICKED(IDC_EXPL_LIST_REMOVE, OnListRemove)
    ON_BN_CLICKED(IDC_EXPL_LIST_SAVE, OnListSave)
    ON_BN_CLICKED(IDC_EXPL_AND, OnAndOr)
    ON_BN_CLICKED(IDC_EXPL_OR, OnAndOr)
    ON_BN_CLICKED(IDC_EXPL_CHANGE_RANGE, OnChangeRange)
    ON_BN_CLICKED(IDC_EXPL_PICK_BLOCK, OnPickBlock)
    ON_BN_CLICKED(IDC_EXPL_SET_AUTO, OnSetAuto)
    ON_BN_CLICKED(IDC_EXPL_CANCEL_AUTO, OnCancelAuto)
    ON_WM_TIMER()
    ON_MESSAGE(WM_ENABLE_START, OnEnableStart)
    ON_MESSAGE(WM_WORK_PROGRESS, OnWorkProgress)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

CExplorationDlg::CExplorationDlg(CWnd* pParent) : CStackedDialog(IDC_EXPL_PAGE_PLACE, IDD_EXPLORATION, 0, pParent)
{
    const CStkData* store = GetStkData();
    const std::string names = GetProfileString(kProfileSection, kBlockNamesEntry, kDefaultBlocks);
    for (size_t start = 0; store != nullptr && start < names.size();) {
        // The last name needs no semicolon: for "A;B" the first pass takes 0 to 1, the second
        // finds none, takes 2 to 3 and sets start to 4, which ends the loop. Names the store does
        // not know are dropped.
        const size_t end = std::min(names.find(';', start), names.size());
        if (CStkBlock* block = store->FindBlockByName(names.substr(start, end - start))) m_blocks.push_back(block);
        start = end + 1;
    }
    // With no saved name found, the first block of the first type is screened, so the range is not
    // empty from the start.
    if (m_blocks.empty() && store != nullptr && store->GetTypeCount() > 0 && store->GetType(0)->GetBlockCount() > 0)
        m_blocks.push_back(store->GetType(0)->GetBlock(0));
    m_listCondition.m_strName.clear();
    m_pOutputBlock = DefaultResultBlock();
    // The name is kept beside the pointer so that CheckOutputBlock can tell whether the pointer
    // still means the same block.
    if (m_pOutputBlock != nullptr) m_strOutputName = m_pOutputBlock->GetName();
}

CExplorationDlg::~CExplorationDlg()
{
    StopWorker();
}

// Null before the first Open and after ReleaseInstance.
CExplorationDlg* CExplorationDlg::Get()
{
    return Instance().get();
}

// The object can outlive its window: when the handle is no window any more, the same object
// creates one again and keeps its blocks and conditions. Null is returned when the window cannot
// be created.
CExplorationDlg* CExplorationDlg::Open(CWnd* pParent)
{
    if (!Instance()) Instance() = std::make_unique<CExplorationDlg>(pParent);
    CExplorationDlg* dlg = Instance().get();
    if (!::IsWindow(dlg->m_hWnd) && !dlg->CreateModeless(TRUE)) return nullptr;
    dlg->ShowWindow(SW_RESTORE);
    return dlg;
}

void CExplorationDlg::ReleaseInstance()
{
    Instance().reset();
}

BOOL CExplorationDlg::OnInitDialog()
{
    CStackedDialog::OnInitDialog();
    if (auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_EXPL_TAB))) tab->InsertItem(0, "指標系統選股");
    AddPage(IDD_EXPL_FML_PAGE);
    SetActivePage(IDD_EXPL_FML_PAGE);
    // The condition list belongs to the object, so the buttons follow its group where one exists;
    // without a group, matching all is preset.
    CheckDlgButton(m_listCondition.GetFirstGroup() && !m_listCondition.GetFirstGroup()->m_bMatchAll ? IDC_EXPL_OR
                                                                                                     : IDC_EXPL_AND,
                   BST_CHECKED);
    const time32_t today = Time32Now();
    for (int id : {IDC_EXPL_START_DATE, IDC_EXPL_END_DATE})
        if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(id))) {
            LimitDatePicker(*picker);
            picker->SetTime(static_cast<long long>(today));
        }
    CRect rect;
    GetWindowRect(&rect);
    // Measured while the window has its full template height; OnAdvanced returns to this height
    // when it unfolds.
    m_nFullHeight = rect.Height();
    SetOutputBlock(m_pOutputBlock);
    SetRunningControls(FALSE);
    ShowRangeText();
    ShowCaption();
    return TRUE;
}

CStackedPage* CExplorationDlg::CreatePage(UINT nPageID)
{
    return nPageID == IDD_EXPL_FML_PAGE ? new CExplFmlPage(this) : nullptr;
}

BOOL CExplorationDlg::OnPageChanged(UINT, BOOL)
{
    ShowCaption();
    return TRUE;
}

// Null until the page is created, so conditions may be handed in before the window exists; callers
// test the result. The cast is needed because FindPage is not const.
CExplFmlPage* CExplorationDlg::GetPage() const
{
    tagSTACKED_PAGE* entry = const_cast<CExplorationDlg*>(this)->FindPage(IDD_EXPL_FML_PAGE);
    return entry != nullptr && entry->bCreated ? static_cast<CExplFmlPage*>(entry->pPage.get()) : nullptr;
}

// With bCopy the window keeps its own clone under the temporary group, and the caller's formula
// keeps its group. Without it the condition is built on the formula passed in. A failed clone
// leaves the present condition as it was.
void CExplorationDlg::SetTempFormula(CFormula* pFormula, BOOL bCopy)
{
    if (pFormula == nullptr) return;
    if (bCopy) {
        m_spTempFormula.reset(CloneFormula(pFormula));
        if (!m_spTempFormula) return;
        m_spTempFormula->m_strGroup = kTempGroup;
        pFormula = m_spTempFormula.get();
    }
    CCombineCondition combined;
    combined.SetFormula(pFormula, kDayPeriod);
    SetCondition(combined);
}

void CExplorationDlg::SetCombined(const CCombineCondition& condition)
{
    // Copied first, because the condition shown on the page points at this member and not at the
    // caller's object.
    m_condition.Copy(condition);
    if (CExplFmlPage* page = GetPage()) {
        CCondition shown;
        shown.m_nKind = COND_COMBINED;
        shown.m_strText = condition.m_strName;
        shown.m_pCombined = &m_condition;
        page->ShowCondition(shown);
    }
    // Set after the page has shown the condition: a WM_ENABLE_START handled meanwhile clears the
    // flag, and the handed-in condition would lose its precedence.
    m_bHandedIn = TRUE;
    ShowCaption();
}

void CExplorationDlg::SetPattern(CPattern* pattern)
{
    if (pattern == nullptr) return;
    // The page's tree may not offer it (the chart's temporary pattern): it runs as handed in.
    m_condition.SetPattern(pattern);
    if (CExplFmlPage* page = GetPage()) page->ShowCondition(*m_condition.GetFirstCondition());
    m_bHandedIn = TRUE;
    ShowCaption();
}

// Takes over a condition and its range separately. Only a condition of scope 1 replaces the
// present one, while its blocks are taken for any scope; an empty block list leaves the range
// alone.
void CExplorationDlg::SetCondition(const CCombineCondition& condition)
{
    if (condition.m_nScope == 1) {
        if (condition.m_nKind == COND_COMBINED) {
            SetCombined(condition);
        } else {
            m_condition.Copy(condition);
            if (CCondition* first = m_condition.GetFirstCondition(); first != nullptr && GetPage() != nullptr)
                GetPage()->ShowCondition(*first);
            m_bHandedIn = TRUE;
        }
    }
    if (!condition.m_blocks.empty()) {
        m_blocks = condition.m_blocks;
        if (::IsWindow(m_hWnd)) {
            // The quote list choice would override m_blocks in CollectStocks, so it is taken off.
            // CheckDlgButton sends no click notification, which is why OnHistoryCheck is called by
            // hand to grey the dates.
            CheckDlgButton(IDC_EXPL_QUOTE_LIST, BST_UNCHECKED);
            CheckDlgButton(IDC_EXPL_HISTORY, BST_UNCHECKED);
            OnHistoryCheck();
            ShowRangeText();
        }
    }
    // OnAdvanced toggles, so it is called only on an unfolded window, to fold it.
    if (m_bExpanded && ::IsWindow(m_hWnd)) OnAdvanced();
    ShowCaption();
}

// Decides what m_condition holds for the run, in this order: the condition list, what was handed
// in, the page's choice, and last whatever m_condition already holds. With two conditions in the
// list, for example, the page's choice is not looked at. FALSE comes only after the user was told.
BOOL CExplorationDlg::SettleCondition()
{
    if (m_listCondition.GetFirstGroupSize() > 0) {
        m_condition.Copy(m_listCondition);
        return TRUE;
    }
    CExplFmlPage* page = GetPage();
    // What was handed in runs until the user chooses on the page (the page keeps its earlier
    // choice when its tree does not offer what came).
    if (m_bHandedIn && m_condition.GetFirstGroupSize() > 0) return TRUE;
    // The order matters: the page first saves its controls into its condition, and only then is
    // that condition judged and copied.
    if (page != nullptr && page->SaveCondition() && page->IsConditionComplete()) {
        m_condition.Copy(ConditionOfPage(page->GetCondition()));
        return TRUE;
    }
    // A handed-in formula the page's tree does not offer (a temporary clone) still runs.
    if (m_condition.GetFirstGroupSize() > 0) return TRUE;
    AfxMessageBox(LoadStringEx(IDS_BAD_CONDITION));
    return FALSE;
}

void CExplorationDlg::OnStart()
{
    if (m_bRunning)
        StopRun();
    else
        StartRun();
}

void CExplorationDlg::StartRun()
{
    const BOOL history = IsDlgButtonChecked(IDC_EXPL_HISTORY) == BST_CHECKED;
    // Without the history option both ends are the present moment, which the lines below widen to
    // today's trade day.
    long long start = Time32Now();
    long long end = start;
    if (history) {
        if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPL_START_DATE))) picker->GetTime(start);
        if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPL_END_DATE))) picker->GetTime(end);
    }
    // The start is taken to the beginning of its trade day and the end to the close of its own, so
    // the same date in both pickers gives one whole day and passes the check.
    const time32_t tStart = MakeTradeDayTime(static_cast<time32_t>(start), nullptr, kNoZoneShift);
    const time32_t tEnd = MakeTradeDayEndTime(static_cast<time32_t>(end), kNoZoneShift);
    if (tStart > tEnd) {
        AfxMessageBox(LoadStringEx(IDS_END_BEFORE_START));
        return;
    }
    if (!SettleCondition()) return;
    // Done before the run, so that the results have a block that exists when they arrive.
    CheckOutputBlock();
    RunCondition(tStart, tEnd, history);
}

// Prepares the work on the user-interface thread. The gate is left null because the worker
// receives it only once it runs, and the new tag makes the end of any earlier run recognisable.
tagEXPL_WORK CExplorationDlg::MakeRunWork(CExplFml& engine)
{
    tagEXPL_WORK work = MakeExplWork(engine, nullptr, m_hWnd);
    work.nRunTag = ++m_nRunTag;
    return work;
}

// Starts a run on m_condition and returns at once; the results come with WM_WORK_DONE. FALSE means
// that no worker started and the window is not marked as running.
BOOL CExplorationDlg::RunCondition(time32_t tStart, time32_t tEnd, BOOL history)
{
    auto engine = std::make_shared<CExplFml>();
    engine->m_tStart = tStart;
    engine->m_tEnd = tEnd;
    engine->m_nRangeMode = history ? 1 : 0;
    engine->m_nIncludeIdle = IsDlgButtonChecked(IDC_EXPL_INCLUDE_IDLE) == BST_CHECKED ? 1 : 0;
    engine->SetCondition(m_condition);
    // Gathered here, so the worker goes through the engine's own list and not through blocks the
    // user may edit meanwhile.
    const StkArray stocks = CollectStocks();
    engine->SetStocks(std::vector<std::shared_ptr<CStk>>(stocks.begin(), stocks.end()));
    engine->m_results.reserve(100);
    m_spEngine = engine;
    m_nCandidates = static_cast<int>(engine->m_stocks.size());
    m_bStopped = FALSE;
    if (CWnd* bar = GetDlgItem(IDC_EXPL_PROGRESS)) {
        // PBM_SETRANGE packs both limits into 16-bit halves, hence the cap: with 40000 securities
        // the bar is full at 32767, while the text goes on counting.
        bar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, std::min(m_nCandidates, 0x7FFF)));
        bar->SendMessage(PBM_SETPOS, 0, 0);
    }
    ShowProgressText("開始選股", -1);
    // The work is made in the capture, thus on this thread before the worker starts, and after
    // SetCondition, because its units are built from the engine's condition. The captured engine
    // pointer keeps the engine alive even if the window lets go of it.
    const BOOL started = StartWorker(
        [engine, work = MakeRunWork(*engine)](CWorkerGate& gate) mutable {
            // The gate outlives the procedure (the thread's start record holds it).
            work.spGate = std::shared_ptr<CWorkerGate>(&gate, [](CWorkerGate*) {});
            RunExplWork(*engine, work);
        },
        THREAD_PRIORITY_IDLE);
    if (!started) {
        m_spEngine.reset();
        return FALSE;
    }
    // Set in time although the worker already runs: its messages are posted, and this thread
    // handles them only after returning to its message loop.
    m_bRunning = TRUE;
    SetRunningControls(TRUE);
    return TRUE;
}

// Holds the worker at the gate while the user is asked, so it goes no further than the security it
// is on. Any answer but yes opens the gate and the run continues.
void CExplorationDlg::StopRun()
{
    CWorkerGate* gate = GetWorkerGate();
    if (gate == nullptr) return;
    gate->Hold();
    if (AfxMessageBox(LoadStringEx(IDS_ASK_STOP), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        gate->Open();
        return;
    }
    // m_spEngine is left in place: the stopped run's end still carries the present tag, so
    // OnWorkDone stores what was found so far, unless a new run has started by then.
    m_bStopped = TRUE;
    // The user stops the update of the other automatic blocks too.
    EndAutoRun();
    LetWorkerEnd();
    m_bRunning = FALSE;
    SetRunningControls(FALSE);
}

// Closing ends a run without asking, and the automatic queue with it, while the window that owns
// the timer still exists.
void CExplorationDlg::OnCancel()
{
    if (m_bRunning) {
        StopWorker();
        m_bRunning = FALSE;
    }
    EndAutoRun();
    CStackedDialog::OnCancel();
}

void CExplorationDlg::OnDestroy()
{
    // The worker posts to this window's handle, so it is stopped before the base class finishes
    // the destruction.
    StopWorker();
    m_bRunning = FALSE;
    CStackedDialog::OnDestroy();
}

// Switches the controls between running and idle. The start button is not greyed because it serves
// to stop, and the progress bar and the series test button are shown in turn.
void CExplorationDlg::SetRunningControls(BOOL bRunning)
{
    SetDlgItemText(IDC_EXPL_START, bRunning ? "中止選股" : "執行選股");
    for (int id : {IDC_EXPL_TAB, IDC_EXPL_PICK_BLOCK, IDC_EXPL_QUOTE_LIST, IDC_EXPL_HISTORY})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!bRunning);
    // The range button has a second condition, the same one OnQuoteListCheck applies: the quote
    // list has no blocks to choose.
    if (CWnd* item = GetDlgItem(IDC_EXPL_CHANGE_RANGE))
        item->EnableWindow(!bRunning && IsDlgButtonChecked(IDC_EXPL_QUOTE_LIST) != BST_CHECKED);
    if (CWnd* item = GetDlgItem(IDC_EXPL_SERIES_TEST)) item->ShowWindow(bRunning ? SW_HIDE : SW_SHOW);
    if (CWnd* item = GetDlgItem(IDC_EXPL_PROGRESS)) item->ShowWindow(bRunning ? SW_SHOW : SW_HIDE);
}

void CExplorationDlg::CheckOutputBlock()
{
    // Existence is tested first, so the name is read only from a block the store still has. The
    // name test also sends a block renamed since it was chosen back to the default.
    if (BlockExists(m_pOutputBlock) && m_pOutputBlock->GetName() == m_strOutputName) return;
    SetOutputBlock(DefaultResultBlock());
}

// Keeps pointer and name together, since CheckOutputBlock compares them. It may be called before
// the window exists; then only the members change.
void CExplorationDlg::SetOutputBlock(CStkBlock* block)
{
    m_pOutputBlock = block;
    m_strOutputName = block != nullptr ? block->GetName() : std::string();
    if (!::IsWindow(m_hWnd)) return;
    SetDlgItemText(IDC_EXPL_BLOCK_NAME, m_strOutputName.c_str());
    EnableAutoButtons();
}

void CExplorationDlg::EnableAutoButtons()
{
    const bool user = m_pOutputBlock != nullptr && m_pOutputBlock->GetKind() >= STK_TYPE_CUSTOM;
    // Either bit of the mask is enough: flags 0x10 alone count as automatic, flags 0x02 do not.
    const bool automatic = user && (m_pOutputBlock->GetAutoFlags() & 0x11) != 0;
    if (CWnd* item = GetDlgItem(IDC_EXPL_SET_AUTO)) item->EnableWindow(user);
    if (CWnd* item = GetDlgItem(IDC_EXPL_CANCEL_AUTO)) item->EnableWindow(automatic);
}

// The securities to screen, each once, in the order first met: blocks holding A, B and B, C give
// A, B, C. The quote list, when ticked, replaces the blocks entirely, and blocks the store no
// longer has are passed over.
StkArray CExplorationDlg::CollectStocks() const
{
    StkArray stocks;
    const auto addOnce = [&stocks](const StkHandle& stk) {
        if (stk && std::find(stocks.begin(), stocks.end(), stk) == stocks.end()) stocks.push_back(stk);
    };
    if (IsDlgButtonChecked(IDC_EXPL_QUOTE_LIST) == BST_CHECKED) {
        const CStkData* store = GetStkData();
        if (const CStkBlock* block = store ? store->GetListBlock() : nullptr)
            for (const StkHandle& stk : block->GetStks()) addOnce(stk);
        return stocks;
    }
    for (const CStkBlock* block : m_blocks)
        if (BlockExists(block))
            for (const StkHandle& stk : block->GetStks()) addOnce(stk);
    return stocks;
}

void CExplorationDlg::ShowRangeText()
{
    if (!::IsWindow(m_hWnd)) return;
    std::string text;
    if (IsDlgButtonChecked(IDC_EXPL_QUOTE_LIST) == BST_CHECKED) {
        const StkArray stocks = CollectStocks();
        // The test for an empty list also guards front(), which needs at least one element.
        text = stocks.empty() ? kEmptyList
                              : FormatStdString(LoadStringEx(IDS_RANGE_OF_LIST).c_str(), stocks.front()->GetName().c_str(),
                                                static_cast<int>(stocks.size()));
    } else {
        for (const CStkBlock* block : m_blocks)
            if (BlockExists(block)) text += block->GetName() + ";";
        // Saved only when blocks are the range, so ticking the quote list does not wipe the
        // remembered names. The constructor reads back the same semicolon form.
        WriteProfileString(kProfileSection, kBlockNamesEntry, text);
    }
    SetDlgItemText(IDC_EXPL_RANGE_TEXT, text.c_str());
}

void CExplorationDlg::ShowProgressText(const char* head, int selected)
{
    std::string text = head + FormatStdString(LoadStringEx(IDS_CANDIDATES).c_str(), m_nCandidates);
    // A negative count leaves this part out, as at the start of a run. 25 selected of 200 show
    // 12.5 percent; no candidates show 0.0 instead of dividing by zero.
    if (selected >= 0)
        text += FormatStdString(LoadStringEx(IDS_SELECTED).c_str(), selected,
                                m_nCandidates > 0 ? selected * 100.0 / m_nCandidates : 0.0);
    m_strProgress = text;
    SetDlgItemText(IDC_EXPL_CAPTION, text.c_str());
}

void CExplorationDlg::ShowCaption()
{
    // During a run the same control shows the progress, which a caption must not overwrite.
    if (!::IsWindow(m_hWnd) || m_bRunning) return;
    // Each kind of condition has its caption where the string table holds one.
    const CExplFmlPage* page = GetPage();
    // The page's condition names the kind once something is chosen there; otherwise the condition
    // held by the window does.
    const int kind = page != nullptr && page->GetCondition().m_nKind != COND_NONE ? page->GetCondition().m_nKind
                                                                                 : m_condition.m_nKind;
    std::string text;
    // The kind is checked before it is added to the string number, so a value out of range or a
    // kind without a string gets the general caption.
    if (kind < 0 || kind >= COND_KIND_COUNT || !LoadStringEx(text, IDS_PAGE_CAPTION + static_cast<UINT>(kind)))
        text = LoadStringEx(IDS_PAGE_CAPTION);
    if (m_condition.m_nKind == COND_COMBINED && m_condition.GetFirstGroupSize() > 0)
        text += m_condition.m_bMatchAll ? "(條件組相與)" : "(條件組相或)";
    SetDlgItemText(IDC_EXPL_CAPTION, text.c_str());
}

LRESULT CExplorationDlg::OnWorkProgress(WPARAM wParam, LPARAM lParam)
{
    // Progress still queued when the user stopped the run must not write over the caption again.
    if (!m_bRunning) return 0;
    if (CWnd* bar = GetDlgItem(IDC_EXPL_PROGRESS)) bar->SendMessage(PBM_SETPOS, wParam, 0);
    ShowProgressText("正在選股", static_cast<int>(lParam));
    return 0;
}

// Ends the run in the window: frees the controls, stores the results and, for automatic blocks,
// arranges the next one. A run that found the runner busy stores nothing, so the output block
// keeps its content.
LRESULT CExplorationDlg::OnWorkDone(WPARAM wParam, LPARAM lParam)
{
    // The end of a run stopped before the present one started is no news.
    if (HIWORD(wParam) != m_nRunTag) return 0;
    wParam = LOWORD(wParam);
    // Moved out of the member, so the engine is released when this handler returns, once the
    // worker has let go of it too.
    std::shared_ptr<CExplFml> engine = std::move(m_spEngine);
    const BOOL wasRunning = m_bRunning;
    m_bRunning = FALSE;
    SetRunningControls(FALSE);
    if (wParam == kWorkBusy) {
        // Another screening or test holds the tool runner: nothing ran, nor will the blocks after.
        EndAutoRun();
        m_strProgress = kRunnerBusy;
        SetDlgItemText(IDC_EXPL_CAPTION, kRunnerBusy);
        AfxMessageBox(kRunnerBusy);
        return 0;
    }
    // Three signs of a stop: the worker saw the gate closed, the user said yes, or the window had
    // already left the running state. The last two cover a run that finished just before the stop
    // reached it.
    const bool stopped = wParam == kWorkStopped || m_bStopped || !wasRunning;
    ShowProgressText(stopped ? "選股中止" : "選股完成", static_cast<int>(lParam));
    // Stored after a stop as well, with the securities selected up to then.
    if (engine) StoreResults(*engine);
    // The list of hits opens only for a pattern screened on the present day and started by hand;
    // automatic blocks would otherwise open it for each run.
    if (engine && m_condition.m_nKind == COND_PATTERN && engine->m_nRangeMode == 0 && !m_bAutoRun)
        ShowPatternResults(*engine);
    if (m_bAutoRun && !m_autoBlocks.empty()) {
        // The block at the back is the one just finished. After a stop by the user the queue is
        // already empty, and no timer is set.
        m_autoBlocks.pop_back();
        SetTimer(kNextAutoBlockTimer, kAutoBlockPause, nullptr);
    }
    return 0;
}

// Writes the selected securities into the output block, saves it and shows it in the block list.
// Nothing is written when the block has been removed meanwhile.
void CExplorationDlg::StoreResults(const CExplFml& engine)
{
    CStkBlock* block = m_pOutputBlock;
    if (!BlockExists(block)) return;
    const bool isDefault = block == DefaultResultBlock();
    // Must come before the block is cleared below, since it keeps the former results in the system
    // type's second block. Only the default block is backed up like this.
    if (CStkBlock* previous = PreviousResultBlock(); isDefault && previous != nullptr) {
        previous->CopyQuotedFrom(*block);
        previous->Save(true);
    }
    // With append ticked the old securities stay and the new ones are added to them.
    if (IsDlgButtonChecked(IDC_EXPL_APPEND) != BST_CHECKED) block->ClearStks();
    for (const tagSTK_EXPL_VALUE& result : engine.m_results) block->AddStk(result.spStk, true);
    if (isDefault) block->m_strMemo = ResultNote();
    block->Save(true);
    if (CBlockListLink* link = GetBlockListLink()) {
        // The block is selected before the change is announced, so the link already stands on it.
        if (CStkData* store = GetStkData(); store != nullptr && store->FindTypeOfBlock(block) >= 0)
            link->SelectBlock(store->GetType(store->FindTypeOfBlock(block)), block);
        link->OnBlockChanged(block);
    }
    ShowWindow(SW_RESTORE);
}

void CExplorationDlg::ShowPatternResults(const CExplFml& engine)
{
    const CCondition* first = m_condition.GetFirstCondition();
    // The hits are shown on the period of the first condition, with the day period when there is
    // none.
    CExplResultDlg::Open(AfxGetMainWnd(), TRUE, first != nullptr ? first->m_nPeriod : kDayPeriod, engine.m_results);
}

// The memo written into the default result block: a fixed text for combined, missing or finance
// conditions, otherwise the first condition's own description.
std::string CExplorationDlg::ResultNote() const
{
    if (m_condition.m_nKind == COND_COMBINED) return "組合條件";
    const CCondition* first = m_condition.GetFirstCondition();
    if (first == nullptr) return "條件選股";
    if (first->m_nKind == COND_FINANCE) return "財務數據";
    return first->GetDescription(1, 1);
}

// Toggles between the full height and a folded one that ends just below the advanced button.
void CExplorationDlg::OnAdvanced()
{
    CRect rect;
    GetWindowRect(&rect);
    CRect button;
    if (CWnd* item = GetDlgItem(IDC_EXPL_ADVANCED)) item->GetWindowRect(&button);
    m_bExpanded = !m_bExpanded;
    // The gap is 8 dialog units, which MapDialogRect turns into pixels for the dialog's font.
    CRect gap(0, 0, 0, 8);
    MapDialogRect(&gap);
    // Both rectangles are in screen coordinates, so their difference does not depend on where the
    // window stands: top 100, button bottom 300 and a gap of 13 fold to 213.
    const int folded = button.bottom - rect.top + gap.bottom;
    SetWindowPos(nullptr, 0, 0, rect.Width(), m_bExpanded ? m_nFullHeight : folded, SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemText(IDC_EXPL_ADVANCED, m_bExpanded ? "<< 高級" : "高級 >>");
}

void CExplorationDlg::OnQuoteListCheck()
{
    if (CWnd* item = GetDlgItem(IDC_EXPL_CHANGE_RANGE))
        item->EnableWindow(IsDlgButtonChecked(IDC_EXPL_QUOTE_LIST) != BST_CHECKED);
    ShowRangeText();
}

// The two dates count only with the history option, as StartRun reads them only then. SetCondition
// also calls this after changing the box itself.
void CExplorationDlg::OnHistoryCheck()
{
    const BOOL on = IsDlgButtonChecked(IDC_EXPL_HISTORY) == BST_CHECKED;
    for (int id : {IDC_EXPL_START_DATE, IDC_EXPL_END_DATE})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(on);
}

LRESULT CExplorationDlg::OnEnableStart(WPARAM wParam, LPARAM)
{
    // The page tells of every choice made in its tree.
    m_bHandedIn = FALSE;
    // The start button stays usable during a run whatever the page says, because it is then the
    // stop button.
    for (int id : {IDC_EXPL_LIST_ADD, IDC_EXPL_START})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(wParam != 0 || (id == IDC_EXPL_START && m_bRunning));
    ShowCaption();
    return 0;
}

// Adds the page's condition to the list that SettleCondition prefers to everything else. Combined
// conditions are refused, so the list holds single conditions only.
void CExplorationDlg::OnListAdd()
{
    CExplFmlPage* page = GetPage();
    if (page == nullptr || !page->SaveCondition() || !page->IsConditionComplete()) {
        AfxMessageBox(LoadStringEx(IDS_BAD_CONDITION));
        return;
    }
    const CCondition& condition = page->GetCondition();
    if (condition.m_nKind == COND_COMBINED) {
        AfxMessageBox(LoadStringEx(IDS_NO_COMBINED));
        return;
    }
    m_listCondition.AddCondition(new CCondition(condition), 0);
    // The description is a temporary string that lives until the call returns; the list box keeps
    // its own copy of the text.
    SendDlgItemMessage(IDC_EXPL_LIST, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(condition.GetDescription(1, 1).c_str()));
}

void CExplorationDlg::OnListRemove()
{
    // LB_GETCURSEL gives -1 without a selection. Otherwise the row number is used as the
    // condition's index in the first group, so list box and group must keep the same order.
    const int selected = static_cast<int>(SendDlgItemMessage(IDC_EXPL_LIST, LB_GETCURSEL));
    if (selected < 0 || !m_listCondition.DeleteCondition(selected, 0)) return;
    SendDlgItemMessage(IDC_EXPL_LIST, LB_DELETESTRING, static_cast<WPARAM>(selected));
}

void CExplorationDlg::OnAndOr()
{
    // Without a group there is nowhere to record the choice; it then stands only in the buttons.
    if (CConditionGroup* group = m_listCondition.GetFirstGroup())
        group->m_bMatchAll = IsDlgButtonChecked(IDC_EXPL_AND) == BST_CHECKED ? 1 : 0;
}

void CExplorationDlg::OnListSave()
{
    if (m_listCondition.GetFirstGroupSize() == 0) {
        AfxMessageBox(LoadStringEx(IDS_LIST_EMPTY));
        return;
    }
    // Takes the buttons' present state into the group, as a click made before the group existed
    // was not recorded.
    OnAndOr();
    CInputDlg input(FALSE, this);
    input.SetTitle("組合條件");
    input.SetPrompt("請輸入組合條件名稱:");
    input.SetNameCheck(true);
    if (input.DoModal() != IDOK) return;
    const std::string& name = input.GetText();
    // One file per name: a second condition of a stored name would overwrite the first's file.
    const CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    // A missing tree refuses the name as well, since the name could not be checked against the
    // stored ones.
    if (conditions == nullptr || conditions->Find(name) != nullptr) {
        AfxMessageBox(LoadStringEx(IDS_NAME_TAKEN));
        return;
    }
    m_listCondition.m_strName = name;
    CFmlTreeWnd::AddCombinedCondition(m_listCondition);
}

void CExplorationDlg::OnChangeRange()
{
    // The picker works on a copy, so cancelling leaves the range unchanged.
    std::vector<CStkBlock*> blocks = m_blocks;
    CSeleStkblksDlg picker(this);
    picker.SetBlocks(&blocks);
    if (picker.DoModal() != IDOK) return;
    m_blocks = blocks;
    ShowRangeText();
}

void CExplorationDlg::OnPickBlock()
{
    CSeleStkBlkDlg picker(this);
    picker.SetPreselBlock(m_pOutputBlock);
    if (picker.DoModal() != IDOK) return;
    // Leaving the picker with OK but no block keeps the present output block.
    if (CStkBlock* block = picker.GetSelectedBlock()) SetOutputBlock(block);
}

// TRUE only if the output block is still the one the user sees and is a user's block. When
// CheckOutputBlock had to fall back to the default, the caller gives up, so the condition is not
// put on a block the user did not choose.
BOOL CExplorationDlg::KeepOutputBlock()
{
    const CStkBlock* before = m_pOutputBlock;
    CheckOutputBlock();
    // Only a user's block can be automatic (the buttons are grey for the others).
    return m_pOutputBlock == before && m_pOutputBlock != nullptr && m_pOutputBlock->GetKind() >= STK_TYPE_CUSTOM;
}

void CExplorationDlg::OnSetAuto()
{
    if (!SettleCondition() || !KeepOutputBlock()) return;
    CStkBlock& block = *m_pOutputBlock;
    const std::string question = FormatStdString("是否將當前的%s條件設為自動板塊[%s]的更新條件?", kTabName,
                                                 block.GetName().c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The block gets its own copy, so later changes in this window do not reach its update
    // condition.
    auto condition = std::make_unique<CCombineCondition>(m_condition);
    // The range is stored inside the condition, the quote list as a single block, because
    // RunAutoBlocks takes its securities from there.
    if (IsDlgButtonChecked(IDC_EXPL_QUOTE_LIST) == BST_CHECKED) {
        const CStkData* store = GetStkData();
        if (CStkBlock* list = store ? store->GetListBlock() : nullptr) condition->m_blocks.push_back(list);
    } else {
        condition->m_blocks = m_blocks;
    }
    const bool append = IsDlgButtonChecked(IDC_EXPL_APPEND) == BST_CHECKED;
    // The append choice goes into the flags, and RunAutoBlocks sets the check box from them before
    // each run.
    block.SetAutoCondition(CExplCndBlkFile::kFlagCondition | (append ? CExplCndBlkFile::kFlagAppend : 0),
                           std::move(condition));
    // Saved after the condition is set on the block, since the block is all that the file writer
    // is given.
    CExplCndBlkFile().SaveBlock(block);
    EnableAutoButtons();
}

void CExplorationDlg::OnCancelAuto()
{
    if (!KeepOutputBlock()) return;
    CStkBlock& block = *m_pOutputBlock;
    const std::string question = FormatStdString("是否移除自動板塊[%s]的更新條件?", block.GetName().c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The condition is removed from the block in memory as well as its file, and the buttons are
    // then set from the block's new flags.
    block.SetAutoCondition(0, nullptr);
    CExplCndBlkFile().DeleteFile(block);
    EnableAutoButtons();
}

// Only queues; RunAutoBlocks starts the work. A block already waiting is not added twice, and as
// the queue is taken from the back, the last one added runs first.
void CExplorationDlg::QueueAutoBlock(CStkBlock* block)
{
    if (block != nullptr && std::find(m_autoBlocks.begin(), m_autoBlocks.end(), block) == m_autoBlocks.end())
        m_autoBlocks.push_back(block);
}

// Starts the run of the block at the back and returns; OnWorkDone removes that block and sets the
// timer that leads here again. The loop repeats only for blocks that could not be started.
void CExplorationDlg::RunAutoBlocks()
{
    m_bAutoRun = TRUE;
    while (!m_autoBlocks.empty()) {
        CStkBlock* block = m_autoBlocks.back();
        // The block may have been removed while it waited, so it is looked up before its condition
        // is read. The cast gives null when the block has none of this type.
        const auto* condition = BlockExists(block) ? dynamic_cast<const CCombineCondition*>(block->GetAutoCondition())
                                                   : nullptr;
        if (condition != nullptr) {
            SetCondition(*condition);
            // SetCondition takes the condition over only for scope 1, so this copy makes sure that
            // the block's own condition is the one that runs.
            m_condition.Copy(*condition);
            CheckDlgButton(IDC_EXPL_APPEND,
                           (block->GetAutoFlags() & CExplCndBlkFile::kFlagAppend) != 0 ? BST_CHECKED : BST_UNCHECKED);
            SetOutputBlock(block);
            const time32_t now = Time32Now();
            // Automatic updates screen the present trade day whatever the date pickers show. On
            // success the block stays in the queue until its run has ended.
            if (RunCondition(MakeTradeDayTime(now, nullptr, kNoZoneShift), MakeTradeDayEndTime(now, kNoZoneShift), FALSE))
                return;
        }
        // A block without a condition (or one that did not start) is passed over.
        m_autoBlocks.pop_back();
    }
    EndAutoRun();
}

void CExplorationDlg::EndAutoRun()
{
    m_bAutoRun = FALSE;
    m_autoBlocks.clear();
    // The timer belongs to the window, and this may be reached after the window is gone.
    if (::IsWindow(m_hWnd)) KillTimer(kNextAutoBlockTimer);
}

void CExplorationDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kNextAutoBlockTimer) return;
    // A window timer repeats until it is killed, and one tick is wanted. The flag is tested
    // afterwards because a tick already queued can still arrive once the automatic run has ended.
    KillTimer(kNextAutoBlockTimer);
    if (m_bAutoRun) RunAutoBlocks();
}
