// The cell text a list asked for with LVN_GETDISPINFO, cut to the buffer it gave.
#pragma once

#include <string>

#include "platform/ui/ListCtrlDefs.h"

inline void PutDispText(NMLVDISPINFO& info, const std::string& text)
{
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr || info.item.cchTextMax <= 0) return;
    const size_t room = static_cast<size_t>(info.item.cchTextMax) - 1;
    const size_t length = text.size() < room ? text.size() : room;
    text.copy(info.item.pszText, length);
    info.item.pszText[length] = '\0';
}
