/*
 * Shows one product's option chain as an owner-drawn virtual list, with a row for each strike and
 * a sheet tab for each series. The list stores no cell text: painting finds the row's contract and
 * asks COptionChainCalc for its text and value. Refresh compares a picture of each row's texts and
 * colors with the one kept from before and redraws the rows that differ. The series is looked up
 * by its key at each use, so no pointer into the option data is held between calls.
 */
#include "options/dialogs/OptionListCtrl.h"

#include <cstdlib>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "options/OptionsData.h"
#include "options/dialogs/OptionChainCalc.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SheetNotify.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"

namespace {

constexpr UINT kCellText = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;

// These kinds are colored against the previous close, kinds 4 and 5 against zero; 6, 7 and the
// computed kinds from 300 up fall in neither group and keep the plain text color.
bool IsPriceKind(int kind)
{
    return (kind >= 1 && kind <= 3) || (kind >= 8 && kind <= 10);
}

bool IsChangeKind(int kind) { return kind == 4 || kind == 5; }

COLORREF CompareColor(double value, double reference)
{
    return ChartColor(value > reference ? CLR_LIST_RISE : value < reference ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

// An adjusted series gets a "+", as in "202503+" beside "202503", so two series of one month have
// different tab texts. OnSheetBlockSelect finds the tab again by this text.
std::string TabName(const COptionSeries& series)
{
    return std::to_string(series.GetMonth()) + (series.IsAdjusted() ? "+" : "");
}

}  // namespace

IMPLEMENT_DYNAMIC(COptionListCtrl, CSheetListCtrl)

BEGIN_MESSAGE_MAP(COptionListCtrl, CSheetListCtrl)
    ON_MESSAGE(WM_SHEET_BLOCK_SELECT, OnSheetBlockSelect)
END_MESSAGE_MAP()

BOOL COptionListCtrl::CreateList(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // With LVS_OWNERDATA the list knows only a row count, which ResetRows sets; LVS_OWNERDRAWFIXED
    // sends the painting of each row to DrawItem.
    const DWORD style = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS;
    if (!Create(style, rect, pParentWnd, nID)) return FALSE;
    const CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr || !m_header.TakeOver(header->GetSafeHwnd())) return FALSE;
    m_font.CreateFontIndirect(&g_ColorFontSchemes.GetFonts()[FONT_QUOTE]);
    SetBkColor(ChartColor(CLR_LIST_BACK1));
    // Applies a set that was given before the window existed. SetColumns counts the columns
    // through m_header, so the header must be taken over first.
    SetColumns(m_columns);
    return TRUE;
}

void COptionListCtrl::SetChain(const COptionsData* pOptions, COptionChainCalc* pCalc)
{
    m_pOptions = pOptions;
    m_pCalc = pCalc;
    // Selecting the same product again rebuilds the tabs from the new option data.
    SetProduct(m_strProduct);
}

void COptionListCtrl::SetProduct(const std::string& product)
{
    m_strProduct = product;
    m_tabs.clear();
    CSheetAlpha* sheet = GetSheetsWnd();
    while (sheet->GetTabCount() > 0) sheet->RemoveTabAt(0);
    if (m_pOptions != nullptr) {
        for (const COptionSeries& series : m_pOptions->GetSeries()) {
            if (series.GetProduct() != product) continue;
            // Both tab lists are filled in step, so one index serves m_tabs and the sheet alike.
            m_tabs.push_back({series.GetMonth(), series.IsAdjusted()});
            sheet->AddTab(TabName(series), FALSE);
        }
    }
    // Drops the old index, which could lie past the end of the new tabs. When the product has no
    // series, GetSeries then gives null and ResetRows empties the list.
    m_nTab = -1;
    if (!ShowSeriesTab(0)) ResetRows();
}

bool COptionListCtrl::ShowSeriesTab(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(m_tabs.size())) return false;
    // Set before ResetRows, which sizes the list from the series of this tab.
    m_nTab = tab;
    GetSheetsWnd()->SetActiveTab(tab, TRUE);
    ResetRows();
    return true;
}

int COptionListCtrl::FindSeriesTab(int month, bool adjusted) const
{
    for (size_t tab = 0; tab < m_tabs.size(); ++tab)
        if (m_tabs[tab].nMonth == month && m_tabs[tab].bAdjusted == adjusted) return static_cast<int>(tab);
    return -1;
}

// Searches the shown series only, so the contract's tab must be active first. Contracts are
// compared by object identity, not by name; a call and a put of one strike select the same row.
bool COptionListCtrl::SelectContract(const CStk& contract)
{
    const COptionSeries* series = GetSeries();
    if (series == nullptr || GetSafeHwnd() == nullptr) return false;
    const std::vector<tagOPTION_STRIKE>& strikes = series->GetStrikes();
    for (size_t row = 0; row < strikes.size(); ++row) {
        if (strikes[row].call.get() != &contract && strikes[row].put.get() != &contract) continue;
        const int item = static_cast<int>(row);
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EnsureVisible(item, FALSE);
        return true;
    }
    return false;
}

LRESULT COptionListCtrl::OnSheetBlockSelect(WPARAM, LPARAM lParam)
{
    const auto* notify = reinterpret_cast<const SheetNotify*>(lParam);
    if (notify->hdr.code == SHEET_ACTIVATING && notify->pszRequested != nullptr)
        ShowSeriesTab(GetSheetsWnd()->FindTab(notify->pszRequested));
    return 0;
}

const COptionSeries* COptionListCtrl::GetSeries() const
{
    // Null stands for no option data or no tab, and callers show it as an empty list.
    if (m_pOptions == nullptr || m_nTab < 0) return nullptr;
    const tagSERIES_KEY& key = m_tabs[static_cast<size_t>(m_nTab)];
    return m_pOptions->FindSeries(m_strProduct, key.nMonth, key.bAdjusted);
}

void COptionListCtrl::SetColumns(const OptionListColumns& columns)
{
    // The layout takes the last entry as the middle one, so the set is sanitized before it is laid
    // out.
    m_columns = COptionChainColumns::Sanitize(columns);
    m_chain = COptionChainColumns(m_columns);
    if (GetSafeHwnd() == nullptr) return;
    while (m_header.GetItemCount() > 0) DeleteColumn(0);
    // List columns are inserted in the order of GetColumns, so a position means the same column in
    // both; the cell methods and DrawItem depend on this.
    int position = 0;
    for (const tagCHAIN_COLUMN& column : m_chain.GetColumns())
        InsertColumn(position++, COptionChainColumns::GetCaption(column).c_str(), LVCFMT_CENTER, column.nWidth);
    ResetRows();
}

void COptionListCtrl::ResetRows()
{
    // Without pictures, the next Refresh finds a different row count and rebuilds them all, unless
    // the series has no strikes.
    m_painted.clear();
    if (GetSafeHwnd() == nullptr) return;
    const COptionSeries* series = GetSeries();
    SetItemCount(series != nullptr ? static_cast<int>(series->GetStrikes().size()) : 0);
    Invalidate(FALSE);
}

int COptionListCtrl::Refresh()
{
    // Comes first so that the pictures below are built from the newly computed cells.
    if (m_pCalc != nullptr) m_pCalc->Refresh();
    const COptionSeries* series = GetSeries();
    const size_t rows = series != nullptr ? series->GetStrikes().size() : 0;
    // Holds after ResetRows or when the number of strikes has changed: 20 strikes against no
    // pictures redraws the whole list and returns 20.
    if (rows != m_painted.size()) {
        ResetRows();
        // Must follow ResetRows, which clears the pictures.
        m_painted.resize(rows);
        for (size_t row = 0; row < rows; ++row) m_painted[row] = RowPicture(static_cast<int>(row));
        return static_cast<int>(rows);
    }
    int repainted = 0;
    for (size_t row = 0; row < rows; ++row) {
        std::string picture = RowPicture(static_cast<int>(row));
        if (picture == m_painted[row]) continue;
        m_painted[row] = std::move(picture);
        RedrawItems(static_cast<int>(row), static_cast<int>(row));
        ++repainted;
    }
    return repainted;
}

// Color is part of the picture because it can change while the text stays the same, as when the
// previous close moves. A cell "105" in color 255 adds "105", a tab, "255" and a line feed.
std::string COptionListCtrl::RowPicture(int row) const
{
    std::string picture;
    for (int p = 0; p < static_cast<int>(m_chain.GetColumns().size()); ++p) {
        picture += GetCellText(row, p);
        picture += '\t';
        picture += std::to_string(GetCellColor(row, p));
        picture += '\n';
    }
    return picture;
}

// The result points into the strike's own handle, so use it at once and do not keep it;
// GetContract hands out a copy instead.
const StkHandle* COptionListCtrl::ContractAt(int row, const tagCHAIN_COLUMN& column) const
{
    const COptionSeries* series = GetSeries();
    if (series == nullptr || row < 0 || row >= static_cast<int>(series->GetStrikes().size())) return nullptr;
    const tagOPTION_STRIKE& strike = series->GetStrikes()[static_cast<size_t>(row)];
    // The middle column reads the call, or the put of a strike without one.
    const StkHandle& stk = column.side == EChainSide::Put || !strike.call ? strike.put : strike.call;
    return stk ? &stk : nullptr;
}

// The strike column yields a contract too, chosen as for the middle column.
StkHandle COptionListCtrl::GetContract(int row, int position) const
{
    const auto& columns = m_chain.GetColumns();
    if (position < 0 || position >= static_cast<int>(columns.size())) return {};
    const StkHandle* contract = ContractAt(row, columns[static_cast<size_t>(position)]);
    return contract != nullptr ? *contract : StkHandle();
}

std::string COptionListCtrl::GetCellText(int row, int position) const
{
    const auto& columns = m_chain.GetColumns();
    if (position < 0 || position >= static_cast<int>(columns.size())) return {};
    const tagCHAIN_COLUMN& column = columns[static_cast<size_t>(position)];
    // Strikes come straight from the series, so they show even without a calculator.
    if (column.side == EChainSide::Strike) {
        const COptionSeries* series = GetSeries();
        if (series == nullptr || row < 0 || row >= static_cast<int>(series->GetStrikes().size())) return {};
        return std::to_string(series->GetStrikes()[static_cast<size_t>(row)].nStrike);
    }
    const StkHandle* contract = ContractAt(row, column);
    return contract != nullptr && m_pCalc != nullptr ? m_pCalc->GetCellText(**contract, column.nId) : std::string();
}

COLORREF COptionListCtrl::GetCellColor(int row, int position) const
{
    const auto& columns = m_chain.GetColumns();
    if (position < 0 || position >= static_cast<int>(columns.size())) return ChartColor(CLR_DATA_TEXT);
    const tagCHAIN_COLUMN& column = columns[static_cast<size_t>(position)];
    const StkHandle* handle = column.side == EChainSide::Strike ? nullptr : ContractAt(row, column);
    const CStk* contract = handle != nullptr ? handle->get() : nullptr;
    if (contract == nullptr || m_pCalc == nullptr) return ChartColor(CLR_DATA_TEXT);
    const std::optional<double> value = m_pCalc->GetCellValue(*contract, column.nId);
    if (!value) return ChartColor(CLR_DATA_TEXT);
    if (IsChangeKind(column.nId)) return CompareColor(*value, 0);
    const float prevClose = contract->CopyReport().fPrevClose;
    // Without a previous close there is no reference: compared with 0, a price of 12.5 would show
    // as a rise.
    if (IsPriceKind(column.nId) && prevClose > 0) return CompareColor(*value, prevClose);
    return ChartColor(CLR_DATA_TEXT);
}

void COptionListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    CDC dc;
    // The device context belongs to the list and is only borrowed. Detach at the end keeps the CDC
    // destructor from deleting it, and the old font is selected back before that.
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect rowRect = lpDrawItemStruct->rcItem;
    dc.FillSolidRect(&rowRect, ChartColor(row % 2 == 0 ? CLR_LIST_BACK1 : CLR_LIST_BACK2));
    CFont* oldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    int left = rowRect.left;
    for (int p = 0; p < static_cast<int>(m_chain.GetColumns().size()); ++p) {
        CRect cell(left, rowRect.top, left + GetColumnWidth(p), rowRect.bottom);
        // Moves on before the empty-cell test, so an empty cell still takes up its width: with
        // widths of 60 and 50, the third cell starts 110 pixels from the row's left edge.
        left = cell.right;
        const std::string text = GetCellText(row, p);
        if (text.empty()) continue;
        dc.SetTextColor(GetCellColor(row, p));
        dc.DrawText(text.c_str(), -1, &cell, kCellText);
    }
    dc.SelectObject(oldFont);
    dc.Detach();
}
