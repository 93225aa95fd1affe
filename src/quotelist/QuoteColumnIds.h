// Column ids of the quote tables: the sub-item number of a list column, the data word of its
// header item, the key of a column record and of a saved layout entry. Ids 3 to 54 are the
// quote fields of tagSTK_REPORT, 101 to 156 the finance values (id - 100).
#pragma once

constexpr int kColMark = 0;          // row number and the user's mark
constexpr int kColCode = 1;
constexpr int kColName = 2;
constexpr int kColFirstQuote = 3;
constexpr int kColLastQuote = 54;
constexpr int kColTickTotal = 55;    // 成交總筆: fields 22 + 23 of the real-time quote
constexpr int kColFinanceDate = 100;
constexpr int kColFirstFinance = 101;
constexpr int kColLastFinance = 156;
constexpr int kColFirstSortValue = 200;  // the eight indicator-sort columns
constexpr int kColLastSortValue = 207;
constexpr int kColFirstCustom = 220;     // the thirty custom indicator columns
constexpr int kColLastCustom = 249;

// Flags of a column record.
constexpr int kColFlagMark = 0x8;
constexpr int kColFlagNumeric = 0x10;
constexpr int kColFlagSortable = 0x20;
constexpr int kColFlagNoSortMark = 0x80;
constexpr int kColFlagFixedWidth = 0x100;

constexpr int kFixedColumns = 3;     // mark, code and name stay when the list scrolls sideways
constexpr int kColumnSets = 7;       // 基本行情 .. 自設指標
constexpr int kCustomColumnSet = 6;

// The bit of a column in the 32-bit per-column sets: ids 32 apart share it.
constexpr unsigned ColumnBit(int id) { return 1u << (static_cast<unsigned>(id) % 32u); }

constexpr bool IsInRange(int id, int first, int last) { return id >= first && id <= last; }
