// CStkIndiReport: the indicator report, the program's one list of custom indicator columns that
// the quote lists show as their columns 220 to 249; each security keeps its row of values
// (CStk::GetCustomValues). The report owns its columns. Its file and the computing of its
// columns are still to come. User-interface thread.
#pragma once

#include "foundation/BaseArray.h"
#include "formulas/StkIndiDefine.h"

class CStkIndiReport : public CBaseArray {
public:
    // Column k, null outside the columns.
    CStkIndiDefine* GetColumn(int k) const { return dynamic_cast<CStkIndiDefine*>(GetAt(k)); }
};
