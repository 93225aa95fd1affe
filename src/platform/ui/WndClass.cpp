/*
 * Keeps one process-wide table from class name to style, cursor, background colour and icon. Both
 * registration functions reduce the brush to a plain colour before storing it, and GetWndClassInfo
 * hands back a copy of the entry or a built-in default. Entries are added but not replaced or
 * removed here.
 */
#include "platform/ui/WndClass.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/gdi/Brush.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/WndStyles.h"

namespace {

std::map<std::string, tagWNDCLASS_INFO>& Classes()
{
    // Built on the first call, so a registration made during static initialisation already finds a
    // live table.
    static std::map<std::string, tagWNDCLASS_INFO> classes;
    return classes;
}

COLORREF BrushColor(HGDIOBJ hbr)
{
    const auto value = reinterpret_cast<UINT_PTR>(hbr);
    if (value == 0)
        return CLR_NONE;
    // Small values are a colour index plus one, not a handle: 6 gives GetSysColor(5). The offset
    // keeps index 0 distinct from a null brush.
    if (value <= 32)
        return GetSysColor(static_cast<int>(value) - 1);
    // Only a solid brush has a single colour to keep; pattern or hatch brushes end as CLR_NONE.
    LOGBRUSH lb{};
    CBrush* pBrush = CBrush::FromHandle(hbr);
    if (pBrush != nullptr && pBrush->GetLogBrush(&lb) && lb.lbStyle == BS_SOLID)
        return lb.lbColor;
    return CLR_NONE;
}

}  // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HGDIOBJ hbrBackground, HICON hIcon)
{
    const tagWNDCLASS_INFO info{nClassStyle, hCursor, BrushColor(hbrBackground), hIcon};
    char name[96];
    // The name is built from the values, so an equal combination finds its existing entry. The
    // colour goes in rather than the brush handle: two solid brushes of one colour share a class.
    std::snprintf(name, sizeof(name), "Afx:%x:%zx:%x:%zx", nClassStyle, reinterpret_cast<size_t>(hCursor),
                  static_cast<unsigned>(info.crBackground), reinterpret_cast<size_t>(hIcon));
    auto [it, inserted] = Classes().emplace(name, info);
    // Map nodes do not move when others are added, which keeps this pointer valid.
    return it->first.c_str();
}

BOOL AfxRegisterNamedClass(LPCTSTR lpszClassName, UINT nClassStyle, HCURSOR hCursor, HGDIOBJ hbrBackground)
{
    if (lpszClassName == nullptr || *lpszClassName == '\0')
        return FALSE;
    const tagWNDCLASS_INFO info{nClassStyle, hCursor, BrushColor(hbrBackground), nullptr};
    return Classes().emplace(lpszClassName, info).second ? TRUE : FALSE;
}

tagWNDCLASS_INFO GetWndClassInfo(LPCTSTR lpszClassName)
{
    if (lpszClassName != nullptr) {
        const auto it = Classes().find(lpszClassName);
        if (it != Classes().end())
            return it->second;
    }
    return tagWNDCLASS_INFO{CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                            GetSysColor(COLOR_WINDOW), nullptr};
}
