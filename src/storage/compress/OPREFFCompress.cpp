/*
 * Describes forty-nine adjacent 8-byte values from SalePerShare on, with no flag bytes and no
 * differences.
 */
#include "storage/compress/OPREFFCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<49>(offsetof(struOPREFF, SalePerShare), 8, false);

}  // namespace

const tagCODECLAYOUT kOPREFFLayout{sizeof(struOPREFF), 0, 0, kValues};

}  // namespace stg
