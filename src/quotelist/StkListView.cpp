/*
 * Builds the quote list's window and routes what reaches it to the objects that do the work.
 * OnCreate makes the list control, then the table, the cell formatter and the formula columns, in
 * the order they depend on one another; OnInitialUpdate connects the cell callbacks, initializes
 * the table and loads the saved columns. Many handlers after that are thin: they test m_pTable or
 * m_pFormulas and pass the message on, so a message that comes before those objects exist has no
 * effect. During static initialization the code also registers the view's class and a few
 * callbacks through which the rest of the program reaches the open list.
 */
#include "quotelist/StkListView.h"

#include <string>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "app/AppMessages.h"
#include "app/ShellMessages.h"
#include "app/AppPaths.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "foundation/ProgramObject.h"
#include "foundation/DebugOutput.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/QuoteTable.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "res/QuoteListRes.h"
#include "formulas/StkIndiReport.h"
#include "quotelist/FormulaColumns.h"

namespace {

// The header menu's commands that belong to the indicator-sort and custom indicator columns,
// posted by the list with the clicked column's position.
enum : UINT {
    // These numbers are used as window messages, not as WM_COMMAND ids: the map takes them with
    // ON_MESSAGE, which leaves wParam free for the column position. They lie above WM_APP (32768),
    // so they can't collide with system messages.
    ID_REMOVE_COLUMN = 32986,
    ID_OTHER_INDICATOR = 33051,
    ID_UPDATE_INDICATOR = 33089,
    ID_UPDATE_ALL_CUSTOM = 33177,
    ID_AUTO_UPDATE_SETTINGS = 33305,
    ID_AUTO_UPDATE = 33306,
};

// The view's own commands of the formula columns.
enum : UINT {
    ID_INDICATOR_SORT = 32715,
    ID_LOAD_INDI_REPORT = 33176,
    ID_SAVE_INDI_REPORT = 33266,
};

// The frame menu's commands of the view.
enum : UINT {
    ID_NEXT_BLOCK = 32867,
    ID_PAGE_BLOCK_LINKS = 173,
    ID_ALL_BLOCK_LINKS = 174,
    ID_AUTO_PAGE = 32978,
    ID_NEXT_COLUMN_SET = 32930,
    ID_INDEX_CHART = 32787,
    ID_MULTI_CHART = 32804,
};

constexpr DWORD kDoubleBuffer = 0x10000;
constexpr DWORD kListBehaviour = SPLIST_FILL_CLIENT | SPLIST_VERT_LINES | SPLIST_HORZ_LINES | SPLIST_SORTABLE;

}  // namespace

// Supplies the run-time class that the registration below hands to the window registry, so the
// view can be created without its type being named there.
IMPLEMENT_DYNCREATE(CStkListView, CMyView)

namespace {

// The program's quote list with its table, null while it has no window.
CStkListView* OpenListView()
{
    // The table is tested as well as the view, because a view object exists before OnCreate has
    // given it a table, and the callbacks below use the table without a further check.
    CWindowOpeners* openers = CWindowOpeners::Get();
    auto* view = openers ? dynamic_cast<CStkListView*>(openers->FindQuoteListView()) : nullptr;
    return view && view->GetTable() ? view : nullptr;
}

// The callbacks capture nothing and look the view up on each call, so they can be registered
// before a window exists and stay valid when it is closed and opened again. With no open list the
// first gives an empty handle and the others do nothing.
tagQUOTE_LIST_ACCESS MakeQuoteListAccess()
{
    tagQUOTE_LIST_ACCESS access;
    access.selectedStk = [] {
        CStkListView* view = OpenListView();
        return view ? view->GetListCtrl().GetSelectedStock() : StkHandle();
    };
    access.showSortedBlock = [](CStkBlock* block, int column) {
        if (CStkListView* view = OpenListView()) {
            // The block must come before the sort, since showing a new block can drop the sort in
            // force.
            view->GetTable()->ShowBlock(block);
            view->GetListCtrl().SortByColumn(column, 0, TRUE);
        }
    };
    access.postListCommand = [](UINT command) {
        // Posted, so the list runs the command after the caller has returned to the message loop.
        if (CStkListView* view = OpenListView()) view->GetListCtrl().PostMessage(WM_COMMAND, command, 0);
    };
    return access;
}

}  // namespace

// The program links this object in through the symbol (see CMakeLists.txt).
extern "C" const bool lanwisp_quote_list_view = [] {
    // Runs during static initialization, before any window exists, so it may only store the class
    // and the callbacks; it must not look for a view or create one.
    CWindowRegistry::RegisterView(EViewSlot::quoteList, RUNTIME_CLASS(CStkListView));
    CWindowRegistry::SetQuoteListAccess(MakeQuoteListAccess());
    return true;
}();

// OnForwardToList needs the command's id, which ON_COMMAND doesn't pass. That is why single
// commands such as ID_LIST_COPY are entered as a range whose first and last ids are equal.
BEGIN_MESSAGE_MAP(CStkListView, CMyView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SHEET_BLOCK_SELECT, OnSheetBlockSelect)
    ON_MESSAGE(WM_QUOTE_UPDATE, OnQuoteUpdate)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_MESSAGE(WM_SYNC_STOCK, OnSyncStock)
    ON_MESSAGE(WM_SHOW_BLOCK, OnShowBlock)
    ON_MESSAGE(WM_SHOW_RANKING, OnShowRanking)
    ON_MESSAGE(WM_APPLY_OPTIONS, OnApplyOptions)
    ON_MESSAGE(WM_STK_RELOAD, OnStkReload)
    ON_MESSAGE(WM_LIST_RELOAD, OnListReload)
    ON_MESSAGE(WM_LIST_TICK, OnListTick)
    ON_MESSAGE(WM_LIST_FLASH_STEP, OnListFlashStep)
    ON_MESSAGE(ID_REMOVE_COLUMN, OnRemoveColumn)
    ON_MESSAGE(ID_OTHER_INDICATOR, OnOtherIndicator)
    ON_MESSAGE(ID_UPDATE_INDICATOR, OnUpdateIndicator)
    ON_MESSAGE(ID_UPDATE_ALL_CUSTOM, OnUpdateAllCustom)
    ON_MESSAGE(ID_AUTO_UPDATE_SETTINGS, OnAutoUpdateSettings)
    ON_MESSAGE(ID_AUTO_UPDATE, OnAutoUpdate)
    ON_MESSAGE(WM_CALC_DONE, OnCalcDone)
    ON_MESSAGE(WM_CALC_PROGRESS, OnCalcProgress)
    ON_COMMAND(ID_INDICATOR_SORT, OnIndicatorSort)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SORT, OnUpdateIndicatorSort)
    ON_COMMAND(ID_LOAD_INDI_REPORT, OnLoadIndiReport)
    ON_UPDATE_COMMAND_UI(ID_LOAD_INDI_REPORT, OnUpdateIndiReportFile)
    ON_COMMAND(ID_SAVE_INDI_REPORT, OnSaveIndiReport)
    ON_UPDATE_COMMAND_UI(ID_SAVE_INDI_REPORT, OnUpdateIndiReportFile)
    ON_NOTIFY(NM_DBLCLK, CStkListView::kListId, OnListDblClk)
    ON_NOTIFY(LVN_BEGINDRAG, CStkListView::kListId, OnListBeginDrag)
    ON_NOTIFY(LVN_ITEMCHANGED, CStkListView::kListId, OnListItemChanged)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_COMMAND(ID_LIST_OPEN_NEW_WINDOW, OnOpenNewWindow)
    ON_COMMAND(ID_LIST_F10, OnCompanyPage)
    ON_COMMAND(ID_NEXT_BLOCK, OnNextBlock)
    ON_COMMAND(ID_LIST_BLOCK_LINKS, OnBlockLinks)
    ON_COMMAND(ID_PAGE_BLOCK_LINKS, OnPageBlockLinks)
    ON_COMMAND(ID_ALL_BLOCK_LINKS, OnAllBlockLinks)
    ON_COMMAND(ID_LIST_HISTORY_PERIOD, OnHistoryPeriod)
    ON_COMMAND(ID_LIST_BACK_TO_LIVE, OnBackToLive)
    ON_COMMAND(ID_AUTO_PAGE, OnAutoPage)
    ON_UPDATE_COMMAND_UI(ID_AUTO_PAGE, OnUpdateAutoPage)
    ON_COMMAND_RANGE(ID_LIST_MARK_NONE, ID_LIST_MARK_LAST, OnForwardToList)
    ON_COMMAND_RANGE(ID_LIST_COPY, ID_LIST_COPY, OnForwardToList)
    ON_COMMAND_RANGE(ID_LIST_CLEAR_SORT, ID_LIST_CLEAR_SORT, OnForwardToList)
    ON_COMMAND_RANGE(ID_LIST_COLUMN_SET_FIRST, ID_LIST_COLUMN_SET_LAST, OnColumnSet)
    ON_COMMAND_RANGE(ID_LIST_QUICK_RANKING_FIRST, ID_LIST_QUICK_RANKING_LAST, OnQuickRanking)
    ON_COMMAND(ID_NEXT_COLUMN_SET, OnNextColumnSet)
    ON_COMMAND(ID_LIST_COLUMNS, OnColumnSetup)
    ON_COMMAND(ID_INDEX_CHART, OnIndexChart)
    ON_COMMAND(ID_MULTI_CHART, OnMultiChart)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CStkListView::CStkListView() = default;

// The list outlives the table it reads.
CStkListView::~CStkListView()
{
    // Members are destroyed in reverse order of declaration: formula columns, cells, table and
    // last the list. This body runs before all of them, so the list's table pointer is cleared
    // while the table still exists.
    m_list.SetTable(nullptr);
}

// Any return of -1 makes the creation of the window fail. The later steps take references to the
// earlier objects, so their order can't be changed freely.
int CStkListView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMyView::OnCreate(lpcs) == -1) return -1;
    // LVS_OWNERDATA makes the list virtual: it stores no cell text and asks for it when it paints,
    // which the callback set in OnInitialUpdate answers. The empty rectangle is enough here,
    // because OnSize gives the list its real size.
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_OWNERDATA;
    if (!m_list.Create(style, CRect(0, 0, 0, 0), this, kListId)) return -1;
    // The table keeps to a CStkDoc, so a view attached to another kind of document, or to none,
    // refuses to be created.
    auto* doc = dynamic_cast<CStkDoc*>(GetDocument());
    if (doc == nullptr) return -1;
    m_pTable = std::make_unique<CQuoteTable>(m_list, *doc);
    if (!m_pTable->Create()) return -1;
    m_list.SetTable(m_pTable.get());
    m_list.SetRowSource(m_pTable.get());
    m_list.CreateColumnManager();
    m_pCells = std::make_unique<CQuoteTableCells>(*m_pTable);
    m_pTable->SetTitleHandler([this](const std::string& title) { ShowTitle(title); });
    // Made last because it takes the view, the list and the table by reference. The handlers set
    // below call through m_pFormulas without a null test and therefore have to follow this line.
    m_pFormulas = std::make_unique<CFormulaColumns>(*this, m_list, *m_pTable);
    m_list.SetIndexCalcStarter([this](const StkArray& stks) { return m_pFormulas->StartIndexCalc(stks); });
    m_list.SetIndexCalcRunning([this] { return m_pFormulas->IsIndexCalcRunning(); });
    m_pTable->SetFormulaTimerHandler([this](UINT_PTR id) { m_pFormulas->OnTimer(id); });
    return 0;
}

// The callbacks are in place before Initialize, so that cells can be answered as soon as the table
// has rows. The saved columns, the remembered sort and the title follow in that order, each
// building on the state before it.
void CStkListView::OnInitialUpdate()
{
    CMyView::OnInitialUpdate();
    if (!m_pTable) return;
    m_list.ModifyExtendedStyle(0, kDoubleBuffer, 0);
    // Keeps the view from painting over the area of its child list.
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_list.SetFormatSet(0xFFFFFFFF);  // every column is asked for its cells' colours
    m_list.SubclassHeader();
    m_list.ModifyListFlags(0, kListBehaviour, SWP_FRAMECHANGED);
    // The list asks by column position, while the formatter works with column ids; the position is
    // translated at each call, so the text stays right when the columns change places.
    m_list.SetCellTextCallback([this](CWnd*, int row, int position, std::string& text) {
        m_pCells->FormatCell(row, m_list.GetColumnId(position), text);
    });
    m_list.SetCellFormatCallback([this](CWnd*, LXHDREX& request) { return m_pCells->GetCellFormat(request); });
    m_pTable->Initialize();
    LoadSavedColumns();
    // After the first block: a new block drops the sort unless the option keeps it.
    m_pTable->RestoreRememberedSort();
    m_pTable->UpdateTitle();
}

void CStkListView::SaveLayoutFields(CLayoutItem& item) const
{
    if (!m_pTable) return;
    // Saving can leave another column set shown, so the current one is noted first and restored
    // afterwards. With set 2 shown, item.m_nListSheet becomes 2 and the table is switched back to
    // 2 if the saving left it elsewhere. Reading the number after SaveColumnLayouts could store
    // the wrong set.
    const int set = m_pTable->GetColumnSet();
    m_pTable->SaveColumnLayouts(item);
    if (set != m_pTable->GetColumnSet()) m_pTable->SwitchColumnSet(set);
    item.m_nListSheet = set;
    item.m_pBlock = m_pTable->GetShownBlock();
    // With no block shown the pointer is null and the name is empty, so no name from an earlier
    // use of the item is left behind.
    item.m_strBlockName = item.m_pBlock ? item.m_pBlock->GetName() : std::string();
}

void CStkListView::ApplyLayoutFields(const CLayoutItem& item)
{
    if (m_pTable) m_pTable->LoadColumnLayouts(item);
}

// The columns of the first quote list of "default.lyt"; the block stays the one the table chose
// (the remembered default block).
void CStkListView::LoadSavedColumns()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    // Without the paths object, or when the layout file can't be loaded, the columns stay as
    // Initialize left them.
    if (paths == nullptr) return;
    CLayout layout;
    if (!layout.LoadFile(paths->UserDir + kDefaultLayoutFile)) return;
    // The loop ends at the first null item. The matching item belongs to the local layout, so it
    // has to be applied before this method returns.
    for (int i = 0; CLayoutItem* item = layout.GetItem(i); ++i) {
        if (item->m_nKind != kLayoutQuoteList) continue;
        item->m_pBlock = nullptr;
        m_pTable->LoadColumnLayouts(*item);
        return;
    }
}

void CStkListView::ShowTitle(const std::string& title)
{
    if (CFrameWnd* frame = GetParentFrame()) frame->SetWindowText(title.c_str());
}

// Empty on purpose of the message design: a document update repaints nothing here, and new data
// arrives through the handlers in the message map.
void CStkListView::OnUpdate(CView*, LPARAM, CObject*) {}

void CStkListView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // Options, title and margins are set before BeginPrinting starts the list's job. The title is
    // built at this moment, so it describes what the table shows when printing begins.
    m_list.SetPrintOptions(SPPRINT_CELL_COLORS | SPPRINT_CELL_FONTS | SPPRINT_TITLE | SPPRINT_PAGE_NUMBER | SPPRINT_DATE);
    if (m_pTable) m_list.SetPrintTitle(m_pTable->BuildTitle());
    m_list.SetPrintMargins(15, 10, 10, 10);
    m_list.BeginPrinting(pDC, pInfo);
}

void CStkListView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_list.PrintPage(pDC, pInfo);
}

void CStkListView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_list.EndPrinting();
}

void CStkListView::OnSize(UINT nType, int cx, int cy)
{
    CMyView::OnSize(nType, cx, cy);
    // The list has no window until OnCreate has made it, hence the test of the handle here and in
    // the other handlers that need the control.
    if (m_list.GetSafeHwnd() != nullptr) m_list.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER);
}

void CStkListView::OnSetFocus(CWnd* pOldWnd)
{
    CMyView::OnSetFocus(pOldWnd);
    // The focus goes straight on to the list so that the keyboard works on its rows. Giving the
    // focus to the view, as OnListDblClk does, therefore ends at the list too.
    if (m_list.GetSafeHwnd() != nullptr) m_list.SetFocus();
}

// The list covers the view.
BOOL CStkListView::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

// WM_DESTROY reaches a parent before its children are destroyed, so the list can still be read
// here. The sort and the column layout have to be saved now; later the control would be gone.
void CStkListView::OnDestroy()
{
    RequestCalcStop();
    if (m_pTable) m_pTable->RememberSort();
    if (m_list.GetSafeHwnd() != nullptr) m_list.SaveColumnLayout();
    CMyView::OnDestroy();
}

void CStkListView::SetHistoryRange(bool on, time32_t start, time32_t end)
{
    if (m_pTable) m_pTable->SetHistoryRange(on, start, end);
}

void CStkListView::SetHistoryPeriod(time32_t from, time32_t to, int dayCount, bool useTicks)
{
    if (m_pTable) m_pTable->SetHistoryPeriod(from, to, dayCount, useTicks);
}

void CStkListView::CollectStks(StkSet& shown, StkSet&) const
{
    // Every row's security goes into the first set. The second set is left untouched, so the
    // caller can pass one it has already begun to fill.
    if (!m_pTable) return;
    for (const StkHandle& stk : m_pTable->GetRowStks()) shown.insert(stk);
}

// The main frame sends the changed securities as a list (StkArray*); the table reads a batch.
LRESULT CStkListView::OnQuoteUpdate(WPARAM wParam, LPARAM lParam)
{
    const auto* changed = reinterpret_cast<const StkArray*>(lParam);
    if (!m_pTable || changed == nullptr) return 0;
    // The batch is a local that points into the sender's array without copying it. For three
    // changed securities it holds the count 3 and the address of the first. It is valid only until
    // this call returns, so the table must not keep the pointer.
    const tagQUOTE_BATCH batch{static_cast<int>(changed->size()), changed->data()};
    return m_pTable->OnQuoteUpdate(wParam, reinterpret_cast<LPARAM>(&batch));
}

// The security comes as a ticket.
LRESULT CStkListView::OnSyncStock(WPARAM wParam, LPARAM lParam)
{
    // The ticket is taken before the table is tested, so it is taken even when there is nothing to
    // synchronize. The local handle is held throughout the call, while the table gets the bare
    // pointer.
    const StkHandle stk = CStkTickets::Take(lParam);
    if (!m_pTable || !stk) return 0;
    return m_pTable->OnSyncStock(wParam, reinterpret_cast<LPARAM>(stk.get()));
}

LRESULT CStkListView::OnApplyOptions(WPARAM, LPARAM)
{
    // The colours are renewed before the repaint is asked for. The header is a separate window and
    // needs its own Invalidate.
    m_list.ApplyColorScheme();
    m_list.Invalidate(FALSE);
    m_list.GetSpHeader().Invalidate(FALSE);
    return 0;
}

bool CStkListView::RequestCalcStop()
{
    // Before the formula columns exist this view has nothing to stop, but the runner's state is
    // asked of the class and not of an object, so the answer can still be false.
    return m_pFormulas ? m_pFormulas->RequestCalcStop() : !CFormulaColumns::IsRunnerBusy();
}

// This and the following formula handlers only unpack the message. Where a column is concerned,
// wParam carries its position, narrowed to int; without formula columns the message is dropped and
// 0 is returned.
LRESULT CStkListView::OnRemoveColumn(WPARAM wParam, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnRemoveColumn(static_cast<int>(wParam));
    return 0;
}

LRESULT CStkListView::OnOtherIndicator(WPARAM wParam, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnOtherIndicator(static_cast<int>(wParam));
    return 0;
}

LRESULT CStkListView::OnUpdateIndicator(WPARAM wParam, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnUpdateIndicator(static_cast<int>(wParam));
    return 0;
}

LRESULT CStkListView::OnUpdateAllCustom(WPARAM, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnUpdateAllCustom();
    return 0;
}

LRESULT CStkListView::OnAutoUpdateSettings(WPARAM, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnAutoUpdateSettings();
    return 0;
}

LRESULT CStkListView::OnAutoUpdate(WPARAM wParam, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnAutoUpdate(static_cast<int>(wParam));
    return 0;
}

LRESULT CStkListView::OnCalcDone(WPARAM wParam, LPARAM)
{
    if (m_pFormulas) m_pFormulas->OnCalcDone(wParam);
    return 0;
}

LRESULT CStkListView::OnCalcProgress(WPARAM, LPARAM lParam)
{
    if (m_pFormulas) m_pFormulas->OnCalcProgress(lParam);
    return 0;
}

void CStkListView::OnIndicatorSort()
{
    if (m_pFormulas) m_pFormulas->OnNewSortColumn();
}

void CStkListView::OnUpdateIndicatorSort(CCmdUI* pCmdUI)
{
    // The item is greyed while any formula computation runs, whichever object started it.
    pCmdUI->Enable(!CFormulaColumns::IsRunnerBusy());
}

void CStkListView::OnLoadIndiReport()
{
    CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    // The tests run from left to right, so the file dialog appears only when the custom column set
    // is shown. A result of 0 from OpenFileAs ends the command with the columns unchanged.
    if (report == nullptr || !m_pTable || m_pTable->GetColumnSet() != kCustomColumnSet || report->OpenFileAs() == 0) return;
    if (m_pFormulas) m_pFormulas->RefreshCustomCaptions();
    // The custom set is already the shown one; it is switched to again after the captions have
    // been refreshed, so this call must stay behind RefreshCustomCaptions.
    m_pTable->SwitchColumnSet(kCustomColumnSet);
}

void CStkListView::OnSaveIndiReport()
{
    CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    if (report != nullptr && m_pTable && m_pTable->GetColumnSet() == kCustomColumnSet) report->SaveFileAs();
}

void CStkListView::OnUpdateIndiReportFile(CCmdUI* pCmdUI)
{
    // Serves both the load and the save item, with the same column-set condition that their
    // handlers test again.
    pCmdUI->Enable(m_pTable && m_pTable->GetColumnSet() == kCustomColumnSet);
}

// The mark column and the information marker take the double click first.
void CStkListView::OnListDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // When the list has used the click, the focus is set back through the view. Otherwise the
    // chart opens, in a new window if Ctrl is down: the high bit of GetKeyState tells that the key
    // is held.
    if (m_list.HandleDoubleClick())
        SetFocus();
    else
        m_list.OpenSelectedChart((GetKeyState(VK_CONTROL) & 0x8000) != 0);
}

// The main frame hears of the selected security (an empty ticket: none).
void CStkListView::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Lets through only changes of the selected bit. With LVIS_FOCUSED 1 and LVIS_SELECTED 2, a
    // change from 0 to 3 differs in bit 2 and passes; a change from 2 to 3 differs only in the
    // focus bit and is ignored.
    if ((change->uChanged & LVIF_STATE) == 0 || ((change->uOldState ^ change->uNewState) & LVIS_SELECTED) == 0) return;
    if (CWnd* main = AfxGetMainWnd()) PostStkMessage(main->GetSafeHwnd(), WM_STK_SHOWN, 0, m_list.GetSelectedStock());
}

// From here on the handlers pass both parameters unchanged to the table and return its result, or
// 0 while there is no table.
LRESULT CStkListView::OnSheetBlockSelect(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnSheetBlockSelect(wParam, lParam) : 0;
}

LRESULT CStkListView::OnStkDataChanged(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnStkDataChanged(wParam, lParam) : 0;
}

LRESULT CStkListView::OnShowBlock(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnShowBlock(wParam, lParam) : 0;
}

LRESULT CStkListView::OnStkReload(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnStkReload(wParam, lParam) : 0;
}

LRESULT CStkListView::OnListReload(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnListReload(wParam, lParam) : 0;
}

LRESULT CStkListView::OnListTick(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnListTick(wParam, lParam) : 0;
}

LRESULT CStkListView::OnListFlashStep(WPARAM wParam, LPARAM lParam)
{
    return m_pTable ? m_pTable->OnFlashStep(wParam, lParam) : 0;
}
