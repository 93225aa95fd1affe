/*
 * Shows one index definition of m_ana per tab and the computed figures of its constituents in the
 * list. ShowCurrent is the centre: it makes the selected tab the current definition, computes it,
 * shows the summary lines, sorts the rows and sets the row count. The list then fetches its texts
 * through CellText, by row number in the same sorted rows. Tabs and definitions share one
 * numbering, so adding and removing must change both. The update button, the tabs, the timer and
 * the menu commands that edit definitions all end in ShowCurrent.
 */
#include "analysis/market/dialogs/IndexAnaDlg.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "analysis/market/dialogs/BlockLinkDlg.h"
#include "analysis/market/dialogs/IndexAnaDefDlg.h"
#include "app/WindowOpeners.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/IndexAnaRes.h"

BEGIN_MESSAGE_MAP(CIndexAnaDlg, CModelessDialog)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_INDEX_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_INDEX_AUTO, OnAutoClick)
    ON_EN_KILLFOCUS(IDC_INDEX_INTERVAL, OnIntervalKillFocus)
    ON_CBN_SELCHANGE(IDC_INDEX_WEIGHT, OnWeightChange)
    ON_NOTIFY(TCN_SELCHANGE, IDC_INDEX_TABS, OnTabChange)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_INDEX_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_INDEX_LIST, OnDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_INDEX_LIST, OnRClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_INDEX_LIST, OnColumnClick)
    ON_COMMAND(ID_INDEX_ADD, OnAdd)
    ON_COMMAND(ID_INDEX_CHANGE, OnChange)
    ON_COMMAND(ID_INDEX_REMOVE, OnRemove)
    ON_COMMAND(ID_BLOCK_LINKS, OnBlockLinks)
    ON_COMMAND(ID_INDEX_COPY, OnCopy)
END_MESSAGE_MAP()

namespace {

// The extras add up to -15. A client width of 906 gives a common width of 100 and 885 pixels in
// all, which leaves room for a vertical scroll bar.
struct tagCOLUMN {
    const char* title;
    int format;
    int extra;  // added to the common width
};
constexpr tagCOLUMN kColumnDefs[CIndexAnaDlg::kColumns] = {
    {"股票名稱", LVCFMT_LEFT, 5},  {"貢獻值", LVCFMT_RIGHT, 0},   {"漲幅", LVCFMT_RIGHT, -10},
    {"量比", LVCFMT_RIGHT, -15},   {"權重", LVCFMT_RIGHT, 0},     {"比重(%)", LVCFMT_RIGHT, 0},
    {"每元貢點", LVCFMT_RIGHT, 0}, {"每點等元", LVCFMT_RIGHT, 0}, {"投資股數", LVCFMT_RIGHT, 5},
};
// The position in this list is the definition's mode: ShowCurrent selects by nMode and
// OnWeightChange passes the selection to SetMode. Reordering the texts would change the meaning of
// stored modes.
constexpr const char* kWeightings[] = {"流通張數", "流通股", "等權重"};

// The sort values of the run: the sort column (-1 none), the last sorted column, and the state
// (0 none, 1 descending, 2 ascending).
struct tagSORT_STATE {
    int nColumn = -1;
    int nLastColumn = 0;
    int nState = 0;
};
// Lives outside the dialog, so the sort survives closing the window until ResetSort() clears it.
tagSORT_STATE& SortState()
{
    static tagSORT_STATE state;
    return state;
}

std::unique_ptr<CIndexAnaDlg>& Instance()
{
    static std::unique_ptr<CIndexAnaDlg> instance;
    return instance;
}

// Zero and negative values count as no figure; such cells stay blank.
bool Positive(float value) { return value > FLT_MIN; }

float SortValue(const tagINDEXANA_STK& row, int column)
{
    switch (column) {
    case CIndexAnaDlg::kColContribution: return row.fContribution;
    case CIndexAnaDlg::kColChange: return row.pStk->GetReport().fChangeRate;
    case CIndexAnaDlg::kColVolumeRatio: return row.pStk->GetReport().fVolumeRatio;
    case CIndexAnaDlg::kColWeight: return row.fWeight;
    case CIndexAnaDlg::kColShare: return row.fShare;
    case CIndexAnaDlg::kColPointsPerUnit: return row.fPointsPerUnit;
    case CIndexAnaDlg::kColUnitsPerPoint: return row.fUnitsPerPoint;
    // Reached for the invested shares. The name column does not get here, because SortRows handles
    // it before comparing values.
    default: return row.fInvestShares;
    }
}

// "%.3f" and the like of a value shown only when positive.
std::string PositiveText(const char* format, float value)
{
    return Positive(value) ? FormatStdString(format, static_cast<double>(value)) : std::string();
}

}  // namespace

CIndexAnaDlg::CIndexAnaDlg(CWnd* pParent) : CModelessDialog(IDD_INDEX_ANA, 0, pParent) {}

CIndexAnaDlg* CIndexAnaDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CIndexAnaDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CIndexAnaDlg>(pParent);
    // A failed creation returns null but keeps the object, so a later Open can try again.
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CIndexAnaDlg* CIndexAnaDlg::GetInstance()
{
    return Instance().get();
}

void CIndexAnaDlg::ReleaseInstance()
{
    // Destroying the window runs OnDestroy, which saves m_ana, so this has to happen while the
    // object still exists.
    if (Instance()) Instance()->DestroyModeless();
    Instance().reset();
}

void CIndexAnaDlg::ResetSort()
{
    SortState() = {};
}

void CIndexAnaDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INDEX_LIST, m_list);
    DDX_Control(pDX, IDC_INDEX_TABS, m_tabs);
    DDX_Control(pDX, IDC_INDEX_WEIGHT, m_weight);
    // The controls are exchanged with copies, because a number is stored before its range check
    // can refuse it. The settings are written only when every check has passed.
    int autoUpdate = m_ana.m_bAutoUpdate;
    int interval = m_ana.m_nInterval;
    int invest = m_ana.m_nInvest;
    DDX_Check(pDX, IDC_INDEX_AUTO, autoUpdate);
    DDX_Text(pDX, IDC_INDEX_INTERVAL, interval);
    DDV_MinMaxInt(pDX, interval, CIndexAna::kMinInterval, CIndexAna::kMaxInterval);
    DDX_Text(pDX, IDC_INDEX_INVEST, invest);
    DDV_MinMaxInt(pDX, invest, CIndexAna::kMinInvest, CIndexAna::kMaxInvest);
    // A refused value changes no setting.
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    m_ana.m_bAutoUpdate = autoUpdate == BST_CHECKED ? 1 : 0;
    m_ana.m_nInterval = interval;
    m_ana.m_nInvest = invest;
}

BOOL CIndexAnaDlg::OnInitDialog()
{
    // Loaded before the base call, whose data exchange fills the boxes from these settings.
    m_ana.Load();
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_INDEX_ANA), TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InsertColumns();
    m_tabs.DeleteAllItems();
    for (int i = 0; i < m_ana.GetCount(); ++i) m_tabs.InsertItem(i, TabTitle(i).c_str());
    if (m_ana.GetCount() > 0) m_tabs.SetCurSel(0);
    m_weight.ResetContent();
    for (const char* text : kWeightings) m_weight.AddString(text);
    // No tab has been shown yet, so ShowCurrent treats the first one as a change of tab.
    m_nShownTab = -1;
    ShowCurrent();
    // Remembers the text as shown, so that leaving the interval box without an edit does nothing.
    GetDlgItemText(IDC_INDEX_INTERVAL, m_strInterval);
    return TRUE;
}

void CIndexAnaDlg::InsertColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    const int w = (client.Width() - 6) / 9;
    for (int c = 0; c < kColumns; ++c)
        m_list.InsertColumn(c, kColumnDefs[c].title, kColumnDefs[c].format, w + kColumnDefs[c].extra);
}

std::string CIndexAnaDlg::TabTitle(int index) const
{
    const StkHandle& stk = m_ana.GetDefine(index).pIndex;
    return stk ? stk->GetName() : std::string();
}

void CIndexAnaDlg::ShowCurrent()
{
    const int tab = m_tabs.GetCurSel();
    // A change of tab keeps the sort column but returns to descending: a list sorted ascending by
    // column 2 shows the next tab descending by column 2. Clearing nLastColumn makes the next
    // click on that column start its cycle anew.
    if (tab != m_nShownTab) {
        SortState().nLastColumn = 0;
        SortState().nState = 1;
        m_nShownTab = tab;
    }
    m_ana.SetCurrent(tab);
    if (tab < 0 || tab >= m_ana.GetCount() || !m_ana.GetDefine(tab).pIndex) {
        // With no usable definition the current one is dropped too, so that the list and the other
        // handlers do not work on rows of an earlier tab.
        m_ana.SetCurrent(-1);
        m_list.SetItemCount(0);
        m_list.Invalidate();
        return;
    }
    m_weight.SetCurSel(m_ana.GetDefine(tab).nMode);
    // The order matters: sorting compares the values computed here, and the row count is read from
    // the finished rows.
    m_ana.Compute();
    ShowLines();
    SortRows();
    m_list.SetItemCount(static_cast<int>(m_ana.GetCurrentRows()->size()));
    m_list.Invalidate();
}

void CIndexAnaDlg::ShowLines()
{
    SetDlgItemText(IDC_INDEX_HEAD_LINE, m_ana.GetHeadLine().c_str());
    SetDlgItemText(IDC_INDEX_TOTALS_LINE, m_ana.GetTotalsLine().c_str());
}

void CIndexAnaDlg::SortRows()
{
    IndexAnaRows* rows = m_ana.GetCurrentRows();
    const tagSORT_STATE& sort = SortState();
    // Before any header click nColumn is -1 and the rows stay in the order Compute left them.
    if (!rows || rows->size() < 2 || sort.nColumn < 0) return;
    const int column = sort.nColumn;
    // The name column does not sort by name: it brings back the original order through nPos.
    if (column == kColName || sort.nState == 0) {
        std::stable_sort(rows->begin(), rows->end(), [](const auto& a, const auto& b) { return a.nPos < b.nPos; });
        return;
    }
    if (sort.nState == 1) {
        std::stable_sort(rows->begin(), rows->end(),
                         [column](const auto& a, const auto& b) { return SortValue(a, column) > SortValue(b, column); });
        return;
    }
    // Ascending; the per-point columns put rows without a figure last.
    const bool emptyLast = column == kColPointsPerUnit || column == kColUnitsPerPoint;
    std::stable_sort(rows->begin(), rows->end(), [column, emptyLast](const auto& a, const auto& b) {
        const float va = SortValue(a, column), vb = SortValue(b, column);
        // Rows without a figure are separated before values are compared: 0.5, 0, 0.2 becomes 0.2,
        // 0.5, 0. Descending order needs no such rule, since these rows fall to the end by value.
        if (emptyLast && Positive(va) != Positive(vb)) return Positive(va);
        return va < vb;
    });
}

void CIndexAnaDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    tagSORT_STATE& sort = SortState();
    sort.nColumn = column;
    if (column == kColName && sort.nLastColumn == kColName) return;
    if (column != sort.nLastColumn) {
        sort.nLastColumn = column;
        sort.nState = 0;
    }
    // Clicks on one value column run through a cycle: the first gives 1, descending, the second 2,
    // ascending, and the third 0, which is replaced by the name column and so by the original
    // order. A fourth click finds another last column and starts again at descending.
    sort.nState = (sort.nState + 1) % 3;
    if (sort.nState == 0) sort = {kColName, kColName, 1};
    SortRows();
    m_list.Invalidate();
}

std::string CIndexAnaDlg::CellText(int row, int column)
{
    const IndexAnaRows* rows = m_ana.GetCurrentRows();
    // The list can ask for a cell when there is no current definition or the rows have become
    // fewer; it then gets an empty text.
    if (!rows || row < 0 || row >= static_cast<int>(rows->size())) return {};
    const tagINDEXANA_STK& r = (*rows)[static_cast<size_t>(row)];
    switch (column) {
    case kColName: return r.pStk->GetName();
    case kColContribution: return FormatStdString("%.4f", static_cast<double>(r.fContribution));
    // The two quote cells use the security's own formatting, while SortValue reads the matching
    // numbers from its report, so sorting does not depend on the text.
    case kColChange: return r.pStk->FormatField(14);
    case kColVolumeRatio: return r.pStk->FormatField(17);
    case kColWeight: return FormatStdString("%.0f", static_cast<double>(r.fWeight));
    case kColShare: return FormatStdString("%.2f", static_cast<double>(r.fShare));
    case kColPointsPerUnit: return PositiveText("%.3f", r.fPointsPerUnit);
    case kColUnitsPerPoint: return PositiveText("%.3f", r.fUnitsPerPoint);
    case kColInvestShares: return PositiveText("%.0f", r.fInvestShares);
    default: return {};
    }
}

void CIndexAnaDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // The list owns the buffer; a text longer than cchTextMax - 1 bytes is cut.
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", CellText(item.iItem, item.iSubItem).c_str());
}

void CIndexAnaDlg::OnUpdate()
{
    // The result is not tested: a refused entry leaves the settings as they were, and the figures
    // are computed with those.
    UpdateData(TRUE);
    ShowCurrent();
}

void CIndexAnaDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ShowCurrent();
}

void CIndexAnaDlg::OnWeightChange()
{
    const int mode = m_weight.GetCurSel();
    // GetCurSel gives -1 when nothing is chosen. Without current rows there is no definition whose
    // mode could be set.
    if (mode < 0 || !m_ana.GetCurrentRows()) return;
    m_ana.SetMode(mode);
    m_ana.Compute();
    ShowLines();
    m_list.Invalidate();
}

void CIndexAnaDlg::StartTimer()
{
    // The range is tested again because the interval can also come from Load(), not only from the
    // checked box. An interval of 5 becomes 5000 milliseconds, and setting a timer with the same
    // id replaces the running one.
    if (m_ana.m_bAutoUpdate && m_ana.m_nInterval >= CIndexAna::kMinInterval && m_ana.m_nInterval <= CIndexAna::kMaxInterval)
        SetTimer(kUpdateTimer, static_cast<UINT>(m_ana.m_nInterval) * 1000, nullptr);
}

void CIndexAnaDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kUpdateTimer) {
        CModelessDialog::OnTimer(nIDEvent);
        return;
    }
    // The timer is stopped during the update, so no tick can arrive while a slow computation or a
    // message box holds it up. StartTimer then arms it again, or leaves it off when automatic
    // updating has been switched off, which is how a running timer ends after the box is cleared.
    KillTimer(kUpdateTimer);
    OnUpdate();
    StartTimer();
}

void CIndexAnaDlg::OnAutoClick()
{
    // A refused interval starts nothing.
    if (UpdateData(TRUE)) StartTimer();
}

void CIndexAnaDlg::OnIntervalKillFocus()
{
    std::string text;
    GetDlgItemText(IDC_INDEX_INTERVAL, text);
    if (text == m_strInterval) return;
    if (!UpdateData(TRUE)) return;
    // Stored only after the value was accepted, so a refused text is checked again the next time
    // the box loses the focus.
    m_strInterval = text;
    StartTimer();
}

void CIndexAnaDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    const auto stretch = [&](CWnd& control, int margin) {
        // Sizing messages can arrive before the data exchange has attached the controls.
        if (!control.GetSafeHwnd()) return;
        CRect rect;
        control.GetWindowRect(&rect);
        ScreenToClient(&rect);
        // The left and top edges stay and the far edges follow the window: with cx 600, a left
        // edge at 10 and a margin of 3 the width is 587, ending at 597. The list's larger margin
        // keeps it inside the frame of the tabs.
        control.MoveWindow(rect.left, rect.top, cx - margin - rect.left, cy - margin - rect.top);
    };
    stretch(m_tabs, 1);
    stretch(m_list, 3);
}

void CIndexAnaDlg::OnDestroy()
{
    KillTimer(kUpdateTimer);
    // Saved each time the window is destroyed, not just at the end of the program, because
    // OnInitDialog loads the settings anew for the next window.
    m_ana.Save();
    Default();
}

void CIndexAnaDlg::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    const IndexAnaRows* rows = m_ana.GetCurrentRows();
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()) || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = (*rows)[static_cast<size_t>(row)].pStk;
    openers->OpenChartWindow(request);
}

void CIndexAnaDlg::OnRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_INDEX_ANA_MENU)) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CIndexAnaDlg::OnAdd()
{
    // Tested before the picker opens, so that nobody chooses a definition that could not be added.
    if (m_ana.GetCount() >= CIndexAna::kMaxDefines) {
        AfxMessageBox(FormatStdString(LoadResString(IDS_INDEX_TOO_MANY).c_str(), CIndexAna::kMaxDefines));
        return;
    }
    CIndexAnaDefDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    // The new definition goes after the current one, so the current one is first set to the
    // selected tab.
    m_ana.SetCurrent(m_tabs.GetCurSel());
    if (!m_ana.InsertAfterCurrent(picker.m_pIndex, picker.m_pBlock)) return;
    // For the first definition the strip is emptied, so that its tab gets the same number as the
    // definition.
    if (m_ana.GetCount() == 1) m_tabs.DeleteAllItems();
    const int at = m_ana.GetCurrent();
    m_tabs.InsertItem(at, TabTitle(at).c_str());
    // Selecting a tab from code sends no TCN_SELCHANGE, so ShowCurrent has to be called here.
    m_tabs.SetCurSel(at);
    ShowCurrent();
}

void CIndexAnaDlg::OnChange()
{
    const int current = m_tabs.GetCurSel();
    if (current < 0 || current >= m_ana.GetCount()) return;
    CIndexAnaDefDlg picker(this);
    // The picker starts with the present pair, so one half can be changed alone; cancelling
    // changes nothing.
    picker.m_pIndex = m_ana.GetDefine(current).pIndex;
    picker.m_pBlock = m_ana.GetDefine(current).pBlock;
    if (picker.DoModal() != IDOK) return;
    m_ana.SetCurrent(current);
    m_ana.ReplaceCurrent(picker.m_pIndex, picker.m_pBlock);
    TCITEM item{};
    // Needs a name of its own: item.pszText points into this string until SetItem has returned.
    // The control only reads it, which makes the const_cast acceptable.
    const std::string title = TabTitle(current);
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(title.c_str());
    m_tabs.SetItem(current, &item);
    ShowCurrent();
}

void CIndexAnaDlg::OnRemove()
{
    const int current = m_tabs.GetCurSel();
    if (current < 0 || current >= m_ana.GetCount()) return;
    m_ana.SetCurrent(current);
    m_ana.RemoveCurrent();
    // The tab is removed at the same index as the definition, which keeps the two numberings
    // equal. The new selection follows m_ana; when nothing is left, ShowCurrent empties the list.
    m_tabs.DeleteItem(current);
    if (m_ana.GetCurrent() >= 0) m_tabs.SetCurSel(m_ana.GetCurrent());
    ShowCurrent();
}

StkArray CIndexAnaDlg::SelectedStocks()
{
    StkArray stks;
    const IndexAnaRows* rows = m_ana.GetCurrentRows();
    // Testing rows in the condition ends the loop at once when there is no current definition, and
    // the result is then empty. Stocks come in the order shown, not in the original one.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); rows && row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        if (row < static_cast<int>(rows->size())) stks.push_back((*rows)[static_cast<size_t>(row)].pStk);
    return stks;
}

void CIndexAnaDlg::OnBlockLinks()
{
    const StkArray stks = SelectedStocks();
    if (stks.empty()) {
        AfxMessageBox(LoadResString(IDS_PICK_SOME_STKS));
        return;
    }
    // Opened on the main window rather than on this dialog, with a list of the stocks that does
    // not depend on the rows staying in place.
    CBlockLinkDlg::Open(AfxGetMainWnd(), stks);
}

void CIndexAnaDlg::OnCopy()
{
    // With an empty list the clipboard keeps what it had.
    if (m_list.GetItemCount() > 0) CopyTextToClipboard(ListCtrlToText(&m_list));
}
