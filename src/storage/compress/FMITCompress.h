// CFMITCompress: the compressor of record type 4, struFMIT (figures of market "TF"): one flag byte
// (the multiple only); the four stored values of each group always written, as differences; the
// two derived values of a group (a - c, b - d) are not stored and are computed on reading.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kFMITLayout;
using CFMITCompress = CTableCompress<kFMITLayout>;

}  // namespace stg
