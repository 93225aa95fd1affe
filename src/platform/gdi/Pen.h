// CPen: a cosmetic pen of a style (PS_SOLID ... PS_NULL), a width in logical units (0 draws one
// device pixel) and a colour. Styled pens wider than one pixel draw solid, as on Windows.
#pragma once

#include "platform/gdi/GdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    // FALSE for an unknown style or a negative width.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* lpLogPen);
    BOOL GetLogPen(LOGPEN* pLogPen) const;

    static CPen* FromHandle(HGDIOBJ h) { return dynamic_cast<CPen*>(h); }

protected:
    bool IsCreated() const override { return m_bCreated; }
    void ReleaseData() override { m_bCreated = false; }
    bool CopyFrom(const CGdiObject& stock) override;

private:
    LOGPEN m_logPen{};
    bool m_bCreated = false;
};
