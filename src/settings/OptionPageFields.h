// The option slots and multi-period words each page of the option sheet edits, one row per
// control (the templates are in res/BuiltInOptionDialogs.cpp). The ranges are those a typed value
// must keep; what loading corrects is the slot table's (OptionSlots.cpp).
#pragma once

#include <span>

#include "settings/OptionField.h"

std::span<const tagOPTION_FIELD> ParamPageFields();  // "參數"
std::span<const tagOPTION_FIELD> OtherPageFields();  // "選項"
std::span<const tagOPTION_FIELD> AxisPageFields();   // "坐標"
std::span<const tagOPTION_FIELD> ChartPageFields();  // "圖形"
std::span<const tagOPTION_FIELD> DataPageFields();   // "數據"
