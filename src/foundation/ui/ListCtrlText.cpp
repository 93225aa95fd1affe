/*
 * Builds one tab-separated string from a list control and hands it out in three ways: returned,
 * added to a fixed buffer, or added to a string. Both adding forms call the returning one, so the
 * layout is decided in one place. Centring a row works on the same control but takes no part in
 * the text.
 */
#include "foundation/ui/ListCtrlText.h"

#include <algorithm>
#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/ui/ListCtrl.h"

namespace {

constexpr size_t kMaxCellBytes = 127;
constexpr int kCaptionBuffer = 1024;

std::string ColumnCaption(const CListCtrl* pList, int nCol)
{
    char caption[kCaptionBuffer] = {};
    LVCOLUMN column{};
    column.mask = LVCF_TEXT;
    column.pszText = caption;
    column.cchTextMax = kCaptionBuffer;
    pList->GetColumn(nCol, &column);
    return caption;
}

void AppendCell(std::string& text, const std::string& cell)
{
    // The limit counts code page 950 bytes, so of 64 two-byte characters (128 bytes) 63 remain.
    text += CutToCp950Length(cell, kMaxCellBytes);
    text += '\t';
}

}  // namespace

std::string ListCtrlToText(const CListCtrl* pList)
{
    std::string text;
    const int columns = pList->GetHeaderCtrl()->GetItemCount();
    for (int col = 0; col < columns; ++col)
        AppendCell(text, ColumnCaption(pList, col));
    text += "\r\n";
    for (int row = 0; row < pList->GetItemCount(); ++row) {
        for (int col = 0; col < columns; ++col)
            AppendCell(text, pList->GetItemText(row, col));
        text += "\r\n";
    }
    return text;
}

bool ListCtrlToText(const CListCtrl* pList, char* buffer, size_t bufferSize)
{
    const size_t used = strnlen(buffer, bufferSize);
    const std::string text = ListCtrlToText(pList);
    // The terminator needs a byte too: with 10 bytes of which 3 are used, at most 6 more fit.
    if (used == bufferSize || text.size() >= bufferSize - used)
        return false;
    std::memcpy(buffer + used, text.c_str(), text.size() + 1);
    return true;
}

void ListCtrlToTextEx(const CListCtrl* pList, std::string& text)
{
    text += ListCtrlToText(pList);
}

void ListCtrlCenterItem(CListCtrl* pList, int nItem)
{
    const int half = pList->GetCountPerPage() / 2;
    // Two scrolls frame the row: with 20 rows a page, item 50 asks for row 40, then row 60, which
    // leaves row 41 on top.
    pList->EnsureVisible(std::max(nItem - half, 0), FALSE);
    pList->EnsureVisible(std::min(nItem + half, pList->GetItemCount() - 1), FALSE);
}
