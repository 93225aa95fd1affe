// CAlertCondition: one alert of the alert set: its name, kind, the period kind it is evaluated
// on and the securities it watches. So far only what a trend-line alert needs: the drawn line
// it watches (kind 6), which belongs to the drawing store and is never owned here. Owned by the
// alert set (CAlert). User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"

class CDrawObject;

enum : int {
    ALERT_NONE = 0,
    ALERT_PRICE,
    ALERT_CHANGE,
    ALERT_SCREENING,
    ALERT_TRADE_SYSTEM,
    ALERT_COMBINED,
    ALERT_TREND_LINE,
};

class CAlertCondition : public CBaseObject {
    DECLARE_SERIAL(CAlertCondition)
public:
    static constexpr UINT kDefaultFlags = 6;  // sound and pop-up

    CAlertCondition() = default;
    CAlertCondition(int kind, std::string name);

    void AddStock(const StkHandle& stk);
    void DeleteAllStocks() { m_stks.clear(); }
    const std::vector<StkHandle>& GetStocks() const { return m_stks; }

    std::string m_strName;
    int m_nKind = ALERT_NONE;
    int m_nPeriod = 8;
    CDrawObject* m_pLine = nullptr;  // the trend line, not owned; null once detached
    UINT m_nFlags = kDefaultFlags;

private:
    std::vector<StkHandle> m_stks;
};
