// CAlertRecordArray: the fired-alert records (CAlertRecord, owned), oldest first. Part of the
// alert set (CAlert) and of Alert.alt.
#pragma once

#include "alerts/AlertRecord.h"
#include "foundation/BaseArray.h"

class CAlertRecordArray : public CBaseArray {
    DECLARE_SERIAL(CAlertRecordArray)
public:
    static constexpr UINT kVersion = 0x100;

    CAlertRecord* GetRecord(int i) const { return static_cast<CAlertRecord*>(GetAt(i)); }

    // Version, count, each record. Loading appends the records as stored; the alert set binds
    // them to their conditions.
    void Serialize(CArchive& ar) override;
};
