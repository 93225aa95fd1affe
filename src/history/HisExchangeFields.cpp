/*
 * Keeps the steps that the exports of bars and of extended records have in common. Both lookups
 * between a period kind and a file type read one table, so the two directions cannot disagree. An
 * exporter hands ExportBlocks a callback that loads one security's data, narrows it to a day range
 * and writes a block; ExportBlocks sums what the callbacks return and fills in the block count at
 * the end.
 */
#include "history/HisExchangeFields.h"

#include <cstring>
#include <mutex>

#include "BaseObject/Stk.h"
#include "foundation/ExportFile.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchangeProgress.h"
#include "history/MarketStorage.h"
#include "platform/base/CodePage.h"

namespace {

struct BarFile {
    int kind;
    tagFILE_TYPE type;
};
constexpr BarFile kBarFiles[] = {{8, kFileTypeExportDay}, {4, kFileTypeExportMin5}, {3, kFileTypeExportMin1}};

}  // namespace

const tagFILE_TYPE* BarFileType(int kind)
{
    for (const BarFile& f : kBarFiles)
        if (f.kind == kind)
            return &f.type;
    return nullptr;
}

int BarKindOfFileCode(int code)
{
    for (const BarFile& f : kBarFiles)
        if (f.type.nCode == code)
            return f.kind;
    return 0;
}

void WriteNameField(char* field, size_t width, const std::string& name)
{
    // The cut comes before the conversion, so a two-byte character is dropped whole and not split
    // at the field's end.
    const std::string bytes = Utf8ToCp950(CutToCp950Length(name, width));
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), width));
}

std::unique_ptr<CStkHisData> LoadExchangeBars(CStk& stk, int kind)
{
    std::unique_ptr<CStkHisData> bars;
    // Held for the load only; the caller owns the returned bars and reads them without the lock.
    std::lock_guard<std::mutex> guard(GetHisBarLock());
    if (LoadHisBars(stk, bars, kind, 0) < 1)
        return nullptr;
    return bars;
}

bool SelectBarRange(const CStkHisData& bars, int kind, time32_t from, time32_t to, int& first, int& last)
{
    first = 0;
    last = bars.GetCount() - 1;
    // A zero on one side only is looked up as a real time, not as an open end.
    if (from != 0 || to != 0) {
        first = bars.FindTime(from, 0, 0, kind);
        last = bars.FindTime(to, 1, 0, kind);
    }
    return first >= 0 && last >= first;
}

bool SelectRecordRange(const CHisDataBuf& records, time32_t from, time32_t to, int& first, int& last)
{
    first = 0;
    last = records.GetCount() - 1;
    if (from != 0 || to != 0) {
        first = records.FindTime(from, 0, 0);
        last = records.FindTime(to, 1, 0);
    }
    // With records on days 1, 3 and 5, the range 2 to 4 gives 1 and 1; day 2 alone gives first 1
    // and last 0, so crossed indexes mean none. An empty buffer fails too, as last is -1.
    return first >= 0 && last >= first;
}

int ExportBlocks(CExportFile& file, const StkArray& stks, ULONGLONG countAt, const std::function<int(CStk&)>& writeBlock)
{
    int records = 0, blocks = 0;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        const int written = writeBlock(*stk);
        records += written;
        blocks += written > 0 ? 1 : 0;
        if (!progress.Step())
            break;
    }
    // Reached after a stop as well, so the count matches the blocks already in the file.
    file.WriteValueAt(countAt, blocks);
    return records;
}
