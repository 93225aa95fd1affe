// The movement analysis: counting the hits, the leading blocks, the kind filter, sorting, the
// lists' texts, copying and the layout.
#include "alerts/ui/RadarAnaDlg.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "alerts/RadarArray.h"
#include "alerts/ui/RadarHitText.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "res/RadarRes.h"
#include "settings/OptionSlots.h"

// The two copy commands differ: the button copies the statistics and blocks, the menu command the
// hits. One text handler serves the range of list ids and tells the lists apart by id.
BEGIN_MESSAGE_MAP(CRadarAnaDlg, CModelessDialog)
    ON_NOTIFY_RANGE(LVN_GETDISPINFO, IDC_RADAR_ANA_STATS, IDC_RADAR_ANA_HITS, OnGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_RADAR_ANA_STATS, OnStatColumnClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_RADAR_ANA_HITS, OnHitColumnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_RADAR_ANA_STATS, OnStatDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_RADAR_ANA_HITS, OnHitDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_RADAR_ANA_BLOCKS, OnBlockDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_RADAR_ANA_HITS, OnHitRClick)
    ON_BN_CLICKED(IDC_RADAR_ANA_REFRESH, Refresh)
    ON_BN_CLICKED(IDC_RADAR_ANA_COPY, OnCopy)
    ON_COMMAND(ID_RADAR_COPY, OnCopyHits)
    ON_CBN_SELCHANGE(IDC_RADAR_ANA_KIND, ApplyKindFilter)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The function-local static is created on first use, so it does not depend on the start-up order
// of other globals.
std::unique_ptr<CRadarAnaDlg>& TheInstance()
{
    static std::unique_ptr<CRadarAnaDlg> instance;
    return instance;
}

float RiseOf(const StkHandle& stk)
{
    return stk->GetReport().fChangeRate;
}

void OpenChart(const StkHandle& stk)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    openers->OpenChartWindow(request);
}

// The buffer belongs to the list control. Longer texts are cut to cchTextMax - 1 bytes plus the
// terminator, and the "%s" keeps a percent sign in a name from being read as a format.
void CopyCellText(NMHDR* pNMHDR, const std::string& text)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

}  // namespace

// The market list's set is the starting choice; SetRadarSet can replace it, which takes effect in
// the lists at the next Refresh.
CRadarAnaDlg::CRadarAnaDlg(CWnd* pParent)
    : CModelessDialog(IDD_RADAR_ANA, 0, pParent),
      m_pSet(CProgramObject<CRadarArray, CRadarArray::kMarketList>::Get())
{
}

// The parent counts only in the call that makes the object; later calls return the same object
// whatever they pass.
CRadarAnaDlg& CRadarAnaDlg::Instance(CWnd* pParent)
{
    std::unique_ptr<CRadarAnaDlg>& dlg = TheInstance();
    if (!dlg) dlg = std::make_unique<CRadarAnaDlg>(pParent);
    return *dlg;
}

void CRadarAnaDlg::ReleaseInstance()
{
    std::unique_ptr<CRadarAnaDlg>& dlg = TheInstance();
    // The window goes first, while the object is still whole, because OnDestroy works on its
    // vectors.
    if (dlg) dlg->DestroyModeless();
    dlg.reset();
}

void CRadarAnaDlg::Open()
{
    // A window that already exists is only shown again, with the results it has. A new one
    // computes them in OnInitDialog; if it can't be made, nothing is shown.
    if (!::IsWindow(GetSafeHwnd()) && !CreateModeless(TRUE)) return;
    ShowWindow(SW_RESTORE);
}

void CRadarAnaDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RADAR_ANA_STATS, m_statList);
    DDX_Control(pDX, IDC_RADAR_ANA_BLOCKS, m_blockList);
    DDX_Control(pDX, IDC_RADAR_ANA_HITS, m_hitList);
}

BOOL CRadarAnaDlg::OnInitDialog()
{
    // The base call comes first because it runs the data exchange that attaches the three list
    // members used below.
    CModelessDialog::OnInitDialog();
    for (CListCtrl* list : {&m_statList, &m_blockList, &m_hitList})
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InsertColumns();
    if (auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_RADAR_ANA_KIND))) {
        // The order of the entries matters: ApplyKindFilter takes entry 0 as all kinds and entry k
        // + 1 as kind k. The selection is set before Refresh, which reads it.
        kinds->AddString("所有類型");
        for (int k = 0; k < kRadarKinds; ++k) kinds->AddString(GetRadarKindInfo(k).pszName);
        kinds->SetCurSel(0);
    }
    Refresh();
    return TRUE;
}

void CRadarAnaDlg::InsertColumns()
{
    CRect client;
    m_statList.GetClientRect(&client);
    // One unit is a nineteenth of the statistics list's width and also sizes the block list's name
    // column. At 760 pixels w is 40, so the name columns get 67 and 120.
    const int w = client.Width() / 19;
    m_statList.InsertColumn(0, "名稱", LVCFMT_LEFT, 2 * w - 13);
    m_statList.InsertColumn(1, "總數", LVCFMT_RIGHT, w);
    for (int k = 0; k < kRadarKinds; ++k) m_statList.InsertColumn(2 + k, GetRadarKindInfo(k).pszShortName, LVCFMT_RIGHT, w);
    m_blockList.GetClientRect(&client);
    m_blockList.InsertColumn(0, "板塊名稱", LVCFMT_LEFT, 3 * w);
    m_blockList.InsertColumn(1, "板塊中漲幅前列品種", LVCFMT_LEFT, client.Width() - 3 * w - 18);
    m_hitList.GetClientRect(&client);
    const int v = (client.Width() - 17) / 4;
    const char* const headings[] = {"品種名稱", "時間|代碼", "異動情況", "數值"};
    for (int c = 0; c < 4; ++c) m_hitList.InsertColumn(c, headings[c], c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, v);
}

// The results are computed with or without a window; only the list updates need one. Since all
// three results are rebuilt, an order chosen by a column click is lost.
void CRadarAnaDlg::Refresh()
{
    CountHits();
    FindLeadingBlocks();
    if (::IsWindow(GetSafeHwnd())) {
        // The lists are told only how many rows there are. The texts are fetched through
        // OnGetDispInfo, so an unchanged count still needs the repaint that follows.
        m_statList.SetItemCountEx(static_cast<int>(m_stats.size()));
        m_statList.Invalidate();
        m_blockList.SetItemCountEx(static_cast<int>(m_hotBlocks.size()));
        m_blockList.Invalidate();
    }
    ApplyKindFilter();
}

// One entry a security, kept in the order of the securities' identity while it is built.
void CRadarAnaDlg::CountHits()
{
    m_stats.clear();
    for (int i = 0; m_pSet && i < m_pSet->GetSize(); ++i) {
        const CRadarItem* hit = m_pSet->GetHit(i);
        // A kind outside the table would index past the counts array, so such a hit is left out,
        // as is one without a security.
        if (!hit || !hit->m_pStk || hit->m_nKind < 0 || hit->m_nKind >= kRadarKinds) continue;
        // The binary search needs the vector ordered by the security's address, which holds
        // because it was emptied above and each insertion goes to the place found. Hits A, B, A of
        // kinds 0, 2, 0 give A a total of 2 with counts[0] = 2, and B a total of 1 with counts[2]
        // = 1.
        auto at = std::lower_bound(m_stats.begin(), m_stats.end(), hit->m_pStk.get(),
                                   [](const tagRADAR_STAT& s, const CStk* stk) { return s.stk.get() < stk; });
        if (at == m_stats.end() || at->stk != hit->m_pStk) at = m_stats.insert(at, tagRADAR_STAT{hit->m_pStk, 0, {}});
        ++at->nTotal;
        ++at->counts[static_cast<size_t>(hit->m_nKind)];
    }
}

void CRadarAnaDlg::FindLeadingBlocks()
{
    m_hotBlocks.clear();
    const CStkData* store = GetStkData();
    if (!store) return;
    m_ranked.clear();
    FilterQuotedStks(m_ranked, store->GetAllStks());
    // Securities with a last price come before those without, then the larger rise comes first.
    // Two without a price compare as equal, which keeps the ordering consistent for the sort.
    std::stable_sort(m_ranked.begin(), m_ranked.end(), [](const StkHandle& a, const StkHandle& b) {
        const bool ta = a->GetReport().fLast > 0;
        const bool tb = b->GetReport().fLast > 0;
        if (ta != tb) return ta;
        return ta && RiseOf(a) > RiseOf(b);
    });
    // The option limits how many risers are looked at. A negative value is raised to 0 before the
    // cast, which would otherwise turn it into a huge count.
    const size_t n = std::min(m_ranked.size(), static_cast<size_t>(std::max(GetOptionInt(EOption::LeadingRisers), 0)));
    const int firstCategory = store->GetFirstCategoryTypeIndex();
    // The sort lets the loop stop at the first security without a price or without a rise, as none
    // after it can qualify. With an option of 50 but 12 risers, 12 are used.
    for (size_t i = 0; i < n && m_ranked[i]->GetReport().fLast > 0 && RiseOf(m_ranked[i]) > 0; ++i) {
        // Block types before the first category type are passed over.
        for (int t = firstCategory; t < store->GetTypeCount(); ++t) {
            const CStkType* type = store->GetType(t);
            for (int b = 0; type && b < type->GetBlockCount(); ++b) {
                CStkBlock* block = type->GetBlock(b);
                if (block->FindStk(m_ranked[i]) < 0) continue;
                // A block gets its entry with its first riser and is found again by its address
                // for later ones. As the risers come in falling order, the names are listed from
                // the strongest down.
                auto entry = std::find_if(m_hotBlocks.begin(), m_hotBlocks.end(),
                                          [block](const tagHOT_STKBLK& h) { return h.pBlock == block; });
                if (entry == m_hotBlocks.end()) entry = m_hotBlocks.insert(m_hotBlocks.end(), tagHOT_STKBLK{block, 0, {}});
                ++entry->nCount;
                // Names stop at kNamesShown while the count goes on: the 14th riser adds its name,
                // the 15th adds the dots, and the 16th changes only nCount.
                if (entry->nCount <= kNamesShown)
                    entry->strNames += m_ranked[i]->GetName() + ",";
                else if (entry->nCount == kNamesShown + 1)
                    entry->strNames += "...";
            }
        }
    }
    if (m_hotBlocks.size() <= 1) return;
    std::stable_sort(m_hotBlocks.begin(), m_hotBlocks.end(),
                     [](const tagHOT_STKBLK& a, const tagHOT_STKBLK& b) {
                         // Equal counts by name, so that every run lists them alike.
                         return a.nCount != b.nCount ? a.nCount > b.nCount : a.pBlock->GetName() < b.pBlock->GetName();
                     });
    std::erase_if(m_hotBlocks, [](const tagHOT_STKBLK& h) { return h.nCount < 2; });
}

void CRadarAnaDlg::ApplyKindFilter()
{
    m_hits.clear();
    const auto* kinds = ::IsWindow(GetSafeHwnd()) ? static_cast<CComboBox*>(GetDlgItem(IDC_RADAR_ANA_KIND)) : nullptr;
    // Without a window or combo box the choice counts as all kinds, and so does the -1 the box
    // returns when nothing is selected. Selection 3 keeps the hits of kind 2.
    const int selection = kinds ? kinds->GetCurSel() : 0;
    for (int i = 0; m_pSet && i < m_pSet->GetSize(); ++i) {
        const CRadarItem* hit = m_pSet->GetHit(i);
        // Only pointers are collected, in the set's order; the hits themselves stay with the set.
        if (hit && (selection <= 0 || hit->m_nKind == selection - 1)) m_hits.push_back(hit);
    }
    if (!::IsWindow(GetSafeHwnd())) return;
    m_hitList.SetItemCountEx(static_cast<int>(m_hits.size()));
    m_hitList.Invalidate();
}

void CRadarAnaDlg::SortStatistics(int nColumn)
{
    if (m_stats.size() < 2) return;
    // Column 1 is the total, and column 2 + k is the count of kind k. The lambda must not be
    // called for other columns, which the range test in the comparison sees to.
    const auto count = [nColumn](const tagRADAR_STAT& s) {
        return nColumn == 1 ? s.nTotal : s.counts[static_cast<size_t>(nColumn - 2)];
    };
    std::sort(m_stats.begin(), m_stats.end(), [&](const tagRADAR_STAT& a, const tagRADAR_STAT& b) {
        // Larger counts come first. Equal counts, and a click on the name column, fall through to
        // the label in rising order.
        if (nColumn >= 1 && nColumn < 2 + kRadarKinds && count(a) != count(b)) return count(a) > count(b);
        return a.stk->GetStkLabelString() < b.stk->GetStkLabelString();
    });
    if (::IsWindow(GetSafeHwnd())) m_statList.Invalidate();
}

void CRadarAnaDlg::SortHits(int nColumn)
{
    // Security, time and kind sort upwards, the value downwards. Column 0 compares addresses, so
    // it brings a security's hits together but gives no alphabetical order.
    const auto less = [nColumn](const CRadarItem* a, const CRadarItem* b) {
        switch (nColumn) {
        case 0: return a->m_pStk.get() < b->m_pStk.get();
        case 1: return a->m_tTime < b->m_tTime;
        case 2: return a->m_nKind < b->m_nKind;
        default: return a->m_fValue > b->m_fValue;
        }
    };
    // The stable sort keeps the former order among equals: sorting by time and then by kind leaves
    // each kind's hits in time order.
    std::stable_sort(m_hits.begin(), m_hits.end(), less);
    if (::IsWindow(GetSafeHwnd())) m_hitList.Invalidate();
}

// ---- texts

std::string CRadarAnaDlg::StatText(int nRow, int nCol) const
{
    // A row outside the results gives an empty text, so a request that comes after the vector was
    // emptied does no harm.
    if (nRow < 0 || nRow >= static_cast<int>(m_stats.size())) return {};
    const tagRADAR_STAT& s = m_stats[static_cast<size_t>(nRow)];
    if (nCol == 0) return s.stk->GetName();
    if (nCol == 1) return FormatStdString("%d", s.nTotal);
    return nCol - 2 < kRadarKinds ? FormatStdString("%d", s.counts[static_cast<size_t>(nCol - 2)]) : std::string();
}

std::string CRadarAnaDlg::BlockText(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= static_cast<int>(m_hotBlocks.size())) return {};
    const tagHOT_STKBLK& h = m_hotBlocks[static_cast<size_t>(nRow)];
    if (nCol == 1) return h.strNames;
    // The figures are the leading risers found in the block and the block's size: 3 of 40 members
    // reads "name(3/40)".
    return FormatStdString("%s(%d/%d)", h.pBlock->GetName().c_str(), h.nCount, static_cast<int>(h.pBlock->GetStks().size()));
}

std::string CRadarAnaDlg::HitText(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= static_cast<int>(m_hits.size()) || !m_hits[static_cast<size_t>(nRow)]->m_pStk) return {};
    const CRadarItem& hit = *m_hits[static_cast<size_t>(nRow)];
    switch (nCol) {
    case 0: return hit.m_pStk->GetName();
    // The set's rule decides whether the column shows the code or the time, read afresh at each
    // request.
    case 1: return m_pSet && m_pSet->GetRules().bShowStkLabel ? hit.m_pStk->GetCode() : RadarTimeText(hit.m_tTime);
    case 2: return GetRadarKindInfo(hit.m_nKind).pszName;
    default: return RadarValueText(hit.m_nKind, hit.m_fValue);
    }
}

void CRadarAnaDlg::OnGetDispInfo(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The row and column numbers are positions in the result vectors, so sorting a vector and
    // repainting is enough to reorder the list.
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    switch (nID) {
    case IDC_RADAR_ANA_STATS: CopyCellText(pNMHDR, StatText(item.iItem, item.iSubItem)); return;
    case IDC_RADAR_ANA_BLOCKS: CopyCellText(pNMHDR, BlockText(item.iItem, item.iSubItem)); return;
    default: CopyCellText(pNMHDR, HitText(item.iItem, item.iSubItem)); return;
    }
}

std::string CRadarAnaDlg::StatisticsCopyText() const
{
    if (m_stats.empty() && m_hotBlocks.empty()) return {};
    return ListCtrlToText(&m_statList) + "\r\n" + ListCtrlToText(&m_blockList);
}

std::string CRadarAnaDlg::HitsCopyText() const
{
    return m_hits.empty() ? std::string() : ListCtrlToText(&m_hitList) + "\r\n";
}

void CRadarAnaDlg::OnCopy()
{
    if (const std::string text = StatisticsCopyText(); !text.empty()) CopyTextToClipboard(text);
}

void CRadarAnaDlg::OnCopyHits()
{
    if (const std::string text = HitsCopyText(); !text.empty()) CopyTextToClipboard(text);
}

// ---- clicks

void CRadarAnaDlg::OnStatColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    SortStatistics(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
}

void CRadarAnaDlg::OnHitColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    SortHits(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
}

void CRadarAnaDlg::OnStatDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    // A double click below the last row reports row -1, which the range test turns away.
    if (row >= 0 && row < static_cast<int>(m_stats.size())) OpenChart(m_stats[static_cast<size_t>(row)].stk);
}

void CRadarAnaDlg::OnHitDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    if (row >= 0 && row < static_cast<int>(m_hits.size())) OpenChart(m_hits[static_cast<size_t>(row)]->m_pStk);
}

void CRadarAnaDlg::OnBlockDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The block is taken from the selected row, not from the notification.
    const int row = m_blockList.GetNextItem(-1, LVNI_SELECTED);
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (row < 0 || row >= static_cast<int>(m_hotBlocks.size()) || !openers) return;
    if (CView* view = openers->FindQuoteListView())
        view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(m_hotBlocks[static_cast<size_t>(row)].pBlock));
    openers->ActivateQuoteList();
}

void CRadarAnaDlg::OnHitRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_RADAR_ANA_MENU)) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The menu's owner is this dialog, so its copy command arrives at OnCopyHits through the
    // message map.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

// ---- layout

void CRadarAnaDlg::Stretch(CListCtrl& list, bool right, bool bottom, int cx, int cy)
{
    CRect rect;
    list.GetWindowRect(&rect);
    // MoveWindow expects the parent's client coordinates, while GetWindowRect gives screen
    // coordinates. The left and top edges stay where they are; only the chosen edges follow, one
    // pixel short of the client's border.
    ScreenToClient(&rect);
    if (right) rect.right = cx - 1;
    if (bottom) rect.bottom = cy - 1;
    list.MoveWindow(&rect);
}

void CRadarAnaDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // Size messages can arrive while the dialog is being made, before the lists are attached.
    if (!m_statList.GetSafeHwnd()) return;
    // The statistics grow to the right, the blocks to the right and downwards, and the hits
    // downwards only.
    Stretch(m_statList, true, false, cx, cy);
    Stretch(m_blockList, true, true, cx, cy);
    Stretch(m_hitList, false, true, cx, cy);
}

void CRadarAnaDlg::OnDestroy()
{
    // The object lives on after its window, so the results are dropped here, among them the bare
    // pointers to hits and blocks. The next opening computes them again.
    m_stats.clear();
    m_hotBlocks.clear();
    m_hits.clear();
    CModelessDialog::OnDestroy();
}
