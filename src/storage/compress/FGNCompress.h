// CFGNCompress: the compressor of record type 8, struFGN, foreign holdings: one flag byte; each value
// only when not 0, as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kFGNLayout;
using CFGNCompress = CTableCompress<kFGNLayout>;

}  // namespace stg
