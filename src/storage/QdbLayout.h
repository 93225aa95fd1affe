// The byte layout of a .qdb table file (docs/formats/qdb.md): its constants and packed records.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"

static_assert(std::endian::native == std::endian::little, "the .qdb records are read as they lie in memory");

namespace stg {

using ByteString = std::vector<BYTE>;

constexpr WORD kFileTag = 0x4446;
constexpr WORD kFormatVersion = 0x0300;
constexpr UINT kHeaderSize = 30;
constexpr UINT kEntrySize = 64;
constexpr UINT kKeyNameSize = 24;  // with the terminator
constexpr UINT kPageSizeUnit = 512;
constexpr UINT kMaxPageSize = 8192;
constexpr LONG kHeaderPage = 0;
constexpr LONG kFirstFreeListPage = 1;
constexpr LONG kFirstDirectoryPage = 2;
constexpr UINT kIndexHeadSize = 12;
constexpr UINT kPageRefSize = 18;
constexpr UINT kDataHeadSize = 12;
constexpr UINT kChangeLogHeadSize = 8;
constexpr UINT kChangeLogEntrySize = 25;
constexpr UINT kFreeListHeadSize = 16;
constexpr LONG kFreeListMarker = -1;
constexpr BYTE kVariableRecordType = 99;
constexpr BYTE kTickKind = 1;
constexpr BYTE kMinute1Kind = 2;
constexpr BYTE kMinute5Kind = 3;
constexpr BYTE kEntrustKind = 7;
// A change stream of these kinds carries only the latest units' worth of records.
constexpr ULONGLONG kRecentUnitsSent = 20;
constexpr ULONGLONG kRecentUnitsSentMinute5 = 100;

constexpr ULONGLONG kAllKeys = ~0ull;     // "to" of a whole-key range; the tick tail marker
constexpr ULONGLONG kTickHeadMarker = 0;  // key of the tick head marker
constexpr UINT kTickOrderOffset = 13;     // uint64 that orders ticks of equal keys

constexpr std::string_view kSchemaKey = "!0-SCHEMA";
constexpr std::string_view kFieldKey = "!1-RECFLDS";
constexpr UINT kSchemaRecordSize = 130;
constexpr UINT kFieldRecordSize = 128;
constexpr UINT kSchemaNameOffset = 8;
constexpr UINT kSchemaNameSize = 24;
constexpr UINT kSchemaRecordSizeOffset = 32;
constexpr UINT kSchemaInfoOffset = 34;

constexpr char kOpAdd = 'A';
constexpr char kOpUpdate = 'U';
constexpr char kOpDelete = 'D';
constexpr char kOpSchema = '!';
constexpr char kLogReplaced = 'R';
constexpr char kLogDeleted = 'D';

constexpr UINT IndexCapacity(UINT pageSize) { return (pageSize - kIndexHeadSize) / kPageRefSize; }
constexpr UINT ChangeLogCapacity(UINT pageSize) { return (pageSize - kChangeLogHeadSize) / kChangeLogEntrySize; }
constexpr UINT FreeListCapacity(UINT pageSize) { return (pageSize - kFreeListHeadSize) / 4; }
constexpr UINT EntriesPerPage(UINT pageSize) { return pageSize / kEntrySize; }

#pragma pack(push, 1)

// .qdb page 0: the file header.
struct struFileHeader {
    WORD wTag;
    WORD wVersion;
    char szMarket[2];
    BYTE byKind;
    WORD wRecordSize;
    BYTE byRecordType;
    WORD wPageSize;
    WORD wEntrySize;
    DWORD dwKeepUnits;
    DWORD dwDirPages;
    LONGLONG llUserValue;
};
static_assert(sizeof(struFileHeader) == kHeaderSize);
static_assert(offsetof(struFileHeader, byKind) == 6 && offsetof(struFileHeader, wPageSize) == 10);
static_assert(offsetof(struFileHeader, dwKeepUnits) == 14 && offsetof(struFileHeader, llUserValue) == 22);

// .qdb directory: one key.
struct struKeyEntry {
    char szName[kKeyNameSize];
    ULONGLONG ullLastKey;
    ULONGLONG ullStamp;
    DWORD dwRecords;
    LONG lIndexPage;
    LONG lChangeLogPage;
    DWORD dwUnitRecords;
    BYTE reserved[8];
};
static_assert(sizeof(struKeyEntry) == kEntrySize);
static_assert(offsetof(struKeyEntry, ullLastKey) == 24 && offsetof(struKeyEntry, dwRecords) == 40);
static_assert(offsetof(struKeyEntry, lChangeLogPage) == 48 && offsetof(struKeyEntry, dwUnitRecords) == 52);

// .qdb index page head; the page references follow.
struct struBatPage {
    LONG lOwner;
    LONG lNext;
    WORD wCapacity;
    WORD wCount;
};
static_assert(sizeof(struBatPage) == kIndexHeadSize);

// .qdb index page: one data page of a key.
struct struPageRef {
    LONG lPage;
    DWORD dwCrc;
    WORD wCount;
    ULONGLONG ullFirstKey;
};
static_assert(sizeof(struPageRef) == kPageRefSize);
static_assert(offsetof(struPageRef, wCount) == 8 && offsetof(struPageRef, ullFirstKey) == 10);

// .qdb data page head; the payload follows.
struct struDataPageHead {
    LONG lOwner;
    WORD wUnused;  // page size minus payload length
    DWORD dwCrc;
    WORD wCount;
};
static_assert(sizeof(struDataPageHead) == kDataHeadSize);
static_assert(offsetof(struDataPageHead, dwCrc) == 6 && offsetof(struDataPageHead, wCount) == 10);

// .qdb change-log page head; the entries follow.
struct struChangeLogPage {
    LONG lOwner;
    WORD wCapacity;
    WORD wCount;
};
static_assert(sizeof(struChangeLogPage) == kChangeLogHeadSize);

// .qdb change-log page: one change.
struct struChangeLogEntry {
    ULONGLONG ullStamp;
    char chOp;
    ULONGLONG ullFrom;
    ULONGLONG ullTo;
};
static_assert(sizeof(struChangeLogEntry) == kChangeLogEntrySize);
static_assert(offsetof(struChangeLogEntry, ullFrom) == 9 && offsetof(struChangeLogEntry, ullTo) == 17);

// .qdb free-list page head; the free page numbers follow.
struct struRecyclePageIndexPage {
    LONG lMarker;
    LONG lPrev;
    LONG lNext;
    WORD wCapacity;
    WORD wCount;
};
static_assert(sizeof(struRecyclePageIndexPage) == kFreeListHeadSize);

#pragma pack(pop)

// Packed values inside page images and records, read and written without alignment.
template <class T>
T LoadAt(const BYTE* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <class T>
void StoreAt(BYTE* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

inline ULONGLONG RecordKey(const BYTE* record) { return LoadAt<ULONGLONG>(record); }

}  // namespace stg
