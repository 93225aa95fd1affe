// CPalette: a logical palette of 1 to 256 colours. No device of the layer is a palette device, so
// a palette only carries colours (a picture's colour table is built from one); nothing selects it.
#pragma once

#include <vector>

#include "platform/gdi/DibTypes.h"
#include "platform/gdi/GdiObject.h"

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;

    // FALSE for a null palette or one of 0 or more than 256 entries.
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    // 0 when the palette was never created.
    int GetEntryCount() const;
    // Copies up to nCount entries from nStartIndex; the number copied.
    UINT GetPaletteEntries(UINT nStartIndex, UINT nCount, PALETTEENTRY* lpPaletteColors) const;

    static CPalette* FromHandle(HGDIOBJ h) { return dynamic_cast<CPalette*>(h); }

protected:
    bool IsCreated() const override { return !m_entries.empty(); }
    void ReleaseData() override { m_entries.clear(); }
    bool CopyFrom(const CGdiObject& stock) override;

private:
    std::vector<PALETTEENTRY> m_entries;
};
