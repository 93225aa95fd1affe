// CHisDataBuf: a growable array of fixed-size records that each begin with an int32 time; the
// form in which the history store hands out every non-bar data kind. Owns its storage (C heap);
// no lock: the owner serialises its use; no copies (Copy takes another buffer's records).
#pragma once

#include <cstring>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

class CHisDataBuf {
public:
    CHisDataBuf() = default;
    // bytes > 0 allocates that many zeroed bytes; the count stays 0.
    CHisDataBuf(int recordSize, int bytes);
    virtual ~CHisDataBuf();
    CHisDataBuf(const CHisDataBuf&) = delete;
    CHisDataBuf& operator=(const CHisDataBuf&) = delete;

    // Enlarges the storage to exactly bytes (never shrinks); null and empty on failure.
    BYTE* Grow(int bytes);
    // Room for n records rounded up to the step; n = 0 empties but keeps the storage. Null and
    // empty on failure.
    BYTE* Reserve(int n, int step);
    void Copy(const CHisDataBuf& other);

    // No bounds checks: callers keep i within the count.
    BYTE* GetAt(int i) const { return m_pData + static_cast<size_t>(i) * m_nRecordSize; }
    time32_t GetTimeAt(int i) const
    {
        time32_t t;
        std::memcpy(&t, GetAt(i), sizeof t);
        return t;
    }
    int SetRecords(int i, const void* src, int n);
    int InsertAt(int i, const void* src, int n);
    int RemoveAt(int i, int n);
    void Sort();
    // The record in time's period of the buffer's kind; else -1 with exact, the one before with
    // floor, the one after without.
    int FindTime(time32_t time, int floor, int exact) const;

    BYTE* GetData() const { return m_pData; }
    int GetCount() const { return m_nCount; }
    void SetCount(int count) { m_nCount = count; }
    int GetRecordSize() const { return m_nRecordSize; }
    void SetRecordSize(int size) { m_nRecordSize = size; }
    int GetCapacity() const { return m_nCapacity; }
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }

private:
    void Release();

    int m_nKind = 8;
    int m_nRecordSize = 0;
    int m_nCount = 0;
    int m_nCapacity = 0;  // bytes
    int m_nGrowStep = 1;  // records
    BYTE* m_pData = nullptr;
};
