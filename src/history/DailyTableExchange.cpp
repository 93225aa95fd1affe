// Exports and imports of the daily tables (margin trading, institutional investors, foreign
// investors, main-force holdings) of the older block files.
#include <algorithm>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/ExportFile.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisExchangeFields.h"
#include "history/HisExchangeProgress.h"
#include "history/HisExchangeRecords.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kWrongFormat = "檔案格式不對";

// Ties a table kind to the type head that opens its file. Export searches by kind and import by
// head, so both directions share one table.
struct DailyFile {
    int kind;
    tagFILE_TYPE type;
};
constexpr DailyFile kDailyFiles[] = {{21, kFileTypeExportMargin},
                                     {22, kFileTypeExportInstitutional},
                                     {23, kFileTypeExportForeign},
                                     {24, kFileTypeExportMainForce}};

const DailyFile* DailyFileOfKind(int kind)
{
    const auto found = std::find_if(std::begin(kDailyFiles), std::end(kDailyFiles),
                                    [kind](const DailyFile& f) { return f.kind == kind; });
    return found != std::end(kDailyFiles) ? found : nullptr;
}

// Only the four kinds, each with its own version.
const DailyFile* DailyFileOfHead(const tagFILE_TYPE& head)
{
    const auto found = std::find_if(std::begin(kDailyFiles), std::end(kDailyFiles), [&head](const DailyFile& f) {
        return f.type.nCode == head.nCode && f.type.nVersion == head.nVersion;
    });
    return found != std::end(kDailyFiles) ? found : nullptr;
}

// Writes one security's block: label, name and count, then the raw records. All checks come before
// the first write, so a result of 0 means that nothing of this security reached the file.
int WriteDailyBlock(CExportFile& file, CStk& stk, int kind, time32_t from, time32_t to)
{
    CHisDataBuf records;
    int first = 0, last = 0;
    tagDAILY_EXCHANGE_BLOCK block{};
    if (LoadDailyTableRecords(stk, kind, records, true) < 1 || !SelectRecordRange(records, from, to, first, last)
        || !WriteStkKey(block.szLabel, sizeof block.szLabel, stk))
        return 0;
    WriteNameField(block.szName, sizeof block.szName, stk.GetName());
    // Both ends belong to the range: first 3 and last 7 make 5 records.
    block.nCount = last - first + 1;
    file.WriteValue(block);
    file.Write(records.GetAt(first), static_cast<size_t>(block.nCount) * static_cast<size_t>(records.GetRecordSize()));
    return block.nCount;
}

// Reads what the export wrote: type head, number of blocks, then each block's header with its
// records. The record size is not in the file but follows from the kind. taken grows with each
// saved block, so a return part-way keeps what was already saved.
void ImportDailyBlocks(const CStkData& store, CImportFile& file, int mode, time32_t from, time32_t to, int& taken)
{
    tagFILE_TYPE head{};
    const DailyFile* daily = file.ReadValue(head) ? DailyFileOfHead(head) : nullptr;
    if (!daily) {
        AfxMessageBox(kWrongFormat);
        return;
    }
    const int size = DailyTableRecordSize(daily->kind);
    int count = 0;
    if (!file.ReadValue(count))
        return;
    CHisExchangeProgress progress(count);
    CHisDataBuf records(size, 0);
    tagDAILY_EXCHANGE_BLOCK block{};
    for (int i = 0; i < count && file.ReadValue(block); ++i) {
        // A negative count is taken as no bytes, and the product is formed in 64 bits. A block
        // claiming more bytes than the file has left ends the import, since no later block could
        // be found.
        const ULONGLONG bytes = static_cast<ULONGLONG>(std::max(block.nCount, 0)) * static_cast<ULONGLONG>(size);
        if (bytes > file.Left())
            return;
        // A count outside 1 to kMaxExchangeBars gives no security, so the block is skipped below
        // without a search.
        const StkHandle stk = block.nCount >= 1 && block.nCount <= kMaxExchangeBars
                                  ? store.FindStkById(ReadCp950Field(block.szLabel))
                                  : nullptr;
        int first = 0, last = 0;
        if (!stk || !records.Reserve(block.nCount, 1)) {
            // The records must be passed over even when unused, so that the next read starts at a
            // block header.
            file.Skip(bytes);
        } else {
            file.Read(records.GetData(), bytes);
            records.SetCount(block.nCount);
            // The date limits apply in mode 2; otherwise both are passed as 0. When saving, each
            // mode but HIS_SAVE_ADD_MISSING becomes HIS_SAVE_REPLACE_OVERLAP.
            if (SelectRecordRange(records, mode == 2 ? from : 0, mode == 2 ? to : 0, first, last))
                taken += SaveHisData(*stk, records.GetAt(first), last - first + 1, daily->kind,
                                     mode == HIS_SAVE_ADD_MISSING ? HIS_SAVE_ADD_MISSING : HIS_SAVE_REPLACE_OVERLAP,
                                     size, 0, 0, 0);
        }
        if (!progress.Step())
            return;
    }
}

}  // namespace

int ExportDailyTables(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to)
{
    // An unknown kind returns before the file is opened, so an existing file at the path is not
    // truncated.
    const DailyFile* daily = DailyFileOfKind(kind);
    if (!daily)
        return 0;
    return RunExport(path, CExportFile::EOpen::truncate, [&](CExportFile& file) {
        file.WriteValue(daily->type);
        // Holds the place where the import reads the number of blocks; it must remain an int, as
        // the import reads one there.
        file.WriteValue(0);
        return ExportBlocks(file, stks, kDailyExchangeCountAt,
                            [&](CStk& stk) { return WriteDailyBlock(file, stk, kind, from, to); });
    });
}

int ImportDailyTables(const std::string& path, int mode, time32_t from, time32_t to)
{
    const CStkData* store = GetStkData();
    if (!store)
        return 0;
    // count is passed on by reference as taken, so the records saved before an early return are
    // still counted.
    return RunImport(path, [&](CImportFile& file, int& count) { ImportDailyBlocks(*store, file, mode, from, to, count); });
}
