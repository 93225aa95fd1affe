// CHisMarketFiles: the older block files of one market (COldHisFiles) and the entry offsets they
// index: a listed security's offsets go into the security, an unlisted code's into a label map
// per file. Owned by its market (CStkMarket::SetHisFiles), which outlives it; used on the
// user-interface thread, like the files; no copies.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "history/HisFileMarket.h"
#include "history/OldHisFiles.h"

class CDiskIO;
class CStk;
class CStkMarket;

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

    std::string GetMarketCode() const override;
    std::vector<std::string> GetStkCodes() const override;
    bool HasStk(const std::string& code) const override;
    bool SetEntryOffset(const std::string& code, int file, int offset) override;
    void ClearEntryOffsets(int file) override;
    void AddOrphanEntry(int file, const std::string& label, int offset) override;

private:
    std::shared_ptr<CStk> FindStk(const std::string& code) const;

    CStkMarket& m_market;
    std::array<std::map<std::string, int>, COldHisFiles::kFileCount> m_labels;
    COldHisFiles m_files;
};
