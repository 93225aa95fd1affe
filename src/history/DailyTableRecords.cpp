/*
 * Reads one security's records of a daily table from the market's block files into a caller's
 * buffer. The kind selects a row of a fixed table, which gives the record size; the entry and its
 * blocks are then read under the bar lock. The repair of missing dates and its message come after
 * the lock is released and touch only the buffer, not the file.
 */
#include "history/DailyTableRecords.h"

#include <cstdio>
#include <cstring>

#include "BaseObject/Stk.h"
#include "history/BlockRecords.h"
#include "history/HisDataBuf.h"
#include "history/HisMarketFiles.h"
#include "history/MarketStorage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kInvalidTimes = "%s %s數據存在無效時間，請進行[數據清理]";
constexpr time32_t kFirstDatedTime = 86400;

struct DailyTable {
    int kind;
    int size;
    const char* name;
};
constexpr DailyTable kTables[] = {
    {20, 56, "擴展"}, {21, 68, "融資融券"}, {22, 44, "三大法人"}, {23, 32, "外資資料"}, {24, 36, "主力庫存"},
};

const DailyTable* FindTable(int kind)
{
    for (const auto& t : kTables)
        if (t.kind == kind)
            return &t;
    return nullptr;
}

// Records without a date get the first dated time; true when any had none.
bool FixTimes(CHisDataBuf& buffer)
{
    bool changed = false;
    for (int i = 0; i < buffer.GetCount(); ++i) {
        if (buffer.GetTimeAt(i) < kFirstDatedTime) {
            // The time is the record's first field, so just its first four bytes are overwritten.
            // Several undated records all end up with the same time.
            std::memcpy(buffer.GetAt(i), &kFirstDatedTime, sizeof kFirstDatedTime);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

int DailyTableRecordSize(int kind)
{
    const DailyTable* t = FindTable(kind);
    return t ? t->size : 0;
}

int LoadDailyTableRecords(CStk& stk, int kind, CHisDataBuf& buffer, bool fixTimes)
{
    // Cleared before anything can fail, so each early return leaves the buffer empty.
    buffer.SetCount(0);
    const DailyTable* table = FindTable(kind);
    CHisMarketFiles* files = table ? GetHisFilesOf(stk) : nullptr;
    if (!files)
        return 0;
    int read = 0;
    {
        std::lock_guard<std::mutex> guard(GetHisBarLock());
        tagHIS_ENTRY entry;
        // Kinds 20 to 24 lie in block files 3 to 7, hence the 17.
        if (!files->ReadEntry(stk, kind - 17, false, &entry) || entry.nCount < 1)
            return 0;
        const int n = entry.nCount;
        buffer.SetRecordSize(table->size);
        if (!buffer.Reserve(n + 1, 1))
            return 0;
        read = ReadBlockRecords(*entry.pFile, entry.head, entry.blocks.data(), buffer.GetData(), table->size, n, n, 0);
    }
    buffer.SetCount(read);
    if (fixTimes && FixTimes(buffer)) {
        char text[512];
        std::snprintf(text, sizeof text, kInvalidTimes, stk.GetName().c_str(), table->name);
        AfxMessageBox(text);
    }
    return read;
}
