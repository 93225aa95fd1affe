// CFaultyDiskIO: a table file handle whose writes fail when its plan says so, and which journals
// what reached the disk, so a test can rebuild the file as it stood after any write.
#pragma once

#include <memory>

#include "FaultPlan.h"
#include "foundation/DiskIO.h"

namespace stg::test {

class CFaultyDiskIO : public CDiskIO {
public:
    CFaultyDiskIO(const std::string& path, std::shared_ptr<CFaultPlan> plan)
        : CDiskIO(path, true, false), m_pPlan(std::move(plan))
    {
    }

    bool Write(const void* buffer, ULONGLONG offset, UINT length) override
    {
        if (m_pPlan->NextWriteFails()) return false;
        if (!CDiskIO::Write(buffer, offset, length)) return false;
        const auto* bytes = static_cast<const BYTE*>(buffer);
        m_pPlan->Record({offset, ByteString(bytes, bytes + length), false});
        return true;
    }

    bool WriteGathered(const CFile::tagPiece* pieces, size_t count, ULONGLONG offset) override
    {
        if (m_pPlan->NextWriteFails()) return false;
        if (!CDiskIO::WriteGathered(pieces, count, offset)) return false;
        ByteString bytes;
        for (size_t i = 0; i < count; ++i) {
            const auto* piece = static_cast<const BYTE*>(pieces[i].pData);
            bytes.insert(bytes.end(), piece, piece + pieces[i].nLength);
        }
        m_pPlan->Record({offset, std::move(bytes), false});
        return true;
    }

    // The journal stands for the disk, so forcing data there would only cost time.
    void Flush(bool) override {}

    bool SetSize(ULONGLONG length) override
    {
        if (m_pPlan->NextWriteFails()) return false;
        if (!CDiskIO::SetSize(length)) return false;
        m_pPlan->Record({length, {}, true});
        return true;
    }

private:
    std::shared_ptr<CFaultPlan> m_pPlan;
};

// The file after the first count changes of a journal, starting from base.
inline ByteString Replay(ByteString base, const std::vector<CFaultPlan::tagChange>& journal, size_t count)
{
    for (size_t i = 0; i < count && i < journal.size(); ++i) {
        const CFaultPlan::tagChange& change = journal[i];
        if (change.bResize) {
            base.resize(change.ullOffset, 0);
            continue;
        }
        if (base.size() < change.ullOffset + change.bytes.size()) base.resize(change.ullOffset + change.bytes.size(), 0);
        std::copy(change.bytes.begin(), change.bytes.end(), base.begin() + static_cast<std::ptrdiff_t>(change.ullOffset));
    }
    return base;
}

}  // namespace stg::test
