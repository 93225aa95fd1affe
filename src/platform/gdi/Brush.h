// CBrush: a solid, hatched (HS_*) or null brush. Hatches are 8 x 8 patterns aligned to the device
// origin; their gaps take the context's background colour in OPAQUE mode and are left alone in
// TRANSPARENT mode.
#pragma once

#include "platform/gdi/GdiObject.h"

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }

    BOOL CreateSolidBrush(COLORREF crColor);
    // FALSE for an unknown hatch.
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    // BS_SOLID, BS_NULL or BS_HATCHED; FALSE for another style.
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    BOOL GetLogBrush(LOGBRUSH* pLogBrush) const;

    static CBrush* FromHandle(HGDIOBJ h) { return dynamic_cast<CBrush*>(h); }

protected:
    bool IsCreated() const override { return m_bCreated; }
    void ReleaseData() override { m_bCreated = false; }
    bool CopyFrom(const CGdiObject& stock) override;

private:
    LOGBRUSH m_logBrush{};
    bool m_bCreated = false;
};
