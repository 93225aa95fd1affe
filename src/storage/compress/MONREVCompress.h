// CMONREVCompress: the compressor of record type 11, struMONREV, monthly revenue: dense coding, first
// multiple 0; own values.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kMONREVLayout;
using CMONREVCompress = CTableCompress<kMONREVLayout>;

}  // namespace stg
