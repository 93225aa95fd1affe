// COldHisFiles: the block history files 0..7 of one market (DAY.HQD ... TOP.DAT) in its folder:
// opened with checks and indexing, created, their directory rewritten, closed. Owns the file
// handles and their header copies; user-interface thread only; no copies.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "history/HisFileHead.h"

class CDiskIO;
class CHisFileMarket;

class COldHisFiles {
public:
    static constexpr int kFileCount = 8;
    static constexpr int kExtDayFile = 3;
    // Turns a file of an older version (below 289, or 288 for the bar files of "TF" and "SF")
    // into the current layout; true when it did.
    using Converter = std::function<bool(int file, int version)>;

    // folder: the market's own folder (data folder + market code).
    COldHisFiles(CHisFileMarket& market, std::string folder);
    ~COldHisFiles();
    COldHisFiles(const COldHisFiles&) = delete;
    COldHisFiles& operator=(const COldHisFiles&) = delete;

    void SetConverter(Converter converter) { m_converter = std::move(converter); }
    std::string GetPath(int file) const;
    // The market's folder, ending with a separator.
    std::string GetFolder() const;
    // Opens, checks and indexes a file, creating it where a market keeps it. A damaged file is
    // set aside as ".err" with a message before a new one is made.
    void Open(int file);
    // As Open, but a file that is missing or set aside is made only when it is first written
    // (GetFileToWrite): a new file is 4.4 MB of empty directory.
    void OpenIfPresent(int file);
    bool Create(int file);
    void RewriteDirectory(int file);
    void Close(int file, bool clearOffsets);
    void CloseAll();
    bool IsOpen(int file) const;
    CDiskIO* GetFile(int file) const;
    // The open file, made first when OpenIfPresent left one the market keeps to be made; null
    // when there is none.
    CDiskIO* GetFileToWrite(int file);
    const tagHISFILE_HEAD& GetHead(int file) const { return m_heads[static_cast<size_t>(file)]; }
    // The offset of the security's entry in the file, made when missing (taking over the entry
    // of a code that is no longer listed when the file is full); 0 when none.
    int FindOrAddEntry(const std::string& code, int file);

private:
    enum class EOpen { indexed, wrongType, damaged, missing };
    EOpen OpenAndIndex(int file, int depth);
    bool Index(int file, const tagHISFILE_HEAD& head);
    bool KeepsFile(int file) const;
    void SetAside(int file);
    int FindEntry(CDiskIO& io, const tagHISFILE_HEAD& head, const std::string& code, bool orphan);

    CHisFileMarket& m_market;
    std::string m_strFolder;
    std::array<std::unique_ptr<CDiskIO>, kFileCount> m_files;
    std::array<tagHISFILE_HEAD, kFileCount> m_heads{};
    std::array<bool, kFileCount> m_toMake{};  // left by OpenIfPresent for the first write
    Converter m_converter;
};
