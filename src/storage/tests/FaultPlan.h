// CFaultPlan: what a CFaultyDiskIO does: which write fails (once, or from then on, as a dead disk
// would) or ends the process before it is made, and the journal of every write and resize that
// reached the file.
#pragma once

#include <cstdlib>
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
    // Write number n ends the process with kKilledStatus before it reaches the file, as kill -9 would.
    static constexpr int kKilledStatus = 86;
    void KillAtWrite(int n) { m_nKillAt = n; }

    // True when this write is to fail; counts it.
    bool NextWriteFails()
    {
        const int n = m_nWrites++;
        if (n == m_nKillAt) std::_Exit(kKilledStatus);
        return m_nFailAt >= 0 && (n == m_nFailAt || (m_bDead && n > m_nFailAt));
    }
    void Record(tagChange change) { m_journal.push_back(std::move(change)); }

    int Writes() const { return m_nWrites; }
    const std::vector<tagChange>& Journal() const { return m_journal; }

private:
    int m_nFailAt = -1;
    int m_nKillAt = -1;
    bool m_bDead = false;
    int m_nWrites = 0;
    std::vector<tagChange> m_journal;
};

}  // namespace stg::test
