#include "quotelist/SortedStkListCtrl.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "quotelist/SortStockArray.h"
#include "quotelist/SortedListsDlg.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"
#include "widgets/ChartLook.h"

BEGIN_MESSAGE_MAP(CSortedStkListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND_RANGE(ID_RANKING_KIND_FIRST, ID_RANKING_KIND_LAST, OnKindCommand)
    ON_COMMAND(ID_RANKING_ASCENDING, OnAscending)
    ON_COMMAND(ID_RANKING_DESCENDING, OnDescending)
    ON_COMMAND(ID_RANKING_SYNC_LOCK, OnSyncLock)
    ON_COMMAND(ID_RANKING_SHOW_CODE, OnShowCode)
    ON_COMMAND(ID_RANKING_REFRESH, OnRefresh)
END_MESSAGE_MAP()

namespace {

constexpr const char* kCaptions[kRankingKinds] = {
    "當日漲幅排名(%)", "當日跌幅排名(%)", "當日振幅排名(%)", "當日成交額(持倉量)排名", "當日成交量排名(張)",
    "當日換手率排名(%)", "當日量比排名", "當日委比排名", "當日委差排名", "外內盤比值排名",
    "外內盤差值排名", "漲速正序排名", "漲速逆序排名"};
constexpr const char* kValueFormats[kRankingKinds] = {"%7.2f%%", "%7.2f%%", "%7.2f%%", "%8.0f", "%8.0f",
                                                      "%7.2f%%", "%8.2f",   "%7.2f%%", "%7.2f%%", "%8.2f",
                                                      "%8.0f",   "%7.2f%%", "%7.2f%%"};
constexpr const char* kRiseSpeedCaption = "%s(%d分鐘)";
constexpr const char* kTipFormat = "%s\r\n%s\r\n最新價:%s\r\n現張數:%s\r\n成交量:%s\r\n漲跌幅:%s";
constexpr size_t kNameBytes = 8;
constexpr size_t kCutNameBytes = 6;
constexpr float kSmallestNormal = 1.1754944e-38f;

bool IsKind(int kind)
{
    return kind >= 0 && kind < kRankingKinds;
}

}  // namespace

void CSortedStkListCtrl::SetOwner(CSortedListsDlg* pOwner, int nLabelId)
{
    m_pOwner = pOwner;
    m_nLabelId = nLabelId;
}

void CSortedStkListCtrl::LoadStocks(CStkBlock* pBlock)
{
    m_pBlock = pBlock;
    m_aStks.clear();
    if (pBlock) FilterQuotedStks(m_aStks, pBlock->GetStks());
    m_nCount = static_cast<int>(m_aStks.size());
}

void CSortedStkListCtrl::SetStocks(CStkBlock* pBlock)
{
    LoadStocks(pBlock);
    if (GetSafeHwnd()) SetItemCountEx(m_nCount, LVSICF_NOINVALIDATEALL);
}

void CSortedStkListCtrl::SetSortKind(int nKind, bool bKeepSelection)
{
    m_nDataType = nKind;
    Sort(DefaultAscending(nKind), bKeepSelection);
}

void CSortedStkListCtrl::Sort(bool bAscending, bool bKeepSelection)
{
    m_bSortAsc = bAscending;
    const StkHandle selected = bKeepSelection ? GetSelectedStock() : StkHandle();
    SortRankingArray(m_aStks, m_nDataType, m_bSortAsc);
    if (!bKeepSelection || !GetSafeHwnd()) return;
    if (selected) SelectStock(selected);
    Invalidate();
    if (m_pOwner) m_pOwner->SetListTitle(m_nLabelId, KindCaption(m_nDataType), m_bSortAsc);
}

bool CSortedStkListCtrl::SelectStock(const StkHandle& stk)
{
    for (int row = 0; row < m_nCount; ++row) {
        if (m_aStks[static_cast<size_t>(row)] != stk) continue;
        const int old = GetNextItem(-1, LVNI_SELECTED);
        if (old >= 0 && old != row) SetItemState(old, 0, LVIS_SELECTED | LVIS_FOCUSED);
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        SetSelectionMark(row);
        EnsureVisible(row, FALSE);
        return true;
    }
    return false;
}

StkHandle CSortedStkListCtrl::GetSelectedStock() const
{
    if (!GetSafeHwnd()) return {};
    const StkHandle* stk = RowStk(GetNextItem(-1, LVNI_SELECTED));
    return stk ? *stk : StkHandle();
}

void CSortedStkListCtrl::CreateTip()
{
    if (!m_tip.GetSafeHwnd() && m_tip.Create(this)) m_tip.SetOffset(30, 10);
}

const StkHandle* CSortedStkListCtrl::RowStk(int nRow) const
{
    return nRow >= 0 && nRow < m_nCount ? &m_aStks[static_cast<size_t>(nRow)] : nullptr;
}

std::string CSortedStkListCtrl::KindCaption(int nKind)
{
    if (!IsKind(nKind)) return {};
    if (nKind != 11 && nKind != 12) return kCaptions[nKind];
    return FormatStdString(kRiseSpeedCaption, kCaptions[nKind], GetOptionInt(EOption::RiseSpeedMinutes));
}

std::string CSortedStkListCtrl::ShortName(const std::string& name)
{
    const std::string shown = Cp950Length(name) <= kNameBytes ? name : CutToCp950Length(name, kCutNameBytes) + "…";
    const size_t bytes = Cp950Length(shown);
    return std::string(bytes < kNameBytes ? kNameBytes - bytes : 0, ' ') + shown;
}

std::string CSortedStkListCtrl::ValueText(const CStk& stk) const
{
    if (!IsKind(m_nDataType)) return {};
    const tagSTK_REPORT& r = stk.GetReport();
    if (m_nDataType == 9 && (r.fVolume <= kSmallestNormal || r.fInnerVolume <= kSmallestNormal)) return {};
    if (m_nDataType == 10 && r.fVolume <= kSmallestNormal) return {};
    float value = RankingValue(stk, m_nDataType);
    if (m_nDataType == 3 && !stk.HasFlag(STK_FLAG_FUTURES)) value /= 10000;
    return FormatStdString(kValueFormats[m_nDataType], value);
}

std::string CSortedStkListCtrl::RowText(int nRow) const
{
    const StkHandle* stk = RowStk(nRow);
    if (!stk) return {};
    const CStk& s = **stk;
    std::string text = FormatStdString("%3d ", nRow + 1) + ShortName(s.GetName()) + " ";
    if (m_pOwner && m_pOwner->IsWide()) {
        if (m_pOwner->ShowsCode())
            text += s.GetCode();
        else
            text += FormatStdString(FormatStdString("%%7.%df", s.GetPriceDecimals()).c_str(), s.GetReport().fLast);
    }
    return text + ValueText(s);
}

COLORREF CSortedStkListCtrl::RowTextColor(int nRow) const
{
    const StkHandle* stk = RowStk(nRow);
    if (!stk) return ChartLookColor(CLR_LIST_FLAT);
    const bool ranked = m_nDataType == 0 || m_nDataType == 1 || m_nDataType == 11 || m_nDataType == 12;
    const float sign = ranked ? RankingValue(**stk, m_nDataType) : (*stk)->GetReport().fChange;
    return ChartLookColor(sign > 0 ? CLR_LIST_RISE : sign < 0 ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

COLORREF CSortedStkListCtrl::RowBackColor(int nRow) const
{
    const StkHandle* stk = RowStk(nRow);
    return ChartLookColor(stk && (*stk)->HasFlag(STK_FLAG_MY_BLOCK) ? CLR_HIGHLIGHT_BACK : CLR_CHART_BACK);
}

void CSortedStkListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", RowText(item.iItem).c_str());
}

void CSortedStkListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; return;
    case CDDS_ITEMPREPAINT:
        draw->clrText = RowTextColor(row);
        draw->clrTextBk = RowBackColor(row);
        *pResult = CDRF_NEWFONT;
        return;
    default: *pResult = CDRF_DODEFAULT; return;
    }
}

void CSortedStkListCtrl::CheckMenu(CMenu& menu) const
{
    for (UINT id = ID_RANKING_KIND_FIRST; id < ID_RANKING_KIND_FIRST + kRankingKinds; ++id)
        menu.CheckMenuItem(id, id == ID_RANKING_KIND_FIRST + static_cast<UINT>(m_nDataType) ? MF_CHECKED : MF_UNCHECKED);
    menu.CheckMenuItem(ID_RANKING_ASCENDING, m_bSortAsc ? MF_CHECKED : MF_UNCHECKED);
    menu.CheckMenuItem(ID_RANKING_DESCENDING, m_bSortAsc ? MF_UNCHECKED : MF_CHECKED);
    menu.CheckMenuItem(ID_RANKING_SYNC_LOCK, m_pOwner && m_pOwner->IsSyncLock() ? MF_CHECKED : MF_UNCHECKED);
    menu.CheckMenuItem(ID_RANKING_SHOW_CODE, m_pOwner && m_pOwner->ShowsCode() ? MF_CHECKED : MF_UNCHECKED);
}

void CSortedStkListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenuId) ? menu.GetSubMenu(0) : nullptr;
    if (!popup) return;
    CheckMenu(*popup);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CSortedStkListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_tip.GetSafeHwnd()) {
        m_tip.HideTip();
        if (const StkHandle* stk = RowStk(HitTest(point))) {
            const CStk& s = **stk;
            const std::string text = FormatStdString(kTipFormat, s.GetCode().c_str(), s.GetName().c_str(),
                                                     s.FormatFieldTo(7).c_str(), s.FormatFieldTo(9).c_str(),
                                                     s.FormatFieldTo(8).c_str(), s.FormatFieldTo(14).c_str());
            m_tip.Enable(TRUE);
            m_tip.TrackPoint(point, text);
        }
    }
    CListCtrl::OnMouseMove(nFlags, point);
}

void CSortedStkListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_tip.GetSafeHwnd()) m_tip.HideTip();
    CListCtrl::OnLButtonDown(nFlags, point);
}

// The range takes ids past the last kind; they do nothing.
void CSortedStkListCtrl::OnKindCommand(UINT nID)
{
    const int kind = static_cast<int>(nID - ID_RANKING_KIND_FIRST);
    if (IsKind(kind) && kind != m_nDataType) SetSortKind(kind, true);
}

void CSortedStkListCtrl::OnAscending()
{
    if (!m_bSortAsc) Sort(true, true);
}

void CSortedStkListCtrl::OnDescending()
{
    if (m_bSortAsc) Sort(false, true);
}

void CSortedStkListCtrl::OnSyncLock()
{
    if (m_pOwner) m_pOwner->ToggleSyncLock(*this);
}

void CSortedStkListCtrl::OnShowCode()
{
    if (m_pOwner) m_pOwner->ToggleShowStkLabel();
}

void CSortedStkListCtrl::OnRefresh()
{
    if (m_pOwner) m_pOwner->Refresh(true);
}
