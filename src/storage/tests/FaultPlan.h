// CFaultPlan: what a CFaultyDiskIO does: which write fails (once, or from then on, as a dead disk
// would), and the journal of every write and resize that reached the file.
#pragma once

#include <vector>

#include "storage/QdbLayout.h"

namespace stg::test {

class CFaultPlan {
public:
    struct tagChange {
        ULONGLONG ullOffset;
        ByteString bytes;  // empty for a resize to ullOffset
        bool bResize;
    };

    // Write number n (0 = the first) fails; with dead, every later one too.
    void FailWrite(int n, bool dead)
    {
        m_nFailAt = n;
        m_bDead = dead;
    }
    // True when this write is to fail; counts it.
    bool NextWriteFails()
    {
        const int n = m_nWrites++;
        return m_nFailAt >= 0 && (n == m_nFailAt || (m_bDead && n > m_nFailAt));
    }
    void Record(tagChange change) { m_journal.push_back(std::move(change)); }

    int Writes() const { return m_nWrites; }
    const std::vector<tagChange>& Journal() const { return m_journal; }

private:
    int m_nFailAt = -1;
    bool m_bDead = false;
    int m_nWrites = 0;
    std::vector<tagChange> m_journal;
};

}  // namespace stg::test
