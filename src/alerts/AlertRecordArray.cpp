/*
 * Stores and loads the list of fired alerts as a version, a count and the records, each of which
 * serializes itself.
 */
#include "alerts/AlertRecordArray.h"

#include <memory>

#include "alerts/AlertArchive.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CAlertRecordArray, CBaseArray, 1)

void CAlertRecordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Null slots are not written, so they are not counted either; a larger count would make
        // loading read past the last record.
        int count = 0;
        for (int i = 0; i < GetSize(); ++i)
            count += GetRecord(i) != nullptr ? 1 : 0;
        ar << kVersion << count;
        for (int i = 0; i < GetSize(); ++i)
            if (CAlertRecord* record = GetRecord(i)) record->Serialize(ar);
        return;
    }
    UINT version = 0;
    ar >> version;
    const int count = ReadAlertCount(ar, kAlertRecordMinBytes);
    for (int i = 0; i < count; ++i) {
        // Freed if reading it throws; afterwards the array takes it over.
        auto record = std::make_unique<CAlertRecord>();
        record->Serialize(ar);
        Add(record.release());
    }
}
