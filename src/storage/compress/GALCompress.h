// CGALCompress: the compressor of record type 7, struGAL (institutional investors' trading): two
// flag bytes, each coded value only when not 0. After a block's first record a record is coded
// as buy and sell differences plus residuals of the nets and totals, so a consistent record (net =
// buy - sell, totals = sums of the groups) spends nothing on its six redundant values.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kGALLayout;
using CGALCompress = CTableCompress<kGALLayout>;

}  // namespace stg
