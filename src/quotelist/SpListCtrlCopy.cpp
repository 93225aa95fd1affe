// CSpListCtrl: copying the table and rows as the screen shows them.
#include <string>
#include <vector>

#include "foundation/DebugOutput.h"
#include "foundation/ui/ClipboardText.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/HeaderDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "quotelist/SpListCtrl.h"

namespace {

constexpr const char* kEmptyCell = "     ";

}  // namespace

std::string CSpListCtrl::BuildColumnsText(int columns, size_t limit)
{
    const int count = GetColumnCount();
    const int n = columns > 0 && columns < count ? columns : count;
    std::string text;
    const CHeaderCtrl* header = GetHeaderCtrl();
    for (int p = 0; p < n && header != nullptr; ++p) {
        char caption[256] = {};
        // The size given is one less than the buffer, so the zeroed last byte still ends a caption
        // that was cut. A failed query leaves the caption empty, and its tab keeps the columns
        // aligned.
        HDITEM item{HDI_TEXT, 0, caption, nullptr, sizeof caption - 1, 0, 0, 0, 0};
        header->GetItem(p, &item);
        text += (p > 0 ? "\t" : "") + std::string(caption);
    }
    text += "\r\n";
    const int rows = GetItemCount();
    std::string line, cell;
    for (int row = 0; row < rows; ++row) {
        line.clear();
        for (int p = 0; p < n; ++p) {
            // The same call supplies the text DrawCell paints, so copied cells have the same
            // 79-byte cut as on screen.
            GetCellText(row, p, cell);
            line += (p > 0 ? "\t" : "") + (cell.empty() ? std::string(kEmptyCell) : cell);
        }
        line += "\r\n";
        // Tested before the line is added, so the text does not end inside a row. With a limit of
        // 100 and 90 bytes so far, a line of 10 bytes including "\r\n" still goes in and one of 11
        // stops the copy.
        if (text.size() + line.size() > limit) {
            OutputDebugLine("quote list: the copy stops after " + std::to_string(row) + " of " + std::to_string(rows)
                            + " rows, the text would pass " + std::to_string(limit) + " bytes");
            break;
        }
        text += line;
    }
    return text;
}

BOOL CSpListCtrl::CopyColumnsToClipboard(int columns)
{
    return CopyTextToClipboard(BuildColumnsText(columns, kCopyLimit)) ? TRUE : FALSE;
}

std::string CSpListCtrl::BuildRowsText(BOOL selectedOnly)
{
    std::vector<int> rows;
    if (selectedOnly)
        for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) rows.push_back(row);
    if (rows.empty())
        for (int row = 0; row < 10 && row < GetItemCount(); ++row) rows.push_back(row);
    std::string text, cell;
    const int n = GetColumnCount();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The break goes in front of later rows, so the text has none at its end.
        if (i > 0) text += "\n";
        for (int p = 0; p < n; ++p) {
            GetCellText(rows[i], p, cell);
            // Empty cells stay empty here, without the five spaces of BuildColumnsText; the tabs
            // alone hold the columns.
            text += (p > 0 ? "\t" : "") + cell;
        }
    }
    return text;
}

BOOL CSpListCtrl::CopyToClipboard(BOOL selectedOnly)
{
    const std::string text = BuildRowsText(selectedOnly);
    // An empty text ends the test early, so the clipboard keeps what it had.
    return !text.empty() && SetClipboardText(text);
}
