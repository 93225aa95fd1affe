// tagSTKINDI_ITEM: one row of the indicator report: a security (may be empty) and its 30 values,
// value i belonging to column i; FLT_MIN (the formula engine's no-value number) is an empty cell.
// While the row is attached, its security shares the values (CStk::GetCustomValues), which the
// quote lists read.
#pragma once

#include <cfloat>
#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkArray.h"

constexpr int kReportColumns = kStkCustomValues;
constexpr size_t kReportLabelBytes = 18;     // the stored label of a row
constexpr size_t kReportOldLabelBytes = 12;  // in files of version 511 and below

struct tagSTKINDI_ITEM {
    StkHandle spStk;
    std::shared_ptr<StkCustomValues> spValues;
    std::string strLabel;  // as stored; written back for a row whose security is not there

    // A row of empty cells.
    static tagSTKINDI_ITEM Empty()
    {
        tagSTKINDI_ITEM row;
        row.spValues = std::make_shared<StkCustomValues>();
        row.spValues->fill(FLT_MIN);
        return row;
    }
    // Whether its security shares this row's values.
    bool IsAttached() const { return spStk != nullptr && spStk->GetCustomValues() == spValues; }
};
