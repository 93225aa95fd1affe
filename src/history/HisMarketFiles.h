// CHisMarketFiles: the older block files of one market (COldHisFiles) and the entry offsets they
// index: a listed security's offsets go into the security, an unlisted code's into a label map
// per file; beside them the market's quote file (file 8, Report.QRT) and the recall file (file 9,
// the dated quote file of the recalled day). Owned by its market (CStkMarket::SetHisFiles), which
// outlives it; used on the user-interface thread, like the files, except LoadRecallTicks, which
// any thread may call; no copies.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "history/HisFileMarket.h"
#include "history/OldHisFiles.h"
#include "history/OldTickFile.h"

class CDiskIO;
class CStk;
class CStkMarket;
class CStkTickData;
struct tagSTK_REPORT;

// A security's entry in an open block file: its place, record count and block numbers, with the
// file's header as it stands on disk.
struct tagHIS_ENTRY {
    CDiskIO* pFile = nullptr;
    tagHISFILE_HEAD head{};
    int nOffset = 0;
    int nCount = 0;
    std::vector<WORD> blocks;
};

class CHisMarketFiles : public CHisFileMarket {
public:
    static constexpr int kQuoteFile = 8;
    static constexpr int kRecallFile = 9;

    // folder: the market's own folder (data folder + market code).
    CHisMarketFiles(CStkMarket& market, std::string folder);
    CHisMarketFiles(const CHisMarketFiles&) = delete;
    CHisMarketFiles& operator=(const CHisMarketFiles&) = delete;

    COldHisFiles& Files() { return m_files; }
    // The offset of the security's entry in the file: its own, else the one kept under its
    // label (remembered in the security); 0 when the file has none.
    int FindEntryOffset(CStk& stk, int file) const;
    // Reads the security's entry of an open file, made first with add (the file too, when it was
    // left to be made at the first write); false when there is none or it cannot be read. The count is cut to the records the entry's blocks hold.
    bool ReadEntry(CStk& stk, int file, bool add, tagHIS_ENTRY* entry);

    // Report.QRT, and the dated quote file of a day (yyyymmdd), in the market's folder.
    std::string GetQuoteFilePath() const;
    std::string GetDatedQuoteFilePath(int day) const;
    // Report.QRT made anew, empty, with its directory rewritten; false when it cannot be made.
    bool CreateOldTickFile();
    // The quote file's slots emptied, a listed security's slot given its quote and its offset.
    void RewriteOldTickDirectory();
    // The day's dated quote file opened as the recall file, its securities' offsets set; false
    // when the market has none, false with a message naming it when it does not hold.
    bool OpenRecallFile(int day);
    // The recall file (recall) or the quote file closed, every security's offset for it cleared.
    void CloseRecallFile(bool recall);
    bool IsOldTickFileOpen(bool recall) const;
    // The security's ticks of the recalled day until limit; 0 without them, -1 with the message
    // to show when the file turned out damaged (it is then closed).
    int LoadRecallTicks(const CStk& stk, CStkTickData& ticks, time32_t limit, std::string* message);
    // The quote recorded beside the security's ticks of the recalled day (its first 172 bytes,
    // the rest zero); false when the recall file has none of the code.
    bool ReadRecallQuote(const std::string& code, tagSTK_REPORT& quote);

    std::string GetMarketCode() const override;
    std::vector<std::string> GetStkCodes() const override;
    bool HasStk(const std::string& code) const override;
    bool SetEntryOffset(const std::string& code, int file, int offset) override;
    void ClearEntryOffsets(int file) override;
    void AddOrphanEntry(int file, const std::string& label, int offset) override;

private:
    std::shared_ptr<CStk> FindStk(const std::string& code) const;

    COldTickFile& OldTickFile(bool recall) { return recall ? m_recallFile : m_quoteFile; }
    void SetOldTickOffsets(bool recall);

    CStkMarket& m_market;
    std::array<std::map<std::string, int>, COldHisFiles::kFileCount> m_labels;
    COldHisFiles m_files;
    COldTickFile m_quoteFile;
    COldTickFile m_recallFile;
};
