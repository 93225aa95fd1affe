/*
 * Merges a block of new fixed-size records into a copy of the stored ones and writes the outcome
 * to a separate buffer. MergeHisRecords checks the layout, picks one of five cases by where the
 * new block falls in time, trims the result to the cap from its oldest end and fills out last.
 * CRecordMerge does the byte work, and every offset in it rests on the record size checked
 * beforehand. The new records are expected in ascending time order, since just the first and the
 * last of them choose the case.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/TimeHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"

namespace {

// The records being merged: stored ones, new ones and the result, each a run of whole records.
class CRecordMerge {
public:
    // Field 0 starts at byte 4, right after the time: index 2 with count 3 covers bytes 12 to 23.
    // Without field merging these two values may be meaningless, and then nothing reads them.
    CRecordMerge(int size, int cycle, int mergeIndex, int mergeCount)
        : m_size(static_cast<size_t>(size)), m_cycle(cycle), m_mergeAt(4 * static_cast<size_t>(mergeIndex + 1)),
          m_mergeBytes(4 * static_cast<size_t>(mergeCount))
    {
    }

    static time32_t TimeOf(const BYTE* record)
    {
        time32_t t;
        std::memcpy(&t, record, sizeof t);
        return t;
    }
    int Compare(const BYTE* a, const BYTE* b) const { return CompareTimeInCycle(TimeOf(a), TimeOf(b), m_cycle, 1); }
    const BYTE* At(const std::vector<BYTE>& v, int i) const { return v.data() + static_cast<size_t>(i) * m_size; }
    int Count(const std::vector<BYTE>& v) const { return static_cast<int>(v.size() / m_size); }
    void Put(std::vector<BYTE>& out, const BYTE* from, int n) const
    {
        if (n > 0)
            out.insert(out.end(), from, from + static_cast<size_t>(n) * m_size);
    }
    void MergeFields(BYTE* into, const BYTE* from) const { std::memcpy(into + m_mergeAt, from + m_mergeAt, m_mergeBytes); }
    // Keeps the run at the end that does not pass the last record and marks the merged field empty.
    void BlankMergedField(std::vector<BYTE>& stored) const
    {
        int first = Count(stored) - 1;
        if (first < 0)
            return;
        const time32_t last = TimeOf(At(stored, first));
        // Each earlier time is compared with the last record, not with its neighbour: times 10,
        // 50, 20, 30 keep 20 and 30, because 50 passes 30.
        while (first > 0 && TimeOf(At(stored, first - 1)) <= last)
            --first;
        stored.erase(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(first * m_size));
        for (int i = 0; i < Count(stored); ++i)
            std::memcpy(stored.data() + static_cast<size_t>(i) * m_size + m_mergeAt, &kHisEmptyValueBits, 4);
    }
    // Stored records g..h and the new ones by time: a new record in a stored one's period is
    // dropped or gives its fields; one between them is kept when later than what came before.
    int Interleave(std::vector<BYTE>& out, const std::vector<BYTE>& stored, int g, int h, const BYTE* records,
                   int n, bool mergeFields) const
    {
        int taken = 0;
        // On entry out already ends with the stored records before g, so this test also drops a
        // new record that falls in the period of the last of those.
        auto putNew = [&](const BYTE* record) {
            if (out.empty() || Compare(record, out.data() + out.size() - m_size) > 0) {
                Put(out, record, 1);
                ++taken;
            }
        };
        int j = 0;
        std::vector<BYTE> current(m_size);
        for (int i = g; i <= h; ++i) {
            const BYTE* st = At(stored, i);
            for (; j < n && Compare(records + static_cast<size_t>(j) * m_size, st) < 0; ++j)
                putNew(records + static_cast<size_t>(j) * m_size);
            // Works on a copy because stored is read-only here; several new records of one period
            // are laid over it in turn, so the last one wins.
            std::memcpy(current.data(), st, m_size);
            for (; j < n && Compare(records + static_cast<size_t>(j) * m_size, st) == 0; ++j) {
                if (mergeFields) {
                    MergeFields(current.data(), records + static_cast<size_t>(j) * m_size);
                    ++taken;
                }
            }
            Put(out, current.data(), 1);
        }
        for (; j < n; ++j)
            putNew(records + static_cast<size_t>(j) * m_size);
        return taken;
    }

    size_t Size() const { return m_size; }

private:
    size_t m_size;
    int m_cycle;
    size_t m_mergeAt;
    size_t m_mergeBytes;
};

}  // namespace

int MergeHisRecords(const CHisDataBuf& stored, const void* records, int count, int cap, int* firstChanged, int mode,
                    int recordSize, int mergeFields, int mergeIndex, int mergeCount, CHisDataBuf& out)
{
    const int cycle = stored.GetKind();
    *firstChanged = 0;
    // The time takes the first four bytes, hence the 1: index 2 with count 3 needs records of at
    // least 4 * 6 = 24 bytes.
    const bool fieldsFit =
        !mergeFields || (mergeIndex >= 0 && mergeCount >= 1 && 4 * (mergeIndex + 1 + mergeCount) <= recordSize);
    if (recordSize < 4 || recordSize != stored.GetRecordSize() || !fieldsFit) {
        out.SetCount(0);
        return 0;
    }
    const CRecordMerge m(recordSize, cycle, mergeIndex, mergeCount);
    const size_t storedBytes = static_cast<size_t>(std::max(stored.GetCount(), 0)) * m.Size();
    // After this copy stored is not read again, and out is not touched until the result is
    // complete.
    std::vector<BYTE> base(stored.GetData(), stored.GetData() + storedBytes);
    const bool blanking = mergeFields && mode == HIS_SAVE_REPLACE;
    if (blanking)
        m.BlankMergedField(base);
    const int s = m.Count(base);
    const auto* add = static_cast<const BYTE*>(records);
    int n = add ? std::max(count, 0) : 0;
    std::vector<BYTE> result;
    int taken = 0;
    if (n == 0) {
        result = base;
    } else if (s > 0 && m.Compare(add + static_cast<size_t>(n - 1) * m.Size(), base.data()) < 0) {
        // The stored records have priority over older new ones: with n = 10, s = 95 and cap = 100,
        // the 5 oldest new records are dropped.
        const int drop = std::clamp(n + s - cap, 0, n);
        m.Put(result, add + static_cast<size_t>(drop) * m.Size(), n - drop);
        m.Put(result, base.data(), s);
        taken = n - drop;
    } else {
        const int g = FindTimeIndex(cycle, base.data(), recordSize, s, CRecordMerge::TimeOf(add), 0, 0);
        const int h = FindTimeIndex(cycle, base.data(), recordSize, s,
                                    CRecordMerge::TimeOf(add + static_cast<size_t>(n - 1) * m.Size()), 1, 0);
        // h == g - 1 means no stored record lies in the new span, so the block goes in before g. A
        // wider gap, such as g = 5 and h = 3, leaves the stored records as they are and takes
        // nothing.
        if (g >= 0 && h < g - 1) {
            result = base;
            *firstChanged = s;
        } else if (g < 0) {
            // Every stored record is older: the newest that leave room for the new ones stay.
            const int newKept = std::min(n, cap);
            // With cap = 100, n = 30 and s = 90, the newest 70 stored records stay and the first
            // changed index is 0, as all of them moved. With s = 60 all stay and the first change
            // is at 60.
            const int storedKept = std::clamp(cap - newKept, 0, s);
            m.Put(result, m.At(base, s - storedKept), storedKept);
            m.Put(result, add + static_cast<size_t>(n - newKept) * m.Size(), newKept);
            *firstChanged = storedKept == s ? s : 0;
            taken = newKept;
        } else {
            m.Put(result, base.data(), g);
            if (mode == HIS_SAVE_ADD_MISSING || mergeFields) {
                taken = m.Interleave(result, base, g, h, add, n, mergeFields != 0);
            } else {
                // Plain saving replaces stored g..h as a block: s = 100, g = 40, h = 44 and n = 3
                // give 40 + 3 + 55 = 98 records.
                m.Put(result, add, n);
                taken = n;
            }
            m.Put(result, m.At(base, h + 1), s - (h + 1));
            *firstChanged = g;
        }
    }
    const int total = m.Count(result);
    if (total > cap) {
        // Cutting the front shifts every index, so the first changed record becomes 0.
        const auto dropped = static_cast<std::ptrdiff_t>(static_cast<size_t>(total - cap) * m.Size());
        result.erase(result.begin(), result.begin() + dropped);
        *firstChanged = 0;
    }
    if (blanking)
        *firstChanged = 0;
    out.SetRecordSize(recordSize);
    out.SetKind(cycle);
    const int outCount = m.Count(result);
    if (outCount > 0 && !out.Reserve(outCount, 1)) {
        *firstChanged = 0;
        // A 0 can thus mean a failed reservation as well as a merge that took nothing.
        return 0;
    }
    if (outCount > 0)
        std::memcpy(out.GetData(), result.data(), result.size());
    out.SetCount(outCount);
    return taken;
}
