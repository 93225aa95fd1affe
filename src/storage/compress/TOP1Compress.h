// CTOP1Compress: the compressor of record type 20, struTOP1, net buying and selling: one flag byte;
// values 0-1 always written, 2-7 (bits 6-1) only when not 0; own values.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kTOP1Layout;
using CTOP1Compress = CTableCompress<kTOP1Layout>;

}  // namespace stg
