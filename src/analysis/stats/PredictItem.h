// CPredictItem: a price forecast after the last bar: how many days it reaches, the upper and
// lower targets in per cent over the last close, the width of the band drawn around each target
// (per cent) and how many points mark the targets. A value the chart copies. It paints its
// band into the rectangle the chart gives it, whose top is the upper target plus half the width
// and whose bottom the lower target less half the width.
#pragma once

#include "foundation/BaseObject.h"
#include "platform/base/Rect.h"

class CDC;

class CPredictItem : public CBaseObject {
    DECLARE_SERIAL(CPredictItem)

public:
    static constexpr int kMaxDays = 250;
    static constexpr int kMaxPoints = 100;

    // Days and points of a forecast that can be shown.
    bool HasPoints() const { return m_nDays > 0 && m_nPoints > 0; }
    // The band's highest and lowest price over a close.
    float HighOver(float fClose) const;
    float LowOver(float fClose) const;
    // The upper and lower bands with their target lines and points (nothing for an empty rect;
    // a rect whose top lies below its bottom puts the upper band at the bottom).
    void Draw(CDC* pDC, const CRect& rc) const;

    int m_nDays = 20;
    float m_fUpper = 10.0f;
    float m_fLower = -10.0f;
    float m_fWidth = 2.0f;
    int m_nPoints = 5;

private:
    // Pixels from rc's top to the target of fPercent.
    int TargetOffset(const CRect& rc, float fPercent) const;
};
