// ExtractF10Finance: the quote list's "提取F10財務數據": fills the finance records of the
// securities from their company texts by the template System\F10FIT.TXT, confirming security
// by security or all at once, under a cancellable progress. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"

// The number of records stored, also when the run was cancelled part-way.
int ExtractF10Finance(const StkArray& stks);
