// CCAPCHGXCompress: the compressor of record type 19, struCAPCHGX, capital changes: one flag byte;
// group A (bit 0) and group B (bit 1) written whole when any of their values is not 0; Capital (as a
// difference) and NewListDate always.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kCAPCHGXLayout;
using CCAPCHGXCompress = CTableCompress<kCAPCHGXLayout>;

}  // namespace stg
