/*
 * Fills an owner-data list's headers and cells: InsertListColumns rebuilds the columns, and
 * GiveCellText copies text into the list's own buffer.
 */
#include "trading/broker/pane/ListColumns.h"

#include <cstring>

#include "widgets/AdvListCtrl.h"

namespace {

constexpr double kColumnUnit = 20;

// The longest head of the text that fits in size bytes with its terminator, not splitting a
// UTF-8 character.
size_t FittingLength(const std::string& text, size_t size)
{
    size_t length = std::min(text.size(), size - 1);
    // A byte of the form 10xxxxxx continues a character, so the cut steps back to a lead byte. Two
    // three-byte characters with size 6 start at 5 and end at 3: one whole character.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

}  // namespace

void InsertListColumns(CAdvListCtrl& list, std::span<const tagLIST_COLUMN> columns)
{
    // Deleting column 0 until that fails needs no column count.
    while (list.DeleteColumn(0)) {
    }
    for (size_t i = 0; i < columns.size(); ++i)
        list.InsertColumn(static_cast<int>(i), columns[i].header, LVCFMT_LEFT,
                          static_cast<int>(columns[i].unit * kColumnUnit));
}

bool GiveCellText(NMLVDISPINFO& info, const std::string& text)
{
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr || info.item.cchTextMax <= 0)
        return false;
    const size_t length = FittingLength(text, static_cast<size_t>(info.item.cchTextMax));
    std::memcpy(info.item.pszText, text.data(), length);
    info.item.pszText[length] = '\0';
    return true;
}
