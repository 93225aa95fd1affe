// COPREFFCompress: the compressor of record type 12, struOPREFF, operating ratios: dense coding, first
// multiple 0; own values.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kOPREFFLayout;
using COPREFFCompress = CTableCompress<kOPREFFLayout>;

}  // namespace stg
