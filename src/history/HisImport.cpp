// Imports of the binary bar and extended-data exchange files.
#include <algorithm>
#include <cstring>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisExchangeFields.h"
#include "history/HisExchangeProgress.h"
#include "history/HisExchangeRecords.h"
#include "history/MarketStorage.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kWrongFormat = "檔案格式不對";
constexpr const char* kCreatedStks = "匯入 %d 個股票";
constexpr const char* kReadFromTables = "所屬市場的歷史數據由行情資料庫提供，不能匯入";
constexpr const char* kNoBlockFiles = "所屬市場沒有歷史數據檔案，不能匯入";
constexpr const char* kNamedRefusal = "%s %s：%s";
constexpr const char* kUnknownMarket = "找不到市場%s";
constexpr const char* kUnknownStk = "找不到股票%s";
// Of the bar kinds, this is the one whose blocks may create a missing security (see
// CreatesBlockStk).
constexpr int kFirstDayKind = 8;
constexpr int kExtDayKind = 20;
constexpr size_t kCreatedNameBytes = 11;
// One day in seconds. ReadExtRecords keeps times strictly above it, so a zero, a negative or a
// first-day time counts as undated.
constexpr time32_t kFirstDatedTime = 86400;

// A block's head as read: the label split into market code and code.
struct BlockHead {
    std::string market, code, name;
    int count = 0;
};

// The market code takes the first kExchangeMarketBytes of the label and the code takes whatever is
// left, so one routine serves both the short and the long label. A null name, as in extended-data
// blocks, leaves the name empty.
void ParseBlockHead(const char* label, size_t labelBytes, const char* name, BlockHead& head)
{
    head.market = ReadCp950Field(label, kExchangeMarketBytes);
    head.code = ReadCp950Field(label + kExchangeMarketBytes, labelBytes - kExchangeMarketBytes);
    head.name = name ? ReadCp950Field(name, kExchangeNameBytes) : std::string();
}

// The fields lie in the order label, name (bar files), count. labelBytes must not exceed
// kExchangeLabelBytes, the size of the buffer. The count is passed on as read and may be zero or
// negative, so the callers bound it before use.
bool ReadBlockHead(CImportFile& file, size_t labelBytes, bool withName, BlockHead& head)
{
    char label[kExchangeLabelBytes];
    char name[kExchangeNameBytes];
    if (!file.Read(label, labelBytes) || (withName && !file.Read(name, sizeof name)) || !file.ReadValue(head.count))
        return false;
    ParseBlockHead(label, labelBytes, withName ? name : nullptr, head);
    return true;
}

// The writer gets one of two modes. Date limits are the importers' business and have been applied
// before the save.
int WriterMode(int mode)
{
    return mode == HIS_SAVE_ADD_MISSING ? HIS_SAVE_ADD_MISSING : HIS_SAVE_REPLACE_OVERLAP;
}

// The block's security as the store holds it: by code alone without a market code; null, and
// the market null too when the store does not know it.
StkHandle FindBlockStk(const CStkData& store, const BlockHead& head, CStkMarket*& market)
{
    // Cleared before the early returns: callers read a null market as "unknown or not given". A
    // block without a market code keeps it null even when the security is found.
    market = nullptr;
    if (head.code.empty())
        return nullptr;
    if (head.market.empty())
        return store.FindStk(head.code, false);
    market = store.FindMarket(head.market);
    return market ? store.FindStkInMarket(head.code, market) : nullptr;
}

// A day file creates the security that a known market lacks when the block names it.
bool CreatesBlockStk(const CStkMarket* market, const BlockHead& head, int kind)
{
    // Without a market code there is no market to add to, so such a block cannot create anything.
    return market && kind == kFirstDayKind && !head.name.empty();
}

StkHandle BlockStk(CStkData& store, const BlockHead& head, int kind, int& created)
{
    CStkMarket* market = nullptr;
    StkHandle stk = FindBlockStk(store, head, market);
    if (stk || !CreatesBlockStk(market, head, kind))
        return stk;
    // AddStk may return null; the block is then skipped like one of an unknown security, and
    // neither the counter nor the market's changed mark is touched.
    stk = store.AddStk(market, head.code, CutToCp950Length(head.name, kCreatedNameBytes), {});
    if (stk) {
        ++created;
        market->SetFilesChanged();
    }
    return stk;
}

// Returns the number of bars SaveHisData took. In mode 2 the bars are sorted first, because the
// range is one run of indexes and that needs time order; other modes hand over the whole block in
// file order. Both ends are inclusive: first 3 and last 7 save 5 bars.
int StoreBars(CStk& stk, CStkHisData& bars, int kind, int mode, time32_t from, time32_t to)
{
    int first = 0, last = bars.GetCount() - 1;
    if (mode == 2) {
        SortHisBars(bars);
        if (!SelectBarRange(bars, kind, from, to, first, last))
            return 0;
    }
    const int taken = SaveHisData(stk, bars.GetData() + first, last - first + 1, kind, WriterMode(mode),
                                  sizeof(tagHISDATA), 0, 0, 0);
    stk.FreePeriodData(kind);
    return taken;
}

// taken and created are running totals held by the caller, so every early return, including a
// cancelled progress, keeps the counts of the blocks already stored. Nothing stored is rolled
// back.
void ImportBarBlocks(CStkData& store, CImportFile& file, int mode, time32_t from, time32_t to, int& taken,
                     int& created)
{
    tagFILE_TYPE head{};
    int blocks = 0;
    // An unreadable head and an unknown file code both end as kind 0 and share the one message.
    const int kind = file.ReadValue(head) ? BarKindOfFileCode(head.nCode) : 0;
    if (kind == 0) {
        AfxMessageBox(kWrongFormat);
        return;
    }
    // The file's version decides the label length. A wrong length would shift the name, the count
    // and every block after it.
    const size_t labelBytes = head.nVersion >= kExchangeLongLabelVersion ? kExchangeLabelBytes : kExchangeShortLabelBytes;
    if (!file.ReadValue(blocks))
        return;
    CHisExchangeProgress progress(blocks);
    BlockHead block;
    for (int b = 0; b < blocks && ReadBlockHead(file, labelBytes, true, block); ++b) {
        // The clamp comes before the unsigned cast: a count of -1 gives 0 bytes, where the cast
        // alone would wrap to an enormous size.
        const ULONGLONG bytes = static_cast<ULONGLONG>(std::max(block.count, 0)) * sizeof(tagHISDATA);
        if (bytes > file.Left())
            return;  // the file ends inside the block
        // The count is tested before BlockStk runs, so an empty or oversized block does not create
        // a security.
        const StkHandle stk = block.count >= 1 && block.count <= kMaxExchangeBars ? BlockStk(store, block, kind, created)
                                                                                  : nullptr;
        if (!stk) {
            // Moves past the bars so that the next read starts at the following block's label.
            file.Skip(bytes);
        } else {
            CStkHisData bars(block.count, kind);
            if (bars.GetCount() != block.count)
                return;  // no room for the block
            file.Read(bars.GetData(), bytes);
            taken += StoreBars(*stk, bars, kind, mode, from, to);
        }
        if (!progress.Step())
            return;
    }
}

// The block's records in 56-byte slots whose values past the file's N stay all ones; records
// without a date are dropped.
void ReadExtRecords(CImportFile& file, int count, int values, CHisDataBuf& records)
{
    // With 3 values a record is 4 + 3 * 4 = 16 bytes in the file, yet it fills a whole slot of
    // kExtDayRecordBytes in the buffer.
    const size_t recordBytes = sizeof(time32_t) + sizeof(float) * static_cast<size_t>(values);
    records.SetRecordSize(kExtDayRecordBytes);
    records.SetCount(0);
    records.Reserve(count, 1);
    BYTE slot[kExtDayRecordBytes];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Four 0xFF bytes read as a float are a NaN, which keeps a value the file lacks distinct
        // from a real zero.
        std::memset(slot, 0xFF, sizeof slot);
        file.Read(slot, recordBytes);
        time32_t t = 0;
        std::memcpy(&t, slot, sizeof t);
        // Kept records close up: of three with the second undated, the first and third land in
        // slots 0 and 1. The capacity is in bytes and is checked because the reservation may have
        // fallen short.
        if (t > kFirstDatedTime && kept < records.GetCapacity() / static_cast<int>(kExtDayRecordBytes))
            records.SetRecords(kept++, slot, 1);
    }
    records.SetCount(kept);
}

// Unlike the bar import this one takes the store as const and adds no security: these blocks carry
// no name, and those of unknown securities are skipped.
void ImportExtBlocks(const CStkData& store, CImportFile& file, int mode, time32_t from, time32_t to, int& taken)
{
    tagEXT_EXCHANGE_HEAD head{};
    if (!file.ReadValue(head) || head.nCode != kFileTypeExportExtData.nCode || head.nValues < 1
        || head.nValues > kExtExchangeMaxValues) {
        AfxMessageBox(kWrongFormat);  // a larger N would run past the stored record
        return;
    }
    const size_t labelBytes = head.nVersion >= kExchangeLongLabelVersion ? kExchangeLabelBytes : kExchangeShortLabelBytes;
    const ULONGLONG recordBytes = sizeof(time32_t) + sizeof(float) * static_cast<ULONGLONG>(head.nValues);
    CHisExchangeProgress progress(head.nBlocks);
    CHisDataBuf records;
    BlockHead block;
    for (int b = 0; b < head.nBlocks && ReadBlockHead(file, labelBytes, false, block); ++b) {
        const ULONGLONG bytes = static_cast<ULONGLONG>(std::max(block.count, 0)) * recordBytes;
        if (bytes > file.Left())
            return;
        const StkHandle stk = block.count >= 1 && block.count <= kMaxExtExchangeRecords
                                  ? store.FindStkById(block.market + block.code)
                                  : nullptr;
        int first = 0, last = 0;
        if (!stk) {
            file.Skip(bytes);
        } else {
            ReadExtRecords(file, block.count, head.nValues, records);
            // from and to have effect in mode 2; any other mode passes zeros instead, whatever the
            // caller gave.
            const int took = SelectRecordRange(records, mode == 2 ? from : 0, mode == 2 ? to : 0, first, last)
                                 ? SaveHisData(*stk, records.GetAt(first), last - first + 1, kExtDayKind,
                                               WriterMode(mode), kExtDayRecordBytes, 1, 0, head.nValues)
                                 : 0;
            // The cached data goes stale once records were written; with nothing taken it can
            // stay.
            if (took > 0)
                stk->ClearHisCache();
            taken += took;
        }
        if (!progress.Step())
            return;
    }
}

}  // namespace

// An empty result means the import may go ahead. The table check comes first, so a market served
// from the tables gets that reason even when it has no block files either.
std::string HisImportRefusal(const CStk& stk, int kind)
{
    const char* why = ReadsBarsFromTables(stk, kind) ? kReadFromTables : GetHisFilesOf(stk) ? nullptr : kNoBlockFiles;
    return why ? FormatStdString(kNamedRefusal, stk.GetStkLabel().c_str(), stk.GetName().c_str(), why) : std::string();
}

// Foretells what BlockStk would do with the block without changing the store. Both share
// FindBlockStk and CreatesBlockStk, and a new condition belongs in those, or the answer given here
// and the import itself drift apart.
std::string HisBlockRefusal(const CStkData& store, const tagHIS_EXCHANGE_BLOCK& block, int kind)
{
    BlockHead head;
    ParseBlockHead(block.szLabel, sizeof block.szLabel, block.szName, head);
    CStkMarket* market = nullptr;
    const StkHandle stk = FindBlockStk(store, head, market);
    if (stk)
        return HisImportRefusal(*stk, kind);
    // A given but unknown market code is reported as such. A block without one falls through to
    // the unknown-security message, which then shows the bare code.
    if (!head.market.empty() && !market)
        return FormatStdString(kUnknownMarket, head.market.c_str());
    if (!CreatesBlockStk(market, head, kind))
        return FormatStdString(kUnknownStk, (head.market + head.code).c_str());
    // The security does not exist yet, so the label and name in the message come from the block.
    return market->GetHisFiles() ? std::string()
                                 : FormatStdString(kNamedRefusal, (head.market + head.code).c_str(), head.name.c_str(),
                                                   kNoBlockFiles);
}

// std::sort is not stable: bars with equal times may end up in either order.
void SortHisBars(CStkHisData& bars)
{
    if (bars.GetCount() > 1)
        std::sort(bars.GetData(), bars.GetData() + bars.GetCount(),
                  [](const tagHISDATA& a, const tagHISDATA& b) { return a.time < b.time; });
}

// Returns the bars taken, 0 without a store. The created securities are announced after RunImport
// has returned; report false silences that message, not the creation.
int ImportHisDataFile(const std::string& path, int mode, time32_t from, time32_t to, bool report)
{
    CStkData* store = GetStkData();
    if (!store)
        return 0;
    int created = 0;
    const int taken = RunImport(path, [&](CImportFile& file, int& count) {
        ImportBarBlocks(*store, file, mode, from, to, count, created);
    });
    if (created > 0 && report)
        AfxMessageBox(FormatStdString(kCreatedStks, created));
    return taken;
}

int ImportExtDataFile(const std::string& path, int mode, time32_t from, time32_t to)
{
    const CStkData* store = GetStkData();
    if (!store)
        return 0;
    return RunImport(path, [&](CImportFile& file, int& count) { ImportExtBlocks(*store, file, mode, from, to, count); });
}
