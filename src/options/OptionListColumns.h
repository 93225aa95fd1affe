// The columns of the options quote list: (column id, width) entries in display order, the last
// being the chain's middle column (id 0 when there is none), and their captions.
#pragma once

#include <string>
#include <vector>

#include "foundation/OptionListColumn.h"

using OptionListColumns = std::vector<tagOPTION_LIST_COLUMN>;

// Ids 1 to 311 may be offered.
constexpr int kOptionColumnFirstId = 1;
constexpr int kOptionColumnLastId = 311;
// What a column added to the list starts with.
constexpr int kOptionColumnWidth = 66;

// The caption of an options list column; empty for an id without one.
std::string GetOptionColumnCaption(int id);
