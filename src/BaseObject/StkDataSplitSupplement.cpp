// CStkData: the ex-rights records of every security exported to and imported from a text or
// the binary ".CQD" form; the ".PWR" form of another program is read too.
#include <string>
#include <vector>

#include "BaseObject/SplitCache.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/SupplementFields.h"
#include "BaseObject/SupplementRecords.h"
#include "foundation/ExportFile.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "foundation/PlainNumber.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"

namespace {

constexpr const char* kSplitVersionName = "除權補數";
constexpr const char* kSplitTextHead = "股票代碼\t時間\t紅股(10送)\t配股(10配)\t配股價\t紅利(10送)\r\n";
constexpr int kTextDecimals = 4;
constexpr float kPerTen = 10;  // the texts count shares and cash per 10 shares
constexpr time32_t kFirstValidTime = 86400;
constexpr ULONGLONG kEntryCountAt = 8;

std::string PerTen(float perShare)
{
    return FormatFixedPlain(perShare * kPerTen, kTextDecimals);
}

std::string SplitTextLine(const std::string& label, const tagSPLITDATA& split)
{
    return label + "\t" + FormatSupplementDate(split.time) + "\t" + PerTen(split.fBonusShares) + "\t" +
           PerTen(split.fEmployeeShares) + "\t" + FormatFixedPlain(split.fSubscriptionPrice, kTextDecimals) + "\t" +
           PerTen(split.fCashDividend) + "\r\n";
}

int WriteSplitText(CExportFile& file, const StkArray& stks)
{
    file.WriteText(kSplitTextHead);
    int lines = 0;
    for (const StkHandle& stk : stks) {
        GetSplitCache(*stk);
        const std::string label = stk->GetStkLabel();
        for (const tagSPLITDATA& split : *stk->GetSplits()) {
            file.WriteText(SplitTextLine(label, split));
            ++lines;
        }
    }
    return lines;
}

int WriteSplitBinary(CExportFile& file, const StkArray& stks)
{
    file.WriteValue(tagFILE_TYPE{kFileTypeSplitSupplement.nCode, kFileTypeSplitSupplement.nVersion});
    file.WriteValue(0);
    int entries = 0;
    int records = 0;
    for (const StkHandle& stk : stks) {
        GetSplitCache(*stk);
        const CStk::SplitList splits = stk->GetSplits();
        tagSPLIT_SUPPLEMENT_ENTRY entry{kSplitEntryMark, {}, static_cast<int>(splits->size())};
        if (splits->empty() || !WriteStkKey(entry.szLabel, sizeof entry.szLabel, *stk)) continue;
        file.WriteValue(entry);
        file.Write(splits->data(), splits->size() * sizeof(tagSPLITDATA));
        ++entries;
        records += entry.nCount;
    }
    file.WriteValueAt(kEntryCountAt, entries);
    return records;
}

int ApplyBatch(const StkHandle& stk, const std::vector<tagSPLITDATA>& batch, bool add, time32_t since)
{
    return stk && !batch.empty() ? stk->ApplySplitRecords(batch.data(), static_cast<int>(batch.size()), add, since)
                                 : 0;
}

// A line's record: the date, then the four values as far as the line has them.
bool ParseSplitLine(const std::vector<std::string>& columns, tagSPLITDATA& split)
{
    split = tagSPLITDATA{ParseSupplementDate(columns[1]), 0, 0, 0, 0};
    if (split.time <= kFirstValidTime) return false;
    auto value = [&columns](size_t i) { return i < columns.size() ? static_cast<float>(ParsePlainNumber(columns[i])) : 0; };
    split.fBonusShares = value(2) / kPerTen;
    split.fEmployeeShares = value(3) / kPerTen;
    split.fSubscriptionPrice = value(4);
    split.fCashDividend = value(5) / kPerTen;
    return true;
}

// A security's lines stand together: a label that comes back later starts a new batch. The
// records applied are counted in applied as they go, so a read error keeps the count.
void ImportSplitText(const CStkData& store, CImportFile& file, bool add, time32_t since, int& applied)
{
    std::string line, label;
    std::vector<std::string> columns;
    StkHandle stk;
    std::vector<tagSPLITDATA> batch;
    while (file.ReadTextLine(line)) {
        SplitString(line, columns, "\t");
        const std::string key = columns.empty() ? std::string() : columns[0];
        if (key != label) {
            applied += ApplyBatch(stk, batch, add, since);
            label = key;
            stk = store.FindStkById(key);
            batch.clear();
        }
        tagSPLITDATA split;
        if (!stk || columns.size() < 2 || !ParseSplitLine(columns, split)) continue;
        if (batch.size() < kMaxSplitBatch) batch.push_back(split);
    }
    applied += ApplyBatch(stk, batch, add, since);
}

// The records up to the next entry's mark (a negative first word) or the end of the file.
void ReadSplitRun(CImportFile& file, std::vector<tagSPLITDATA>& batch)
{
    batch.clear();
    int first = 0;
    tagSPLITDATA split;
    while (file.Peek(&first, sizeof first) && first >= 0 && file.ReadValue(split))
        if (batch.size() < kMaxSplitBatch) batch.push_back(split);
}

void ImportSplitBinary(const CStkData& store, CImportFile& file, bool add, time32_t since, int& applied)
{
    tagFILE_TYPE head{};
    if (!file.ReadValue(head)) return;
    const bool otherForm = static_cast<DWORD>(head.nCode) == kPwrFileCode;
    if (!otherForm && head.nCode != kFileTypeSplitSupplement.nCode) return;
    if (!otherForm && head.nVersion > kFileTypeSplitSupplement.nVersion) {
        ShowFileVersionError(kSplitVersionName);
        return;
    }
    if (!otherForm && !file.Skip(sizeof(int))) return;
    const size_t keyBytes = head.nVersion > kSupplementShortKeyVersion ? kSupplementKeyBytes : kSupplementShortKeyBytes;
    int mark = 0;
    char key[kSupplementKeyBytes];
    std::vector<tagSPLITDATA> batch;
    // Either form has four bytes after the key: this one's record count, which the run ignores.
    while (file.ReadValue(mark) && file.Read(key, keyBytes) && file.Skip(sizeof(int))) {
        const StkHandle stk = store.FindStkById(ReadCp950Field(key, keyBytes));
        ReadSplitRun(file, batch);
        applied += ApplyBatch(stk, batch, add, since);
    }
}

}  // namespace

int CStkData::ExportSplitSupplement(const std::string& path, int text)
{
    return RunExport(path, CExportFile::EOpen::truncate, [&](CExportFile& file) {
        return text ? WriteSplitText(file, m_stks) : WriteSplitBinary(file, m_stks);
    });
}

int CStkData::ImportSplitSupplement(const std::string& path, int add, time32_t since)
{
    return RunImport(path, [&](CImportFile& file, int& applied) {
        if (IsTextSupplementPath(path))
            ImportSplitText(*this, file, add != 0, since, applied);
        else
            ImportSplitBinary(*this, file, add != 0, since, applied);
    });
}
