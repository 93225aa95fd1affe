// CTOPCompress: the compressor of record type 9, struTOP, top brokers: two flag bytes; each value only
// when not 0, as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kTOPLayout;
using CTOPCompress = CTableCompress<kTOPLayout>;

}  // namespace stg
