/*
 * Stores a list's column layout as a count and two number lists, and keeps the row checks in
 * m_checks, a vector that grows as rows are asked for. Saving and loading build the same section
 * name from the control ids, so a layout is found again only while those ids and the nesting of
 * child windows stay the same. Notifications arrive in OnChildNotify, which fills in checks for
 * display requests, records the last clicked cell and hands left clicks to OnClick, before the
 * base class gets the message too.
 */
#include "widgets/AdvListCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/sys/ProfileStore.h"
#include "platform/ui/HeaderCtrl.h"

namespace {

constexpr const char* kCount = "columnCount";
constexpr const char* kWidths = "columnWidth";
constexpr const char* kOrder = "columnOrder";
constexpr UINT kCheckedImage = 0x2000;
constexpr UINT kUncheckedImage = 0x1000;

// Puts a space before each number, the first one too, because ReadNumberList skips one character
// ahead of each: {80, 120} becomes " 80 120".
std::string NumberList(const std::vector<int>& numbers)
{
    std::string text;
    for (const int n : numbers)
        text += " " + std::to_string(n);
    return text;
}

// Each number after one skipped character, until the text ends; the rest of values keep theirs.
void ReadNumberList(const std::string& text, std::vector<int>& values)
{
    const char* p = text.c_str();
    for (int& value : values) {
        if (*p == '\0' || *++p == '\0')
            return;
        char* end = nullptr;
        const long number = std::strtol(p, &end, 10);
        // strtol leaves end at p when it finds no number; stopping here keeps this value and the
        // later ones as they were.
        if (end == p)
            return;
        value = static_cast<int>(number);
        p = end;
    }
}

// True when the numbers are exactly 0 to size - 1, each once: {2, 0, 1} sorts to {0, 1, 2} and
// passes, {0, 0, 2} fails at index 1.
bool IsOrder(const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] != static_cast<int>(i))
            return false;
    }
    return true;
}

}  // namespace

std::string CAdvListCtrl::GetSettingsSection() const
{
    std::string path;
    // Climbs towards the top-level window, putting each id in front: list 1001 inside a child
    // window with id 0 gives "1001_", then "0_1001_".
    for (const CWnd* pWnd = this; pWnd != nullptr && (pWnd->GetStyle() & WS_CHILD) != 0; pWnd = pWnd->GetParent())
        path.insert(0, std::to_string(pWnd->GetDlgCtrlID()) + "_");
    return kSectionPrefix + path;
}

int CAdvListCtrl::ColumnCount() const
{
    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    return pHeader != nullptr ? pHeader->GetItemCount() : 0;
}

BOOL CAdvListCtrl::SaveColumnSettings()
{
    const std::string section = GetSettingsSection();
    const int count = ColumnCount();
    if (count <= 0)
        return TRUE;
    if (!WriteProfileString(section, kCount, std::to_string(count)))
        return FALSE;
    std::vector<int> widths(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        widths[static_cast<size_t>(i)] = GetColumnWidth(i);
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    WriteProfileString(section, kWidths, NumberList(widths));
    WriteProfileString(section, kOrder, NumberList(order));
    return TRUE;
}

BOOL CAdvListCtrl::LoadColumnSettings()
{
    const std::string section = GetSettingsSection();
    const int saved = std::atoi(GetProfileString(section, kCount).c_str());
    const int count = ColumnCount();
    // Text without digits reads as 0 through atoi, which would equal the count of a list without
    // columns, so count is tested as well.
    if (saved != count || count <= 0)
        return FALSE;
    std::vector<int> widths(static_cast<size_t>(count));
    // Starts from the present widths, so a saved list that ends early leaves the remaining columns
    // alone.
    for (int i = 0; i < count; ++i)
        widths[static_cast<size_t>(i)] = GetColumnWidth(i);
    ReadNumberList(GetProfileString(section, kWidths), widths);
    for (int i = 0; i < count; ++i)
        SetColumnWidth(i, widths[static_cast<size_t>(i)]);
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    ReadNumberList(GetProfileString(section, kOrder), order);
    // An order that is no arrangement of the columns would lose some of them.
    if (IsOrder(order))
        SetColumnOrderArray(count, order.data());
    return TRUE;
}

int CAdvListCtrl::GetCheck(int nRow)
{
    if (nRow < 0)
        return 0;
    // Makes room up to this row, with new rows unchecked: asking for row 5 of an empty vector
    // leaves six entries.
    if (static_cast<size_t>(nRow) >= m_checks.size())
        m_checks.resize(static_cast<size_t>(nRow) + 1, 0);
    return m_checks[static_cast<size_t>(nRow)];
}

void CAdvListCtrl::SetCheck(int nRow, int nState)
{
    if (nRow < 0)
        return;
    // Called for its resizing alone; without it the index below could lie past the end.
    GetCheck(nRow);
    m_checks[static_cast<size_t>(nRow)] = nState;
}

void CAdvListCtrl::FillCheckState(NMLVDISPINFO* pInfo, BOOL bChecked) const
{
    LVITEM& item = pInfo->item;
    // Turns an image request into one for text and state, so that the state image is filled in
    // below; 0x2000 is index 2 in the bits of LVIS_STATEIMAGEMASK.
    if ((item.mask & LVIF_IMAGE) != 0) {
        item.mask = LVIF_TEXT | LVIF_STATE;
        item.stateMask = LVIS_STATEIMAGEMASK;
    }
    if ((item.mask & LVIF_STATE) != 0)
        item.state = bChecked ? kCheckedImage : kUncheckedImage;
}

void CAdvListCtrl::OnClick(const NMITEMACTIVATE& click)
{
    m_nLastItem = click.iItem;
    m_nLastSubItem = click.iSubItem;
    if (click.iSubItem != 0 || click.iItem < 0)
        return;
    CRect icon;
    CRect label;
    GetItemRect(click.iItem, &icon, LVIR_ICON);
    GetItemRect(click.iItem, &label, LVIR_LABEL);
    if (icon.PtInRect(click.ptAction) || label.PtInRect(click.ptAction))
        return;
    SetCheck(click.iItem, GetCheck(click.iItem) != 0 ? 0 : 1);
    RedrawItems(click.iItem, click.iItem);
}

BOOL CAdvListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (pResult == nullptr)
        return FALSE;
    if (message == WM_NOTIFY) {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        switch (pHeader->code) {
        case LVN_GETDISPINFO:
            // Owner-data lists are left out, as their owner answers the request and calls
            // FillCheckState itself.
            if ((GetStyle() & LVS_OWNERDATA) == 0) {
                auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
                FillCheckState(pInfo, GetCheck(pInfo->item.iItem) != 0);
            }
            break;
        case NM_RCLICK: {
            const auto* pClick = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            m_nLastItem = pClick->iItem;
            m_nLastSubItem = pClick->iSubItem;
            break;
        }
        case NM_CLICK: OnClick(*reinterpret_cast<const NMITEMACTIVATE*>(lParam)); break;
        default: break;
        }
        *pResult = 0;
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
