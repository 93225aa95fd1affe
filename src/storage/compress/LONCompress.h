// CLONCompress: the compressor of record type 6, struLON, margin trading: three flag bytes; the
// fourteen 64-bit values and then the six byte values, each only when not 0, all as differences; bytes
// 126-127 are not stored.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kLONLayout;
using CLONCompress = CTableCompress<kLONLayout>;

}  // namespace stg
