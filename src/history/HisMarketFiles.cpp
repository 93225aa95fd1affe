/*
 * Ties a market's block files and tick files to its securities by keeping each entry's file offset
 * in the security itself, or under its label while no listed security has claimed it. The file
 * classes call back through the CHisFileMarket overrides to set or clear these offsets, and
 * readers go through FindEntryOffset and ReadEntry. Offset 0 means "no entry" throughout. An
 * offset is good for the file it was read from, so closing or replacing a tick file goes with
 * clearing its offsets.
 */
#include "history/HisMarketFiles.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "foundation/DiskIO.h"
#include "foundation/FileTypes.h"
#include "history/BlockRecords.h"
#include "history/OldHisConvert.h"
#include "history/StkTickData.h"
#include "platform/sys/UiService.h"

namespace {

// The futures markets' bar files below this version keep their own block numbering.
constexpr int kFuturesConvertBelow = 288;

// RewriteOldTickDirectory copies this many bytes out of a report; a smaller struct would be read
// past its end.
static_assert(sizeof(tagSTK_REPORT) >= kOldTickQuoteBytes);

std::string DamagedQuoteFileMessage(const std::string& path, const std::string& reason)
{
    return path + " 損壞(" + reason + ")! 無法讀取分筆成交數據";
}

}  // namespace

CHisMarketFiles::CHisMarketFiles(CStkMarket& market, std::string folder)
    : m_market(market), m_files(*this, std::move(folder))
{
    // The converter captures this, so the object must stay at its address. For market "TF" or
    // "SF", files 0 to 2 at version 287 take the futures conversion; version 288, or file 3 at any
    // version, takes the ordinary one.
    m_files.SetConverter([this](int file, int version) {
        const std::string code = m_market.GetMarketCode();
        const std::string path = m_files.GetPath(file);
        if ((code == "TF" || code == "SF") && file <= 2 && version < kFuturesConvertBelow)
            return ConvertOldFuturesBarFile(file, path, *this, m_market.GetName());
        return ConvertOldHisFile(file, path, *this, m_market.GetName());
    });
}

std::shared_ptr<CStk> CHisMarketFiles::FindStk(const std::string& code) const
{
    return CStkData::SearchStkArray(code, m_market.GetStks());
}

int CHisMarketFiles::FindEntryOffset(CStk& stk, int file) const
{
    if (file < 0 || file >= COldHisFiles::kFileCount)
        return 0;
    // A reference, so an offset found under the label is stored in the security and the next call
    // skips the map.
    int& offset = stk.HisPosition(file);
    if (offset == 0) {
        const auto& labels = m_labels[static_cast<size_t>(file)];
        const auto it = labels.find(stk.GetStkLabel());
        if (it != labels.end())
            offset = it->second;
    }
    return offset;
}

// On false the entry may be partly filled and must not be used. With add, an entry is made when
// the lookup gives 0. The head is read before ReadHisEntry, which needs it to find the blocks.
bool CHisMarketFiles::ReadEntry(CStk& stk, int file, bool add, tagHIS_ENTRY* entry)
{
    entry->pFile = add ? m_files.GetFileToWrite(file) : m_files.GetFile(file);
    if (!entry->pFile)
        return false;
    entry->nOffset = FindEntryOffset(stk, file);
    if (entry->nOffset == 0 && add)
        entry->nOffset = m_files.FindOrAddEntry(stk.GetCode(), file);
    if (entry->nOffset == 0 || entry->pFile->Read(&entry->head, 0, sizeof entry->head) != sizeof entry->head ||
        !ReadHisEntry(*entry->pFile, entry->head, entry->nOffset, &entry->nCount, &entry->blocks))
        return false;
    // A count beyond the blocks the entry was given names records that do not exist.
    const auto assigned = std::find(entry->blocks.begin(), entry->blocks.end(), kNoBlock) - entry->blocks.begin();
    // Blocks are counted up to the first kNoBlock. With 3 assigned blocks of 10 records, a stored
    // count of 45 is cut to 30.
    entry->nCount = static_cast<int>(std::min<LONGLONG>(entry->nCount, assigned * entry->head.nRecordsPerBlock));
    return true;
}

std::string CHisMarketFiles::GetMarketCode() const
{
    return m_market.GetMarketCode();
}

std::vector<std::string> CHisMarketFiles::GetStkCodes() const
{
    std::vector<std::string> codes;
    codes.reserve(m_market.GetStks().size());
    for (const auto& stk : m_market.GetStks())
        codes.push_back(stk->GetCode());
    return codes;
}

bool CHisMarketFiles::HasStk(const std::string& code) const
{
    return FindStk(code) != nullptr;
}

// The limit is kStkHisPositions, not kFileCount, as the quote and recall files keep offsets here
// too. False tells the caller that the code is not listed or the file number is out of range.
bool CHisMarketFiles::SetEntryOffset(const std::string& code, int file, int offset)
{
    const std::shared_ptr<CStk> stk = FindStk(code);
    if (!stk || file < 0 || file >= kStkHisPositions)
        return false;
    stk->HisPosition(file) = offset;
    return true;
}

void CHisMarketFiles::ClearEntryOffsets(int file)
{
    if (file < 0 || file >= kStkHisPositions)
        return;
    for (const auto& stk : m_market.GetStks())
        stk->HisPosition(file) = 0;
    // Label maps exist for the block files alone, hence the narrower bound.
    if (file < COldHisFiles::kFileCount)
        m_labels[static_cast<size_t>(file)].clear();
}

void CHisMarketFiles::AddOrphanEntry(int file, const std::string& label, int offset)
{
    // insert leaves an existing label as it is, so the first offset wins over a duplicate.
    if (file >= 0 && file < COldHisFiles::kFileCount)
        m_labels[static_cast<size_t>(file)].insert({label, offset});
}

std::string CHisMarketFiles::GetQuoteFilePath() const
{
    return m_files.GetFolder() + kFileReportQrt;
}

std::string CHisMarketFiles::GetDatedQuoteFilePath(int day) const
{
    return m_files.GetFolder() + std::to_string(day) + "." + kExtQRT;
}

bool CHisMarketFiles::CreateOldTickFile()
{
    if (!m_quoteFile.Create(GetQuoteFilePath()))
        return false;
    RewriteOldTickDirectory();
    return true;
}

void CHisMarketFiles::RewriteOldTickDirectory()
{
    // Returning false leaves the slot of an unlisted code without a quote.
    m_quoteFile.RewriteDirectory([this](const std::string& code, int offset, BYTE* quote) {
        const std::shared_ptr<CStk> stk = FindStk(code);
        if (!stk)
            return false;
        stk->HisPosition(kQuoteFile) = offset;
        std::memcpy(quote, &stk->GetReport(), kOldTickQuoteBytes);
        return true;
    });
}

bool CHisMarketFiles::OpenRecallFile(int day)
{
    CloseRecallFile(true);
    ClearEntryOffsets(kRecallFile);  // a file found damaged while reading closed without clearing them
    std::string reason;
    const std::string path = GetDatedQuoteFilePath(day);
    // An empty reason means the day simply has no file and stays silent; a filled one means damage
    // and is shown.
    if (!m_recallFile.Open(path, &reason)) {
        // Read only here: a damaged day stays where it is, for the user to look at.
        if (!reason.empty())
            AfxMessageBox(DamagedQuoteFileMessage(path, reason));
        return false;
    }
    SetOldTickOffsets(true);
    return true;
}

void CHisMarketFiles::SetOldTickOffsets(bool recall)
{
    const int file = recall ? kRecallFile : kQuoteFile;
    // Codes in the file that the market does not list are passed over; the false from
    // SetEntryOffset needs no handling.
    for (const auto& [code, offset] : OldTickFile(recall).GetSlots())
        SetEntryOffset(code, file, offset);
}

// recall false closes the quote file, despite the method's name. A file that is already closed
// returns early with its offsets untouched.
void CHisMarketFiles::CloseRecallFile(bool recall)
{
    COldTickFile& file = OldTickFile(recall);
    if (!file.IsOpen())
        return;
    file.Close();
    ClearEntryOffsets(recall ? kRecallFile : kQuoteFile);
}

bool CHisMarketFiles::ReadRecallQuote(const std::string& code, tagSTK_REPORT& quote)
{
    static_assert(sizeof(tagSTK_REPORT) >= kOldTickQuoteBytes);
    // Zeroed first, since the read fills just the leading kOldTickQuoteBytes.
    quote = tagSTK_REPORT{};
    return m_recallFile.ReadQuote(code, reinterpret_cast<BYTE*>(&quote));
}

bool CHisMarketFiles::IsOldTickFileOpen(bool recall) const
{
    return recall ? m_recallFile.IsOpen() : m_quoteFile.IsOpen();
}

int CHisMarketFiles::LoadRecallTicks(const CStk& stk, CStkTickData& ticks, time32_t limit, std::string* message)
{
    std::string reason;
    // Taken before the read, because a read that finds damage closes the file. The message is
    // handed back rather than shown, as the caller may be on a worker thread.
    const std::string path = m_recallFile.GetPath();
    const int n = m_recallFile.ReadTicks(stk.GetCode(), ticks, limit, &reason);
    if (n < 0 && message)
        *message = DamagedQuoteFileMessage(path, reason);
    return n;
}
