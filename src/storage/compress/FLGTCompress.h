// CFLGTCompress: the compressor of record type 5, struFLGT, figures of market "TF": one flag byte (the
// multiple only); the twenty values always written, as differences.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kFLGTLayout;
using CFLGTCompress = CTableCompress<kFLGTLayout>;

}  // namespace stg
