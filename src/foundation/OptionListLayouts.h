// The default column layouts of the options price view's three lists: eight (column kind,
// width) pairs each, kinds of the options list's column set (0 has no title). Constant data,
// read from any thread.
#pragma once

#include "foundation/OptionListColumn.h"

constexpr int kOptionListCount = 3;
constexpr int kOptionListColumns = 8;
constexpr int kOptionListBaseUnit = 22;
constexpr int kOptionListColumnWidth = 3 * kOptionListBaseUnit;

extern const tagOPTION_LIST_COLUMN kOptionListLayouts[kOptionListCount][kOptionListColumns];
