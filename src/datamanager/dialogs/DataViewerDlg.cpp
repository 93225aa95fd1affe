/*
 * Shows stored records in a virtual list: the list control holds only a row count, and m_table
 * supplies each cell's text when the list asks for it. Open creates or restores the single
 * instance and presets security, kind and date, which OnInitDialog then copies into the controls.
 * A change of kind passes through OnKindChanged, which rebuilds the columns and calls Reload; a
 * new security or date goes to Reload directly. The tick kind also moves the shared document into
 * history recall, so leaving that kind or destroying the window has to end the recall.
 */
#include "datamanager/dialogs/DataViewerDlg.h"

#include <memory>

#include "BaseObject/HisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/dialogs/SplitEditDlg.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "chartview/dialogs/VirtualKLineDlg.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TimeHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/LoadString.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/DataViewDialogRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT kProgramIcon = 124;
// Start value for open, high, low and close when EditDayBar has no existing bar to edit.
constexpr float kNewBarPrice = 10.0f;

// The pointer is empty until Open fills it and again after ReleaseInstance. A closed window does
// not empty it, so Open checks the object and its window handle separately.
std::unique_ptr<CDataViewerDlg>& Instance()
{
    static std::unique_ptr<CDataViewerDlg> instance;
    return instance;
}

// The shared document: the quote list's, which lasts as long as the main window.
CStkDoc* SharedDocument()
{
    // Each step may yield null: no openers, no quote list view, or a document of another type. The
    // dialog then runs without a document and RecallChosenDay returns false.
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers ? openers->FindQuoteListView() : nullptr;
    return list ? dynamic_cast<CStkDoc*>(list->GetDocument()) : nullptr;
}

// Null when the frame, its active child frame or the active view is missing, or when the view is
// not a chart. dynamic_cast passes a null pointer through, so the last line needs no check of its
// own.
CStkChartViewBase* ActiveChartView(CWnd* pFrame)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pFrame);
    CFrameWnd* active = frame ? frame->GetActiveFrame() : nullptr;
    CView* view = active ? active->GetActiveView() : nullptr;
    return dynamic_cast<CStkChartViewBase*>(view);
}

// While the program is in history recall the viewer starts at the recalled day, otherwise at t. A
// recall day that converts to zero or less also falls back to t.
time32_t RecallDateOr(time32_t t)
{
    const CStkData* store = GetStkData();
    if (!store || !store->IsHistoryRecall()) return t;
    const time32_t recalled = DateIntToTime(store->GetRecallState().Get().nRecallDay, 1);
    return recalled > 0 ? recalled : t;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataViewerDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_DVW_KIND, OnKindChanged)
    ON_BN_CLICKED(IDC_DVW_CHOOSE_STK, OnChooseStk)
    ON_BN_CLICKED(IDC_DVW_COPY, OnCopy)
    ON_BN_CLICKED(IDC_DVW_EDIT, OnEditRecord)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_DVW_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_DVW_LIST, OnListDoubleClick)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DVW_DATE, OnDateChange)
END_MESSAGE_MAP()

CDataViewerDlg::CDataViewerDlg(CWnd* pParent) : CModelessDialog(IDD_DATA_VIEWER, 0, pParent), m_tDate(Time32Now()) {}

// The window is taken down here, while the members still exist, because OnDestroy reads m_table
// and m_pDoc.
CDataViewerDlg::~CDataViewerDlg()
{
    DestroyModeless();
}

CDataViewerDlg* CDataViewerDlg::GetInstance()
{
    return Instance().get();
}

void CDataViewerDlg::ReleaseInstance()
{
    Instance().reset();
}

// Presets are applied only while there is no window; a window already open keeps its security,
// kind and date and is merely restored. If creation fails the object stays in Instance(), so the
// next call presets it afresh and tries again.
CDataViewerDlg* CDataViewerDlg::Open(CWnd* pFrame)
{
    std::unique_ptr<CDataViewerDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CDataViewerDlg>(pFrame);
    CDataViewerDlg& dialog = *instance;
    if (!dialog.GetSafeHwnd()) {
        dialog.SetDocument(SharedDocument());
        const time32_t date = RecallDateOr(Time32Now());
        if (CStkChartViewBase* chart = ActiveChartView(pFrame)) {
            dialog.Preset(chart->GetViewStk(), CDataViewerTable::KindForPeriod(chart->GetPeriod()), date);
        } else {
            const auto& selected = CWindowRegistry::GetQuoteListAccess().selectedStk;
            // Without an active chart the kind stays what the table last held, so a reopened
            // viewer returns to the kind used before. The selectedStk callback may be unset, which
            // gives an empty handle.
            dialog.Preset(selected ? selected() : StkHandle(), dialog.m_table.GetKind(), date);
        }
        if (!dialog.CreateModeless(FALSE)) return nullptr;
    }
    dialog.ShowWindow(SW_RESTORE);
    return &dialog;
}

// Only stores the values and touches no control; OnInitDialog reads them when the window is made.
void CDataViewerDlg::Preset(StkHandle stk, int kind, time32_t date)
{
    m_table.SetStk(std::move(stk));
    m_table.SetKind(kind);
    m_tDate = date;
}

void CDataViewerDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DVW_LIST, m_list);
    DDX_Control(pDX, IDC_DVW_KIND, m_kind);
}

BOOL CDataViewerDlg::OnInitDialog()
{
    // Runs first because the data exchange it triggers attaches m_list and m_kind, which the
    // following lines use.
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), kProgramIcon), TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_kind.ResetContent();
    // Names are added in kind order, so a combo box index is the kind itself; OnKindChanged and
    // Reload rely on that.
    for (int kind = 0; kind < kViewKindCount; ++kind) m_kind.AddString(CDataViewerTable::KindName(kind));
    m_kind.SetCurSel(m_table.GetKind());
    static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_DVW_DATE))->SetTime(static_cast<long long>(m_tDate));
    // No columns exist in the new window yet. With -1, the OnKindChanged call below cannot take
    // the preset kind for one being left and end a recall.
    m_nShownKind = -1;
    OnKindChanged();
    return TRUE;
}

// Also called from OnInitDialog to build the first view. The order matters: m_nShownKind still
// names the previous kind until InsertColumns updates it, which is how the recall of the tick kind
// is ended before the new kind is loaded.
void CDataViewerDlg::OnKindChanged()
{
    const int kind = m_kind.GetCurSel();
    if (kind < 0) return;
    if (m_nShownKind == kViewRecallTicks) LeaveRecall();
    m_table.SetKind(kind);
    const int dateShow = kind == kViewRecallTicks ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_DVW_DATE_LABEL)->ShowWindow(dateShow);
    GetDlgItem(IDC_DVW_DATE)->ShowWindow(dateShow);
    GetDlgItem(IDC_DVW_CHOOSE_STK)->ShowWindow(kind == kViewStatData ? SW_HIDE : SW_SHOW);
    m_list.SetRedraw(FALSE);
    // The rows go before the columns and table contents change, so the list does not ask for cells
    // of the old rows in between.
    m_list.SetItemCount(0);
    InsertColumns();
    Reload();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
    // The same two kinds that OnEditRecord handles.
    GetDlgItem(IDC_DVW_EDIT)->EnableWindow(kind == kViewDay || kind == kViewSplits);
    GetDlgItem(IDC_DVW_SAVE)->EnableWindow(FALSE);
}

void CDataViewerDlg::InsertColumns()
{
    // Column 0 is deleted repeatedly, since the rest move down by one each time; the loop ends
    // when no column is left.
    while (m_list.DeleteColumn(0)) {
    }
    const std::vector<tagVIEWER_COLUMN> columns = m_table.Columns();
    for (size_t i = 0; i < columns.size(); ++i)
        m_list.InsertColumn(static_cast<int>(i), columns[i].strName.c_str(), i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT,
                            columns[i].nWidth);
    m_nShownKind = m_table.GetKind();
}

// Refills the table for the current security and kind and updates the title, but leaves the
// columns alone. After a change of kind InsertColumns must therefore have run first.
void CDataViewerDlg::Reload()
{
    const int kind = m_table.GetKind();
    m_kind.SetCurSel(kind);
    const std::string name = m_table.GetStk() ? m_table.GetStk()->GetName() : std::string();
    const std::string title = FormatStdString(LoadString(IDS_DATA_VIEWER_TITLE).c_str(), name.c_str(), CDataViewerTable::KindName(kind));
    SetWindowText(title.c_str());
    if (kind == kViewRecallTicks) {
        // Cleared first so that a day without a recording, or a missing security, leaves zero rows
        // instead of the previous ones. LoadTicks runs only after the recall has moved to the
        // chosen day.
        m_table.Clear();
        if (m_table.GetStk() && RecallChosenDay()) m_table.LoadTicks(true);
    } else {
        m_table.Reload();
    }
    m_list.SetItemCountEx(m_table.GetRowCount(), 0);
    m_list.Invalidate();
}

// The day is looked up among the recorded days before anything moves, so every false return leaves
// the recall state as it was.
bool CDataViewerDlg::RecallChosenDay()
{
    CStkData* store = GetStkData();
    if (!m_pDoc || !store) return false;
    CRecallDateList& days = m_pDoc->GetRecallDates();
    days.ScanOnce(*store);
    int index = 0;
    const int day = TimeToDateInt(m_tDate, 1);
    if (days.GetCount() == 0 || !days.Find(day, index)) return false;
    m_pDoc->GoToRecallDay(day);
    return true;
}

void CDataViewerDlg::LeaveRecall()
{
    if (m_pDoc) m_pDoc->LeaveRecall();
}

void CDataViewerDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) != 0)
        CListCtrl::PutDispText(*reinterpret_cast<NMLVDISPINFO*>(pNMHDR), m_table.CellText(item.iItem, item.iSubItem));
}

// A sized text: a long row never overruns a buffer counted by columns.
void CDataViewerDlg::OnCopy()
{
    // An empty list leaves the clipboard untouched.
    if (m_list.GetItemCount() > 0) CopyTextToClipboard(ListCtrlToText(&m_list));
}

// Cancelling, or confirming without a security, keeps the current one. The kind is kept in either
// case.
void CDataViewerDlg::OnChooseStk()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK) return;
    StkHandle stk = picker.GetSelectedStock();
    if (!stk) return;
    m_table.SetStk(std::move(stk));
    Reload();
}

// Works without a window too: m_tDate is stored and OnInitDialog passes it to the picker later. It
// does not reload the rows.
void CDataViewerDlg::SetDate(time32_t date)
{
    m_tDate = date;
    if (CWnd* picker = GetDlgItem(IDC_DVW_DATE)) static_cast<CDateTimeCtrl*>(picker)->SetTime(static_cast<long long>(date));
}

// Falls back to the last known date when the picker yields no positive time.
time32_t CDataViewerDlg::ReadDate() const
{
    long long t = 0;
    static_cast<const CDateTimeCtrl*>(GetDlgItem(IDC_DVW_DATE))->GetTime(t);
    return t > 0 ? static_cast<time32_t>(t) : m_tDate;
}

void CDataViewerDlg::OnDateChange(NMHDR*, LRESULT*)
{
    m_tDate = ReadDate();
    Reload();
}

void CDataViewerDlg::OnListDoubleClick(NMHDR*, LRESULT*)
{
    OnEditRecord();
}

int CDataViewerDlg::FirstSelectedRow() const
{
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    return pos ? m_list.GetNextSelectedItem(pos) : -1;
}

// Reached from the button and from a double click, so kinds without an editor have to be ignored
// here as well. With no row selected the row is -1: EditSplit then does nothing, while EditDayBar
// offers a new bar.
void CDataViewerDlg::OnEditRecord()
{
    if (!m_table.GetStk()) return;
    if (m_table.GetKind() == kViewSplits) EditSplit(FirstSelectedRow());
    else if (m_table.GetKind() == kViewDay) EditDayBar(FirstSelectedRow());
}

void CDataViewerDlg::EditSplit(int row)
{
    const CStk::SplitList splits = m_table.GetStk()->GetSplits();
    // The row indexes the split list directly, so it is checked against the list as it is now.
    if (row < 0 || !splits || row >= static_cast<int>(splits->size())) return;
    CSplitEditDlg dlg(this);
    dlg.SetRecord(m_table.GetStk(), (*splits)[row].time);
    if (dlg.DoModal() == IDOK) m_list.Invalidate();
}

void CDataViewerDlg::EditDayBar(int row)
{
    tagHISDATA bar{};
    // Without a bar for the row the dialog starts from a new one: today's trading day, all four
    // prices 10.0 and the remaining fields zero.
    if (const tagHISDATA* chosen = m_table.GetBar(row)) {
        bar = *chosen;
    } else {
        bar.time = MakeTradeDayTime(Time32Now(), nullptr, kNoZoneShift);
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = kNewBarPrice;
    }
    CVirtualKLineDlg dlg(this);
    dlg.m_nMode = CVirtualKLineDlg::MODE_MODIFY;
    dlg.m_nPeriod = PERIOD_DAY;
    dlg.SetKLine(m_table.GetStk(), bar);
    if (dlg.DoModal() != IDOK) return;
    // The viewer refreshes its own rows first; the broadcast then tells the other windows to
    // reload this security.
    Reload();
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastReload(false, m_table.GetStk());
}

// The list fills the client area but a pixel at its right and bottom.
void CDataViewerDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // Sizing can arrive before the list is attached during creation.
    if (!m_list.GetSafeHwnd()) return;
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    // The top left corner stays put. With cx 800 and list.left 10 the width is 789, so the list
    // ends at 799. The lower bound of 0 prevents negative sizes in a very small window.
    m_list.MoveWindow(list.left, list.top, std::max(cx - 1 - list.left, 0), std::max(cy - 1 - list.top, 0));
}

// Ends the recall that the tick kind started, so the program does not stay in the past after the
// window closes. Resetting m_nShownKind matters because the object outlives its window and may get
// another.
void CDataViewerDlg::OnDestroy()
{
    if (m_table.GetKind() == kViewRecallTicks) LeaveRecall();
    m_nShownKind = -1;
    CModelessDialog::OnDestroy();
}
