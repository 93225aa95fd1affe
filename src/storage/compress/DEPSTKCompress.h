// CDEPSTKCompress: the compressor of record type 10, struDEPSTK, shareholding distribution: dense
// coding, first multiple 0; every value as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kDEPSTKLayout;
using CDEPSTKCompress = CTableCompress<kDEPSTKLayout>;

}  // namespace stg
