// CDIVDISXCompress: the compressor of record type 15, struDIVDISX, dividends: dense coding, first
// multiple 0; own values.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kDIVDISXLayout;
using CDIVDISXCompress = CTableCompress<kDIVDISXLayout>;

}  // namespace stg
