/*
 * Fills a report-style list whose rows hold only a pointer to their alert record. The analysis
 * mode has to be chosen before SetupColumns and AddRecord, because both take their number of
 * columns from it and would otherwise disagree. Drawing then runs through two reflected
 * notifications, one asking for a cell's text and one for a row's colours. Copying and the search
 * for visible securities go back from row to record through GetRecord.
 */
#include "alerts/ui/AlertRecordListCtrl.h"

#include <algorithm>
#include <cstdio>

#include "alerts/AlertRecord.h"
#include "alerts/AlertRecordCells.h"
#include "foundation/SharedImages.h"
#include "foundation/ui/ClipboardText.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"

BEGIN_MESSAGE_MAP(CAlertRecordListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

namespace {

constexpr int kScrollBarRoom = 18;
constexpr const char* kTitles[] = {"品種代碼", "預警條件", "預警時間/價格", "現價/漲跌", "5日", "10日", "20日"};

}  // namespace

void CAlertRecordListCtrl::SetupColumns()
{
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages()) SetImageList(images, LVSIL_SMALL);
    CRect client;
    GetClientRect(&client);
    const int columns = m_bAnalysis ? kAlertRecordAnalysisColumns : kAlertRecordColumns;
    // The unit width is a quarter of the usable width, or a sixth in analysis mode. With 418
    // pixels, a is 100 and the four plain columns get 100, 100, 120 and 80, again 400 together.
    const int a = (client.Width() - kScrollBarRoom) / (m_bAnalysis ? 6 : 4);
    for (int c = 0; c < columns; ++c) {
        int width = a;
        if (!m_bAnalysis && c == 2) width = a + 20;
        if (!m_bAnalysis && c == 3) width = a - 20;
        // Result columns are a third narrower: a = 100 gives 67.
        if (c >= 4) width = a - a / 3;
        InsertColumn(c, kTitles[c], c < 3 ? LVCFMT_LEFT : LVCFMT_RIGHT, width);
    }
}

void CAlertRecordListCtrl::AddRecord(CAlertRecord* record)
{
    // The callback text makes the control ask OnGetDispInfo whenever it needs the cell. The record
    // must outlive its row, as the item data is a bare pointer.
    const int row = InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, GetItemCount(), LPSTR_TEXTCALLBACK, 0, 0,
                               kRecordImage, reinterpret_cast<LPARAM>(record));
    const int columns = m_bAnalysis ? kAlertRecordAnalysisColumns : kAlertRecordColumns;
    for (int column = 1; column < columns; ++column) SetItemText(row, column, LPSTR_TEXTCALLBACK);
}

CAlertRecord* CAlertRecordListCtrl::GetRecord(int row) const
{
    return row >= 0 && row < GetItemCount() ? reinterpret_cast<CAlertRecord*>(GetItemData(row)) : nullptr;
}

void CAlertRecordListCtrl::GetText(std::string& text) const
{
    text = kTextTitle;
    text += kTextHeader;
    for (int row = 0; row < GetItemCount(); ++row)
        if (const CAlertRecord* record = GetRecord(row)) text += record->GetText();
}

bool CAlertRecordListCtrl::CopyToClipboard() const
{
    std::string text;
    GetText(text);
    return CopyTextToClipboard(text);
}

void CAlertRecordListCtrl::UpdateVisibleRows(std::set<StkHandle>& visible) const
{
    const int count = GetItemCount();
    if (count == 0) return;
    const int top = std::max(GetTopIndex(), 0);
    // The row after the last full one is included, as it may be partly visible. With top 10, 20
    // rows a page and 25 rows in all, end is 24.
    const int end = std::min(top + GetCountPerPage(), count - 1);
    for (int row = top; row <= end; ++row)
        if (const CAlertRecord* record = GetRecord(row); record && record->m_spStk) visible.insert(record->m_spStk);
}

void CAlertRecordListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const auto* record = reinterpret_cast<const CAlertRecord*>(item.lParam);
    // The notification's own lParam is tried first; the row's item data is the fallback.
    if (record == nullptr) record = GetRecord(item.iItem);
    const std::string text = record ? AlertRecordCellText(*record, item.iSubItem, m_bAnalysis) : std::string();
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

void CAlertRecordListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Without this answer the control would send no notification for the single rows, and the
    // colours below would never be set.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return;
    const CAlertRecord* record = GetRecord(static_cast<int>(draw->nmcd.dwItemSpec));
    if (record == nullptr) return;
    draw->clrTextBk = RGB(255, 255, 255);
    draw->clrText = AlertRecordTextColour(*record);
}
