// COldTickFileWriter: writes a quote file whole: into "<path>.tmp" security by security (each
// one's ticks in consecutive chained blocks, so a market's day never lies in memory at once),
// then the header and the directory, forced to disk and renamed over path by Commit. Destroyed
// without a Commit it removes the temporary file and path stays as it was. One thread; no copies.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "history/OldTickFileHead.h"

class CDiskIO;

class COldTickFileWriter {
public:
    // capacity: the slots of the directory, at least the securities that will be added.
    COldTickFileWriter(std::string path, int capacity);
    ~COldTickFileWriter();
    COldTickFileWriter(const COldTickFileWriter&) = delete;
    COldTickFileWriter& operator=(const COldTickFileWriter&) = delete;

    // False when the temporary file cannot be made.
    bool Begin();
    // A security's first 172 quote bytes and its ticks in time order. A code without ticks,
    // one already added, or one too long for a slot is passed over (true); false when the
    // slots or the block numbers are used up or a write failed (nothing more is added).
    bool Add(const std::string& code, const BYTE* quote, const tagTICKDATA* ticks, int count);
    bool Has(const std::string& code) const { return m_codes.count(code) > 0; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // False, path unchanged, when the file could not be completed.
    bool Commit();
    const std::string& GetPath() const { return m_strPath; }

private:
    bool WriteBlock(int block, WORD next, const tagTICKDATA* ticks, int count);
    void Abort();

    std::string m_strPath;
    std::string m_strTemp;
    int m_nCapacity;
    std::unique_ptr<CDiskIO> m_io;
    std::vector<std::vector<BYTE>> m_entries;  // the slots in use, 200 bytes each
    std::set<std::string> m_codes;
    int m_nBlocks = 0;
    bool m_bFailed = false;
};
