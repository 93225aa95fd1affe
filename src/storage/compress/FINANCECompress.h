// CFINANCECompress: the compressor of record type 16, struFINANCE, financial data: dense coding, first
// multiple 1; every value as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kFINANCELayout;
using CFINANCECompress = CTableCompress<kFINANCELayout>;

}  // namespace stg
