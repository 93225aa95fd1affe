// CDatedQuoteFile: a market's dated quote file of one day ("YYYYMMDD.QRT" in the market's
// folder, the day history recall offers), as the close of day writes it from the day's ticks,
// security by security. Securities that a file of that day already there holds and the new one
// lacks are kept; a damaged one is set aside as ".err" before the new one takes its name. Nothing
// replaces the old file before Commit; destroyed without a Commit, nothing changes.
// User-interface thread; the market's files must outlive it; no copies.
#pragma once

#include <memory>
#include <string>

#include "history/OldTickFile.h"

class CHisMarketFiles;
class CStk;
class CStkTickData;
class COldTickFileWriter;

class CDatedQuoteFile {
public:
    // day: yyyymmdd; securities: how many the market holds (the slots to make room for).
    CDatedQuoteFile(CHisMarketFiles& files, int day, int securities);
    ~CDatedQuoteFile();
    CDatedQuoteFile(const CDatedQuoteFile&) = delete;
    CDatedQuoteFile& operator=(const CDatedQuoteFile&) = delete;

    // False when the file cannot be written.
    bool Begin();
    // The security's quote and ticks; false when the file can take no more.
    bool Add(const CStk& stk, const CStkTickData& ticks);
    // False when the file could not be put in place (a file of the day there before stays, or
    // lies set aside when it was damaged).
    bool Commit();
    const std::string& GetPath() const { return m_strPath; }

private:
    bool KeepOldDay();

    std::string m_strPath;
    COldTickFile m_old;
    std::string m_strOldDamage;  // why the file of the day there before does not hold
    std::unique_ptr<COldTickFileWriter> m_writer;
};
