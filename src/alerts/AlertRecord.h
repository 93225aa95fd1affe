// CAlertRecord: one fired alert: which condition (a weak handle: null once the condition is
// removed) under which name, which security, when and at what price, the trading-system signals
// of the fire and the results the alert analysis writes. Owned by the record list
// (CAlertRecordArray). Appended by the check pass, read by the alert windows.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/WinTypes.h"

class CAlertCondition;

class CAlertRecord : public CBaseObject {
    DECLARE_SERIAL(CAlertRecord)
public:
    static constexpr UINT kVersion = 0x102;

    CAlertRecord() = default;

    // "( ", the words of the signal bits (sell to close, buy to close, buy to open, sell to
    // open, in that order), then ")".
    std::string GetOrderTypeText() const;
    // One tab-separated line: code, name, condition name, "%m/%d %H:%M:%S", the price, the
    // security's current price (last, else previous close), the difference and its percent.
    std::string GetText() const;
    // The linked condition's current name, else the record's own.
    std::string GetConditionName() const;

    // Version, the security key, the condition's name, time, price, the two spare fields and
    // the five analysis values. Loading binds nothing: the record list does.
    void Serialize(CArchive& ar) override;

    std::weak_ptr<CAlertCondition> m_wpCondition;
    std::string m_strConditionName;
    StkHandle m_spStk;
    LONGLONG m_tTime = 0;
    float m_fPrice = 0;
    int m_nSpare = 0;
    float m_fSpare = 0;
    int m_nResultBits = 0;       // bit k: a result after 5, 10 or 20 days exists
    float m_fResults[3] = {};    // percent
    float m_fResultExtra = 0;
    int m_nSignals = 0;          // not stored
};
