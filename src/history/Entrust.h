// CEntrust: the intraday order statistics of one security (or of a market, for its index
// securities): tagENTRUST records in ascending time in an owned record buffer, the driver's latest
// 40-byte entry and the marks the driver link keeps. Owned by its security or market for their
// lifetime; no lock (the owner serialises its use); no copies.
#pragma once

#include <cstddef>
#include <memory>

#include "history/HisDataBuf.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
// One order-statistics record of a book, of entrust.cache and of decoded entrust.qdb streams:
// its time (the exchange's date and time taken as local time), then the cumulative buy order
// volume, sell order volume, traded volume (trading units), buy order count, sell order count,
// trade count and, for futures, buyer-side and seller-side trade counts.
struct tagENTRUST {
    time32_t time;
    float fValue[8];
};
#pragma pack(pop)
static_assert(sizeof(tagENTRUST) == 36 && offsetof(tagENTRUST, time) == 0 && offsetof(tagENTRUST, fValue) == 4);

// A book's buffer starts with room for this many records, zeroed.
constexpr int kEntrustInitialRecords = 2000;
constexpr int kEntrustInitialBytes = kEntrustInitialRecords * static_cast<int>(sizeof(tagENTRUST));
// The driver's order-statistics entry as it was sent.
constexpr std::size_t kEntrustSnapshotBytes = 40;

class CEntrust : public CObject {
public:
    // No buffer, a zeroed snapshot, history not requested, changed.
    CEntrust();
    ~CEntrust() override;
    CEntrust(const CEntrust&) = delete;
    CEntrust& operator=(const CEntrust&) = delete;

    // Makes the buffer with bytes zeroed bytes of room when it has none; the buffer.
    CHisDataBuf& CreateBuf(int bytes = kEntrustInitialBytes);
    // Null until CreateBuf.
    CHisDataBuf* GetBuf() const { return m_pBuf.get(); }
    int GetCount() const { return m_pBuf ? m_pBuf->GetCount() : 0; }
    // Null without a buffer; count records of sizeof(tagENTRUST) bytes.
    const BYTE* GetRecords() const { return m_pBuf ? m_pBuf->GetData() : nullptr; }

    // Replaces the records by count records (unaligned). False, the records kept, without a
    // buffer, for a negative count or a count beyond what a buffer can hold; false and empty
    // when the memory could not be had.
    bool SetRecords(const BYTE* records, int count);
    // Appends a record later than the last one; false for an earlier or equal time, without a
    // buffer or when the room could not be had.
    bool Append(const tagENTRUST& record);
    // A new trading day: the records go (the room stays) and the book is as when made. False,
    // nothing changed, for a book without a buffer.
    bool Reset();

    BYTE* GetSnapshot() { return m_snapshot; }
    const BYTE* GetSnapshot() const { return m_snapshot; }
    bool IsHistoryRequested() const { return m_nHistoryRequested != 0; }
    void SetHistoryRequested(bool requested) { m_nHistoryRequested = requested ? 1 : 0; }
    bool IsChanged() const { return m_nChanged != 0; }
    void SetChanged(bool changed) { m_nChanged = changed ? 1 : 0; }
    // Whether the records came before the session's open.
    bool IsPreOpen() const { return m_bPreOpen; }
    void SetPreOpen(bool preOpen) { m_bPreOpen = preOpen; }

private:
    void ClearMarks();

    std::unique_ptr<CHisDataBuf> m_pBuf;
    BYTE m_snapshot[kEntrustSnapshotBytes];
    int m_nHistoryRequested;
    int m_nChanged;
    bool m_bPreOpen;
};
