// CColorBarSeries: sticks in the series colour (mode 0), coloured by sign in the rising and
// falling colours (mode 1), or in the series colour with their tops joined (mode 2).
#pragma once

#include "chart/BarSeries.h"

class CColorBarSeries : public CBarSeries {
    DECLARE_DYNAMIC(CColorBarSeries)
public:
    enum : int { kPlain = 0, kBySign = 1, kJoined = 2 };

    explicit CColorBarSeries(int nMode = kPlain) : m_nMode(nMode) {}

    int m_nMode;

protected:
    CPen& StickPen(int i, CPen& up, CPen& down) const override;
    void AfterStick(CDC* pDC, int i, POINT top) override;
    bool UpInRisingColour() const override { return m_nMode == kBySign; }
};
