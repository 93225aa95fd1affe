/*
 * Keeps two virtual lists, one drawn from the template set and one from m_aRows, around a current
 * template m_pItem. Selecting a template row, or taking a stretch from the range statistics, goes
 * through SetTemplate, which copies the template into the members that ShowFields and ReadFields
 * exchange with the controls. OnCompute makes one set of rows from the range blocks, prepares the
 * working bars and lets the similarity engine fill the rows. The dialog owns m_pItem only while
 * m_bNewItem is set; OnSave hands it to the set. The object outlives its window, so state set
 * without a window waits for OnInitDialog.
 */
#include "analysis/market/dialogs/CloneSearchDlg.h"

#include <algorithm>
#include <cstdio>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "analysis/market/BlockRange.h"
#include "analysis/market/CloneItem.h"
#include "analysis/market/CloneSearch.h"
#include "analysis/market/CloneSimilarity.h"
#include "analysis/market/CorrValue.h"
#include "app/WindowOpeners.h"
#include "chartview/StkChartView.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WinApp.h"
#include "res/CloneSearchRes.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkblksDlg.h"

// Both date pickers report to OnDateChange, which reads the two of them together and so needs no
// test of the sender.
BEGIN_MESSAGE_MAP(CCloneSearchDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_CLONE_SAVE, OnSave)
    ON_BN_CLICKED(IDC_CLONE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_CLONE_CHANGE_RANGE, OnChangeRange)
    ON_BN_CLICKED(IDC_CLONE_COMPUTE, OnCompute)
    ON_BN_CLICKED(IDC_CLONE_ADD_TO_BLOCK, OnAddToBlock)
    ON_BN_CLICKED(IDC_CLONE_COPY, OnCopy)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CLONE_TEMPLATES, OnTemplateGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_CLONE_TEMPLATES, OnTemplateCustomDraw)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CLONE_TEMPLATES, OnTemplateItemChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CLONE_RESULTS, OnResultGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_CLONE_RESULTS, OnResultColumnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_CLONE_RESULTS, OnResultDblClk)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CLONE_START, OnDateChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CLONE_END, OnDateChange)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Block names, each ended by a semicolon, in the form BlocksOfText takes; used while the options
// hold no range.
constexpr const char* kDefaultRange = "上市股票;上櫃股票;";
constexpr COLORREF kSystemTemplateText = RGB(255, 0, 0);
// Pixels of list width that InsertColumns leaves out when it divides the rest among the columns.
constexpr int kListSpare = 20;
constexpr int kSplitAdjusted = 1;
// InsertColumns reads exactly three titles and three formats through plain pointers, so each of
// these arrays needs three entries. Their order must match the sub-item cases of
// OnTemplateGetDispInfo.
constexpr const char* kTemplateColumns[] = {"品種名稱", "形態名稱", "形態描述"};
constexpr int kTemplateFormats[] = {LVCFMT_LEFT, LVCFMT_LEFT, LVCFMT_LEFT};
// The position of a title is also its sort key: OnResultColumnClick casts the clicked column to
// ESortColumn. Reordering these means changing OnResultGetDispInfo and that enum as well.
constexpr const char* kResultColumns[] = {"品種名稱", "價走勢相似度", "量走勢相似度"};
constexpr int kResultFormats[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_RIGHT};
// Shown only for templates that are not system ones.
constexpr int kOwnFields[] = {IDC_CLONE_CODE, IDC_CLONE_NAME, IDC_CLONE_START, IDC_CLONE_END};

// Returns the owning pointer itself by reference, so that Open and TakeRangeTemplate can fill it
// and ReleaseInstance can empty it.
std::unique_ptr<CCloneSearchDlg>& Instance()
{
    static std::unique_ptr<CCloneSearchDlg> instance;
    return instance;
}

void PutText(LVITEM& item, const std::string& text)
{
    // The list may ask for other things than text, and then the buffer must be left alone.
    // snprintf cuts a long name to cchTextMax and still ends it with a zero; the "%s" keeps a
    // percent sign in a name literal.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

std::string SimilarityText(float value)
{
    // A row without a computed value gives an empty cell instead of a number; 0.98764 gives
    // "0.9876".
    if (!HasCorrValue(value))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// What a template made from the range statistics is called until the user names it.
constexpr const char* kNewTemplateName = "新形態";
constexpr const char* kNewTemplateDesc = "形態類別";

SYSTEMTIME DayOf(int year, int month, int day)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    return st;
}

}  // namespace

CCloneSearchDlg::CCloneSearchDlg(CWnd* pOwner) : CModelessDialog(IDD_CLONE_SEARCH, 0, pOwner)
{
    // A reference into the options, not a copy: the default range filled in here becomes the
    // stored setting too.
    std::string& range = g_Options.Other.strCorrStkBlks;
    if (range.empty())
        range = kDefaultRange;
    m_aBlocks = BlocksOfText(range);
}

CCloneSearchDlg::~CCloneSearchDlg()
{
    // A template that was never saved belongs to no set, so nobody else would delete it.
    DropNewTemplate();
}

// When the window cannot be made, the object stays in Instance() with its template and rows, and a
// later call tries again with it.
CCloneSearchDlg* CCloneSearchDlg::Open(CWnd* pOwner)
{
    std::unique_ptr<CCloneSearchDlg>& instance = Instance();
    if (!instance)
        instance = std::make_unique<CCloneSearchDlg>(pOwner);
    if (!instance->CreateModeless(FALSE))
        return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CCloneSearchDlg* CCloneSearchDlg::GetInstance()
{
    return Instance().get();
}

void CCloneSearchDlg::ReleaseInstance()
{
    // The window goes first, because OnDestroy still uses the members: it clears the chart's
    // highlight and drops an unsaved template.
    if (Instance())
        Instance()->DestroyModeless();
    Instance().reset();
}

void CCloneSearchDlg::TakeRangeTemplate(CWnd* pChartView, const StkHandle& stk, const CStkHisData& bars,
                                        time32_t tFirst, time32_t tLast)
{
    // The main frame serves as owner of a newly made dialog and as receiver of the command, so
    // without one nothing is changed.
    CWnd* main = AfxGetMainWnd();
    if (!main)
        return;
    std::unique_ptr<CCloneSearchDlg>& instance = Instance();
    if (!instance)
        instance = std::make_unique<CCloneSearchDlg>(main);
    // An earlier unsaved template and its working bars go before the new one comes in.
    instance->Reset();
    auto item = std::make_unique<CCloneItem>();
    item->m_strName = kNewTemplateName;
    item->m_strDesc = kNewTemplateDesc;
    item->m_tStart = tFirst;
    item->m_tEnd = tLast;
    item->m_spStk = stk;
    item->SetBars(&bars);
    // Ownership passes from the unique_ptr to the dialog here; TRUE sets m_bNewItem, which makes
    // DropNewTemplate responsible for deleting it.
    instance->SetTemplate(item.release(), TRUE);
    instance->SetChartView(dynamic_cast<CStkChartView*>(pChartView));
    // Posted, so the dialog opens after the caller has returned. The command's handler is Open; if
    // that makes the window, OnInitDialog finds the new template already in m_pItem and shows it.
    main->PostMessage(WM_COMMAND, ID_CLONE_SEARCH, 0);
}

CCloneSearch* CCloneSearchDlg::Templates()
{
    return CCloneSearch::Get();
}

void CCloneSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    // Binds the controls to their members. The date calls further down work on these members, so
    // the bindings have to come before them.
    DDX_Control(pDX, IDC_CLONE_TEMPLATES, m_listTemplates);
    DDX_Control(pDX, IDC_CLONE_RESULTS, m_listResults);
    DDX_Control(pDX, IDC_CLONE_START, m_dateStart);
    DDX_Control(pDX, IDC_CLONE_END, m_dateEnd);
    DDX_Control(pDX, IDC_CLONE_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_CLONE_CODE, m_strCode);
    DDX_Text(pDX, IDC_CLONE_NAME, m_strName);
    DDX_Text(pDX, IDC_CLONE_TPL_NAME, m_strTplName);
    DDX_Text(pDX, IDC_CLONE_TPL_DESC, m_strDesc);
    DDX_Text(pDX, IDC_CLONE_PERIOD, m_strPeriod);
    if (!pDX->m_bSaveAndValidate) {
        // Zero means that no date is known, as after SetTemplate(nullptr, 0); the picker then
        // keeps what it shows.
        if (m_tStart > 0)
            m_dateStart.SetTime(static_cast<long long>(m_tStart));
        if (m_tEnd > 0)
            m_dateEnd.SetTime(static_cast<long long>(m_tEnd));
        return;
    }
    long long start = 0, end = 0;
    m_dateStart.GetTime(start);
    m_dateEnd.GetTime(end);
    // The cut to 32 bits loses nothing, since OnInitDialog limits both pickers to dates that fit.
    m_tStart = static_cast<time32_t>(start);
    m_tEnd = static_cast<time32_t>(end);
}

BOOL CCloneSearchDlg::OnInitDialog()
{
    // Has to run first: its data exchange binds the lists and pickers used below.
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_CLONE_SEARCH), TRUE);
    // Bounds that keep time32_t positive and inside its range, which ends on 19 January 2038. In a
    // zone eight hours ahead of UTC, midnight of 2 January 1970 is 86400 - 28800 = 57600, while 1
    // January would be negative and fail the "> 0" tests for a known date.
    const SYSTEMTIME range[2] = {DayOf(1970, 1, 2), DayOf(2038, 1, 1)};
    m_dateStart.SetRange(&range[0], &range[1]);
    m_dateEnd.SetRange(&range[0], &range[1]);
    InsertColumns(m_listTemplates, kTemplateColumns, kTemplateFormats);
    InsertColumns(m_listResults, kResultColumns, kResultFormats);
    const CCloneSearch* templates = Templates();
    m_listTemplates.SetItemCount(templates ? templates->GetSize() : 0);
    // Rows computed before the window was last closed are still in m_aRows and appear again.
    m_listResults.SetItemCount(static_cast<int>(m_aRows.size()));
    ShowRangeText();
    // A template waiting from TakeRangeTemplate takes precedence. Selecting row 0 instead would
    // load a saved template through OnTemplateItemChanged, and SetTemplate would delete the
    // waiting one.
    if (m_bNewItem && m_pItem)
        ShowFields();
    else if (!templates || templates->GetSize() == 0)
        AfxMessageBox(LoadResString(IDS_CLONE_NO_TEMPLATES));
    else
        SelectTemplateRow(0);
    // Selecting row 0 has already set m_pItem by now, because the list sends its item-changed
    // notification during the SetItemState call.
    if (m_pItem)
        HighlightOnChart(m_pItem->m_tStart, m_pItem->m_tEnd);
    return TRUE;
}

void CCloneSearchDlg::InsertColumns(CListCtrl& list, const char* const* titles, const int* formats)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    list.GetClientRect(&client);
    // Equal thirds of what is left after the spare: a client width of 320 gives (320 - 20) / 3 =
    // 100 for each column.
    const int width = (client.Width() - kListSpare) / 3;
    for (int i = 0; i < 3; ++i)
        list.InsertColumn(i, titles[i], formats[i], width);
}

// --- the current template -----------------------------------------------------------------

void CCloneSearchDlg::SetTemplate(CCloneItem* pItem, int bNew)
{
    // Showing the same pointer again must not delete it, so an unsaved template is dropped only
    // when another one, or none, takes its place.
    if (pItem != m_pItem)
        DropNewTemplate();
    m_pItem = pItem;
    // Null is never marked as new, whatever the caller passes.
    m_bNewItem = pItem ? bNew : 0;
    const CStkHisData* bars = pItem ? pItem->GetBars() : nullptr;
    m_tStart = pItem ? pItem->m_tStart : 0;
    m_tEnd = pItem ? pItem->m_tEnd : 0;
    m_strCode = pItem && pItem->m_spStk ? pItem->m_spStk->GetCode() : std::string();
    m_strName = pItem && pItem->m_spStk ? pItem->m_spStk->GetName() : std::string();
    m_strTplName = pItem ? pItem->m_strName : std::string();
    m_strDesc = pItem ? pItem->m_strDesc : std::string();
    m_strPeriod = bars ? GetPeriodKindName(bars->GetKind()) : std::string();
    // Without a window the members just hold the values; the data exchange at the window's
    // creation puts them in the controls.
    if (GetSafeHwnd())
        ShowFields();
}

void CCloneSearchDlg::Reset()
{
    // The working bars are derived from a template, so they go together with it.
    m_pWorkBars.reset();
    DropNewTemplate();
}

// Deletes the current template only while the dialog owns it. One that belongs to the set is left
// alone, and m_pItem goes on pointing to it.
void CCloneSearchDlg::DropNewTemplate()
{
    if (!m_bNewItem)
        return;
    delete m_pItem;
    m_pItem = nullptr;
    m_bNewItem = 0;
}

void CCloneSearchDlg::ShowFields()
{
    // Writes all exchanged fields at once, so text typed but not yet read by ReadFields is
    // replaced by the members' values.
    UpdateData(FALSE);
    // System templates hide the security and date fields; with no template at all the fields stay
    // visible and empty.
    const int show = m_pItem && m_pItem->m_bSystem ? SW_HIDE : SW_SHOW;
    for (const int id : kOwnFields)
        if (CWnd* field = GetDlgItem(id))
            field->ShowWindow(show);
}

void CCloneSearchDlg::ReadFields()
{
    UpdateData(TRUE);
}

void CCloneSearchDlg::ShowRangeText()
{
    // Label and stored option come from the same text, which the constructor turns back into
    // blocks with BlocksOfText. Call this after each change of m_aBlocks, or the change is not
    // remembered.
    const std::string text = BlockRangeText(m_aBlocks);
    g_Options.Other.strCorrStkBlks = text;
    SetDlgItemText(IDC_CLONE_RANGE, text.c_str());
}

void CCloneSearchDlg::SelectTemplateRow(int row)
{
    // More than a visual selection: the state change sends LVN_ITEMCHANGED, and that handler makes
    // the row's template the current one.
    m_listTemplates.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listTemplates.EnsureVisible(row, FALSE);
}

int CCloneSearchDlg::SelectedTemplateRow() const
{
    POSITION pos = m_listTemplates.GetFirstSelectedItemPosition();
    return pos ? m_listTemplates.GetNextSelectedItem(pos) : -1;
}

void CCloneSearchDlg::OnTemplateItemChanged(NMHDR* pNMHDR, LRESULT*)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // The notification comes for focus changes and deselection too. Only the step from unselected
    // to selected counts: focus moving to a row that is not selected loads nothing.
    const bool selected = (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
    CCloneItem* item = selected && Templates() ? Templates()->GetItem(change->iItem) : nullptr;
    if (!item)
        return;
    // The template comes from the set, hence 0 for bNew. An unsaved new template is discarded at
    // this point.
    SetTemplate(item, 0);
    if (!item->m_bSystem) {
        // The chart comes before the highlight, since OpenChart decides which view
        // HighlightOnChart reaches. Without bars there is no period to ask for, and -1 is passed.
        OpenChart(item->m_spStk, item->GetBars() ? item->GetBars()->GetKind() : -1);
        HighlightOnChart(item->m_tStart, item->m_tEnd);
    }
    // The dates shown are the template's own again, so computing uses its stored bars instead of
    // cutting new ones.
    m_bRangeChanged = 0;
}

void CCloneSearchDlg::OnDateChange(NMHDR*, LRESULT*)
{
    ReadFields();
    // Dates picked in the wrong order are exchanged and written back: a start of 10 May with an
    // end of 3 May becomes 3 May to 10 May. BuildWorkBarsFromDates thus gets them ascending.
    if (m_tStart > m_tEnd) {
        std::swap(m_tStart, m_tEnd);
        ShowFields();
    }
    HighlightOnChart(m_tStart, m_tEnd);
    // Only a mark: the bars for the new dates are built when OnSave or OnCompute needs them.
    m_bRangeChanged = 1;
}

// --- the chart of the template or of a row ------------------------------------------------

void CCloneSearchDlg::SetChartView(CStkChartView* pView)
{
    m_hChartView = pView ? pView->GetSafeHwnd() : nullptr;
}

CStkChartView* CCloneSearchDlg::GetChartView() const
{
    // The cast gives null when the handle no longer belongs to a chart view. Callers therefore ask
    // each time and test the result instead of keeping the pointer.
    return m_hChartView ? dynamic_cast<CStkChartView*>(CWnd::FromHandle(m_hChartView)) : nullptr;
}

void CCloneSearchDlg::OpenChart(const StkHandle& stk, int nPeriod)
{
    // With no security or no opener the present chart view stays in use. Once a window has been
    // requested, the view is replaced, by none if the new window is no frame with a chart view.
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers)
        return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = nPeriod;
    auto* frame = dynamic_cast<CFrameWnd*>(openers->OpenChartWindow(request));
    SetChartView(frame ? dynamic_cast<CStkChartView*>(frame->GetActiveView()) : nullptr);
}

void CCloneSearchDlg::HighlightOnChart(time32_t tFrom, time32_t tTo)
{
    if (CStkChartView* view = GetChartView())
        view->HighlightRange(TRUE, tFrom, tTo);
}

// --- template list ------------------------------------------------------------------------

void CCloneSearchDlg::OnTemplateGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // Looked up for each cell, so the list shows the set's current state and needs only
    // SetItemCount and a repaint after changes.
    const CCloneItem* tpl = Templates() ? Templates()->GetItem(item.iItem) : nullptr;
    if (!tpl)
        return;
    switch (item.iSubItem) {
    case 0: PutText(item, tpl->m_spStk ? tpl->m_spStk->GetName() : std::string()); break;
    case 1: PutText(item, tpl->m_strName); break;
    default: PutText(item, tpl->m_strDesc); break;
    }
}

void CCloneSearchDlg::OnTemplateCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The control sends the per-row stages only if the first stage asks for them with
    // CDRF_NOTIFYITEMDRAW.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    // For an item stage dwItemSpec is the row number, which is also the template's index in the
    // set.
    const CCloneItem* tpl = Templates() ? Templates()->GetItem(static_cast<int>(draw->nmcd.dwItemSpec)) : nullptr;
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && tpl && tpl->m_bSystem)
        draw->clrText = kSystemTemplateText;
}

// --- save and remove ----------------------------------------------------------------------

bool CCloneSearchDlg::IsNameTaken(const std::string& name) const
{
    // Answers true for an invalid name as well, so OnSave needs one test. Finding m_pItem itself
    // is no clash: a template may keep its name.
    const CCloneItem* found = Templates() ? Templates()->FindItem(name) : nullptr;
    return !CCloneItem::IsValidName(name) || (found && found != m_pItem);
}

void CCloneSearchDlg::OnSave()
{
    CCloneSearch* templates = Templates();
    if (!m_pItem || !templates) {
        AfxMessageBox(LoadResString(IDS_CLONE_NO_TEMPLATE));
        return;
    }
    // Read before the name test, which compares the typed name with the one the template still
    // has.
    ReadFields();
    // A rename onto another template's name would have two templates write one file.
    if ((m_bNewItem || m_strTplName != m_pItem->m_strName) && IsNameTaken(m_strTplName)) {
        AfxMessageBox(LoadResString(IDS_CLONE_BAD_NAME));
        if (CWnd* name = GetDlgItem(IDC_CLONE_TPL_NAME))
            name->SetFocus();
        return;
    }
    if (m_bNewItem) {
        // From here the set owns the template. With the flag cleared, DropNewTemplate can no
        // longer delete it.
        m_bNewItem = 0;
        templates->InsertAt(0, m_pItem);
        m_listTemplates.SetItemCount(templates->GetSize());
    } else if (m_strTplName != m_pItem->m_strName) {
        // Only a template in the set owns the file of its name.
        templates->DeleteItemFile(m_pItem->m_strName);
    }
    // The old name is lost here, so the file stored under it had to be removed above.
    m_pItem->m_strName = m_strTplName;
    m_pItem->m_strDesc = m_strDesc;
    if (m_bRangeChanged) {
        BuildWorkBarsFromDates();
        m_bRangeChanged = 0;
        // If the picked dates give no bars, the template keeps both its old dates and its old
        // bars, so the two still agree.
        if (m_pWorkBars) {
            m_pItem->m_tStart = m_tStart;
            m_pItem->m_tEnd = m_tEnd;
            m_pItem->SetBars(m_pWorkBars.get());
        }
    }
    m_pItem->Save();
    m_listTemplates.Invalidate();
}

void CCloneSearchDlg::OnRemove()
{
    CCloneSearch* templates = Templates();
    const int row = SelectedTemplateRow();
    CCloneItem* item = templates ? templates->GetItem(row) : nullptr;
    if (!item)
        return;
    // The file goes first, while the name can still be read from the item.
    templates->DeleteItemFile(item->m_strName);
    // Cleared before the deletion, so the current template does not point to a removed one.
    if (item == m_pItem)
        m_pItem = nullptr;
    templates->Delete(item);
    // Deselecting the row first matters when it is row 0: otherwise the row would already count as
    // selected, SelectTemplateRow(0) would change nothing, and the template now in that place
    // would not be loaded.
    m_listTemplates.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_listTemplates.SetItemCount(templates->GetSize());
    if (templates->GetSize() == 0)
        SetTemplate(nullptr, 0);
    else
        SelectTemplateRow(0);
    m_listTemplates.Invalidate();
}

// --- range and computation ----------------------------------------------------------------

void CCloneSearchDlg::OnChangeRange()
{
    CSeleStkblksDlg picker(this);
    picker.SetBlocks(&m_aBlocks);
    if (picker.DoModal() == IDOK)
        ShowRangeText();
}

void CCloneSearchDlg::BuildWorkBarsFromDates()
{
    // Emptied first, so each early return below leaves no bars, which is how callers recognise
    // failure.
    m_pWorkBars.reset();
    // Picked dates always cut day bars, even for a template whose stored bars are of another
    // period; the engine then reports its period from these.
    const std::unique_ptr<CStkHisData> days =
        m_pItem && m_pItem->m_spStk ? m_pItem->m_spStk->GetPeriodData(PERIOD_DAY, 0, kSplitAdjusted) : nullptr;
    if (!days)
        return;
    const int first = days->FindTime(m_tStart, 0, 0);
    const int last = days->FindTime(m_tEnd, 1, 0);
    if (first < 0 || last < 0 || first > last)
        return;
    m_pWorkBars = std::make_unique<CStkHisData>();
    m_pWorkBars->CopyFrom(days.get(), first, last);
}

void CCloneSearchDlg::OnCompute()
{
    if (!m_pItem) {
        AfxMessageBox(LoadResString(IDS_CLONE_NO_TEMPLATE));
        return;
    }
    // The rows are made before any bars are looked at, so the list names the securities of the
    // range even when the template yields nothing to compare.
    m_aRows = CCloneSimilarity::MakeRows(m_aBlocks);
    if (!m_aRows.empty())
        ComputeSimilarity();
    m_listResults.SetItemCount(static_cast<int>(m_aRows.size()));
    m_listResults.Invalidate();
}

void CCloneSearchDlg::ComputeSimilarity()
{
    // Dates changed but not saved are tried out on temporary bars, and the template itself stays
    // as it was. Otherwise the engine works on a copy of the stored bars.
    if (m_bRangeChanged) {
        BuildWorkBarsFromDates();
    } else {
        m_pWorkBars.reset();
        if (m_pItem->GetBars()) {
            m_pWorkBars = std::make_unique<CStkHisData>();
            m_pWorkBars->CopyFrom(m_pItem->GetBars());
        }
    }
    if (!m_pWorkBars || m_pWorkBars->IsEmpty())
        return;
    CCloneSimilarity engine(*m_pWorkBars);
    // Kept for OnResultDblClk, which opens a row's chart in the period that was compared.
    m_nPeriod = engine.GetPeriod();
    // The range is the row count and the step is 1, so one callback per row just fills the bar.
    m_progress.SetRange32(0, static_cast<int>(m_aRows.size()));
    m_progress.SetPos(0);
    m_progress.SetStep(1);
    engine.CompareAll(m_aRows, [this] { m_progress.StepIt(); });
}

// --- result list --------------------------------------------------------------------------

void CCloneSearchDlg::OnResultGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // While OnCompute has replaced m_aRows but not yet called SetItemCount, the list may still
    // hold an older, larger count and ask for a row beyond the end.
    if (item.iItem < 0 || item.iItem >= static_cast<int>(m_aRows.size()))
        return;
    const tagCLONE_VALUE& row = m_aRows[static_cast<size_t>(item.iItem)];
    switch (item.iSubItem) {
    case 0: PutText(item, row.spStk ? row.spStk->GetName() : std::string()); break;
    case 1: PutText(item, SimilarityText(row.fPriceSim)); break;
    default: PutText(item, SimilarityText(row.fVolumeSim)); break;
    }
}

void CCloneSearchDlg::OnResultColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    if (column < CCloneSimilarity::kSortByCode || column > CCloneSimilarity::kSortByVolume)
        return;
    CCloneSimilarity::SortRows(m_aRows, static_cast<CCloneSimilarity::ESortColumn>(column));
    // The list keeps no texts of its own, so after sorting m_aRows a repaint is enough.
    m_listResults.Invalidate();
}

void CCloneSearchDlg::OnResultDblClk(NMHDR*, LRESULT*)
{
    POSITION pos = m_listResults.GetFirstSelectedItemPosition();
    const int index = pos ? m_listResults.GetNextSelectedItem(pos) : -1;
    if (index < 0 || index >= static_cast<int>(m_aRows.size()))
        return;
    // A copy, so the row stays usable whatever happens to m_aRows while the chart opens.
    const tagCLONE_VALUE row = m_aRows[static_cast<size_t>(index)];
    OpenChart(row.spStk, m_nPeriod);
    // A row without a matching stretch has nothing to highlight. The view is forgotten then, so
    // later date changes do not mark that chart.
    if (row.tStart > 0)
        HighlightOnChart(row.tStart, row.tEnd);
    else
        SetChartView(nullptr);
}

void CCloneSearchDlg::OnAddToBlock()
{
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK)
        return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (!block)
        return;
    POSITION pos = m_listResults.GetFirstSelectedItemPosition();
    while (pos) {
        const int index = m_listResults.GetNextSelectedItem(pos);
        if (index >= 0 && index < static_cast<int>(m_aRows.size()) && m_aRows[static_cast<size_t>(index)].spStk)
            block->AddStk(m_aRows[static_cast<size_t>(index)].spStk, true);
    }
    // Saved once after the loop, not once per security.
    block->SaveAndRefresh();
}

void CCloneSearchDlg::OnCopy()
{
    if (!m_aRows.empty())
        CopyTextToClipboard(ListCtrlToText(&m_listResults));
}

void CCloneSearchDlg::OnDestroy()
{
    // The highlight is taken off while the handle is still known; the next line forgets it.
    if (CStkChartView* view = GetChartView())
        view->HighlightRange(FALSE, 0, 0);
    m_hChartView = nullptr;
    m_pWorkBars.reset();
    // A template of the set stays in m_pItem and the results stay in m_aRows; only the unsaved
    // template ends with the window.
    DropNewTemplate();
    Default();
}
