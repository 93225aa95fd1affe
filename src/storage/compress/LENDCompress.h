// CLENDCompress: the compressor of record type 18, struLEND, securities lending: one flag byte; each
// value only when not 0; LendShares and UpperLimit as differences, the others as they stand.
#pragma once

#include "storage/compress/TableCompress.h"

namespace stg {

extern const tagCODECLAYOUT kLENDLayout;
using CLENDCompress = CTableCompress<kLENDLayout>;

}  // namespace stg
