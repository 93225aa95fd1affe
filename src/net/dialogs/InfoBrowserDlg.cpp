// The information browser: its openers, the list, stepping, and the notes it adds, changes and
// removes through the shown store.
#include "net/dialogs/InfoBrowserDlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "BaseObject/Stk.h"
#include "chart/BarTimeText.h"
#include "chartview/StkChartView.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ChildRect.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/InfoMineDialogRes.h"
#include "settings/CustomInfoMineDlg.h"

BEGIN_MESSAGE_MAP(CInfoBrowserDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_INFO_LIST, OnItemChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_INFO_LIST, OnGetDispInfo)
    ON_BN_CLICKED(IDC_INFO_ADD, OnAdd)
    ON_BN_CLICKED(IDC_INFO_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_INFO_CHANGE, OnChange)
    ON_BN_CLICKED(IDC_INFO_PREV, OnPrev)
    ON_BN_CLICKED(IDC_INFO_NEXT, OnNext)
END_MESSAGE_MAP()

namespace {

constexpr int kButtonIds[] = {IDC_INFO_ADD,  IDC_INFO_REMOVE, IDC_INFO_CHANGE, IDC_INFO_NEXT_STOCK,
                              IDC_INFO_PREV, IDC_INFO_NEXT,   IDOK,            IDCANCEL};
// Shown only in the several-securities mode.
constexpr int kSeveralStockIds[] = {IDC_INFO_PROGRESS, IDOK, IDCANCEL, IDC_INFO_NEXT_STOCK};
constexpr int kButtonRoom = 25;  // below the text in the several-securities mode

std::unique_ptr<CInfoBrowserDlg>& Browser()
{
    static std::unique_ptr<CInfoBrowserDlg> browser;
    return browser;
}

}  // namespace

CInfoBrowserDlg::CInfoBrowserDlg(CWnd* pParent) : CModelessDialog(IDD_INFO_BROWSER, 0, pParent) {}

CInfoBrowserDlg::~CInfoBrowserDlg()
{
    DestroyModeless();
    SetStore(nullptr);
}

CInfoBrowserDlg& CInfoBrowserDlg::Instance()
{
    std::unique_ptr<CInfoBrowserDlg>& browser = Browser();
    if (!browser) browser = std::make_unique<CInfoBrowserDlg>(AfxGetMainWnd());
    return *browser;
}

CInfoBrowserDlg* CInfoBrowserDlg::GetInstance()
{
    return Browser().get();
}

void CInfoBrowserDlg::ReleaseInstance()
{
    Browser().reset();
}

// ---- openers

BOOL CInfoBrowserDlg::Open()
{
    if (!GetSafeHwnd() && !CreateModeless(FALSE)) return FALSE;
    ShowWindow(SW_RESTORE);
    return TRUE;
}

void CInfoBrowserDlg::ShowForStock(const StkHandle& stk)
{
    SetStore(nullptr);
    if (!Open()) return;
    m_list.DeleteAllItems();
    SetOwnerView(nullptr);
    m_stk = stk;
    SetupColumns(kSingleStock);
    CInfoMine* pMine = stk ? CInfoMineManage::OpenShared(stk->GetStkLabel()) : nullptr;
    SetStore(pMine);
    CInfoMineManage::ReleaseShared(pMine);
    m_nCurIndex = m_pMine ? m_pMine->GetCount() - 1 : -1;
    FillList();
}

void CInfoBrowserDlg::ShowForView(CWnd& view, const StkHandle& stk, CInfoMine* pMine, int nIndex)
{
    if (!Open()) return;
    SetOwnerView(&view);
    m_stk = stk;
    SetStore(pMine);
    m_nCurIndex = nIndex;
    SetupColumns(kSingleStock);
    FillList();
}

void CInfoBrowserDlg::RefreshForView(CWnd& view, const StkHandle& stk, CInfoMine* pMine)
{
    if (!GetSafeHwnd()) return;
    ShowForView(view, stk, pMine, pMine ? pMine->GetCount() - 1 : -1);
}

void CInfoBrowserDlg::ShowMessage(const StkHandle& stk, CInfoMine* pMine, int nIndex, const std::string& text)
{
    const bool existed = GetSafeHwnd() != nullptr;
    if (!Open()) return;
    SetupColumns(kSingleStock);
    SetOwnerView(nullptr);
    m_stk = stk;
    SetStore(pMine);
    m_nCurIndex = nIndex;
    m_strText = text;
    if (existed)
        m_textCtrl.SetWindowText(text.c_str());
    else
        FillList();
}

void CInfoBrowserDlg::SetStore(CInfoMine* pMine)
{
    // The reference is taken first: the store handed over may be the one held.
    CInfoMine* pOwn = pMine ? CInfoMineManage::OpenShared(pMine->GetLabel()) : nullptr;
    CInfoMineManage::ReleaseShared(m_pMine);
    m_pMine = pOwn;
    m_pCurEntry = nullptr;
}

void CInfoBrowserDlg::SetOwnerView(CWnd* pView)
{
    m_hOwnerView = pView ? pView->GetSafeHwnd() : nullptr;
}

// Held by its window: a view that has gone is no owner any more.
CStkChartView* CInfoBrowserDlg::OwnerView() const
{
    return m_hOwnerView ? dynamic_cast<CStkChartView*>(CWnd::FromHandlePermanent(m_hOwnerView)) : nullptr;
}

void CInfoBrowserDlg::RefreshFromOwner()
{
    if (CStkChartView* view = OwnerView()) SetStore(view->ReloadInfoMines());
}

// ---- window

void CInfoBrowserDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INFO_TEXT, m_textCtrl);
    DDX_Control(pDX, IDC_INFO_PROGRESS, m_progress);
    for (size_t i = 0; i < m_buttons.size(); ++i) DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
    DDX_Control(pDX, IDC_INFO_LIST, m_list);
    DDX_Text(pDX, IDC_INFO_TEXT, m_strText);
}

BOOL CInfoBrowserDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_INFO_BROWSER), TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    FillList();
    return TRUE;
}

void CInfoBrowserDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    Relayout();
}

void CInfoBrowserDlg::OnDestroy()
{
    SetStore(nullptr);
    SetOwnerView(nullptr);
    CModelessDialog::OnDestroy();
}

void CInfoBrowserDlg::Relayout()
{
    if (!m_list.GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    CRect text = ChildRect(*this, IDC_INFO_TEXT);
    text.right = client.Width() - 1;
    text.bottom = client.Height() - (m_nMode > kSingleStock ? kButtonRoom : 1);
    m_textCtrl.MoveWindow(&text);
    CRect list = ChildRect(*this, IDC_INFO_LIST);
    list.right = client.Width() - 1;
    m_list.MoveWindow(&list);
}

void CInfoBrowserDlg::SetupColumns(int nMode)
{
    m_nMode = nMode;
    Relayout();
    for (const int id : kSeveralStockIds)
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(nMode > kSingleStock ? SW_SHOW : SW_HIDE);
    if (!m_list.GetSafeHwnd()) return;
    while (m_list.DeleteColumn(0)) {
    }
    CRect client;
    m_list.GetClientRect(&client);
    const int w = (client.Width() - 20) / 6;
    m_list.InsertColumn(0, "標題", LVCFMT_LEFT, nMode == kSingleStock ? 4 * w : 3 * w);
    m_list.InsertColumn(1, "類型", LVCFMT_LEFT, w - 30);
    m_list.InsertColumn(2, "時間", LVCFMT_LEFT, w + 30);
    if (nMode != kSingleStock) m_list.InsertColumn(3, "股票", LVCFMT_LEFT, w);
}

// ---- list

void CInfoBrowserDlg::FillList()
{
    if (!m_list.GetSafeHwnd()) return;
    const int before = FirstSelected();
    m_list.DeleteAllItems();
    if (!m_pMine) return;
    const int count = m_pMine->GetCount();
    const int columns = m_nMode == kSingleStock ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0,
                          reinterpret_cast<LPARAM>(&m_pMine->GetEntry(i)));
        for (int col = 1; col < columns; ++col) m_list.SetItemText(i, col, LPSTR_TEXTCALLBACK);
    }
    if (m_nCurIndex >= 0 && m_nCurIndex < count) {
        m_list.SetItemState(m_nCurIndex, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EnsureVisible(m_nCurIndex, FALSE);
    }
    const UINT countText = m_nMode == kSingleStock ? IDS_INFO_COUNT : IDS_INFO_FOUND_COUNT;
    SetDlgItemText(IDC_INFO_COUNT, FormatStdString(LoadStringEx(countText).c_str(), count).c_str());
    if (before >= 0) {
        const int first = FirstSelected();
        if (first >= 0) m_list.SetItemState(first, 0, LVIS_SELECTED);
        m_list.SetItemState(before, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_list.SetFocus();
}

std::string CInfoBrowserDlg::CellText(int nRow, int nCol) const
{
    if (!m_pMine || nRow < 0 || nRow >= m_pMine->GetCount()) return {};
    const tagINFOMINE_RECORD& rec = m_pMine->GetEntry(nRow).rec;
    switch (nCol) {
    case 0: return ReadCp950Field(rec.szTitle);
    case 1: return ReadCp950Field(rec.szType);
    case 2: return FormatBarTime(rec.tInfo, "%Y/%m/%d %H:%M");
    case 3: return m_pMine->GetLabel();
    default: return {};
    }
}

void CInfoBrowserDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    if ((info->item.mask & LVIF_TEXT) == 0 || !info->item.pszText || info->item.cchTextMax <= 0) return;
    const std::string text = CellText(info->item.iItem, info->item.iSubItem);
    std::snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", text.c_str());
}

void CInfoBrowserDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    if ((change->uNewState & LVIS_SELECTED) == 0 || !m_pMine) return;
    const int row = FirstSelected();
    if (row < 0 || row >= m_pMine->GetCount()) return;
    m_pCurEntry = &m_pMine->GetEntry(row);
    // A text that cannot be read shows empty: the store has told why.
    m_pMine->ReadText(m_pCurEntry);
    SetDlgItemText(IDC_INFO_TITLE, ReadCp950Field(m_pCurEntry->rec.szTitle).c_str());
    m_strText = m_pMine->GetText();
    UpdateData(FALSE);
}

int CInfoBrowserDlg::FirstSelected() const
{
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CInfoBrowserDlg::SelectRow(int nRow)
{
    m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(nRow, FALSE);
    m_list.SetFocus();
}

void CInfoBrowserDlg::OnPrev()
{
    const int first = FirstSelected();
    const int count = m_list.GetItemCount();
    if (first == 0 || count == 0) return;
    SelectRow(first < 0 ? count - 1 : first - 1);
}

void CInfoBrowserDlg::OnNext()
{
    const int first = FirstSelected();
    const int count = m_list.GetItemCount();
    if (first == count - 1 || count == 0) return;
    SelectRow(first < 0 ? 0 : first + 1);
}

// ---- changes

int CInfoBrowserDlg::CurrentIndex() const
{
    if (!m_pMine || !m_pCurEntry) return -1;
    for (int i = 0; i < m_pMine->GetCount(); ++i)
        if (&m_pMine->GetEntry(i) == m_pCurEntry) return i;
    return -1;
}

// A note whose files cannot be made is not added and not told of; file errors are shown.
bool CInfoBrowserDlg::WriteNewNote(const CUserNote& note)
{
    if (!m_pMine) return true;
    const std::string label = m_stk ? m_stk->GetStkLabel() : m_pMine->GetLabel();
    try {
        m_pMine->AddItem(CInfoMine::NewNote(note.m_tTime, note.m_strTitle, label), note.m_strText);
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
    }
    return true;
}

bool CInfoBrowserDlg::WriteChange(const CUserNote& note)
{
    const int index = CurrentIndex();
    if (index < 0) return true;
    tagINFOMINE_ENTRY changed = *m_pCurEntry;
    changed.rec.nTextOffset = 0;
    changed.rec.nTextLength = static_cast<std::int32_t>(Utf8ToCp950(note.m_strText).size());
    WriteCp950Field(changed.rec.szTitle, note.m_strTitle);
    changed.rec.tInfo = note.m_tTime;
    changed.rec.tEntry = Time32Now();
    try {
        m_pMine->ModifyItem(index, changed, note.m_strText);
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
    }
    return true;
}

void CInfoBrowserDlg::OnAdd()
{
    CCustomInfoMineDlg dlg(this);
    dlg.SetTime(Time32Now());
    dlg.SetStock(m_stk);
    dlg.SetStore([this](const CUserNote& note) { return WriteNewNote(note); });
    if (dlg.DoModal() != IDOK) return;
    RefreshFromOwner();
    FillList();
}

void CInfoBrowserDlg::OnChange()
{
    if (m_list.GetItemCount() == 0 || FirstSelected() < 0 || !m_pCurEntry) return;
    CCustomInfoMineDlg dlg(this);
    dlg.SetTime(m_pCurEntry->rec.tInfo);
    dlg.SetStock(m_stk);
    dlg.SetTitle(ReadCp950Field(m_pCurEntry->rec.szTitle));
    dlg.SetText(m_strText);
    dlg.SetStore([this](const CUserNote& note) { return WriteChange(note); });
    if (dlg.DoModal() != IDOK) return;
    RefreshFromOwner();
    FillList();
}

int CInfoBrowserDlg::RemoveSelected()
{
    int last = -1;
    try {
        for (int row = FirstSelected(); row >= 0 && m_pMine; row = FirstSelected()) {
            m_pMine->DeleteItem(row);
            m_list.DeleteItem(row);
            last = row;
        }
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
    }
    return last;
}

void CInfoBrowserDlg::OnRemove()
{
    if (m_list.GetItemCount() == 0 || FirstSelected() < 0) return;
    if (AfxMessageBox(LoadStringEx(IDS_INFO_REMOVE_ASK), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const int last = RemoveSelected();
    RefreshFromOwner();
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    FillList();
    const int count = m_list.GetItemCount();
    if (count == 0) {
        ShowEmpty();
        return;
    }
    // A removal that failed at once leaves the selection the refill made.
    if (last >= 0) SelectRow(std::min(last, count - 1));
}

void CInfoBrowserDlg::ShowEmpty()
{
    m_pCurEntry = nullptr;
    SetDlgItemText(IDC_INFO_COUNT, "");
    SetDlgItemText(IDC_INFO_TITLE, "");
    m_strText.clear();
    UpdateData(FALSE);
}
