#include "history/HisMarketFiles.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/DiskIO.h"
#include "history/BlockRecords.h"
#include "history/OldHisConvert.h"

namespace {

// The futures markets' bar files below this version keep their own block numbering.
constexpr int kFuturesConvertBelow = 288;

}  // namespace

CHisMarketFiles::CHisMarketFiles(CStkMarket& market, std::string folder)
    : m_market(market), m_files(*this, std::move(folder))
{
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
    int& offset = stk.HisPosition(file);
    if (offset == 0) {
        const auto& labels = m_labels[static_cast<size_t>(file)];
        const auto it = labels.find(stk.GetStkLabel());
        if (it != labels.end())
            offset = it->second;
    }
    return offset;
}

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

bool CHisMarketFiles::SetEntryOffset(const std::string& code, int file, int offset)
{
    const std::shared_ptr<CStk> stk = FindStk(code);
    if (!stk || file < 0 || file >= COldHisFiles::kFileCount)
        return false;
    stk->HisPosition(file) = offset;
    return true;
}

void CHisMarketFiles::ClearEntryOffsets(int file)
{
    if (file < 0 || file >= COldHisFiles::kFileCount)
        return;
    for (const auto& stk : m_market.GetStks())
        stk->HisPosition(file) = 0;
    m_labels[static_cast<size_t>(file)].clear();
}

void CHisMarketFiles::AddOrphanEntry(int file, const std::string& label, int offset)
{
    if (file >= 0 && file < COldHisFiles::kFileCount)
        m_labels[static_cast<size_t>(file)].insert({label, offset});
}
