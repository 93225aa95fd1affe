// The strength-tracking window: its lists, the index comparison, the timer and the layout.
#include "alerts/ui/RadarListDlg.h"

#include <algorithm>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "alerts/RadarMini.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/RadarRes.h"
#include "settings/ColorEntries.h"
#include "widgets/ChartLook.h"

BEGIN_MESSAGE_MAP(CRadarListDlg, CModelessDialog)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_RADAR_TRACK_FIRST, IDC_RADAR_TRACK_FIRST + 5, OnDblClk)
END_MESSAGE_MAP()

namespace {

constexpr int kCandidateKind = 5;
constexpr int kRowHeight = 16;
const char* const kTitles[] = {"當日新高", "大筆成交", "當日新低", "領先大盤", "同步大盤", "落後大盤"};

std::unique_ptr<CRadarListDlg>& TheInstance()
{
    static std::unique_ptr<CRadarListDlg> instance;
    return instance;
}

// The quote list's order on the change percent: traded first, highest first, ties by code.
bool RisesBefore(const StkHandle& a, const StkHandle& b)
{
    const bool ta = a->GetReport().fLast > 0;
    const bool tb = b->GetReport().fLast > 0;
    if (ta != tb) return ta;
    const float ra = a->GetReport().fChangeRate;
    const float rb = b->GetReport().fChangeRate;
    if (ra != rb) return ra > rb;
    return a->GetCode() < b->GetCode();
}

}  // namespace

CRadarListDlg::CRadarListDlg(CWnd* pParent) : CModelessDialog(IDD_RADAR_LIST, 0, pParent)
{
    FindIndex();
}

CRadarListDlg& CRadarListDlg::Instance(CWnd* pParent)
{
    std::unique_ptr<CRadarListDlg>& dlg = TheInstance();
    if (!dlg) dlg = std::make_unique<CRadarListDlg>(pParent);
    return *dlg;
}

CRadarListDlg* CRadarListDlg::GetInstance()
{
    return TheInstance().get();
}

void CRadarListDlg::ReleaseInstance()
{
    std::unique_ptr<CRadarListDlg>& dlg = TheInstance();
    if (dlg) dlg->DestroyModeless();
    dlg.reset();
}

void CRadarListDlg::Open()
{
    if (!::IsWindow(GetSafeHwnd()) && !CreateModeless(TRUE)) return;
    ShowWindow(SW_RESTORE);
}

void CRadarListDlg::FindIndex()
{
    const CStkData* store = GetStkData();
    const CStkMarket* first = store ? store->GetMarket(0) : nullptr;
    m_index = first ? first->GetIndexStk() : StkHandle();
}

void CRadarListDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    for (int k = 0; k < CRadarListCtrl::kKinds; ++k) DDX_Control(pDX, IDC_RADAR_TRACK_FIRST + k, m_lists[static_cast<size_t>(k)]);
}

BOOL CRadarListDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    const CRadarMini* tracker = CProgramObject<CRadarMini>::Get();
    for (int k = 0; k < CRadarListCtrl::kKinds; ++k) {
        CRadarListCtrl& list = m_lists[static_cast<size_t>(k)];
        if (k < CRadarListCtrl::kFirstIndexKind)
            list.Bind(k, tracker ? &tracker->GetList(k) : nullptr, nullptr);
        else
            list.Bind(k, nullptr, &m_groups[static_cast<size_t>(k - CRadarListCtrl::kFirstIndexKind)]);
        CRect client;
        list.GetClientRect(&client);
        for (int c = 0; c < 4; ++c) list.InsertColumn(c, "", LVCFMT_LEFT, (client.Width() - 18) / 4);
        list.SetRowHeight(kRowHeight);
        list.SetBkColor(ChartLookColor(CLR_LIST_BACK1));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    }
    m_nInterval = 0;
    if (m_index) {
        FillCandidates();
        StartTimer(m_candidates.empty() ? kSlowInterval : kFastInterval);
    }
    Classify();
    Refresh();
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void CRadarListDlg::StartTimer(UINT nInterval)
{
    m_nInterval = nInterval;
    SetTimer(kTimer, nInterval, nullptr);
}

void CRadarListDlg::FillCandidates()
{
    m_candidates.clear();
    const CStkData* store = GetStkData();
    if (!store) return;
    for (const StkHandle& stk : store->GetAllStks())
        if (stk && stk->GetKind() == kCandidateKind && stk->GetReport().fLast > 0.00001f) m_candidates.push_back(stk);
}

void CRadarListDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimer) return;
    if (m_candidates.empty()) StartTimer(kSlowInterval);
    if (m_index) FillCandidates();
    if (Classify() == 1) Refresh();
}

int CRadarListDlg::Classify()
{
    if (!m_index) return 0;
    if (m_candidates.size() > 1) std::stable_sort(m_candidates.begin(), m_candidates.end(), RisesBefore);
    const float c0 = m_index->GetReport().fChangeRate;
    for (StkArray& group : m_groups) group.clear();
    size_t end = 0;
    for (; end < m_candidates.size(); ++end) {
        const float change = m_candidates[end]->GetReport().fChangeRate;
        if (change > c0 + kMargin)
            m_groups[kLeading].push_back(m_candidates[end]);
        else if (change < c0 - kMargin)
            break;
        else
            m_groups[kInStep].push_back(m_candidates[end]);
    }
    for (size_t i = m_candidates.size(); i > end; --i) m_groups[kLagging].push_back(m_candidates[i - 1]);
    return 1;
}

void CRadarListDlg::Refresh()
{
    if (!::IsWindow(GetSafeHwnd())) return;
    for (int k = 0; k < CRadarListCtrl::kKinds; ++k) {
        CRadarListCtrl& list = m_lists[static_cast<size_t>(k)];
        const int rows = list.SourceSize();
        list.SetItemCountEx(rows, m_bPinned ? LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL : LVSICF_NOINVALIDATEALL);
        list.Invalidate();
        SetDlgItemText(IDC_RADAR_TRACK_TITLE_FIRST + k, FormatStdString("%s : %d 支", kTitles[k], rows).c_str());
    }
}

// Three columns and two rows of equal cells, a title over each list.
void CRadarListDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    if (!m_lists[0].GetSafeHwnd()) return;
    const int w = cx / 3;
    const int h = cy / 2;
    for (int k = 0; k < CRadarListCtrl::kKinds; ++k) {
        const int left = (k % 3) * w;
        const int top = (k / 3) * h;
        if (CWnd* title = GetDlgItem(IDC_RADAR_TRACK_TITLE_FIRST + k)) title->MoveWindow(left + 2, top + 4, w - 4, 16);
        CRadarListCtrl& list = m_lists[static_cast<size_t>(k)];
        list.MoveWindow(left + 2, top + 20, std::max(w - 4, 0), std::max(h - 22, 0));
        list.SetColumnWidth(0, (w - 26) / 4);
    }
}

void CRadarListDlg::OnDblClk(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int kind = static_cast<int>(nID) - IDC_RADAR_TRACK_FIRST;
    const StkHandle stk = m_lists[static_cast<size_t>(kind)].RowStk(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem);
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    openers->OpenChartWindow(request);
}

void CRadarListDlg::OnDestroy()
{
    KillTimer(kTimer);
    m_nInterval = 0;
    CModelessDialog::OnDestroy();
}
