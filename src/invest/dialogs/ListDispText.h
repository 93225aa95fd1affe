// Lists whose cells come on demand: a row whose every cell asks LVN_GETDISPINFO, and the text
// such a request is answered with, cut to the buffer it gave.
#pragma once

#include <string>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlDefs.h"

// Appends a row of columns cells, each asked for when shown; its index.
inline int AppendCallbackRow(CListCtrl& list, LPARAM data, int image, int columns)
{
    const int row =
        list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, list.GetItemCount(), LPSTR_TEXTCALLBACK, 0, 0, image, data);
    for (int column = 1; row >= 0 && column < columns; ++column) list.SetItemText(row, column, LPSTR_TEXTCALLBACK);
    return row;
}

inline void PutDispText(NMLVDISPINFO& info, const std::string& text)
{
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr || info.item.cchTextMax <= 0) return;
    const size_t room = static_cast<size_t>(info.item.cchTextMax) - 1;
    const size_t length = text.size() < room ? text.size() : room;
    text.copy(info.item.pszText, length);
    info.item.pszText[length] = '\0';
}
