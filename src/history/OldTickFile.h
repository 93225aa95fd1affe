// COldTickFile: one quote file of a market (Report.QRT, or the dated day file that history
// recall reads): made empty, opened with its header and directory checked, its directory
// rewritten, and one security's ticks read by following its chain of blocks, checked on the
// way. Owns its handle. Every call takes the file's own lock, so reads may come from any thread
// while the user-interface thread opens and closes it; no copies.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "history/OldTickFileHead.h"
#include "platform/base/Clock.h"

class CDiskIO;
class CStkTickData;

class COldTickFile {
public:
    // A slot of the directory being rewritten: true, with the quote's first 172 bytes written to
    // quote, when code names a security of the market.
    using SlotVisitor = std::function<bool(const std::string& code, int offset, BYTE* quote)>;

    COldTickFile();
    ~COldTickFile();
    COldTickFile(const COldTickFile&) = delete;
    COldTickFile& operator=(const COldTickFile&) = delete;

    // An empty file at path (an existing one is emptied): the header and 100 empty slots,
    // 20,028 bytes. False, the file closed, when it cannot be made.
    bool Create(const std::string& path);
    // An existing file. False with the reason when its header or directory do not hold (it is
    // closed again, nothing written); false with no reason when there is no such file.
    bool Open(const std::string& path, std::string* error);
    // Every slot in use keeps its code and loses its ticks; the block counter starts again.
    void RewriteDirectory(const SlotVisitor& visit);
    // The codes of the slots in use with their file offsets, in file order.
    std::vector<std::pair<std::string, int>> GetSlots() const;
    // The ticks of code until limit (later ones left out) into ticks: their number, 0 when the
    // file holds none. -1 with the reason when the code's chain does not hold: the file is then
    // closed.
    int ReadTicks(const std::string& code, CStkTickData& ticks, time32_t limit, std::string* error);
    // The quote bytes of code's slot; false when the file has no slot of code.
    bool ReadQuote(const std::string& code, BYTE* quote);
    void Close();
    bool IsOpen() const;
    std::string GetPath() const;
    tagOLDTICK_HEAD GetHead() const;

private:
    bool CheckHead(ULONGLONG size, std::string* error) const;
    bool ReadDirectory(std::string* error);
    int ReadChain(const tagOLDTICK_ENTRY& entry, CStkTickData& ticks, time32_t limit, std::string* error);
    void CloseLocked();

    mutable std::mutex m_lock;
    std::unique_ptr<CDiskIO> m_io;
    tagOLDTICK_HEAD m_head{};
    std::vector<tagOLDTICK_ENTRY> m_entries;  // the slots in use, in file order
    std::map<std::string, size_t> m_index;    // code -> its place in m_entries (the first slot of a code)
};
