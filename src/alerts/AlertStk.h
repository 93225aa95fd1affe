// CAlertStk: one security that an alert condition watches, and when it last fired and was last
// tested. Owned by its condition (CAlertCondition); the security is shared with the store.
// Written by the check pass on its worker while the pass runs, else on the user-interface thread.
#pragma once

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"

class CAlertStk : public CBaseObject {
    DECLARE_SERIAL(CAlertStk)
public:
    static constexpr UINT kVersion = 0x103;

    CAlertStk() = default;
    explicit CAlertStk(StkHandle stk) : m_spStk(std::move(stk)) {}

    // Version, the 18-byte security key, the two times. Loading looks the key up in the
    // program's store; m_spStk stays null when it holds no such security.
    void Serialize(CArchive& ar) override;

    StkHandle m_spStk;
    time32_t m_tLastHit = 0;    // the last fire (a formula alert: its bar's time); 0 armed
    time32_t m_tLastCheck = 0;  // the pass time of the last pass that tested it
    int m_nLastSignals = 0;     // trading-system alerts: the signal bits of the last fire; not stored
};
