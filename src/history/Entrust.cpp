/*
 * Keeps a book's records, together with its snapshot and marks. CreateBuf has to come first: until
 * then SetRecords, Append and Reset refuse and change nothing. Append enforces rising times, while
 * SetRecords takes the order as it is given.
 */
#include "history/Entrust.h"

#include <climits>
#include <cstring>

namespace {

constexpr int kRecordBytes = static_cast<int>(sizeof(tagENTRUST));

}  // namespace

CEntrust::CEntrust()
{
    ClearMarks();
}

CEntrust::~CEntrust() = default;

void CEntrust::ClearMarks()
{
    std::memset(m_snapshot, 0, sizeof m_snapshot);
    m_nHistoryRequested = 0;
    m_nChanged = 1;
    m_bPreOpen = false;
}

CHisDataBuf& CEntrust::CreateBuf(int bytes)
{
    // A later call returns the buffer already there and ignores bytes.
    if (!m_pBuf) m_pBuf = std::make_unique<CHisDataBuf>(kRecordBytes, bytes);
    return *m_pBuf;
}

bool CEntrust::SetRecords(const BYTE* records, int count)
{
    if (!m_pBuf || count < 0 || (count > 0 && !records) || count > INT_MAX / kRecordBytes) return false;
    // Growing to exactly the count keeps the buffer's own step for later appends.
    if (count > 0 && !m_pBuf->Grow(count * kRecordBytes)) return false;
    if (count > 0) std::memcpy(m_pBuf->GetData(), records, static_cast<std::size_t>(count) * kRecordBytes);
    m_pBuf->SetCount(count);
    return true;
}

bool CEntrust::Append(const tagENTRUST& record)
{
    if (!m_pBuf) return false;
    const int count = m_pBuf->GetCount();
    if (count > 0 && record.time <= m_pBuf->GetTimeAt(count - 1)) return false;
    // The byte size must fit an int: at 36 bytes a record, a book stops growing at 59652323
    // records.
    if (count >= INT_MAX / kRecordBytes || !m_pBuf->Reserve(count + 1, kEntrustInitialRecords)) return false;
    m_pBuf->SetCount(count + 1);
    m_pBuf->SetRecords(count, &record, 1);
    return true;
}

bool CEntrust::Reset()
{
    if (!m_pBuf) return false;
    m_pBuf->SetCount(0);
    ClearMarks();
    return true;
}
