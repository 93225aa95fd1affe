// CDRTHDMCompress: the compressor of record type 17, struDRTHDM, holdings and pledged shares: dense
// coding, first multiple 1; every value as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kDRTHDMLayout;
using CDRTHDMCompress = CTableCompress<kDRTHDMLayout>;

}  // namespace stg
