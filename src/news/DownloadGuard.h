// The downloader's methods end every exception inside them: the user sees which method failed
// ("VUzerurUdud::Download Error!") and the caller gets the method's failure value. Network
// failures are no exceptions; they end the download with its result code.
#pragma once

#include <string>
#include <utility>

#include "platform/sys/UiService.h"

inline void ShowMethodError(const char* pWhere) noexcept
{
    try {
        AfxMessageBox(std::string(pWhere) + " Error!", MB_OK | MB_ICONERROR);
    } catch (...) {
    }
}

template <class R, class Fn>
R GuardedCall(const char* pWhere, R failure, Fn&& fn) noexcept
{
    try {
        return std::forward<Fn>(fn)();
    } catch (...) {
        ShowMethodError(pWhere);
        return failure;
    }
}

template <class Fn>
void GuardedCall(const char* pWhere, Fn&& fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        ShowMethodError(pWhere);
    }
}
