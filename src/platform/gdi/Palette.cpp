/*
 * Keeps the colours in a vector whose emptiness also means "not created", which is why
 * CreatePalette must refuse a count of zero.
 */
#include "platform/gdi/Palette.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette)
{
    if (!lpLogPalette || lpLogPalette->palNumEntries == 0 || lpLogPalette->palNumEntries > LOGPALETTE::kMaxEntries)
        return FALSE;
    m_entries.assign(lpLogPalette->palPalEntry, lpLogPalette->palPalEntry + lpLogPalette->palNumEntries);
    return TRUE;
}

int CPalette::GetEntryCount() const
{
    return static_cast<int>(m_entries.size());
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nCount, PALETTEENTRY* lpPaletteColors) const
{
    if (!lpPaletteColors || nStartIndex >= m_entries.size()) return 0;
    // With 16 entries, a start of 10 and a count of 20, 6 are copied; the start check above keeps
    // the subtraction from wrapping.
    const UINT n = std::min<UINT>(nCount, static_cast<UINT>(m_entries.size()) - nStartIndex);
    std::copy_n(m_entries.begin() + nStartIndex, n, lpPaletteColors);
    return n;
}

bool CPalette::CopyFrom(const CGdiObject&)
{
    return false;  // there are no stock palettes
}
