// CEntrustCompress: the compressor of record type 3, struENTRUST, order statistics: one flag byte;
// values 0-3 always written, 4-7 only when not 0; every value as its difference from the record
// before.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kEntrustLayout;
using CEntrustCompress = CTableCompress<kEntrustLayout>;

}  // namespace stg
