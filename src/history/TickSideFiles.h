// The tick store's side files in the data folder's folder of the market code, little-endian:
//
// tick.cache   0 int32 -83 | 4 uint32 version 259 | 8 uint32 CRC-32 of bytes 12..end
//              12 int32 N | 16 int32 L (24) | N groups: key (L bytes, the label NUL-padded),
//              int32 n, n stored tick records of 110 bytes (a security's pending ticks)
// tick.resend  0 int32 -87 | 4 uint32 version 261 (259..261 read) | 8 uint32 CRC-32 of 12..end
//              12 int32 N | 16 int32 L (24) | 20 int32 back-fill date | 24 int32 back-fill time
//              28 uint32 report stamp (word 8 of report.dat; 260 and up) | N groups: key, int32 n,
//              n records (one queued block each) | 261: to the end, minute sections: key,
//              int32 m, m pairs (int32 minute index, int32 float bits of its price), ascending
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

constexpr LONG kTickCacheType = -83;
constexpr UINT kTickCacheVersion = 259;
constexpr LONG kTickResendType = -87;
constexpr UINT kTickResendVersion = 261;
constexpr UINT kTickResendOldestVersion = 259;
constexpr UINT kTickResendStampVersion = 260;  // first version with the report stamp
constexpr UINT kTickResendMinuteVersion = 261;  // first version with the minute sections

constexpr size_t kSideFileHeadBytes = 8;     // type and version; the body follows
constexpr size_t kSideBodyCountOffset = 4;   // body offsets: CRC at 0, N at 4, L at 8
constexpr size_t kSideBodyKeyLengthOffset = 8;
constexpr size_t kReportStampOffset = 8;     // of report.dat

constexpr const char* kSideFileFormatError = "檔案格式不對或被破壞";
constexpr const char* kSideFileIncomplete = "檔案未能完整讀取!";
constexpr const char* kSideFileCrcError = "檔案CRC32校驗未通過, 數據可能已損壞!";
