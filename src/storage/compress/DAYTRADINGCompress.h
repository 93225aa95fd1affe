// CDAYTRADINGCompress: the compressor of record type 14, struDAYTRADING, day trading: dense coding,
// first multiple 0; every value as a difference.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kDAYTRADINGLayout;
using CDAYTRADINGCompress = CTableCompress<kDAYTRADINGLayout>;

}  // namespace stg
