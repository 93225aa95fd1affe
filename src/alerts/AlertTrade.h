// CAlertTrade: the order settings of one alert, which the alert reactions turn into an order when
// the alert fires: whether to order, whether the user confirms, the direction and the ten order
// quantities (tagALERT_QUANTITIES). Owned by its condition (CAlertCondition). Its archive record
// is part of Alert.alt.
#pragma once

#include "alerts/AlertQuantities.h"
#include "foundation/BaseObject.h"

class CAlertTrade : public CBaseObject {
    DECLARE_SERIAL(CAlertTrade)
public:
    static constexpr UINT kVersion = 0x100;

    // The quantities are the process-wide defaults of the moment.
    CAlertTrade();

    // Version, enabled, confirm, direction, the 40-byte quantity block.
    void Serialize(CArchive& ar) override;

    int m_bEnabled = 0;
    int m_bConfirm = 1;
    // 0 the trading-system formula's own signals; 1..4 the signal bit 1 << direction.
    int m_nDirection = 0;
    tagALERT_QUANTITIES m_quantities;
};
